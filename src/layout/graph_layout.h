// Lays a family out in space for one of the four graph types.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "family/person.h"
#include "layout/graph.h"
#include "layout/placement.h"
#include "layout/working_tables.h"

// "the family file has a loop: <name> (<number>) is their own ancestor" (without the number
// when none is given).
std::string LoopMessage(const CPerson& person, std::optional<std::int32_t> number);

// A graph record for `person` at a place, its label lines as the settings show them; an
// "Unknown Person" without a person.
CGraphPerson LabelledGraphPerson(const CPerson* person, const C3DFilterDialogValue& settings,
                                 float x, float y, float z);

class GraphLayout {
public:
    // Real files hold pedigree collapse and sometimes loops; a run stops placing at this many
    // persons, keeps what it placed, and reports that the graph was cut.
    static constexpr std::size_t kDefaultMaxPlacedPersons = 1000000;

    // Lays out `persons` (which must outlive the layout) with `settings`.
    GraphLayout(const PersonArray& persons, const C3DFilterDialogValue& settings,
                std::size_t maxPlacedPersons = kDefaultMaxPlacedPersons);

    // Runs the layout for the settings' graph type; the graph it made.
    Graph Run();

    // Appends a graph person for spec.person at spec's place and, unless `kind` is a blank, a
    // line of that kind to other's place. False (and nothing appended) once the graph is full.
    bool PlacePerson(const Placement& spec, char kind, const Placement& other);
    void AddRelationship(const Placement& spec, char kind, const Placement& other);
    // Hands out `count` free places in the row (spec.y, spec.z), wanted from spec.x, the row
    // growing in the direction spec.xSide. Returns the first x of the group.
    float ReserveRow(const Placement& spec, int count);
    // What the placing steps have placed so far.
    const Graph& Placed() const { return m_graph; }

private:
    // Graph types 0 and 1: the ancestors, walked up breadth first in the plane x = 0.
    void LayoutAncestors();
    // Graph type 2: the descendants, generation by generation.
    void LayoutDescendants();
    // Graph type 3: blood relatives with brothers, sisters and spouses.
    void LayoutBloodline();
    void BeginRun();
    void DropLinesFromNowhere();
    // Marks the persons on loops of the spouse map's child-to-parent links (after Rebuild).
    void FindLoops();
    bool OnLoop(std::int32_t person) const;
    // `line` with `person` added when the person is on a loop (the others never repeat).
    std::int32_t Extend(std::int32_t line, std::int32_t person);
    // True when `person` already stands on `line`: the walk must not expand them again.
    bool RepeatsOnLine(std::int32_t line, std::int32_t person);
    const CPerson* FindPerson(std::int32_t number) const;
    // With "Each person once": whether `person` has a card already.
    bool AlreadyPlaced(std::int32_t person) const;
    // With "Each person once", for a person who has a card already: a "same person" line
    // from `from` to that card, and true (the caller places nothing and lays out nothing from
    // here). False otherwise.
    bool SkipRepeat(std::int32_t person, const Placement& from);
    // The person's card, as a place.
    Placement CardPlace(std::int32_t person) const;
    // The children of `family` to place, in child-list order: all of them, or with "Each
    // person once" those without a card (the others get a "same person" line from `parent`).
    std::vector<std::int32_t> ChildrenToPlace(std::int32_t family, const Placement& parent);
    std::string_view SexOf(std::int32_t number) const;

    // Ancestor layouts.
    void WalkAncestorBranch(std::int32_t family, float y, float z, float zSide, std::int32_t line);

    // Bloodline layout.
    void DescendantStep();
    // Both parents of an ancestor item's family (item.family2), each with their brothers and
    // sisters, and the marriage line between them.
    void PlaceParents(Placement item, bool firstPass);
    void PlaceSpouses(const Placement& spec);
    float PlaneForFamily(const Placement& spec, std::int32_t family);
    void PlaceParentSide(const Placement& spec, std::string_view letter);
    void QueueAncestors(const Placement& item);
    // With each person once: the parents of a person shown elsewhere, above their card.
    void LeadUpFromCard(std::int32_t person);
    bool OnPedigreeSide(std::string_view sex) const;
    void QueueFamilies(const Placement& spec, const CPerson& person);
    void QueueDescendants(const Placement& item);
    // With each person once, for a person met again where the layout would have gone on
    // from them: what their card has not had yet, from there (their spouses, with
    // `withSpouses`, and on the pedigree side their families' children).
    void CatchUp(std::int32_t person, const Placement& like, bool withSpouses);

    std::string_view FirstSideLetter() const;
    std::string_view SecondSideLetter() const;

    const PersonArray& m_persons;
    C3DFilterDialogValue m_asked;
    std::size_t m_maxPlacedPersons;
    Graph m_graph;  // the run's graph, handed out at its end

    SpouseMap m_spouses;
    FamilyTables m_families;
    RowMap m_rows;
    // Persons on loops (empty for a file without any), and the lines of the walk: each entry
    // a person and the entry before it on the line.
    std::vector<bool> m_onLoop;
    struct LineEntry {
        std::int32_t person;
        std::int32_t before;
    };
    std::vector<LineEntry> m_lines;
    // Each person's first card (its index in the graph persons), -1 for none yet.
    std::vector<std::int32_t> m_firstCard;
    // With each person once: the families whose parents are queued for an ancestor pass.
    std::unordered_set<std::int32_t> m_ancestorsQueued;
    // With each person once: the families whose children are queued, and the persons whose
    // spouses were placed.
    std::unordered_set<std::int32_t> m_descendantsQueued;
    std::vector<bool> m_spousesPlaced;
    // The "same person" lines drawn, by their two ends.
    std::set<std::array<float, 6>> m_samePersonLines;
    bool m_eachPersonOnce = false;
    std::deque<Placement> m_descendantQueue;
    std::deque<Placement> m_ancestorQueue;
    std::deque<Placement> m_siblingQueue;
    float m_ancestorPlane = 0;
    float m_wifePlane = 0;
    float m_husbandPlane = 0;
};

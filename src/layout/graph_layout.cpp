/*
 * Runs the walk that the settings ask for and holds the steps for placing cards and lines. Run
 * starts an empty graph, and a walk needs BeginRun before it places anything; it then adds to that
 * graph until it ends or the card limit sets `cut`. m_firstCard remembers where a person was first
 * placed, so that a walk showing everybody once can draw a "same person" line instead of a second
 * card. Where persons may repeat, FindLoops and the lines built by Extend keep a walk from
 * circling.
 */
#include "layout/graph_layout.h"

#include <algorithm>
#include <array>

#include "family/person_name.h"
#include "layout/card_dates.h"
#include "layout/family_loops.h"
#include "layout/placement.h"

std::string LoopMessage(const CPerson& person, std::optional<std::int32_t> number) {
    std::string name = DisplayName(person);
    if (name.empty()) {
        name = "Unknown Person";
    }
    return "the family file has a loop: " + name +
           (number ? " (" + std::to_string(*number) + ")" : std::string()) +
           " is their own ancestor";
}

// A null person gives an "Unknown Person" card, whose m_number keeps its default. A name switched
// off becomes one blank, not an empty string.
CGraphPerson LabelledGraphPerson(const CPerson* person, const C3DFilterDialogValue& settings,
                                 float x, float y, float z) {
    CGraphPerson placed;
    placed.m_x = x;
    placed.m_y = y;
    placed.m_z = z;
    if (person) {
        placed.m_strSex = person->m_gender;
        placed.m_strFirstName = settings.m_bShowFirstName ? person->m_firstName : " ";
        placed.m_strLastName = settings.m_bShowLastName ? person->m_lastName : " ";
        placed.m_strDates = CardDateLine(*person, settings);
        placed.m_number = person->m_number;
    } else {
        placed.m_strSex = " ";
        placed.m_strFirstName = "Unknown Person";
        placed.m_strLastName = " ";
        placed.m_strDates = " ";
    }
    return placed;
}

GraphLayout::GraphLayout(const PersonArray& persons, const C3DFilterDialogValue& settings,
                         std::size_t maxPlacedPersons)
    : m_persons(persons), m_asked(settings), m_maxPlacedPersons(maxPlacedPersons) {
    m_graph.settings = settings;  // the placing steps read them before any run
}

Graph GraphLayout::Run() {
    // The last run's graph was moved out, so a run begins with a new one. Settings come from
    // m_asked, so changes made to m_graph.settings during a run do not carry over.
    m_graph = Graph{};
    m_graph.settings = m_asked;
    m_graph.askedSettings = m_asked;
    m_graph.startPerson = StartPersonNumber(m_asked.m_strStartPerson);
    switch (GraphTypeOf(m_graph.settings)) {
        case GraphType::Descendant:
            LayoutDescendants();
            break;
        case GraphType::Bloodline:
            LayoutBloodline();
            break;
        case GraphType::AncestorHalfTurned:
        case GraphType::Ancestor:
            LayoutAncestors();
            break;
    }
    if (m_eachPersonOnce) {
        DropLinesFromNowhere();
    }
    return std::move(m_graph);
}

void GraphLayout::DropLinesFromNowhere() {
    // A relative met again before anybody stands where the walk came from (the parents'
    // place of the starting person's own family in a family loop, say) has no card to draw
    // a "same person" line from; nor has a person met again at their own card.
    std::set<std::array<float, 3>> cards;
    // Places match only when all three coordinates are exactly equal, so a walk must hand
    // SkipRepeat the very coordinates it placed a card with.
    for (const CGraphPerson& card : m_graph.persons) {
        cards.insert({card.m_x, card.m_y, card.m_z});
    }
    GraphRelationshipArray& lines = m_graph.relationships;
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [&](const CGraphRelationship& line) {
                                   if (line.m_kind != CGraphRelationship::kSamePerson) {
                                       return false;
                                   }
                                   const std::array<float, 3> from{line.m_x1, line.m_y1, line.m_z1};
                                   const std::array<float, 3> to{line.m_x2, line.m_y2, line.m_z2};
                                   return from == to || cards.count(from) == 0;
                               }),
                lines.end());
}

// m_graph.settings must be set before this call, since m_eachPersonOnce is read from them and
// decides what FindLoops and SkipRepeat do.
void GraphLayout::BeginRun() {
    m_graph.persons.clear();
    m_graph.relationships.clear();
    m_graph.cut = false;
    m_descendantQueue.clear();
    m_ancestorQueue.clear();
    m_siblingQueue.clear();
    m_rows.Clear();
    m_ancestorPlane = 0;
    m_wifePlane = 0;
    m_husbandPlane = 0;
    m_onLoop.clear();
    m_lines.clear();
    m_graph.loopMessage.clear();
    m_eachPersonOnce = m_graph.settings.m_eachPersonOnce;
    // -1 means no card yet. The table is kept even when persons may repeat, since PlacePerson
    // counts persons by it.
    m_firstCard.assign(m_persons.size(), -1);
    m_ancestorsQueued.clear();
    m_samePersonLines.clear();
    m_descendantsQueued.clear();
    // Sized just for walks that show each person once; otherwise it is empty and must not be
    // indexed.
    m_spousesPlaced.assign(m_eachPersonOnce ? m_persons.size() : 0, false);
    m_graph.placedPersons = 0;
    m_graph.personCards = 0;
}

// Needs m_spouses rebuilt from the same persons. After the early return m_onLoop stays empty,
// which makes OnLoop false for everybody.
void GraphLayout::FindLoops() {
    if (m_eachPersonOnce) {
        return;  // a walk that places nobody twice ends on any family
    }
    // The parents as the walks see them: the husband and the wife of the child family.
    const PersonArray& persons = m_persons;
    ParentPositions parents(persons.size(), {-1, -1});
    for (std::size_t p = 0; p < persons.size(); ++p) {
        const std::int32_t family = persons[p].m_childFamily;
        if (family == 0) {
            continue;
        }
        if (const std::optional<SpouseEntry> father = m_spouses.Find(family, "M")) {
            parents[p][0] = father->m_nPerson;
        }
        if (const std::optional<SpouseEntry> mother = m_spouses.Find(family, "F")) {
            parents[p][1] = mother->m_nPerson;
        }
    }
    m_onLoop = FindPersonsOnLoops(parents);
}

bool GraphLayout::OnLoop(std::int32_t person) const {
    return person >= 0 && static_cast<std::size_t>(person) < m_onLoop.size() &&
           m_onLoop[static_cast<std::size_t>(person)];
}

// A line is an index into m_lines, whose entries point back to the one before, so branches share
// their beginnings. Only persons on a loop are recorded: with 7 and 9 on one, Extend(-1, 7) on an
// empty list gives 0 and Extend(0, 9) gives 1.
std::int32_t GraphLayout::Extend(std::int32_t line, std::int32_t person) {
    if (!OnLoop(person)) {
        return line;
    }
    m_lines.push_back(LineEntry{person, line});
    return static_cast<std::int32_t>(m_lines.size() - 1);
}

bool GraphLayout::RepeatsOnLine(std::int32_t line, std::int32_t person) {
    if (!OnLoop(person)) {
        return false;
    }
    // This ends because an entry is added after the one it points to: the index shrinks at each
    // step until it is -1.
    for (std::int32_t at = line; at >= 0; at = m_lines[static_cast<std::size_t>(at)].before) {
        if (m_lines[static_cast<std::size_t>(at)].person == person) {
            if (m_graph.loopMessage.empty()) {
                m_graph.loopMessage =
                    LoopMessage(m_persons[static_cast<std::size_t>(person)], person);
                m_graph.loopPerson = person;
            }
            return true;
        }
    }
    return false;
}

// A person's number is their position in the array. Null stands for -1 and numbers past the end,
// which PlacePerson shows as "Unknown Person".
const CPerson* GraphLayout::FindPerson(std::int32_t number) const {
    if (number < 0 || static_cast<std::size_t>(number) >= m_persons.size()) {
        return nullptr;
    }
    return &m_persons[static_cast<std::size_t>(number)];
}

bool GraphLayout::AlreadyPlaced(std::int32_t person) const {
    return m_eachPersonOnce && person >= 0 &&
           static_cast<std::size_t>(person) < m_firstCard.size() &&
           m_firstCard[static_cast<std::size_t>(person)] >= 0;
}

// Call this only after AlreadyPlaced said yes: an entry of -1 would become a huge index.
Placement GraphLayout::CardPlace(std::int32_t person) const {
    const CGraphPerson& card =
        m_graph.persons[static_cast<std::size_t>(m_firstCard[static_cast<std::size_t>(person)])];
    return PersonPlacementAt(person, card.m_x, card.m_y, card.m_z);
}

// True tells the caller not to place the person, whose first card is then joined to `from` by a
// line. False changes nothing.
bool GraphLayout::SkipRepeat(std::int32_t person, const Placement& from) {
    if (!AlreadyPlaced(person)) {
        return false;
    }
    // One line from a place to a card, however often the walk meets the person there again.
    const Placement card = CardPlace(person);
    if (m_samePersonLines.insert({from.x, from.y, from.z, card.x, card.y, card.z}).second) {
        AddRelationship(from, CGraphRelationship::kSamePerson, card);
    }
    return true;
}

// Children already shown are left out, with a line drawn from `parent` to their cards; the others
// keep their order. The caller checks the family index first.
std::vector<std::int32_t> GraphLayout::ChildrenToPlace(std::int32_t family,
                                                       const Placement& parent) {
    std::vector<std::int32_t> children;
    const int count = m_families.Children(family);
    children.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const std::int32_t child = m_families.Child(family, k).m_nPerson;
        if (!SkipRepeat(child, parent)) {
            children.push_back(child);
        }
    }
    return children;
}

std::string_view GraphLayout::SexOf(std::int32_t number) const {
    const CPerson* person = FindPerson(number);
    return person ? std::string_view(person->m_gender) : std::string_view(" ");
}

// Any setting but maternal counts as paternal, here and for the second side.
std::string_view GraphLayout::FirstSideLetter() const {
    return m_graph.settings.m_nPedigree == kPedigreeMaternal ? "F" : "M";
}

std::string_view GraphLayout::SecondSideLetter() const {
    return m_graph.settings.m_nPedigree == kPedigreeMaternal ? "M" : "F";
}

// ---- Placement ----

bool GraphLayout::PlacePerson(const Placement& spec, char kind, const Placement& other) {
    // The limit is tested before anything is added, so a refused person leaves neither card nor
    // line.
    if (m_graph.persons.size() >= m_maxPlacedPersons) {
        m_graph.cut = true;
        return false;
    }
    CGraphPerson placed =
        LabelledGraphPerson(FindPerson(spec.person), m_graph.settings, spec.x, spec.y, spec.z);
    m_graph.persons.push_back(std::move(placed));
    // Unknown persons get a card but are not counted. A person placed three times adds 3 to
    // personCards and 1 to placedPersons.
    if (spec.person >= 0 && static_cast<std::size_t>(spec.person) < m_firstCard.size()) {
        ++m_graph.personCards;
        std::int32_t& first = m_firstCard[static_cast<std::size_t>(spec.person)];
        if (first < 0) {
            first = static_cast<std::int32_t>(m_graph.persons.size() - 1);
            ++m_graph.placedPersons;
        }
    }
    AddRelationship(spec, kind, other);
    return true;
}

void GraphLayout::AddRelationship(const Placement& spec, char kind, const Placement& other) {
    if (kind == kNoLine) {
        return;
    }
    m_graph.relationships.push_back(
        CGraphRelationship{kind, spec.x, spec.y, spec.z, other.x, other.y, other.z});
}

// Finds room for `count` cards in the row at this height and plane and returns the x of the
// leftmost. A row keeps one span from low to high, so gaps inside it are not filled later.
float GraphLayout::ReserveRow(const Placement& spec, int count) {
    const float n = static_cast<float>(count);
    float x = spec.x;
    RowSpan* span = m_rows.Find(spec.y, spec.z);
    // In a new row, 3 cards asked for at 5 take 5 to 7.
    if (!span) {
        m_rows.Set(spec.y, spec.z, RowSpan{x, x + n - 1});
        return x;
    }
    // A row growing left moves only as far as it must: with low at 5, two cards asked for at 4 go
    // to 3, while two asked for at 2 stay there.
    if (spec.xSide < 0) {
        if (!(x + n < span->low)) {
            x = span->low - n;
        }
        span->low = x;
        return x;
    }
    if (x > span->high) {
        span->high = x + n - 1;
        return x;
    }
    // The wished place is not past the row's end, so the cards go right behind it: with 5 to 7 in
    // use, two asked for at 6 get 8 and 9.
    x = span->high + 1;
    span->high += n;
    return x;
}

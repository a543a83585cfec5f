/*
 * Turns a relationship already found into the person and line records of a Graph.
 * RelationshipGraphSettings prepares settings that can be passed to LayOutRelationship, which
 * walks the path once, moving a single position and adding each person with the line from the one
 * before. Both kinds of record go through PathGraph, which appends them straight to the output.
 * The positions kept from that walk then serve a second stage, for blood relations with a common
 * ancestor above both persons, which adds the remaining nearest common ancestors.
 */
#include "kinship/path_graph.h"

#include <algorithm>

#include "layout/graph_layout.h"

namespace {

struct Place {
    float x = 0;
    float y = 0;
    float z = 0;
};

// Holds references only, so the links, settings and output must outlive it.
class PathGraph {
public:
    PathGraph(const FamilyLinks& links, const C3DFilterDialogValue& settings, Graph& output)
        : m_links(links), m_settings(settings), m_output(output) {}

    void Person(std::int32_t person, Place at) {
        m_output.persons.push_back(
            LabelledGraphPerson(&m_links.Person(person), m_settings, at.x, at.y, at.z));
    }
    // A child line runs from the child to the parent above; a marriage line from the person
    // placed to their spouse.
    void Line(char kind, Place from, Place to, bool path) {
        m_output.relationships.push_back(
            CGraphRelationship{kind, from.x, from.y, from.z, to.x, to.y, to.z, path});
    }

private:
    const FamilyLinks& m_links;
    const C3DFilterDialogValue& m_settings;
    Graph& m_output;
};

}  // namespace

C3DFilterDialogValue RelationshipGraphSettings(const FamilyLinks& links,
                                               const C3DFilterDialogValue& base,
                                               std::int32_t first) {
    C3DFilterDialogValue settings = base;
    settings.m_nGraphType = GraphTypeNumber(GraphType::Bloodline);
    // An index that is no person leaves the start person of `base` as it was.
    if (links.IsPerson(first)) {
        const CPerson& person = links.Person(first);
        settings.m_strStartPerson = StartPersonEntry(person.m_lastName, person.m_firstName, first);
    }
    return settings;
}

Graph LayOutRelationship(const FamilyLinks& links, const Relationship& relationship,
                         const C3DFilterDialogValue& settings) {
    Graph output;
    // Set before the test for an empty path, so that even a graph without persons carries its
    // settings.
    output.settings = settings;
    output.askedSettings = settings;
    const std::vector<PathStep>& path = relationship.path;
    if (path.empty()) {
        return output;
    }
    output.relationship.emplace(path.front().person, path.back().person);
    output.startPerson = path.front().person;
    PathGraph graph(links, settings, output);
    Place at;
    graph.Person(path[0].person, at);
    // Runs parallel to `path`: places[i] is where path[i] stands, which the lookup by `up` further
    // down relies on.
    std::vector<Place> places = {at};
    float right = 0;  // the largest x placed
    for (std::size_t i = 1; i < path.size(); ++i) {
        const LinkKind link = path[i].link;
        const Place before = at;
        if (link == LinkKind::Spouse) {
            at.z -= 1;
        } else {
            const bool up = link == LinkKind::Parent;
            // A turn (up then down, or down then up) moves on along x: the person at the turn
            // stands between the two lines, and the line after it goes on beside the first.
            const auto vertical = [](LinkKind kind) {
                return kind == LinkKind::Parent || kind == LinkKind::Child;
            };
            // For first cousins (up, up, down, down) the places in x and y are 0,0; 0,1; 1,2; 2,1;
            // 2,0: the top person turns here, the next one turned before. A marriage step between
            // up and down is not vertical, so it makes no turn.
            const bool turnsHere =
                i + 1 < path.size() && vertical(path[i + 1].link) && path[i + 1].link != link;
            const bool turnedBefore =
                i >= 2 && vertical(path[i - 1].link) && path[i - 1].link != link;
            // A step that meets both conditions, as the middle one of up, down, up, still moves by
            // one unit only.
            if (turnsHere || turnedBefore) {
                at.x += 1;
            }
            at.y += up ? 1.0f : -1.0f;
        }
        graph.Person(path[i].person, at);
        places.push_back(at);
        right = std::max(right, at.x);
        switch (link) {
            case LinkKind::Parent:
                graph.Line(CGraphRelationship::kChild, before, at, true);
                break;
            case LinkKind::Child:
                // Going down, the new person is the child, so the ends are swapped to keep the
                // child first.
                graph.Line(CGraphRelationship::kChild, at, before, true);
                break;
            default:
                graph.Line(CGraphRelationship::kMarriage, before, at, true);
                break;
        }
    }
    // In a direct line one of the two is the common ancestor, at distance 0, and there is no other
    // to add.
    if (relationship.kind != Relationship::Kind::Blood || relationship.up == 0 ||
        relationship.down == 0) {
        return output;
    }
    // The other nearest common ancestors: the top person's spouse behind them, any others
    // couple by couple to the right.
    const std::int32_t top = path[static_cast<std::size_t>(relationship.up)].person;
    const Place topAt = places[static_cast<std::size_t>(relationship.up)];
    std::vector<std::int32_t> others;
    for (const std::int32_t person : relationship.commonAncestors) {
        if (person == top) {
            continue;
        }
        if (links.Married(top, person)) {
            const Place behind{topAt.x, topAt.y, topAt.z - 1};
            graph.Person(person, behind);
            graph.Line(CGraphRelationship::kMarriage, topAt, behind, false);
            continue;
        }
        others.push_back(person);
    }
    // Starts clear of everything placed: with `right` at 2 the first column is at x 4, the next at
    // 6. The height is the top person's, as these ancestors are equally many generations up.
    Place next{right + 2, topAt.y, topAt.z};
    std::vector<bool> placed(others.size(), false);
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (placed[i]) {
            continue;
        }
        graph.Person(others[i], next);
        placed[i] = true;
        // Earlier entries are all placed by now, so only later ones can be the partner; the first
        // match ends the search, and a couple shares one column.
        for (std::size_t j = i + 1; j < others.size(); ++j) {
            if (!placed[j] && links.Married(others[i], others[j])) {
                const Place behind{next.x, next.y, next.z - 1};
                graph.Person(others[j], behind);
                graph.Line(CGraphRelationship::kMarriage, next, behind, false);
                placed[j] = true;
                break;
            }
        }
        next.x += 2;
    }
    return output;
}

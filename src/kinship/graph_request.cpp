/*
 * Turns a request into one finished graph. A relationship, when one is asked for, goes through the
 * family links and the search between the two persons; otherwise the layout runs from the starting
 * person. The result is then placed in time if its own settings ask for years, and only after that
 * is it frozen as const and shared.
 */
#include "kinship/graph_request.h"

#include "kinship/family_links.h"
#include "kinship/path_graph.h"
#include "kinship/relationship.h"
#include "layout/time_heights.h"

namespace {

Graph LaidOut(const GraphRequest& request);

}  // namespace

std::shared_ptr<const Graph> LayOutGraph(const GraphRequest& request) {
    Graph graph = LaidOut(request);
    if (graph.settings.m_years && request.persons) {
        PlaceInTime(graph, *request.persons, request.lives);
    }
    return std::make_shared<const Graph>(std::move(graph));
}

namespace {

Graph LaidOut(const GraphRequest& request) {
    // Stands in for a null family, so the range checks below reject any person number without a
    // null test of their own.
    static const PersonArray kNobody;
    const PersonArray& persons = request.persons ? *request.persons : kNobody;
    if (request.relationship) {
        const FamilyLinks links(persons, request.ties);
        const auto [a, b] = *request.relationship;
        if (!links.IsPerson(a) || !links.IsPerson(b)) {
            return Graph();
        }
        return LayOutRelationship(links, FindRelationship(links, a, b),
                                  RelationshipGraphSettings(links, request.settings, a));
    }
    C3DFilterDialogValue settings = request.settings;
    const std::int32_t start = request.startPerson;
    if (start < 0 || static_cast<std::size_t>(start) >= persons.size()) {
        Graph nobody;
        nobody.settings = nobody.askedSettings = settings;
        return nobody;
    }
    const CPerson& first = persons[static_cast<std::size_t>(start)];
    settings.m_strStartPerson = StartPersonEntry(first.m_lastName, first.m_firstName, start);
    return GraphLayout(persons, settings, request.maxPlacedPersons).Run();
}

}  // namespace

#include "layout/document_data.h"

void VelkaroDocData::SetGraph(Graph graph) {
    m_settings = graph.settings;
    m_askedSettings = graph.askedSettings;
    m_graphOfRelationship = graph.relationship;
    m_graphPersons = std::move(graph.persons);
    m_graphRelationships = std::move(graph.relationships);
}

Graph VelkaroDocData::CurrentGraph() const {
    Graph graph;
    graph.settings = m_settings;
    graph.askedSettings = m_askedSettings;
    graph.relationship = m_graphOfRelationship;
    graph.persons = m_graphPersons;
    graph.relationships = m_graphRelationships;
    return graph;
}

void VelkaroDocData::DeleteContents() {
    // The graph's lines go with its persons: without them they would join nobody.
    DeleteGraph();
    FamilyData::DeleteContents();
}

void VelkaroDocData::DeleteGraph() {
    // The memory too: a graph may have taken gigabytes.
    decltype(m_graphPersons)().swap(m_graphPersons);
    decltype(m_graphRelationships)().swap(m_graphRelationships);
}

#include "layout/document_data.h"

void VelkaroDocData::SetGraph(std::shared_ptr<const Graph> graph) {
    m_graph = std::move(graph);
    m_graphPersons = m_graph ? std::span(m_graph->persons) : std::span<const CGraphPerson>();
    m_graphRelationships =
        m_graph ? std::span(m_graph->relationships) : std::span<const CGraphRelationship>();
    if (m_graph) {
        m_settings = m_graph->settings;
    }
}

void VelkaroDocData::DeleteContents() {
    // The graph's lines go with its persons: without them they would join nobody.
    DeleteGraph();
    FamilyData::DeleteContents();
}

void VelkaroDocData::DeleteGraph() {
    // Its memory goes with the last window that shows it: a graph may have taken gigabytes.
    SetGraph(nullptr);
}

#include "layout/document_data.h"

namespace {

const Graph& NoGraph() {
    static const Graph kNone;
    return kNone;
}

}  // namespace

void VelkaroDocData::SetGraph(std::shared_ptr<const Graph> graph) {
    m_graph = std::move(graph);
    if (m_graph) {
        m_settings = m_graph->settings;
    }
}

const GraphPersonArray& VelkaroDocData::GraphPersons() const {
    return (m_graph ? *m_graph : NoGraph()).persons;
}

const GraphRelationshipArray& VelkaroDocData::GraphRelationships() const {
    return (m_graph ? *m_graph : NoGraph()).relationships;
}

void VelkaroDocData::DeleteContents() {
    // The graph's lines go with its persons: without them they would join nobody.
    DeleteGraph();
    FamilyData::DeleteContents();
}

void VelkaroDocData::DeleteGraph() {
    // Its memory goes with the last window that shows it: a graph may have taken gigabytes.
    m_graph.reset();
}

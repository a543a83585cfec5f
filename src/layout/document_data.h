// Everything a family document holds: the persons (stored in its file), the graph settings
// and the last graph laid out (kept only while it is open).
#pragma once

#include <memory>

#include "family/family_data.h"
#include "layout/graph.h"

// The update hint that tells a document's views its persons were replaced (an import, or
// another file read into it).
constexpr long kHintNewPersons = 1;

class VelkaroDocData : public FamilyData {
public:
    // The options form's settings; after a layout, the settings its graph used.
    C3DFilterDialogValue m_settings;
    // The last graph laid out, shared with the 3D windows that show it (a window keeps its
    // own when the document lays out another); null when there is none.
    std::shared_ptr<const Graph> m_graph;

    // The graph becomes the document's last one; the settings become those it used.
    void SetGraph(std::shared_ptr<const Graph> graph);
    void SetGraph(Graph graph) { SetGraph(std::make_shared<const Graph>(std::move(graph))); }
    // The last graph's records, which the person list and the options form read (empty
    // when there is no graph).
    const GraphPersonArray& GraphPersons() const;
    const GraphRelationshipArray& GraphRelationships() const;

    // Forgets the persons and the last graph; the settings stay.
    void DeleteContents() override;
    void DeleteGraph();
};

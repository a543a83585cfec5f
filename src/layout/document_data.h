// Everything a family document holds: the persons (stored in its file), the graph settings
// and the last graph laid out (kept only while it is open).
#pragma once

#include <memory>
#include <span>

#include "family/family_data.h"
#include "layout/graph.h"

// The update hint that tells a document's views its persons were replaced (an import, or
// another file read into it).
constexpr long kHintNewPersons = 1;
// ... that the facts beside the persons were read (after an import, on a thread of their own).
constexpr long kHintFactsRead = 2;

class VelkaroDocData : public FamilyData {
public:
    // The options form's settings; after a layout, the settings its graph used.
    C3DFilterDialogValue m_settings;
    // The last graph's records, which the person list and the options form read: views of
    // the shared graph's own (empty when there is none), so that no copy is kept of them.
    std::span<const CGraphPerson> m_graphPersons;
    std::span<const CGraphRelationship> m_graphRelationships;

    // The graph becomes the document's last one; the settings become those it used.
    void SetGraph(std::shared_ptr<const Graph> graph);
    void SetGraph(Graph graph) { SetGraph(std::make_shared<const Graph>(std::move(graph))); }
    // The last graph laid out, shared with the 3D windows that show it (a window keeps its
    // own when the document lays out another); null when there is none.
    const std::shared_ptr<const Graph>& SharedGraph() const { return m_graph; }

    // Forgets the persons and the last graph; the settings stay.
    void DeleteContents() override;
    void DeleteGraph();

private:
    std::shared_ptr<const Graph> m_graph;
};

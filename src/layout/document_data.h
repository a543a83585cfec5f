// Everything a family document holds: the persons (stored in its file), the graph settings
// and the records of the last layout run (kept only while it is open).
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "family/family_data.h"
#include "layout/graph.h"

// The update hint that tells a document's views its persons were replaced (an import, or
// another file read into it).
constexpr long kHintNewPersons = 1;

class VelkaroDocData : public FamilyData {
public:
    // The options form's settings; after a layout, the settings its graph used.
    C3DFilterDialogValue m_settings;
    // The last graph's, kept where the person list and the options form read them (see
    // Graph for each).
    C3DFilterDialogValue m_askedSettings;
    std::optional<std::pair<std::int32_t, std::int32_t>> m_graphOfRelationship;
    GraphPersonArray m_graphPersons;
    GraphRelationshipArray m_graphRelationships;

    // The graph becomes the document's last one: its records, settings and relationship.
    void SetGraph(Graph graph);
    // The last graph as a value of its own (its records copied).
    Graph CurrentGraph() const;

    // Forgets the persons and the last graph; the settings stay.
    void DeleteContents() override;
    void DeleteGraph();
};

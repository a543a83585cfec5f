// Everything a family document holds: the persons (stored in its file), the graph settings
// and the records of the last layout run (kept only while it is open).
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "family/family_data.h"
#include "layout/graph_records.h"
#include "layout/graph_settings.h"

// The update hint that tells a document's views its persons were replaced (an import, or
// another file read into it).
constexpr long kHintNewPersons = 1;

class VelkaroDocData : public FamilyData {
public:
    C3DFilterDialogValue m_settings;
    // The settings the last layout run was asked with. A bloodline graph of a person without
    // parents counts from their marriage and moves a generation from below to above in
    // m_settings; laying the graph out again takes these.
    C3DFilterDialogValue m_askedSettings;
    // The two persons (numbers) whose relationship the last graph shows; none when a layout
    // run made it.
    std::optional<std::pair<std::int32_t, std::int32_t>> m_graphOfRelationship;
    GraphPersonArray m_graphPersons;
    // Cleared by the next layout run or when the options form closes, not by DeleteContents.
    GraphRelationshipArray m_graphRelationships;

    // Forgets the persons and the graph persons; the settings and relationship lines stay.
    void DeleteContents() override;
    void DeleteGraph();
};

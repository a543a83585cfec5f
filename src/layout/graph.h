// One laid-out graph, as a value: the settings it was laid out with, the cards and lines
// placed, and what the layout found on the way. The 3D scene, the picture export and the
// command line take one; a document keeps its last graph's records for the person list and
// the options form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "layout/graph_records.h"
#include "layout/graph_settings.h"

struct Graph {
    // The settings the layout used: a bloodline graph of a person without parents counts
    // from their marriage and moves a generation from below to above. Laying the graph out
    // again takes askedSettings, those it was asked with.
    C3DFilterDialogValue settings;
    C3DFilterDialogValue askedSettings;
    // The two persons (numbers) whose relationship the graph shows; none for a layout's.
    std::optional<std::pair<std::int32_t, std::int32_t>> relationship;
    // The starting person's number, read once from the settings' start text (-1: nobody).
    std::int32_t startPerson = -1;
    GraphPersonArray persons;
    GraphRelationshipArray relationships;
    // Placing stopped at the most persons allowed; what was placed is kept.
    bool cut = false;
    // "the family file has a loop: <name> (<number>) is their own ancestor" when the walk met
    // a person again along their own line (and did not go round once more); else empty.
    std::string loopMessage;
    // The person the loop's message names (their own ancestor), or -1.
    std::int32_t loopPerson = -1;
    // With years along the height, why the graph keeps its generations ("no person of this
    // graph has a birth year..."); else empty.
    std::string timeMessage;
    // With years along the height, the year at height 0: heights count a unit for 25 years,
    // upwards into the past. None for a graph laid out by generations.
    std::optional<int> yearAtOrigin;
    // With "Lifespans" as well: the cards whose persons' death years are known, each with the
    // height of that year (at or below the card).
    std::vector<CardLifespan> lifespans;
    // The persons placed (each counted once) and their cards ("Unknown Person" in neither).
    std::size_t placedPersons = 0;
    std::size_t personCards = 0;
};

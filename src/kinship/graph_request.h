// The one road from a family to a graph: what is asked (the persons, the settings, the
// starting person, or the relationship of two persons) laid out once into an immutable Graph
// that the 3D window, Export Image, the web page and the command line share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "family/family_ties.h"
#include "family/life_dates.h"
#include "family/person.h"
#include "layout/graph.h"
#include "layout/graph_layout.h"

struct GraphRequest {
    // The family; it must outlive the call (the graph keeps no reference to it).
    const PersonArray* persons = nullptr;
    // How the persons belong to their parent families, when the facts are known (for a
    // relationship); as long-lived as the persons.
    std::span<const ParentTie> ties;
    // What the file tells of each life beyond the two dates (christenings, baptisms), when
    // known: the time graph's estimates read it. One entry a person, or none.
    std::span<const LifeEvents> lives;
    // The options (the start text in them is ignored: startPerson says who).
    C3DFilterDialogValue settings;
    // The starting person's number: the layout's start, and the start text of the graph's
    // settings. A number that names nobody gives an empty graph.
    std::int32_t startPerson = 0;
    // The graph of how these two persons are related, in place of the layout's.
    std::optional<std::pair<std::int32_t, std::int32_t>> relationship;
    std::size_t maxPlacedPersons = GraphLayout::kDefaultMaxPlacedPersons;
};

// The graph `request` asks for; an empty graph for no persons, a start that names nobody or
// a relationship of persons the family does not hold.
std::shared_ptr<const Graph> LayOutGraph(const GraphRequest& request);

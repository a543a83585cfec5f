// What a published web page holds of a family: the persons the graph needs, the settings it
// was laid out with, and where the viewer starts (a preset view, or the 3D window's camera
// and selection). Written by the desktop, read by the page's viewer; both lay the graph out
// from it with the same code.
//
//   velkaro-page 1
//   start N                  the starting person (a number of the page's persons)
//   option I VALUE           graph option I of the options table (one line each)
//   most N                   the layout places at most N persons (when not the default)
//   relationship A B         a relationship's graph of A and B (instead of a layout)
//   view home|top|side|front the view the page opens with, or:
//   pose C00 .. C33 T00 .. T33 FRONT BACK FIELD   the camera's and the tree frame's matrices
//   selected PERSON          the person whose (first) card is selected when the page opens
//   family BYTES             then that many bytes: a document file (.velk) of the persons
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "family/person.h"
#include "layout/graph.h"
#include "layout/graph_layout.h"

// The preset views a page may open with.
enum class PageView { Home, Top, Side, Front };
std::optional<PageView> PageViewOf(std::string_view word);

struct PagePose {
    std::array<float, 16> camera{};
    std::array<float, 16> tree{};
    float front = 8.0f;
    float back = 5000.0f;
    float field = 0.5f;
};

struct PublishedGraph {
    PersonArray persons;
    C3DFilterDialogValue settings;
    std::optional<std::pair<std::int32_t, std::int32_t>> relationship;
    std::size_t maxPersons = kDefaultMaxPersons;
    PageView view = PageView::Home;
    std::optional<PagePose> pose;
    // A person, not a card: hiding the living changes their brothers' and sisters' order.
    std::optional<std::int32_t> selectedPerson;

    static constexpr std::size_t kDefaultMaxPersons = GraphLayout::kDefaultMaxPlacedPersons;
};

std::string WritePublishedGraph(const PublishedGraph& graph);
// False, with what is wrong in `error`, for anything but what WritePublishedGraph writes.
bool ReadPublishedGraph(std::string_view bytes, PublishedGraph& graph, std::string& error);

// The graph the page shows: the layout of its settings, or the relationship's graph.
Graph LayOutPublished(const PublishedGraph& page);

// The page's persons for a graph laid out from `persons` with `settings` (or the
// relationship's graph of the two): those the graph shows, all their ancestors (for the
// relationships the page tells) and the spouses of those, in file order, numbered anew. The
// settings' start person and the relationship are renumbered to match. When the graph of the
// fewer persons does not come out the same as `graph` (positions and labels), the page holds
// every person instead. True when it holds fewer.
bool ChoosePagePersons(const PersonArray& persons, const Graph& graph, PublishedGraph& page);

// What a published web page holds of a family: the graph as the window laid it out (its
// cards' places and lines), the persons on its cards and nothing of anybody else, and where
// the viewer starts (a preset view, or the 3D window's camera and selection). Written by the
// desktop, read by the page's viewer, which draws the graph as it is given.
//
//   velkaro-page 2
//   start N                  the starting person (a number of the page's persons)
//   option I VALUE           graph option I of the options table (one line each)
//   view home|top|side|front the view the page opens with, or:
//   pose C00 .. C33 T00 .. T33 FRONT BACK FIELD   the camera's and the tree frame's matrices
//   selected PERSON          the person whose (first) card is selected when the page opens
//   loop PERSON              the person the family's loop runs through
//   cards N                  then N lines "PERSON DX DY DZ": the card's person (-1: nobody)
//                            and the step from the card before it (the first from 0 0 0), or
//                            "=" and the place itself
//   lines N                  then N lines "KIND FROM TO PATH": each end the card that stands
//                            there, counted from the line's number (-1: the card before the
//                            line's own), or "@X,Y,Z" where no card stands
//   ties N                   then N lines "PERSON FAMILY FATHER MOTHER": a family the person
//                            is a child of and the father's and mother's tie (PedigreeKind
//                            numbers), for the persons shown by name (none for the Living)
//   portrait PERSON BYTES    then that many bytes of a small picture (JPEG or WebP) and a
//                            line's end: the person's portrait (one line each, in order)
//   facts PERSON BYTES       then that many bytes of UTF-8 text and a line's end: what is
//                            known of the person, a fact a line ("Birth: 1819, Kensington")
//   family BYTES             then that many bytes: a document file (.velk) of the persons
//
// Places are written as the shortest decimals that read back as the same numbers,
// hexadecimal bits for the camera's matrices; both read the same in any locale.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/outcome.h"
#include "family/family_ties.h"
#include "family/person.h"
#include "family/person_facts.h"
#include "family/person_sheet.h"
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

// A person's portrait on the page, and what is told of them when their card is clicked: only
// for persons the page shows by name.
struct PagePortrait {
    std::int32_t person = 0;
    std::string image;  // JPEG or WebP

    bool operator==(const PagePortrait&) const = default;
};
struct PageFacts {
    std::int32_t person = 0;
    std::string text;  // a fact a line

    bool operator==(const PageFacts&) const = default;
};

struct PublishedGraph {
    // Exactly the persons on the cards, in file order, numbered anew; then, as anonymous
    // numbers (no name, date or sex), the persons beyond the cards through whom the
    // relationships between card persons go (their common ancestors and those between).
    // Family numbers are numbered anew too, and only those that join two of them are kept.
    PersonArray persons;
    // How the persons shown by name belong to the page's families (adopted, step, foster),
    // by page numbers; the Living's stay untold, their record's child family counts.
    ParentTies ties;
    // The settings the graph was laid out with (its look and scale), the start person one of
    // `persons` when on a card.
    C3DFilterDialogValue settings;
    // The cards (places and person numbers; their labels are made from `persons` on reading)
    // and the lines, as laid out.
    GraphPersonArray cards;
    GraphRelationshipArray lines;
    std::int32_t loopPerson = -1;
    // A graph in time: the year at height 0 and the lifespans' rods (by card), as laid out.
    std::optional<int> yearAtOrigin;
    std::vector<CardLifespan> lifespans;
    PageView view = PageView::Home;
    std::optional<PagePose> pose;
    std::optional<std::int32_t> selectedPerson;
    // Sorted by person, one a person at most.
    std::vector<PagePortrait> portraits;
    std::vector<PageFacts> facts;
    // Not written: for each page person, their number in the family the page was made of
    // when the page shows them by name; -1 for the Living and the anonymous links. Only these
    // may be given portraits and facts.
    std::vector<std::int32_t> namedFrom;
};

std::string WritePublishedGraph(const PublishedGraph& graph);
// Fails, saying what is wrong, for anything but what WritePublishedGraph writes.
// The cards' labels are made from the persons as a layout makes them.
Outcome<PublishedGraph> ReadPublishedGraph(std::string_view bytes);

// The graph the page shows.
Graph PageGraph(const PublishedGraph& page);

// A person's facts as the page tells them: each event in date order ("Birth: 24 MAY 1819,
// Kensington Palace"), then each family's events ("Marriage: 10 FEB 1840, Chapel Royal"), a
// line each; names of others are left out (the page shows them on their own cards).
std::string PageFactsText(const PersonFacts& facts, const PersonArray& persons,
                          const FamilyLookup& family, std::int32_t number);

// The page's data for `graph`, laid out from `persons`: the persons on its cards (those that
// `living` marks shown as "Living", with nothing else of them) and the anonymous links
// between them, the places and lines, the start, selection and loop person renumbered. `living`
// holds one entry a person, or none. `hidden` is how many persons of the page are shown as
// "Living". `ties` are the family's parent ties, when known; `lives` what the family knows of
// each life (a graph laid out in time places the Living's cards again without their dates).
PublishedGraph PageOfGraph(const PersonArray& persons, const Graph& graph,
                           const std::vector<bool>& living, std::size_t& hidden,
                           std::span<const ParentTie> ties = {},
                           std::span<const LifeEvents> lives = {});

// The cards of the persons `living` marks (one entry a person of `persons`, which the graph
// was laid out from) labelled "Living" with no dates, as a page shows them: for a picture
// meant for sharing. In a graph laid out in time their cards stand where their relatives
// place them, not at their own years (`lives`: the family's, as the layout had them). How
// many persons are so shown.
std::size_t HideLivingOnCards(Graph& graph, const PersonArray& persons,
                              const std::vector<bool>& living,
                              std::span<const LifeEvents> lives = {});

// How many persons the page of `graph` holds (those on its cards), and how many of them
// `living` (one entry a person of the family) marks.
struct PageCount {
    std::size_t persons = 0;
    std::size_t living = 0;
};
PageCount CountPagePersons(const Graph& graph, const std::vector<bool>& living);
// The same from the person numbers of the cards (-1: nobody).
PageCount CountPagePersons(std::vector<std::int32_t> cardPersons, const std::vector<bool>& living);

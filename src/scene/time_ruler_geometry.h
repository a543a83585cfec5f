// The time ruler's plain arithmetic, for the 3D window and the page's viewer alike: its rods
// (the upright, the ticks and the level planes' sides), their colours, and what shows of it for
// how many pixels a year takes on the screen.
#pragma once

#include <optional>
#include <vector>

#include "layout/time_marks.h"
#include "navigation/camera_bounds.h"
#include "rm/frame.h"
#include "rm/math.h"

// Room left round the graph: the planes reach this far past the outermost cards, and the ruler
// stands this far before the starting person's plane and out at the graph's side.
constexpr float kTimeRulerMargin = 1.5f;
// At the graph's side the ruler stands this far out from the outermost cards' middles (a card
// is 1.8 wide), its ticks and years to its left, clear of the cards.
constexpr float kTimeRulerSide = 1.3f;
// Where the years end, left of the ruler (along its ticks, which point to the left).
constexpr float kTimeRulerLabelOffset = -0.6f;

// The ruler's colours, and the lifespans', on a black and on a white background.
struct TimeRulerLook {
    rm::Color ruler;
    rm::Color century;
    rm::Color quarter;
    rm::Color lifespan;
};
TimeRulerLook TimeRulerLookFor(bool whiteBackground);

// What shows where a year is `yearPixels` pixels high on the screen: the centuries' labels,
// the decades' ticks and labels, the quarter centuries' ticks and planes, and how high a label
// is drawn (its texture's height: the digits take three quarters of it; no taller than most
// of the room between two labels).
struct TimeRulerDetail {
    bool centuryLabels = false;
    bool decades = false;
    bool quarters = false;
    float labelPixels = 0;
    bool operator==(const TimeRulerDetail&) const = default;
};
TimeRulerDetail TimeRulerDetailFor(float yearPixels);

// One rod: a line mesh (along y, x or z, 0.1 long) stretched by `scale` at `at`.
struct TimeRulerRod {
    enum class Mesh { Upright, AlongX, AlongZ };
    enum class Shows { Always, WithDecades, WithQuarters };
    Mesh mesh = Mesh::Upright;
    rm::Vector at;
    rm::Vector scale{1, 1, 1};
    rm::Color colour;
    Shows shows = Shows::Always;
};

// The ruler's own rods, in its coordinates (the upright along y at x = z = 0, the ticks along
// -x), and the planes' sides in the tree frame's, round `extent` (scene units; across z alone
// for the half-turned graph, seen along x). Heights: a mark's times `unitHeight`.
struct TimeRulerRods {
    std::vector<TimeRulerRod> ruler;
    std::vector<TimeRulerRod> planes;
};
TimeRulerRods MakeTimeRulerRods(const std::vector<TimeMark>& marks, const SceneExtent& extent,
                                float unitHeight, bool halfTurned, bool white);

// A lifespan's rod: from the lower edge of the card at `card` (tree frame), near its left side
// (clear of the lines at its middle), down to `deathHeight`; none when that is not below it.
std::optional<TimeRulerRod> LifespanRod(rm::Vector card, float deathHeight, bool white);

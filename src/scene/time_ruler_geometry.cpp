/*
 * Turns time marks and a graph's extent into lists of stretched line meshes, and the height of a
 * year in pixels into the detail to show. Nothing is drawn or kept here; the results depend on the
 * arguments alone. Rods for the finest detail are made too, carrying the condition under which
 * they show, so a change of detail needs no new rods. Lengths are multiplied by ten because the
 * line meshes are 0.1 long.
 */
#include "scene/time_ruler_geometry.h"

#include <algorithm>

#include "scene/card_look.h"

namespace {

// Ticks' lengths and the rods' thickness (of the line meshes' 0.1).
constexpr float kCenturyTick = 1.2f;
constexpr float kQuarterTick = 0.7f;
constexpr float kDecadeTick = 0.45f;
constexpr float kTickThickness = 0.6f;
constexpr float kRulerThickness = 1.0f;
constexpr float kPlaneThickness = 0.4f;

}  // namespace

TimeRulerLook TimeRulerLookFor(bool whiteBackground) {
    if (whiteBackground) {
        return {{0.22f, 0.32f, 0.48f, 1},
                {0.70f, 0.74f, 0.82f, 1},
                {0.84f, 0.86f, 0.91f, 1},
                {0.10f, 0.45f, 0.80f, 1}};
    }
    return {{0.55f, 0.66f, 0.82f, 1},
            {0.21f, 0.24f, 0.32f, 1},
            {0.12f, 0.13f, 0.18f, 1},
            {0.35f, 0.75f, 1.00f, 1}};
}

TimeRulerDetail TimeRulerDetailFor(float yearPixels) {
    TimeRulerDetail detail;
    // The limits are the pixels between neighbouring marks of a kind, so centuries' labels come
    // from 0.18 pixels a year, decades from 2.2 and quarters from 6.
    detail.centuryLabels = 100 * yearPixels >= 18;
    detail.decades = 10 * yearPixels >= 22;
    detail.quarters = 25 * yearPixels >= 150;
    // At 2 pixels a year only centuries count, and 180 is cut to 24; at 2.2 the decades come in
    // and the height drops to 19.8.
    detail.labelPixels = std::min(24.0f, 0.9f * (detail.decades ? 10 : 100) * yearPixels);
    return detail;
}

TimeRulerRods MakeTimeRulerRods(const std::vector<TimeMark>& marks, const SceneExtent& extent,
                                float unitHeight, bool halfTurned, bool white) {
    using Mesh = TimeRulerRod::Mesh;
    using Shows = TimeRulerRod::Shows;
    TimeRulerRods rods;
    if (marks.empty()) {
        return rods;
    }
    const TimeRulerLook look = TimeRulerLookFor(white);
    // The marks must come highest first, or the upright's length below turns negative.
    const float high = marks.front().height * unitHeight;
    const float low = marks.back().height * unitHeight;
    rods.ruler.push_back({Mesh::Upright,
                          {0, (low + high) / 2, 0},
                          {kRulerThickness, (high - low) * 10, kRulerThickness},
                          look.ruler,
                          Shows::Always});
    // Half-turned, the extent's x is ignored and the planes run from -1.5 to 1.5.
    const float x0 = (halfTurned ? 0 : extent.minX) - kTimeRulerMargin;
    const float x1 = (halfTurned ? 0 : extent.maxX) + kTimeRulerMargin;
    const float z0 = extent.minZ - kTimeRulerMargin;
    const float z1 = extent.maxZ + kTimeRulerMargin;
    for (const TimeMark& mark : marks) {
        const float y = mark.height * unitHeight;
        const float tick = mark.century ? kCenturyTick : mark.quarter ? kQuarterTick : kDecadeTick;
        const Shows shows = mark.century  ? Shows::Always
                            : mark.decade ? Shows::WithDecades
                                          : Shows::WithQuarters;
        // Centred half its length to the left, so a century's tick runs from -1.2 to 0, ending at
        // the upright.
        rods.ruler.push_back({Mesh::AlongX,
                              {-tick / 2, y, 0},
                              {tick * 10, kTickThickness, kTickThickness},
                              look.ruler,
                              shows});
        // A century gets its plane only if its mark has the quarter flag set as well.
        if (!mark.quarter) {
            continue;
        }
        const rm::Color colour = mark.century ? look.century : look.quarter;
        const Shows plane = mark.century ? Shows::Always : Shows::WithQuarters;
        const rm::Vector alongX{(x1 - x0) * 10, kPlaneThickness, kPlaneThickness};
        const rm::Vector alongZ{kPlaneThickness, kPlaneThickness, (z1 - z0) * 10};
        rods.planes.push_back({Mesh::AlongX, {(x0 + x1) / 2, y, z0}, alongX, colour, plane});
        rods.planes.push_back({Mesh::AlongX, {(x0 + x1) / 2, y, z1}, alongX, colour, plane});
        rods.planes.push_back({Mesh::AlongZ, {x0, y, (z0 + z1) / 2}, alongZ, colour, plane});
        rods.planes.push_back({Mesh::AlongZ, {x1, y, (z0 + z1) / 2}, alongZ, colour, plane});
    }
    return rods;
}

std::optional<TimeRulerRod> LifespanRod(rm::Vector card, float deathHeight, bool white) {
    const float top = card.y - kCardLook.halfHeight;
    // Written as a negation so that a NaN height gives no rod either.
    if (!(deathHeight < top)) {
        return std::nullopt;
    }
    return TimeRulerRod{TimeRulerRod::Mesh::Upright,
                        {card.x - 0.7f * kCardLook.halfWidth, (top + deathHeight) / 2, card.z},
                        {0.5f, (top - deathHeight) * 10, 0.5f},
                        TimeRulerLookFor(white).lifespan,
                        TimeRulerRod::Shows::Always};
}

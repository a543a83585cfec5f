// Where the camera goes to show the graph or a person, and how far the view reaches: the
// arithmetic of Fit to View, the wheel's zoom, a flight to a card, picking a card and the planes
// that follow the graph's depth. Pure functions of the camera, the tree frame and the cards'
// places, shared by the 3D window and the published page's viewer.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "navigation/camera_bounds.h"
#include "rm/math.h"
#include "rm/pick.h"

// What the viewport takes in: its size in pixels, its planes and its field (measured along the
// longer side at the front plane).
struct ViewVolume {
    int width = 1;
    int height = 1;
    float front = 8.0f;
    float back = 5000.0f;
    float field = 0.5f;
};

// The cards: their layout places, the scale to scene units, and the card's box round its
// place.
struct CardPlaces {
    std::span<const rm::Vector> places;
    SceneScale scale;
    rm::Vector boxMin;
    rm::Vector boxMax;
    rm::Vector InTree(std::size_t card) const;
};

// Fit to view: where the camera, looking as it does, sees every card with a margin round the
// graph, as near as that allows (and no card nearer than the front plane). Nothing without
// cards.
std::optional<rm::Vector> FitCameraPosition(const rm::Matrix& camera, const rm::Matrix& tree,
                                            const CardPlaces& cards, const ViewVolume& view);

// The wheel: the camera moved `steps` steps (positive: nearer) along `ray`, a fifth of the way
// to `target` (what lies under the pointer) each step, never closer than the front plane.
rm::Vector ZoomPosition(const rm::Matrix& camera, const rm::Ray& ray, rm::Vector target,
                        float front, float steps);

// Where a flight to the card at `cardInWorld` ends: the card a sixth of the view's width.
rm::Vector FlightEnd(const rm::Matrix& camera, rm::Vector cardInWorld, const ViewVolume& view);

// The card the ray (in the tree frame) enters first between the front and the back plane; of
// two at one depth the first.
std::optional<std::size_t> CardOnRay(const rm::Ray& rayInTree, const CardPlaces& cards, float front,
                                     float back);

// The planes for the camera as it stands: the back plane reaches past the graph's far side
// (however large the graph), and then the front plane moves out as far as precision needs and
// the nearest card allows; the field moves with the front plane, so the view stays as wide.
// `set` holds the planes as set up, which the view keeps while the graph fits in them.
ViewVolume PlanesForDepth(const rm::Matrix& camera, const rm::Matrix& tree,
                          const SceneExtent& extent, const ViewVolume& set);

// The change of the camera's viewing direction (its x or y, looking ahead) that moves what
// lies ahead by one pixel at the window's middle: a drag by this a pixel moves the graph with
// the pointer, whatever the window's size and field.
float DragTurnPerPixel(const ViewVolume& view);

// Where a point of the world shows in the window, in pixels from its top left (x right, y
// down); none for a point not ahead of the camera.
struct WindowPoint {
    float x = 0;
    float y = 0;
};
std::optional<WindowPoint> PointInWindow(const rm::Matrix& camera, rm::Vector inWorld,
                                         const ViewVolume& view);

// Whether the card's whole box lies in the window, beyond the front plane.
bool CardWholeInView(const rm::Matrix& camera, const rm::Matrix& tree, const CardPlaces& cards,
                     std::size_t card, const ViewVolume& view);

// Whether the home view, as the camera and the tree frame stand, must be framed as Fit to
// View frames the graph: it shows none of the starting person's cards whole (when the graph
// has them), or it leaves most of the cards outside the window.
bool HomeViewNeedsFit(const rm::Matrix& camera, const rm::Matrix& tree, const CardPlaces& cards,
                      std::span<const std::size_t> startCards, const ViewVolume& view);

// How far the camera may zoom out: 1000 short of this. A graph whose home view lies near or
// beyond the back plane may be left twice as far.
float ZoomOutReach(float homeDistance, float back);

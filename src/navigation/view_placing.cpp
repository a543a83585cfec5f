#include "navigation/view_placing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The share of the view's half-size left free round the graph.
constexpr float kMargin = 0.08f;

// The view's half-width and half-height at depth 1.
float SlopeX(const ViewVolume& view) {
    const float longer = static_cast<float>(std::max(view.width, view.height));
    return view.field / view.front * static_cast<float>(view.width) / longer;
}

float SlopeY(const ViewVolume& view) {
    const float longer = static_cast<float>(std::max(view.width, view.height));
    return view.field / view.front * static_cast<float>(view.height) / longer;
}

}  // namespace

rm::Vector CardPlaces::InTree(std::size_t card) const {
    const rm::Vector& place = places[card];
    return {place.x * scale.x, place.y * scale.y, place.z * scale.z};
}

std::optional<rm::Vector> FitCameraPosition(const rm::Matrix& camera, const rm::Matrix& tree,
                                            const CardPlaces& cards, const ViewVolume& view) {
    if (cards.places.empty()) {
        return std::nullopt;
    }
    const rm::Vector right = camera.Row(0);
    const rm::Vector up = camera.Row(1);
    const rm::Vector ahead = camera.Row(2);
    const float slopeX = SlopeX(view) * (1 - kMargin);
    const float slopeY = SlopeY(view) * (1 - kMargin);
    // Each card as a ball round its middle, in the camera's axes (x right, y up, z ahead).
    // A camera at (cx, cy, cz) sees the ball when |x +- r - cx| <= (z - r - cz) * slope on
    // both axes: cz <= a + cx / slope and cz <= b - cx / slope, with a and b below. The
    // nearest camera sets cx where the two least bounds meet.
    const float radius = rm::Length(cards.boxMax - cards.boxMin) / 2;
    constexpr float kHuge = std::numeric_limits<float>::max();
    float leastA = kHuge, leastB = kHuge, leastC = kHuge, leastD = kHuge;
    float nearest = kHuge;
    for (std::size_t card = 0; card < cards.places.size(); ++card) {
        const rm::Vector at = tree.TransformPoint(cards.InTree(card));
        const float x = rm::Dot(at, right);
        const float y = rm::Dot(at, up);
        const float z = rm::Dot(at, ahead);
        leastA = std::min(leastA, z - radius - (x + radius) / slopeX);
        leastB = std::min(leastB, z - radius + (x - radius) / slopeX);
        leastC = std::min(leastC, z - radius - (y + radius) / slopeY);
        leastD = std::min(leastD, z - radius + (y - radius) / slopeY);
        nearest = std::min(nearest, z - radius);
    }
    const float cx = slopeX * (leastB - leastA) / 2;
    const float cy = slopeY * (leastD - leastC) / 2;
    // No card nearer than the front plane either.
    const float cz = std::min({(leastA + leastB) / 2, (leastC + leastD) / 2, nearest - view.front});
    return right * cx + up * cy + ahead * cz;
}

rm::Vector ZoomPosition(const rm::Matrix& camera, const rm::Ray& ray, rm::Vector target,
                        float front, float steps) {
    const float depth = rm::Dot(target - ray.origin, camera.Row(2));
    // Never closer than the front plane, and always some way to go.
    const float reach = std::max(depth - front, front);
    const float travel = reach * (1 - std::pow(0.8f, steps));
    return ray.origin + ray.direction * travel;
}

rm::Vector FlightEnd(const rm::Matrix& camera, rm::Vector cardInWorld, const ViewVolume& view) {
    // At depth d the view is d * slope wide on each side of its middle: a card 1.8 wide fills
    // a sixth of the width at d = 3 * 1.8 / slope.
    constexpr float kCardWidth = 1.8f;
    const float depth = std::max(3 * kCardWidth / SlopeX(view), 2 * view.front);
    return cardInWorld - camera.Row(2) * depth;
}

std::optional<std::size_t> CardOnRay(const rm::Ray& rayInTree, const CardPlaces& cards, float front,
                                     float back) {
    // Cards stand unturned in the tree frame: there each is its box moved to its place.
    std::optional<std::size_t> nearest;
    float nearestDepth = back;
    for (std::size_t card = 0; card < cards.places.size(); ++card) {
        const rm::Vector at = cards.InTree(card);
        const std::optional<float> depth =
            rm::RayEntersBox(rayInTree, at + cards.boxMin, at + cards.boxMax, front);
        if (depth && *depth <= nearestDepth) {
            // Of two cards entered at one depth (one place, two cards) the first drawn wins.
            if (!nearest || *depth < nearestDepth) {
                nearest = card;
                nearestDepth = *depth;
            }
        }
    }
    return nearest;
}

ViewVolume PlanesForDepth(const rm::Matrix& camera, const rm::Matrix& tree, const SceneExtent& e,
                          const ViewVolume& set) {
    // How far the graph's box lies along the view, nearest and farthest corner.
    const rm::Vector eye = camera.TranslationPart();
    const rm::Vector ahead = camera.Row(2);
    float nearest = std::numeric_limits<float>::max();
    float farthest = -nearest;
    for (int corner = 0; corner < 8; ++corner) {
        const rm::Vector at =
            tree.TransformPoint({corner & 1 ? e.maxX : e.minX, corner & 2 ? e.maxY : e.minY,
                                 corner & 4 ? e.maxZ : e.minZ});
        const float depth = rm::Dot(at - eye, ahead);
        nearest = std::min(nearest, depth);
        farthest = std::max(farthest, depth);
    }
    // A card reaches a little beyond its middle.
    constexpr float kCardReach = 4.0f;
    ViewVolume planes = set;
    if (farthest + kCardReach > set.back) {
        planes.back = (farthest + kCardReach) * 1.02f;
        // The depth buffer's steps grow with back / front: the front plane moves out as far as
        // the nearest card allows, but stays before the statistics (50 ahead of the camera).
        constexpr float kFarthestFront = 40.0f;
        planes.front = std::max(set.front, std::min(kFarthestFront, (nearest - kCardReach) * 0.9f));
    }
    // The field is measured at the front plane: it moves with it, so the view stays as wide.
    planes.field = set.field * planes.front / set.front;
    return planes;
}

float ZoomOutReach(float homeDistance, float back) {
    return homeDistance > back - 1000 ? 2 * homeDistance + 1000 : back;
}

float DragTurnPerPixel(const ViewVolume& view) {
    // Half the longer side spans field / front at depth 1.
    const float longer = static_cast<float>(std::max({view.width, view.height, 1}));
    return 2 * view.field / view.front / longer;
}

std::optional<WindowPoint> PointInWindow(const rm::Matrix& camera, rm::Vector inWorld,
                                         const ViewVolume& view) {
    const rm::Vector relative = inWorld - camera.TranslationPart();
    const float depth = rm::Dot(relative, camera.Row(2));
    if (depth <= 0) {
        return std::nullopt;
    }
    const float slopeX = SlopeX(view);
    const float slopeY = SlopeY(view);
    const float ndcX = rm::Dot(relative, camera.Row(0)) / depth / slopeX;
    const float ndcY = rm::Dot(relative, camera.Row(1)) / depth / slopeY;
    return WindowPoint{(ndcX + 1) * static_cast<float>(view.width) / 2,
                       (1 - ndcY) * static_cast<float>(view.height) / 2};
}

bool CardWholeInView(const rm::Matrix& camera, const rm::Matrix& tree, const CardPlaces& cards,
                     std::size_t card, const ViewVolume& view) {
    if (card >= cards.places.size()) {
        return false;
    }
    const rm::Vector at = cards.InTree(card);
    const rm::Vector eye = camera.TranslationPart();
    const float slopeX = SlopeX(view);
    const float slopeY = SlopeY(view);
    for (int corner = 0; corner < 8; ++corner) {
        const rm::Vector inTree{at.x + (corner & 1 ? cards.boxMax.x : cards.boxMin.x),
                                at.y + (corner & 2 ? cards.boxMax.y : cards.boxMin.y),
                                at.z + (corner & 4 ? cards.boxMax.z : cards.boxMin.z)};
        const rm::Vector relative = tree.TransformPoint(inTree) - eye;
        const float depth = rm::Dot(relative, camera.Row(2));
        if (depth < view.front || std::fabs(rm::Dot(relative, camera.Row(0))) > depth * slopeX ||
            std::fabs(rm::Dot(relative, camera.Row(1))) > depth * slopeY) {
            return false;
        }
    }
    return true;
}

bool HomeViewNeedsFit(const rm::Matrix& camera, const rm::Matrix& tree, const CardPlaces& cards,
                      std::span<const std::size_t> startCards, const ViewVolume& view) {
    if (cards.places.empty()) {
        return false;
    }
    const bool startShown = std::any_of(
        startCards.begin(), startCards.end(),
        [&](std::size_t card) { return CardWholeInView(camera, tree, cards, card, view); });
    if (!startCards.empty() && !startShown) {
        return true;
    }
    // The cards whose middle is in the window.
    const rm::Vector eye = camera.TranslationPart();
    const float slopeX = SlopeX(view);
    const float slopeY = SlopeY(view);
    std::size_t inside = 0;
    for (std::size_t card = 0; card < cards.places.size(); ++card) {
        const rm::Vector relative = tree.TransformPoint(cards.InTree(card)) - eye;
        const float depth = rm::Dot(relative, camera.Row(2));
        if (depth >= view.front && std::fabs(rm::Dot(relative, camera.Row(0))) <= depth * slopeX &&
            std::fabs(rm::Dot(relative, camera.Row(1))) <= depth * slopeY) {
            ++inside;
        }
    }
    return inside * 2 < cards.places.size();
}

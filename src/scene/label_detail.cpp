// Full labels for the persons near the camera, eighth-size ones for the rest (a label shown
// by several cards is as near as the nearest of them).
#include <algorithm>
#include <cmath>
#include <limits>

#include "scene/c3d_scene.h"
#include "scene/label_image.h"

namespace {

// How often the choice is made again, and how many painted labels come in each time (each
// goes up to the device with the next frame).
constexpr std::int64_t kLabelUpdateMs = 250;
constexpr std::size_t kMaxLabelsTaken = 128;
// A full label is worth it once the card's label face is at least this many pixels wide.
constexpr float kFullLabelPixels = kCardLook.fullLabelPixels;
constexpr float kCardWidth = 2 * kCardLook.halfWidth;

// The colour a label's smaller copies leave out of their averages.
std::optional<std::uint32_t> SeeThroughKey(const rm::Texture& texture) {
    return texture.DecalTransparency() ? std::optional(texture.DecalTransparentColor())
                                       : std::nullopt;
}

}  // namespace

std::size_t C3DScene::FullLabelCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_labels.begin(), m_labels.end(), [](const auto& l) { return l.full; }));
}

bool C3DScene::UpdateLabelDetail(std::int64_t nowMs) {
    if (!m_detailedLabels || m_labels.empty() || !m_pTreeFrame || !m_pViewport ||
        nowMs - m_lastLabelUpdate < kLabelUpdateMs) {
        return false;
    }
    m_lastLabelUpdate = nowMs;
    bool changed = TakePaintedLabels(kMaxLabelsTaken);
    rm::Vector camera;
    if (rm::Failed(m_pCamera->GetPosition(m_pTreeFrame, camera))) {
        return changed;
    }
    // Seen from distance d, a card is kCardWidth * width * front / (2 * field * d) pixels
    // wide (the field is measured at the front plane, along the longer side).
    const rm::Viewport& view = *m_pViewport;
    const float longer = static_cast<float>(std::max(view.GetWidth(), view.GetHeight()));
    const float reach =
        kCardWidth * longer * view.GetFront() / (2 * view.GetField() * kFullLabelPixels);
    // Only cards in view (with a card's size to spare at the edges) need them.
    rm::Vector direction;
    rm::Vector up;
    if (rm::Failed(m_pCamera->GetOrientation(m_pTreeFrame, direction, up))) {
        return changed;
    }
    const rm::Vector right = rm::Cross(up, direction);
    const float slopeX = view.GetField() / view.GetFront() * view.GetWidth() / longer;
    const float slopeY = view.GetField() / view.GetFront() * view.GetHeight() / longer;
    const SceneScale s = CurrentScale();
    // Each label at the distance of its nearest card in view.
    constexpr float kFar = std::numeric_limits<float>::infinity();
    std::vector<float> nearest(m_labels.size(), kFar);
    for (std::size_t i = 0; i < m_cardLabels.size(); ++i) {
        const rm::Vector& place = m_cardPlaces[i];
        const rm::Vector d = rm::Vector{place.x * s.x, place.y * s.y, place.z * s.z} - camera;
        const float d2 = rm::Dot(d, d);
        if (d2 >= reach * reach) {
            continue;
        }
        const float depth = rm::Dot(d, direction);
        if (depth > -kCardWidth && std::fabs(rm::Dot(d, right)) <= depth * slopeX + kCardWidth &&
            std::fabs(rm::Dot(d, up)) <= depth * slopeY + kCardWidth) {
            float& best = nearest[m_cardLabels[i]];
            best = std::min(best, d2);
        }
    }
    std::vector<std::pair<float, std::size_t>> near;
    for (std::size_t label = 0; label < nearest.size(); ++label) {
        if (nearest[label] < kFar) {
            near.emplace_back(nearest[label], label);
        }
    }
    if (near.size() > kMaxFullLabels) {
        std::nth_element(near.begin(), near.begin() + kMaxFullLabels, near.end());
        near.resize(kMaxFullLabels);
    }
    for (PersonLabel& label : m_labels) {
        label.wanted = false;
    }
    for (const auto& [d2, i] : near) {
        m_labels[i].wanted = true;
    }
    // Make room first, then ask for the nearest of those still missing (drawing a full
    // label takes some 50 microseconds: hundreds of them would stall a frame).
    for (PersonLabel& label : m_labels) {
        if (label.full && !label.wanted) {
            label.texture->SetPixels(m_farLabelWidth, m_farLabelHeight, std::move(label.small));
            label.small.clear();
            label.full = false;
            changed = true;
        }
    }
    std::sort(near.begin(), near.end());
    std::vector<LabelJob> jobs;
    for (const auto& [d2, i] : near) {
        if (m_labels[i].full || m_labels[i].painted) {
            continue;
        }
        const CGraphPerson& p = m_labels[i].person;
        const bool start = p.m_x == 0 && p.m_y == 0 && p.m_z == 0;
        const rm::Texture& texture = *m_labels[i].texture;
        jobs.push_back(LabelJob{i, p.m_strFirstName, p.m_strLastName, p.m_strDates, p.m_strSex,
                                start, SeeThroughKey(texture)});
    }
    if (!m_painter && !jobs.empty()) {
        m_painter = std::make_unique<LabelPainter>();
    }
    if (m_painter) {
        m_painter->Ask(std::move(jobs));
    }
    m_labelsPending = m_painter && (m_painter->Busy() || !m_painted.empty());
    return changed;
}

bool C3DScene::TakePaintedLabels(std::size_t most) {
    if (!m_painter) {
        return false;
    }
    for (PaintedLabel& painted : m_painter->TakePainted()) {
        PersonLabel& label = m_labels.at(painted.card);
        if (!label.full && !label.painted) {
            label.painted = true;
            m_painted.push_back(std::move(painted));
        }
    }
    bool changed = false;
    for (std::size_t taken = 0; taken < most && !m_painted.empty();) {
        PaintedLabel painted = std::move(m_painted.front());
        m_painted.pop_front();
        PersonLabel& label = m_labels[painted.card];
        label.painted = false;
        if (label.full || !label.wanted) {
            continue;  // the camera moved on since it was asked for
        }
        label.small = label.texture->Pixels565();
        label.texture->SetPixels(painted.width, painted.height, std::move(painted.texels),
                                 std::move(painted.smaller), painted.key);
        label.full = true;
        changed = true;
        ++taken;
    }
    return changed;
}

bool C3DScene::FinishLabels() {
    if (!m_painter) {
        return false;
    }
    m_painter->WaitUntilDone();
    const bool changed = TakePaintedLabels(m_labels.size());
    m_labelsPending = m_painter->Busy() || !m_painted.empty();
    return changed;
}

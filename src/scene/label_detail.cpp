// Full labels for the persons near the camera, quarter-size ones for the rest.
#include <algorithm>
#include <cmath>

#include "rm/qt_image.h"
#include "scene/c3d_scene.h"
#include "scene/label_image.h"

namespace {

// How often the choice is made again, and how many labels may change each time (drawing a
// full label takes some 50 microseconds).
constexpr std::int64_t kLabelUpdateMs = 250;
constexpr std::size_t kMaxLabelChanges = 256;
// A full label is worth it once the card's label face is at least this many pixels wide.
constexpr float kFullLabelPixels = 64;
constexpr float kCardWidth = 1.8f;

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
    rm::Vector camera;
    if (rm::Failed(m_pCamera->GetPosition(m_pTreeFrame, camera))) {
        return false;
    }
    // Seen from distance d, a card is kCardWidth * width * front / (2 * field * d) pixels
    // wide (the field is measured at the front plane, along the longer side).
    const rm::Viewport& view = *m_pViewport;
    const float longer = static_cast<float>(std::max(view.GetWidth(), view.GetHeight()));
    const float reach =
        kCardWidth * longer * view.GetFront() / (2 * view.GetField() * kFullLabelPixels);
    const SceneScale s = CurrentScale();
    const auto& persons = m_document.m_graphPersons;
    std::vector<std::pair<float, std::size_t>> near;
    for (std::size_t i = 0; i < m_labels.size() && i < persons.size(); ++i) {
        const float dx = persons[i].m_x * s.x - camera.x;
        const float dy = persons[i].m_y * s.y - camera.y;
        const float dz = persons[i].m_z * s.z - camera.z;
        const float d2 = dx * dx + dy * dy + dz * dz;
        if (d2 < reach * reach) {
            near.emplace_back(d2, i);
        }
    }
    if (near.size() > kMaxFullLabels) {
        std::nth_element(near.begin(), near.begin() + kMaxFullLabels, near.end());
        near.resize(kMaxFullLabels);
    }
    std::vector<bool> wanted(m_labels.size(), false);
    for (const auto& [d2, i] : near) {
        wanted[i] = true;
    }
    std::size_t changes = 0;
    bool changed = false;
    // Make room first, then draw the nearest of those still missing.
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        PersonLabel& label = m_labels[i];
        if (label.full && !wanted[i]) {
            label.texture->SetPixels(m_farLabelWidth, m_farLabelHeight, std::move(label.small));
            label.small.clear();
            label.full = false;
            changed = true;
        }
    }
    m_bLabelsPending = false;
    std::sort(near.begin(), near.end());
    for (const auto& [d2, i] : near) {
        PersonLabel& label = m_labels[i];
        if (label.full) {
            continue;
        }
        if (++changes > kMaxLabelChanges) {
            m_bLabelsPending = true;  // the rest on the next turn
            break;
        }
        changed = true;
        const CGraphPerson& p = persons[i];
        const bool start = p.m_x == 0 && p.m_y == 0 && p.m_z == 0;
        const QImage image = DrawPersonLabel(p.m_strFirstName, p.m_strLastName, p.m_strDates,
                                             p.m_strSex, start, QImage::Format_RGB16);
        label.small = label.texture->Pixels565();
        label.texture->SetPixels(image.width(), image.height(), rm::Rgb565FromImage(image));
        label.full = true;
    }
    return changed;
}

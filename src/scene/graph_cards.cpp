// Full labels for the persons near the camera, eighth-size ones for the rest (a label shown
// by several cards is as near as the nearest of them).
#include "scene/graph_cards.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "scene/label_image.h"

namespace {

// How often the choice is made again, and how many painted labels come in each time (each
// goes up to the device with the next frame).
constexpr std::int64_t kLabelUpdateMs = 250;
// A full label is worth it once the card's label face is at least this many pixels wide.
constexpr float kFullLabelPixels = kCardLook.fullLabelPixels;
constexpr float kCardWidth = 2 * kCardLook.halfWidth;

// The colour a label's smaller copies leave out of their averages.
std::optional<std::uint32_t> SeeThroughKey(const rm::Texture& texture) {
    return texture.DecalTransparency() ? std::optional(texture.DecalTransparentColor())
                                       : std::nullopt;
}

}  // namespace

void GraphCards::StartBuild(std::size_t cards) {
    m_labels.clear();
    m_cardLabels.clear();
    m_cardLabels.reserve(cards);
    m_places.clear();
    m_places.reserve(cards);
    m_numbers.clear();
    m_numbers.reserve(cards);
    m_labelsByKey.clear();
    m_lineCount = 0;
    m_portraitsDue = 0;
    m_detailed = cards > kAllFullLabels;
    // Far labels are an eighth of the size (32 x 8): they show no text, only the cells'
    // colours and where the letters are, and a card gets its full label once it is 64
    // pixels wide. A quarter size took four times the memory (45 MB more for 10,000 persons,
    // on the CPU and the device) for nothing more to see.
    m_farWidth = kLabelWidth / 8;
    m_farHeight = kLabelHeight / 8;
}

std::optional<std::uint32_t> GraphCards::LabelWithKey(const std::string& key) const {
    const auto found = m_labelsByKey.find(key);
    return found == m_labelsByKey.end() ? std::nullopt : std::optional(found->second);
}

std::uint32_t GraphCards::AddLabel(const std::string& key, Label label) {
    const auto number = static_cast<std::uint32_t>(m_labels.size());
    m_labels.push_back(std::move(label));
    m_labelsByKey.emplace(key, number);
    return number;
}

void GraphCards::AddCard(std::uint32_t label, rm::Vector place, std::int32_t number) {
    m_cardLabels.push_back(label);
    m_places.push_back(place);
    m_numbers.push_back(number);
}

void GraphCards::EndBuild(std::size_t lines) {
    // Only needed while building: a graph of a million cards would keep 100 MB in it.
    m_labelsByKey = {};
    m_lineCount = lines;
    // A graph drawn whole from the start shows its portraits' placeholders until the photos
    // are painted in, the start person's first.
    std::vector<LabelJob> jobs;
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        if (m_labels[i].portraitDue) {
            jobs.push_back(JobFor(i));
        }
    }
    std::stable_partition(jobs.begin(), jobs.end(),
                          [](const LabelJob& j) { return j.startPerson; });
    m_portraitsDue = jobs.size();
    Paint(std::move(jobs));
    m_pending = m_portraitsDue > 0;
}

LabelJob GraphCards::JobFor(std::size_t label) const {
    const Label& l = m_labels[label];
    const CGraphPerson& p = l.person;
    const bool start = p.m_x == 0 && p.m_y == 0 && p.m_z == 0;
    return LabelJob{label, p.m_strFirstName,          p.m_strLastName, p.m_strDates, p.m_strSex,
                    start, SeeThroughKey(*l.texture), l.portrait};
}

void GraphCards::Paint(std::vector<LabelJob> jobs) {
    if (!m_painter && !jobs.empty()) {
        m_painter = std::make_unique<LabelPainter>(m_portraits);
    }
    if (m_painter) {
        m_painter->Ask(std::move(jobs));
    }
}

std::size_t GraphCards::FullLabelCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_labels.begin(), m_labels.end(), [](const auto& l) { return l.full; }));
}

rm::Vector GraphCards::InTree(std::size_t card, SceneScale scale) const {
    const rm::Vector& place = m_places[card];
    return {place.x * scale.x, place.y * scale.y, place.z * scale.z};
}

std::vector<std::size_t> GraphCards::CardsOf(std::int32_t number) const {
    std::vector<std::size_t> cards;
    for (std::size_t card = 0; card < m_numbers.size() && number >= 0; ++card) {
        if (m_numbers[card] == number) {
            cards.push_back(card);
        }
    }
    return cards;
}

bool GraphCards::DetailDue(std::int64_t nowMs) {
    if ((!m_detailed && m_portraitsDue == 0) || m_labels.empty() ||
        nowMs - m_lastDetail < kLabelUpdateMs) {
        return false;
    }
    m_lastDetail = nowMs;
    return true;
}

bool GraphCards::ChooseDetail(const LabelView& view) {
    bool changed = false;
    // Seen from distance d, a card is kCardWidth * width * front / (2 * field * d) pixels
    // wide (the field is measured at the front plane, along the longer side).
    const float longer = static_cast<float>(std::max(view.width, view.height));
    const float reach = kCardWidth * longer * view.front / (2 * view.field * kFullLabelPixels);
    // Only cards in view (with a card's size to spare at the edges) need them.
    const rm::Vector right = rm::Cross(view.up, view.direction);
    const float slopeX = view.field / view.front * static_cast<float>(view.width) / longer;
    const float slopeY = view.field / view.front * static_cast<float>(view.height) / longer;
    const SceneScale s = view.scale;
    // Each label at the distance of its nearest card in view.
    constexpr float kFar = std::numeric_limits<float>::infinity();
    std::vector<float> nearest(m_labels.size(), kFar);
    for (std::size_t i = 0; i < m_cardLabels.size(); ++i) {
        const rm::Vector& place = m_places[i];
        const rm::Vector d = rm::Vector{place.x * s.x, place.y * s.y, place.z * s.z} - view.camera;
        const float d2 = rm::Dot(d, d);
        if (d2 >= reach * reach) {
            continue;
        }
        const float depth = rm::Dot(d, view.direction);
        if (depth > -kCardWidth && std::fabs(rm::Dot(d, right)) <= depth * slopeX + kCardWidth &&
            std::fabs(rm::Dot(d, view.up)) <= depth * slopeY + kCardWidth) {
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
    for (Label& label : m_labels) {
        label.wanted = false;
    }
    for (const auto& [d2, i] : near) {
        m_labels[i].wanted = true;
    }
    // Make room first, then ask for the nearest of those still missing (drawing a full
    // label takes some 50 microseconds: hundreds of them would stall a frame).
    for (Label& label : m_labels) {
        if (label.full && !label.wanted) {
            label.texture->SetPixels(m_farWidth, m_farHeight, std::move(label.small));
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
        jobs.push_back(JobFor(i));
    }
    Paint(std::move(jobs));
    m_pending = m_painter && (m_painter->Busy() || !m_painted.empty());
    return changed;
}

bool GraphCards::TakePainted(std::size_t most) {
    if (!m_painter) {
        return false;
    }
    for (PaintedLabel& painted : m_painter->TakePainted()) {
        Label& label = m_labels.at(painted.card);
        if ((!label.full || label.portraitDue) && !label.painted) {
            label.painted = true;
            m_painted.push_back(std::move(painted));
        }
    }
    bool changed = false;
    for (std::size_t taken = 0; taken < most && !m_painted.empty();) {
        PaintedLabel painted = std::move(m_painted.front());
        m_painted.pop_front();
        Label& label = m_labels[painted.card];
        label.painted = false;
        if (label.full && label.portraitDue) {
            // A label shown whole from the start gets its portrait in place of the placeholder.
            label.texture->SetPixels(painted.width, painted.height, std::move(painted.texels),
                                     std::move(painted.smaller), painted.key);
            label.portraitDue = false;
            --m_portraitsDue;
            changed = true;
            ++taken;
            continue;
        }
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
    if (!m_detailed) {
        m_pending = m_portraitsDue > 0;
    }
    return changed;
}

bool GraphCards::Finish() {
    if (!m_painter) {
        return false;
    }
    m_painter->WaitUntilDone();
    const bool changed = TakePainted(m_labels.size());
    m_pending = m_painter->Busy() || !m_painted.empty() || m_portraitsDue > 0;
    return changed;
}

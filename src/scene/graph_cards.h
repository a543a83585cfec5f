// The cards a scene shows: each card's place, person and label, the labels that cards alike
// share, and which labels are full. Large graphs start with eighth-size labels; the cards near
// the camera get their full label, painted on a thread of its own.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "layout/graph.h"
#include "navigation/view_placing.h"
#include "rm/math.h"
#include "rm/mesh.h"
#include "scene/label_painter.h"
#include "scene/scene_geometry.h"

// Where the camera stands and what it takes in, in the tree frame's space: what decides which
// cards are near enough for their full label.
struct LabelView {
    rm::Vector camera;
    rm::Vector direction;
    rm::Vector up;
    int width = 0;
    int height = 0;
    float front = 1;
    float field = 1;
    SceneScale scale;
};

class GraphCards {
public:
    // A label, the card mesh that shows it (shared by every card with that label) and, while
    // the full label is shown, its small image.
    struct Label {
        std::shared_ptr<rm::Texture> texture;
        std::shared_ptr<rm::Mesh> mesh;
        CGraphPerson person;  // the lines it shows, at its first card's place
        bool full = true;
        bool wanted = false;               // near enough for the full label, at the last look
        bool painted = false;              // its full label waits to be put in
        std::vector<std::uint16_t> small;  // 5-6-5
        // The portrait link whose photo the full label shows (empty: none), and whether the
        // full label shows its placeholder and waits for the photo.
        std::string portrait;
        bool portraitDue = false;
    };

    // Graphs with more persons than this start with eighth-size labels.
    static constexpr std::size_t kAllFullLabels = 2000;
    // At most this many full labels at a time.
    static constexpr std::size_t kMaxFullLabels = 1024;

    // The portraits the labels show (with the graph option "Portraits"); none by default.
    void SetPortraits(std::shared_ptr<PortraitBook> portraits) {
        m_portraits = std::move(portraits);
    }
    const std::shared_ptr<PortraitBook>& Portraits() const { return m_portraits; }
    // Forgets every card and makes room for `cards`.
    void StartBuild(std::size_t cards);
    // The label of the cards showing `key` (see LabelKey), when one was made.
    std::optional<std::uint32_t> LabelWithKey(const std::string& key) const;
    // A new label for `key`; its number.
    std::uint32_t AddLabel(const std::string& key, Label label);
    void AddCard(std::uint32_t label, rm::Vector place, std::int32_t number);
    // The build is over: what was only needed to share labels goes, and the full labels
    // that wait for their portraits ask for them.
    void EndBuild(std::size_t lines);

    // Whether labels start small and follow the camera, and the far labels' size.
    bool Detailed() const { return m_detailed; }
    int FarWidth() const { return m_farWidth; }
    int FarHeight() const { return m_farHeight; }

    std::size_t Count() const { return m_places.size(); }
    bool Empty() const { return m_places.empty(); }
    // Each card's layout position, person number and label.
    const std::vector<rm::Vector>& Places() const { return m_places; }
    const std::vector<std::int32_t>& Numbers() const { return m_numbers; }
    const Label& LabelOf(std::size_t card) const { return m_labels[m_cardLabels[card]]; }
    std::size_t LabelCount() const { return m_labels.size(); }
    const std::vector<Label>& Labels() const { return m_labels; }
    std::size_t LineCount() const { return m_lineCount; }
    std::size_t FullLabelCount() const;
    // Where the card stands in the tree frame at `scale`.
    rm::Vector InTree(std::size_t card, SceneScale scale) const;
    // The cards of the person `number`.
    std::vector<std::size_t> CardsOf(std::int32_t number) const;
    // Full labels that show a placeholder for their portrait still.
    std::size_t PortraitsDue() const { return m_portraitsDue; }

    // Whether it is time to match the labels to the camera again, or to take the portraits
    // painted (a few times a second); when it is, the time is taken.
    bool DetailDue(std::int64_t nowMs);
    // The labels near enough in `view` are asked for in full (the nearest first), the others
    // go back to their small image; true when a label changed.
    bool ChooseDetail(const LabelView& view);
    // Puts in up to `most` of the full labels painted, those still wanted; true when one
    // changed.
    bool TakePainted(std::size_t most);
    // Waits for every full label asked for and puts them in; true when one changed.
    bool Finish();
    // Labels are still to catch up with the camera: the next ticks must look again.
    bool Pending() const { return m_pending; }
    // The camera or the graph moved: detailed labels must catch up.
    void Moved() { m_pending = m_detailed || m_portraitsDue > 0; }

private:
    LabelJob JobFor(std::size_t label) const;
    void Paint(std::vector<LabelJob> jobs);

    std::vector<Label> m_labels;
    std::vector<std::uint32_t> m_cardLabels;  // each card's label in m_labels
    std::vector<rm::Vector> m_places;         // each card's layout position
    std::vector<std::int32_t> m_numbers;      // each card's person number
    std::size_t m_lineCount = 0;
    // While the scene is built: the label of each label key.
    std::unordered_map<std::string, std::uint32_t> m_labelsByKey;
    std::shared_ptr<PortraitBook> m_portraits;
    std::size_t m_portraitsDue = 0;           // full labels waiting for their portraits
    std::unique_ptr<LabelPainter> m_painter;  // made with the first full label asked for
    std::deque<PaintedLabel> m_painted;       // painted, not yet put in
    bool m_detailed = false;
    int m_farWidth = 32;
    int m_farHeight = 8;
    std::int64_t m_lastDetail = 0;
    bool m_pending = false;
};

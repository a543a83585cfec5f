// The ruler of a graph laid out in time: an upright rod at the graph's side with a tick at
// each decade and quarter century, the centuries and decades labelled, and faint level planes
// across the graph at each century (and each quarter century when near). Its detail follows
// the camera as the cards' labels do: the decades' labels and ticks and the quarter centuries'
// planes come only when they are far enough apart on the screen to read, and the labels keep
// about one size on the screen. Where the graph reaches beyond the view, the ruler stands at
// the view's left edge, so that the years stay in sight while flying.
//
// It hangs on three frames of its own under the scene frame, each placed anew as the tree frame
// and the camera move: the planes, the ruler's rods, and its labels (decals alone: the labels
// follow the camera every frame at no cost to the graph's draws). Moving them rebuilds nothing;
// only a change of detail makes the renderer take in the scene's draws again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "layout/time_marks.h"
#include "navigation/camera_bounds.h"
#include "navigation/view_placing.h"
#include "rm/device.h"
#include "rm/mesh.h"
#include "scene/time_ruler_geometry.h"

class TimeRuler {
public:
    using Report = std::function<void(const std::string& what, rm::Result code)>;
    // The three line meshes: along y (upright), along x and along z.
    struct Meshes {
        rm::MeshBuilder& upright;
        rm::MeshBuilder& alongX;
        rm::MeshBuilder& alongZ;
    };

    // Builds the ruler of the marks from the graph's extent (scene units, as in the tree frame;
    // `unitHeight` scene units a unit of height), the planes across x and z (across z alone for
    // the half-turned graph, seen along x). False after a reported failure.
    bool Build(rm::Root& root, rm::Frame& scene, const std::vector<TimeMark>& marks,
               const SceneExtent& extent, float unitHeight, bool halfTurned, bool white,
               const Meshes& meshes, const Report& report);
    bool Built() const { return m_planes != nullptr; }

    // Before each frame: the ruler placed as the tree frame, at the graph's side or the view's
    // left edge, its detail for how far the camera is. True when anything changed.
    bool Follow(const rm::Frame& tree, const rm::Matrix& cameraWorld, const ViewVolume& view);

    const TimeRulerDetail& Detail() const { return m_detail; }
    // The ruler's place across the graph (x, or z for the half-turned graph), in tree units.
    float Across() const { return m_across; }
    // The labels shown now, by their years (tests).
    std::vector<int> ShownLabels() const;

private:
    struct Shown {
        rm::Frame* frame = nullptr;
        std::shared_ptr<rm::Visual> visual;
        bool on = true;
    };
    struct Label {
        int year = 0;
        bool century = false;
        float height = 0;  // in the tree frame
        Shown shown;
        std::shared_ptr<rm::Texture> texture;
    };
    bool SetShown(Shown& part, bool on);
    bool MakeRod(rm::Root& root, rm::Frame& parent, const Meshes& meshes, const TimeRulerRod& rod);

    rm::Frame* m_planes = nullptr;      // placed as the tree frame
    rm::Frame* m_ruler = nullptr;       // the upright rod and its ticks, at the ruler's place
    rm::Frame* m_labelFrame = nullptr;  // placed as the tree frame; the labels beside the ticks
    rm::Matrix m_place;                 // the ruler's place in the tree frame
    std::vector<Label> m_labels;
    std::vector<Shown> m_decadeParts;
    std::vector<Shown> m_quarterParts;
    Report m_report;
    SceneExtent m_extent;
    float m_unitHeight = 1;
    bool m_halfTurned = false;
    float m_low = 0;  // the ruler's lowest and highest heights (tree units)
    float m_high = 0;
    float m_across = 0;
    float m_depth = 0;
    bool m_flipped = false;
    TimeRulerDetail m_detail;
    bool m_placed = false;
};

// The arithmetic of the 3D graph's scene: how layout units become scene units, where the
// home view stands, and where each relationship line goes. Pure functions of the graph.
#pragma once

#include <optional>

#include "layout/graph_records.h"
#include "layout/graph_settings.h"
#include "navigation/camera_bounds.h"
#include "rm/math.h"

// The scale factors of the half-turned graph type and of every other type.
struct SceneScaleFactors {
    float turnedX = 1.0f;
    float turnedY = 1.1f;
    float turnedZ = 2.0f;
    float x = 2.1f;
    float y = 1.1f;
    float z = 0.5f;
};

// The settings' distances times the graph type's factors.
SceneScale GetSceneScale(GraphType graphType, float distanceX, float distanceY, float distanceZ,
                         const SceneScaleFactors& factors = {});

// The viewing distance grows with the larger of the spans across the viewing axis: 8 per unit
// of horizontal span and 12.5 per unit of vertical span, each with 2 units added.
HomeValues ComputeHomeValues(GraphType graphType, const SceneExtent& extent);

// Which of the three line meshes a relationship uses.
enum class LineMesh { Child, Marriage, Sibling };

// One line's frame and mesh: the frame at `position` (relative to the tree frame), turned
// about `axis` by `angle` radians when `rotated`, its mesh scaled by `scale`.
struct LinePlacement {
    LineMesh mesh = LineMesh::Child;
    rm::Vector position;
    bool rotated = false;
    rm::Vector axis{0, 0, 1};
    float angle = 0;
    rm::Vector scale{1, 1, 1};
    // A line of a relationship's path (drawn in the path's colour).
    bool path = false;
    // A "same person" line (drawn in its own colour).
    bool samePerson = false;
};

// Where a relationship's line goes; nothing for a kind the graph type has no line for.
std::optional<LinePlacement> PlaceRelationship(const CGraphRelationship& line, GraphType graphType,
                                               const SceneScale& scale);

// What the benchmarks of 3D graphs share: the clock, medians, the process's memory, opening a
// graph offscreen as the window opens it, and the floor a graph is measured against.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "layout/document_data.h"
#include "scene/c3d_scene.h"
#include "scene/offscreen_graph.h"

double Seconds(std::chrono::steady_clock::time_point since);
double Median(std::vector<double> values);
// A figure of /proc/self/status in KiB: "VmHWM:" the peak resident memory, "VmRSS:" now.
long StatusKb(const std::string& field);
// The graph's scene at 1280 x 1024, as the window opens it; null after saying why.
std::unique_ptr<C3DScene> OpenScene(const Graph& graph, OffscreenGraphReport& report);
// Turns a graph into the floor: every card shows one shared label and is drawn as a solid
// however small, the lines go.
void StripToFloor(const rm::Frame& tree);
// Moves the scene's camera to `at` in the scene frame, as it looks now (through its pose, as a
// window's picture is placed).
void PlaceCamera(C3DScene& scene, rm::Vector at);
// Milliseconds a frame along the camera's path in each of two scenes (drawing only), the
// medians of `runs` runs in which the two take turns.
std::pair<double, double> FramesAlong(C3DScene& a, C3DScene& b, const std::vector<rm::Vector>& path,
                                      int runs);

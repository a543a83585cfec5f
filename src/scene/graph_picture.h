// Pictures of graphs as PNG files: what the command line's render writes, and what File >
// Export Image writes of a 3D window. Both draw through OpenOffscreenGraph.
#pragma once

#include <span>
#include <string>

#include "family/life_dates.h"
#include "family/person.h"
#include "layout/graph_settings.h"
#include "scene/offscreen_graph.h"

// The image format a picture's file name asks for: "PNG" (.png), "JPEG" (.jpg, .jpeg) or
// "WEBP" (.webp, where Qt has a writer for it); empty for any other name.
std::string PictureFormatOf(const std::string& path);

// What the scene's offscreen device shows, encoded as the name asks (PNG for a name that asks
// for no format) and written so that a failure leaves an earlier file as it was; false with
// `error`.
Outcome<> WriteGraphPicture(C3DScene& scene, const std::string& path);

// A 3D window's picture: the window's own graph, drawn offscreen as `request` says and
// written to `path`.
struct GraphPictureJob {
    std::shared_ptr<const Graph> graph;
    OffscreenGraphRequest request;
    std::string path;
    // One entry a person, for a picture meant for sharing: those marked show as "Living"
    // with no dates, as a published page shows them. Empty: everyone as they are.
    std::vector<bool> living;
    // What the family knows of each life, as long-lived as the persons (a graph in time
    // places the Living's cards again without their dates).
    std::span<const LifeEvents> lives;
};

// Runs the job on the calling thread, which may be any thread: the picture has a rendering
// context of its own.
Outcome<> ExportGraphPicture(const PersonArray& persons, const GraphPictureJob& job);

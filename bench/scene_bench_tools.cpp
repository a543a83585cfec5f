/*
 * Opens graphs offscreen, moves their cameras and times their frames, and reads the process's
 * memory figures. A scene from OpenScene belongs to the caller, who may reduce it with
 * StripToFloor before measuring. FramesAlong then drives two such scenes over the same points,
 * placing the camera through PlaceCamera before each frame and handing the run times to Median.
 */
#include "scene_bench_tools.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "rm/gl/offscreen_device.h"
#include "rm/mesh.h"
#include "scene/offscreen_graph.h"

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // For an even count this is the upper of the two middle values, so four values give the third.
    // The list must not be empty.
    return values[values.size() / 2];
}

long StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // Matches only at the start of a line. From "VmRSS:   2048 kB" the rest after the field is
        // parsed: stol skips the blanks and stops at the unit, giving 2048. A field that is not
        // found gives 0.
        if (line.rfind(field, 0) == 0) {
            return std::stol(line.substr(field.size()));
        }
    }
    return 0;
}

std::unique_ptr<C3DScene> OpenScene(const Graph& graph, OffscreenGraphReport& report) {
    static const C3DScene::ErrorBox box = [](const std::string& text) {
        std::fprintf(stderr, "box: %s\n", text.c_str());
    };
    OpenedGraph scene = OpenOffscreenGraph(graph, OffscreenGraphRequest{}, box, report);
    if (!scene) {
        std::fprintf(stderr, "%s\n", scene.Error().Text().c_str());
        return nullptr;
    }
    return std::move(scene.Value());
}

void PlaceCamera(C3DScene& scene, rm::Vector at) {
    // Only the position in the pose changes, so the camera keeps its orientation; a scene without
    // a pose is left as it is.
    std::optional<ScenePose> pose = scene.Pose();
    if (pose) {
        pose->camera.SetTranslationPart(at);
        scene.SetPose(*pose);
    }
}

void StripToFloor(const rm::Frame& tree) {
    std::shared_ptr<rm::Texture> shared;
    for (rm::Frame* child : tree.GetChildren()) {
        // A copy of the list, so that deleting a visual below does not disturb the loop and each
        // mesh lives until the loop is done.
        const std::vector<std::shared_ptr<rm::Visual>> visuals = child->GetVisuals();
        for (const std::shared_ptr<rm::Visual>& visual : visuals) {
            auto mesh = std::dynamic_pointer_cast<rm::Mesh>(visual);
            if (!mesh) {
                continue;
            }
            const std::shared_ptr<rm::Texture>& texture = mesh->Groups().at(0).texture;
            // A mesh without a texture in its first group counts as a line and is removed; the
            // first texture met becomes the one all later cards share.
            if (!texture) {
                child->DeleteVisual(mesh.get());
                continue;
            }
            if (!shared) {
                shared = texture;
            }
            mesh->SetGroupTexture(0, shared);
            mesh->SetPointWhenSmall(false);
        }
    }
}

std::pair<double, double> FramesAlong(C3DScene& a, C3DScene& b, const std::vector<rm::Vector>& path,
                                      int runs) {
    std::vector<double> aRuns;
    std::vector<double> bRuns;
    for (int run = 0; run < runs; ++run) {
        // The scenes alternate within each run, so a change in the machine's speed touches both
        // medians alike.
        for (C3DScene* scene : {&a, &b}) {
            auto& device = static_cast<rm::gl::OffscreenDevice&>(*scene->Device());
            const auto start = std::chrono::steady_clock::now();
            for (const rm::Vector& at : path) {
                PlaceCamera(*scene, at);
                scene->RenderScene();
                device.Finish();
            }
            (scene == &a ? aRuns : bRuns)
                .push_back(Seconds(start) * 1000.0 / static_cast<double>(path.size()));
        }
    }
    return {Median(aRuns), Median(bRuns)};
}

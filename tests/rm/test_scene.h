// The small scene the rendering tests draw: a textured card with a see-through hole, a rotated
// bar, and a decal whose top rows are see-through, seen from 5 units in front.
#pragma once

#include <memory>
#include <string>

#include "rm/device.h"

struct TestScene {
    std::unique_ptr<rm::Frame> scene;
    rm::Frame* camera = nullptr;
};

// Meshes come from the root's search path (two_quads.x). On failure `error` says why.
bool BuildTestScene(rm::Root& root, TestScene& built, std::string& error);

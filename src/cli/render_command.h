// velkaro-cli render: lays a family out, builds the scene as the 3D window does, applies a
// preset view and writes the image, offscreen (no display needed).
#pragma once

#include <ostream>
#include <string>
#include <vector>

int RunRenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

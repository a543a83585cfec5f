// velkaro-cli render-test: renders a small scene offscreen to prove the 3D pipeline.
#pragma once

#include <ostream>
#include <string>
#include <vector>

int RunRenderTestCommand(const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err);

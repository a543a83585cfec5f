// velkaro-cli person: what the file tells of one person (the Person panel's contents).
#pragma once

#include <ostream>
#include <string>
#include <vector>

int RunPersonCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

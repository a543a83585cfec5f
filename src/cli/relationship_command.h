// velkaro-cli relationship: how two persons of a family file are related.
#pragma once

#include <ostream>
#include <string>
#include <vector>

int RunRelationshipCommand(const std::vector<std::string>& args, std::ostream& out,
                           std::ostream& err);

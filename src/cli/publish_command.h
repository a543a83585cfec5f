// velkaro-cli publish: a graph as one web page that any current browser shows.
#pragma once

#include <ostream>
#include <string>
#include <vector>

int RunPublishCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

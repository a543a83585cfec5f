// The commands of velkaro-cli, apart from main so that tests can run them.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Runs one command line (without the program name). Returns the exit status.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// velkaro-cli: the family files from the command line.
#include <iostream>

#include "cli/cli_commands.h"
#include "family/file_io.h"

// Passes the arguments after the program name to RunCli and returns its status, unless the final
// flush shows that standard output failed: then 1.
int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    RemoveTemporaryFilesOnSignals();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = RunCli(args, std::cout, std::cerr);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "velkaro-cli: cannot write the output\n";
        return 1;
    }
    return status;
}

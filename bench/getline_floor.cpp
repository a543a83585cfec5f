// The floor an import is measured against: a process that reads a file's lines with
// std::getline and does nothing with them. Run as: velkaro_getline_floor FILE
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velkaro_getline_floor FILE\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    std::string line;
    std::size_t lines = 0;
    while (std::getline(in, line)) {
        ++lines;
    }
    std::printf("%zu lines\n", lines);
    return 0;
}

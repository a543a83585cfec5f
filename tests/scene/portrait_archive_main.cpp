// Makes the portrait family's GEDZIP archive for the image test: GEDCOM-FILE ARCHIVE.
#include <QGuiApplication>

#include <iostream>

#include "scene/portrait_archive.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: portrait_archive GEDCOM-FILE ARCHIVE\n";
        return 2;
    }
    QGuiApplication application(argc, argv);
    std::string problem;
    if (!MakePortraitArchive(argv[1], argv[2], problem)) {
        std::cerr << "portrait_archive: " << problem << "\n";
        return 1;
    }
    return 0;
}

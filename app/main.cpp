// velkaro: the viewer.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>
#include <cstring>

#include "family/file_io.h"
#include "shell/program_language.h"
#include "shell/velkaro_app.h"

namespace {

// The program's icon from the icon folders beside the program (../share/icons, installed or
// in the build tree), else from the desktop's icon theme.
QIcon ProgramIcon() {
    QIcon icon;
    const QDir icons(QCoreApplication::applicationDirPath() + "/../share/icons/hicolor");
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString file = icons.filePath(QString("%1x%1/apps/velkaro.png").arg(size));
        if (QFileInfo::exists(file)) {
            icon.addFile(file, QSize(size, size));
        }
    }
    return icon.isNull() ? QIcon::fromTheme("velkaro") : icon;
}

}  // namespace

int main(int argc, char** argv) {
    // Answered before anything needs a display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("velkaro %s\n", VELKARO_VERSION);
        return 0;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::printf(
            "usage: velkaro [FILE]\n"
            "  opens FILE in the 3D family viewer, or starts with a new person list: a GEDCOM\n"
            "  file (its first line 0 HEAD, or a .ged name) is imported into a new person list,\n"
            "  any other file opens as a .velk document; velkaro --version prints the version\n");
        return 0;
    }
    RemoveTemporaryFilesOnSignals();
    QApplication application(argc, argv);
    QApplication::setApplicationName("Velkaro");
    QApplication::setOrganizationName("Quenvik, Inc");
    // About says the version --version prints.
    QApplication::setApplicationVersion(VELKARO_VERSION);
    QApplication::setWindowIcon(ProgramIcon());
    QGuiApplication::setDesktopFileName("velkaro");
    // The windows in the desktop's language where the program has it (German, French,
    // Spanish), else in English.
    InstallProgramTranslation(application);
    CVelkaroApp app;
    if (!app.InitInstance(QApplication::arguments().mid(1))) {
        return 1;
    }
    return QApplication::exec();
}

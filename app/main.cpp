// velkaro: the viewer.
#include <QApplication>

#include "family/file_io.h"
#include "shell/velkaro_app.h"

int main(int argc, char** argv) {
    RemoveTemporaryFilesOnSignals();
    QApplication application(argc, argv);
    QApplication::setApplicationName("Velkaro");
    QApplication::setOrganizationName("Quenvik, Inc");
    QApplication::setApplicationVersion("1.1");
    CVelkaroApp app;
    if (!app.InitInstance(QApplication::arguments().mid(1))) {
        return 1;
    }
    return QApplication::exec();
}

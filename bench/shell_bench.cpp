// The application's own waits, with a large family: start-up to a shown main window, opening
// a .velk document to a filled list, sorting it by "Last Name", finding persons as a name is
// typed, opening the options form on it and again, and 30 graphs opened and closed with the
// memory they leave; for a GEDCOM file, how long its facts take to be kept after the persons
// are listed, the Person panel's filling, and the document saved with its facts and opened
// again. Run as: velkaro_shell_bench FAMILY.ged|FAMILY.velk (on a display: Xvfb will do).
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "framework/frames.h"
#include "framework/message_box.h"
#include "shell/main_frame.h"
#include "shell/options_form.h"
#include "shell/person_list_model.h"
#include "shell/person_panel.h"
#include "shell/velkaro_app.h"
#include "shell/velkaro_doc.h"
#include "shell/velkaro_view.h"

namespace {

// The program's resident memory, from /proc.
long ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024) / 1024;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: velkaro_shell_bench FAMILY.velk\n");
        return 2;
    }
    // The graphs need a display (Xvfb will do); the rest runs anywhere.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QElapsedTimer clock;
    clock.start();
    QApplication application(argc, argv);
    framework::SetMessageHandler([](const framework::MessageRequest& request) {
        std::fprintf(stderr, "box: %s\n", request.text.toUtf8().constData());
        return framework::MessageAnswer::Ok;
    });
    CVelkaroApp app;
    if (!app.InitInstance({})) {
        return 1;
    }
    QApplication::processEvents();
    const double startUp = clock.nsecsElapsed() / 1e9;

    clock.restart();
    app.OpenOrImport(QString::fromLocal8Bit(argv[1]));
    QApplication::processEvents();
    auto* view = dynamic_cast<CVelkaroView*>(app.GetMainWindow()->ActiveView());
    if (!view) {
        return 1;
    }
    const double open = clock.nsecsElapsed() / 1e9;
    const int rows = view->GetModel()->rowCount();

    // An imported file's facts are kept on a thread of their own after the persons are
    // listed: how long until they are complete (and how often the status bar was told).
    auto* document = dynamic_cast<CVelkaroDoc*>(view->GetDocument());
    if (!document) {
        return 1;
    }
    clock.restart();
    int progressShown = 0;
    QString lastProgress;
    while (!document->Facts() && clock.nsecsElapsed() < 600'000'000'000LL) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        const QString status = app.GetMainWindow()->MessageText();
        if (status.contains("%") && status != lastProgress) {
            lastProgress = status;
            ++progressShown;
        }
    }
    const double factsComplete = clock.nsecsElapsed() / 1e9;
    const bool factsKept = document->Facts() != nullptr;

    // The Person panel filled for persons picked at random, as a click on a row fills it.
    PersonPanel* panel = app.GetMainWindow()->GetPersonPanel();
    std::vector<double> fills;
    std::mt19937 random(20270104);
    std::uniform_int_distribution<int> anyone(0, std::max(rows - 1, 0));
    for (int i = 0; panel && factsKept && i < 101; ++i) {
        const int person = anyone(random);
        clock.restart();
        panel->ShowPerson(*document, person);
        fills.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(fills.begin(), fills.end());

    // Saved as a document with its facts, then opened in a window of its own: the persons and
    // their facts (the ties and the lives read with them).
    const QString saved = home.filePath("family.velk");
    const bool savedWell =
        factsKept && static_cast<bool>(document->OnSaveDocument(saved.toStdString()));
    const double factsBytes =
        savedWell ? static_cast<double>(QFileInfo(saved + ".facts").size()) : 0;
    const double documentBytes = savedWell ? static_cast<double>(QFileInfo(saved).size()) : 0;
    double openWithFacts = 0;
    bool reopenedFacts = false;
    if (savedWell) {
        CVelkaroDoc reopened;
        clock.restart();
        const bool openedWell = static_cast<bool>(reopened.OnOpenDocument(saved.toStdString()));
        openWithFacts = clock.nsecsElapsed() / 1e9;
        reopenedFacts = openedWell && reopened.Facts() && reopened.OpenedNote().isEmpty();
    }

    clock.restart();
    view->SortByColumn(2);
    QApplication::processEvents();
    const double sort = clock.nsecsElapsed() / 1e9;

    // The same in a language's order (German): a collation key a name, then the sort; and
    // back to the program's own byte order.
    QLocale::setDefault(QLocale("de_DE"));
    clock.restart();
    view->SortByColumn(1);
    view->SortByColumn(2);
    QApplication::processEvents();
    const double sortGerman = clock.nsecsElapsed() / 1e9 / 2;
    QLocale::setDefault(QLocale::c());

    // Edit > Find Person, then a name typed a key at a time, then taken back a key (which
    // searches everybody again), each with the list drawn again.
    clock.restart();
    view->OnFindPerson();
    QApplication::processEvents();
    const double findOpen = clock.nsecsElapsed() / 1e9;
    std::vector<double> keys;
    int found = 0;
    for (const char* typed : {"a", "an", "ann", "anna", "anna ", "anna h", "anna ho", "anna h"}) {
        clock.restart();
        view->SearchPersons(QString::fromUtf8(typed));
        view->GetTable()->viewport()->repaint();
        keys.push_back(clock.nsecsElapsed() / 1e6);
        found = view->GetModel()->rowCount();
    }
    std::vector<double> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    view->SearchPersons({});

    clock.restart();
    view->OpenFormForRow(rows / 2);
    QApplication::processEvents();
    const double form = clock.nsecsElapsed() / 1e9;
    const bool formShown =
        dynamic_cast<C3DFilterTreeDialog*>(app.GetMainWindow()->ActiveView()) != nullptr;
    // The form closed and opened again: the start list is sorted once per persons, so later
    // openings cost less and keep no memory.
    std::vector<double> reopenings;
    long residentBefore = 0;
    for (int i = 0; i < 6; ++i) {
        if (framework::ChildFrame* frame = app.GetMainWindow()->ActiveChild()) {
            frame->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        if (i == 1) {
            residentBefore = ResidentMegabytes();
        }
        clock.restart();
        view->OpenFormForRow(rows / 2);
        QApplication::processEvents();
        reopenings.push_back(clock.nsecsElapsed() / 1e9);
    }
    const long residentGrowth = ResidentMegabytes() - residentBefore;
    std::sort(reopenings.begin(), reopenings.end());

    // 30 graphs opened from the form and closed with it: the memory goes back.
    const auto closeWindowOf = [&](QWidget* shown) {
        if (QWidget* frame = shown ? shown->parentWidget() : nullptr) {
            frame->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    };
    closeWindowOf(dynamic_cast<C3DFilterTreeDialog*>(app.GetMainWindow()->ActiveView()));
    const long residentAtStart = ResidentMegabytes();
    long residentPeak = residentAtStart;
    int graphsShown = 0;
    for (int cycle = 0; cycle < 30; ++cycle) {
        view->OpenFormForRow(rows / 2);
        auto* cycleForm = dynamic_cast<C3DFilterTreeDialog*>(app.GetMainWindow()->ActiveView());
        if (!cycleForm) {
            break;
        }
        cycleForm->m_graphTypes[3]->setChecked(true);  // the bloodline, 5 up and 5 down
        cycleForm->m_above->setText("5");
        cycleForm->m_below->setText("5");
        if (cycleForm->OnOK()) {
            for (int pass = 0; pass < 20; ++pass) {
                QApplication::processEvents();
            }
            ++graphsShown;
            residentPeak = std::max(residentPeak, ResidentMegabytes());
            closeWindowOf(app.GetMainWindow()->ActiveView());  // the graph
        }
        closeWindowOf(cycleForm);
    }
    const long residentAfterCycles = ResidentMegabytes();

    std::printf(
        "start-up %.3f s; open %d persons %.3f s; sort by Last Name %.3f s (in German order "
        "%.3f s); options form%s %.3f s\n",
        startUp, rows, open, sort, sortGerman, formShown ? "" : " (not shown!)", form);
    std::printf(
        "facts of %d persons kept %.2f s after they were listed (%s; progress shown %d times); "
        "the Person panel filled for 101 random persons: median %.2f ms, longest %.2f ms (goal "
        "under 10 ms)\n",
        rows, factsComplete, factsKept ? "complete" : "NOT KEPT", progressShown,
        fills.empty() ? 0.0 : fills[fills.size() / 2], fills.empty() ? 0.0 : fills.back());
    std::printf(
        "saved: the document %.1f MB, its facts %.1f MB (%.0f bytes a person); opened again with "
        "its facts in %.3f s (%s; goal under 2 s)\n",
        documentBytes / 1e6, factsBytes / 1e6, rows > 0 ? factsBytes / rows : 0.0, openWithFacts,
        reopenedFacts ? "facts known" : "FACTS NOT KNOWN");
    std::printf(
        "find person: field opens in %.3f s; a key typed: median %.1f ms, longest %.1f ms (of "
        "%zu keys; the first key searches everybody, as does taking one back); \"anna h\" "
        "found %d\n",
        findOpen, sorted[sorted.size() / 2], sorted.back(), keys.size(), found);
    std::printf(
        "options form opened again: median %.3f s of %zu; %ld MB more resident after 5 "
        "openings\n",
        reopenings[reopenings.size() / 2], reopenings.size(), residentGrowth);
    std::printf(
        "30 graphs opened and closed (%d shown): resident %ld MB before, %ld MB at most, "
        "%ld MB after (%+ld MB; the goal is within 30 MB)\n",
        graphsShown, residentAtStart, residentPeak, residentAfterCycles,
        residentAfterCycles - residentAtStart);
    return 0;
}

#include "guide/demo_guide.h"

#include <QFileInfo>
#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <cstdio>
#include <optional>

#include "base/install_folder.h"
#include "base/program_settings.h"
#include "base/translation.h"
#include "framework/application.h"
#include "framework/frames.h"
#include "framework/message_box.h"
#include "guide/genie_upgrade_dlg.h"

int g_bGenieOn = 0;
std::unique_ptr<agent::Server> g_pAgent;
agent::Character* g_pCharacter = nullptr;
long g_characterId = 0;
long g_requestId = 0;
std::optional<QString> g_loadPath;

namespace {

constexpr const char* kDemoKey = "Demo";
// "left,top" of the character's window, where the user last dragged it.
constexpr const char* kGeniePositionKey = "Genie Position";
constexpr const char* kCharacterFile = "Genie.character";
constexpr const char* kViewCaption = "Velkaro  3DView";

// A load succeeded and has not been undone: the server holds a character to unload.
bool g_characterLoaded = false;

QWidget* MainWindow() {
    framework::Application* application = framework::Application::Instance();
    return application ? application->GetMainFrame() : nullptr;
}

void WriteDemo(const char* value) {
    framework::WriteProfileString(g_profileSection, kDemoKey, value);
}

// Every box of the guide tells of a failure.
void Warn(const QString& text) {
    framework::ShowMessage(MainWindow(), text, "Velkaro", framework::MessageButtons::Ok,
                           framework::MessageIcon::Warning);
}

// A box from a window of the graph (the options form, the 3D view).
void ViewMessage(QWidget* owner, const QString& text) {
    framework::ShowMessage(owner, text, kViewCaption, framework::MessageButtons::Ok,
                           framework::MessageIcon::Warning);
}

// The character file that comes with the program; false when the program's data folder
// cannot be found.
bool InstalledCharacterPath(QString& path) {
    std::string meshes;
    if (FindInstallFolder(meshes) != InstallFolderLookup::Found) {
        return false;
    }
    path = QFileInfo(QString::fromStdString(meshes)).absolutePath() + "/" + kCharacterFile;
    return true;
}

// Lets the character and the server go. Also after a failed start, so that a guide that is
// off never holds a character that the speaking places would find.
void ReleaseGenie() {
    g_pCharacter = nullptr;
    if (g_pAgent) {
        if (g_characterLoaded) {
            g_pAgent->Unload(g_characterId);
        }
        g_pAgent.reset();
        agent::Uninitialize();
    }
    g_characterLoaded = false;
    g_characterId = 0;
    g_loadPath.reset();
}

// A start that failed after the server was made: the message, dialog 146, the guide off.
void FailStart(const QString& message, const QString& problem) {
    std::fprintf(stderr, "velkaro: the demo guide cannot start: %s\n", qPrintable(problem));
    Warn(message);
    GenieUpgradeDialog::Show(MainWindow(), problem);
    ReleaseGenie();
    g_bGenieOn = 0;
    WriteDemo("No");
}

// The character stays where the user drags it, in this run and the next ones.
void KeepCharacterPlacement() {
    agent::SetPlacementStore(
        {[]() -> std::optional<QPoint> {
             const QStringList parts =
                 framework::ProfileString(g_profileSection, kGeniePositionKey, QString())
                     .split(',');
             bool leftRead = false;
             bool topRead = false;
             const int left = parts.size() == 2 ? parts[0].toInt(&leftRead) : 0;
             const int top = parts.size() == 2 ? parts[1].toInt(&topRead) : 0;
             return leftRead && topRead ? std::optional<QPoint>(QPoint(left, top)) : std::nullopt;
         },
         [](QPoint where) {
             framework::WriteProfileString(
                 g_profileSection, kGeniePositionKey,
                 QString::number(where.x()) + "," + QString::number(where.y()));
         }});
}

void TurnOn() {
    KeepCharacterPlacement();
    if (!agent::Initialize()) {
        Warn(Velkaro::tr(
            "Failed to initialize the demo helper.  Is a graphical desktop session running?"));
        g_bGenieOn = 0;
        WriteDemo("No");
        return;
    }
    g_pAgent = agent::CreateServer();
    if (!g_pAgent) {
        GenieUpgradeDialog::Show(MainWindow(), Velkaro::tr("the demo helper could not be started"));
        g_bGenieOn = 0;
        agent::Uninitialize();
        WriteDemo("No");
        return;
    }
    // The user's own character first, else the one that comes with the program.
    g_loadPath.reset();
    if (g_pAgent->Load(g_loadPath, g_characterId, g_requestId) != agent::kOk) {
        QString path;
        if (!InstalledCharacterPath(path)) {
            FailStart(Velkaro::tr("Failed to get the genie character."),
                      Velkaro::tr("Velkaro's data folder was not found"));
            return;
        }
        g_loadPath = path;
        if (g_pAgent->Load(g_loadPath, g_characterId, g_requestId) != agent::kOk) {
            FailStart(Velkaro::tr("Failed to load genie character"), g_pAgent->LastError());
            return;
        }
    }
    g_characterLoaded = true;
    agent::Character* character = nullptr;
    if (g_pAgent->GetCharacterEx(g_characterId, character) != agent::kOk || !character) {
        FailStart(Velkaro::tr("Failed to load character interface"),
                  Velkaro::tr("the loaded character was not found"));
        return;
    }
    g_pCharacter = character;
    if (g_pCharacter->SetLanguageID(agent::kLanguageUsEnglish) != agent::kOk) {
        FailStart(Velkaro::tr("Failed to set language"),
                  Velkaro::tr("the character cannot speak US English"));
        return;
    }
    WriteDemo("Yes");
}

agent::Result Speak(const QString& text) {
    return g_pCharacter->Speak(text, g_requestId);
}

// The step of a window of the graph: a text whose failure the window itself tells, a gesture
// to the left, and a second text.
void SpeakWindowStep(QWidget* window, const QString& first, const QString& second) {
    g_pCharacter->Show(false, g_requestId);
    if (Speak(first) != agent::kOk) {
        ViewMessage(window, Velkaro::tr("Failed to speak"));
    }
    if (g_pCharacter->Play("GestureLeft", g_requestId) != agent::kOk) {
        Warn(Velkaro::tr("Failed to gesture left"));
    }
    if (Speak(second) != agent::kOk) {
        Warn(Velkaro::tr("Failed to speak"));
    }
}

}  // namespace

void OnGenie() {
    const bool wasOn = g_bGenieOn != 0;
    g_bGenieOn = wasOn ? 0 : 1;
    if (!wasOn) {
        TurnOn();
        return;
    }
    if (!g_pCharacter) {
        return;
    }
    ReleaseGenie();
    g_bGenieOn = 0;
    WriteDemo("No");
}

void StartGenie() {
    const QString demo = framework::ProfileString(g_profileSection, kDemoKey, QString());
    // The toggle turns it round: a stored "Yes" turns the guide on, anything else leaves it
    // off without writing.
    g_bGenieOn = demo == "Yes" ? 0 : 1;
    OnGenie();
    ShowGenie();
}

void ShowGenie() {
    if (g_bGenieOn != 1 || !g_pCharacter) {
        return;
    }
    if (g_pCharacter->Show(false, g_requestId) != agent::kOk) {
        Warn(Velkaro::tr("Failed to show the character"));
        return;
    }
    if (Speak(QString("\\Vol=65535\\") +
              Velkaro::tr(
                  "Hello, Welcome to the Velkaro Demo. This presentation will show "
                  "you how to read the Tellwyn family tree, choose graph options and then move the "
                  "graph.")) != agent::kOk) {
        Warn(Velkaro::tr("Failed to speak"));
        return;
    }
    g_pCharacter->SetPosition(40, 40);
    if (g_pCharacter->Play("GestureRight", g_requestId) != agent::kOk) {
        Warn(Velkaro::tr("Failed to gesture right"));
        return;
    }
    if (Speak(Velkaro::tr(
            "Now, use the File. Open Evaluation Data, command to open the Tellwyn family "
            "tree.")) != agent::kOk) {
        Warn(Velkaro::tr("Failed to speak"));
    }
}

void ShutdownGenie() {
    if (g_pCharacter) {
        ReleaseGenie();
    }
}

void SpeakEvaluationDataStep() {
    if (!g_pCharacter) {
        return;
    }
    g_pCharacter->Show(false, g_requestId);
    if (Speak(Velkaro::tr(
            "Very good.  You should now see a list of family members from the Tellwyns.")) !=
        agent::kOk) {
        Warn(Velkaro::tr("Failed to speak"));
    }
    g_pCharacter->Play("GestureDown", g_requestId);
    Speak(Velkaro::tr(
        "Now, double click on Corvel, he should be number 17 in the list.  Corvel will then "
        "be the starting person for the graph."));
}

void SpeakOptionsFormStep(QWidget* form) {
    if (!g_pCharacter) {
        return;
    }
    SpeakWindowStep(
        form,
        Velkaro::tr("This is the graph options screen.  It will let you select what type of graph "
                    "options you want to display."),
        Velkaro::tr("Choose a graph type of All-in-One and click on the OK button."));
}

void SpeakGraphStep(QWidget* view) {
    if (!g_pCharacter) {
        return;
    }
    SpeakWindowStep(
        view,
        Velkaro::tr("This is the 3D graph of Corvel's immediate family.  There are many ways you "
                    "can move the graph."),
        Velkaro::tr("Use your mouse to choose a movement button.  This will cause the graph to "
                    "move.  If you want to create another graph, just close this window and "
                    "choose new graph options from the screen."));
    g_pCharacter->Hide(false, g_requestId);
}

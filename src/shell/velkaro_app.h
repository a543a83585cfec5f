// The application: its profile, the four document templates, the main frame, the command
// line and the idle passes that drive the 3D window.
#pragma once

#include <QStringList>

#include <memory>

#include "framework/application.h"
#include "framework/profile.h"

class CMainFrame;

class CVelkaroApp : public framework::Application {
public:
    CVelkaroApp();
    ~CVelkaroApp() override;

    static CVelkaroApp* Instance();

    // Start-up: profile, templates, main frame, command line (`arguments` without the
    // program's name: none opens a new person list, a file opens as OpenOrImport says). False
    // when the program cannot go on.
    bool InitInstance(const QStringList& arguments);
    // A GEDCOM file (by its first line, or a .ged file by its name) is imported into a new
    // person list; any other file opens as a document. A failure is told in a box.
    void OpenOrImport(const QString& path);
    // File > Open of a GEDCOM file: asks whether to import it, and does.
    std::optional<framework::Document*> OpenOtherFile(const QString& path) override;
    // One idle pass: the current 3D window renders a frame.
    void OnIdle();

    framework::DocTemplate* m_pListTemplate = nullptr;
    framework::DocTemplate* m_pFormTemplate = nullptr;
    framework::DocTemplate* m_pFilteredTemplate = nullptr;
    framework::DocTemplate* m_pGraphTemplate = nullptr;

    CMainFrame* GetMainWindow() const { return m_mainWindow; }

private:
    void OnAppAbout();
    // A new person list of the family imported from `path`; null after the message when the
    // import failed, its window closed unless `keepOnFailure` (at start-up: an empty list).
    framework::Document* ImportIntoNewDocument(const QString& path, bool keepOnFailure = false);

    std::unique_ptr<framework::Profile> m_profile;
    CMainFrame* m_mainWindow = nullptr;
};

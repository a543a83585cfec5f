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
    // program's name: none opens a new person list; a .velk path opens it; any other path is
    // imported as GEDCOM into a new person list). False when the program cannot go on.
    bool InitInstance(const QStringList& arguments);
    // A .velk document opens in a person list; any other file is imported as GEDCOM into a
    // new person list. A failure is told in a box.
    void OpenOrImport(const QString& path);
    // One idle pass: the current 3D window renders a frame.
    void OnIdle();

    framework::DocTemplate* m_pListTemplate = nullptr;
    framework::DocTemplate* m_pFormTemplate = nullptr;
    framework::DocTemplate* m_pFilteredTemplate = nullptr;
    framework::DocTemplate* m_pGraphTemplate = nullptr;

    CMainFrame* GetMainWindow() const { return m_mainWindow; }

private:
    void OnAppAbout();

    std::unique_ptr<framework::Profile> m_profile;
    CMainFrame* m_mainWindow = nullptr;
};

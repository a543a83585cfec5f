// The application: its templates, the main frame, and the route commands take.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QString>
#include <QTimer>
#include <vector>

#include "framework/command_target.h"
#include "framework/doc_template.h"

namespace framework {

class MainFrame;

class Profile;

class Application : public CommandTarget {
public:
    // Handles File New, Open, the recent files and Exit.
    Application();
    ~Application() override;

    static Application* Instance();

    void AddDocTemplate(std::unique_ptr<DocTemplate> docTemplate);
    const std::vector<std::unique_ptr<DocTemplate>>& GetDocTemplates() const { return m_templates; }
    void SetMainFrame(MainFrame* mainFrame);
    MainFrame* GetMainFrame() const { return m_mainFrame; }

    // Sends a command along the route: the active view, its document, the active child
    // frame, the main frame, the application. False when nobody handles it.
    bool RouteCommand(int id);
    // The same route for a command's state; a command nobody handles is disabled.
    void RouteUpdate(CommandUI& ui);

    // The per-user profile with the recent-file list (not owned; may be null).
    void SetProfile(Profile* profile) { m_profile = profile; }
    Profile* GetProfile() const { return m_profile; }
    void AddToRecentFileList(const QString& path);
    // Where Save As proposes to put a new document.
    void SetDefaultDocumentFolder(const QString& folder) { m_documentFolder = folder; }
    QString DefaultDocumentFolder() const { return m_documentFolder; }

    // File Open without the dialog: the template whose extension matches opens it; on
    // failure the user is told why. Null on failure.
    // Opens the file in a new window, or brings forward the window of the document that
    // already has it open.
    Document* OpenDocumentFile(const QString& path);
    // A file that is no document of the templates (a file to import, say): the application's
    // own way with it, the document that then holds it or null, or nothing to open it as a
    // document after all.
    virtual std::optional<Document*> OpenOtherFile(const QString& path);
    // The open document read from (or saved to) the file at `path`, or null.
    Document* FindOpenDocument(const QString& path) const;
    void OnFileNew();
    void OnFileOpen();

    // Runs `handler` on every idle pass of the event loop while the main window is not
    // minimised (a zero-interval timer). The handler returns whether it is busy (animating):
    // when it is not, the next pass comes a few milliseconds later.
    void SetIdleHandler(std::function<bool()> handler);

private:
    std::vector<CommandTarget*> Route();
    void OnIdleTimer();

    std::vector<std::unique_ptr<DocTemplate>> m_templates;
    MainFrame* m_mainFrame = nullptr;
    Profile* m_profile = nullptr;
    QString m_documentFolder;
    std::function<bool()> m_idleHandler;
    std::unique_ptr<QTimer> m_idleTimer;
};

// A string of the running application's profile; `fallback` when there is no application or
// no profile. Writing without one does nothing.
QString ProfileString(const QString& section, const QString& key, const QString& fallback);
void WriteProfileString(const QString& section, const QString& key, const QString& value);

}  // namespace framework

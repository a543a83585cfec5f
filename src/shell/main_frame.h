// The main window: menus, toolbar, status bar, and the commands that open one more window on
// the active document.
#pragma once

#include <QPointer>

#include "framework/frames.h"

class HelpWindow;
class PersonPanel;

class CMainFrame : public framework::MainFrame {
public:
    explicit CMainFrame(QWidget* parent = nullptr);

    // Help Contents (false) and Index (true).
    void ShowHelp(bool index);
    // F1: the help's page about the active window (the person list, the options form, the 3D
    // graph), else its first page.
    void ShowHelpHere();
    // The help window at a page of the help file; an empty page: at its index.
    void ShowHelpPage(const QString& page);
    HelpWindow* GetHelpWindow() const { return m_help; }
    // The Person panel, docked at the window's right (View > Person shows and hides it).
    PersonPanel* GetPersonPanel() const { return m_personPanel; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Opens one more view of the active document with `docTemplate`.
    void OpenWindow(framework::DocTemplate* docTemplate, bool passActiveFrame);

    HelpWindow* m_help = nullptr;  // made when first asked for; a child of this window
    PersonPanel* m_personPanel = nullptr;
    QPointer<QWidget> m_focusBeforePanel;  // where the keyboard was when the panel showed
};

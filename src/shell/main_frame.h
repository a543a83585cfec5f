// The main window: menus, toolbar, status bar, and the commands that open one more window on
// the active document.
#pragma once

#include "framework/frames.h"

class CMainFrame : public framework::MainFrame {
public:
    explicit CMainFrame(QWidget* parent = nullptr);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Opens one more view of the active document with `docTemplate`.
    void OpenWindow(framework::DocTemplate* docTemplate, bool passActiveFrame);
};

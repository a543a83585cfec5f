// The MDI main window and its child frames.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>

#include <string>
#include <vector>

#include "framework/command_target.h"

namespace framework {

class View;

// A menu as data: popups of items; an item with id 0 is a separator.
struct MenuItem {
    std::string text;  // with & before the mnemonic and \t before the accelerator text
    int id = 0;
    std::vector<MenuItem> popup;  // a submenu when not empty

    static MenuItem Command(std::string text, int id) { return {std::move(text), id, {}}; }
    static MenuItem Separator() { return {}; }
    static MenuItem Popup(std::string text, std::vector<MenuItem> items) {
        return {std::move(text), 0, std::move(items)};
    }
};
using MenuResource = std::vector<MenuItem>;

class ChildFrame : public QMdiSubWindow, public CommandTarget {
public:
    explicit ChildFrame(QWidget* parent = nullptr);
    View* GetView() const;
};

class MainFrame : public QMainWindow, public CommandTarget {
public:
    explicit MainFrame(QWidget* parent = nullptr);

    QMdiArea* GetMdiArea() const { return m_mdiArea; }
    ChildFrame* ActiveChild() const;
    View* ActiveView() const;

    // Replaces the menu bar; each item's action carries its command id.
    void SetMenu(const MenuResource& menu);
    // The action of a command in the menu bar, or null.
    QAction* FindMenuAction(int id) const;
    // Asks the route for the enabled and checked state of every item in the menu bar.
    void UpdateMenuStates();

    // The message pane of the status bar.
    void SetMessageText(const QString& text);
    QString MessageText() const;

private:
    QMdiArea* m_mdiArea;
    QLabel* m_message;
};

}  // namespace framework

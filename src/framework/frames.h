// The MDI main window and its child frames.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <cstdint>
#include <functional>
#include <map>

#include <string>
#include <vector>

#include "framework/command_target.h"
#include "framework/menu_item.h"

namespace framework {

class View;

class DocTemplate;

class ChildFrame : public QMdiSubWindow, public CommandTarget {
public:
    explicit ChildFrame(QWidget* parent = nullptr);
    View* GetView() const;
    // The template whose menu the main window shows while this frame is active.
    DocTemplate* GetDocTemplate() const { return m_template; }
    void SetDocTemplate(DocTemplate* docTemplate) { m_template = docTemplate; }

protected:
    // The last window of a modified document asks whether to save it first.
    void closeEvent(QCloseEvent* event) override;

private:
    DocTemplate* m_template = nullptr;
};

// What the main frame's status bar says while the program waits for the user.
inline constexpr const char* kIdleMessage = QT_TRANSLATE_NOOP("Velkaro", "Ready");
// How long a message about something done (a file read or saved) stays.
inline constexpr int kDoneMessageMs = 5000;

class MainFrame : public QMainWindow, public CommandTarget {
public:
    explicit MainFrame(QWidget* parent = nullptr);
    ~MainFrame() override;

    QMdiArea* GetMdiArea() const { return m_mdiArea; }
    ChildFrame* ActiveChild() const;
    View* ActiveView() const;

    // Replaces the menu bar; each item's action carries its command id. The item with the
    // first recent-file id stands for the recent-file list.
    void SetMenu(const MenuResource& menu);
    // The menu shown while no child window is active (the children's come from their
    // templates).
    void SetDefaultMenu(const MenuResource& menu);
    // Shows the menu of a template's windows (as the activation of one of them does).
    void ShowMenuOf(DocTemplate* docTemplate);
    // Keys that send commands wherever the focus is in the main window, menus or not.
    void SetAccelerators(const std::vector<std::pair<QKeySequence, int>>& accelerators);
    const std::vector<QAction*>& GetAccelerators() const { return m_accelerators; }
    // Status-bar prompts of commands, shown while a menu item or button is hovered.
    void SetPrompts(std::map<int, QString> prompts);
    // A toolbar of command buttons (0 = separator), with icons by id.
    void SetToolBar(const std::vector<int>& ids, const std::map<int, QIcon>& icons,
                    const std::map<int, QString>& tips);
    QToolBar* GetToolBar() const { return m_toolBar; }
    // Asks the route for the state of every toolbar button.
    void UpdateToolBarStates();
    // The action of a command in the menu bar, or null.
    QAction* FindMenuAction(int id) const;
    // Asks the route for the enabled and checked state of every item in the menu bar.
    void UpdateMenuStates();
    // Replaces the items of the menu bar's popup at `position`, in the menu bar and in the
    // menu it was built from, so that the items stay when the menu bar is rebuilt. False
    // when there is no such popup.
    bool SetPopupItems(int position, std::vector<MenuItem> items);

    // Who hears of the items users choose in the views (see View::TellItemChosen).
    using ItemChosenHandler = std::function<void(View* view, std::int64_t item)>;
    void SetItemChosenHandler(ItemChosenHandler handler) { m_itemChosen = std::move(handler); }
    void ItemChosen(View* view, std::int64_t item) {
        if (m_itemChosen) {
            m_itemChosen(view, item);
        }
    }

    // The message pane of the status bar; a message that reports something done goes back
    // to "Ready" after `showForMs` (0: stays until the next message).
    void SetMessageText(const QString& text, int showForMs = 0);
    QString MessageText() const;
    // Lights the CAP, NUM and SCRL panes as the lock keys are (a timer does it too, four
    // times a second); they stay grey where the platform cannot tell.
    void UpdateLockIndicators();

protected:
    // Every modified document asks whether to save it; a Cancel keeps the program open.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenu(const MenuResource& menu);
    void OnChildActivated(QMdiSubWindow* child);
    void UpdateRecentFiles(QMenu* menu);
    void UpdateWindowList(QMenu* menu);

    QMdiArea* m_mdiArea;
    QLabel* m_message;
    QTimer* m_messageTimer;  // puts "Ready" back
    QLabel* m_lockIndicators[3] = {};
    QToolBar* m_toolBar = nullptr;
    std::vector<QAction*> m_accelerators;
    MenuResource m_defaultMenu;
    // The default menu or a template's, whichever the menu bar shows now.
    MenuResource* m_shownMenu = nullptr;
    std::map<int, QString> m_prompts;
    ItemChosenHandler m_itemChosen;
};

}  // namespace framework

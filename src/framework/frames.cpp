#include "framework/frames.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <algorithm>

#include "base/translation.h"
#include "framework/application.h"
#include "framework/doc_template.h"
#include "framework/document.h"
#include "framework/lock_keys.h"
#include "framework/profile.h"
#include "framework/standard_ids.h"
#include "framework/view.h"
#include "framework/window_tiling.h"

namespace framework {

ChildFrame::ChildFrame(QWidget* parent) : QMdiSubWindow(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
}

View* ChildFrame::GetView() const {
    return dynamic_cast<View*>(widget());
}

void ChildFrame::closeEvent(QCloseEvent* event) {
    const View* view = GetView();
    Document* document = view ? view->GetDocument() : nullptr;
    if (document && document->GetViews().size() == 1 && !document->SaveModified()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

void MainFrame::closeEvent(QCloseEvent* event) {
    // Every document is asked before any window closes, so that a Cancel leaves all as it
    // was; the windows then close without asking again.
    std::vector<Document*> documents;
    for (QMdiSubWindow* window : m_mdiArea->subWindowList()) {
        const auto* child = dynamic_cast<ChildFrame*>(window);
        Document* document = child && child->GetView() ? child->GetView()->GetDocument() : nullptr;
        if (document &&
            std::find(documents.begin(), documents.end(), document) == documents.end()) {
            documents.push_back(document);
        }
    }
    std::vector<Document*> notToBeSaved;
    for (Document* document : documents) {
        const bool wasModified = document->IsModified();
        if (!document->SaveModified()) {
            for (Document* kept : notToBeSaved) {
                kept->SetModifiedFlag(true);
            }
            event->ignore();
            return;
        }
        if (wasModified && document->IsModified()) {
            document->SetModifiedFlag(false);
            notToBeSaved.push_back(document);
        }
    }
    QMainWindow::closeEvent(event);
}

MainFrame::MainFrame(QWidget* parent) : QMainWindow(parent), m_mdiArea(new QMdiArea(this)) {
    setCentralWidget(m_mdiArea);
    // Windows that do not fit the area (more than Tile can give their minimum sizes) are
    // scrolled to; without scroll bars the area would take their size and push the main
    // window off the screen.
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The status bar says "Ready" while nothing else is shown (menu prompts show over it).
    m_message = new QLabel(Velkaro::tr(kIdleMessage), this);
    statusBar()->addWidget(m_message, 1);
    m_messageTimer = new QTimer(this);
    m_messageTimer->setSingleShot(true);
    connect(m_messageTimer, &QTimer::timeout, this,
            [this] { m_message->setText(Velkaro::tr(kIdleMessage)); });
    OnCommand(ID_WINDOW_CASCADE, [this] { CascadeWindows(*m_mdiArea); });
    OnCommand(ID_WINDOW_TILE_HORZ, [this] { TileWindows(*m_mdiArea); });
    // Minimised children line up along the bottom of the area.
    OnCommand(ID_WINDOW_ARRANGE, [this] {
        int x = 0;
        for (QMdiSubWindow* child : m_mdiArea->subWindowList()) {
            if (child->isMinimized()) {
                child->move(x, m_mdiArea->viewport()->height() - child->height());
                x += child->width();
            }
        }
    });
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* child) { OnChildActivated(child); });
    // Ctrl+F4 closes the active window inside the main window, as in every multi-document
    // program (a maximised window has no title bar of its own to close it by).
    auto* closeChild = new QAction(this);
    closeChild->setShortcut(QKeySequence("Ctrl+F4"));
    closeChild->setShortcutContext(Qt::WindowShortcut);
    connect(closeChild, &QAction::triggered, this, [this] {
        QMdiSubWindow* active = m_mdiArea->activeSubWindow();
        if (!active) {
            return;
        }
        // The window the user was in before comes back, not the next one made (the area's
        // own choice): closing a second graph returns to the first, not to the person list.
        QList<QMdiSubWindow*> history = m_mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
        history.removeAll(active);
        if (active->close() && !history.isEmpty()) {
            m_mdiArea->setActiveSubWindow(history.back());
        }
    });
    addAction(closeChild);
    OnCommand(ID_VIEW_TOOLBAR, [this] {
        if (m_toolBar) {
            m_toolBar->setVisible(!m_toolBar->isVisible());
        }
    });
    OnUpdateCommandUI(ID_VIEW_TOOLBAR, [this](CommandUI& ui) {
        ui.Enable(m_toolBar != nullptr);
        ui.SetCheck(m_toolBar && m_toolBar->isVisible());
    });
    OnCommand(ID_VIEW_STATUS_BAR, [this] { statusBar()->setVisible(!statusBar()->isVisible()); });
    OnUpdateCommandUI(ID_VIEW_STATUS_BAR,
                      [this](CommandUI& ui) { ui.SetCheck(statusBar()->isVisible()); });
    const char* indicators[3] = {"CAP", "NUM", "SCRL"};
    for (int i = 0; i < 3; ++i) {
        m_lockIndicators[i] = new QLabel(indicators[i], this);
        m_lockIndicators[i]->setObjectName(QString("indicator") + indicators[i]);
        m_lockIndicators[i]->setEnabled(false);
        statusBar()->addPermanentWidget(m_lockIndicators[i]);
    }
    // No event tells when a lock key changes while another program has the focus.
    auto* lockTimer = new QTimer(this);
    connect(lockTimer, &QTimer::timeout, this, [this] { UpdateLockIndicators(); });
    lockTimer->start(250);
    UpdateLockIndicators();
    qApp->installEventFilter(this);
}

void MainFrame::UpdateLockIndicators() {
    const std::optional<LockKeys> keys = QueryLockKeys();
    if (!keys) {
        return;
    }
    m_lockIndicators[0]->setEnabled(keys->caps);
    m_lockIndicators[1]->setEnabled(keys->num);
    m_lockIndicators[2]->setEnabled(keys->scroll);
}

MainFrame::~MainFrame() {
    // Children closing as the window goes must not rebuild its menus.
    disconnect(m_mdiArea, nullptr, this, nullptr);
}

ChildFrame* MainFrame::ActiveChild() const {
    return dynamic_cast<ChildFrame*>(m_mdiArea->activeSubWindow());
}

View* MainFrame::ActiveView() const {
    ChildFrame* child = ActiveChild();
    return child ? child->GetView() : nullptr;
}

namespace {

void AddItems(QMenu* menu, const std::vector<MenuItem>& items, QWidget* owner) {
    for (const MenuItem& item : items) {
        if (!item.popup.empty()) {
            AddItems(menu->addMenu(QString::fromStdString(item.text)), item.popup, owner);
        } else if (item.id == 0) {
            menu->addSeparator();
        } else {
            const QString text = QString::fromStdString(item.text);
            const int tab = text.indexOf('\t');
            QAction* action = menu->addAction(tab < 0 ? text : text.left(tab));
            if (tab >= 0) {
                // Shown in the menu's key column (and to screen readers), but bound only
                // while the menu itself has the keyboard: the key works through the main
                // window's accelerators, and a key bound twice would run neither.
                action->setShortcut(QKeySequence(text.mid(tab + 1)));
                action->setShortcutContext(Qt::WidgetShortcut);
            }
            action->setData(item.id);
            const int id = item.id;
            QObject::connect(action, &QAction::triggered, owner, [id] {
                if (Application* application = Application::Instance()) {
                    application->RouteCommand(id);
                }
            });
        }
    }
}

void CollectActions(const QMenu* menu, std::vector<QAction*>& actions) {
    for (QAction* action : menu->actions()) {
        if (action->menu()) {
            CollectActions(action->menu(), actions);
        } else if (!action->isSeparator()) {
            actions.push_back(action);
        }
    }
}

std::vector<QAction*> MenuActions(const QMenuBar* bar) {
    std::vector<QAction*> actions;
    for (QAction* top : bar->actions()) {
        if (top->menu()) {
            CollectActions(top->menu(), actions);
        }
    }
    return actions;
}

// Marks the Window menu's entries of open windows, made anew each time it opens.
constexpr const char* kWindowListItem = "velkaroWindowListItem";

// A file name or window title as a menu item shows it: elided in the middle beyond about 60
// letters (a 255-byte name would push the shortcuts off the screen), an "&" in it shown as
// itself, not as a mnemonic.
QString MenuText(const QMenu& menu, int number, const QString& text) {
    const QFontMetrics metrics(menu.font());
    QString shown = metrics.elidedText(text, Qt::ElideMiddle, metrics.averageCharWidth() * 60);
    shown.replace("&", "&&");
    return QString("&%1 %2").arg(number).arg(shown);
}

}  // namespace

void MainFrame::SetMenu(const MenuResource& menu) {
    m_shownMenu = nullptr;  // not one of the menus kept here
    BuildMenu(menu);
}

void MainFrame::BuildMenu(const MenuResource& menu) {
    menuBar()->clear();
    for (const MenuItem& popup : menu) {
        QMenu* submenu = menuBar()->addMenu(QString::fromStdString(popup.text));
        AddItems(submenu, popup.popup, this);
        connect(submenu, &QMenu::aboutToShow, this, [this, submenu] {
            UpdateRecentFiles(submenu);
            if (submenu->title() == Velkaro::tr("&Window")) {
                UpdateWindowList(submenu);
            }
            UpdateMenuStates();
        });
    }
    for (QAction* action : MenuActions(menuBar())) {
        if (const auto prompt = m_prompts.find(action->data().toInt()); prompt != m_prompts.end()) {
            action->setStatusTip(prompt->second);
        }
    }
}

bool MainFrame::SetPopupItems(int position, std::vector<MenuItem> items) {
    const QList<QAction*> popups = menuBar()->actions();
    if (position < 0 || position >= popups.size() || !popups[position]->menu()) {
        return false;
    }
    // Every kept menu with this popup at this place gets the items: the default menu and
    // the menus of the open windows' templates.
    const std::string title = popups[position]->text().toStdString();
    std::vector<MenuResource*> menus = {&m_defaultMenu};
    for (QMdiSubWindow* window : m_mdiArea->subWindowList()) {
        if (const auto* child = dynamic_cast<ChildFrame*>(window);
            child && child->GetDocTemplate()) {
            menus.push_back(&child->GetDocTemplate()->GetMenu());
        }
    }
    for (MenuResource* menu : menus) {
        if (static_cast<std::size_t>(position) < menu->size() &&
            (*menu)[static_cast<std::size_t>(position)].text == title) {
            (*menu)[static_cast<std::size_t>(position)].popup = items;
        }
    }
    QMenu* popup = popups[position]->menu();
    popup->clear();
    AddItems(popup, items, this);
    return true;
}

void MainFrame::ShowMenuOf(DocTemplate* docTemplate) {
    MenuResource* menu =
        docTemplate && !docTemplate->GetMenu().empty() ? &docTemplate->GetMenu() : &m_defaultMenu;
    if (menu != m_shownMenu) {
        BuildMenu(*menu);
        m_shownMenu = menu;
    }
}

void MainFrame::SetDefaultMenu(const MenuResource& menu) {
    m_defaultMenu = menu;
    OnChildActivated(m_mdiArea->activeSubWindow());
}

void MainFrame::OnChildActivated(QMdiSubWindow* child) {
    const auto* frame = dynamic_cast<ChildFrame*>(child);
    MenuResource* menu = &m_defaultMenu;
    if (frame && frame->GetDocTemplate() && !frame->GetDocTemplate()->GetMenu().empty()) {
        menu = &frame->GetDocTemplate()->GetMenu();
    }
    if (menu != m_shownMenu) {
        BuildMenu(*menu);
        m_shownMenu = menu;
    }
}

void MainFrame::UpdateWindowList(QMenu* menu) {
    // The open windows follow the menu's own items, numbered, the active one checked.
    for (QAction* action : menu->actions()) {
        if (action->property(kWindowListItem).toBool()) {
            menu->removeAction(action);
            delete action;
        }
    }
    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList();
    if (windows.isEmpty()) {
        return;
    }
    QAction* separator = menu->addSeparator();
    separator->setProperty(kWindowListItem, true);
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows[i];
        const QString title = window->windowTitle().remove("[*]");
        QAction* item = menu->addAction(MenuText(*menu, i + 1, title));
        item->setStatusTip(title);  // the whole of an elided title
        item->setProperty(kWindowListItem, true);
        item->setCheckable(true);
        // The active window, or the one last active while a menu or another program has
        // the keyboard.
        QMdiSubWindow* active = m_mdiArea->activeSubWindow();
        item->setChecked(window == (active ? active : m_mdiArea->currentSubWindow()));
        connect(item, &QAction::triggered, this, [this, window = QPointer<QMdiSubWindow>(window)] {
            if (window) {
                m_mdiArea->setActiveSubWindow(window);
            }
        });
    }
}

void MainFrame::UpdateRecentFiles(QMenu* menu) {
    // The recent-file entries stand where the first one stood: rebuild them in place.
    QAction* first = nullptr;
    std::vector<QAction*> old;
    for (QAction* action : menu->actions()) {
        const int id = action->data().toInt();
        if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + Profile::kRecentFiles) {
            first = first ? first : action;
            old.push_back(action);
        }
    }
    if (!first) {
        return;
    }
    Application* application = Application::Instance();
    const QStringList files = application && application->GetProfile()
                                  ? application->GetProfile()->RecentFiles()
                                  : QStringList();
    std::vector<QAction*> fresh;
    for (int i = 0; i < std::max<qsizetype>(1, files.size()); ++i) {
        const QString file = i < files.size() ? QDir::toNativeSeparators(files[i]) : QString();
        const QString text =
            i < files.size() ? MenuText(*menu, i + 1, file) : Velkaro::tr("Recent File");
        auto* action = new QAction(text, menu);
        action->setStatusTip(file);  // the whole of an elided name
        action->setData(ID_FILE_MRU_FILE1 + i);
        const int id = ID_FILE_MRU_FILE1 + i;
        connect(action, &QAction::triggered, this, [id] {
            if (Application* app = Application::Instance()) {
                app->RouteCommand(id);
            }
        });
        fresh.push_back(action);
    }
    for (QAction* action : fresh) {
        menu->insertAction(first, action);
    }
    for (QAction* action : old) {
        menu->removeAction(action);
        delete action;
    }
}

void MainFrame::SetAccelerators(const std::vector<std::pair<QKeySequence, int>>& accelerators) {
    for (QAction* action : m_accelerators) {
        removeAction(action);
        delete action;
    }
    m_accelerators.clear();
    for (const auto& [keys, id] : accelerators) {
        auto* action = new QAction(this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setData(id);
        connect(action, &QAction::triggered, this, [id = id] {
            if (Application* application = Application::Instance()) {
                application->RouteCommand(id);
            }
        });
        addAction(action);
        m_accelerators.push_back(action);
    }
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event) {
    // Before Qt looks for a shortcut it asks the focus widget whether it wants the key
    // itself. An accelerator whose command is disabled where the focus is (the Down arrow of
    // the 3D window in a list, Ctrl+C where nothing copies) leaves the key to that widget.
    if (event->type() == QEvent::ShortcutOverride && !m_accelerators.empty()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        Application* application = Application::Instance();
        for (const QAction* accelerator : m_accelerators) {
            if (accelerator->shortcut() != pressed) {
                continue;
            }
            CommandUI ui(accelerator->data().toInt());
            if (application) {
                application->RouteUpdate(ui);
            }
            if (!ui.Enabled()) {
                event->accept();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainFrame::SetPrompts(std::map<int, QString> prompts) {
    m_prompts = std::move(prompts);
}

void MainFrame::SetToolBar(const std::vector<int>& ids, const std::map<int, QIcon>& icons,
                           const std::map<int, QString>& tips) {
    delete m_toolBar;
    m_toolBar = addToolBar(Velkaro::tr("Toolbar"));
    m_toolBar->setObjectName("toolBar");
    m_toolBar->setMovable(true);
    for (const int id : ids) {
        if (id == 0) {
            m_toolBar->addSeparator();
            continue;
        }
        const auto icon = icons.find(id);
        const auto tip = tips.find(id);
        QAction* action = m_toolBar->addAction(icon != icons.end() ? icon->second : QIcon(),
                                               tip != tips.end() ? tip->second : QString());
        action->setData(id);
        if (const auto prompt = m_prompts.find(id); prompt != m_prompts.end()) {
            action->setStatusTip(prompt->second);
        }
        connect(action, &QAction::triggered, this, [id] {
            if (Application* application = Application::Instance()) {
                application->RouteCommand(id);
            }
        });
    }
}

void MainFrame::UpdateToolBarStates() {
    Application* application = Application::Instance();
    if (!application || !m_toolBar) {
        return;
    }
    for (QAction* action : m_toolBar->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        CommandUI ui(action->data().toInt());
        application->RouteUpdate(ui);
        action->setEnabled(ui.Enabled());
        action->setCheckable(ui.Checked() || action->isCheckable());
        action->setChecked(ui.Checked());
    }
}

QAction* MainFrame::FindMenuAction(int id) const {
    for (QAction* action : MenuActions(menuBar())) {
        if (action->data().toInt() == id) {
            return action;
        }
    }
    return nullptr;
}

void MainFrame::UpdateMenuStates() {
    Application* application = Application::Instance();
    if (!application) {
        return;
    }
    for (QAction* action : MenuActions(menuBar())) {
        if (action->property(kWindowListItem).toBool()) {
            continue;  // a window, not a command
        }
        CommandUI ui(action->data().toInt());
        application->RouteUpdate(ui);
        action->setEnabled(ui.Enabled());
        action->setCheckable(ui.Checked() || action->isCheckable());
        action->setChecked(ui.Checked());
    }
}

void MainFrame::SetMessageText(const QString& text, int showForMs) {
    m_message->setText(text);
    if (showForMs > 0) {
        m_messageTimer->start(showForMs);
    } else {
        m_messageTimer->stop();
    }
}

QString MainFrame::MessageText() const {
    return m_message->text();
}

}  // namespace framework

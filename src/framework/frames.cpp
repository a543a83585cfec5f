#include "framework/frames.h"

#include <QMenuBar>

#include "framework/application.h"
#include "framework/standard_ids.h"
#include "framework/view.h"

namespace framework {

ChildFrame::ChildFrame(QWidget* parent) : QMdiSubWindow(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
}

View* ChildFrame::GetView() const {
    return dynamic_cast<View*>(widget());
}

MainFrame::MainFrame(QWidget* parent) : QMainWindow(parent), m_mdiArea(new QMdiArea(this)) {
    setCentralWidget(m_mdiArea);
    m_message = new QLabel(this);
    statusBar()->addWidget(m_message, 1);
    OnCommand(ID_WINDOW_CASCADE, [this] { m_mdiArea->cascadeSubWindows(); });
    OnCommand(ID_WINDOW_TILE_HORZ, [this] { m_mdiArea->tileSubWindows(); });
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
    OnCommand(ID_VIEW_STATUS_BAR, [this] { statusBar()->setVisible(!statusBar()->isVisible()); });
    OnUpdateCommandUI(ID_VIEW_STATUS_BAR,
                      [this](CommandUI& ui) { ui.SetCheck(statusBar()->isVisible()); });
    for (const char* indicator : {"CAP", "NUM", "SCRL"}) {
        auto* label = new QLabel(indicator, this);
        label->setObjectName(QString("indicator") + indicator);
        label->setEnabled(false);
        statusBar()->addPermanentWidget(label);
    }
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
                action->setShortcut(QKeySequence(text.mid(tab + 1)));
                action->setShortcutContext(Qt::ApplicationShortcut);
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

}  // namespace

void MainFrame::SetMenu(const MenuResource& menu) {
    menuBar()->clear();
    for (const MenuItem& popup : menu) {
        QMenu* submenu = menuBar()->addMenu(QString::fromStdString(popup.text));
        AddItems(submenu, popup.popup, this);
        connect(submenu, &QMenu::aboutToShow, this, [this] { UpdateMenuStates(); });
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
        CommandUI ui(action->data().toInt());
        application->RouteUpdate(ui);
        action->setEnabled(ui.Enabled());
        action->setCheckable(ui.Checked() || action->isCheckable());
        action->setChecked(ui.Checked());
    }
}

void MainFrame::SetMessageText(const QString& text) {
    m_message->setText(text);
}

QString MainFrame::MessageText() const {
    return m_message->text();
}

}  // namespace framework

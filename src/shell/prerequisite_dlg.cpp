/*
 * Warns in a modal dialog that the OpenGL drivers fall short, with one button that opens a help
 * page and one that closes the dialog. The constructor builds the window and connects the buttons,
 * and Show runs it. The page's address is looked up at each click on the upgrade button, not when
 * the dialog is built.
 */
#include "shell/prerequisite_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "base/translation.h"
#include "framework/application.h"
#include "framework/modal_dialog.h"
#include "framework/url_opener.h"
#include "shell/shell_ids.h"

namespace {

QString DriversPage() {
    return framework::ProfileString(g_profileSection, "DriversPage", kDefaultDriversPage);
}

}  // namespace

PrerequisiteDialog::PrerequisiteDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(Velkaro::tr("Velkaro Prerequesite"));
    auto* layout = new QVBoxLayout(this);
    for (const QString& text :
         {Velkaro::tr(
              "The OpenGL graphics drivers found on this computer are not sufficient to run the "
              "Velkaro 3D graph.  It needs OpenGL 3.3; you will need to install current graphics "
              "drivers (Mesa, or your graphics card maker's) for Linux."),
          Velkaro::tr("Press the upgrade button now to read how to get the most current graphics "
                      "drivers.")}) {
        auto* label = new QLabel(text, this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    auto* buttons = new QHBoxLayout();
    m_upgrade = new QPushButton(Velkaro::tr("Upgrade Drivers"), this);
    m_cancel = new QPushButton(Velkaro::tr("Cancel"), this);
    // Return presses Cancel unless another button has the focus, so a hasty key does not open the
    // browser.
    m_cancel->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(m_upgrade);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    // The page opens in the user's browser; the dialog stays open.
    connect(m_upgrade, &QPushButton::clicked, this,
            [this] { framework::OpenUrlOrShowAddress(this, QUrl(DriversPage()), "Velkaro"); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void PrerequisiteDialog::Show(QWidget* parent) {
    // The labels and buttons are children of this local dialog and are destroyed with it when Show
    // returns.
    PrerequisiteDialog dialog(parent);
    framework::ModalDialog<PrerequisiteDialog>::Show(dialog);
}

/*
 * Builds and runs a modal window for a demo guide that could not be started: a column of texts
 * above two buttons. One button opens an installation page in the browser and leaves the window
 * up, the other accepts and so ends it. Escape and the close box are overridden to go through the
 * same handler as the first button, so neither reaches QDialog's own closing code. Callers use the
 * static Show, which keeps the dialog on the stack while it runs.
 */
#include "guide/genie_upgrade_dlg.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "base/program_settings.h"
#include "base/translation.h"
#include "framework/application.h"
#include "framework/modal_dialog.h"
#include "framework/url_opener.h"

namespace {

// Read at each press, so a changed setting takes effect without making the dialog again.
QString GeniePage() {
    return framework::ProfileString(g_profileSection, "GeniePage", kDefaultGeniePage);
}

}  // namespace

GenieUpgradeDialog::GenieUpgradeDialog(QWidget* parent, const QString& problem) : QDialog(parent) {
    setWindowTitle(Velkaro::tr("Velkaro Demo upgrade instructions"));
    auto* layout = new QVBoxLayout(this);
    QStringList texts = {
        Velkaro::tr(
            "The demo help is not a requirement for the Velkaro program.  However, the demo "
            "helper's character could not be started on this computer."),
        Velkaro::tr(
            "If you want to run the demo, you will need the helper's character file, and a speech "
            "engine to hear the helper as well as read its words.  They come with the Velkaro "
            "program and with Debian's packages:"),
        Velkaro::tr("\u2022 the character file \"Genie.character\", in Velkaro's data folder\n"
                    "\u2022 Qt's speech support, the package libqt6texttospeech6\n"
                    "\u2022 a speech engine, the package qt6-speech-flite-plugin"),
        Velkaro::tr(
            "After it is installed, use the View, Genie command in Velkaro to see the Genie when a "
            "screen starts.  Restart the Velkaro program to get the best results."),
        Velkaro::tr("Press the Upgrade button to read how to install the demo helper.")};
    if (!problem.isEmpty()) {
        // Index 1 puts the cause right after the opening paragraph and before the advice; with an
        // empty problem the five fixed texts stand alone.
        texts.insert(1, Velkaro::tr("What went wrong: %1.").arg(problem));
    }
    for (const QString& text : texts) {
        auto* label = new QLabel(text, this);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Wrapped at one width, so that the dialog is exactly as tall as its texts.
        label->setFixedWidth(440);
        layout->addWidget(label);
    }
    auto* buttons = new QHBoxLayout();
    m_upgrade = new QPushButton(Velkaro::tr("Upgrade Genie"), this);
    m_runWithout = new QPushButton(Velkaro::tr("Run Velkaro without Genie"), this);
    // Enter takes the button that closes the dialog, not the one that opens a browser.
    m_runWithout->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(m_upgrade);
    buttons->addWidget(m_runWithout);
    layout->addLayout(buttons);
    connect(m_upgrade, &QPushButton::clicked, this, [this] { OnUpgrade(); });
    connect(m_runWithout, &QPushButton::clicked, this, &QDialog::accept);
    // The window keeps to the layout's size hint, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void GenieUpgradeDialog::OnUpgrade() {
    // The page opens in the user's browser; the dialog stays open.
    framework::OpenUrl(QUrl(GeniePage()));
}

// QDialog calls this for Escape. The base version is left out because it would close the dialog.
void GenieUpgradeDialog::reject() {
    OnUpgrade();
}

// A close event starts out accepted, so without ignore() the window would be hidden.
void GenieUpgradeDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    OnUpgrade();
}

void GenieUpgradeDialog::Show(QWidget* parent, const QString& problem) {
    GenieUpgradeDialog dialog(parent, problem);
    framework::ModalDialog<GenieUpgradeDialog>::Show(dialog);
}

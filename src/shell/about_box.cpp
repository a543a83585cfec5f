#include "shell/about_box.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "base/translation.h"
#include "framework/application.h"
#include "framework/modal_dialog.h"
#include "framework/url_opener.h"
#include "shell/shell_ids.h"

QString VendorHomePage() {
    return framework::ProfileString(g_profileSection, "HomePage", kDefaultHomePage);
}

QString SupportAddress() {
    return framework::ProfileString(g_profileSection, "SupportAddress", kDefaultSupportAddress);
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(Velkaro::tr("About Velkaro"));
    auto* layout = new QVBoxLayout(this);
    // The version goes in after translation, so a translated text can put %1 wherever its language
    // needs it.
    auto* name = new QLabel(
        Velkaro::tr("<b>Velkaro</b> Version %1").arg(QApplication::applicationVersion()), this);
    layout->addWidget(name);
    layout->addWidget(new QLabel(Velkaro::tr("A 3D viewer of family trees."), this));
    // Which language the windows speak, and that the help is in English.
    layout->addWidget(new QLabel(Velkaro::tr("Language: English. The help is in English."), this));
    layout->addWidget(new QLabel("Copyright \u00a9 Quenvik, Inc", this));
    // Kept in a member because HomePageButton hands it out. The dialog is its parent and deletes
    // it. The address is looked up at the click, not while the box is built.
    m_homePage = new QPushButton(Velkaro::tr("Visit the Velkaro home page"), this);
    // The box stays open; the page opens in the user's browser.
    connect(m_homePage, &QPushButton::clicked, this,
            [this] { framework::OpenUrlOrShowAddress(this, QUrl(VendorHomePage()), "Velkaro"); });
    layout->addWidget(m_homePage);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // The button box only emits accepted; without this connection OK would not close the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

void AboutDialog::Show(QWidget* parent) {
    AboutDialog dialog(parent);
    framework::ModalDialog<AboutDialog>::Show(dialog);
}

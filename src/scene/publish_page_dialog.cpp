/*
 * Builds a small modal-style form with a title box, a check box and two buttons, and hands back
 * what was entered. The constructor wires the buttons to accept and reject; the caller reads Title
 * and HideLiving while the dialog still exists, since both ask the widgets directly and nothing is
 * stored apart.
 */
#include "scene/publish_page_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/translation.h"

PublishPageDialog::PublishPageDialog(const QString& title, QWidget* parent)
    : QDialog(parent),
      m_title(new QLineEdit(title, this)),
      m_hideLiving(new QCheckBox(Velkaro::tr("&Hide living persons"), this)) {
    setWindowTitle(Velkaro::tr("Publish as Web Page"));
    m_hideLiving->setChecked(true);
    m_hideLiving->setToolTip(
        Velkaro::tr("Persons without a death date born less than 100 years ago, or without a "
                    "birth date and with a child born less than 75 years ago, show as "
                    "\"Living\" with no dates; the page holds nothing more of them."));
    auto* layout = new QVBoxLayout(this);
    auto* about = new QLabel(
        Velkaro::tr("One web page that shows this graph in 3D in any current browser, from a "
                    "disk or a web site, with nothing to install. It starts where the window "
                    "looks now."),
        this);
    about->setWordWrap(true);
    layout->addWidget(about);
    // Made without a parent; addLayout below gives it to the outer layout, which then owns it.
    auto* form = new QFormLayout;
    // Given as text, the label becomes the box's buddy, so its & shortcut moves the focus there.
    form->addRow(Velkaro::tr("&Title:"), m_title);
    layout->addLayout(form);
    layout->addWidget(m_hideLiving);
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    // Only the wording changes: the button keeps its accept role and still fires accepted.
    buttons->button(QDialogButtonBox::Ok)->setText(Velkaro::tr("&Publish..."));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString PublishPageDialog::Title() const {
    // A title of nothing but spaces comes back empty.
    return m_title->text().trimmed();
}

bool PublishPageDialog::HideLiving() const {
    return m_hideLiving->isChecked();
}

/*
 * Asks how a graph is to be published as a web page and hands the answers back. The constructor
 * builds every widget under the dialog and wires the hide-living box to the count line, so the
 * numbers shown follow the choice. The getters read the widgets directly: no answer is stored
 * apart from them, and each can be asked again after the dialog closes, as long as the object
 * lives.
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

PublishPageDialog::PublishPageDialog(const QString& title, std::size_t persons, std::size_t living,
                                     bool portraits, QWidget* parent)
    : QDialog(parent),
      m_title(new QLineEdit(title, this)),
      m_hideLiving(new QCheckBox(Velkaro::tr("&Hide living persons"), this)),
      m_portraits(
          new QCheckBox(Velkaro::tr("P&ortraits and facts of the persons shown by name"), this)),
      m_count(new QLabel(this)) {
    setWindowTitle(Velkaro::tr("Publish as Web Page"));
    // Set before the toggled signal is connected below, so this first tick does not refresh the
    // count line by itself.
    m_hideLiving->setChecked(true);
    m_hideLiving->setToolTip(
        Velkaro::tr("Only persons the family file proves dead show with their names and dates: "
                    "a death, burial or cremation recorded, or a birth of theirs or of a close "
                    "relative's long enough ago. Everyone else, a person of whom nothing is "
                    "known too, shows as \"Living\" with no dates; the page holds nothing more "
                    "of them."));
    m_portraits->setChecked(portraits);
    m_portraits->setToolTip(
        Velkaro::tr("Each card shows its person's main photo (96 pixels), and a click on it "
                    "shows their facts beside the graph: only for the persons the page names, "
                    "never for those it shows as \"Living\"."));
    // The two numbers are captured by value because the lambda stays connected after the
    // constructor has returned. With 120 persons and 45 living it names 45 as Living while the box
    // is ticked and 0 once it is not. The L in %L1 writes the numbers in the locale's way.
    const auto count = [this, persons, living] {
        m_count->setText(Velkaro::tr("%L1 persons on the page, %L2 of them shown as Living")
                             .arg(static_cast<qulonglong>(persons))
                             .arg(static_cast<qulonglong>(HideLiving() ? living : 0)));
    };
    // Fills the line once by hand; without this it would stay blank until the box is first
    // toggled.
    count();
    connect(m_hideLiving, &QCheckBox::toggled, this, count);
    auto* layout = new QVBoxLayout(this);
    auto* about = new QLabel(
        Velkaro::tr("One web page that shows this graph in 3D in any current browser, from a "
                    "disk or a web site, with nothing to install. It starts where the window "
                    "looks now."),
        this);
    about->setWordWrap(true);
    layout->addWidget(about);
    auto* form = new QFormLayout;
    form->addRow(Velkaro::tr("&Title:"), m_title);
    layout->addLayout(form);
    layout->addWidget(m_hideLiving);
    layout->addWidget(m_count);
    layout->addWidget(m_portraits);
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    // Only the button's text changes: it keeps its accept role, so the accepted signal below still
    // comes from it.
    buttons->button(QDialogButtonBox::Ok)->setText(Velkaro::tr("&Publish..."));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Blanks at both ends are dropped, so a title of spaces alone comes back empty.
QString PublishPageDialog::Title() const {
    return m_title->text().trimmed();
}

QString PublishPageDialog::CountText() const {
    return m_count->text();
}

bool PublishPageDialog::HideLiving() const {
    return m_hideLiving->isChecked();
}

bool PublishPageDialog::Portraits() const {
    return m_portraits->isChecked();
}

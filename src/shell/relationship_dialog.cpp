/*
 * Finds the other person as the user types and tells how the two are related. Refresh turns the
 * text into m_found and fills the list from it; the list's current row then leads to Answer, which
 * writes the sentence and switches the button. Row i of the list is m_found[i], and Answer and
 * Chosen rely on that. AskRelationship owns what the dialog refers to, runs it modally and opens
 * the graph for the person chosen.
 */
#include "shell/relationship_dialog.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "base/translation.h"
#include "framework/modal_dialog.h"
#include "kinship/relationship_name.h"
#include "scene/graph_find_dialog.h"
#include "shell/graph_opening.h"
#include "shell/program_language.h"
#include "shell/velkaro_doc.h"

// Keeps references to `links` and `search`, so both must outlive the dialog, and `first` must be a
// valid person, as the label asks for its name at once.
RelationshipDialog::RelationshipDialog(const FamilyLinks& links, PersonSearch& search,
                                       std::int32_t first, QWidget* parent)
    : QDialog(parent),
      m_links(links),
      m_search(search),
      m_first(first),
      m_field(new QLineEdit(this)),
      m_matches(new QListWidget(this)),
      m_answer(new QLabel(this)) {
    setWindowTitle(Velkaro::tr("Relationship"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(
        Velkaro::tr("How is %1 related to (&name or number):")
            .arg(
                QString::fromStdString(Isolated(DisplayName(links.Person(first)))).toHtmlEscaped()),
        this);
    // The "&n" in the label's text becomes the key that moves the focus to this field.
    label->setBuddy(m_field);
    m_field->setAccessibleName(Velkaro::tr("Other person"));
    m_matches->setAccessibleName(Velkaro::tr("Persons found"));
    m_answer->setWordWrap(true);
    m_answer->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_answer->setMinimumHeight(m_answer->fontMetrics().height() * 3);
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Close, Qt::Horizontal, this);
    // Set before the first Refresh, because Answer uses m_show without testing it.
    m_show = buttons->button(QDialogButtonBox::Ok);
    m_show->setText(Velkaro::tr("Show in &3D"));
    layout->addWidget(label);
    layout->addWidget(m_field);
    layout->addWidget(m_matches);
    layout->addWidget(m_answer);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_field, &QLineEdit::textChanged, this, [this](const QString& text) { Refresh(text); });
    connect(m_matches, &QListWidget::currentRowChanged, this, [this](int row) { Answer(row); });
    // Activating a row works as the button does, so it must keep to the button's state: a person
    // without a path does not close the dialog.
    connect(m_matches, &QListWidget::itemActivated, this, [this] {
        if (m_show->isEnabled()) {
            accept();
        }
    });
    // Runs after the connections are made: the first answer comes through the list's
    // currentRowChanged signal.
    Refresh({});
    resize(520, 420);
}

// Searches again at once, so a text already in the field also finds persons by their facts.
void RelationshipDialog::SetFactsSearch(FactsSearch search) {
    m_factsSearch = std::move(search);
    Refresh(m_field->text());
}

void RelationshipDialog::Refresh(const QString& text) {
    m_found.clear();
    // Keeps out the person asked about, repeats (a person may be found by name and by facts) and
    // whatever exceeds kMostListed. The linear search stays short, as m_found never holds more
    // than 200.
    const auto take = [this](std::int32_t person) {
        if (person != m_first && m_found.size() < kMostListed &&
            std::find(m_found.begin(), m_found.end(), person) == m_found.end()) {
            m_found.push_back(person);
        }
    };
    for (const std::size_t person : m_search.Find(text.toStdString())) {
        take(static_cast<std::int32_t>(person));
        if (m_found.size() == kMostListed) {
            break;
        }
    }
    // Names first, then what the facts add (a number or an empty text finds by name alone).
    if (m_factsSearch && !text.trimmed().isEmpty() && m_found.size() < kMostListed) {
        // Asks for 201 rather than 200, as one of those found may be m_first, which `take` drops.
        for (const std::int32_t person : m_factsSearch(text.toStdString(), kMostListed + 1)) {
            // The facts search returns bare numbers; only those the links know may reach
            // m_links.Person below.
            if (m_links.IsPerson(person)) {
                take(person);
            }
        }
    }
    // Sorted before the list is filled, so that rows and m_found keep the same order.
    SortListedPersons(m_found, m_links.Persons());
    // Clearing also drops the current row, so setting row 0 below counts as a change and calls
    // Answer even when the same person stays on top.
    m_matches->clear();
    for (const std::int32_t number : m_found) {
        m_matches->addItem(ListedPerson(m_links.Person(number), number));
    }
    if (!m_found.empty()) {
        m_matches->setCurrentRow(0);
    } else {
        // A list that was empty before has no current row to change and sends no signal, so the
        // answer is set directly.
        Answer(-1);
    }
}

// A row outside m_found gives "Nobody found." only if the search found nobody; with persons listed
// but none current the text stays blank. The button is off in both cases.
void RelationshipDialog::Answer(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= m_found.size()) {
        m_answer->setText(m_found.empty() ? Velkaro::tr("Nobody found.") : QString());
        m_show->setEnabled(false);
        m_show->setToolTip(QString());
        return;
    }
    const std::int32_t other = m_found[static_cast<std::size_t>(row)];
    const Relationship relationship = FindRelationship(m_links, m_first, other);
    // Two unrelated persons have no path to show.
    const bool related = relationship.kind != Relationship::Kind::Unrelated;
    m_show->setEnabled(related);
    m_show->setToolTip(related ? QString()
                               : Velkaro::tr("These two are not related: there is no path "
                                             "between them to show."));
    // The sentence runs in the windows' direction, whatever script its first name is in (a
    // Hebrew name first would turn the whole line right to left): a mark of that direction
    // comes first, and each name is isolated inside.
    const QChar direction(QGuiApplication::layoutDirection() == Qt::RightToLeft ? 0x200F : 0x200E);
    m_answer->setText(
        direction +
        QString::fromStdString(RelationshipSentence(m_links, relationship, m_first, other,
                                                    ProgramTextLanguage(), NameMarks::Isolated)) +
        ".");
}

// The row is checked against m_found, so no current row yields -1 rather than an access outside
// it.
std::int32_t RelationshipDialog::Chosen() const {
    const int row = m_matches->currentRow();
    return row >= 0 && static_cast<std::size_t>(row) < m_found.size()
               ? m_found[static_cast<std::size_t>(row)]
               : -1;
}

bool AskRelationship(QWidget* owner, CVelkaroDoc& document, std::int32_t first) {
    if (first < 0 || static_cast<std::size_t>(first) >= document.m_persons.size()) {
        return false;
    }
    // Declared before the dialog, so that the links and the search are destroyed after it.
    const FamilyLinks links(document.m_persons, document.m_parentTies);
    PersonSearch search(document.m_persons);
    RelationshipDialog dialog(links, search, first, owner);
    if (const FactsStore* facts = document.Facts()) {
        // The lambda holds the store's pointer, which must stay valid while the dialog runs. A
        // failed search counts as nothing found, leaving the matches by name.
        dialog.SetFactsSearch([facts](const std::string& text, std::size_t most) {
            Outcome<std::vector<std::int32_t>> found = facts->FindPersons(text, most);
            return found ? std::move(found.Value()) : std::vector<std::int32_t>();
        });
    }
    framework::ModalDialog<RelationshipDialog>::Show(dialog);
    // Closing the dialog, or accepting it with no person current, opens nothing.
    if (dialog.result() != QDialog::Accepted || dialog.Chosen() < 0) {
        return false;
    }
    return OpenRelationshipWindow(owner, document, links, first, dialog.Chosen());
}

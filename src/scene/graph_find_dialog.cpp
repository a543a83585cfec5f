/*
 * Answers the text typed in the find dialog with a list of matching persons and turns the selected
 * row back into a person number or a year. Each change of the field runs Refresh, which searches,
 * keeps the persons of the graph, sorts them and rebuilds the list. The rows mirror m_found,
 * pushed down by one when m_year is set, and ChosenYear and Chosen undo that shift, so list,
 * m_found and m_year have to change together.
 */
#include "scene/graph_find_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/translation.h"
#include "family/person_name.h"
#include "family/text_encoding.h"
#include "framework/text_order.h"

std::vector<std::int32_t> FindInGraph(PersonSearch& search, const std::vector<char>& inGraph,
                                      std::string_view query, std::size_t most) {
    std::vector<std::int32_t> found;
    for (const std::size_t person : search.Find(query)) {
        // The bounds test comes first, so a person numbered past the end of `inGraph` counts as
        // outside the graph.
        if (person < inGraph.size() && inGraph[person]) {
            found.push_back(static_cast<std::int32_t>(person));
            if (found.size() == most) {
                break;
            }
        }
    }
    return found;
}

QString ListedPerson(const CPerson& person, std::int32_t number) {
    // The name set apart, so that a right-to-left name leaves the number at the line's end.
    // "Tellwyn, Corvel"; one of the names alone where the other is empty.
    const QString last = QString::fromStdString(DecodeForDisplay(person.m_lastName)).simplified();
    const QString first = QString::fromStdString(DecodeForDisplay(person.m_firstName)).simplified();
    const QString name = last.isEmpty() || first.isEmpty() ? last + first : last + ", " + first;
    return QString::fromStdString(Isolated(name.toStdString())) + QString(" (%1)").arg(number);
}

// The sort key is the very line the list shows, so last names decide first and the number only
// parts persons of the same name.
void SortListedPersons(std::vector<std::int32_t>& numbers, const PersonArray& persons) {
    if (framework::SortsByLanguage()) {
        framework::SortByLocale(numbers, [&](std::int32_t number) {
            return ListedPerson(persons[static_cast<std::size_t>(number)], number);
        });
    }
}

std::optional<int> YearTyped(const QString& text) {
    const QString year = text.trimmed();
    // With at most four digits left after trimming, toInt below can neither fail nor overflow:
    // "0850" gives 850, "18155" gives none.
    if (year.isEmpty() || year.size() > 4) {
        return std::nullopt;
    }
    for (const QChar c : year) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
    }
    return year.toInt();
}

// Persons, search and marks are kept by reference and read again at each keystroke, so they must
// outlive the dialog.
GraphFindDialog::GraphFindDialog(const PersonArray& persons, PersonSearch& search,
                                 const std::vector<char>& inGraph, QWidget* parent, bool years)
    : QDialog(parent),
      m_persons(persons),
      m_search(search),
      m_inGraph(inGraph),
      m_field(new QLineEdit(this)),
      m_matches(new QListWidget(this)),
      m_years(years) {
    setWindowTitle(Velkaro::tr("Find Person"));
    auto* layout = new QVBoxLayout(this);
    auto* label =
        new QLabel(years ? Velkaro::tr("Name or &number of a person in this graph, or a year:")
                         : Velkaro::tr("Name or &number of a person in this graph:"),
                   this);
    label->setBuddy(m_field);
    m_field->setAccessibleName(Velkaro::tr("Find Person"));
    m_matches->setAccessibleName(Velkaro::tr("Persons found"));
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->button(QDialogButtonBox::Ok)->setText(Velkaro::tr("&Fly There"));
    layout->addWidget(label);
    layout->addWidget(m_field);
    layout->addWidget(m_matches);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_field, &QLineEdit::textChanged, this, [this](const QString& text) { Refresh(text); });
    connect(m_matches, &QListWidget::itemActivated, this, &QDialog::accept);
    // A new field is empty and sends no textChanged, so the first list is filled by hand.
    Refresh({});
    resize(420, 360);
}

void GraphFindDialog::Refresh(const QString& text) {
    m_found = FindInGraph(m_search, m_inGraph, text.toStdString(), kMostListed);
    // Sorting follows the cut at kMostListed: a longer result shows the first ones found, put in
    // order, not the first by name.
    SortListedPersons(m_found, m_persons);
    m_matches->clear();
    m_year = m_years ? YearTyped(text) : std::nullopt;
    if (m_year) {
        m_matches->addItem(Velkaro::tr("The year %1").arg(*m_year));
    }
    for (const std::int32_t number : m_found) {
        m_matches->addItem(ListedPerson(m_persons[static_cast<std::size_t>(number)], number));
    }
    if (m_matches->count() > 0) {
        m_matches->setCurrentRow(0);
    }
}

std::optional<int> GraphFindDialog::ChosenYear() const {
    const int row = m_matches->currentRow();
    // Row 0 is the year's entry and -1 means nothing is selected; both give the year.
    return m_year && row <= 0 ? m_year : std::nullopt;
}

std::int32_t GraphFindDialog::Chosen() const {
    if (ChosenYear()) {
        return -1;
    }
    // With a year listed, row 3 is m_found[2]; without one, it is m_found[3].
    const int row = m_matches->currentRow() - (m_year ? 1 : 0);
    if (row >= 0 && static_cast<std::size_t>(row) < m_found.size()) {
        return m_found[static_cast<std::size_t>(row)];
    }
    return m_found.empty() ? -1 : m_found.front();
}

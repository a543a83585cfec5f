/*
 * Shows the family's persons as table rows without ever moving the persons themselves. m_sorted
 * holds the index of every person in the current sort order, and m_order holds those the search
 * lets through, in that same order; a row number is a position in m_order. Sorting rearranges
 * m_sorted and then filters again, while a new search only filters, so each keeps the other's
 * result. The indexes are positions in the family's person array, so Refill has to run whenever
 * that array changes size or order.
 */
#include "shell/person_list_model.h"

#include <algorithm>
#include <numeric>

#include "base/translation.h"
#include "family/text_encoding.h"
#include "framework/text_order.h"

// Only marked for translation here; headerData looks the translation up at each call. The order
// must match the cases in CellText and the widths below.
const char* const kPersonColumnHeadings[8] = {
    QT_TRANSLATE_NOOP("Velkaro", "Number"),     QT_TRANSLATE_NOOP("Velkaro", "First Name"),
    QT_TRANSLATE_NOOP("Velkaro", "Last Name"),  QT_TRANSLATE_NOOP("Velkaro", "Gender"),
    QT_TRANSLATE_NOOP("Velkaro", "Birth Date"), QT_TRANSLATE_NOOP("Velkaro", "Death Date"),
    QT_TRANSLATE_NOOP("Velkaro", "F Spouse"),   QT_TRANSLATE_NOOP("Velkaro", "F Child")};
const int kPersonColumnWidths[8] = {75, 150, 150, 50, 100, 100, 75, 75};

namespace {

// These columns are right-aligned and sorted as integers, which puts 9 before 10; as text "10"
// would come first.
bool IsNumberColumn(int column) {
    return column == 0 || column == 6 || column == 7;
}

}  // namespace

PersonListModel::PersonListModel(const FamilyData& family, QObject* parent)
    : QAbstractTableModel(parent), m_family(family) {
    Refill();
}

int PersonListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_order.size());
}

int PersonListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 8;
}

// Takes an index into the person array, not a row. The text is returned as stored, and callers
// decode it for display.
std::string PersonListModel::CellText(std::size_t person, int column) const {
    const CPerson& p = m_family.m_persons[person];
    switch (column) {
        case 0:
            return std::to_string(p.m_number);
        case 1:
            return p.m_firstName;
        case 2:
            return p.m_lastName;
        case 3:
            return p.m_gender;
        case 4:
            return p.m_birthDate;
        case 5:
            return p.m_deathDate;
        case 6:
            return std::to_string(p.m_spouseFamily[0]);
        case 7:
            return std::to_string(p.m_childFamily);
        default:
            return {};
    }
}

QVariant PersonListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= m_order.size()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return QString::fromStdString(
            DecodeForDisplay(CellText(PersonAt(index.row()), index.column())));
    }
    if (role == Qt::TextAlignmentRole) {
        return IsNumberColumn(index.column()) ? int(Qt::AlignRight | Qt::AlignVCenter)
                                              : int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return {};
}

QVariant PersonListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= 8) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return Velkaro::tr(kPersonColumnHeadings[section]);
    }
    if (role == Qt::TextAlignmentRole) {
        return IsNumberColumn(section) ? int(Qt::AlignRight | Qt::AlignVCenter)
                                       : int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return {};
}

// Returns to the array's own order with no search. The search object was built from the previous
// persons, so it is dropped here and built again when next needed.
void PersonListModel::Refill() {
    beginResetModel();
    m_sorted.resize(m_family.m_persons.size());
    std::iota(m_sorted.begin(), m_sorted.end(), std::size_t{0});
    m_search.reset();
    m_searchText.clear();
    m_order = m_sorted;
    endResetModel();
}

void PersonListModel::SortByColumn(int column, Qt::SortOrder order) {
    beginResetModel();
    // The keys once each, then a sort of the row numbers by them (std::string compares
    // bytes as unsigned characters).
    const auto sortBy = [&](const auto& keys) {
        // Descending swaps the operands instead of reversing the result, so equal keys keep their
        // earlier order both ways: sorting by birth date and then by gender leaves each gender in
        // birth date order.
        if (order == Qt::AscendingOrder) {
            std::stable_sort(m_sorted.begin(), m_sorted.end(),
                             [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
        } else {
            std::stable_sort(m_sorted.begin(), m_sorted.end(),
                             [&](std::size_t a, std::size_t b) { return keys[b] < keys[a]; });
        }
    };
    if (IsNumberColumn(column)) {
        std::vector<std::int32_t> numbers(m_family.m_persons.size());
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const CPerson& person = m_family.m_persons[i];
            numbers[i] = column == 0   ? person.m_number
                         : column == 6 ? person.m_spouseFamily[0]
                                       : person.m_childFamily;
        }
        sortBy(numbers);
    } else if ((column == 1 || column == 2) && framework::SortsByLanguage()) {
        // Names as the user's language orders them.
        framework::SortByLocale(
            m_sorted,
            [&](std::size_t person) {
                return QString::fromStdString(DecodeForDisplay(CellText(person, column)));
            },
            order == Qt::DescendingOrder);
    } else {
        std::vector<std::string> texts(m_family.m_persons.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts[i] = CellText(i, column);
        }
        sortBy(texts);
    }
    // The rows still follow the old order until m_order is rebuilt from m_sorted.
    ApplySearch();
    endResetModel();
}

void PersonListModel::SetSearchText(const QString& text) {
    const std::string wanted = text.toStdString();
    // A model reset makes views lose their selection, so unchanged text must not cause one.
    if (wanted == m_searchText) {
        return;
    }
    beginResetModel();
    m_searchText = wanted;
    ApplySearch();
    endResetModel();
}

// Replaces m_order, so callers wrap it in a model reset. With m_sorted {2, 0, 1} and hits 1 and 2,
// the flags become {0, 1, 1} and m_order {2, 1}.
void PersonListModel::ApplySearch() {
    // Empty text or spaces alone count as no search and list everybody.
    if (m_searchText.find_first_not_of(' ') == std::string::npos) {
        m_order = m_sorted;
        return;
    }
    PrepareSearch();
    // One flag per person merges both searches, so a person found by both is still listed once.
    std::vector<char> found(m_sorted.size(), 0);
    for (const std::size_t person : m_search->Find(m_searchText)) {
        found[person] = 1;
    }
    if (m_factsSearch) {
        for (const std::int32_t person : m_factsSearch(m_searchText)) {
            if (person >= 0 && static_cast<std::size_t>(person) < found.size()) {
                found[static_cast<std::size_t>(person)] = 1;
            }
        }
    }
    m_order.clear();
    for (const std::size_t person : m_sorted) {
        if (found[person]) {
            m_order.push_back(person);
        }
    }
}

// Gives -1 when the search hides the person. The scan is linear in the rows shown.
int PersonListModel::RowOf(std::size_t person) const {
    const auto found = std::find(m_order.begin(), m_order.end(), person);
    return found == m_order.end() ? -1 : static_cast<int>(found - m_order.begin());
}

// Built at the first real search and kept until Refill, so later keystrokes reuse it.
void PersonListModel::PrepareSearch() {
    if (!m_search) {
        m_search = std::make_unique<PersonSearch>(m_family.m_persons);
    }
}

// The persons of a family as a table for a view: eight columns, rows in the order of a
// permutation that sorting changes. Texts are built when asked for, so a million persons
// cost only the permutation.
#pragma once

#include <QAbstractTableModel>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "family/family_data.h"
#include "family/person_search.h"

class PersonListModel : public QAbstractTableModel {
public:
    explicit PersonListModel(const FamilyData& family, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Rows in array order again, after the persons changed; no search.
    void Refill();
    // Rows in the column's order, ascending or descending: numbers by value, texts by their
    // bytes. Persons alike in the column keep their order.
    void SortByColumn(int column, Qt::SortOrder order = Qt::AscendingOrder);
    // Shows only the persons a search for `text` finds (see PersonSearch, and the facts'
    // search), in the sorted order; everybody for a blank text.
    void SetSearchText(const QString& text);
    // Besides the names, the persons whose facts hold the text (places, titles, notes): the
    // document's facts search, once its facts are known.
    using FactsSearch = std::function<std::vector<std::int32_t>(const std::string& text)>;
    void SetFactsSearch(FactsSearch search) { m_factsSearch = std::move(search); }
    // Folds the names for searching ahead of the first search (a million persons take some
    // 0.3 s: better when the search field opens than at the first key).
    void PrepareSearch();
    // The row showing `person`; -1 when the search hides them.
    int RowOf(std::size_t person) const;
    // Every person, whether the search shows them or not.
    std::size_t PersonCount() const { return m_sorted.size(); }
    // The person shown in a row.
    std::size_t PersonAt(int row) const { return m_order[static_cast<std::size_t>(row)]; }
    // The bytes a cell shows (before decoding for display).
    std::string CellText(std::size_t person, int column) const;

private:
    // Rows after a change of the search: m_order from m_sorted and the search's matches.
    void ApplySearch();

    const FamilyData& m_family;
    std::vector<std::size_t> m_sorted;       // every person, in the sorted order
    std::vector<std::size_t> m_order;        // the rows shown: m_sorted less what the search hides
    std::unique_ptr<PersonSearch> m_search;  // made with the first search
    std::string m_searchText;
    FactsSearch m_factsSearch;
};

// The column headings and widths of the person list.
extern const char* const kPersonColumnHeadings[8];
extern const int kPersonColumnWidths[8];

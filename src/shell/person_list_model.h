// The persons of a family as a table for a view: eight columns, rows in the order of a
// permutation that sorting changes. Texts are built when asked for, so a million persons
// cost only the permutation.
#pragma once

#include <QAbstractTableModel>

#include <string>
#include <vector>

#include "family/family_data.h"

class PersonListModel : public QAbstractTableModel {
public:
    explicit PersonListModel(const CFamilyData& family, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Rows in array order again, after the persons changed.
    void Refill();
    // Rows in ascending byte order of the column's text (numbers as text: 10 before 9).
    void SortByColumn(int column);
    // The person shown in a row.
    std::size_t PersonAt(int row) const { return m_order[static_cast<std::size_t>(row)]; }
    // The bytes a cell shows (before decoding for display).
    std::string CellText(std::size_t person, int column) const;

private:
    const CFamilyData& m_family;
    std::vector<std::size_t> m_order;
};

// The column headings and widths of the person list.
extern const char* const kPersonColumnHeadings[8];
extern const int kPersonColumnWidths[8];

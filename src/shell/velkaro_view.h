// The person list: every person of the document in eight columns, sorted by a click on a
// column's heading; a double click opens the graph options form for that person. Edit > Find
// Person (Ctrl+F) opens a search field above it that shows only the persons found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/view.h"

class QTableView;
class PersonFindBar;
class PersonTable;
class PersonListModel;
class CVelkaroDoc;

class CVelkaroView : public framework::View {
public:
    explicit CVelkaroView(QWidget* parent = nullptr);
    ~CVelkaroView() override;

    void OnInitialUpdate() override;
    void OnUpdate(framework::View* sender, long hint) override;

    // Sorts by a column, as a click on its heading does: ascending, or the other way round
    // when the list is sorted by that column already.
    void SortByColumn(int column);
    // Opens the options form for the person in `row`, as a double click on it does.
    void OpenFormForRow(int row);

    // Edit > Find Person: the search field, opened and with the keyboard.
    void OnFindPerson();
    // Shows only the persons a search for `text` finds, keeping the current person when
    // they are among them.
    void SearchPersons(const QString& text);
    PersonFindBar* GetFindBar() const { return m_findBar; }

    QTableView* GetTable() const;
    // The table's: every column, about twenty persons.
    QSize sizeHint() const override;
    PersonListModel* GetModel() const { return m_model.get(); }

private:
    CVelkaroDoc* Document() const;

    PersonFindBar* m_findBar;
    PersonTable* m_table;
    std::unique_ptr<PersonListModel> m_model;
    // The person current when the search last changed, and the column.
    std::ptrdiff_t m_searchPerson = -1;
    int m_searchColumn = 0;
    // How the list is sorted now; no column before the first sort (array order).
    int m_sortedColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

// The column the person lists were last sorted by (shared by all of them).
extern int g_sortColumn;
// Tests put a made-up graphics probe here (empty: the real one).
extern std::function<void(std::uint32_t*, std::uint32_t*)> g_graphicsProbe;

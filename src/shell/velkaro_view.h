// The person list: every person of the document in eight columns, sorted by a click on a
// column's heading; a double click opens the graph options form for that person.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/view.h"

class QTableView;
class PersonTable;
class PersonListModel;
class CVelkaroDoc;

class CVelkaroView : public framework::View {
public:
    explicit CVelkaroView(QWidget* parent = nullptr);
    ~CVelkaroView() override;

    void OnInitialUpdate() override;
    void OnUpdate(framework::View* sender, long hint) override;

    // Sorts by a column, as a click on its heading does.
    void SortByColumn(int column);
    // Opens the options form for the person in `row`, as a double click on it does.
    void OpenFormForRow(int row);

    QTableView* GetTable() const;
    // The table's: every column, about twenty persons.
    QSize sizeHint() const override;
    PersonListModel* GetModel() const { return m_model.get(); }

private:
    CVelkaroDoc* Document() const;

    PersonTable* m_table;
    std::unique_ptr<PersonListModel> m_model;
};

// The column the person lists were last sorted by (shared by all of them).
extern int g_sortColumn;
// Tests put a made-up graphics probe here (empty: the real one).
extern std::function<void(std::uint32_t*, std::uint32_t*)> g_graphicsProbe;

// The persons of the current graph: name, sex and place of each graph person of the last
// layout. Read only; closing it forgets the graph persons.
#pragma once

#include <memory>

#include "framework/view.h"

class QTableView;
class QStandardItemModel;
class CVelkaroDoc;

class C3DFilteredTreeView : public framework::View {
public:
    explicit C3DFilteredTreeView(QWidget* parent = nullptr);
    ~C3DFilteredTreeView() override;

    void OnInitialUpdate() override;
    void OnUpdate(framework::View* sender, long hint) override;

    QTableView* GetTable() const { return m_table; }

private:
    CVelkaroDoc* Document() const;

    QTableView* m_table;
    std::unique_ptr<QStandardItemModel> m_model;
};

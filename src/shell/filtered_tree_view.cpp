/*
 * Lists the persons of the document's current graph in a read-only table with their sex and
 * coordinates. OnInitialUpdate builds the model and its columns once, and OnUpdate then empties
 * and refills the rows from m_graphPersons. An update that comes before the model exists, or
 * without a matching document, does nothing.
 */
#include "shell/filtered_tree_view.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "base/gcvt_format.h"
#include "base/translation.h"
#include "family/text_encoding.h"
#include "shell/shell_ids.h"
#include "shell/velkaro_doc.h"

C3DFilteredTreeView::C3DFilteredTreeView(QWidget* parent)
    : framework::View(parent), m_table(new QTableView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setShowGrid(false);
    // Focus given to the view passes to the table, so the keyboard scrolls it at once.
    setFocusProxy(m_table);
    // A filtered list opens no further filtered list of itself.
    OnCommand(ID_WINDOW_FILTERED, [] {});
}

C3DFilteredTreeView::~C3DFilteredTreeView() {
    if (CVelkaroDoc* document = Document()) {
        document->DeleteGraph();  // the windows showing it keep their own
    }
}

CVelkaroDoc* C3DFilteredTreeView::Document() const {
    return dynamic_cast<CVelkaroDoc*>(GetDocument());
}

void C3DFilteredTreeView::OnInitialUpdate() {
    // A repeated call keeps the model, and with it the column widths the user may have changed.
    if (!m_model) {
        m_model = std::make_unique<QStandardItemModel>(0, 5);
        const QString headings[5] = {Velkaro::tr("Name"), Velkaro::tr("Gender"), "X", "Y", "Z"};
        const int widths[5] = {200, 75, 50, 50, 50};
        for (int column = 0; column < 5; ++column) {
            auto* heading = new QStandardItem(headings[column]);
            heading->setTextAlignment(column >= 2 ? Qt::AlignRight : Qt::AlignLeft);
            m_model->setHorizontalHeaderItem(column, heading);
        }
        // The model has to be set before the widths, since the table has no columns to size until
        // then.
        m_table->setModel(m_model.get());
        for (int column = 0; column < 5; ++column) {
            m_table->setColumnWidth(column, widths[column]);
        }
    }
    framework::View::OnInitialUpdate();
}

// Sender and hint are ignored: each update rebuilds the whole list.
void C3DFilteredTreeView::OnUpdate(framework::View*, long) {
    CVelkaroDoc* document = Document();
    if (!m_model || !document) {
        return;
    }
    // Removes the rows but keeps the headings, which clear() would take away as well.
    m_model->setRowCount(0);
    for (const CGraphPerson& person : document->m_graphPersons) {
        QList<QStandardItem*> row;
        row << new QStandardItem(QString::fromStdString(DecodeForDisplay(person.m_strFirstName)))
            << new QStandardItem(QString::fromStdString(DecodeForDisplay(person.m_strSex)));
        for (const float value : {person.m_x, person.m_y, person.m_z}) {
            auto* cell = new QStandardItem(QString::fromStdString(FormatGcvt(value, 5)));
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            row << cell;
        }
        // The model takes ownership of the row's items, which is why they are never deleted here.
        m_model->appendRow(row);
    }
}

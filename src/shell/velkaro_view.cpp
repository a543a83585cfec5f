/*
 * Lays out a find bar above a table of persons and routes clicks, keys and menu commands into a
 * few methods here. The model is made in the first OnInitialUpdate, so the handlers set up in the
 * constructor test m_model before they use it. Sorting and searching change which row shows a
 * person, so a row is turned into a person number through PersonAt before it is kept or passed on.
 * When the document changes, OnUpdate refills the model and drops the sort, the search and the
 * remembered person.
 */
#include "shell/velkaro_view.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "base/translation.h"
#include "framework/busy_cursor.h"
#include "framework/doc_template.h"
#include "framework/frames.h"
#include "framework/message_box.h"
#include "framework/standard_ids.h"
#include "layout/graph_settings.h"
#include "scene/command_ids.h"
#include "shell/graphics_probe.h"
#include "shell/person_find_bar.h"
#include "shell/person_list_model.h"
#include "shell/person_table.h"
#include "shell/prerequisite_dlg.h"
#include "shell/relationship_dialog.h"
#include "shell/velkaro_app.h"
#include "shell/velkaro_doc.h"

// SortByColumn writes this after its range check, so from there it gets 0 to 7.
int g_sortColumn = 0;

std::function<void(std::uint32_t*, std::uint32_t*)> g_graphicsProbe;

CVelkaroView::CVelkaroView(QWidget* parent)
    : framework::View(parent), m_findBar(new PersonFindBar(this)), m_table(new PersonTable(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_findBar);
    layout->addWidget(m_table);
    m_findBar->SetSearchHandler([this](const QString& text) { SearchPersons(text); });
    // Going from the field to the list makes the first row current when none is, so the keyboard
    // has a row to start from. A search that found nobody leaves no row to select.
    m_findBar->SetLeaveHandler([this] {
        if (m_model && m_model->rowCount() > 0 && !m_table->currentIndex().isValid()) {
            m_table->selectRow(0);
        }
        m_table->setFocus(Qt::OtherFocusReason);
    });
    m_findBar->SetCloseHandler([this] { m_table->setFocus(Qt::OtherFocusReason); });
    OnCommand(ID_FIND_PERSON, [this] { OnFindPerson(); });
    // The row must be current when the command runs, since its person is the one asked about. The
    // test matches the one that enables the menu entry.
    OnCommand(ID_RELATIONSHIP, [this] {
        const QModelIndex current = m_table->currentIndex();
        if (CVelkaroDoc* document = Document(); document && m_model && current.isValid()) {
            AskRelationship(this, *document,
                            static_cast<std::int32_t>(m_model->PersonAt(current.row())));
        }
    });
    OnUpdateCommandUI(ID_RELATIONSHIP, [this](framework::CommandUI& ui) {
        ui.Enable(m_model && m_table->currentIndex().isValid());
    });
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    // Row height follows the font: a font 15 pixels high gives rows of 19.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    m_table->horizontalHeader()->setSectionsClickable(true);
    m_table->horizontalHeader()->setHighlightSections(false);
    // The columns fill a window wider than they are.
    m_table->horizontalHeader()->setStretchLastSection(true);
    connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { SortByColumn(column); });
    connect(m_table, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { OpenFormForRow(index.row()); });
    m_table->SetOpenHandler([this](int row) { OpenFormForRow(row); });
    // Escape in the list ends a search: everybody is listed again.
    m_table->SetEscapeHandler([this] {
        // An open bar with nothing searched counts too: Escape closes it and the answer is true.
        // It is false only when there is neither a search nor a visible bar.
        if (!m_findBar->Searching() && m_findBar->isHidden()) {
            return false;
        }
        m_findBar->Close();
        return true;
    });
    // Focus given to the view lands in the table, so frames need not know the table.
    setFocusProxy(m_table);
}

// Defined here because the header only declares PersonListModel, and unique_ptr needs the complete
// type to delete it.
CVelkaroView::~CVelkaroView() = default;

QTableView* CVelkaroView::GetTable() const {
    return m_table;
}

QSize CVelkaroView::sizeHint() const {
    return m_table->sizeHint();
}

// Null when the view has no document or one of another type, so callers test the result.
CVelkaroDoc* CVelkaroView::Document() const {
    return dynamic_cast<CVelkaroDoc*>(GetDocument());
}

void CVelkaroView::OnInitialUpdate() {
    CVelkaroDoc* document = Document();
    if (!document) {
        return;
    }
    // A new document is "Untitled" in the user's language; Save proposes Untitled.velk in the
    // documents folder.
    if (document->GetPathName().empty()) {
        document->SetTitle(Velkaro::tr("Untitled").toStdString());
    }
    // Made once: a second initial update keeps the model, and the connections below are not made
    // twice.
    if (!m_model) {
        m_model = std::make_unique<PersonListModel>(*document);
        // The table gets its model before selectionModel() is connected below, because a Qt view
        // gets a new selection model along with a new model.
        m_table->SetPersons(m_model.get());
        // Find matches places and fact texts too ("Yorkshire", "Queen of England").
        m_model->SetFactsSearch([document](const std::string& text) {
            // Asked for at each search and not kept: the document has no facts while they are
            // still being read after an import, and may have them at the next search.
            const FactsStore* facts = document->Facts();
            if (!facts) {
                return std::vector<std::int32_t>();
            }
            // The limit is the number of persons, so nobody is cut off, and at least 1 when the
            // count is 0. A failed search counts as nobody found.
            Outcome<std::vector<std::int32_t>> found = facts->FindPersons(
                text, static_cast<std::size_t>(std::max<std::int64_t>(facts->PersonCount(), 1)));
            return found ? std::move(found.Value()) : std::vector<std::int32_t>();
        });
        // The Person panel follows the person chosen in the list.
        connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& current) {
                    if (m_model && current.isValid() && current.row() < m_model->rowCount()) {
                        TellItemChosen(static_cast<std::int64_t>(m_model->PersonAt(current.row())));
                    }
                });
        // Rows are all alike: the view need not measure them (a million rows list at once).
        m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // As designed, or wider where a translated heading needs it.
        for (int column = 0; column < 8; ++column) {
            // The wider of the designed width and the heading's text plus 12 pixels. A heading of
            // 90 pixels needs 102, so a column designed for 80 becomes 102 and one designed for
            // 120 stays.
            m_table->setColumnWidth(
                column,
                std::max(
                    kPersonColumnWidths[column],
                    m_table->horizontalHeader()->fontMetrics().horizontalAdvance(
                        m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()) +
                        12));
        }
    }
    framework::View::OnInitialUpdate();
    // Typing goes to the list from the start (type-ahead to a person).
    m_table->setFocus(Qt::OtherFocusReason);
    // The 3D graph needs OpenGL 3.3: say so (once per list) when the drivers cannot give it.
    std::uint32_t version = 0;
    std::uint32_t platform = 0;
    // Both numbers start at 0, so a probe that writes nothing counts as the lowest version.
    if (g_graphicsProbe) {
        g_graphicsProbe(&version, &platform);
    } else {
        ProbeDirectXVersion(&version, &platform);
    }
    if (version < kRequiredGraphicsVersion) {
        PrerequisiteDialog::Show(this);
    }
}

void CVelkaroView::OnUpdate(framework::View*, long) {
    if (m_model) {
        m_model->Refill();
        // With no sorted column, the next click on any heading sorts ascending.
        m_sortedColumn = -1;  // array order again
        m_table->horizontalHeader()->setSortIndicatorShown(false);
        // The number belonged to the old array; kept, it could bring back a different person after
        // the next search.
        m_searchPerson = -1;
        m_findBar->Close();  // other persons: the search starts again
    }
}

void CVelkaroView::OnFindPerson() {
    if (m_model) {
        // The cursor lasts to the end of this block, so the preparing is done before the field
        // opens for typing.
        const framework::BusyCursor busy(m_model->PersonCount() > CVelkaroDoc::kBusyPersons);
        m_model->PrepareSearch();
    }
    m_findBar->Open();
}

void CVelkaroView::SearchPersons(const QString& text) {
    if (!m_model) {
        return;
    }
    // The current person, or the last one while a search hides them: they come back as the
    // current person when a search shows them again.
    const QModelIndex current = m_table->currentIndex();
    if (current.isValid()) {
        // Kept as a person, because rows shift with each search. If person 7 is current and a
        // search hides them, RowOf gives no row and nothing is selected. While no other row
        // becomes current, 7 stays remembered, and a later search that lists them makes them
        // current again.
        m_searchPerson = static_cast<std::ptrdiff_t>(m_model->PersonAt(current.row()));
        m_searchColumn = current.column();
    }
    m_model->SetSearchText(text);
    m_findBar->ShowCount(static_cast<std::size_t>(m_model->rowCount()), m_model->PersonCount());
    const int row =
        m_searchPerson >= 0 ? m_model->RowOf(static_cast<std::size_t>(m_searchPerson)) : -1;
    if (row >= 0) {
        const QModelIndex index = m_model->index(row, m_searchColumn);
        m_table->selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_table->scrollTo(index);
    }
}

void CVelkaroView::SortByColumn(int column) {
    if (!m_model || column < 0 || column >= 8) {
        return;
    }
    // Compared with the old column before that is overwritten. Clicking column 2 three times gives
    // ascending, descending, ascending; a click on column 5 then starts ascending.
    m_sortOrder = column == m_sortedColumn && m_sortOrder == Qt::AscendingOrder
                      ? Qt::DescendingOrder
                      : Qt::AscendingOrder;
    m_sortedColumn = column;
    g_sortColumn = column;
    // A million persons take about a second.
    const framework::BusyCursor busy(m_model->PersonCount() > CVelkaroDoc::kBusyPersons);
    m_model->SortByColumn(column, m_sortOrder);
    // Set here because SortByColumn can also be called without a click on the heading.
    m_table->horizontalHeader()->setSortIndicator(column, m_sortOrder);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
}

void CVelkaroView::OpenFormForRow(int row) {
    CVelkaroDoc* document = Document();
    if (!document || !m_model) {
        return;
    }
    std::string last;
    std::string first;
    // A row outside the list is no error: both names stay empty and only the gap between them is
    // stored.
    if (row >= 0 && row < m_model->rowCount()) {
        last = m_model->CellText(m_model->PersonAt(row), 2);
        first = m_model->CellText(m_model->PersonAt(row), 1);
    }
    // The person reaches the form as text in the document's settings, last name first, so it is
    // written before the frame is created.
    document->m_settings.m_strListedPerson = last + std::string(kStartEntryNameGap) + first;
    CVelkaroApp* app = CVelkaroApp::Instance();
    // A missing application, a missing template and a frame that could not be made all end in the
    // same message.
    framework::ChildFrame* frame = app && app->m_pFormTemplate
                                       ? app->m_pFormTemplate->CreateNewFrame(document, nullptr)
                                       : nullptr;
    if (!frame) {
        framework::ShowMessage(this, Velkaro::tr(framework::kCommandFailedMessage), "Velkaro",
                               framework::MessageButtons::Ok, framework::MessageIcon::Error);
        return;
    }
    app->m_pFormTemplate->InitialUpdateFrame(frame, document, true);
}

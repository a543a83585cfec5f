#include "shell/filter_tree_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cctype>

#include "family/text_encoding.h"
#include "framework/data_exchange.h"
#include "framework/doc_template.h"
#include "framework/frames.h"
#include "framework/message_box.h"
#include "framework/standard_ids.h"
#include "layout/graph_layout.h"
#include "shell/velkaro_app.h"
#include "shell/velkaro_doc.h"

namespace {

// Case-insensitive byte order (ASCII letters folded), as the sorted list box orders.
int CompareIgnoringCase(const std::string& a, const std::string& b, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        if (i == a.size() || i == b.size()) {
            return i == a.size() ? (i == b.size() ? 0 : -1) : 1;
        }
        const int x = std::tolower(static_cast<unsigned char>(a[i]));
        const int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return 0;
}

}  // namespace

void StartPersonModel::SetEntries(std::vector<std::string> entries) {
    beginResetModel();
    m_entries = std::move(entries);
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const std::string& a, const std::string& b) {
                         return CompareIgnoringCase(a, b, std::string::npos) < 0;
                     });
    endResetModel();
}

int StartPersonModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant StartPersonModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() ||
        static_cast<std::size_t>(index.row()) >= m_entries.size()) {
        return {};
    }
    return QString::fromStdString(DecodeForDisplay(Entry(index.row())));
}

int StartPersonModel::FindPrefix(const std::string& prefix) const {
    if (prefix.empty()) {
        return -1;
    }
    // Sorted ignoring case: the entries that begin so stand together, the first found by a
    // binary search.
    const auto first = std::lower_bound(
        m_entries.begin(), m_entries.end(), prefix, [&](const std::string& entry, const auto&) {
            return CompareIgnoringCase(entry, prefix, prefix.size()) < 0;
        });
    if (first == m_entries.end() || CompareIgnoringCase(*first, prefix, prefix.size()) != 0) {
        return -1;
    }
    return static_cast<int>(first - m_entries.begin());
}

C3DFilterTreeDialog::C3DFilterTreeDialog(QWidget* parent) : framework::View(parent) {
    // Dialog units of the form's font: a quarter of the average character width across, an
    // eighth of its height down.
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);
    const QFontMetrics metrics(font);
    const double unitX =
        metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0 /
        4.0;
    const double unitY = metrics.height() / 8.0;
    // Where the font here is wider than the form's first one, a text keeps its full width.
    auto place = [&](QWidget* widget, int x, int y, int width, int height) {
        const bool text = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget);
        const int pixels = static_cast<int>(width * unitX);
        widget->setGeometry(static_cast<int>(x * unitX), static_cast<int>(y * unitY),
                            text ? std::max(pixels, widget->sizeHint().width()) : pixels,
                            static_cast<int>(height * unitY));
        return widget;
    };
    auto label = [&](const char* text, int x, int y, int width, int height) {
        place(new QLabel(text, this), x, y, width, height);
    };
    auto group = [&](const char* text, int x, int y, int width, int height) {
        place(new QGroupBox(text, this), x, y, width, height)->lower();
    };
    auto radio = [&](const char* text, int x, int y, int width, int height) {
        return static_cast<QRadioButton*>(place(new QRadioButton(text, this), x, y, width, height));
    };
    auto edit = [&](int x, int y, bool digits) {
        auto* line = static_cast<QLineEdit*>(place(new QLineEdit(this), x, y, 40, 14));
        if (digits) {
            line->setValidator(new QIntValidator(0, 2147483647, line));
            line->setAlignment(Qt::AlignRight);
        }
        return line;
    };
    auto check = [&](const char* text, int x, int y, int width) {
        return static_cast<QCheckBox*>(place(new QCheckBox(text, this), x, y, width, 10));
    };
    label("Starting Person (Select one)", 5, 10, 95, 8);
    m_startList = static_cast<QListView*>(place(new QListView(this), 5, 25, 105, 175));
    m_startModel = new StartPersonModel(m_startList);
    m_startList->setModel(m_startModel);
    m_startList->setUniformItemSizes(true);  // a million entries list at once
    m_startList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    group("Graph Type", 120, 10, 95, 60);
    m_graphTypes = {radio("Ancestor (Half-turned)", 128, 22, 81, 10),
                    radio("Ancestor", 128, 32, 43, 10), radio("Descendent", 128, 43, 53, 10),
                    radio("All in One (Bloodline)", 128, 53, 78, 10)};
    group("Child Connected to Pedigree", 120, 78, 95, 35);
    m_pedigree = {radio("Maternal", 128, 89, 43, 10), radio("Paternal", 128, 101, 42, 10)};
    group("Person See Thru", 120, 131, 65, 35);
    m_seeThru = {radio("No ", 128, 141, 27, 10), radio("Yes", 128, 152, 28, 10)};
    group("Graph Background", 120, 170, 65, 35);
    m_background = {radio("Black", 125, 181, 33, 10), radio("White", 125, 192, 33, 10)};
    group("Number of Generations shown", 230, 11, 100, 59);
    label("Above", 235, 23, 22, 8);
    m_above = edit(265, 23, true);
    label("Below", 235, 46, 20, 8);
    m_below = edit(265, 46, true);
    label("Information to show", 233, 75, 78, 8);
    m_firstName = check("First Name", 235, 85, 49);
    m_lastName = check("Last Name", 235, 95, 49);
    m_birthDate = check("Birth Date", 235, 105, 45);
    m_deathDate = check("Death Date", 235, 115, 50);
    group("Graph Object Distance", 230, 135, 120, 70);
    label("Children (X)", 236, 148, 35, 8);
    m_distanceX = edit(295, 146, false);
    label("Generations (Y)", 236, 168, 48, 8);
    m_distanceY = edit(295, 165, false);
    label("Marriages (Z)", 237, 188, 41, 8);
    m_distanceZ = edit(295, 185, false);
    m_ok = static_cast<QPushButton*>(place(new QPushButton("OK", this), 336, 14, 50, 14));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, [this] { OnOK(); });
    // Each set of radio buttons is a group of its own.
    for (auto* buttons : {&m_graphTypes, &m_pedigree, &m_seeThru, &m_background}) {
        auto* exclusive = new QButtonGroup(this);
        for (QRadioButton* button : *buttons) {
            exclusive->addButton(button);
        }
    }
    setMinimumSize(static_cast<int>(392 * unitX), static_cast<int>(212 * unitY));
}

C3DFilterTreeDialog::~C3DFilterTreeDialog() {
    // The graph lives as long as the form that made it.
    if (CVelkaroDoc* document = Document()) {
        document->DeleteGraph();
    }
}

CVelkaroDoc* C3DFilterTreeDialog::Document() const {
    return dynamic_cast<CVelkaroDoc*>(GetDocument());
}

void C3DFilterTreeDialog::OnInitialUpdate() {
    CVelkaroDoc* document = Document();
    if (!document) {
        return;
    }
    std::vector<std::string> entries;
    entries.reserve(document->m_persons.size());
    for (const CPerson& person : document->m_persons) {
        entries.push_back(person.m_lastName + ",  " + person.m_firstName + "        " +
                          std::to_string(person.m_number));
    }
    m_startModel->SetEntries(std::move(entries));
    // The form's defaults, whatever the settings hold.
    m_nGraphType = 0;
    m_nPedigree = 1;
    m_nGenerationsAbove = 1;
    m_nGenerationsBelow = 1;
    m_bShowFirstName = m_bShowLastName = m_bShowBirthDate = m_bShowDeathDate = 1;
    m_nSeeThru = 0;
    m_nBackground = 0;
    m_fDistanceX = 1.0f;
    m_fDistanceY = 1.25f;
    m_fDistanceZ = 1.0f;
    const int listed = m_startModel->FindPrefix(document->m_settings.m_strListedPerson);
    if (listed >= 0) {
        const QModelIndex index = m_startModel->index(listed);
        m_startList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        m_startList->scrollTo(index, QAbstractItemView::PositionAtCenter);
    }
    UpdateData(false);
    framework::View::OnInitialUpdate();
}

bool C3DFilterTreeDialog::UpdateData(bool save) {
    if (!save) {
        framework::WriteRadioGroup(m_graphTypes, m_nGraphType);
        framework::WriteRadioGroup(m_pedigree, m_nPedigree);
        framework::WriteRadioGroup(m_seeThru, m_nSeeThru);
        framework::WriteRadioGroup(m_background, m_nBackground);
        framework::WriteInteger(m_above, m_nGenerationsAbove);
        framework::WriteInteger(m_below, m_nGenerationsBelow);
        framework::WriteCheckBox(m_firstName, m_bShowFirstName);
        framework::WriteCheckBox(m_lastName, m_bShowLastName);
        framework::WriteCheckBox(m_birthDate, m_bShowBirthDate);
        framework::WriteCheckBox(m_deathDate, m_bShowDeathDate);
        framework::WriteNumber(m_distanceX, m_fDistanceX);
        framework::WriteNumber(m_distanceY, m_fDistanceY);
        framework::WriteNumber(m_distanceZ, m_fDistanceZ);
        return true;
    }
    const QModelIndex current = m_startList->currentIndex();
    const bool selected = current.isValid() && m_startList->selectionModel()->isSelected(current);
    m_strStartPerson = selected ? m_startModel->Entry(current.row()) : std::string();
    m_nGraphType = framework::ReadRadioGroup(m_graphTypes);
    m_nPedigree = framework::ReadRadioGroup(m_pedigree);
    m_nSeeThru = framework::ReadRadioGroup(m_seeThru);
    m_nBackground = framework::ReadRadioGroup(m_background);
    m_bShowFirstName = framework::ReadCheckBox(m_firstName);
    m_bShowLastName = framework::ReadCheckBox(m_lastName);
    m_bShowBirthDate = framework::ReadCheckBox(m_birthDate);
    m_bShowDeathDate = framework::ReadCheckBox(m_deathDate);
    return framework::ReadInteger(m_above, m_nGenerationsAbove, 0, 999) &&
           framework::ReadInteger(m_below, m_nGenerationsBelow, 0, 999) &&
           framework::ReadNumber(m_distanceX, m_fDistanceX, 1, 5) &&
           framework::ReadNumber(m_distanceY, m_fDistanceY, 1, 5) &&
           framework::ReadNumber(m_distanceZ, m_fDistanceZ, 1, 5);
}

bool C3DFilterTreeDialog::OnOK() {
    CVelkaroDoc* document = Document();
    if (!document || !UpdateData(true)) {
        return false;
    }
    C3DFilterDialogValue& settings = document->m_settings;
    settings.m_nGraphType = m_nGraphType;
    settings.m_nPedigree = m_nPedigree;
    settings.m_nGenerationsAbove = m_nGenerationsAbove;
    settings.m_nGenerationsBelow = m_nGenerationsBelow;
    settings.m_strStartPerson = m_strStartPerson;
    settings.m_nSeeThru = m_nSeeThru;
    settings.m_bShowFirstName = m_bShowFirstName != 0;
    settings.m_bShowLastName = m_bShowLastName != 0;
    settings.m_bShowBirthDate = m_bShowBirthDate != 0;
    settings.m_bShowDeathDate = m_bShowDeathDate != 0;
    settings.m_nBackground = m_nBackground;
    settings.m_fDistanceX = m_fDistanceX;
    settings.m_fDistanceY = m_fDistanceY;
    settings.m_fDistanceZ = m_fDistanceZ;
    CGraphLayout layout(*document);
    layout.Run();
    if (layout.WasCut()) {
        framework::ShowMessage(
            this,
            QString("The graph has more than %1 persons; it shows the first %1 placed.")
                .arg(static_cast<qulonglong>(CGraphLayout::kDefaultMaxPlacedPersons)),
            "Velkaro");
    }
    CVelkaroApp* app = CVelkaroApp::Instance();
    framework::ChildFrame* frame = app && app->m_pGraphTemplate
                                       ? app->m_pGraphTemplate->CreateNewFrame(document, nullptr)
                                       : nullptr;
    if (!frame) {
        framework::ShowMessage(this, framework::kCommandFailedMessage, "Velkaro");
        return false;
    }
    app->m_pGraphTemplate->InitialUpdateFrame(frame, document, true);
    frame->showMaximized();
    return true;
}

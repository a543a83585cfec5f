/*
 * Holds the graph options form and the sorted list model of starting persons behind it.
 * OnInitialUpdate fills the list and the defaults, UpdateData moves values between controls and
 * members, and OnOK copies the members into the document's settings, runs the layout and opens a
 * graph window. The model stores only a pointer to the persons and a sorted vector of their
 * positions, so SetPersons has to run again after the persons change. Its binary search works only
 * because sorting and searching use the same folded byte order.
 */
#include "shell/filter_tree_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

#include "family/text_encoding.h"
#include "framework/data_exchange.h"
#include "framework/doc_template.h"
#include "framework/frames.h"
#include "framework/message_box.h"
#include "framework/standard_ids.h"
#include "guide/demo_guide.h"
#include "layout/graph_layout.h"
#include "scene/scene_memory.h"
#include "shell/velkaro_app.h"
#include "shell/velkaro_doc.h"

namespace {

// ASCII letters folded to lower case, the other bytes as they are.
inline int Fold(char c) {
    // The cast makes bytes above 127 compare as 128 to 255 instead of as negative numbers where
    // char is signed. FoldedPrefix also needs a value from 0 to 255, as it packs the result into
    // eight bits.
    const auto b = static_cast<unsigned char>(c);
    return b >= 'A' && b <= 'Z' ? b + ('a' - 'A') : b;
}

// Case-insensitive byte order, as the sorted list box orders.
int CompareIgnoringCase(const std::string& a, const std::string& b, std::size_t length) {
    // At most `length` bytes are compared, so passing the prefix's size turns this into a prefix
    // test: "Smith" against "smi" with length 3 gives 0, while "Sm" against "smi" gives -1 because
    // it ends first.
    for (std::size_t i = 0; i < length; ++i) {
        if (i == a.size() || i == b.size()) {
            return i == a.size() ? (i == b.size() ? 0 : -1) : 1;
        }
        const int x = Fold(a[i]);
        const int y = Fold(b[i]);
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return 0;
}

}  // namespace

namespace {

// EntryParts repeats these separators and this order of fields. The two must stay alike: rows are
// sorted by the parts but searched by the text built here.
std::string EntryOf(const CPerson& person) {
    return person.m_lastName + ",  " + person.m_firstName + "        " +
           std::to_string(person.m_number);
}

// An entry seen as its five parts, compared byte by byte without building it.
struct EntryParts {
    // The parts are views into the person's strings and into this object's own digits, so the
    // person must outlive it. A copy's last part would still point at the digits of the object it
    // was copied from.
    explicit EntryParts(const CPerson& person) {
        // to_chars writes no terminating zero; the length of the number has to come from the end
        // pointer.
        const auto end = std::to_chars(digits, digits + sizeof digits, person.m_number).ptr;
        parts[0] = person.m_lastName;
        parts[1] = ",  ";
        parts[2] = person.m_firstName;
        parts[3] = "        ";
        parts[4] = std::string_view(digits, static_cast<std::size_t>(end - digits));
    }
    char digits[16];
    std::string_view parts[5];
};

// Folded byte order of two entries; equal ones compare 0.
int CompareEntries(const CPerson& x, const CPerson& y) {
    const EntryParts a(x);
    const EntryParts b(y);
    // pa and pb say which part each side is in, ia and ib how far into it. The sides move on
    // independently, since the borders between parts rarely fall at the same byte.
    std::size_t pa = 0, ia = 0, pb = 0, ib = 0;
    for (;;) {
        // A loop rather than a single test, because a part can be empty: without a last name, the
        // first byte compared is the comma of the separator.
        while (pa < 5 && ia == a.parts[pa].size()) {
            ++pa, ia = 0;
        }
        while (pb < 5 && ib == b.parts[pb].size()) {
            ++pb, ib = 0;
        }
        // The entry that ends first sorts first; if both end together they are equal. The number
        // is compared as text too, so with equal names 10 comes before 9.
        if (pa == 5 || pb == 5) {
            return pa == 5 ? (pb == 5 ? 0 : -1) : 1;
        }
        const int ca = Fold(a.parts[pa][ia++]);
        const int cb = Fold(b.parts[pb][ib++]);
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
}

// The entry's first sixteen bytes, folded, as two numbers that order as the bytes do.
std::pair<std::uint64_t, std::uint64_t> FoldedPrefix(const CPerson& person) {
    const EntryParts entry(person);
    std::uint64_t key[2] = {0, 0};
    std::size_t part = 0;
    std::size_t at = 0;
    // Bytes 0 to 7 go into the first number and 8 to 15 into the second. An entry shorter than
    // sixteen bytes is filled up with zeros, which puts it ahead of a longer one that begins the
    // same.
    for (int i = 0; i < 16; ++i) {
        while (part < 5 && at == entry.parts[part].size()) {
            ++part, at = 0;
        }
        const int c = part < 5 ? Fold(entry.parts[part][at++]) : 0;
        // Each earlier byte is pushed towards the high end, so comparing the numbers compares the
        // first differing byte: "Ab" folds to 0x61 and 0x62 and gives 0x6162 after two rounds.
        key[i / 8] = (key[i / 8] << 8) | static_cast<std::uint64_t>(c);
    }
    return {key[0], key[1]};
}

}  // namespace

void StartPersonModel::SetPersons(const CPersonArray* persons) {
    // The reset tells the attached view that all rows change, and the view drops its current
    // index. Whoever wants to keep the selection has to note it before this call.
    beginResetModel();
    m_persons = persons;
    const std::size_t count = persons ? persons->size() : 0;
    // Sorted first by numbers made of each entry's first sixteen folded bytes (cheap to
    // compare), then, among entries that begin alike, by the whole entry; equal entries keep
    // their order. A million persons in well under a second.
    std::vector<std::pair<std::pair<std::uint64_t, std::uint64_t>, std::uint32_t>> keys(count);
    for (std::size_t i = 0; i < count; ++i) {
        keys[i] = {FoldedPrefix((*persons)[i]), static_cast<std::uint32_t>(i)};
    }
    // The position is the last member of each pair, so entries with equal prefixes already stand
    // in their original order after this sort.
    std::sort(keys.begin(), keys.end());
    m_order.resize(count);
    for (std::size_t first = 0; first < count;) {
        std::size_t last = first + 1;
        // Finds the run [first, last) of entries whose sixteen folded bytes are equal. Only a run
        // of two or more needs the slower comparison.
        while (last < count && keys[last].first == keys[first].first) {
            ++last;
        }
        if (last - first > 1) {
            // "Montgomery,  Alexander" and "Montgomery,  Alessandra" share their first sixteen
            // bytes, up to "Ale", so only the full comparison puts Alessandra first. The position
            // breaks ties between equal entries, since std::sort by itself does not keep their
            // order.
            std::sort(keys.begin() + static_cast<std::ptrdiff_t>(first),
                      keys.begin() + static_cast<std::ptrdiff_t>(last),
                      [&](const auto& x, const auto& y) {
                          const int order =
                              CompareEntries((*persons)[x.second], (*persons)[y.second]);
                          return order != 0 ? order < 0 : x.second < y.second;
                      });
        }
        first = last;
    }
    for (std::size_t i = 0; i < count; ++i) {
        m_order[i] = keys[i].second;
    }
    endResetModel();
}

// The row must lie within the sorted order, as it is not checked here. The person's position is
// checked, so if the array has shrunk since SetPersons, a row without a person gives an empty
// text.
std::string StartPersonModel::Entry(int row) const {
    const std::uint32_t person = m_order[static_cast<std::size_t>(row)];
    return person < m_persons->size() ? EntryOf((*m_persons)[person]) : std::string();
}

// A list has rows only under the invalid root index; a valid parent is an entry, and entries have
// no children.
int StartPersonModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_order.size());
}

QVariant StartPersonModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() ||
        static_cast<std::size_t>(index.row()) >= m_order.size()) {
        return {};
    }
    // Decoding is done for the screen only. Entry keeps the stored bytes, and those are what
    // FindPrefix compares and what becomes the starting person.
    return QString::fromStdString(DecodeForDisplay(Entry(index.row())));
}

int StartPersonModel::FindPrefix(const std::string& prefix) const {
    if (prefix.empty()) {
        return -1;
    }
    // Sorted ignoring case: the entries that begin so stand together, the first found by a
    // binary search.
    int low = 0;
    int high = static_cast<int>(m_order.size());
    while (low < high) {
        // Rows before low sort before the prefix and rows from high on do not, so the range closes
        // on the first candidate. A million rows take about twenty steps, each building one entry.
        const int middle = low + (high - low) / 2;
        if (CompareIgnoringCase(Entry(middle), prefix, prefix.size()) < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    // low is merely the first row that does not sort before the prefix. It may lie past the end or
    // hold an entry that begins differently, so it is checked once more.
    if (low == static_cast<int>(m_order.size()) ||
        CompareIgnoringCase(Entry(low), prefix, prefix.size()) != 0) {
        return -1;
    }
    return low;
}

C3DFilterTreeDialog::C3DFilterTreeDialog(QWidget* parent) : framework::View(parent) {
    // Dialog units of the form's font: a quarter of the average character width across, an
    // eighth of its height down.
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);
    const QFontMetrics metrics(font);
    // The 52 letters give the average width, and a quarter of it is one unit: an alphabet 312
    // pixels wide makes 6 per letter and 1.5 per unit, so a 40-unit edit field becomes 60 pixels
    // wide.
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
        // The box is a sibling of the controls it surrounds, not their parent, so it is lowered to
        // the bottom of the stack where it cannot cover them.
        place(new QGroupBox(text, this), x, y, width, height)->lower();
    };
    auto radio = [&](const char* text, int x, int y, int width, int height) {
        return static_cast<QRadioButton*>(place(new QRadioButton(text, this), x, y, width, height));
    };
    auto edit = [&](int x, int y, bool digits) {
        auto* line = static_cast<QLineEdit*>(place(new QLineEdit(this), x, y, 40, 14));
        if (digits) {
            // The validator only keeps out what is not a non-negative integer while typing; the
            // narrower limit of 999 is applied in UpdateData.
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
    // The list is the model's parent, so the model is deleted along with it.
    m_startModel = new StartPersonModel(m_startList);
    m_startList->setModel(m_startModel);
    m_startList->setUniformItemSizes(true);  // a million entries list at once
    m_startList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    group("Graph Type", 120, 10, 95, 60);
    // The order in each of these vectors matters: UpdateData reads and writes a whole group as one
    // number.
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
    // Screen readers name each field by its label.
    const std::pair<QWidget*, const char*> names[] = {{m_startList, "Starting Person (Select one)"},
                                                      {m_above, "Above"},
                                                      {m_below, "Below"},
                                                      {m_distanceX, "Children (X)"},
                                                      {m_distanceY, "Generations (Y)"},
                                                      {m_distanceZ, "Marriages (Z)"}};
    for (const auto& [field, name] : names) {
        field->setAccessibleName(name);
    }
    m_ok = static_cast<QPushButton*>(place(new QPushButton("OK", this), 336, 14, 50, 14));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, [this] { OnOK(); });
    // Each set of radio buttons is a group of its own.
    for (auto* buttons : {&m_graphTypes, &m_pedigree, &m_seeThru, &m_background}) {
        // All the radio buttons have the form as parent, and Qt treats siblings as one exclusive
        // set by default. Without separate groups, choosing a graph type would clear the choice of
        // pedigree or background.
        auto* exclusive = new QButtonGroup(this);
        for (QRadioButton* button : *buttons) {
            exclusive->addButton(button);
        }
    }
    // Large enough for the outermost controls: the OK button ends at 336 + 50 = 386 units across,
    // and the lowest group boxes at 170 + 35 = 205 units down.
    setMinimumSize(static_cast<int>(392 * unitX), static_cast<int>(212 * unitY));
}

C3DFilterTreeDialog::~C3DFilterTreeDialog() {
    // The graph lives as long as the form that made it.
    if (CVelkaroDoc* document = Document()) {
        document->DeleteGraph();
    }
}

// Gives null when the view has no document or one of another class, so the callers test the result
// before using it.
CVelkaroDoc* C3DFilterTreeDialog::Document() const {
    return dynamic_cast<CVelkaroDoc*>(GetDocument());
}

void C3DFilterTreeDialog::OnInitialUpdate() {
    CVelkaroDoc* document = Document();
    if (!document) {
        return;
    }
    // The list has to be filled before FindPrefix can look for the person to preselect.
    m_startModel->SetPersons(&document->m_persons);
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
    // With no match, or no person to look for, nothing is selected and the user starts from an
    // unmarked list.
    if (listed >= 0) {
        const QModelIndex index = m_startModel->index(listed);
        // Makes the row both current and selected; UpdateData takes a starting person only if both
        // hold.
        m_startList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        m_startList->scrollTo(index, QAbstractItemView::PositionAtCenter);
    }
    // Brings the defaults set above into the controls, so it has to follow them.
    UpdateData(false);
    SpeakOptionsFormStep(this);
    framework::View::OnInitialUpdate();
}

void C3DFilterTreeDialog::OnUpdate(framework::View* sender, long hint) {
    framework::View::OnUpdate(sender, hint);
    CVelkaroDoc* document = Document();
    if (!document || hint != kHintNewPersons) {
        return;
    }
    const QModelIndex current = m_startList->currentIndex();
    // Read before SetPersons, whose reset loses the current index.
    const std::string chosen = current.isValid() ? m_startModel->Entry(current.row()) : "";
    m_startModel->SetPersons(&document->m_persons);
    const int row = chosen.empty() ? -1 : m_startModel->FindPrefix(chosen);
    // FindPrefix ignores case and accepts longer entries: if the person numbered 12 is gone, it
    // may return one of the same name numbered 123. Only an exact match is selected again.
    if (row >= 0 && m_startModel->Entry(row) == chosen) {
        const QModelIndex index = m_startModel->index(row);
        m_startList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        m_startList->scrollTo(index, QAbstractItemView::PositionAtCenter);
    }
}

void C3DFilterTreeDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The Enter key of the keypad carries the keypad modifier, which is masked out so that both
    // keys work alike. With Shift, Ctrl or another modifier the key goes on to the base class.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        // Goes through the button instead of calling OnOK directly, so a disabled button stays
        // without effect.
        m_ok->click();
        return;
    }
    framework::View::keyPressEvent(event);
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
    // A row can be current without being selected, for instance after Ctrl-click took the
    // selection away. The starting person is then empty.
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
    // The checks stop at the first refused value, and the fields after it are not read. Members
    // read before that keep their new values, but the document's settings stay untouched because
    // OnOK returns before copying.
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
    // The settings are stored before the layout is made, because the layout is handed the document
    // and nothing from the form itself.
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
    // This message and the next one only inform: after either, the work goes on with the graph as
    // far as it was laid out.
    if (!layout.LoopMessage().empty()) {
        // Corrupt data the user may want to mend in the program the file came from.
        framework::ShowMessage(this,
                               QString::fromStdString(layout.LoopMessage()) +
                                   ".\nThe graph stops where the loop closes.",
                               "Velkaro");
    }
    if (layout.WasCut()) {
        framework::ShowMessage(
            this,
            QString("The graph has more than %1 persons; it shows the first %1 placed.")
                .arg(static_cast<qulonglong>(CGraphLayout::kDefaultMaxPlacedPersons)),
            "Velkaro");
    }
    // Estimated only now because the numbers of persons and relationships in the graph are taken
    // from the document after the layout has run. A need equal to the budget passes without a
    // question.
    const std::uint64_t needed =
        EstimatedSceneBytes(document->m_graphPersons.size(), document->m_graphRelationships.size());
    if (needed > SceneMemoryBudget()) {
        std::string text =
            GraphTooLargeText(document->m_graphPersons.size(), needed, SceneMemoryBudget());
        text.front() = static_cast<char>(std::toupper(text.front()));  // a sentence of its own
        if (framework::ShowMessage(
                this, QString::fromStdString(text) + ".\n\nOpen it all the same?", "Velkaro",
                framework::MessageButtons::YesNo,
                framework::MessageIcon::Warning) != framework::MessageAnswer::Yes) {
            // Declining only keeps the window from opening; the settings and the graph already
            // stored in the document stay as this run left them.
            return false;
        }
    }
    CVelkaroApp* app = CVelkaroApp::Instance();
    // No application, no graph template and a failed creation all end in a null frame, so one
    // message below covers the three.
    framework::ChildFrame* frame = app && app->m_pGraphTemplate
                                       ? app->m_pGraphTemplate->CreateNewFrame(document, nullptr)
                                       : nullptr;
    if (!frame) {
        framework::ShowMessage(this, framework::kCommandFailedMessage, "Velkaro");
        return false;
    }
    // A frame exists only if both the application and its template did, so neither needs another
    // test here.
    app->m_pGraphTemplate->InitialUpdateFrame(frame, document, true);
    frame->showMaximized();
    return true;
}

/*
 * Builds and runs the form in which the user picks a starting person and the graph's options. The
 * option controls are generated from the GraphOptions() table, and m_controls runs parallel to it:
 * entry i holds the widgets of option i. WriteControls and ReadControls walk both together to move
 * values between the form and a settings value. StartPersonModel lists the persons through an
 * order of person numbers, and StartPersonDelegate paints its rows. OnOK gathers the options and
 * the chosen entry and passes them to OpenGraphWindow.
 */
#include "shell/options_form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/translation.h"
#include "family/person_name.h"
#include "family/text_encoding.h"
#include "framework/data_exchange.h"
#include "framework/memory_release.h"
#include "framework/message_box.h"
#include "framework/standard_ids.h"
#include "framework/text_order.h"
#include "guide/demo_guide.h"
#include "layout/graph_options.h"
#include "layout/start_person_list.h"
#include "shell/graph_opening.h"
#include "shell/velkaro_doc.h"

namespace {

using Settings = C3DFilterDialogValue;

// The table's entry of the option that changes `member`.
template <typename T>
const GraphOption& OptionOf(T Settings::*member) {
    // Entries are found by comparing member pointers, and the member's type decides which pointer
    // of an entry is compared: int the integer, bool the flag, anything else the number. The
    // reference returned points into the table itself, which the form relies on when it turns an
    // option's address into an index.
    for (const GraphOption& option : GraphOptions()) {
        if constexpr (std::is_same_v<T, int>) {
            if (option.integer == member) {
                return option;
            }
        } else if constexpr (std::is_same_v<T, bool>) {
            if (option.flag == member) {
                return option;
            }
        } else {
            if (option.number == member) {
                return option;
            }
        }
    }
    std::abort();  // every member the form names is in the table
}

// The texts of the form and of the options table (kept in English by the table, which the
// command line reads too), for the translations.
[[maybe_unused]] constexpr const char* kFormTexts[] = {
    QT_TRANSLATE_NOOP("Velkaro", "Starting Person (Select one)"),
    QT_TRANSLATE_NOOP("Velkaro", "Number of Generations shown"),
    QT_TRANSLATE_NOOP("Velkaro", "Information to show"),
    QT_TRANSLATE_NOOP("Velkaro", "Graph Object Distance"),
    QT_TRANSLATE_NOOP("Velkaro", "Graph Type"),
    QT_TRANSLATE_NOOP("Velkaro", "Ancestor (Half-turned)"),
    QT_TRANSLATE_NOOP("Velkaro", "Ancestor"),
    QT_TRANSLATE_NOOP("Velkaro", "Descendent"),
    QT_TRANSLATE_NOOP("Velkaro", "All in One (Bloodline)"),
    QT_TRANSLATE_NOOP("Velkaro", "Each person once"),
    QT_TRANSLATE_NOOP("Velkaro", "Above"),
    QT_TRANSLATE_NOOP("Velkaro", "Below"),
    QT_TRANSLATE_NOOP("Velkaro", "Child Connected to Pedigree"),
    QT_TRANSLATE_NOOP("Velkaro", "Maternal"),
    QT_TRANSLATE_NOOP("Velkaro", "Paternal"),
    QT_TRANSLATE_NOOP("Velkaro", "First Name"),
    QT_TRANSLATE_NOOP("Velkaro", "Last Name"),
    QT_TRANSLATE_NOOP("Velkaro", "Birth Date"),
    QT_TRANSLATE_NOOP("Velkaro", "Death Date"),
    QT_TRANSLATE_NOOP("Velkaro", "Readable dates"),
    QT_TRANSLATE_NOOP("Velkaro", "Portraits"),
    QT_TRANSLATE_NOOP("Velkaro", "Years along the height"),
    QT_TRANSLATE_NOOP("Velkaro", "Lifespans"),
    QT_TRANSLATE_NOOP("Velkaro", "Person See Thru"),
    QT_TRANSLATE_NOOP("Velkaro", "No "),
    QT_TRANSLATE_NOOP("Velkaro", "Yes"),
    QT_TRANSLATE_NOOP("Velkaro", "Graph Background"),
    QT_TRANSLATE_NOOP("Velkaro", "Black"),
    QT_TRANSLATE_NOOP("Velkaro", "White"),
    QT_TRANSLATE_NOOP("Velkaro", "Children (X)"),
    QT_TRANSLATE_NOOP("Velkaro", "Generations (Y)"),
    QT_TRANSLATE_NOOP("Velkaro", "Marriages (Z)"),
};

// Sizes in dialog units of the form's font: the person list (wide enough that most names
// show whole), a field, and the buttons.
constexpr int kListWidth = 150;
constexpr int kListHeight = 175;
constexpr int kFieldWidth = 40;
constexpr int kButtonWidth = 50;

// A block of the form: options under a group box of `caption`, or under `caption` as a
// heading (none for an empty one).
struct FormBlock {
    // The English text, which also serves as the key for its translation; it is translated when
    // the widget is made.
    std::string_view caption;
    bool boxed = false;
    // Pointers into the options table, not owned.
    std::vector<const GraphOption*> options;
};
struct FormColumn {
    std::vector<FormBlock> blocks;
};

// The options' blocks and columns, right of the person list, in the order Tab visits them.
const std::vector<FormColumn>& FormColumns() {
    // Built once, at the first call, and shared by later forms. An option listed here gets its
    // place by this layout alone; the constructor adds the table's remaining options to a copy.
    static const std::vector<FormColumn> columns = {
        {{
            {"Graph Type",
             true,
             {&OptionOf(&Settings::m_nGraphType), &OptionOf(&Settings::m_eachPersonOnce)}},
            {"Child Connected to Pedigree", true, {&OptionOf(&Settings::m_nPedigree)}},
            {"Person See Thru", true, {&OptionOf(&Settings::m_nSeeThru)}},
            {"Graph Background", true, {&OptionOf(&Settings::m_nBackground)}},
        }},
        {{
            {"Number of Generations shown",
             true,
             {&OptionOf(&Settings::m_nGenerationsAbove),
              &OptionOf(&Settings::m_nGenerationsBelow)}},
            {"Information to show",
             false,
             {&OptionOf(&Settings::m_bShowFirstName), &OptionOf(&Settings::m_bShowLastName),
              &OptionOf(&Settings::m_bShowBirthDate), &OptionOf(&Settings::m_bShowDeathDate),
              &OptionOf(&Settings::m_readableDates), &OptionOf(&Settings::m_portraits),
              &OptionOf(&Settings::m_years), &OptionOf(&Settings::m_lifespans)}},
            {"Graph Object Distance",
             true,
             {&OptionOf(&Settings::m_fDistanceX), &OptionOf(&Settings::m_fDistanceY),
              &OptionOf(&Settings::m_fDistanceZ)}},
        }},
    };
    return columns;
}

}  // namespace

void StartPersonModel::SetPersons(const PersonArray* persons,
                                  std::shared_ptr<const std::vector<std::uint32_t>> order) {
    // The reset makes attached views drop their current row and selection, so a caller that wants
    // to keep the choice has to note it first and set it again afterwards, as OnUpdate does.
    beginResetModel();
    m_persons = persons;
    // An order is kept only together with persons. The other methods can therefore test m_order
    // alone and then use m_persons without a check of its own.
    m_order = persons && order ? std::move(order) : nullptr;
    endResetModel();
}

// Gives the full entry text from which StartPersonNumber reads the person's number. The row must
// lie within the order, which has to be set; a person number beyond the array gives an empty text.
std::string StartPersonModel::Entry(int row) const {
    const std::uint32_t person = (*m_order)[static_cast<std::size_t>(row)];
    return person < m_persons->size() ? StartEntryOf((*m_persons)[person]) : std::string();
}

int StartPersonModel::rowCount(const QModelIndex& parent) const {
    // A list has no rows below a row, so a valid parent counts 0, as does a model without an
    // order.
    return parent.isValid() || !m_order ? 0 : static_cast<int>(m_order->size());
}

QVariant StartPersonModel::data(const QModelIndex& index, int role) const {
    // Roles outside these four get an empty value, which leaves font, colours and alignment to the
    // view's defaults.
    const bool known = role == Qt::DisplayRole || role == Qt::ToolTipRole || role == NameRole ||
                       role == NumberRole;
    if (!known || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const std::uint32_t person = (*m_order)[static_cast<std::size_t>(index.row())];
    // The order holds plain numbers, so each is checked against the array before it is used as an
    // index.
    if (person >= m_persons->size()) {
        return {};
    }
    const CPerson& entry = (*m_persons)[person];
    if (role == NumberRole) {
        return QString::number(entry.m_number);
    }
    // Each name set apart, so that a right-to-left one leaves the number at the line's end.
    const std::string name = Isolated(DecodeForDisplay(entry.m_lastName)) +
                             std::string(kStartEntryNameGap) +
                             Isolated(DecodeForDisplay(entry.m_firstName));
    // The name alone serves as the tool tip and for the delegate, which paints the number
    // separately. The display text carries both, for whatever reads a row as one text.
    if (role != Qt::DisplayRole) {
        return QString::fromStdString(name);
    }
    return QString::fromStdString(name + std::string(kStartEntryNumberGap) +
                                  std::to_string(entry.m_number));
}

QSize StartPersonDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    // A width of 1 keeps long names from widening the list's contents and so from making it scroll
    // sideways; paint() cuts them to the room there is. The height stays the one the style asks
    // for.
    return {1, QStyledItemDelegate::sizeHint(option, index).height()};
}

void StartPersonDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    // The row's background and focus as the style draws them, then the number at the right
    // and the name before it, cut at its end where it is too long.
    QStyleOptionViewItem row = option;
    // Fills the copy from the model, its text included. The text is cleared right after, so that
    // the style draws the row without it and does not write under the two texts drawn below.
    initStyleOption(&row, index);
    row.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &row, widget);
    const QString number = index.data(StartPersonModel::NumberRole).toString();
    const QString name = index.data(StartPersonModel::NameRole).toString();
    const QFontMetrics metrics(row.font);
    const int gap = metrics.horizontalAdvance(QStringLiteral("  "));
    const int numberWidth = metrics.horizontalAdvance(number);
    // The name gets what the number and a gap of two spaces leave: in a text area 200 wide, with a
    // number of 30 and a gap of 8, it is cut at 162. In a very narrow list the difference would
    // turn negative, so it stops at 0.
    const QString shown =
        metrics.elidedText(name, Qt::ElideRight, std::max(0, text.width() - numberWidth - gap));
    // The view uses one painter for many rows; pen and font are put back so that they do not carry
    // over to the next one.
    painter->save();
    painter->setPen(row.palette.color(QPalette::Normal, (row.state & QStyle::State_Selected)
                                                            ? QPalette::HighlightedText
                                                            : QPalette::Text));
    painter->setFont(row.font);
    // Both texts go into the same rectangle, one from each side. They stay apart because the name
    // was already shortened by the number's width and the gap.
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    painter->drawText(text, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, number);
    painter->restore();
}

int StartPersonModel::FindPrefix(const std::string& prefix) const {
    if (!m_order) {
        return -1;
    }
    // The lookup has to suit the way the order was sorted, so the same language setting that
    // governs sorting picks the function here. The result is a row, or a negative number when
    // nothing matches.
    return framework::SortsByLanguage() ? ScanStartPrefix(*m_persons, *m_order, prefix)
                                        : FindStartPrefix(*m_persons, *m_order, prefix);
}

C3DFilterTreeDialog::C3DFilterTreeDialog(QWidget* parent) : framework::View(parent) {
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);
    // The list and the fields are measured in dialog units of the form's font (a quarter of
    // the average character width): the texts take what they need.
    const QFontMetrics metrics(font);
    // The 52 letters give the average character width, and a quarter of it is the unit. With an
    // average of 6 pixels unitX is 1.5, so a list of 150 units is at least 225 pixels wide and a
    // button of 50 at least 75.
    const double unitX =
        metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0 /
        4.0;
    const auto units = [unitX](int width) { return static_cast<int>(width * unitX); };
    // The form's texts and the options table's, in the user's language.
    const auto qtext = [](std::string_view text) { return Velkaro::tr(std::string(text).c_str()); };

    // Left: the starting person.
    auto* startColumn = new QVBoxLayout;
    startColumn->addWidget(new QLabel(qtext("Starting Person (Select one)"), this));
    m_startList = new QListView(this);
    m_startList->setMinimumWidth(units(kListWidth));
    m_startList->setMinimumHeight(units(kListHeight));
    m_startModel = new StartPersonModel(m_startList);
    // Has to come before the connection to the selection model below: setModel gives the view a
    // new selection model, and a connection to the earlier one would hear nothing.
    m_startList->setModel(m_startModel);
    m_startList->setItemDelegate(new StartPersonDelegate(m_startList));
    m_startList->setUniformItemSizes(true);  // a million entries list at once
    m_startList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_startList->setAccessibleName(qtext("Starting Person (Select one)"));
    // The Person panel follows the person chosen as the start.
    connect(m_startList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                // An invalid index means that no row is current any more; then there is no person
                // to tell of.
                if (index.isValid()) {
                    TellItemChosen(StartPersonNumber(m_startModel->Entry(index.row())));
                }
            });
    startColumn->addWidget(m_startList, 1);

    // Every option of the table gets its controls, of the kind the table gives, in the block
    // the form gives it; an option the form has no block for yet gets one of its own at the
    // end of the first column of options, so none is left without controls. Widgets are made
    // in the order Tab visits them.
    const std::span<const GraphOption> options = GraphOptions();
    // Sized once, before anything is stored: entry i belongs to option i of the table from here
    // on, and references into the vector are taken further down.
    m_controls.resize(options.size());
    std::vector<bool> placed(options.size(), false);
    const auto indexOf = [&](const GraphOption* option) {
        // The distance from the table's start, so the pointer must point into the table and not to
        // a copy of an option: the third entry gives 2.
        return static_cast<std::size_t>(option - options.data());
    };
    for (const FormColumn& column : FormColumns()) {
        for (const FormBlock& block : column.blocks) {
            for (const GraphOption* option : block.options) {
                placed[indexOf(option)] = true;
            }
        }
    }
    // A copy, because the shared columns are constant and the additions below belong to this
    // form's pass over the table.
    std::vector<FormColumn> columns = FormColumns();
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (!placed[i]) {
            // A set of radio buttons shows nothing of what it is about, so a Choice gets a box
            // with its label as the caption. The other kinds carry their label beside the control,
            // and a caption would repeat it.
            const bool choice = options[i].kind == GraphOptionKind::Choice;
            columns.front().blocks.push_back(
                {choice ? options[i].formLabel : std::string_view(), choice, {&options[i]}});
        }
    }
    auto* formRow = new QHBoxLayout(this);
    // Keeps the form from being made smaller than its contents need, also when translated texts
    // take more room.
    formRow->setSizeConstraint(QLayout::SetMinimumSize);
    formRow->setContentsMargins(8, 8, 8, 8);
    formRow->addLayout(startColumn, 1);
    for (const FormColumn& column : columns) {
        auto* columnLayout = new QVBoxLayout;
        columnLayout->setSpacing(6);
        // A box becomes the parent of the controls made in it; without a box they are children of
        // the form itself. The creation order within the loop sets the Tab order, so moving a
        // block in FormColumns() moves it for the keyboard too.
        for (const FormBlock& block : column.blocks) {
            // A group box round the block, or its caption as a heading above it.
            QWidget* holder = this;
            auto* blockLayout = new QVBoxLayout;
            blockLayout->setSpacing(0);  // a block's rows close together, as the form was drawn
            if (block.boxed) {
                auto* box = new QGroupBox(qtext(block.caption), this);
                box->setLayout(blockLayout);
                holder = box;
                columnLayout->addWidget(box);
            } else {
                if (!block.caption.empty()) {
                    blockLayout->addWidget(new QLabel(qtext(block.caption), this));
                }
                columnLayout->addLayout(blockLayout);
            }
            // Starts empty for each block: the first number field makes the label-and-field
            // layout, the block's later ones join it, and a block without number fields gets none.
            // Their labels and fields line up within the block that way.
            QFormLayout* fields = nullptr;
            for (const GraphOption* option : block.options) {
                OptionControls& controls = m_controls[indexOf(option)];
                switch (option->kind) {
                    case GraphOptionKind::Choice:
                        for (std::string_view choice : option->formChoices) {
                            // The buttons are kept in the order of formChoices. WriteRadioGroup
                            // and ReadRadioGroup are given the vector as it is, so the order of
                            // the table's texts and that of the option's values have to agree.
                            controls.radios.push_back(new QRadioButton(qtext(choice), holder));
                            blockLayout->addWidget(controls.radios.back());
                        }
                        break;
                    case GraphOptionKind::Flag:
                        controls.check = new QCheckBox(qtext(option->formLabel), holder);
                        blockLayout->addWidget(controls.check);
                        break;
                    case GraphOptionKind::Integer:
                    case GraphOptionKind::Number:
                        if (!fields) {
                            fields = new QFormLayout;
                            fields->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
                            fields->setVerticalSpacing(2);
                            fields->setHorizontalSpacing(6);
                            blockLayout->addLayout(fields);
                        }
                        controls.edit = new QLineEdit(holder);
                        controls.edit->setFixedWidth(units(kFieldWidth));
                        if (option->kind == GraphOptionKind::Integer) {
                            // The validator just keeps letters and minus signs out while typing.
                            // Its upper end is the largest int; the option's own range is tested
                            // when ReadControls reads the field.
                            controls.edit->setValidator(
                                new QIntValidator(0, 2147483647, controls.edit));
                            controls.edit->setAlignment(Qt::AlignRight);
                        }
                        // The label is a widget of its own, so the field is given the same text as
                        // its name for screen readers.
                        controls.edit->setAccessibleName(qtext(option->formLabel));
                        fields->addRow(new QLabel(qtext(option->formLabel), holder), controls.edit);
                        break;
                }
            }
        }
        columnLayout->addStretch(1);
        formRow->addLayout(columnLayout);
    }
    // Finds an option's controls by the settings member it changes. OptionOf aborts when the table
    // has no entry for that member, so removing an option from the table means removing its line
    // below as well.
    const auto controlsOf = [&](auto member) -> const OptionControls& {
        return m_controls[indexOf(&OptionOf(member))];
    };
    // These members point to the same widgets as m_controls, for direct access to single controls.
    // Reading and writing go through m_controls, so an option without such a member works all the
    // same.
    m_graphTypes = controlsOf(&Settings::m_nGraphType).radios;
    m_eachPersonOnce = controlsOf(&Settings::m_eachPersonOnce).check;
    m_pedigree = controlsOf(&Settings::m_nPedigree).radios;
    m_seeThru = controlsOf(&Settings::m_nSeeThru).radios;
    m_background = controlsOf(&Settings::m_nBackground).radios;
    m_above = controlsOf(&Settings::m_nGenerationsAbove).edit;
    m_below = controlsOf(&Settings::m_nGenerationsBelow).edit;
    m_firstName = controlsOf(&Settings::m_bShowFirstName).check;
    m_lastName = controlsOf(&Settings::m_bShowLastName).check;
    m_birthDate = controlsOf(&Settings::m_bShowBirthDate).check;
    m_deathDate = controlsOf(&Settings::m_bShowDeathDate).check;
    m_distanceX = controlsOf(&Settings::m_fDistanceX).edit;
    m_distanceY = controlsOf(&Settings::m_fDistanceY).edit;
    m_distanceZ = controlsOf(&Settings::m_fDistanceZ).edit;

    // Right: OK and Cancel.
    auto* buttons = new QVBoxLayout;
    m_ok = new QPushButton(Velkaro::tr("OK"), this);
    m_ok->setDefault(true);
    // OnOK's result is not used here: the form stays open whether or not a graph window appeared,
    // and the user can change an option and try again.
    connect(m_ok, &QPushButton::clicked, this, [this] { OnOK(); });
    // Cancel (and Escape) close the form as its window's close button does.
    m_cancel = new QPushButton(Velkaro::tr("Cancel"), this);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        // The parent is the frame window round the form. Closing that one, not the form, takes the
        // whole window away.
        if (QWidget* frame = parentWidget()) {
            frame->close();
        }
    });
    for (QPushButton* button : {m_ok, m_cancel}) {
        button->setMinimumWidth(units(kButtonWidth));
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    formRow->addLayout(buttons);
    // Each set of radio buttons is a group of its own. Tab stops at a group's checked button
    // only; the arrow keys move within the group.
    for (const OptionControls& controls : m_controls) {
        // Options with a check box or a field have no radio buttons and need no group.
        if (controls.radios.empty()) {
            continue;
        }
        // Radio buttons under one parent exclude one another by default, so two choices placed in
        // the same holder would act as a single set. A group of its own keeps each option's answer
        // independent.
        auto* exclusive = new QButtonGroup(this);
        for (QRadioButton* button : controls.radios) {
            exclusive->addButton(button);
            // The buttons start unchecked, so none is a Tab stop yet. WriteControls first checks
            // them in OnInitialUpdate, when the connection below is in place, and that makes the
            // checked one a stop.
            button->setFocusPolicy(Qt::ClickFocus);
            connect(button, &QRadioButton::toggled, button, [button](bool checked) {
                button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
            });
        }
    }
    // Where the focus is shows on the list and the buttons too (the style draws it on the
    // other controls).
    // (Only these take a style sheet: on the form it would change every control's measures.)
    m_startList->setStyleSheet("QListView:focus { border: 2px solid palette(highlight); }");
    for (QPushButton* button : {m_ok, m_cancel}) {
        button->setStyleSheet(
            "QPushButton { border: 1px solid palette(mid); border-radius: 3px;"
            " background: palette(button); }"
            "QPushButton:focus { border: 2px solid palette(highlight); }"
            "QPushButton:pressed { background: palette(midlight); }");
    }
    // Taken last, when the layout holds the lists, fields and buttons; earlier it would give too
    // small a size.
    setMinimumSize(formRow->minimumSize());
}

C3DFilterTreeDialog::~C3DFilterTreeDialog() {
    // The graph lives as long as the form that made it.
    if (CVelkaroDoc* document = Document()) {
        document->DeleteGraph();
    }
    // Asked for after the document was told to drop its graph, so that memory given up by that can
    // be counted in.
    framework::ReturnFreeMemoryWhenIdle();
}

void C3DFilterTreeDialog::OnTitleChanged() {
    if (GetDocument() && parentWidget()) {
        // "[*]" is Qt's placeholder for the modified mark: it shows as an asterisk while the
        // window is marked as modified, else as nothing. The title is set first, because
        // setWindowModified expects to find the placeholder in it.
        parentWidget()->setWindowTitle(QString::fromStdString(GetDocument()->GetTitle()) +
                                       "[*]: " + Velkaro::tr("Graph Options"));
        parentWidget()->setWindowModified(GetDocument()->IsModified());
    }
}

CVelkaroDoc* C3DFilterTreeDialog::Document() const {
    // Null both without a document and with one of another class, which is why callers test the
    // result before using it.
    return dynamic_cast<CVelkaroDoc*>(GetDocument());
}

void C3DFilterTreeDialog::OnInitialUpdate() {
    CVelkaroDoc* document = Document();
    if (!document) {
        return;
    }
    // The rows must be there before the listed person can be looked up and selected. The order is
    // shared with the model, not built by the form.
    m_startModel->SetPersons(&document->m_persons, document->StartOrder());
    const int listed = m_startModel->FindPrefix(document->m_settings.m_strListedPerson);
    // Without a match no row is selected, and OnOK then takes the graph's default start.
    if (listed >= 0) {
        const QModelIndex index = m_startModel->index(listed);
        // Sets the row as current and as selected in one call. OnOK asks for both, so a row that
        // was merely current would not count.
        m_startList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        m_startList->scrollTo(index, QAbstractItemView::PositionAtCenter);
    }
    WriteControls(C3DFilterDialogValue());  // the defaults, whatever the settings hold
    SpeakOptionsFormStep(this);
    framework::View::OnInitialUpdate();
}

void C3DFilterTreeDialog::OnUpdate(framework::View* sender, long hint) {
    framework::View::OnUpdate(sender, hint);
    CVelkaroDoc* document = Document();
    // Updates with another hint leave the persons as they were, so the list and the user's choice
    // are not touched.
    if (!document || hint != kHintNewPersons) {
        return;
    }
    const QModelIndex current = m_startList->currentIndex();
    // Noted as text before SetPersons, because the new persons may put the same entry in another
    // row, and the reset drops the current row.
    const std::string chosen = current.isValid() ? m_startModel->Entry(current.row()) : "";
    m_startModel->SetPersons(&document->m_persons, document->StartOrder());
    const int row = chosen.empty() ? -1 : m_startModel->FindPrefix(chosen);
    // A prefix can also match a longer entry, as "Tudor 82" begins "Tudor 827". Comparing the
    // whole text keeps the choice from slipping to somebody else; when the entry is gone, nothing
    // is selected.
    if (row >= 0 && m_startModel->Entry(row) == chosen) {
        const QModelIndex index = m_startModel->index(row);
        m_startList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        m_startList->scrollTo(index, QAbstractItemView::PositionAtCenter);
    }
}

void C3DFilterTreeDialog::keyPressEvent(QKeyEvent* event) {
    // A plain widget has no default button handling of its own, as a QDialog would, so Enter and
    // Escape are turned into clicks here. The keypad's Enter arrives with KeypadModifier, which is
    // masked out so that it counts as unmodified; Shift or Ctrl with Enter goes on to the base
    // class.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        m_ok->click();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        m_cancel->click();
        return;
    }
    framework::View::keyPressEvent(event);
}

void C3DFilterTreeDialog::WriteControls(const C3DFilterDialogValue& values) {
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        // Index i serves the table and m_controls alike, which holds because the constructor gave
        // them the same length and order.
        const GraphOption& option = GraphOptions()[i];
        const OptionControls& controls = m_controls[i];
        // Every kind travels as a double and is converted back for its control: a choice of 2
        // comes as 2.0 and checks by the integer 2, a flag counts as set when it is not 0.
        const double value = OptionValue(option, values);
        switch (option.kind) {
            case GraphOptionKind::Choice:
                framework::WriteRadioGroup(controls.radios, static_cast<int>(value));
                break;
            case GraphOptionKind::Flag:
                framework::WriteCheckBox(controls.check, value != 0 ? 1 : 0);
                break;
            case GraphOptionKind::Integer:
                framework::WriteInteger(controls.edit, static_cast<int>(value));
                break;
            case GraphOptionKind::Number:
                framework::WriteNumber(controls.edit, static_cast<float>(value));
                break;
        }
    }
}

// Reads the controls in table order and stops at the first field that is refused. By then earlier
// options have already been written to `values`, so a caller has to pass a copy it can throw away,
// as OnOK does.
bool C3DFilterTreeDialog::ReadControls(C3DFilterDialogValue& values) {
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        const GraphOption& option = GraphOptions()[i];
        const OptionControls& controls = m_controls[i];
        switch (option.kind) {
            case GraphOptionKind::Choice:
                SetOptionValue(option, framework::ReadRadioGroup(controls.radios), values);
                break;
            case GraphOptionKind::Flag:
                SetOptionValue(option, framework::ReadCheckBox(controls.check), values);
                break;
            case GraphOptionKind::Integer: {
                int value = 0;
                // The limits come from the table, so a changed range there takes effect here
                // without a change to the form.
                if (!framework::ReadInteger(controls.edit, value, static_cast<int>(option.low),
                                            static_cast<int>(option.high))) {
                    return false;
                }
                SetOptionValue(option, value, values);
                break;
            }
            case GraphOptionKind::Number: {
                float value = 0;
                // The limits are narrowed to float like the value itself, so that both are
                // compared in the same precision.
                if (!framework::ReadNumber(controls.edit, value, static_cast<float>(option.low),
                                           static_cast<float>(option.high))) {
                    return false;
                }
                SetOptionValue(option, value, values);
                break;
            }
        }
    }
    return true;
}

// Nothing is stored in the document here: OpenGraphWindow does that with the values it is given.
// False therefore stands for a missing document, a refused field or a graph window that did not
// open.
bool C3DFilterTreeDialog::OnOK() {
    CVelkaroDoc* document = Document();
    // Starts from the document's settings and not from the defaults, so that members without a
    // control on the form keep their values through ReadControls.
    C3DFilterDialogValue values = document ? document->m_settings : C3DFilterDialogValue();
    if (!document || !ReadControls(values)) {
        return false;  // the settings keep their earlier values
    }
    const QModelIndex current = m_startList->currentIndex();
    // The two differ: a Ctrl click can take the selection off a row that stays current, and such a
    // row is not taken as the user's choice.
    const bool selected = current.isValid() && m_startList->selectionModel()->isSelected(current);
    // The entry chosen, read once, here: without one the graph starts at the first person.
    values.m_strStartPerson = selected ? m_startModel->Entry(current.row()) : std::string();
    // The number is taken from the entry's own text and not from the row, since rows follow the
    // list's order and not the person array.
    return OpenGraphWindow(this, *document, values, StartPersonNumber(values.m_strStartPerson));
}

#include "shell/options_form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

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

// The form's height in dialog units, as designed.
constexpr int kFormHeight = 212;
// The person list's widening, and where the designed options begin (right of the list).
constexpr int kListWidening = 45;
constexpr int kOptionsLeft = 115;

// Where the form shows an option, in dialog units, found by the option's caption; in the
// order Tab visits them. Choices: the group box (x, y, width, height) and each button's row
// (y, width) at controlX. Fields: the label (x, y, width) and the field at (controlX,
// controlY). Flags: the check box (x, y, width).
struct FormPlace {
    std::string_view caption;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int controlX = 0;
    int controlY = 0;
    std::vector<std::pair<int, int>> rows;
};

FormPlace Choices(std::string_view caption, int x, int y, int width, int height, int buttonX,
                  std::vector<std::pair<int, int>> rows) {
    return {caption, x, y, width, height, buttonX, 0, std::move(rows)};
}
FormPlace Field(std::string_view caption, int labelX, int labelY, int labelWidth, int x, int y) {
    return {caption, labelX, labelY, labelWidth, 0, x, y, {}};
}
FormPlace Flag(std::string_view caption, int x, int y, int width) {
    return {caption, x, y, width, 0, 0, 0, {}};
}

const std::vector<FormPlace>& FormPlaces() {
    static const std::vector<FormPlace> places = {
        Choices("Graph Type", 120, 10, 95, 72, 128, {{22, 81}, {32, 43}, {43, 53}, {53, 78}}),
        Flag("Each person once", 128, 67, 80),
        Choices("Child Connected to Pedigree", 120, 88, 95, 35, 128, {{99, 43}, {111, 42}}),
        Choices("Person See Thru", 120, 131, 65, 35, 128, {{141, 27}, {152, 28}}),
        Choices("Graph Background", 120, 170, 65, 35, 125, {{181, 33}, {192, 33}}),
        Field("Above", 235, 23, 22, 265, 23),
        Field("Below", 235, 46, 20, 265, 46),
        Flag("First Name", 235, 85, 49),
        Flag("Last Name", 235, 95, 49),
        Flag("Birth Date", 235, 105, 45),
        Flag("Death Date", 235, 115, 50),
        Flag("Readable dates", 235, 125, 62),
        Field("Children (X)", 236, 148, 35, 295, 146),
        Field("Generations (Y)", 236, 168, 48, 295, 165),
        Field("Marriages (Z)", 237, 188, 41, 295, 185),
    };
    return places;
}

// A place under the form's design for an option it has none for, from `bottom` down; moves
// `bottom` below it.
FormPlace PlaceBelow(const GraphOption& option, int& bottom) {
    FormPlace at{option.formLabel, 120, bottom, 95, 0, 0, 0, {}};
    switch (option.kind) {
        case GraphOptionKind::Choice:
            at.height = 14 + 11 * static_cast<int>(option.formChoices.size());
            at.controlX = 128;
            break;
        case GraphOptionKind::Flag:
            at.x = 128;
            at.height = 10;
            break;
        case GraphOptionKind::Integer:
        case GraphOptionKind::Number:
            at.height = 14;
            at.controlX = 235;
            at.controlY = bottom;
            break;
    }
    bottom += at.height + 6;
    return at;
}

}  // namespace

void StartPersonModel::SetPersons(const PersonArray* persons,
                                  std::shared_ptr<const std::vector<std::uint32_t>> order) {
    beginResetModel();
    m_persons = persons;
    m_order = persons && order ? std::move(order) : nullptr;
    endResetModel();
}

std::string StartPersonModel::Entry(int row) const {
    const std::uint32_t person = (*m_order)[static_cast<std::size_t>(row)];
    return person < m_persons->size() ? StartEntryOf((*m_persons)[person]) : std::string();
}

int StartPersonModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_order ? 0 : static_cast<int>(m_order->size());
}

QVariant StartPersonModel::data(const QModelIndex& index, int role) const {
    const bool known = role == Qt::DisplayRole || role == Qt::ToolTipRole || role == NameRole ||
                       role == NumberRole;
    if (!known || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const std::uint32_t person = (*m_order)[static_cast<std::size_t>(index.row())];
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
    if (role != Qt::DisplayRole) {
        return QString::fromStdString(name);
    }
    return QString::fromStdString(name + std::string(kStartEntryNumberGap) +
                                  std::to_string(entry.m_number));
}

QSize StartPersonDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    return {1, QStyledItemDelegate::sizeHint(option, index).height()};
}

void StartPersonDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    // The row's background and focus as the style draws them, then the number at the right
    // and the name before it, cut at its end where it is too long.
    QStyleOptionViewItem row = option;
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
    const QString shown =
        metrics.elidedText(name, Qt::ElideRight, std::max(0, text.width() - numberWidth - gap));
    painter->save();
    painter->setPen(row.palette.color(QPalette::Normal, (row.state & QStyle::State_Selected)
                                                            ? QPalette::HighlightedText
                                                            : QPalette::Text));
    painter->setFont(row.font);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    painter->drawText(text, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, number);
    painter->restore();
}

int StartPersonModel::FindPrefix(const std::string& prefix) const {
    if (!m_order) {
        return -1;
    }
    return framework::SortsByLanguage() ? ScanStartPrefix(*m_persons, *m_order, prefix)
                                        : FindStartPrefix(*m_persons, *m_order, prefix);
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
    // The person list is wider than the form was first designed with, so that most names
    // show whole: everything right of it moves over by as much.
    auto place = [&](QWidget* widget, int x, int y, int width, int height) {
        if (x >= kOptionsLeft) {
            x += kListWidening;
        }
        const bool text = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget);
        const int pixels = static_cast<int>(width * unitX);
        widget->setGeometry(static_cast<int>(x * unitX), static_cast<int>(y * unitY),
                            text ? std::max(pixels, widget->sizeHint().width()) : pixels,
                            static_cast<int>(height * unitY));
        return widget;
    };
    // The form's texts and the options table's, in the user's language.
    const auto qtext = [](std::string_view text) { return Velkaro::tr(std::string(text).c_str()); };
    auto label = [&](std::string_view text, int x, int y, int width, int height) {
        place(new QLabel(qtext(text), this), x, y, width, height);
    };
    auto group = [&](std::string_view text, int x, int y, int width, int height) {
        place(new QGroupBox(qtext(text), this), x, y, width, height)->lower();
    };
    auto radio = [&](std::string_view text, int x, int y, int width, int height) {
        return static_cast<QRadioButton*>(
            place(new QRadioButton(qtext(text), this), x, y, width, height));
    };
    auto edit = [&](int x, int y, bool digits) {
        auto* line = static_cast<QLineEdit*>(place(new QLineEdit(this), x, y, 40, 14));
        if (digits) {
            line->setValidator(new QIntValidator(0, 2147483647, line));
            line->setAlignment(Qt::AlignRight);
        }
        return line;
    };
    auto check = [&](std::string_view text, int x, int y, int width) {
        return static_cast<QCheckBox*>(place(new QCheckBox(qtext(text), this), x, y, width, 10));
    };
    // Every option of the table gets its controls, of the kind the table gives, at the place
    // the form's design gives it; an option the design has no place for yet goes below the
    // rest, so none is left without controls.
    label("Starting Person (Select one)", 5, 10, 95, 8);
    m_startList =
        static_cast<QListView*>(place(new QListView(this), 5, 25, 105 + kListWidening, 175));
    m_startModel = new StartPersonModel(m_startList);
    m_startList->setModel(m_startModel);
    m_startList->setItemDelegate(new StartPersonDelegate(m_startList));
    m_startList->setUniformItemSizes(true);  // a million entries list at once
    m_startList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_startList->setAccessibleName(qtext("Starting Person (Select one)"));
    group("Number of Generations shown", 230, 11, 100, 59);
    label("Information to show", 233, 75, 78, 8);
    group("Graph Object Distance", 230, 135, 120, 70);
    const std::span<const GraphOption> options = GraphOptions();
    m_controls.resize(options.size());
    std::vector<const GraphOption*> inFormOrder;
    std::vector<FormPlace> placeOf(options.size());
    for (const FormPlace& designed : FormPlaces()) {
        for (std::size_t i = 0; i < options.size(); ++i) {
            if (options[i].formLabel == designed.caption) {
                inFormOrder.push_back(&options[i]);
                placeOf[i] = designed;
            }
        }
    }
    int bottom = kFormHeight;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (std::find(inFormOrder.begin(), inFormOrder.end(), &options[i]) == inFormOrder.end()) {
            inFormOrder.push_back(&options[i]);
            placeOf[i] = PlaceBelow(options[i], bottom);
        }
    }
    for (const GraphOption* option : inFormOrder) {
        const std::size_t i = static_cast<std::size_t>(option - options.data());
        const FormPlace& at = placeOf[i];
        OptionControls& controls = m_controls[i];
        switch (option->kind) {
            case GraphOptionKind::Choice:
                group(option->formLabel, at.x, at.y, at.width, at.height);
                for (std::size_t c = 0; c < option->formChoices.size(); ++c) {
                    // A choice the design has no row for goes under the group's last.
                    const auto [rowY, rowWidth] =
                        c < at.rows.size()
                            ? at.rows[c]
                            : std::pair{at.y + 12 + 11 * static_cast<int>(c), at.width - 10};
                    controls.radios.push_back(
                        radio(option->formChoices[c], at.controlX, rowY, rowWidth, 10));
                }
                break;
            case GraphOptionKind::Flag:
                controls.check = check(option->formLabel, at.x, at.y, at.width);
                break;
            case GraphOptionKind::Integer:
            case GraphOptionKind::Number:
                label(option->formLabel, at.x, at.y, at.width, 8);
                controls.edit =
                    edit(at.controlX, at.controlY, option->kind == GraphOptionKind::Integer);
                controls.edit->setAccessibleName(qtext(option->formLabel));  // for screen readers
                break;
        }
    }
    const auto controlsOf = [&](auto member) -> const OptionControls& {
        return m_controls[static_cast<std::size_t>(&OptionOf(member) - options.data())];
    };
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
    m_ok =
        static_cast<QPushButton*>(place(new QPushButton(Velkaro::tr("OK"), this), 336, 14, 50, 14));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, [this] { OnOK(); });
    // Cancel (and Escape) close the form as its window's close button does.
    m_cancel = static_cast<QPushButton*>(
        place(new QPushButton(Velkaro::tr("Cancel"), this), 336, 32, 50, 14));
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (QWidget* frame = parentWidget()) {
            frame->close();
        }
    });
    // Each set of radio buttons is a group of its own. Tab stops at a group's checked button
    // only; the arrow keys move within the group.
    for (const OptionControls& controls : m_controls) {
        if (controls.radios.empty()) {
            continue;
        }
        auto* exclusive = new QButtonGroup(this);
        for (QRadioButton* button : controls.radios) {
            exclusive->addButton(button);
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
    setMinimumSize(static_cast<int>((392 + kListWidening) * unitX),
                   static_cast<int>(bottom * unitY));
}

C3DFilterTreeDialog::~C3DFilterTreeDialog() {
    // The graph lives as long as the form that made it.
    if (CVelkaroDoc* document = Document()) {
        document->DeleteGraph();
    }
    framework::ReturnFreeMemoryWhenIdle();
}

void C3DFilterTreeDialog::OnTitleChanged() {
    if (GetDocument() && parentWidget()) {
        parentWidget()->setWindowTitle(QString::fromStdString(GetDocument()->GetTitle()) +
                                       "[*]: " + Velkaro::tr("Graph Options"));
        parentWidget()->setWindowModified(GetDocument()->IsModified());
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
    m_startModel->SetPersons(&document->m_persons, document->StartOrder());
    const int listed = m_startModel->FindPrefix(document->m_settings.m_strListedPerson);
    if (listed >= 0) {
        const QModelIndex index = m_startModel->index(listed);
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
    if (!document || hint != kHintNewPersons) {
        return;
    }
    const QModelIndex current = m_startList->currentIndex();
    const std::string chosen = current.isValid() ? m_startModel->Entry(current.row()) : "";
    m_startModel->SetPersons(&document->m_persons, document->StartOrder());
    const int row = chosen.empty() ? -1 : m_startModel->FindPrefix(chosen);
    if (row >= 0 && m_startModel->Entry(row) == chosen) {
        const QModelIndex index = m_startModel->index(row);
        m_startList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        m_startList->scrollTo(index, QAbstractItemView::PositionAtCenter);
    }
}

void C3DFilterTreeDialog::keyPressEvent(QKeyEvent* event) {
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
        const GraphOption& option = GraphOptions()[i];
        const OptionControls& controls = m_controls[i];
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
                if (!framework::ReadInteger(controls.edit, value, static_cast<int>(option.low),
                                            static_cast<int>(option.high))) {
                    return false;
                }
                SetOptionValue(option, value, values);
                break;
            }
            case GraphOptionKind::Number: {
                float value = 0;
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

bool C3DFilterTreeDialog::OnOK() {
    CVelkaroDoc* document = Document();
    C3DFilterDialogValue values = document ? document->m_settings : C3DFilterDialogValue();
    if (!document || !ReadControls(values)) {
        return false;  // the settings keep their earlier values
    }
    const QModelIndex current = m_startList->currentIndex();
    const bool selected = current.isValid() && m_startList->selectionModel()->isSelected(current);
    // The entry chosen, read once, here: without one the graph starts at the first person.
    values.m_strStartPerson = selected ? m_startModel->Entry(current.row()) : std::string();
    return OpenGraphWindow(this, *document, values, StartPersonNumber(values.m_strStartPerson));
}

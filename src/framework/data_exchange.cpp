/*
 * Copies values between form controls and the caller's variables, one pair of functions for each
 * kind of control. The two line-edit readers parse the text, check the range and assign the output
 * only once both succeed; otherwise they end in one shared helper that reports the problem and
 * returns false. The radio, check box and list functions have no failure result: a group or list
 * with nothing chosen has a value of its own.
 */
#include "framework/data_exchange.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>

#include "base/translation.h"
#include "framework/message_box.h"

namespace framework {

namespace {

// The user's locale, its decimal separator and no group separators ("1.5" is not 15 in
// German).
QLocale UserLocale() {
    QLocale locale;
    // Rejecting separators makes "1.5" fail under a German locale, which sends ReadNumber on to
    // its second parse.
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

QString Number(double value) {
    // Seven significant digits hide the noise of a float widened to double: 0.1f is 0.10000000149
    // as a double and shows as 0.1. From 10000000 up the text takes exponent form.
    return UserLocale().toString(value, 'g', 7);
}

bool Fail(QLineEdit* edit, const QString& message) {
    ShowMessage(edit->window(), message, edit->window()->windowTitle(), MessageButtons::Ok,
                MessageIcon::Warning);
    // Focus and selection together let the user's next typing replace the rejected text.
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    return false;
}

}  // namespace

QString IntegerRangeMessage(int minimum, int maximum) {
    return Velkaro::tr("Please enter an integer between %1 and %2.").arg(minimum).arg(maximum);
}

QString NumberRangeMessage(double minimum, double maximum) {
    return Velkaro::tr("Please enter a number between %1 and %2.")
        .arg(Number(minimum), Number(maximum));
}

bool ReadInteger(QLineEdit* edit, int& value, int minimum, int maximum) {
    bool ok = false;
    // An empty field, "1.5" or a number too large for int gives 0 with ok false, so the range test
    // alone would let it pass as 0.
    const int read = edit->text().trimmed().toInt(&ok);
    if (!ok || read < minimum || read > maximum) {
        return Fail(edit, IntegerRangeMessage(minimum, maximum));
    }
    value = read;
    return true;
}

bool ReadNumber(QLineEdit* edit, float& value, float minimum, float maximum) {
    // The user's decimal separator ("1,5" in German), or the point any keyboard has.
    const QString text = edit->text().trimmed();
    bool ok = false;
    // In German "1,5" is read here, while "1.5" fails here and is read by the second parse. In
    // English "1,5" fails both.
    double read = UserLocale().toDouble(text, &ok);
    if (!ok) {
        read = text.toDouble(&ok);
    }
    // Written so that "nan" fails too: it compares false with every bound.
    if (!ok || !(read >= minimum && read <= maximum)) {
        return Fail(edit, NumberRangeMessage(minimum, maximum));
    }
    // The range was checked in double. Narrowing cannot leave it, as both bounds are floats
    // themselves and rounding keeps the order.
    value = static_cast<float>(read);
    return true;
}

void WriteInteger(QLineEdit* edit, int value) {
    edit->setText(QString::number(value));
}

void WriteNumber(QLineEdit* edit, float value) {
    edit->setText(Number(value));
}

int ReadRadioGroup(const std::vector<QRadioButton*>& buttons) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->isChecked()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void WriteRadioGroup(const std::vector<QRadioButton*>& buttons, int index) {
    // Buttons of one group are exclusive only while one of them is checked; allow none.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Qt refuses to uncheck the checked button of an exclusive group, so with exclusivity left
        // on an index of -1 would keep the old choice.
        buttons[i]->setAutoExclusive(false);
        buttons[i]->setChecked(static_cast<int>(i) == index);
        buttons[i]->setAutoExclusive(true);
    }
}

int ReadCheckBox(const QCheckBox* box) {
    return box->isChecked() ? 1 : 0;
}

void WriteCheckBox(QCheckBox* box, int value) {
    box->setChecked(value != 0);
}

QString ReadListBoxString(const QAbstractItemView* list) {
    const QModelIndex current = list->currentIndex();
    // A current row can be deselected and stay current, so both are tested. Validity comes first:
    // a list without a model has no selection model to ask.
    return current.isValid() && list->selectionModel()->isSelected(current)
               ? current.data(Qt::DisplayRole).toString()
               : QString();
}

void WriteListBoxString(QAbstractItemView* list, const QString& value) {
    QAbstractItemModel* model = list->model();
    const QModelIndexList found = model && model->rowCount() > 0
                                      ? model->match(model->index(0, 0, list->rootIndex()),
                                                     Qt::DisplayRole, value, 1, Qt::MatchStartsWith)
                                      : QModelIndexList();
    if (found.isEmpty()) {
        if (list->selectionModel()) {
            // This resets the current index as well as the selection.
            list->selectionModel()->clear();
        }
        return;
    }
    list->selectionModel()->setCurrentIndex(found.front(), QItemSelectionModel::ClearAndSelect);
    list->scrollTo(found.front());
}

}  // namespace framework

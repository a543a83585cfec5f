#include "framework/data_exchange.h"

#include <QLineEdit>

#include "framework/message_box.h"

namespace framework {

namespace {

QString Number(double value) {
    return QString::number(value, 'g', 7);
}

bool Fail(QLineEdit* edit, const QString& message) {
    ShowMessage(edit->window(), message, edit->window()->windowTitle());
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    return false;
}

}  // namespace

QString IntegerRangeMessage(int minimum, int maximum) {
    return QString("Please enter an integer between %1 and %2.").arg(minimum).arg(maximum);
}

QString NumberRangeMessage(double minimum, double maximum) {
    return QString("Please enter a number between %1 and %2.")
        .arg(Number(minimum), Number(maximum));
}

bool ReadInteger(QLineEdit* edit, int& value, int minimum, int maximum) {
    bool ok = false;
    const int read = edit->text().trimmed().toInt(&ok);
    if (!ok || read < minimum || read > maximum) {
        return Fail(edit, IntegerRangeMessage(minimum, maximum));
    }
    value = read;
    return true;
}

bool ReadNumber(QLineEdit* edit, float& value, float minimum, float maximum) {
    bool ok = false;
    const double read = edit->text().trimmed().toDouble(&ok);
    if (!ok || read < minimum || read > maximum) {
        return Fail(edit, NumberRangeMessage(minimum, maximum));
    }
    value = static_cast<float>(read);
    return true;
}

void WriteInteger(QLineEdit* edit, int value) {
    edit->setText(QString::number(value));
}

void WriteNumber(QLineEdit* edit, float value) {
    edit->setText(Number(value));
}

}  // namespace framework

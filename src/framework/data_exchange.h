// Moving values between form controls and members, with the usual range checks: a value that
// cannot be read or lies outside its range shows the standard message, takes the focus to the
// control, and stops the exchange.
#pragma once

#include <QString>

#include <vector>

class QAbstractItemView;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace framework {

// "Please enter an integer between 0 and 999."
QString IntegerRangeMessage(int minimum, int maximum);
// "Please enter a number between 1 and 5."
QString NumberRangeMessage(double minimum, double maximum);

// Control to member. On failure shows the message (owner: the control's window), focuses
// and selects the control, and returns false; `value` is unchanged.
bool ReadInteger(QLineEdit* edit, int& value, int minimum, int maximum);
bool ReadNumber(QLineEdit* edit, float& value, float minimum, float maximum);
// Member to control.
void WriteInteger(QLineEdit* edit, int value);
void WriteNumber(QLineEdit* edit, float value);

// A radio group's value is the index of its checked button in the given order, -1 when none.
int ReadRadioGroup(const std::vector<QRadioButton*>& buttons);
void WriteRadioGroup(const std::vector<QRadioButton*>& buttons, int index);
// A check box's value: 0 or 1.
int ReadCheckBox(const QCheckBox* box);
void WriteCheckBox(QCheckBox* box, int value);
// A list's value is the text of its current row, "" when none. Writing selects the first
// row whose text begins with the value, ignoring case, or none when no row does. Works on
// any model, so long lists can be model-based views.
QString ReadListBoxString(const QAbstractItemView* list);
void WriteListBoxString(QAbstractItemView* list, const QString& value);

}  // namespace framework

/*
 * A search line that reports to its owner through callbacks: one for each change of the text, one
 * for leaving the field towards the list, and one after Escape has closed it. It does no searching
 * itself; the owner passes the counts back for display.
 */
#include "shell/person_find_bar.h"

#include "base/translation.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

PersonFindBar::PersonFindBar(QWidget* parent)
    : QWidget(parent), m_field(new QLineEdit(this)), m_count(new QLabel(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    auto* label = new QLabel(Velkaro::tr("F&ind:"), this);
    label->setBuddy(m_field);
    m_field->setPlaceholderText(Velkaro::tr("First or last name, or number"));
    m_field->setAccessibleName(Velkaro::tr("Find Person"));
    m_field->setClearButtonEnabled(true);
    // The filter sees the field's keys before the field does.
    m_field->installEventFilter(this);
    layout->addWidget(label);
    layout->addWidget(m_field, 1);
    layout->addWidget(m_count);
    connect(m_field, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The callback is looked up at each change, so it can be set after construction.
        if (m_search) {
            m_search(text);
        }
    });
    m_field->setEnabled(false);
    hide();
}

void PersonFindBar::Open() {
    // A disabled field cannot take the focus, so enabling comes first.
    m_field->setEnabled(true);
    show();
    m_field->selectAll();
    m_field->setFocus(Qt::ShortcutFocusReason);
}

void PersonFindBar::Close() {
    // Clearing a field that has text runs the search callback with an empty text. The count is
    // cleared afterwards, so one written by that callback does not stay.
    m_field->clear();
    m_count->clear();
    // Disabled, the hidden field can be given neither the keyboard nor typed letters.
    m_field->setEnabled(false);
    hide();
}

bool PersonFindBar::Searching() const {
    return !m_field->text().isEmpty();
}

void PersonFindBar::ShowCount(std::size_t found, std::size_t all) {
    m_count->setText(Velkaro::tr("%1 of %2 persons").arg(found).arg(all));
}

bool PersonFindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_field || event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Keypad Enter carries the keypad modifier and must pass; keys with Shift, Ctrl or Alt go on
    // to the field.
    if (key->modifiers() & ~Qt::KeypadModifier) {
        return false;
    }
    switch (key->key()) {
        case Qt::Key_Escape:
            // The search is already cleared when the owner's callback runs.
            Close();
            if (m_close) {
                m_close();
            }
            return true;
        case Qt::Key_Down:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_leave) {
                m_leave();
            }
            return true;
        default:
            return false;
    }
}

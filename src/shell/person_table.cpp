/*
 * A table view that treats a row as one person: its keys and its menu act on the current row,
 * whatever the column. Typed text goes through keyboardSearch to FindByName, which searches only
 * the rows the model shows, and GoToRow makes the row found current, as it does for Home, End and
 * a right click on a row. Opening a person and handling Escape are left to callbacks; without an
 * open callback no menu appears.
 */
#include "shell/person_table.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <algorithm>

#include "family/text_encoding.h"
#include "framework/application.h"
#include "scene/command_ids.h"
#include "shell/person_list_model.h"

namespace {

constexpr int kFirstNameColumn = 1;
constexpr int kLastNameColumn = 2;

bool IsAscii(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            return false;
        }
    }
    return true;
}

// Whether the stored bytes begin with the ASCII text, ignoring ASCII case.
bool BeginsWithAscii(const std::string& bytes, const QByteArray& text) {
    // A name shorter than the text cannot begin with it, and the loop below relies on this to stay
    // inside bytes.
    if (bytes.size() < static_cast<std::size_t>(text.size())) {
        return false;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto fold = [](char c) {
            // Capital and small ASCII letters lie 32 apart: 'A' is 65 and 'a' is 97. Other bytes,
            // such as those of accented letters, stay as they are.
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
        };
        if (fold(bytes[static_cast<std::size_t>(i)]) != fold(text[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

PersonTable::PersonTable(QWidget* parent) : QTableView(parent) {
    // Started here because keyboardSearch reads elapsed() at the first key, and that is undefined
    // for a timer never started.
    m_lastKey.start();
}

void PersonTable::SetPersons(PersonListModel* model) {
    m_persons = model;
    setModel(model);
}

int PersonTable::FindByName(const QString& text, int from) const {
    const int rows = m_persons ? m_persons->rowCount() : 0;
    if (rows == 0 || text.isEmpty()) {
        return -1;
    }
    // Names of plain letters are compared as stored, without decoding each row.
    const bool ascii = IsAscii(text);
    // Used only when ascii is true; other text may not fit Latin-1 and is compared with the
    // decoded names.
    const QByteArray asciiText = text.toLatin1();
    const auto matches = [&](int row) {
        const std::size_t person = m_persons->PersonAt(row);
        for (const int column : {kLastNameColumn, kFirstNameColumn}) {
            const std::string bytes = m_persons->CellText(person, column);
            if (ascii ? BeginsWithAscii(bytes, asciiText)
                      : QString::fromStdString(DecodeForDisplay(bytes))
                            .startsWith(text, Qt::CaseInsensitive)) {
                return true;
            }
        }
        return false;
    };
    const int start = std::clamp(from, 0, rows - 1);
    for (int i = 0; i < rows; ++i) {
        // With 5 rows and a start of 3 the rows are tried in the order 3, 4, 0, 1, 2, so each is
        // tested once at most.
        const int row = (start + i) % rows;
        if (matches(row)) {
            return row;
        }
    }
    return -1;
}

QSize PersonTable::sizeHint() const {
    constexpr int kRowsShown = 20;
    const int frame = 2 * frameWidth();
    // Both scroll bars are counted in even while hidden, so that their appearing takes no room
    // from the columns or the twenty rows.
    const int width =
        horizontalHeader()->length() + verticalScrollBar()->sizeHint().width() + frame;
    const int height = horizontalHeader()->sizeHint().height() +
                       kRowsShown * verticalHeader()->defaultSectionSize() +
                       horizontalScrollBar()->sizeHint().height() + frame;
    return {width, height};
}

void PersonTable::keyboardSearch(const QString& search) {
    if (search.isEmpty()) {
        return;
    }
    // Read before the restart, which sets the time back to zero.
    const bool continuing = m_lastKey.elapsed() <= QApplication::keyboardInputInterval();
    m_lastKey.restart();
    const int current = currentIndex().isValid() ? currentIndex().row() : 0;
    // Typing on within the interval narrows the search from the current person; a new
    // search starts after it, so that the same letter again goes to the next person.
    m_search = continuing ? m_search + search : search;
    // Typing "m" and then "a" in time looks for "ma" from the current row on, so a current person
    // named Martin stays current.
    int row = FindByName(m_search, continuing ? current : current + 1);
    if (row < 0 && continuing) {
        m_search = search;  // nobody begins so: start again with the last key
        row = FindByName(m_search, current + 1);
    }
    if (row >= 0) {
        GoToRow(row);
    }
}

void PersonTable::GoToRow(int row) {
    // Keeps the current column; column 0 serves only while nothing is current.
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    const QModelIndex index = model()->index(row, column);
    selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

void PersonTable::keyPressEvent(QKeyEvent* event) {
    // Keys on the keypad, such as its Enter, carry KeypadModifier, which would make the
    // comparisons with NoModifier fail.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int rows = model() ? model()->rowCount() : 0;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (modifiers == Qt::NoModifier && currentIndex().isValid() && m_open) {
                m_open(currentIndex().row());
                event->accept();
                return;
            }
            break;
        case Qt::Key_Home:
        case Qt::Key_End:
            // A list of persons: the first or the last person, not the first or last column.
            if ((modifiers == Qt::NoModifier || modifiers == Qt::ControlModifier) && rows > 0) {
                GoToRow(event->key() == Qt::Key_Home ? 0 : rows - 1);
                event->accept();
                return;
            }
            break;
        case Qt::Key_Escape:
            // When the handler returns false, the key goes on to the base class.
            if (modifiers == Qt::NoModifier && m_escape && m_escape()) {
                event->accept();
                return;
            }
            break;
        case Qt::Key_F10:
            if (modifiers == Qt::ShiftModifier) {
                ShowMenu(visualRect(currentIndex()).center());
                event->accept();
                return;
            }
            break;
        default:
            break;
    }
    QTableView::keyPressEvent(event);
}

void PersonTable::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Mouse) {
        const QModelIndex index = indexAt(event->pos());
        // The clicked row becomes current first, because ShowMenu acts on the current row.
        if (index.isValid()) {
            GoToRow(index.row());
        }
        ShowMenu(event->pos());
    } else {
        ShowMenu(visualRect(currentIndex()).center());
    }
    event->accept();
}

void PersonTable::ShowMenu(const QPoint& where) {
    if (!currentIndex().isValid() || !m_open) {
        return;
    }
    QMenu menu(this);
    const int row = currentIndex().row();
    menu.addAction(kOpenFormText, this, [this, row] { m_open(row); });
    menu.addAction(kRelationshipText, this, [] {
        if (framework::Application* application = framework::Application::Instance()) {
            application->RouteCommand(ID_RELATIONSHIP);
        }
    });
    // The position is in the viewport's coordinates, which leave out the headers, so the viewport
    // has to map it. exec returns once the menu has closed, which lets the menu live on the stack.
    menu.exec(viewport()->mapToGlobal(where));
}

// The person list's table: a table view that a keyboard user can work with as with a list
// of persons. Return or Enter opens the graph options for the current person (as a double
// click does), the context-menu key (or Shift+F10) offers it in a menu, Home and End
// (Ctrl+Home, Ctrl+End) go to the first and the last person, and typing finds a person by
// the beginning of the last or the first name, from whichever column is current.
#pragma once

#include <QElapsedTimer>
#include <QTableView>

#include <functional>

class PersonListModel;

class PersonTable : public QTableView {
public:
    explicit PersonTable(QWidget* parent = nullptr);

    // Called with the row whose graph options the user asked for.
    void SetOpenHandler(std::function<void(int row)> open) { m_open = std::move(open); }
    // Escape: true when the handler did something with it (cleared a search).
    void SetEscapeHandler(std::function<bool()> escape) { m_escape = std::move(escape); }
    void SetPersons(PersonListModel* model);

    // The first row from `from` on (wrapping round) whose last or first name begins with
    // `text`, ignoring case; -1 when none does.
    int FindByName(const QString& text, int from) const;

    void keyboardSearch(const QString& search) override;
    // Wide enough for every column, about twenty persons high.
    QSize sizeHint() const override;

    // The text of the context menu's item.
    static constexpr const char* kOpenFormText = "&Graph Options...";
    static constexpr const char* kRelationshipText = "&Relationship...";

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void GoToRow(int row);
    void ShowMenu(const QPoint& where);

    PersonListModel* m_persons = nullptr;
    std::function<void(int row)> m_open;
    std::function<bool()> m_escape;
    QString m_search;
    QElapsedTimer m_lastKey;
};

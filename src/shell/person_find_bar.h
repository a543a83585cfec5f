// The person list's search field (Edit > Find Person): typing shows only the persons whose
// name or number holds what was typed; Escape clears it and closes the bar; Down, Return or
// Enter go on to the list's first person found. A search is never hidden: the bar shows while
// its field holds text, and a closed bar's field takes no keys.
#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;

class PersonFindBar : public QWidget {
public:
    explicit PersonFindBar(QWidget* parent = nullptr);

    // Called with the text after every change.
    void SetSearchHandler(std::function<void(const QString& text)> search) {
        m_search = std::move(search);
    }
    // Called when the user goes on to the list (Down, Return, Enter).
    void SetLeaveHandler(std::function<void()> leave) { m_leave = std::move(leave); }
    // Called after Escape has cleared and closed the bar.
    void SetCloseHandler(std::function<void()> close) { m_close = std::move(close); }

    // Shows the bar with its text selected and the keyboard in it.
    void Open();
    // Clears the text (a search for everybody) and hides the bar.
    void Close();
    // "3 of 62 persons".
    void ShowCount(std::size_t found, std::size_t all);
    // Whether a search narrows the list.
    bool Searching() const;
    QLineEdit* Field() const { return m_field; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_field;
    QLabel* m_count;
    std::function<void(const QString&)> m_search;
    std::function<void()> m_leave;
    std::function<void()> m_close;
};

// The graph options form: the starting person and the graph's options; OK lays the graph
// out and opens a 3D window on it.
#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include <memory>
#include <string>
#include <vector>

#include "family/person.h"
#include "framework/view.h"
#include "layout/graph_settings.h"

class QCheckBox;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class CVelkaroDoc;

// The starting-person entries ("Surname,  Given names        number"), kept in the order a
// sorted list box keeps them: by text, ignoring case. An entry's text is made when it is
// asked for: a million persons cost only their order.
class StartPersonModel : public QAbstractListModel {
public:
    explicit StartPersonModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    // The persons to list in their entries' order (they must outlive the model or be set
    // again).
    void SetPersons(const PersonArray* persons,
                    std::shared_ptr<const std::vector<std::uint32_t>> order);
    // Besides the entry's text: the name alone (the tooltip's and NameRole) and the number
    // (NumberRole), which the list draws apart so that a long name is cut, not the number.
    enum Role { NameRole = Qt::UserRole + 1, NumberRole };
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    std::string Entry(int row) const;
    // The first row whose entry begins with `prefix`, ignoring case; -1 when none does or the
    // prefix is empty.
    int FindPrefix(const std::string& prefix) const;

private:
    const PersonArray* m_persons = nullptr;
    std::shared_ptr<const std::vector<std::uint32_t>> m_order;
};

// Draws a start-person entry as its name and, at the row's right, its number.
class StartPersonDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // As high as a line and no wider than the list: a long name is cut, never scrolled to.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class C3DFilterTreeDialog : public framework::View {
public:
    explicit C3DFilterTreeDialog(QWidget* parent = nullptr);
    ~C3DFilterTreeDialog() override;

    void OnInitialUpdate() override;
    // New persons in the document: the list shows them, the chosen person stays chosen when
    // there is still one of that entry.
    void OnUpdate(framework::View* sender, long hint) override;
    // The OK button: false when a value was refused or no window could be opened.
    bool OnOK();
    // "Tellwyn.velk: Graph Options".
    void OnTitleChanged() override;
    // The form's whole layout.
    QSize sizeHint() const override { return minimumSize(); }

    // Controls, by the ids of the form (for tests and the demo guide).
    QListView* m_startList;
    std::vector<QRadioButton*> m_graphTypes;  // in the order of the graph types
    QCheckBox* m_eachPersonOnce;
    std::vector<QRadioButton*> m_pedigree;
    std::vector<QRadioButton*> m_seeThru;
    std::vector<QRadioButton*> m_background;
    QLineEdit* m_above;
    QLineEdit* m_below;
    QCheckBox* m_firstName;
    QCheckBox* m_lastName;
    QCheckBox* m_birthDate;
    QCheckBox* m_deathDate;
    QLineEdit* m_distanceX;
    QLineEdit* m_distanceY;
    QLineEdit* m_distanceZ;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    StartPersonModel* m_startModel;

protected:
    // Return or Enter that no control took presses OK, the form's default button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The controls of each graph option, in the order of the table of options.
    struct OptionControls {
        std::vector<QRadioButton*> radios;
        QLineEdit* edit = nullptr;
        QCheckBox* check = nullptr;
    };

    CVelkaroDoc* Document() const;
    // The values to the controls; the controls to the values with the range checks (false,
    // after the message, when a value is refused).
    void WriteControls(const C3DFilterDialogValue& values);
    bool ReadControls(C3DFilterDialogValue& values);

    std::vector<OptionControls> m_controls;
};

// The graph options form: the starting person and the graph's options; OK lays the graph
// out and opens a 3D window on it.
#pragma once

#include <QAbstractListModel>

#include <string>
#include <vector>

#include "family/person.h"
#include "framework/view.h"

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
    // The persons to list (they must outlive the model or be set again).
    void SetPersons(const CPersonArray* persons);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    std::string Entry(int row) const;
    // The first row whose entry begins with `prefix`, ignoring case; -1 when none does or the
    // prefix is empty.
    int FindPrefix(const std::string& prefix) const;

private:
    const CPersonArray* m_persons = nullptr;
    std::vector<std::uint32_t> m_order;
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

    // The form's members, as the controls last gave them or will be given them.
    std::string m_strStartPerson;
    int m_nGraphType = 0;
    int m_nPedigree = 1;
    int m_nSeeThru = 0;
    int m_nBackground = 0;
    int m_nGenerationsAbove = 1;
    int m_nGenerationsBelow = 1;
    int m_bShowFirstName = 1;
    int m_bShowLastName = 1;
    int m_bShowBirthDate = 1;
    int m_bShowDeathDate = 1;
    float m_fDistanceX = 1.0f;
    float m_fDistanceY = 1.25f;
    float m_fDistanceZ = 1.0f;

    // Controls, by the ids of the form (for tests and the demo guide).
    QListView* m_startList;
    std::vector<QRadioButton*> m_graphTypes;  // in the order of the graph types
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
    StartPersonModel* m_startModel;

protected:
    // Return or Enter that no control took presses OK, the form's default button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    CVelkaroDoc* Document() const;
    // Members to controls (false) or controls to members with the range checks (true).
    bool UpdateData(bool save);
};

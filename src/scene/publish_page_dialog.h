// File > Publish as Web Page in a 3D window: the page's title, and whether living persons
// are hidden (on at first: a page is meant to be shared), with how many persons the page
// holds and how many of them it shows as "Living".
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;

class PublishPageDialog : public QDialog {
public:
    // `persons` on the graph's cards, `living` of them living; `portraits`: whether the
    // page holds the portraits and facts of those it shows by name, at first.
    PublishPageDialog(const QString& title, std::size_t persons, std::size_t living,
                      bool portraits = false, QWidget* parent = nullptr);

    QString Title() const;
    bool HideLiving() const;
    bool Portraits() const;
    QCheckBox* PortraitsBox() const { return m_portraits; }
    QLineEdit* TitleBox() const { return m_title; }
    QCheckBox* HideLivingBox() const { return m_hideLiving; }
    QString CountText() const;

private:
    QLineEdit* m_title;
    QCheckBox* m_hideLiving;
    QCheckBox* m_portraits;
    QLabel* m_count;
};

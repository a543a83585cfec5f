// File > Publish as Web Page in a 3D window: the page's title, and whether living persons
// are hidden (on at first: a page is meant to be shared).
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;

class PublishPageDialog : public QDialog {
public:
    PublishPageDialog(const QString& title, QWidget* parent = nullptr);

    QString Title() const;
    bool HideLiving() const;
    QLineEdit* TitleBox() const { return m_title; }
    QCheckBox* HideLivingBox() const { return m_hideLiving; }

private:
    QLineEdit* m_title;
    QCheckBox* m_hideLiving;
};

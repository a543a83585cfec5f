// Dialog 142: the graphics drivers cannot run the 3D graph; a button opens a page about
// installing current ones. It only warns: the program goes on.
#pragma once

#include <QDialog>

#include <functional>

class QPushButton;

// The page the upgrade button opens: the setting "DriversPage" in the profile's "1.1" group,
// else this.
constexpr const char* kDefaultDriversPage = "https://wiki.debian.org/GraphicsCard";

class PrerequisiteDialog : public QDialog {
public:
    explicit PrerequisiteDialog(QWidget* parent = nullptr);
    QPushButton* UpgradeButton() const { return m_upgrade; }
    QPushButton* CancelButton() const { return m_cancel; }

    // Shows it modally (tests answer it through framework::ModalDialog<PrerequisiteDialog>).
    static void Show(QWidget* parent);

private:
    QPushButton* m_upgrade;
    QPushButton* m_cancel;
};

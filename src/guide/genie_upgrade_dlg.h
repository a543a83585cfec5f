// Dialog 146: the demo guide cannot start here; what it needs, and a button that opens a page
// about installing it. Only "Run Velkaro without Genie" closes it: the upgrade button holds
// the cancel role, so Escape and the close box open the page too.
#pragma once

#include <QDialog>

class QPushButton;

// The page the upgrade button opens: the setting "GeniePage" in the profile's "1.1" group,
// else this.
constexpr const char* kDefaultGeniePage = "https://www.quenvik.com/velkaro/genie";

class GenieUpgradeDialog : public QDialog {
public:
    // `problem`: what went wrong, in a line for the user (may be empty).
    GenieUpgradeDialog(QWidget* parent, const QString& problem);
    QPushButton* UpgradeButton() const { return m_upgrade; }
    QPushButton* RunWithoutButton() const { return m_runWithout; }

    // Shows it modally (tests answer it through framework::ModalDialog<GenieUpgradeDialog>).
    static void Show(QWidget* parent, const QString& problem);

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void OnUpgrade();

    QPushButton* m_upgrade;
    QPushButton* m_runWithout;
};

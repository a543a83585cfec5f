// The about box (dialog 100): the program's name, version and copyright, and a button that
// opens the vendor's home page.
#pragma once

#include <QDialog>

class QPushButton;

// The vendor's addresses: settings in the profile's "1.1" group ("HomePage", "SupportAddress"),
// with these defaults.
constexpr const char* kDefaultHomePage = "https://www.quenvik.com/velkaro";
constexpr const char* kDefaultSupportAddress = "support@quenvik.com";
QString VendorHomePage();
QString SupportAddress();

class AboutDialog : public QDialog {
public:
    explicit AboutDialog(QWidget* parent = nullptr);
    QPushButton* HomePageButton() const { return m_homePage; }

    // Shows it modally (tests answer it through framework::ModalDialog<AboutDialog>).
    static void Show(QWidget* parent);

private:
    QPushButton* m_homePage;
};

// The help window: the help file's pages with its contents and its keyword index beside them.
#pragma once

#include <QMainWindow>
#include <QTextBrowser>
#include <QWidget>

#include "shell/chm_archive.h"

class QListWidget;
class QTabWidget;
class QToolButton;
class QTreeWidget;

// Shows the pages of a help file: links, pictures and style sheets come from the archive.
class ChmBrowser : public QTextBrowser {
public:
    explicit ChmBrowser(const ChmArchive& archive, QWidget* parent = nullptr)
        : QTextBrowser(parent), m_archive(archive) {}
    QVariant loadResource(int type, const QUrl& name) override;

private:
    const ChmArchive& m_archive;
};

// A main window of its own, so that screen readers and window lists see a window.
class HelpWindow : public QMainWindow {
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Opens "FOLDER/Velkaro.chm::/topic.htm" (a topic) or "FOLDER/Velkaro.chm" with the index
    // shown. False, with a line on standard error, when the file cannot be read.
    bool ShowTopic(const QString& location);
    bool ShowIndex(const QString& file);

    ChmBrowser* Browser() const { return m_browser; }
    QTreeWidget* Contents() const { return m_contents; }
    QListWidget* Index() const { return m_index; }
    QTabWidget* Tabs() const { return m_tabs; }
    QToolButton* BackButton() const { return m_back; }
    QToolButton* ForwardButton() const { return m_forward; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool OpenFile(const QString& file);
    void Go(const QString& topic);
    // Marks the contents entry of the page shown, without going there again.
    void FollowPage(const QUrl& page);
    // Shows the window; the first time beside its owner, not at the screen's corner.
    void Present();

    ChmArchive m_archive;
    QString m_file;
    QTabWidget* m_tabs;
    QTreeWidget* m_contents;
    QListWidget* m_index;
    ChmBrowser* m_browser;
    QToolButton* m_back;
    QToolButton* m_forward;
    bool m_placed = false;
};

// Where a help window of `size` opens: to the right of its owner's frame `owner` where the
// screen's `available` area has room, else to its left, else over the owner's right side, a
// little below its top; always wholly on the screen.
QPoint HelpWindowPlace(const QRect& owner, const QRect& available, const QSize& size);

// The help locations the help commands ask for, built as the program always has: the folder
// text, then "/Velkaro.chm", then "::/introduction.htm" for the contents. A folder ending in a
// slash gives two in a row (the file is opened all the same).
QString HelpContentsLocation(const QString& folder);
QString HelpIndexLocation(const QString& folder);

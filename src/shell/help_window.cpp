/*
 * Shows a compiled help archive in a window with a contents list, an index list and a page
 * browser. A request first opens the archive and fills both lists, then sets the page, then shows
 * the window. The browser fetches pages, pictures and styles from the same archive object the
 * window opens. Each change of page, by link, list or history button, comes back as a signal that
 * marks the matching contents entry.
 */
#include "shell/help_window.h"

#include "base/translation.h"

#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {

// "page.htm#part" as a name in the archive: "/page.htm".
QString ArchiveName(const QUrl& url) {
    // The path of a URL leaves out the section after the #. Cleaning folds steps such as
    // "/a/../b.htm" into "/b.htm".
    QString path = url.path();
    if (!path.startsWith('/')) {
        path.prepend('/');
    }
    return QDir::cleanPath(path);
}

// A page's name without its section: "graph_options.htm#bloodline" is "graph_options.htm".
QString PageName(const QString& topic) {
    // Leading slashes go too, so "/page.htm#part" and "page.htm" compare as equal in FollowPage.
    QString page = topic.section('#', 0, 0);
    while (page.startsWith('/')) {
        page.remove(0, 1);
    }
    return QDir::cleanPath(page);
}

QToolButton* HistoryButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& name,
                           const QString& key) {
    auto* button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setText(name);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setToolTip(name + " (" + key + ")");
    button->setAutoRaise(true);
    // Disabled until the browser signals that there is a page to go to. The key is only text for
    // the tip; no shortcut is set here.
    button->setEnabled(false);
    return button;
}

}  // namespace

QVariant ChmBrowser::loadResource(int type, const QUrl& name) {
    const QByteArray data = m_archive.Read(ArchiveName(name));
    // Empty data stands both for a name that could not be read and for an empty entry; either way
    // Qt's own lookup gets its turn.
    if (data.isEmpty()) {
        return QTextBrowser::loadResource(type, name);
    }
    if (type == QTextDocument::ImageResource) {
        return QImage::fromData(data);
    }
    // Pages and style sheets are handed over as text, decoded as UTF-8; other types except images
    // pass as raw bytes.
    if (type == QTextDocument::StyleSheetResource || type == QTextDocument::HtmlResource) {
        return QString::fromUtf8(data);
    }
    return data;
}

HelpWindow::HelpWindow(QWidget* parent) : QMainWindow(parent, Qt::Window) {
    setWindowTitle(Velkaro::tr("Velkaro Help"));
    resize(900, 640);
    auto* page = new QWidget(this);
    setCentralWidget(page);
    auto* layout = new QVBoxLayout(page);
    auto* buttons = new QHBoxLayout;
    m_back = HistoryButton(page, QStyle::SP_ArrowBack, Velkaro::tr("Back"), "Alt+Left");
    m_forward = HistoryButton(page, QStyle::SP_ArrowForward, Velkaro::tr("Forward"), "Alt+Right");
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addStretch();
    layout->addLayout(buttons);
    auto* splitter = new QSplitter(page);
    layout->addWidget(splitter);
    m_tabs = new QTabWidget(splitter);
    m_contents = new QTreeWidget(m_tabs);
    m_contents->setHeaderHidden(true);
    m_index = new QListWidget(m_tabs);
    m_tabs->addTab(m_contents, Velkaro::tr("Contents"));
    m_tabs->addTab(m_index, Velkaro::tr("Index"));
    // The browser keeps a reference to the window's archive, not a copy, so opening another file
    // in the archive changes what the browser reads.
    m_browser = new ChmBrowser(m_archive, splitter);
    m_browser->setOpenLinks(true);
    // Index 1 is the browser, the second widget put into the splitter after the tabs.
    splitter->setStretchFactor(1, 3);
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    // This also fires when a link or a history button changes the page, so the contents follow
    // without those paths knowing about them.
    connect(m_browser, &QTextBrowser::sourceChanged, this,
            [this](const QUrl& page) { FollowPage(page); });
    connect(m_contents, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { Go(item->data(0, Qt::UserRole).toString()); });
    connect(m_contents, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { Go(item->data(0, Qt::UserRole).toString()); });
    connect(m_index, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { Go(item->data(Qt::UserRole).toString()); });
    connect(m_index, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Go(item->data(Qt::UserRole).toString()); });
}

bool HelpWindow::OpenFile(const QString& file) {
    const QString clean = QDir::cleanPath(file);
    // The same file is not read again, and the lists keep their selection. The path is compared
    // after cleaning, so a doubled slash in a folder does not count as another file.
    if (clean == m_file && m_archive.IsOpen()) {
        return true;
    }
    if (!m_archive.Open(clean)) {
        std::fprintf(stderr, "velkaro: the help file \"%s\" cannot be read\n",
                     clean.toLocal8Bit().constData());
        return false;
    }
    // The name and the lists change only once the archive is open.
    m_file = clean;
    m_contents->clear();
    m_index->clear();
    // The entries go in as one flat level, and FollowPage relies on that: it looks at top-level
    // items only. The topic travels in the item's user data, where the click handlers find it.
    for (const SitemapEntry& entry : ParseSitemap(m_archive.Read("/" + m_archive.ContentsFile()))) {
        auto* item = new QTreeWidgetItem(m_contents, QStringList{entry.name});
        item->setData(0, Qt::UserRole, entry.topic);
    }
    for (const SitemapEntry& entry : ParseSitemap(m_archive.Read("/" + m_archive.IndexFile()))) {
        auto* item = new QListWidgetItem(entry.name, m_index);
        item->setData(Qt::UserRole, entry.topic);
    }
    return true;
}

void HelpWindow::Go(const QString& topic) {
    m_browser->setSource(QUrl(topic));
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    // Escape that no control took closes the window, as it does a dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void HelpWindow::FollowPage(const QUrl& page) {
    // The section is not part of the path, so of several entries for one page the first is marked.
    // A page without an entry leaves the earlier mark in place.
    const QString shown = PageName(page.path());
    for (int i = 0; i < m_contents->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_contents->topLevelItem(i);
        if (PageName(item->data(0, Qt::UserRole).toString()) == shown) {
            const QSignalBlocker quiet(m_contents);
            m_contents->setCurrentItem(item);
            m_contents->scrollToItem(item);
            return;
        }
    }
}

void HelpWindow::Present() {
    // Only the first showing moves the window; later ones leave it where the user has put it.
    if (!m_placed && parentWidget()) {
        const QWidget* owner = parentWidget()->window();
        const QScreen* screen = owner->screen();
        if (screen) {
            move(HelpWindowPlace(owner->frameGeometry(), screen->availableGeometry(),
                                 frameGeometry().size()));
        }
    }
    m_placed = true;
    show();
    raise();
    activateWindow();
}

QPoint HelpWindowPlace(const QRect& owner, const QRect& available, const QSize& size) {
    constexpr int kDrop = 60;  // below the owner's title and menu bar
    int left = owner.right() + 1;
    // The right edge of a QRect is its last pixel, hence the + 1. Take a screen of 0 to 1919 and a
    // help window 900 wide. An owner from 0 to 999 gives 1000, and 1900 fits. An owner from 500 to
    // 1499 gives 1500, which does not fit; the left side gives -400, also outside; so it becomes
    // 1500 - 900 - 30 = 570.
    if (left + size.width() > available.right() + 1) {
        left = owner.left() - size.width();
        if (left < available.left()) {
            left = owner.right() + 1 - size.width() - kDrop / 2;
        }
    }
    const int top = owner.top() + kDrop;
    // std::clamp needs its upper bound no lower than its lower one, and std::max sees to that. A
    // window larger than the area is placed at the area's left or top edge.
    return {std::clamp(left, available.left(),
                       std::max(available.left(), available.right() + 1 - size.width())),
            std::clamp(top, available.top(),
                       std::max(available.top(), available.bottom() + 1 - size.height()))};
}

bool HelpWindow::ShowTopic(const QString& location) {
    // "F/Velkaro.chm::/introduction.htm" splits into the file "F/Velkaro.chm" and, past the two
    // colons, the topic "/introduction.htm", which then loses its slash. Without "::" the whole
    // text is the file.
    const qsizetype split = location.indexOf("::");
    if (!OpenFile(split < 0 ? location : location.left(split))) {
        return false;
    }
    QString topic = split < 0 ? QString("introduction.htm") : location.mid(split + 2);
    while (topic.startsWith('/')) {
        topic.remove(0, 1);
    }
    m_tabs->setCurrentWidget(m_contents);
    Go(topic);
    Present();
    return true;
}

bool HelpWindow::ShowIndex(const QString& file) {
    if (!OpenFile(file)) {
        return false;
    }
    m_tabs->setCurrentWidget(m_index);
    // A page that is already open stays beside the index; only an empty browser gets the first
    // page.
    if (m_browser->source().isEmpty()) {
        Go("introduction.htm");
    }
    Present();
    return true;
}

QString HelpContentsLocation(const QString& folder) {
    return folder + "/Velkaro.chm::/introduction.htm";
}

QString HelpIndexLocation(const QString& folder) {
    return folder + "/Velkaro.chm";
}

#include "shell/help_window.h"

#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>

#include <cstdio>

namespace {

// "page.htm#part" as a name in the archive: "/page.htm".
QString ArchiveName(const QUrl& url) {
    QString path = url.path();
    if (!path.startsWith('/')) {
        path.prepend('/');
    }
    return QDir::cleanPath(path);
}

}  // namespace

QVariant ChmBrowser::loadResource(int type, const QUrl& name) {
    const QByteArray data = m_archive.Read(ArchiveName(name));
    if (data.isEmpty()) {
        return QTextBrowser::loadResource(type, name);
    }
    if (type == QTextDocument::ImageResource) {
        return QImage::fromData(data);
    }
    if (type == QTextDocument::StyleSheetResource || type == QTextDocument::HtmlResource) {
        return QString::fromUtf8(data);
    }
    return data;
}

CHelpWindow::CHelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle("Velkaro Help");
    resize(900, 640);
    auto* layout = new QHBoxLayout(this);
    auto* splitter = new QSplitter(this);
    layout->addWidget(splitter);
    m_tabs = new QTabWidget(splitter);
    m_contents = new QTreeWidget(m_tabs);
    m_contents->setHeaderHidden(true);
    m_index = new QListWidget(m_tabs);
    m_tabs->addTab(m_contents, "Contents");
    m_tabs->addTab(m_index, "Index");
    m_browser = new ChmBrowser(m_archive, splitter);
    m_browser->setOpenLinks(true);
    splitter->setStretchFactor(1, 3);
    connect(m_contents, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { Go(item->data(0, Qt::UserRole).toString()); });
    connect(m_contents, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { Go(item->data(0, Qt::UserRole).toString()); });
    connect(m_index, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { Go(item->data(Qt::UserRole).toString()); });
    connect(m_index, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Go(item->data(Qt::UserRole).toString()); });
}

bool CHelpWindow::OpenFile(const QString& file) {
    const QString clean = QDir::cleanPath(file);
    if (clean == m_file && m_archive.IsOpen()) {
        return true;
    }
    if (!m_archive.Open(clean)) {
        std::fprintf(stderr, "velkaro: the help file \"%s\" cannot be read\n",
                     clean.toLocal8Bit().constData());
        return false;
    }
    m_file = clean;
    m_contents->clear();
    m_index->clear();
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

void CHelpWindow::Go(const QString& topic) {
    m_browser->setSource(QUrl(topic));
}

bool CHelpWindow::ShowTopic(const QString& location) {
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
    show();
    raise();
    activateWindow();
    return true;
}

bool CHelpWindow::ShowIndex(const QString& file) {
    if (!OpenFile(file)) {
        return false;
    }
    m_tabs->setCurrentWidget(m_index);
    if (m_browser->source().isEmpty()) {
        Go("introduction.htm");
    }
    show();
    raise();
    activateWindow();
    return true;
}

QString HelpContentsLocation(const QString& folder) {
    return folder + "/Velkaro.chm::/introduction.htm";
}

QString HelpIndexLocation(const QString& folder) {
    return folder + "/Velkaro.chm";
}

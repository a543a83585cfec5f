// Reading a compiled HTML help file (.chm): its files by name, and the names of its contents
// and index files.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

struct chmFile;

class ChmArchive {
public:
    ChmArchive() = default;
    ~ChmArchive();
    ChmArchive(const ChmArchive&) = delete;
    ChmArchive& operator=(const ChmArchive&) = delete;

    // False when the file is missing or no help file.
    bool Open(const QString& path);
    bool IsOpen() const { return m_file != nullptr; }
    // A file of the archive ("/introduction.htm"); empty when there is none.
    QByteArray Read(const QString& name) const;
    bool Contains(const QString& name) const;
    // From the archive's /#SYSTEM file (codes 0 and 1); empty when not given.
    const QString& ContentsFile() const { return m_contents; }
    const QString& IndexFile() const { return m_index; }

private:
    chmFile* m_file = nullptr;
    QString m_contents;
    QString m_index;
};

// The entries of a contents or index file (an HTML "sitemap"): name and topic, in order.
struct SitemapEntry {
    QString name;
    QString topic;
};
std::vector<SitemapEntry> ParseSitemap(const QByteArray& html);

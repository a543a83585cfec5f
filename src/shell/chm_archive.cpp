/*
 * Reads a compiled help file through chm_lib. Open takes the file handle and picks the names of
 * the contents and index pages out of the system object. Read unpacks one object into memory, and
 * Contains only looks it up; with no file open they give an empty array and false. ParseSitemap
 * needs no archive: it turns a page's HTML into a flat list of entries in document order.
 */
#include "shell/chm_archive.h"

#include <QRegularExpression>

#include <chm_lib.h>

ChmArchive::~ChmArchive() {
    if (m_file) {
        chm_close(m_file);
    }
}

bool ChmArchive::Open(const QString& path) {
    if (m_file) {
        chm_close(m_file);
        m_file = nullptr;
    }
    m_file = chm_open(path.toLocal8Bit().constData());
    if (!m_file) {
        return false;
    }
    // /#SYSTEM: a version, then entries of a 16-bit code, a 16-bit length and the data.
    const QByteArray system = Read("/#SYSTEM");
    // Starts past the 4-byte version. If the object is missing, the array is empty, the loop does
    // not run and Open still succeeds.
    for (qsizetype at = 4; at + 4 <= system.size();) {
        const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(system[i]); };
        // Low byte first: 0x10 then 0x01 gives 0x0110, or 272. The unsigned cast keeps bytes above
        // 127 from turning negative.
        const int code = byte(at) | byte(at + 1) << 8;
        const int length = byte(at + 2) | byte(at + 3) << 8;
        // An entry that claims more data than remains ends the scan, and the names found so far
        // stay.
        if (at + 4 + length > system.size()) {
            break;
        }
        const QString text =
            QString::fromLatin1(system.mid(at + 4, length)).section(QChar(0), 0, 0);
        if (code == 0) {
            m_contents = text;
        } else if (code == 1) {
            m_index = text;
        }
        at += 4 + length;
    }
    return true;
}

bool ChmArchive::Contains(const QString& name) const {
    chmUnitInfo unit;
    return m_file &&
           chm_resolve_object(m_file, name.toUtf8().constData(), &unit) == CHM_RESOLVE_SUCCESS;
}

QByteArray ChmArchive::Read(const QString& name) const {
    chmUnitInfo unit;
    // An object above 64 MB is treated like a missing one, before any buffer is allocated for it.
    if (!m_file ||
        chm_resolve_object(m_file, name.toUtf8().constData(), &unit) != CHM_RESOLVE_SUCCESS ||
        unit.length > (64u << 20)) {
        return {};
    }
    QByteArray data(static_cast<qsizetype>(unit.length), Qt::Uninitialized);
    const LONGINT64 read =
        chm_retrieve_object(m_file, &unit, reinterpret_cast<unsigned char*>(data.data()), 0,
                            static_cast<LONGINT64>(unit.length));
    // The buffer starts uninitialized, so it is cut to the bytes really unpacked; a failed read
    // gives an empty array.
    data.resize(read > 0 ? static_cast<qsizetype>(read) : 0);
    return data;
}

std::vector<SitemapEntry> ParseSitemap(const QByteArray& html) {
    // The lazy group stops at the first closing tag, so each match holds one object's params.
    static const QRegularExpression object(
        R"re(<object[^>]*text/sitemap[^>]*>(.*?)</object>)re",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression param(R"re(<param\s+name="([^"]*)"\s+value="([^"]*)")re",
                                          QRegularExpression::CaseInsensitiveOption);
    std::vector<SitemapEntry> entries;
    for (auto match = object.globalMatch(QString::fromUtf8(html)); match.hasNext();) {
        SitemapEntry entry;
        for (auto p = param.globalMatch(match.next().captured(1)); p.hasNext();) {
            const auto found = p.next();
            if (found.captured(1).compare("Name", Qt::CaseInsensitive) == 0) {
                entry.name = found.captured(2);
            } else if (found.captured(1).compare("Local", Qt::CaseInsensitive) == 0) {
                entry.topic = found.captured(2);
            }
        }
        // An entry without a name is dropped; one with a name but no Local stays, with an empty
        // topic.
        if (!entry.name.isEmpty()) {
            entries.push_back(entry);
        }
    }
    return entries;
}

/*
 * Makes the desktop know the document type by writing two files below the user's data folder:
 * first the MIME type, then the desktop entry that names the executable. A file that already
 * exists is left as it is, whatever it contains, so a later call with another executable path does
 * not change an existing entry.
 */
#include "shell/file_types.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// A desktop entry's Exec argument: in double quotes, with ", `, $ and \ escaped, and % as
// %% (field codes begin with it).
QString QuoteForExec(const QString& path) {
    // The backslash goes before the special character, while a percent sign is doubled after it:
    // /opt/a$b/50% becomes "/opt/a\$b/50%%", with the quotes.
    QString quoted;
    for (const QChar c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
        if (c == '%') {
            quoted += '%';
        }
    }
    return '"' + quoted + '"';
}

Outcome<> WriteIfMissing(const QString& path, const QString& text) {
    if (QFile::exists(path)) {
        return {};
    }
    // QSaveFile does not create folders, so missing parents are made first; mkpath also succeeds
    // when the folder is already there.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return Fail("cannot make the folder", path.toStdString());
    }
    QSaveFile file(path);
    // The steps run in this order and stop at the first failure. QSaveFile writes to a temporary
    // file and commit moves it into place, so a failed write leaves no partial file at the path.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        return Fail("cannot write: " + file.errorString().toStdString(), path.toStdString());
    }
    return {};
}

}  // namespace

QString MimeTypeXml() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"application/x-velkaro-document\">\n"
           "    <comment>3DList Document</comment>\n"
           "    <icon name=\"velkaro\"/>\n"
           "    <glob pattern=\"*.velk\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

QString DesktopEntry(const QString& executable) {
    // The %f stays outside QuoteForExec: it is the field code the desktop replaces with the opened
    // file, and doubling its percent sign would make it plain text.
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Velkaro\n"
           "Comment=Fly through a family tree in 3D\n"
           "Exec=" +
           QuoteForExec(executable) +
           " %f\n"
           "Icon=velkaro\n"
           "MimeType=application/x-velkaro-document;text/vnd.familysearch.gedcom;"
           "application/x-gedcom;\n"
           "Categories=Graphics;3DGraphics;Viewer;\n"
           "Terminal=false\n";
}

Outcome<> RegisterFileTypes(const QString& executable) {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) {
        return Fail("there is no data folder for this user");
    }
    // A failure here ends the registration before the desktop entry is tried; a MIME file that was
    // already present counts as success.
    if (Outcome<> written = WriteIfMissing(data + "/mime/packages/velkaro.xml", MimeTypeXml());
        !written) {
        return written;
    }
    return WriteIfMissing(data + "/applications/velkaro.desktop", DesktopEntry(executable));
}

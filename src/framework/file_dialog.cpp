/*
 * Asks for a file name through an installed handler or, without one, through Qt's dialog.
 * ShowFileDialog first repairs the request, giving it an existing folder and an owner, so that
 * both ways receive the same completed copy. A chosen file's folder is written to the profile,
 * where StartFolder finds it for the next dialog. For saving, the dialog also watches the length
 * of the typed name.
 */
#include "framework/file_dialog.h"

#include <unistd.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QToolTip>

#include "framework/application.h"
#include "framework/frames.h"

namespace framework {

namespace {

// Made on first use, so it exists however early it is called. The reference lets
// SetFileDialogHandler exchange the stored handler.
FileDialogHandler& Handler() {
    static FileDialogHandler handler;
    return handler;
}

// Declared ahead because ShowFileDialog calls it before its definition.
std::optional<QString> Run(const FileDialogRequest& request);

// Kept in the user's profile beside the program's other settings.
const char* const kLastFolderSection = "Settings";
const char* const kLastFolderKey = "Last Folder";

bool IsFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

}  // namespace

// Tries the remembered folder, then the application's document folder, which is created if
// missing, and last the home folder. A remembered folder that has since been removed is passed
// over.
QString StartFolder() {
    const QString last = ProfileString(kLastFolderSection, kLastFolderKey, QString());
    if (IsFolder(last)) {
        return last;
    }
    const Application* application = Application::Instance();
    const QString documents = application ? application->DefaultDocumentFolder() : QString();
    if (!documents.isEmpty() && (IsFolder(documents) || QDir().mkpath(documents))) {
        return documents;
    }
    return QDir::homePath();
}

QString WritableFolder(const QString& wanted, QStandardPaths::StandardLocation fallback) {
    // Existing is not enough: a file opened from a read-only folder has to be saved somewhere
    // else.
    if (IsFolder(wanted) && QFileInfo(wanted).isWritable()) {
        return wanted;
    }
    const QString own = QStandardPaths::writableLocation(fallback);
    if (!own.isEmpty() && (IsFolder(own) || QDir().mkpath(own))) {
        return own;
    }
    return QDir::homePath();
}

// Open and Save share this one entry, so whichever was used last decides where the next dialog
// starts.
void RememberFolder(const QString& chosenFile) {
    WriteProfileString(kLastFolderSection, kLastFolderKey, QFileInfo(chosenFile).absolutePath());
}

// Hands back the previous handler so that a caller can put it back later. Installing an empty one
// returns to the real dialog.
FileDialogHandler SetFileDialogHandler(FileDialogHandler handler) {
    FileDialogHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

std::optional<QString> ShowFileDialog(const FileDialogRequest& asked) {
    FileDialogRequest request = asked;
    if (!IsFolder(request.initialFolder)) {
        request.initialFolder = StartFolder();
        if (!request.initialName.isEmpty()) {
            // The name may carry the old folder in front, which would lead back there, so only its
            // last part is kept: "/gone/a.txt" with a start folder of "/home" becomes
            // "/home/a.txt".
            request.initialName =
                QDir(request.initialFolder).filePath(QFileInfo(request.initialName).fileName());
        }
    }
    // A dialog belongs to the main window unless the caller names another.
    if (!request.owner) {
        if (const Application* application = Application::Instance()) {
            request.owner = application->GetMainFrame();
        }
    }
    // The handler gets the completed request, and its choice is remembered just like one from the
    // real dialog.
    const std::optional<QString> chosen = Handler() ? Handler()(request) : Run(request);
    if (chosen) {
        RememberFolder(*chosen);
    }
    return chosen;
}

namespace {

// Qt's own dialog only greys out Save for a name longer than the folder's file system
// allows: the name's field says why, in its tooltip and at once beside it.
void ExplainLongNames(QFileDialog& dialog) {
    // This is the object name Qt's own dialog gives its file name field.
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    if (!name) {
        return;  // the desktop's own dialog: it says so itself
    }
    // The field belongs to the dialog and is the connection's context, so the captured reference
    // is not used after the dialog has gone.
    QObject::connect(name, &QLineEdit::textChanged, name, [&dialog, name](const QString& text) {
        const QByteArray folder = QFile::encodeName(dialog.directory().absolutePath());
        // Asked again at each change, since the user may have moved to a folder on another file
        // system. A result of -1 means no limit or an error, and no warning is shown then.
        const long longest = ::pathconf(folder.constData(), _PC_NAME_MAX);
        QString file = QFileInfo(text).fileName();
        // The suffix the dialog will add counts too: "notes" with the suffix "txt" is measured as
        // "notes.txt".
        if (!file.contains('.') && !dialog.defaultSuffix().isEmpty()) {
            file += "." + dialog.defaultSuffix();
        }
        // The limit is in bytes, not characters: in UTF-8, 128 letters "é" take 256 bytes and
        // exceed a limit of 255.
        if (longest <= 0 || QFile::encodeName(file).size() <= longest) {
            name->setToolTip(QString());
            QToolTip::hideText();
            return;
        }
        const QString why = QString(
                                "This name is longer than the %1 bytes a file name may "
                                "have in this folder.")
                                .arg(longest);
        name->setToolTip(why);
        QToolTip::showText(name->mapToGlobal(QPoint(0, name->height())), why, name);
    });
}

// The real dialog.
std::optional<QString> Run(const FileDialogRequest& request) {
    QFileDialog dialog(request.owner, request.title, request.initialFolder, request.filter);
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Opening demands a file that exists; saving accepts a name that is still new.
    dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultExtension);
    // A name with an asterisk is a pattern rather than a file, so it is not preselected.
    if (!request.initialName.isEmpty() && !request.initialName.contains('*')) {
        dialog.selectFile(request.initialName);
    }
    if (!request.acceptText.isEmpty()) {
        dialog.setLabelText(QFileDialog::Accept, request.acceptText);
    }
    if (!request.open) {
        ExplainLongNames(dialog);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front();
}

}  // namespace

}  // namespace framework

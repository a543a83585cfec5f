// File dialogs for opening and saving. Tests install a handler that answers instead.
#pragma once

#include <QStandardPaths>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace framework {

struct FileDialogRequest {
    QWidget* owner = nullptr;
    bool open = true;  // false: save
    QString title;
    QString initialName;
    QString defaultExtension;  // without the dot
    QString initialFolder;
    QString filter;      // "3DList Files (*.velk)"; empty for all files
    QString acceptText;  // the OK button's text, when not the usual one
};

using FileDialogHandler = std::function<std::optional<QString>(const FileDialogRequest&)>;

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);

// The chosen path, or nothing when the user cancelled. A request without a folder that
// exists opens in StartFolder(), its proposed name moved there; without an owner it belongs
// to the main window. The chosen file's folder is remembered.
std::optional<QString> ShowFileDialog(const FileDialogRequest& request);

// Where a file dialog opens by default: the folder a file was last chosen in (remembered
// across runs), else the user's documents folder (made when it is missing), else the home
// folder.
QString StartFolder();
void RememberFolder(const QString& chosenFile);

// `wanted` when it is a folder this user may write to; else the user's folder of that kind
// (pictures, documents; made when missing); else the home folder. A file is saved where it
// can be: never proposed in the installed sample family's folder.
QString WritableFolder(const QString& wanted, QStandardPaths::StandardLocation fallback);

}  // namespace framework

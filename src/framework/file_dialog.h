// File dialogs for opening and saving. Tests install a handler that answers instead.
#pragma once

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

// The chosen path, or nothing when the user cancelled.
std::optional<QString> ShowFileDialog(const FileDialogRequest& request);

}  // namespace framework

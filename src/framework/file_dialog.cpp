#include "framework/file_dialog.h"

#include <QFileDialog>

namespace framework {

namespace {

FileDialogHandler& Handler() {
    static FileDialogHandler handler;
    return handler;
}

}  // namespace

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler) {
    FileDialogHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

std::optional<QString> ShowFileDialog(const FileDialogRequest& request) {
    if (Handler()) {
        return Handler()(request);
    }
    QFileDialog dialog(request.owner, request.title, request.initialFolder, request.filter);
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultExtension);
    if (!request.initialName.isEmpty() && !request.initialName.contains('*')) {
        dialog.selectFile(request.initialName);
    }
    if (!request.acceptText.isEmpty()) {
        dialog.setLabelText(QFileDialog::Accept, request.acceptText);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front();
}

}  // namespace framework

/*
 * Takes a document through saving and closing, and keeps its views' titles and modified marks in
 * step with it. The path and the stamp of the file on disk belong together: they are set together
 * after a read or a write and cleared together when the document has no file. Both the save
 * commands and the question before closing end in DoSave, which compares the stamp with the disk
 * before a plain save. Views are borrowed pointers that enter and leave through AddView and
 * RemoveView.
 */
#include "framework/document.h"

#include <sys/stat.h>

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "base/translation.h"
#include "framework/application.h"
#include "framework/doc_template.h"
#include "framework/file_dialog.h"
#include "framework/frames.h"
#include "framework/message_box.h"
#include "framework/standard_ids.h"
#include "framework/view.h"

namespace framework {

Document::Document() {
    // Save on a document without a file asks for a name, as Save As does. The handlers hold
    // `this`, which stays valid because a document cannot be copied.
    OnCommand(ID_FILE_SAVE, [this] { DoSave(m_pathName.empty()); });
    OnCommand(ID_FILE_SAVE_AS, [this] { DoSave(true); });
    OnCommand(ID_FILE_CLOSE, [this] { CloseFrames(); });
}

bool Document::DoSave(bool askForName) {
    // Only this local path changes until the write has succeeded, so a cancelled dialog or a
    // failed save leaves the document tied to its old file.
    std::string path = m_pathName;
    QWidget* owner = m_views.empty() ? nullptr : m_views.front()->window();
    if (askForName) {
        std::string extension;
        QString filter;
        if (m_template) {
            m_template->GetDocString(extension, DocTemplate::filterExt);
            filter = m_template->FileTypeText();
        }
        FileDialogRequest request;
        request.owner = owner;
        request.open = false;
        request.title = Velkaro::tr("Save As");
        // The template's extension carries its dot, and the dialog gets it without: ".fam" becomes
        // "fam". An empty one stays empty.
        request.defaultExtension = QString::fromStdString(extension).remove(0, 1);
        request.filter = filter;
        const QString folder = WritableFolder(
            !m_pathName.empty() ? QFileInfo(QString::fromStdString(m_pathName)).absolutePath()
                                : StartFolder(),
            QStandardPaths::DocumentsLocation);
        request.initialFolder = folder;
        request.initialName =
            QDir(folder).filePath(QString::fromStdString(ProposedFileName(extension)));
        const std::optional<QString> chosen = ShowFileDialog(request);
        if (!chosen) {
            return false;
        }
        path = chosen->toStdString();
    }
    if (!askForName && FileChangedOnDisk()) {
        // Another program (or another window of this one) saved there since: saving now
        // would silently throw its work away.
        switch (ShowMessage(owner,
                            Velkaro::tr("%1 has been changed by another program. Overwrite it?")
                                .arg(QString::fromStdString(m_title)),
                            QCoreApplication::applicationName(), MessageButtons::YesNoCancel,
                            MessageIcon::Warning)) {
            case MessageAnswer::Yes:
                break;
            case MessageAnswer::No:
                // The nested call asks for a name and so skips this check; it cannot come back
                // here a second time.
                return DoSave(true);
            default:
                return false;
        }
    }
    // On failure the path, stamp and modified flag stay as they were, so the document still counts
    // as unsaved.
    if (const Outcome<> saved = OnSaveDocument(path); !saved) {
        ShowMessage(owner, QString::fromStdString(saved.Error().Text()),
                    QString::fromStdString(m_title), MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    // Must follow the write, because it stamps the file as it is now. A stamp taken earlier would
    // make the next Save report this document's own write as another program's change.
    SetPathName(path);
    SetModifiedFlag(false);
    if (Application* application = Application::Instance()) {
        application->AddToRecentFileList(QString::fromStdString(path));
        if (MainFrame* main = application->GetMainFrame()) {
            // The whole path, however the file was named when it was opened.
            main->SetMessageText(
                Velkaro::tr("Saved %1")
                    .arg(QFileInfo(QString::fromStdString(path)).absoluteFilePath()),
                kDoneMessageMs);
        }
    }
    return true;
}

std::string Document::ProposedFileName(const std::string& extension) const {
    if (!m_pathName.empty()) {
        return QFileInfo(QString::fromStdString(m_pathName)).fileName().toStdString();
    }
    // The extension is added only where the title lacks it, whatever its case: with ".fam",
    // "List1" becomes "List1.fam" and "List1.FAM" stays.
    const bool hasExtension = !extension.empty() && m_title.size() > extension.size() &&
                              QString::fromStdString(m_title).endsWith(
                                  QString::fromStdString(extension), Qt::CaseInsensitive);
    return hasExtension ? m_title : m_title + extension;
}

bool Document::SaveModified() {
    if (!m_modified) {
        return true;
    }
    QWidget* owner = m_views.empty() ? nullptr : m_views.front()->window();
    const QString caption = QCoreApplication::applicationName();
    switch (ShowMessage(owner,
                        Velkaro::tr("Save changes to %1?").arg(QString::fromStdString(m_title)),
                        caption, MessageButtons::YesNoCancel, MessageIcon::Warning)) {
        case MessageAnswer::Yes:
            // The result of the save is the answer, so cancelling the file dialog also stops the
            // close.
            return DoSave(m_pathName.empty());
        case MessageAnswer::No:
            // Nothing is discarded here and the modified flag stays set; the caller goes on to
            // close.
            return true;
        default:
            return false;
    }
}

void Document::CloseFrames() {
    // Closing a frame can take its view out of m_views, and the document itself goes with the last
    // one. The loop therefore reads only this copy, and no member may be used after it.
    const std::vector<View*> views = m_views;
    for (View* view : views) {
        if (QWidget* frame = view->parentWidget()) {
            frame->close();
        }
    }
}

Document::FileStamp Document::StampOf(const std::string& path) {
    struct stat status {};
    FileStamp stamp;
    // A file that cannot be examined for whatever reason counts as absent, with every field at its
    // default.
    if (path.empty() || ::stat(path.c_str(), &status) != 0) {
        return stamp;
    }
    stamp.exists = true;
    stamp.device = status.st_dev;
    // A program that saves by replacing the file gives it another inode, which shows the change
    // even if size and time agree.
    stamp.inode = status.st_ino;
    stamp.size = status.st_size;
    // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005. Two writes within
    // the same second can thus differ.
    stamp.modifiedNs =
        static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec;
    return stamp;
}

bool Document::FileChangedOnDisk() const {
    // Without a path or an earlier stamp there is nothing to compare with, so no change is
    // reported.
    if (m_pathName.empty() || !m_fileStamp.exists) {
        return false;
    }
    // One differing field is enough, so a file that was only given a new time counts as changed
    // too.
    const FileStamp now = StampOf(m_pathName);
    // A file removed since loses nothing by being written again.
    return now.exists && now != m_fileStamp;
}

void Document::SetPathName(const std::string& path) {
    m_pathName = path;
    m_fileStamp = StampOf(path);
    // In "/home/a/tree.fam" the last slash is at 7, so the title is "tree.fam". A path without a
    // slash is the title as it stands.
    const std::size_t slash = path.rfind('/');
    SetTitle(slash == std::string::npos ? path : path.substr(slash + 1));
}

void Document::SetUntitled(const std::string& title) {
    // The empty path makes Save ask for a name. The modified flag is left alone; callers set it
    // themselves where needed.
    m_pathName.clear();
    m_fileStamp = {};
    SetTitle(title);
}

void Document::SetTitle(const std::string& title) {
    m_title = title;
    for (View* view : m_views) {
        view->OnTitleChanged();
    }
}

void Document::UpdateAllViews(View* sender, long hint) {
    // A view may close others while it updates; work on a copy.
    const std::vector<View*> views = m_views;
    for (View* view : views) {
        // The copy may hold views that have gone since, so each is looked up in the live list by
        // address before it is called. A null sender matches no view, and all are updated.
        if (view != sender && std::find(m_views.begin(), m_views.end(), view) != m_views.end()) {
            view->OnUpdate(sender, hint);
        }
    }
}

bool Document::OnNewDocument() {
    // The title is not touched here; the template sets it once this has returned true.
    DeleteContents();
    SetModifiedFlag(false);
    m_pathName.clear();
    m_fileStamp = {};
    return true;
}

void Document::SetModifiedFlag(bool modified) {
    m_modified = modified;
    for (View* view : m_views) {
        if (QWidget* frame = view->parentWidget()) {
            // Qt shows the mark only where the window title contains the placeholder "[*]".
            frame->setWindowModified(modified);
        }
    }
}

Outcome<> Document::OnOpenDocument(const std::string&) {
    // The default for document types without files; a type that reads files overrides this, and
    // likewise OnSaveDocument.
    return Fail("this kind of document cannot be opened from a file");
}

Outcome<> Document::OnSaveDocument(const std::string&) {
    return Fail("this kind of document cannot be saved");
}

void Document::AddView(View* view) {
    // Added before the titles are renewed, so that the new view is counted and gets its title too.
    m_views.push_back(view);
    UpdateViewTitles();
}

bool Document::RemoveView(View* view) {
    // Removed before the titles are renewed, so that the departing view is not called again. A
    // view that is not in the list changes nothing.
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
    UpdateViewTitles();
    return m_views.empty();
}

void Document::UpdateViewTitles() {
    // This walks the live list, so OnTitleChanged must not add or remove views of this document.
    for (View* view : m_views) {
        view->OnTitleChanged();
    }
}

}  // namespace framework

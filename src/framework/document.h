// A document: the data one or more views show. Its template owns it; it goes when its last
// view closes.
#pragma once

#include <QString>

#include <string>
#include <vector>

#include "base/outcome.h"
#include "framework/command_target.h"

namespace framework {

class DocTemplate;
class View;

class Document : public CommandTarget {
public:
    // Handles File Save, Save As and Close.
    Document();
    ~Document() override = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const std::string& GetPathName() const { return m_pathName; }
    // Also sets the title to the file's name, and notes the file as it is now: called once the
    // document has read or written it.
    void SetPathName(const std::string& path);
    // Whether another program wrote or replaced the document's file since then.
    bool FileChangedOnDisk() const;
    // No file yet (after an import, say): Save asks for a name, proposing `title`.
    void SetUntitled(const std::string& title);
    const std::string& GetTitle() const { return m_title; }
    void SetTitle(const std::string& title);
    bool IsModified() const { return m_modified; }
    // Marks the document changed since its last save; its windows' titles show a "*".
    void SetModifiedFlag(bool modified = true);

    // Each view's window title anew (a view more or less renumbers them).
    void UpdateViewTitles();
    const std::vector<View*>& GetViews() const { return m_views; }
    // Tells every view but `sender` to update itself.
    void UpdateAllViews(View* sender, long hint = 0);
    DocTemplate* GetDocTemplate() const { return m_template; }

    // Empties the document; called before new contents are read.
    virtual void DeleteContents() {}
    virtual bool OnNewDocument();
    // Reads the file at `path`; on failure the contents stay. The failure's text is shown to
    // the user as it is.
    virtual Outcome<> OnOpenDocument(const std::string& path);
    virtual Outcome<> OnSaveDocument(const std::string& path);
    // What the status bar adds to "Opened ..." after the last open (what could not be read
    // with it), in the user's language; empty for nothing.
    virtual QString OpenedNote() const { return {}; }

    // Save and Save As: false when cancelled or failed (the user has been told why).
    bool DoSave(bool askForName);
    // Before the document closes: a modified one asks "Save changes to <title>?". True when
    // it may close (saved, or not to be saved), false when the user cancelled or saving
    // failed.
    bool SaveModified();
    // The name Save As proposes: the file's own name, or the title with the extension.
    std::string ProposedFileName(const std::string& extension) const;
    // Closes every frame that shows this document; the document goes with the last.
    void CloseFrames();

private:
    friend class View;
    friend class DocTemplate;
    void AddView(View* view);
    // True when that was the last view.
    bool RemoveView(View* view);

    // What a file is on disk: its inode and device, size and time of last change.
    struct FileStamp {
        bool exists = false;
        unsigned long long device = 0;
        unsigned long long inode = 0;
        long long size = 0;
        long long modifiedNs = 0;
        bool operator==(const FileStamp&) const = default;
    };
    static FileStamp StampOf(const std::string& path);

    std::string m_pathName;
    FileStamp m_fileStamp;  // the file as this document last read or wrote it
    std::string m_title;
    bool m_modified = false;
    std::vector<View*> m_views;
    DocTemplate* m_template = nullptr;
};

}  // namespace framework

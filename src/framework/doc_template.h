// A multi-document template: which document class goes with which view class, and the seven
// strings that describe the document type (window title, document name, name for File New,
// filter name, filter extension, file type id, file type name), separated by line feeds.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/outcome.h"
#include "framework/menu_item.h"

namespace framework {

class ChildFrame;
class Document;
class MainFrame;
class View;

class DocTemplate {
public:
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };

    using DocumentFactory = std::function<std::unique_ptr<Document>()>;
    using ViewFactory = std::function<View*()>;

    DocTemplate(int resourceId, std::string strings, DocumentFactory makeDocument,
                ViewFactory makeView);
    ~DocTemplate();
    DocTemplate(const DocTemplate&) = delete;
    DocTemplate& operator=(const DocTemplate&) = delete;

    int GetResourceId() const { return m_resourceId; }
    // False (and `text` empty) for a field the strings leave out or empty.
    bool GetDocString(std::string& text, DocStringIndex index) const;
    // The file type as the file boxes offer it ("Family (*.fam)"): the words given here, in
    // the user's language, where the strings' filterName is the program's own text.
    void SetFileTypeText(QString text) { m_fileTypeText = std::move(text); }
    // The file type text, else the strings' filterName; empty when the template has none.
    QString FileTypeText() const;
    void SetMainFrame(MainFrame* mainFrame) { m_mainFrame = mainFrame; }
    // The menu bar of this template's windows.
    void SetMenu(std::vector<MenuItem> menu) { m_menu = std::move(menu); }
    const std::vector<MenuItem>& GetMenu() const { return m_menu; }
    // The menu, to change an item for good (the main frame rebuilds its menu bar from it).
    std::vector<MenuItem>& GetMenu() { return m_menu; }

    // A new empty document titled from the document name ("3DList1"), or the document read
    // from `path`, shown in a new frame (never null), or why it could not be.
    Outcome<Document*> OpenDocumentFile(const std::string* path);
    // A new frame with a new view of `document`, not yet shown. Null when it cannot be made.
    ChildFrame* CreateNewFrame(Document* document, ChildFrame* other);
    // Runs the view's initial update and shows the frame.
    void InitialUpdateFrame(ChildFrame* frame, Document* document, bool makeVisible = true);

    const std::vector<std::unique_ptr<Document>>& GetDocuments() const { return m_documents; }
    // Deletes a document this template owns (its last view has gone).
    void CloseDocument(Document* document);

private:
    // Moves a newly shown window back inside the window area where it was placed outside.
    void KeepInside(ChildFrame* frame) const;

    int m_resourceId;
    std::vector<std::string> m_strings;
    DocumentFactory m_makeDocument;
    ViewFactory m_makeView;
    MainFrame* m_mainFrame = nullptr;
    std::vector<MenuItem> m_menu;
    QString m_fileTypeText;
    std::vector<std::unique_ptr<Document>> m_documents;
    int m_untitledCount = 0;
};

}  // namespace framework

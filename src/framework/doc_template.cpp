/*
 * Makes documents together with their windows, and owns the documents until they are closed.
 * Opening goes in a fixed order: build the document, fill it from a file or as a new one, take it
 * into the owned list, make a frame with a view, then run the view's first update and show the
 * frame. A failure on the way leaves no document behind. The main frame must be set first, since
 * no frame is made without it.
 */
#include "framework/doc_template.h"

#include <QMdiArea>
#include <QStyle>

#include <algorithm>

#include "framework/document.h"
#include "framework/frames.h"
#include "framework/view.h"

namespace framework {

DocTemplate::DocTemplate(int resourceId, std::string strings, DocumentFactory makeDocument,
                         ViewFactory makeView)
    : m_resourceId(resourceId),
      m_makeDocument(std::move(makeDocument)),
      m_makeView(std::move(makeView)) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = strings.find('\n', start);
        // Empty fields are kept, so that each position matches its DocStringIndex. "List\nDoc"
        // gives "List" from 0 to 4, then start is 5 and end is npos, which as a length takes the
        // rest, "Doc".
        m_strings.push_back(strings.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
}

// Defined here because destroying the owned documents needs the complete Document type, which the
// header only declares.
DocTemplate::~DocTemplate() = default;

bool DocTemplate::GetDocString(std::string& text, DocStringIndex index) const {
    const auto i = static_cast<std::size_t>(index);
    text = i < m_strings.size() ? m_strings[i] : std::string();
    return !text.empty();
}

QString DocTemplate::FileTypeText() const {
    if (!m_fileTypeText.isEmpty()) {
        return m_fileTypeText;
    }
    std::string filter;
    GetDocString(filter, filterName);
    return QString::fromStdString(filter);
}

Outcome<Document*> DocTemplate::OpenDocumentFile(const std::string* path) {
    if (!m_makeDocument) {
        return Fail("this window cannot hold a document of its own");
    }
    std::unique_ptr<Document> document = m_makeDocument();
    // Set before the document is filled, so that its OnOpenDocument or OnNewDocument can already
    // ask for its template.
    document->m_template = this;
    if (path) {
        if (Outcome<> opened = document->OnOpenDocument(*path); !opened) {
            // The document is not in the owned list yet, so returning destroys it.
            return opened.Error();
        }
        document->SetPathName(*path);
    } else {
        if (!document->OnNewDocument()) {
            return Fail("a new document could not be made");
        }
        std::string name;
        GetDocString(name, docName);
        // The count goes up before use, so the first is 1, and it is not lowered when a document
        // closes: numbers are not used twice.
        document->SetTitle((name.empty() ? std::string("Untitled") : name) +
                           std::to_string(++m_untitledCount));
    }
    Document* opened = document.get();
    // Owned before the frame is made, because CloseDocument finds the document in this list if the
    // frame fails.
    m_documents.push_back(std::move(document));
    ChildFrame* frame = CreateNewFrame(opened, nullptr);
    if (!frame) {
        CloseDocument(opened);
        return Fail("a window for the document could not be made");
    }
    InitialUpdateFrame(frame, opened);
    return opened;
}

ChildFrame* DocTemplate::CreateNewFrame(Document* document, ChildFrame*) {
    if (!m_mainFrame || !m_makeView || !document) {
        return nullptr;
    }
    View* view = m_makeView();
    // Both null returns come before a frame exists or the view is attached, so there is nothing to
    // undo.
    if (!view) {
        return nullptr;
    }
    auto* frame = new ChildFrame();
    frame->SetDocTemplate(this);
    // This makes the frame the view's parent, which is how Document reaches the frame to close it
    // or mark it modified.
    frame->setWidget(view);
    view->AttachDocument(document);
    m_mainFrame->GetMdiArea()->addSubWindow(frame);
    return frame;
}

void DocTemplate::InitialUpdateFrame(ChildFrame* frame, Document* document, bool makeVisible) {
    // A new window is the active one from the start: its menu bar is there for its view's
    // initial update.
    if (m_mainFrame && makeVisible && !m_menu.empty()) {
        m_mainFrame->ShowMenuOf(this);
    }
    if (View* view = frame->GetView()) {
        view->OnInitialUpdate();
        view->OnTitleChanged();
    }
    (void)document;
    // A new window opens at the size its view asks for (all of a list's columns, a form's
    // whole layout), as far as the main window's client area has room.
    if (m_mainFrame && !frame->isVisible() && frame->widget()) {
        const int border =
            frame->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, frame);
        const int title = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame);
        // The frame adds a border on both sides, but a title bar above and one border below: with
        // a border of 4 and a title of 24, 8 to the width and 28 to the height.
        QSize size = frame->widget()->sizeHint() + QSize(2 * border, title + border);
        const QSize room = m_mainFrame->GetMdiArea()->viewport()->size();
        // A window area of 100 pixels or less either way is not taken as a limit; the window then
        // keeps the size its view asks for.
        if (room.width() > 100 && room.height() > 100) {
            size = size.boundedTo(room);
        }
        frame->resize(size);
    }
    if (makeVisible) {
        frame->show();
        KeepInside(frame);
    }
}

void DocTemplate::KeepInside(ChildFrame* frame) const {
    // The window area places a new window beside the others, even where it then reaches out
    // of sight and the area scrolls: moved back in, it overlaps them instead.
    if (!m_mainFrame || frame->isMaximized()) {
        return;
    }
    const QSize room = m_mainFrame->GetMdiArea()->viewport()->size();
    const QRect placed = frame->geometry();
    // In a room 800 wide, a window 300 wide at 600 moves to min(600, 500) = 500. One wider than
    // the room gives a negative limit, which the outer max turns into 0, so its left edge stays in
    // sight.
    const int x = std::max(0, std::min(placed.x(), room.width() - placed.width()));
    const int y = std::max(0, std::min(placed.y(), room.height() - placed.height()));
    if (x != placed.x() || y != placed.y()) {
        frame->move(x, y);
    }
}

void DocTemplate::CloseDocument(Document* document) {
    const auto found = std::find_if(m_documents.begin(), m_documents.end(),
                                    [&](const auto& owned) { return owned.get() == document; });
    if (found != m_documents.end()) {
        (*found)->DeleteContents();
        // Contents are emptied first, while the virtual call still reaches the derived class. The
        // erase destroys the document, so the caller's pointer is dead afterwards; a pointer not
        // in the list is ignored.
        m_documents.erase(found);
    }
}

}  // namespace framework

/*
 * Ties a widget to one document for the widget's lifetime: attaching registers the view with the
 * document, and destruction takes it off again and may close the document. In between, the first
 * update goes through OnUpdate, and the title is put on the parent widget.
 */
#include "framework/view.h"

#include <algorithm>

#include "framework/application.h"
#include "framework/doc_template.h"
#include "framework/document.h"
#include "framework/frames.h"

namespace framework {

View::~View() {
    if (m_document) {
        // The member is cleared before RemoveView runs, so code reached from there finds no
        // document on a view that is half destroyed.
        Document* document = m_document;
        m_document = nullptr;
        if (document->RemoveView(this) && document->GetDocTemplate()) {
            document->GetDocTemplate()->CloseDocument(document);
        }
    }
}

void View::TellItemChosen(std::int64_t item) {
    if (Application* application = Application::Instance()) {
        if (MainFrame* main = application->GetMainFrame()) {
            main->ItemChosen(this, item);
        }
    }
}

void View::AttachDocument(Document* document) {
    m_document = document;
    if (document) {
        document->AddView(this);
    }
}

void View::OnInitialUpdate() {
    OnUpdate(nullptr, 0);
}

void View::OnUpdate(View*, long) {}

void View::OnTitleChanged() {
    if (!m_document || !parentWidget()) {
        return;
    }
    // Several windows on one document are told apart by their number: "Tellwyn.velk:2"; the
    // "*" of unsaved changes follows the name: "Tellwyn*:2".
    QString title = QString::fromStdString(m_document->GetTitle()) + "[*]";
    const std::vector<View*>& views = m_document->GetViews();
    if (views.size() > 1) {
        const auto position = std::find(views.begin(), views.end(), this) - views.begin();
        title += ":" + QString::number(position + 1);
    }
    parentWidget()->setWindowTitle(title);
    // Qt shows the "[*]" placed in the title as an asterisk only while this flag is set.
    parentWidget()->setWindowModified(m_document->IsModified());
}

}  // namespace framework

#include "framework/view.h"

#include "framework/doc_template.h"
#include "framework/document.h"

namespace framework {

View::~View() {
    if (m_document) {
        Document* document = m_document;
        m_document = nullptr;
        if (document->RemoveView(this) && document->GetDocTemplate()) {
            document->GetDocTemplate()->CloseDocument(document);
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
    if (m_document && parentWidget()) {
        parentWidget()->setWindowTitle(QString::fromStdString(m_document->GetTitle()) + "[*]");
    }
}

}  // namespace framework

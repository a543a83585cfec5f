// A view: a widget showing one document.
#pragma once

#include <cstdint>

#include <QWidget>

#include "framework/command_target.h"

namespace framework {

class Document;

class View : public QWidget, public CommandTarget {
public:
    explicit View(QWidget* parent = nullptr) : QWidget(parent) {}
    ~View() override;

    Document* GetDocument() const { return m_document; }
    // Binds the view to its document (the template does this when it makes the view).
    void AttachDocument(Document* document);

    // After the frame around the view exists and before it is shown: calls OnUpdate.
    virtual void OnInitialUpdate();
    // The document changed: the view rebuilds itself from it.
    virtual void OnUpdate(View* sender, long hint);
    virtual void OnTitleChanged();
    // Tells the main window that the user chose `item` in this view (a row of a list, a
    // card of a graph), for the panels that follow the choice.
    void TellItemChosen(std::int64_t item);

private:
    Document* m_document = nullptr;
};

}  // namespace framework

#include "framework/document.h"

#include <algorithm>

#include "framework/view.h"

namespace framework {

void Document::SetPathName(const std::string& path) {
    m_pathName = path;
    const std::size_t slash = path.rfind('/');
    SetTitle(slash == std::string::npos ? path : path.substr(slash + 1));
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
        if (view != sender && std::find(m_views.begin(), m_views.end(), view) != m_views.end()) {
            view->OnUpdate(sender, hint);
        }
    }
}

bool Document::OnNewDocument() {
    DeleteContents();
    m_modified = false;
    m_pathName.clear();
    return true;
}

bool Document::OnOpenDocument(const std::string&, std::string& error) {
    error = "this kind of document cannot be opened from a file";
    return false;
}

bool Document::OnSaveDocument(const std::string&, std::string& error) {
    error = "this kind of document cannot be saved";
    return false;
}

void Document::AddView(View* view) {
    m_views.push_back(view);
}

bool Document::RemoveView(View* view) {
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
    return m_views.empty();
}

}  // namespace framework

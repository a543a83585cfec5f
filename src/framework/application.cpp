#include "framework/application.h"

#include "framework/document.h"
#include "framework/frames.h"
#include "framework/view.h"

namespace framework {

namespace {

Application* g_instance = nullptr;

}  // namespace

Application::Application() {
    g_instance = this;
}

Application::~Application() {
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

Application* Application::Instance() {
    return g_instance;
}

void Application::AddDocTemplate(std::unique_ptr<DocTemplate> docTemplate) {
    docTemplate->SetMainFrame(m_mainFrame);
    m_templates.push_back(std::move(docTemplate));
}

void Application::SetMainFrame(MainFrame* mainFrame) {
    m_mainFrame = mainFrame;
    for (const auto& docTemplate : m_templates) {
        docTemplate->SetMainFrame(mainFrame);
    }
}

std::vector<CommandTarget*> Application::Route() {
    std::vector<CommandTarget*> route;
    if (m_mainFrame) {
        if (View* view = m_mainFrame->ActiveView()) {
            route.push_back(view);
            if (Document* document = view->GetDocument()) {
                route.push_back(document);
            }
        }
        if (ChildFrame* child = m_mainFrame->ActiveChild()) {
            route.push_back(child);
        }
        route.push_back(m_mainFrame);
    }
    route.push_back(this);
    return route;
}

bool Application::RouteCommand(int id) {
    for (CommandTarget* target : Route()) {
        if (target->OnCmdMsg(id, nullptr)) {
            return true;
        }
    }
    return false;
}

void Application::RouteUpdate(CommandUI& ui) {
    for (CommandTarget* target : Route()) {
        if (target->OnCmdMsg(ui.Id(), &ui)) {
            return;
        }
    }
    ui.Enable(false);
}

}  // namespace framework

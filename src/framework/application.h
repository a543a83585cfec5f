// The application: its templates, the main frame, and the route commands take.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/command_target.h"
#include "framework/doc_template.h"

namespace framework {

class MainFrame;

class Application : public CommandTarget {
public:
    Application();
    ~Application() override;

    static Application* Instance();

    void AddDocTemplate(std::unique_ptr<DocTemplate> docTemplate);
    const std::vector<std::unique_ptr<DocTemplate>>& GetDocTemplates() const { return m_templates; }
    void SetMainFrame(MainFrame* mainFrame);
    MainFrame* GetMainFrame() const { return m_mainFrame; }

    // Sends a command along the route: the active view, its document, the active child
    // frame, the main frame, the application. False when nobody handles it.
    bool RouteCommand(int id);
    // The same route for a command's state; a command nobody handles is disabled.
    void RouteUpdate(CommandUI& ui);

private:
    std::vector<CommandTarget*> Route();

    std::vector<std::unique_ptr<DocTemplate>> m_templates;
    MainFrame* m_mainFrame = nullptr;
};

}  // namespace framework

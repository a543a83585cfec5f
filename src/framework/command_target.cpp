/*
 * Keeps two tables keyed by command id, one of actions and one of state updates, and answers a
 * route's question from whichever the caller asks about.
 */
#include "framework/command_target.h"

namespace framework {

bool CommandTarget::OnCmdMsg(int id, CommandUI* ui) {
    if (ui) {
        if (const auto update = m_updates.find(id); update != m_updates.end()) {
            update->second(*ui);
            return true;
        }
        return m_commands.count(id) > 0;  // handled, and enabled as it stands
    }
    if (const auto command = m_commands.find(id); command != m_commands.end()) {
        command->second();
        return true;
    }
    return false;
}

void CommandTarget::OnCommand(int id, std::function<void()> handler) {
    // Registering an id again replaces its earlier handler.
    m_commands[id] = std::move(handler);
}

void CommandTarget::OnUpdateCommandUI(int id, std::function<void(CommandUI&)> handler) {
    m_updates[id] = std::move(handler);
}

}  // namespace framework

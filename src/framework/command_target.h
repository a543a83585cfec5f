// Numeric commands and their handlers. Menus, toolbar buttons and accelerators carry command
// ids; a command goes to the first target along the route that handles it (see Application),
// and the route decides in the same way whether a menu item is enabled or checked.
#pragma once

#include <functional>
#include <unordered_map>

namespace framework {

// What an update handler says about a command's menu item or button.
class CommandUI {
public:
    explicit CommandUI(int id) : m_id(id) {}
    int Id() const { return m_id; }
    void Enable(bool enabled = true) { m_enabled = enabled; }
    void SetCheck(bool checked = true) { m_checked = checked; }
    bool Enabled() const { return m_enabled; }
    bool Checked() const { return m_checked; }

private:
    int m_id;
    bool m_enabled = true;
    bool m_checked = false;
};

class CommandTarget {
public:
    virtual ~CommandTarget() = default;

    // Runs the command (ui null) or its update (ui set) when this target handles the id;
    // false when it does not. A target with a command handler and no update handler leaves
    // the command enabled.
    virtual bool OnCmdMsg(int id, CommandUI* ui);

protected:
    void OnCommand(int id, std::function<void()> handler);
    void OnUpdateCommandUI(int id, std::function<void(CommandUI&)> handler);

private:
    std::unordered_map<int, std::function<void()>> m_commands;
    std::unordered_map<int, std::function<void(CommandUI&)>> m_updates;
};

}  // namespace framework

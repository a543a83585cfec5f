// Menus as data.
#pragma once

#include <string>
#include <vector>

namespace framework {

// A menu as data: popups of items; an item with id 0 is a separator.
struct MenuItem {
    std::string text;  // with & before the mnemonic and \t before the accelerator text
    int id = 0;
    std::vector<MenuItem> popup;  // a submenu when not empty

    static MenuItem Command(std::string text, int id) { return {std::move(text), id, {}}; }
    static MenuItem Separator() { return {}; }
    static MenuItem Popup(std::string text, std::vector<MenuItem> items) {
        return {std::move(text), 0, std::move(items)};
    }
};
using MenuResource = std::vector<MenuItem>;

}  // namespace framework

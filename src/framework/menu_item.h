// Menus as data.
#pragma once

#include <QString>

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
    static MenuItem Command(const char* text, int id) { return Command(std::string(text), id); }
    static MenuItem Popup(const char* text, std::vector<MenuItem> items) {
        return Popup(std::string(text), std::move(items));
    }
    // The same from a translated text.
    static MenuItem Command(const QString& text, int id) { return Command(text.toStdString(), id); }
    static MenuItem Popup(const QString& text, std::vector<MenuItem> items) {
        return Popup(text.toStdString(), std::move(items));
    }
};
using MenuResource = std::vector<MenuItem>;

}  // namespace framework

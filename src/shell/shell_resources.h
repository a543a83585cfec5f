// The program's menus, accelerators, toolbar and status-bar prompts, as data.
#pragma once

#include <QKeySequence>
#include <QString>

#include <map>
#include <utility>
#include <vector>

#include "framework/menu_item.h"

// Menu 128 (no document open) and the menus of the four templates.
framework::MenuResource MainMenu();
framework::MenuResource TemplateMenu(int templateId);
// Accelerator table 128.
std::vector<std::pair<QKeySequence, int>> MainAccelerators();
// Toolbar 128: command ids in button order, 0 a separator.
std::vector<int> MainToolBar();
// Status-bar prompts, the program's own and the framework's.
// The toolbar buttons' tooltips: a short name and the key (the long prompt shows in the
// status bar).
std::map<int, QString> ToolBarTips();
std::map<int, QString> CommandPrompts();
// The seven document-template strings of each template.
const char* TemplateStrings(int templateId);

// The toolbar's icons: the desktop theme's where it has them, else drawn by the program (16 x
// 15 with a 2x version for dense screens).
#pragma once

#include <QIcon>

#include <map>

std::map<int, QIcon> ToolBarIcons();

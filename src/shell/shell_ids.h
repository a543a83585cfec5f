// Command ids, template ids and texts of the application's shell.
#pragma once

#include "base/program_settings.h"

constexpr int IDR_MAINFRAME = 128;
constexpr int IDR_LIST_TEMPLATE = 129;      // person list
constexpr int IDR_FORM_TEMPLATE = 131;      // graph options form
constexpr int IDR_GRAPH_TEMPLATE = 139;     // 3D graph
constexpr int IDR_FILTERED_TEMPLATE = 140;  // filtered list

constexpr int ID_FILE_IMPORT = 32771;
constexpr int ID_WINDOW_FORM = 32773;
constexpr int ID_WINDOW_FILTERED = 32774;
constexpr int ID_WINDOW_GRAPH = 32775;
constexpr int ID_HELP_CONTENTS = 32777;
constexpr int ID_OPEN_EVALUATION_DATA = 32791;
constexpr int ID_GENIE = 32799;
constexpr int ID_EMAIL_SUPPORT = 32800;
// (The 3D window's commands, scene/command_ids.h, take 32780 to 32845.)
constexpr int ID_VIEW_PERSON = 32846;  // the Person panel
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_HELP_INDEX = 57666;
constexpr int ID_HELP = 57670;  // F1: the help page of the window the user is in
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_EDIT_UNDO = 57643;
constexpr int ID_FILE_PRINT = 57607;
constexpr int ID_NEXT_PANE = 57680;
constexpr int ID_PREV_PANE = 57681;

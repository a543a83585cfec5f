/*
 * Describes the menus, keys, toolbar and help texts of the shell as plain data, tied together by
 * command ids: one id may have a menu item, a key, a button, a tip and a prompt, each in its own
 * function. The menu functions share ViewMenu and HelpMenu, and TemplateMenu varies its menus by
 * template id. Menu labels, tips and prompts are translated while a function runs, so the
 * translation has to be installed before the call; a result built earlier keeps its old language.
 * TemplateStrings alone returns fixed, untranslated text. A command added or given another key
 * usually needs a change in several of these functions.
 */
#include "shell/shell_resources.h"

#include "base/translation.h"
#include "framework/standard_ids.h"
#include "scene/command_ids.h"
#include "shell/shell_ids.h"

using framework::MenuItem;
using framework::MenuResource;

namespace {

// `stats` is true only for the 3D graph's menu and adds "Stats" and the Camera submenu.
// ID_VIEW_STATS then stands in the menu twice, so a change of its state has to reach both items.
MenuItem ViewMenu(bool stats) {
    std::vector<MenuItem> items = {
        MenuItem::Command(Velkaro::tr("&Toolbar"), framework::ID_VIEW_TOOLBAR),
        MenuItem::Command(Velkaro::tr("&Status Bar"), framework::ID_VIEW_STATUS_BAR),
        MenuItem::Command(Velkaro::tr("&Person\tCtrl+I"), ID_VIEW_PERSON),
        MenuItem::Command(Velkaro::tr("&Genie "), ID_GENIE)};
    if (stats) {
        items.push_back(MenuItem::Command(Velkaro::tr("S&tats"), ID_VIEW_STATS));
        // The preset views and the statistics, for the keyboard (the toolbar has them too).
        items.push_back(MenuItem::Popup(
            Velkaro::tr("&Camera"),
            {MenuItem::Command(Velkaro::tr("&Original Position\tCtrl+1"), ID_HOME_VIEW),
             MenuItem::Command(Velkaro::tr("&Top View\tCtrl+2"), ID_TOP_VIEW),
             MenuItem::Command(Velkaro::tr("&Side View\tCtrl+3"), ID_SIDE_VIEW),
             MenuItem::Command(Velkaro::tr("&Front View\tCtrl+4"), ID_FRONT_VIEW),
             MenuItem::Command(Velkaro::tr("Fit to &Window\tCtrl+0"), ID_FIT_VIEW),
             MenuItem::Separator(), MenuItem::Command(Velkaro::tr("S&tats"), ID_VIEW_STATS)}));
    }
    return MenuItem::Popup(Velkaro::tr("&View"), std::move(items));
}

// Takes the About label already translated, because its two callers word it differently: MainMenu
// with dots, TemplateMenu without.
MenuItem HelpMenu(const QString& about) {
    return MenuItem::Popup(Velkaro::tr("&Help"),
                           {MenuItem::Command(about, ID_APP_ABOUT),
                            MenuItem::Command(Velkaro::tr("&Contents"), ID_HELP_CONTENTS),
                            MenuItem::Command(Velkaro::tr("&Index"), ID_HELP_INDEX),
                            MenuItem::Command(Velkaro::tr("E-mail Support"), ID_EMAIL_SUPPORT)});
}

}  // namespace

// The menu without a template: it has no Close, Save or Import and no Edit or Window menu, and its
// View menu leaves out the camera commands.
MenuResource MainMenu() {
    return {MenuItem::Popup(
                Velkaro::tr("&File"),
                {MenuItem::Command(Velkaro::tr("&New\tCtrl+N"), framework::ID_FILE_NEW),
                 MenuItem::Command(Velkaro::tr("&Open...\tCtrl+O"), framework::ID_FILE_OPEN),
                 MenuItem::Separator(),
                 MenuItem::Command(Velkaro::tr("Recent File"), framework::ID_FILE_MRU_FILE1),
                 MenuItem::Separator(),
                 MenuItem::Command(Velkaro::tr("E&xit"), framework::ID_APP_EXIT)}),
            ViewMenu(false), HelpMenu(Velkaro::tr("&About Velkaro..."))};
}

// Puts the menus together from left to right: File, Edit (list and graph only), View, Window, 3D
// Options (graph only), Help. Other ids, such as the form's and the filtered list's, get the
// common menus.
MenuResource TemplateMenu(int templateId) {
    // The graph's insertions below count positions in this list: New is 0, Save As is 4 and the
    // separator after it 5. An item added or removed before that separator shifts them. The list
    // ends with a separator, so whatever is appended next starts a new group.
    std::vector<MenuItem> file = {
        MenuItem::Command(Velkaro::tr("&New\tCtrl+N"), framework::ID_FILE_NEW),
        MenuItem::Command(Velkaro::tr("&Open...\tCtrl+O"), framework::ID_FILE_OPEN),
        MenuItem::Command(Velkaro::tr("&Close"), framework::ID_FILE_CLOSE),
        MenuItem::Command(Velkaro::tr("&Save\tCtrl+S"), framework::ID_FILE_SAVE),
        MenuItem::Command(Velkaro::tr("Save &As..."), framework::ID_FILE_SAVE_AS),
        MenuItem::Separator(),
        MenuItem::Command(Velkaro::tr("&Import"), ID_FILE_IMPORT),
        MenuItem::Separator(),
        MenuItem::Command(Velkaro::tr("Recent File"), framework::ID_FILE_MRU_FILE1),
        MenuItem::Separator()};
    if (templateId == IDR_GRAPH_TEMPLATE) {
        // After Save As: the other way to keep what the window shows.
        file.insert(file.begin() + 5,
                    MenuItem::Command(Velkaro::tr("&Export Image...\tCtrl+E"), ID_EXPORT_IMAGE));
        // Position 6 is right after Export Image, inserted just before at 5; the separator that
        // was at 5 now follows both at 7. The two insertions must keep this order.
        file.insert(file.begin() + 6,
                    MenuItem::Command(Velkaro::tr("Publish as &Web Page..."), ID_PUBLISH_PAGE));
    }
    // The closing separator already stands before this item; the one added after it sets Exit
    // apart again.
    if (templateId == IDR_LIST_TEMPLATE) {
        file.push_back(
            MenuItem::Command(Velkaro::tr("Open Evaluation Data"), ID_OPEN_EVALUATION_DATA));
        file.push_back(MenuItem::Separator());
    }
    // Appended only after the template's own items, which keeps Exit last in each File menu.
    file.push_back(MenuItem::Command(Velkaro::tr("E&xit"), framework::ID_APP_EXIT));
    MenuResource menu = {MenuItem::Popup(Velkaro::tr("&File"), std::move(file))};
    // The list and the graph get an Edit menu of their own; for the other templates View follows
    // File directly.
    if (templateId == IDR_LIST_TEMPLATE) {
        menu.push_back(MenuItem::Popup(
            Velkaro::tr("&Edit"),
            {MenuItem::Command(Velkaro::tr("&Find Person...\tCtrl+F"), ID_FIND_PERSON),
             MenuItem::Command(Velkaro::tr("&Relationship...\tCtrl+R"), ID_RELATIONSHIP)}));
    } else if (templateId == IDR_GRAPH_TEMPLATE) {
        // The same as the list's Edit menu, with the way back to the list added between its two
        // commands.
        menu.push_back(MenuItem::Popup(
            Velkaro::tr("&Edit"),
            {MenuItem::Command(Velkaro::tr("&Find Person...\tCtrl+F"), ID_FIND_PERSON),
             MenuItem::Command(Velkaro::tr("Show in Person &List\tCtrl+L"), ID_SHOW_IN_LIST),
             MenuItem::Command(Velkaro::tr("&Relationship...\tCtrl+R"), ID_RELATIONSHIP)}));
    }
    // The View menu gets its camera commands only for the graph, matching the Ctrl+0 to Ctrl+4
    // texts shown there.
    menu.insert(
        menu.end(),
        {ViewMenu(templateId == IDR_GRAPH_TEMPLATE),
         MenuItem::Popup(
             Velkaro::tr("&Window"),
             {MenuItem::Command(Velkaro::tr("Filtered Tree &View"), ID_WINDOW_FILTERED),
              MenuItem::Command(Velkaro::tr("&Cascade"), framework::ID_WINDOW_CASCADE),
              MenuItem::Command(Velkaro::tr("&Tile"), framework::ID_WINDOW_TILE_HORZ),
              MenuItem::Command(Velkaro::tr("&Arrange Icons"), framework::ID_WINDOW_ARRANGE)})});
    if (templateId == IDR_GRAPH_TEMPLATE) {
        // Filled with the rendering devices by the 3D window.
        menu.push_back(MenuItem::Popup(Velkaro::tr("&3D Options"), {MenuItem::Separator()}));
    }
    // Added after the graph's extra menu, so that Help comes last for every template.
    menu.push_back(HelpMenu(Velkaro::tr("&About Velkaro")));
    return menu;
}

// Pairs of a key and the command it gives. Several commands have two keys: copy has Ctrl+C and
// Ctrl+Ins, paste Ctrl+V and Shift+Ins, cut Ctrl+X and Shift+Del, undo Ctrl+Z and Alt+Backspace.
// The keys are not translated, so a translated menu label or tip must still name the key given
// here. Keys that only the tips mention, such as Left or Page Up, are not bound by this table.
std::vector<std::pair<QKeySequence, int>> MainAccelerators() {
    return {{QKeySequence("Ctrl+C"), ID_EDIT_COPY},
            {QKeySequence("Ctrl+N"), framework::ID_FILE_NEW},
            {QKeySequence("Ctrl+O"), framework::ID_FILE_OPEN},
            {QKeySequence("Ctrl+S"), framework::ID_FILE_SAVE},
            {QKeySequence("Ctrl+V"), ID_EDIT_PASTE},
            {QKeySequence("Alt+Backspace"), ID_EDIT_UNDO},
            {QKeySequence("Shift+Del"), ID_EDIT_CUT},
            {QKeySequence(Qt::Key_Down), ID_MOVE_DOWN},
            {QKeySequence("F6"), ID_NEXT_PANE},
            {QKeySequence("Shift+F6"), ID_PREV_PANE},
            {QKeySequence("Ctrl+Ins"), ID_EDIT_COPY},
            {QKeySequence("Shift+Ins"), ID_EDIT_PASTE},
            {QKeySequence("Ctrl+X"), ID_EDIT_CUT},
            {QKeySequence("Ctrl+Z"), ID_EDIT_UNDO},
            // The preset views, in the toolbar's order.
            {QKeySequence("Ctrl+1"), ID_HOME_VIEW},
            {QKeySequence("Ctrl+2"), ID_TOP_VIEW},
            {QKeySequence("Ctrl+3"), ID_SIDE_VIEW},
            {QKeySequence("Ctrl+4"), ID_FRONT_VIEW},
            {QKeySequence("Ctrl+F"), ID_FIND_PERSON},
            {QKeySequence("Ctrl+0"), ID_FIT_VIEW},
            {QKeySequence("Ctrl+L"), ID_SHOW_IN_LIST},
            {QKeySequence("Ctrl+E"), ID_EXPORT_IMAGE},
            {QKeySequence("Ctrl+R"), ID_RELATIONSHIP},
            {QKeySequence("Ctrl+I"), ID_VIEW_PERSON},
            {QKeySequence(Qt::Key_F1), ID_HELP}};
}

// The buttons in their order from the left. A 0 is no command but stands between two groups, so
// code going through the list must not look it up as an id. Home, Top, Side and Front keep the
// order of Ctrl+1 to Ctrl+4; moving one means changing its key, tip and menu text as well.
std::vector<int> MainToolBar() {
    return {framework::ID_FILE_NEW,
            0,
            framework::ID_FILE_OPEN,
            framework::ID_FILE_SAVE,
            0,
            ID_EDIT_CUT,
            ID_EDIT_COPY,
            ID_EDIT_PASTE,
            0,
            ID_FILE_PRINT,
            0,
            ID_APP_ABOUT,
            0,
            ID_MOVE_LEFT,
            ID_MOVE_UP,
            ID_MOVE_RIGHT,
            ID_MOVE_DOWN,
            0,
            ID_ROTATE_RIGHT,
            ID_ROTATE_LEFT,
            ID_ROTATE_DOWN,
            ID_ROTATE_UP,
            0,
            ID_ZOOM_IN,
            ID_ZOOM_OUT,
            0,
            ID_HOME_VIEW,
            ID_TOP_VIEW,
            0,
            ID_SIDE_VIEW,
            ID_FRONT_VIEW,
            ID_FIT_VIEW};
}

// Each command of MainToolBar has an entry here; the zeros have none, and a new button needs a
// line of its own. The key in brackets is only text, so it must be changed by hand when the key
// changes. A map holds one text for an id: if an id is entered twice, one of the entries is
// dropped without an error.
std::map<int, QString> ToolBarTips() {
    return {
        {framework::ID_FILE_NEW, Velkaro::tr("New (Ctrl+N)")},
        {framework::ID_FILE_OPEN, Velkaro::tr("Open (Ctrl+O)")},
        {framework::ID_FILE_SAVE, Velkaro::tr("Save (Ctrl+S)")},
        {ID_EDIT_CUT, Velkaro::tr("Cut (Ctrl+X)")},
        {ID_EDIT_COPY, Velkaro::tr("Copy (Ctrl+C)")},
        {ID_EDIT_PASTE, Velkaro::tr("Paste (Ctrl+V)")},
        {ID_FILE_PRINT, Velkaro::tr("Print")},
        {ID_APP_ABOUT, Velkaro::tr("About")},
        {ID_MOVE_LEFT, Velkaro::tr("Move left (Left)")},
        {ID_MOVE_UP, Velkaro::tr("Move up (Up)")},
        {ID_MOVE_RIGHT, Velkaro::tr("Move right (Right)")},
        {ID_MOVE_DOWN, Velkaro::tr("Move down (Down)")},
        {ID_ROTATE_RIGHT, Velkaro::tr("Rotate right (Page Down)")},
        {ID_ROTATE_LEFT, Velkaro::tr("Rotate left (End)")},
        {ID_ROTATE_DOWN, Velkaro::tr("Rotate down (Home)")},
        {ID_ROTATE_UP, Velkaro::tr("Rotate up (Page Up)")},
        {ID_ZOOM_IN, Velkaro::tr("Zoom in (+)")},
        {ID_ZOOM_OUT, Velkaro::tr("Zoom out (-)")},
        {ID_HOME_VIEW, Velkaro::tr("Original position (Ctrl+1)")},
        {ID_TOP_VIEW, Velkaro::tr("Top view (Ctrl+2)")},
        {ID_SIDE_VIEW, Velkaro::tr("Side view (Ctrl+3)")},
        {ID_FRONT_VIEW, Velkaro::tr("Front view (Ctrl+4)")},
        {ID_FIT_VIEW, Velkaro::tr("Fit to window (Ctrl+0)")},
    };
}

// Longer descriptions than the tips, and for more commands: ID_FILE_NEW is "New (Ctrl+N)" there
// and "Create a new document" here. Not every command has one: undo, F1's ID_HELP and
// ID_OPEN_EVALUATION_DATA are absent, so a lookup must allow for a missing id. Looking up with
// operator[] would add an empty text to the map.
std::map<int, QString> CommandPrompts() {
    return {
        {ID_HELP_CONTENTS, Velkaro::tr("Display the Help Contents")},
        {ID_MOVE_RIGHT, Velkaro::tr("Move graph right")},
        {ID_MOVE_LEFT, Velkaro::tr("Move graph left")},
        {ID_MOVE_UP, Velkaro::tr("Move graph up")},
        {ID_MOVE_DOWN, Velkaro::tr("Move graph down")},
        {ID_ROTATE_RIGHT, Velkaro::tr("Rotate graph right")},
        {ID_ROTATE_LEFT, Velkaro::tr("Rotate graph left")},
        {ID_ROTATE_DOWN, Velkaro::tr("Rotate graph down")},
        {ID_ROTATE_UP, Velkaro::tr("Rotate graph up")},
        {ID_ZOOM_IN, Velkaro::tr("Zoom In")},
        {ID_ZOOM_OUT, Velkaro::tr("Zoom Out")},
        {ID_VIEW_STATS, Velkaro::tr("Show 3D stats")},
        {ID_HOME_VIEW, Velkaro::tr("Original Position")},
        {ID_TOP_VIEW, Velkaro::tr("Top View")},
        {ID_SIDE_VIEW, Velkaro::tr("Side View")},
        {ID_GENIE, Velkaro::tr("Turn the Genie on or off")},
        {ID_EMAIL_SUPPORT, Velkaro::tr("Send an Email to Technical Support")},
        {ID_FRONT_VIEW, Velkaro::tr("Front View")},
        {ID_FIT_VIEW, Velkaro::tr("Show the whole graph in the window, as the camera looks now")},
        {ID_SHOW_IN_LIST, Velkaro::tr("Select the selected card's person in the person list")},
        {ID_EXPORT_IMAGE, Velkaro::tr("Save what the window shows as a PNG picture")},
        {ID_PUBLISH_PAGE,
         Velkaro::tr("Save the graph as one web page that any browser shows in 3D")},
        {ID_RELATIONSHIP, Velkaro::tr("Show how the selected person is related to another")},
        // The framework's own.
        {framework::ID_FILE_NEW, Velkaro::tr("Create a new document")},
        {framework::ID_FILE_OPEN, Velkaro::tr("Open an existing document")},
        {framework::ID_FILE_CLOSE, Velkaro::tr("Close the active document")},
        {framework::ID_FILE_SAVE, Velkaro::tr("Save the active document")},
        {framework::ID_FILE_SAVE_AS, Velkaro::tr("Save the active document with a new name")},
        {framework::ID_APP_EXIT, Velkaro::tr("Quit the application; prompts to save documents")},
        {framework::ID_VIEW_TOOLBAR, Velkaro::tr("Show or hide the toolbar")},
        {framework::ID_VIEW_STATUS_BAR, Velkaro::tr("Show or hide the status bar")},
        {ID_VIEW_PERSON, Velkaro::tr("Show or hide what the file tells of the person chosen")},
        {framework::ID_WINDOW_CASCADE, Velkaro::tr("Arrange windows so they overlap")},
        {framework::ID_WINDOW_TILE_HORZ, Velkaro::tr("Arrange windows as non-overlapping tiles")},
        {framework::ID_WINDOW_ARRANGE, Velkaro::tr("Arrange icons at the bottom of the window")},
        {framework::ID_FILE_MRU_FILE1, Velkaro::tr("Open this document")},
        {ID_APP_ABOUT, Velkaro::tr("Display program information, version number and copyright")},
        {ID_HELP_INDEX, Velkaro::tr("Display the Help Index")},
        {ID_EDIT_CUT, Velkaro::tr("Cut the selection and put it on the Clipboard")},
        {ID_EDIT_COPY, Velkaro::tr("Copy the selection and put it on the Clipboard")},
        {ID_EDIT_PASTE, Velkaro::tr("Insert Clipboard contents")},
        {ID_FILE_PRINT, Velkaro::tr("Print the active document")},
        {ID_FILE_IMPORT, Velkaro::tr("Import a GEDCOM file")},
        {ID_WINDOW_FILTERED, Velkaro::tr("Open a list of the persons in the current graph")},
        {ID_FIND_PERSON, Velkaro::tr("Find a person by name or number")},
    };
}

// Each known template gives seven fields separated by line breaks, and a field is known only by
// its position. Empty fields therefore have to stay: the first is empty in all four, the third in
// all but the list's. The four share the extension .velk and the type Velkaro.Document. The
// pointers are to string literals, so they stay valid and the caller must not free them.
const char* TemplateStrings(int templateId) {
    switch (templateId) {
        case IDR_LIST_TEMPLATE:
            // The two literals join without a gap into one string, so the space at the end of the
            // first is what separates the words of the last field, "3DList Document".
            return "\n3DList\n3DList\n3DList Files (*.velk)\n.velk\nVelkaro.Document\n3DList "
                   "Document";
        case IDR_FORM_TEMPLATE:
            return "\n3DDialog\n\n3DDialog Files (*.velk)\n.velk\nVelkaro.Document\n3D Graph "
                   "Document";
        case IDR_GRAPH_TEMPLATE:
            return "\n3DGraph\n\n3DGraph Files (*.velk)\n.velk\nVelkaro.Document\n3D Graph "
                   "Document";
        case IDR_FILTERED_TEMPLATE:
            return "\n3DView\n\n3DView Files (*.velk)\n.velk\nVelkaro.Document\n3D Graph Document";
        default:
            // An id without a template, such as IDR_MAINFRAME, gives an empty string rather than
            // null, which has none of the seven fields.
            return "";
    }
}

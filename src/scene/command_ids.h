// Command ids of the 3D window: camera motions, preset views and the statistics overlay.
#pragma once

constexpr int ID_MOVE_RIGHT = 32778;
constexpr int ID_MOVE_LEFT = 32780;
constexpr int ID_MOVE_UP = 32781;
constexpr int ID_MOVE_DOWN = 32782;
constexpr int ID_ROTATE_RIGHT = 32783;
constexpr int ID_ROTATE_LEFT = 32784;
constexpr int ID_ROTATE_DOWN = 32785;
constexpr int ID_ROTATE_UP = 32786;
constexpr int ID_ZOOM_IN = 32787;
constexpr int ID_ZOOM_OUT = 32788;
constexpr int ID_VIEW_STATS = 32789;
constexpr int ID_HOME_VIEW = 32796;
constexpr int ID_TOP_VIEW = 32797;
constexpr int ID_SIDE_VIEW = 32798;
constexpr int ID_FRONT_VIEW = 32801;
// Commands of our own, past the original ones.
constexpr int ID_FIND_PERSON = 32840;  // in the person list and in the 3D window
constexpr int ID_FIT_VIEW = 32841;
constexpr int ID_SHOW_IN_LIST = 32842;
constexpr int ID_EXPORT_IMAGE = 32843;
constexpr int ID_RELATIONSHIP = 32844;  // in the person list and in the 3D window
constexpr int ID_PUBLISH_PAGE = 32845;

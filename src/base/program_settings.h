// Where the program keeps its own values in the user's settings.
#pragma once

// The settings section of the program's own values.
constexpr const char* g_profileSection = "1.1";

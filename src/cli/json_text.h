// Writing person texts for other programs.
#pragma once

#include <string>
#include <string_view>

// A JSON string literal (with quotes) of the stored bytes, decoded for display.
std::string JsonString(std::string_view bytes);

// A field of a tab-separated line: decoded for display, with backslash, tab, CR and LF
// written as \\, \t, \r and \n.
std::string TsvField(std::string_view bytes);

// Character-set conversions for imported text and for showing stored bytes.
#pragma once

#include <string>
#include <string_view>

void AppendUtf8(std::string& out, char32_t codePoint);

bool IsValidUtf8(std::string_view bytes);

// Stored bytes as UTF-8 text for display: unchanged when they are valid UTF-8, else read as
// Windows-1252, the 8-bit code page older files were written in.
std::string DecodeForDisplay(std::string_view bytes);

// ANSEL (the 8-bit character set of older GEDCOM files) to UTF-8. ANSEL writes a combining
// mark before its letter, Unicode after it; the marks are moved behind the letter.
// Bytes ANSEL does not define become U+FFFD.
std::string AnselToUtf8(std::string_view bytes);

// UTF-16 (without byte-order mark) to UTF-8. Unpaired surrogates and a trailing odd byte
// become U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian);

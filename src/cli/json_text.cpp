/*
 * Decodes stored bytes for display and then escapes what would break the output format, JSON or
 * tab-separated. Both functions decode first and escape after, so the escapes apply to the
 * characters that are written, not to the stored bytes.
 */
#include "cli/json_text.h"

#include "family/text_encoding.h"

std::string JsonString(std::string_view bytes) {
    const std::string text = DecodeForDisplay(bytes);
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                // The cast matters where char is signed: bytes of 0x80 and above would be negative
                // and be taken for control characters.
                if (static_cast<unsigned char>(c) < 0x20) {
                    static const char hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[(c >> 4) & 0xF];
                    out += hex[c & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

std::string TsvField(std::string_view bytes) {
    const std::string text = DecodeForDisplay(bytes);
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            // Doubled so that a backslash followed by t in a name differs from an escaped tab.
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

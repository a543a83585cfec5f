/*
 * Turns a CardLook into a single-line JSON object: small helpers turn colours and fractional
 * values into text, and a lambda appends each pair to one growing string, in the order of the
 * calls.
 */
#include "scene/card_look.h"

#include <cstdio>

namespace {

std::string Colour(const LookColour& c) {
    return "[" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "]";
}

std::string Number(double value) {
    // Nine significant digits are enough to get a float back exactly: 0.9f prints as 0.899999976,
    // while 64 stays 64.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

}  // namespace

std::string CardLookJson(const CardLook& look) {
    std::string json = "{";
    const auto add = [&](const char* name, const std::string& value) {
        // A size of 1 means only the opening brace is there, so the first pair gets no comma.
        // Values go in unquoted, as ready JSON.
        json += (json.size() > 1 ? ",\"" : "\"") + std::string(name) + "\":" + value;
    };
    add("labelWidth", std::to_string(look.labelWidth));
    add("labelHeight", std::to_string(look.labelHeight));
    add("lineStep", std::to_string(look.lineStep));
    add("cellHeight", std::to_string(look.cellHeight));
    add("fontPixels", std::to_string(look.fontPixels));
    add("narrowestLine", Number(look.narrowestLine));
    add("maleCell", Colour(look.maleCell));
    add("femaleCell", Colour(look.femaleCell));
    add("text", Colour(look.text));
    add("border", Colour(look.border));
    add("startBorder", Colour(look.startBorder));
    add("maleBand", Colour(look.maleBand));
    add("femaleBand", Colour(look.femaleBand));
    add("halfWidth", Number(look.halfWidth));
    add("halfHeight", Number(look.halfHeight));
    add("halfDepth", Number(look.halfDepth));
    add("side", Colour(look.side));
    add("fullLabelPixels", Number(look.fullLabelPixels));
    add("outline", Colour(look.outline));
    return json + "}";
}

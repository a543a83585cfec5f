/*
 * Maps the start of a locale name to one of the program's languages, and a language back to its
 * two-letter code; the comparison is case-sensitive.
 */
#include "base/language.h"

std::optional<Language> LanguageOf(std::string_view code) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    // A letter in third place means a longer code: "deu" is refused, "de_AT" passes. The size is
    // tested first so that code[2] exists.
    if (code.size() < 2 || (code.size() > 2 && isLetter(code[2]))) {
        return std::nullopt;
    }
    const std::string_view language = code.substr(0, 2);
    if (language == "en") {
        return Language::English;
    }
    if (language == "de") {
        return Language::German;
    }
    if (language == "fr") {
        return Language::French;
    }
    if (language == "es") {
        return Language::Spanish;
    }
    return std::nullopt;
}

std::string_view LanguageCode(Language language) {
    switch (language) {
        case Language::German:
            return "de";
        case Language::French:
            return "fr";
        case Language::Spanish:
            return "es";
        // English shares the final return, which also answers for a value outside the enum.
        case Language::English:
            break;
    }
    return "en";
}

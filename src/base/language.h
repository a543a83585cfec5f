// The languages the program speaks: in its windows, its relationship sentences and the date
// line of its cards.
#pragma once

#include <optional>
#include <string_view>

enum class Language { English, German, French, Spanish };

// "en", "de", "fr", "es", also as the start of a locale name ("de_AT.UTF-8", "fr-CA");
// nothing for other languages.
std::optional<Language> LanguageOf(std::string_view code);
// "en", "de", "fr", "es".
std::string_view LanguageCode(Language language);

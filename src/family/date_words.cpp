/*
 * Collects the runs between blanks and tabs as views into the caller's text, which must outlive
 * them.
 */
#include "family/date_words.h"

std::vector<std::string_view> DateWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
            ++at;
        }
        const std::size_t start = at;
        while (at < text.size() && text[at] != ' ' && text[at] != '\t') {
            ++at;
        }
        // Trailing blanks leave an empty run here, which is dropped, so blank text gives no words.
        if (at > start) {
            words.push_back(text.substr(start, at - start));
        }
    }
    return words;
}

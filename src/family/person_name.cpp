#include "family/person_name.h"

#include "family/text_encoding.h"

namespace {

// One blank between words, none at either end.
std::string Tidy(const std::string& text) {
    std::string tidy;
    for (const char c : text) {
        if (c == ' ' && (tidy.empty() || tidy.back() == ' ')) {
            continue;
        }
        tidy += c;
    }
    while (!tidy.empty() && tidy.back() == ' ') {
        tidy.pop_back();
    }
    return tidy;
}

}  // namespace

std::string DisplayName(const CPerson& person) {
    return Tidy(DecodeForDisplay(person.m_firstName + " " + person.m_lastName));
}

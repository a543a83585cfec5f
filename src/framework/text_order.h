// Texts in the order of the user's language: QCollator for the locale, so that case and
// accents sort as the language sorts them ("Ängström" beside "Andersson" in German, after
// "Zoe" in Swedish; "Ñandú" after "Nuñez" in Spanish). The C locale keeps code-point order.
#pragma once

#include <QCollator>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <numeric>
#include <vector>

namespace framework {

// Whether the user's language orders texts: any locale but C (and POSIX), whose order is
// the bytes' (and stays the program's own quicker one).
inline bool SortsByLanguage(const QLocale& locale = QLocale()) {
    return locale.language() != QLocale::C;
}

// Sorts `items` stably by the texts `textOf(item)` gives. Each text's sort key is made once,
// so a million names cost a million keys and cheap comparisons.
template <typename T, typename TextOf>
void SortByLocale(std::vector<T>& items, TextOf textOf, bool descending = false,
                  const QLocale& locale = QLocale()) {
    const QCollator collator(locale);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(items.size());
    for (const T& item : items) {
        keys.push_back(collator.sortKey(textOf(item)));
    }
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int compared = keys[a].compare(keys[b]);
        return descending ? compared > 0 : compared < 0;
    });
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (const std::size_t at : order) {
        sorted.push_back(std::move(items[at]));
    }
    items = std::move(sorted);
}

}  // namespace framework

#include "layout/start_person_list.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "layout/graph_settings.h"

namespace {

// ASCII letters folded to lower case, the other bytes as they are.
inline int Fold(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 'A' && b <= 'Z' ? b + ('a' - 'A') : b;
}

// Case-insensitive byte order, as the sorted list box orders.
int CompareIgnoringCase(const std::string& a, const std::string& b, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        if (i == a.size() || i == b.size()) {
            return i == a.size() ? (i == b.size() ? 0 : -1) : 1;
        }
        const int x = Fold(a[i]);
        const int y = Fold(b[i]);
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return 0;
}

// An entry seen as its five parts, compared byte by byte without building it.
struct EntryParts {
    explicit EntryParts(const CPerson& person) {
        const auto end = std::to_chars(digits, digits + sizeof digits, person.m_number).ptr;
        parts[0] = person.m_lastName;
        parts[1] = kStartEntryNameGap;
        parts[2] = person.m_firstName;
        parts[3] = kStartEntryNumberGap;
        parts[4] = std::string_view(digits, static_cast<std::size_t>(end - digits));
    }
    char digits[16];
    std::string_view parts[5];
};

// Folded byte order of two entries; equal ones compare 0.
int CompareEntries(const CPerson& x, const CPerson& y) {
    const EntryParts a(x);
    const EntryParts b(y);
    std::size_t pa = 0, ia = 0, pb = 0, ib = 0;
    for (;;) {
        while (pa < 5 && ia == a.parts[pa].size()) {
            ++pa, ia = 0;
        }
        while (pb < 5 && ib == b.parts[pb].size()) {
            ++pb, ib = 0;
        }
        if (pa == 5 || pb == 5) {
            return pa == 5 ? (pb == 5 ? 0 : -1) : 1;
        }
        const int ca = Fold(a.parts[pa][ia++]);
        const int cb = Fold(b.parts[pb][ib++]);
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
}

// The entry's first sixteen bytes, folded, as two numbers that order as the bytes do.
std::pair<std::uint64_t, std::uint64_t> FoldedPrefix(const CPerson& person) {
    const EntryParts entry(person);
    std::uint64_t key[2] = {0, 0};
    std::size_t part = 0;
    std::size_t at = 0;
    for (int i = 0; i < 16; ++i) {
        while (part < 5 && at == entry.parts[part].size()) {
            ++part, at = 0;
        }
        const int c = part < 5 ? Fold(entry.parts[part][at++]) : 0;
        key[i / 8] = (key[i / 8] << 8) | static_cast<std::uint64_t>(c);
    }
    return {key[0], key[1]};
}

}  // namespace

std::string StartEntryOf(const CPerson& person) {
    return StartPersonEntry(person.m_lastName, person.m_firstName, person.m_number);
}

std::vector<std::uint32_t> SortStartEntries(const PersonArray& persons) {
    const std::size_t count = persons.size();
    // Sorted first by numbers made of each entry's first sixteen folded bytes (cheap to
    // compare), then, among entries that begin alike, by the whole entry; equal entries keep
    // their order. A million persons in well under a second.
    std::vector<std::pair<std::pair<std::uint64_t, std::uint64_t>, std::uint32_t>> keys(count);
    for (std::size_t i = 0; i < count; ++i) {
        keys[i] = {FoldedPrefix(persons[i]), static_cast<std::uint32_t>(i)};
    }
    std::sort(keys.begin(), keys.end());
    std::vector<std::uint32_t> order(count);
    for (std::size_t first = 0; first < count;) {
        std::size_t last = first + 1;
        while (last < count && keys[last].first == keys[first].first) {
            ++last;
        }
        if (last - first > 1) {
            std::sort(keys.begin() + static_cast<std::ptrdiff_t>(first),
                      keys.begin() + static_cast<std::ptrdiff_t>(last),
                      [&](const auto& x, const auto& y) {
                          const int compared = CompareEntries(persons[x.second], persons[y.second]);
                          return compared != 0 ? compared < 0 : x.second < y.second;
                      });
        }
        first = last;
    }
    for (std::size_t i = 0; i < count; ++i) {
        order[i] = keys[i].second;
    }
    return order;
}

int FindStartPrefix(const PersonArray& persons, const std::vector<std::uint32_t>& order,
                    const std::string& prefix) {
    const auto entry = [&](int row) {
        const std::uint32_t person = order[static_cast<std::size_t>(row)];
        return person < persons.size() ? StartEntryOf(persons[person]) : std::string();
    };
    if (prefix.empty()) {
        return -1;
    }
    // Sorted ignoring case: the entries that begin so stand together, the first found by a
    // binary search.
    int low = 0;
    int high = static_cast<int>(order.size());
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (CompareIgnoringCase(entry(middle), prefix, prefix.size()) < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (low == static_cast<int>(order.size()) ||
        CompareIgnoringCase(entry(low), prefix, prefix.size()) != 0) {
        return -1;
    }
    return low;
}

int ScanStartPrefix(const PersonArray& persons, const std::vector<std::uint32_t>& order,
                    const std::string& prefix) {
    if (prefix.empty()) {
        return -1;
    }
    for (std::size_t row = 0; row < order.size(); ++row) {
        if (order[row] < persons.size() &&
            CompareIgnoringCase(StartEntryOf(persons[order[row]]), prefix, prefix.size()) == 0) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

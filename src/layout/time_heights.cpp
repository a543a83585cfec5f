/*
 * Gives each person of a graph a birth year, recorded or estimated, and turns the years into card
 * heights. BirthYearsOf first indexes the persons by family, then fills gaps from relatives in
 * repeated rounds until nothing changes. PlaceInTime asks it once per person, picks the year that
 * stands at height 0, moves the cards, and only then moves the line ends, which find their card by
 * the place it had before. Both therefore depend on old heights being kept while new ones are
 * written. Death rods come last, since they are measured against the moved cards.
 */
#include "layout/time_heights.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <unordered_map>

#include "layout/flat_hash_map.h"

#include "layout/card_dates.h"

namespace {

// Each round carries a year one relation further, so a person more than 64 steps from anyone with
// a usable date gets no estimate. The limit also bounds the work should estimates keep changing
// one another.
constexpr int kMostRounds = 64;

// The graph's persons and how they are related among themselves, by their place in the list.
struct Kin {
    // Person numbers without repeats, in the order they were first asked for. The two family maps
    // hold positions in this list, not person numbers.
    std::vector<std::int32_t> numbers;
    std::vector<std::int32_t> slot;  // by person number: their place in `numbers`, or -1
    std::unordered_map<std::int32_t, std::vector<std::size_t>> children;  // by family
    std::unordered_map<std::int32_t, std::vector<std::size_t>> spouses;   // by family
};

// Only persons among `numbers` enter the maps, so a relative who is not on the graph has no
// influence on an estimate. Numbers outside the person array are dropped here.
Kin KinOf(const PersonArray& persons, std::span<const std::int32_t> numbers) {
    Kin kin;
    kin.slot.assign(persons.size(), -1);
    for (const std::int32_t number : numbers) {
        // A number met a second time is skipped; otherwise that person would be listed twice in
        // their families and weigh double in the means.
        if (number >= 0 && static_cast<std::size_t>(number) < persons.size() &&
            kin.slot[static_cast<std::size_t>(number)] < 0) {
            kin.slot[static_cast<std::size_t>(number)] =
                static_cast<std::int32_t>(kin.numbers.size());
            kin.numbers.push_back(number);
        }
    }
    for (std::size_t i = 0; i < kin.numbers.size(); ++i) {
        const CPerson& person = persons[static_cast<std::size_t>(kin.numbers[i])];
        // Family 0 means no family. Indexing it would make strangers without recorded parents look
        // like brothers and sisters.
        if (person.m_childFamily != 0) {
            kin.children[person.m_childFamily].push_back(i);
        }
        for (const std::int32_t family : person.m_spouseFamily) {
            if (family != 0) {
                kin.spouses[family].push_back(i);
            }
        }
    }
    return kin;
}

// The result refers into the map, or to one shared empty list for family 0 and for families nobody
// here belongs to, so callers can loop without a check. It holds only while the map is left
// unchanged.
const std::vector<std::size_t>& Members(
    const std::unordered_map<std::int32_t, std::vector<std::size_t>>& map, std::int32_t family) {
    static const std::vector<std::size_t> kNone;
    const auto found = family == 0 ? map.end() : map.find(family);
    return found == map.end() ? kNone : found->second;
}

// The mean of the years held for `members` (leaving out `self`), or none.
std::optional<int> MeanYear(const std::vector<std::size_t>& members, std::size_t self,
                            const std::vector<std::optional<int>>& years) {
    long long sum = 0;
    int count = 0;
    for (const std::size_t m : members) {
        if (m != self && years[m]) {
            sum += *years[m];
            ++count;
        }
    }
    if (count == 0) {
        return std::nullopt;
    }
    // Rounds to the nearest year, halves away from zero: 1850 and 1851 sum to 3701, and (3701 + 1)
    // / 2 gives 1851. Negative sums are negated first because integer division cuts towards zero.
    return static_cast<int>(sum >= 0 ? (sum + count / 2) / count : -((-sum + count / 2) / count));
}

// Equal floats must give equal bits, as the bits become hash keys; the two zeros are the case
// where they would not.
std::uint32_t Bits(float value) {
    const float v = value == 0.0f ? 0.0f : value;  // -0 and 0 are one place
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

}  // namespace

// Leading blanks are skipped, and the digits must run to a '/' or to the end of the text.
// "0850/3/1" gives 850, while "1851 x" and an empty text give none.
std::optional<int> YearOfStoredDate(const std::string& stored) {
    std::size_t at = 0;
    while (at < stored.size() && stored[at] == ' ') {
        ++at;
    }
    int year = 0;
    std::size_t digits = 0;
    // Reading up to five digits lets a five-digit number be recognised and refused below, rather
    // than cut to its first four.
    while (at < stored.size() && stored[at] >= '0' && stored[at] <= '9' && digits < 5) {
        year = year * 10 + (stored[at] - '0');
        ++at;
        ++digits;
    }
    if (digits == 0 || digits > 4 || (at < stored.size() && stored[at] != '/')) {
        return std::nullopt;
    }
    return year;
}

// Works in positions of the deduplicated list throughout and goes back to the caller's order only
// at the end.
std::vector<std::optional<BirthYear>> BirthYearsOf(const PersonArray& persons,
                                                   std::span<const LifeEvents> lives,
                                                   std::span<const std::int32_t> numbers,
                                                   const std::vector<bool>& untold) {
    const Kin kin = KinOf(persons, numbers);
    const std::size_t n = kin.numbers.size();
    std::vector<std::optional<int>> known(n);
    std::vector<std::optional<int>> died(n);
    std::vector<std::optional<int>> bornBy(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto number = static_cast<std::size_t>(kin.numbers[i]);
        // Leaving all three dates empty sends the person through the same estimate as someone with
        // no record, so their year is also reported as estimated.
        if (number < untold.size() && untold[number]) {
            continue;
        }
        const CPerson& person = persons[number];
        known[i] = YearOfStoredDate(person.m_birthDate);
        died[i] = YearOfStoredDate(person.m_deathDate);
        if (number < lives.size()) {
            if (const std::optional<CalendarDate> by = lives[number].BornBy()) {
                bornBy[i] = by->year;
            }
        }
    }
    const YearOffsets& o = kYearOffsets;
    std::vector<std::optional<int>> years = known;
    for (int round = 0; round < kMostRounds; ++round) {
        // A round reads only the previous round's years. Reading `years` while it is being written
        // would make the result depend on the order of the persons.
        const std::vector<std::optional<int>> before = years;
        bool changed = false;
        for (std::size_t i = 0; i < n; ++i) {
            // Recorded years are fixed: they are neither estimated nor forced into the limits
            // below, even where they contradict a relative's.
            if (known[i]) {
                continue;
            }
            const CPerson& person = persons[static_cast<std::size_t>(kin.numbers[i])];
            // The parents are those who are spouses in the family this person is a child of. The
            // sibling and partner lists contain the person too, which is why `i` is left out
            // wherever years are taken from them.
            const std::vector<std::size_t>& parents = Members(kin.spouses, person.m_childFamily);
            const std::vector<std::size_t>& siblings = Members(kin.children, person.m_childFamily);
            std::vector<std::size_t> children;
            std::vector<std::size_t> partners;
            for (const std::int32_t family : person.m_spouseFamily) {
                const std::vector<std::size_t>& c = Members(kin.children, family);
                children.insert(children.end(), c.begin(), c.end());
                const std::vector<std::size_t>& s = Members(kin.spouses, family);
                partners.insert(partners.end(), s.begin(), s.end());
            }
            std::optional<int> eldest;
            for (const std::size_t c : children) {
                if (c != i && before[c]) {
                    eldest = eldest ? std::min(*eldest, *before[c]) : *before[c];
                }
            }
            // The later parent is enough for the lower limit, since 15 years after the later birth
            // is also at least 15 after the earlier one. The eldest child serves the upper limit
            // in the same way.
            std::optional<int> latestParent;
            for (const std::size_t p : parents) {
                if (p != i && before[p]) {
                    latestParent = latestParent ? std::max(*latestParent, *before[p]) : *before[p];
                }
            }
            std::optional<int> year;
            // The choice is made anew each round, so a weaker source can give way to a stronger
            // one. Someone first set to 1850 from a partner becomes 1858 once a parent's estimate
            // of 1830 arrives.
            if (bornBy[i]) {
                year = bornBy[i];
            } else if (const std::optional<int> p = MeanYear(parents, i, before)) {
                year = *p + o.childAfterParent;
            } else if (eldest) {
                year = *eldest - o.childAfterParent;
            } else if (const std::optional<int> s = MeanYear(partners, i, before)) {
                year = s;
            } else if (const std::optional<int> b = MeanYear(siblings, i, before)) {
                year = b;
            } else if (died[i]) {
                year = *died[i] - o.deathAfterBirth;
            }
            if (!year) {
                continue;
            }
            // Never against what is known: after the parents, before the children, not after
            // a christening or the death.
            int high = std::numeric_limits<int>::max();
            for (const std::optional<int>& limit : {bornBy[i], died[i]}) {
                if (limit) {
                    high = std::min(high, *limit);
                }
            }
            if (eldest) {
                high = std::min(high, *eldest - o.leastGeneration);
            }
            // With parents born 1850 and 1856 the mean 1853 suggests 1881, and the lower limit is
            // 1871; a death in 1875 then pulls the year down to 1875.
            const int low =
                latestParent ? *latestParent + o.leastGeneration : std::numeric_limits<int>::min();
            // When the limits cross, the year falls between them: a parent of 1850 gives low 1865,
            // a child of 1875 gives high 1860, and the result is 1863. They can cross only when
            // both come from real years, so the subtraction never meets the extreme int values.
            year = low <= high ? std::clamp(*year, low, high) : low + (high - low) / 2;
            if (years[i] != year) {
                years[i] = year;
                changed = true;
            }
        }
        if (!changed) {
            break;
        }
    }
    // One answer for each entry asked for: repeated numbers get the same answer, and numbers
    // outside the person array get none.
    std::vector<std::optional<BirthYear>> answers(numbers.size());
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        const std::int32_t number = numbers[k];
        const std::int32_t i = number >= 0 && static_cast<std::size_t>(number) < persons.size()
                                   ? kin.slot[static_cast<std::size_t>(number)]
                                   : -1;
        if (i >= 0 && years[static_cast<std::size_t>(i)]) {
            answers[k] =
                BirthYear{*years[static_cast<std::size_t>(i)], !known[static_cast<std::size_t>(i)]};
        }
    }
    return answers;
}

// Changes the graph in place. The reference year has to be settled before any card moves, because
// it may be worked out from a card's present height.
void PlaceInTime(Graph& graph, const PersonArray& persons, std::span<const LifeEvents> lives,
                 const std::vector<bool>& untold) {
    // Each person's year once (a person may stand on many cards), then each card's.
    std::vector<std::int32_t> numbers;
    std::vector<std::int32_t> slot(persons.size(), -1);
    for (const CGraphPerson& card : graph.persons) {
        const auto number = static_cast<std::size_t>(card.m_number);
        if (card.m_number >= 0 && number < persons.size() && slot[number] < 0) {
            slot[number] = static_cast<std::int32_t>(numbers.size());
            numbers.push_back(card.m_number);
        }
    }
    const std::vector<std::optional<BirthYear>> years =
        BirthYearsOf(persons, lives, numbers, untold);
    const auto yearOfPerson = [&](std::int32_t person) -> const std::optional<BirthYear>& {
        static const std::optional<BirthYear> kNone;
        const auto number = static_cast<std::size_t>(person);
        return person >= 0 && number < persons.size() && slot[number] >= 0
                   ? years[static_cast<std::size_t>(slot[number])]
                   : kNone;
    };
    const auto yearOf = [&](const CGraphPerson& card) -> const std::optional<BirthYear>& {
        return yearOfPerson(card.m_number);
    };
    // The starting person's card stays at the origin: heights count from their year, or
    // from the first card with one, kept at its generation's height.
    std::optional<int> reference;
    for (const CGraphPerson& p : graph.persons) {
        if (yearOf(p) && p.m_x == 0 && p.m_y == 0 && p.m_z == 0) {
            reference = yearOf(p)->year;
            break;
        }
    }
    for (std::size_t card = 0; card < graph.persons.size() && !reference; ++card) {
        if (const std::optional<BirthYear>& year = yearOf(graph.persons[card])) {
            // Chosen so that this card keeps its height: at y 2 with birth year 1800 the reference
            // becomes 1850, and (1850 - 1800) / 25 is 2 again.
            reference = year->year + static_cast<int>(graph.persons[card].m_y *
                                                      static_cast<float>(kYearsPerUnit));
        }
    }
    graph.yearAtOrigin.reset();
    graph.lifespans.clear();
    if (!reference) {
        // Cards and lines have not been touched yet, so leaving here keeps the layout by
        // generations whole.
        graph.timeMessage =
            "no person of this graph has a birth year: it is laid out by generations";
        return;
    }
    // A line's end moves with the card that stands there, found by its old place; an end
    // where nobody stands (an unknown parent beside a known one) goes to the height of the
    // first card with a year at its old x and height.
    const std::size_t count = graph.persons.size();
    std::vector<std::string> dateLines(numbers.size());
    // Line ends still carry the old heights after the cards have moved, so the old y of each card
    // is needed to match them.
    std::vector<float> oldY(count);
    // Different places can mix to the same key, so a hit is only a candidate until `stands` has
    // compared the coordinates. The map's kEmpty value is not used as a key and is replaced by 0.
    const auto placeKey = [](float x, float y, float z) {
        const std::uint64_t key = (static_cast<std::uint64_t>(Bits(x)) << 32 | Bits(y)) ^
                                  (static_cast<std::uint64_t>(Bits(z)) * 0x9E3779B97F4A7C15ull);
        return key == FlatHashMap<std::int32_t>::kEmpty ? 0 : key;
    };
    const auto rowKey = [](float x, float y) {
        const std::uint64_t key = static_cast<std::uint64_t>(Bits(x)) << 32 | Bits(y);
        return key == FlatHashMap<std::int32_t>::kEmpty ? 0 : key;
    };
    FlatHashMap<std::int32_t> places;
    places.Clear(count);
    // Cards whose places mix to a key another card's place has (rare).
    std::unordered_map<std::uint64_t, std::vector<std::int32_t>> others;
    for (std::size_t card = 0; card < count; ++card) {
        CGraphPerson& p = graph.persons[card];
        oldY[card] = p.m_y;
        // The key must be taken before m_y changes below, as the line ends will look for the old
        // place.
        const std::uint64_t key = placeKey(p.m_x, p.m_y, p.m_z);
        std::int32_t& held = places.FindOrInsert(key, static_cast<std::int32_t>(card));
        // The first card keeps the entry. Later ones, whether at the very same place or merely
        // sharing the key, go to the overflow list.
        if (held != static_cast<std::int32_t>(card)) {
            others[key].push_back(static_cast<std::int32_t>(card));
        }
        const std::optional<BirthYear>& year = yearOf(p);
        if (!year) {
            continue;  // nothing tells: the generation's height
        }
        // Earlier births stand higher: with reference 1850, a birth in 1800 gives 2 and one in
        // 1880 gives -1.2.
        p.m_y = static_cast<float>(*reference - year->year) / static_cast<float>(kYearsPerUnit);
        if (year->estimated && graph.settings.m_bShowBirthDate) {
            // The line is built once per person and reused for their other cards; the copy of the
            // person lets the estimate stand in for the birth date without altering the record.
            std::string& line =
                dateLines[static_cast<std::size_t>(slot[static_cast<std::size_t>(p.m_number)])];
            if (line.empty()) {
                CPerson shown = persons[static_cast<std::size_t>(p.m_number)];
                shown.m_birthDate = "~" + std::to_string(year->year);
                line = CardDateLine(shown, graph.settings);
            }
            p.m_strDates = line;
        }
    }
    // Compares exactly, with the height the card had before the move; a line end that differs even
    // slightly from the card's place is not matched.
    const auto stands = [&](std::int32_t card, float x, float y, float z) {
        const CGraphPerson& p = graph.persons[static_cast<std::size_t>(card)];
        return p.m_x == x && p.m_z == z && oldY[static_cast<std::size_t>(card)] == y;
    };
    FlatHashMap<std::int32_t> rows;  // made when an end first needs it
    bool rowsMade = false;
    // Changes only y. An end that matches neither a card nor a row keeps its height.
    const auto movedTo = [&](float x, float& y, float z) {
        const std::uint64_t key = placeKey(x, y, z);
        if (const std::int32_t* card = places.Find(key)) {
            if (stands(*card, x, y, z)) {
                y = graph.persons[static_cast<std::size_t>(*card)].m_y;
                return;
            }
            if (const auto more = others.find(key); more != others.end()) {
                for (const std::int32_t other : more->second) {
                    if (stands(other, x, y, z)) {
                        y = graph.persons[static_cast<std::size_t>(other)].m_y;
                        return;
                    }
                }
            }
        }
        if (!rowsMade) {
            rowsMade = true;
            rows.Clear(1024);
            for (std::size_t card = 0; card < count; ++card) {
                if (yearOf(graph.persons[card])) {
                    // Cards are entered in order and the first one stays, so an end without a card
                    // follows the first dated card of its old row, whatever its z.
                    rows.FindOrInsert(rowKey(graph.persons[card].m_x, oldY[card]),
                                      static_cast<std::int32_t>(card));
                }
            }
        }
        if (const std::int32_t* beside = rows.Find(rowKey(x, y))) {
            y = graph.persons[static_cast<std::size_t>(*beside)].m_y;
        }
    };
    // Each end is looked up once, by its old coordinates. A second pass would search with heights
    // that have already moved.
    for (CGraphRelationship& line : graph.relationships) {
        movedTo(line.m_x1, line.m_y1, line.m_z1);
        movedTo(line.m_x2, line.m_y2, line.m_z2);
    }
    graph.yearAtOrigin = reference;
    if (graph.settings.m_lifespans) {
        // Only a death the record tells, never an estimate; nothing of those untold.
        for (std::size_t card = 0; card < count; ++card) {
            const CGraphPerson& p = graph.persons[card];
            const auto number = static_cast<std::size_t>(p.m_number);
            // The year check comes first because it also proves that the person number is a valid
            // position, which the reading of `persons[number]` below relies on.
            if (!yearOf(p) || (number < untold.size() && untold[number])) {
                continue;
            }
            if (const std::optional<int> death = YearOfStoredDate(persons[number].m_deathDate)) {
                const float deathY =
                    static_cast<float>(*reference - *death) / static_cast<float>(kYearsPerUnit);
                // Height falls as years pass, so a rod must end at or below its card. Born 1850
                // and died 1910 with reference 1850 gives a card at 0 and a rod down to -2.4; a
                // death before the birth year gets no rod.
                if (deathY <= p.m_y) {
                    graph.lifespans.push_back({static_cast<std::uint32_t>(card), deathY});
                }
            }
        }
    }
}

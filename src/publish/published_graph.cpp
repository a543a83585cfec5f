/*
 * Turns a published graph into the text a page carries, reads it back, and lays it out again. The
 * text is a magic line, lines of a keyword and its values, and last the family's bytes.
 * ReadPublishedGraph checks each line and hands over a graph only when the whole page is good.
 * ChoosePagePersons cuts the family down to the persons the graph needs, and proves the cut by
 * running LayOutPublished on it and comparing the result with the graph given.
 */
#include "publish/published_graph.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "base/number_parse.h"
#include "family/velk_file.h"
#include "kinship/family_links.h"
#include "kinship/path_graph.h"
#include "layout/graph_layout.h"
#include "layout/graph_options.h"

namespace {

// The reader wants this line to the letter, so changing it shuts out pages already written.
constexpr std::string_view kMagic = "velkaro-page 1";
// A word's index is its PageView's value, cast both ways, so the words must keep the enumerators'
// order.
constexpr std::string_view kViewWords[] = {"home", "top", "side", "front"};

// Numbers travel as the bits of a float in hexadecimal: exact, and the same in any locale.
std::string Hex(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // Eight digits and the closing zero; 1.0 becomes "3f800000".
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(bits));
    return text;
}

// Takes just what Hex writes: eight digits, the letters in lower case.
bool ReadHex(std::string_view text, float& value) {
    if (text.size() != 8) {
        return false;
    }
    std::uint32_t bits = 0;
    for (const char c : text) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) {
            return false;
        }
        // The first digit ends up highest; eight digits of four bits fill the 32 exactly.
        bits = bits << 4 | static_cast<std::uint32_t>(digit);
    }
    std::memcpy(&value, &bits, sizeof value);
    // A NaN would pass the range checks of the options, as it is neither below `low` nor above
    // `high`.
    return value == value;  // no NaN
}

// The words are views into `line` and live no longer than its text. Two blanks in a row give an
// empty word, which upsets the word count the reader checks; one blank at the end adds nothing.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const std::size_t blank = line.find(' ');
        words.push_back(line.substr(0, blank));
        if (blank == std::string_view::npos) {
            break;
        }
        line.remove_prefix(blank + 1);
    }
    return words;
}

}  // namespace

std::optional<PageView> PageViewOf(std::string_view word) {
    for (std::size_t i = 0; i < std::size(kViewWords); ++i) {
        if (kViewWords[i] == word) {
            return static_cast<PageView>(i);
        }
    }
    return std::nullopt;
}

// The family has to come last: its bytes run to the end of the text and are not split into lines.
std::string WritePublishedGraph(const PublishedGraph& graph) {
    std::string text(kMagic);
    text += "\nstart " + std::to_string(StartPersonNumber(graph.settings.m_strStartPerson)) + "\n";
    const auto options = GraphOptions();
    // An option is known by its place in GraphOptions(), so reordering that list would change what
    // written pages mean.
    for (std::size_t i = 0; i < options.size(); ++i) {
        text += "option " + std::to_string(i) + " " +
                Hex(static_cast<float>(OptionValue(options[i], graph.settings))) + "\n";
    }
    if (graph.maxPersons != PublishedGraph::kDefaultMaxPersons) {
        text += "most " + std::to_string(graph.maxPersons) + "\n";
    }
    if (graph.relationship) {
        text += "relationship " + std::to_string(graph.relationship->first) + " " +
                std::to_string(graph.relationship->second) + "\n";
    }
    // A pose takes the place of the named view. Its line has 36 words, the count the reader asks
    // for: the keyword, 16 numbers for the camera, 16 for the tree, then front, back and field.
    if (graph.pose) {
        text += "pose";
        for (const float value : graph.pose->camera) {
            text += " " + Hex(value);
        }
        for (const float value : graph.pose->tree) {
            text += " " + Hex(value);
        }
        text += " " + Hex(graph.pose->front) + " " + Hex(graph.pose->back) + " " +
                Hex(graph.pose->field) + "\n";
    } else {
        text += "view " + std::string(kViewWords[static_cast<int>(graph.view)]) + "\n";
    }
    if (graph.selectedPerson) {
        text += "selected " + std::to_string(*graph.selectedPerson) + "\n";
    }
    ArchiveBytes family;
    std::string error;
    WriteVelk(graph.persons, family, error);
    text += "family " + std::to_string(family.size()) + "\n";
    text.append(family.data(), family.size());
    return text;
}

bool ReadPublishedGraph(std::string_view bytes, PublishedGraph& graph, std::string& error) {
    // Filled apart from `graph`, which therefore stays as it was on every failure.
    PublishedGraph read;
    // Cuts the line off the front of `bytes`, so once the family line is read `bytes` holds the
    // family alone. A last line without its line break is not returned.
    const auto nextLine = [&bytes](std::string_view& line) {
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos) {
            return false;
        }
        line = bytes.substr(0, end);
        bytes.remove_prefix(end + 1);
        return true;
    };
    std::string_view line;
    if (!nextLine(line) || line != kMagic) {
        error = "this is no Velkaro page, or one of another version";
        return false;
    }
    const auto options = GraphOptions();
    // Kept as a number until the family is read, since the settings want an entry with the
    // person's names. -1 stands for no starting person.
    long long start = -1;
    // The lines before the family may come in any order, and a repeated one overrides the earlier.
    // The family line ends the loop either way.
    while (nextLine(line)) {
        const std::vector<std::string_view> words = Words(line);
        const std::string_view key = words.empty() ? std::string_view() : words.front();
        const auto wrong = [&] {
            // Only the first 60 characters are quoted, as a damaged line can be very long.
            error = "the page's line \"" + std::string(line.substr(0, 60)) + "\" is wrong";
            return false;
        };
        if (key == "start" && words.size() == 2) {
            const std::optional<long long> number =
                ParseNumberInRange<long long>(words[1], -1, INT32_MAX);
            if (!number) {
                return wrong();
            }
            start = *number;
        } else if (key == "option" && words.size() == 3) {
            const std::optional<std::size_t> index =
                ParseNumberInRange<std::size_t>(words[1], 0, options.size() - 1);
            float value = 0;
            if (!index || !ReadHex(words[2], value) || value < options[*index].low ||
                value > options[*index].high) {
                return wrong();
            }
            SetOptionValue(options[*index], value, read.settings);
        } else if (key == "most" && words.size() == 2) {
            const auto most = ParseNumberInRange<std::size_t>(words[1], 1, 100000000);
            if (!most) {
                return wrong();
            }
            read.maxPersons = *most;
        } else if (key == "relationship" && words.size() == 3) {
            const auto a = ParseNumberInRange<std::int32_t>(words[1], 0, INT32_MAX);
            const auto b = ParseNumberInRange<std::int32_t>(words[2], 0, INT32_MAX);
            if (!a || !b) {
                return wrong();
            }
            read.relationship = std::pair{*a, *b};
        } else if (key == "view" && words.size() == 2) {
            const std::optional<PageView> view = PageViewOf(words[1]);
            if (!view) {
                return wrong();
            }
            read.view = *view;
        } else if (key == "pose" && words.size() == 36) {
            PagePose pose;
            // Words 1 to 16 are the camera and 17 to 32 the tree, read side by side; 33 to 35
            // follow below.
            for (std::size_t i = 0; i < 16; ++i) {
                if (!ReadHex(words[1 + i], pose.camera[i]) ||
                    !ReadHex(words[17 + i], pose.tree[i])) {
                    return wrong();
                }
            }
            if (!ReadHex(words[33], pose.front) || !ReadHex(words[34], pose.back) ||
                !ReadHex(words[35], pose.field) || !(pose.front > 0) || !(pose.back > pose.front) ||
                !(pose.field > 0)) {
                return wrong();
            }
            read.pose = pose;
        } else if (key == "selected" && words.size() == 2) {
            const auto person = ParseNumberInRange<std::int32_t>(words[1], 0, INT32_MAX);
            if (!person) {
                return wrong();
            }
            read.selectedPerson = *person;
        } else if (key == "family" && words.size() == 2) {
            // The size must match what is left exactly. With 100 bytes left, 120 fails the range
            // and 90 fails the comparison.
            const auto size = ParseNumberInRange<std::size_t>(words[1], 0, bytes.size());
            if (!size || *size != bytes.size()) {
                error = "the page's family is cut short";
                return false;
            }
            std::string velkError;
            if (!ReadVelk(bytes, read.persons, velkError)) {
                error = "the page's family cannot be read: " + velkError;
                return false;
            }
            // Possible only now that the number of persons is known. Compared as signed numbers,
            // so that -1 passes; as an unsigned one it would be huge.
            if (start >= static_cast<long long>(read.persons.size())) {
                error = "the page's starting person is no person of it";
                return false;
            }
            if (start >= 0) {
                const CPerson& person = read.persons[static_cast<std::size_t>(start)];
                read.settings.m_strStartPerson =
                    StartPersonEntry(person.m_lastName, person.m_firstName, start);
            }
            graph = std::move(read);
            return true;
        } else {
            return wrong();
        }
    }
    // Reached when the lines run out before a family line.
    error = "the page holds no family";
    return false;
}

Graph LayOutPublished(const PublishedGraph& page) {
    if (page.relationship) {
        const FamilyLinks links(page.persons);
        const auto [a, b] = *page.relationship;
        // The reader checks the two numbers only for their range, not against the family, so a
        // page can name persons it lacks; it then gives an empty graph.
        if (!links.IsPerson(a) || !links.IsPerson(b)) {
            return {};
        }
        return LayOutRelationship(links, FindRelationship(links, a, b),
                                  RelationshipGraphSettings(links, page.settings, a));
    }
    // The limit on persons counts here alone; a relationship graph is laid out without it.
    return GraphLayout(page.persons, page.settings, page.maxPersons).Run();
}

namespace {

// The two graphs place the same labels at the same places, with the same lines; person
// numbers compared through `renumbered` (old number to new).
bool SameGraph(const Graph& before, const Graph& after,
               const std::vector<std::int32_t>& renumbered) {
    // Equal sizes are settled first, as the loop below indexes both lists with one counter.
    if (before.persons.size() != after.persons.size() ||
        before.relationships != after.relationships) {
        return false;
    }
    for (std::size_t i = 0; i < before.persons.size(); ++i) {
        // A copy, so that the number can be exchanged and the whole card compared at once.
        // Negative numbers stand for no person of the list and stay as they are.
        CGraphPerson expected = before.persons[i];
        if (expected.m_nNumber >= 0) {
            expected.m_nNumber = renumbered[static_cast<std::size_t>(expected.m_nNumber)];
        }
        if (!(expected == after.persons[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

// True when the page got the smaller family, false when it got all `persons`. `graph` should be
// the layout of `persons` with the page's own settings: for another one the comparison fails and
// the page carries everybody.
bool ChoosePagePersons(const PersonArray& persons, const Graph& graph, PublishedGraph& page) {
    const FamilyLinks links(persons);
    std::vector<bool> kept(persons.size(), false);
    std::vector<std::int32_t> pending;
    // Marks a person before queueing, so nobody is queued twice and the walk ends even if parent
    // links run in a circle. Cards whose number is no person are passed over.
    const auto keep = [&](std::int32_t person) {
        if (links.IsPerson(person) && !kept[static_cast<std::size_t>(person)]) {
            kept[static_cast<std::size_t>(person)] = true;
            pending.push_back(person);
        }
    };
    for (const CGraphPerson& card : graph.persons) {
        keep(card.m_nNumber);
    }
    // Every ancestor of the graph's persons.
    while (!pending.empty()) {
        const std::int32_t person = pending.back();
        pending.pop_back();
        for (const std::int32_t parent : links.Parents(person)) {
            keep(parent);
        }
    }
    // And their spouses.
    std::vector<bool> withSpouses = kept;
    // Reads `kept` but writes `withSpouses`: a spouse added here brings neither spouses nor
    // ancestors of their own.
    for (std::size_t i = 0; i < persons.size(); ++i) {
        if (kept[i]) {
            for (const std::int32_t spouse : links.Spouses(static_cast<std::int32_t>(i))) {
                withSpouses[static_cast<std::size_t>(spouse)] = true;
            }
        }
    }
    // Old number to new, -1 for those left out. If persons 0, 2 and 5 of six stay, it holds 0, -1,
    // 1, -1, -1, 2.
    std::vector<std::int32_t> renumbered(persons.size(), -1);
    PublishedGraph fewer = page;
    fewer.persons.clear();
    for (std::size_t i = 0; i < persons.size(); ++i) {
        if (withSpouses[i]) {
            renumbered[i] = static_cast<std::int32_t>(fewer.persons.size());
            fewer.persons.push_back(persons[i]);
            // A person's number has to follow the new place in the list.
            fewer.persons.back().m_number = renumbered[i];
        }
    }
    const auto renumber = [&](std::int32_t person) {
        return person >= 0 && static_cast<std::size_t>(person) < persons.size()
                   ? renumbered[static_cast<std::size_t>(person)]
                   : -1;
    };
    // The entry carries the person's number in its text, so it is written anew with the new one.
    const std::int32_t start = renumber(StartPersonNumber(page.settings.m_strStartPerson));
    if (start >= 0) {
        const CPerson& person = fewer.persons[static_cast<std::size_t>(start)];
        fewer.settings.m_strStartPerson =
            StartPersonEntry(person.m_lastName, person.m_firstName, start);
    }
    if (page.relationship) {
        fewer.relationship =
            std::pair{renumber(page.relationship->first), renumber(page.relationship->second)};
    }
    // The numbers are checked first, so no layout is run when the starting person or one of the
    // related two was left out. Then the layout itself is the test: persons left out may still
    // have shaped the graph, and any difference rejects the smaller family.
    if (start >= 0 &&
        (!fewer.relationship ||
         (fewer.relationship->first >= 0 && fewer.relationship->second >= 0)) &&
        SameGraph(graph, LayOutPublished(fewer), renumbered)) {
        page = std::move(fewer);
        return true;
    }
    // `page` was not changed up to here, so its starting person and relationship still carry the
    // old numbers, which fit the full list.
    page.persons = persons;
    return false;
}

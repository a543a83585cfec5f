/*
 * Turns a laid-out family graph into a page of text and reads such a page back. PageOfGraph
 * chooses the persons a page carries, hides the living ones and renumbers persons and families;
 * WritePublishedGraph puts the result into keyed lines, and ReadPublishedGraph checks and rebuilds
 * it, after which PageGraph makes a graph of it without a new layout. The order of the text
 * matters: cards come before the lines and lifespans that point at them, and the family comes
 * last, because it takes up the rest of the bytes and settles which person numbers exist.
 * HideLivingOnCards and CountPagePersons work on a graph's cards directly, and PageFactsText
 * writes one person's facts as plain lines.
 */
#include "publish/published_graph.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <vector>

#include "base/number_parse.h"
#include "family/fact_names.h"
#include "family/person_name.h"
#include "family/velk_file.h"
#include "kinship/family_links.h"
#include "kinship/path_graph.h"
#include "layout/graph_layout.h"
#include "layout/graph_options.h"
#include "layout/time_heights.h"
#include "publish/living_persons.h"

namespace {

// Compared whole with the first line, so a page with another number here is refused before the
// rest is read. Change it when lines already written would come to mean something else.
constexpr std::string_view kMagic = "velkaro-page 2";
// Cards and lines a page may hold: more than any graph the memory budget lets be laid out.
// Each takes a line of 8 bytes at least ("0 0 0 0", "C 0 0 0"), which bounds a count too.
constexpr std::size_t kMostCards = 50000000;
// The position of a word is the value of its PageView, in writing and in reading, so the order
// must follow the enum.
constexpr std::string_view kViewWords[] = {"home", "top", "side", "front"};

// Numbers travel as the bits of a float in hexadecimal: exact, and the same in any locale.
std::string Hex(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // Eight digits and the closing null. The leading zeros of %08x matter, since ReadHex takes
    // eight digits and no fewer: 1.0f is written as 3f800000, 0.0f as 00000000.
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(bits));
    return text;
}

bool ReadHex(std::string_view text, float& value) {
    // Strict on purpose: eight digits, in lower case as Hex writes them. "3F800000" and "0" are
    // both refused.
    if (text.size() != 8) {
        return false;
    }
    std::uint32_t bits = 0;
    for (const char c : text) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) {
            return false;
        }
        // Each digit pushes the earlier ones up by four bits, so eight digits fill the 32 bits
        // exactly and none is pushed out.
        bits = bits << 4 | static_cast<std::uint32_t>(digit);
    }
    std::memcpy(&value, &bits, sizeof value);
    return value == value;  // no NaN
}

// The shortest decimal that reads back as the same float.
// The shortest decimal that reads back as the same double. A step between two floats is
// exact as a double, and adding the steps up in doubles gives each float back exactly.
void AppendNumber(std::string& text, double value) {
    // Room enough for a double in either form: sign, 17 digits, point and exponent come to 24
    // characters at most.
    char digits[40];
#ifdef VELKARO_NO_FLOAT_CHARCONV
    // Seventeen significant digits bring any double back, though not in the shortest form: 0.1
    // comes out as 0.10000000000000001. A negative length means that snprintf failed, and then
    // nothing is appended.
    const int length = std::snprintf(digits, sizeof digits, "%.17g", value);
    text.append(digits, static_cast<std::size_t>(std::max(length, 0)));
#else
    const std::to_chars_result result = std::to_chars(digits, digits + sizeof digits, value);
    // to_chars writes no closing null, so the end of the digits is known only from result.ptr.
    text.append(digits, result.ptr);
#endif
}

bool ReadNumber(std::string_view word, double& value) {
    const std::optional<double> read = ParseNumberInRange(word, -1.0e38, 1.0e38);
    if (!read) {
        return false;
    }
    value = *read;
    return true;
}

// A place as a float, from the steps added up; false beyond what a float holds.
bool ToFloat(double value, float& place) {
    // Tested before the cast, because converting a double beyond the range of float is undefined.
    // Written as a negated "within" so that a NaN, for which both comparisons are false, is
    // refused too.
    if (!(value >= -3.0e38 && value <= 3.0e38)) {
        return false;
    }
    place = static_cast<float>(value);
    return true;
}

using Place = std::array<float, 3>;

// The parts of `text` between `separator`s ("a b" is "a" and "b").
std::vector<std::string_view> Parts(std::string_view text, char separator) {
    // The parts are views into `text` and hold only as long as its bytes do. A doubled or leading
    // separator gives an empty part ("a  b" has three), a closing one gives none ("a " has one),
    // and an empty text has no parts, so callers check the count before they index.
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        // Needed to end the loop: npos + 1 wraps to 0, so remove_prefix would take nothing away
        // and the last part would be found again and again.
        if (at == std::string_view::npos) {
            break;
        }
        text.remove_prefix(at + 1);
    }
    return parts;
}

std::vector<std::string_view> Words(std::string_view line) {
    return Parts(line, ' ');
}

}  // namespace

// Matches the whole word, case included, and turns its position into the enum value. Also the
// reader's check of a "view" line, where no match refuses the page.
std::optional<PageView> PageViewOf(std::string_view word) {
    for (std::size_t i = 0; i < std::size(kViewWords); ++i) {
        if (kViewWords[i] == word) {
            return static_cast<PageView>(i);
        }
    }
    return std::nullopt;
}

// Writes the lines in an order ReadPublishedGraph can follow in one pass, with a count or a byte
// length ahead of each block. Labels of cards are not written: the reader makes them again from
// the family and the settings.
std::string WritePublishedGraph(const PublishedGraph& graph) {
    std::string text(kMagic);
    // Only the number goes into the page. The reader builds the start person's entry again from
    // the name it finds in the family.
    text += "\nstart " + std::to_string(StartPersonNumber(graph.settings.m_strStartPerson)) + "\n";
    const auto options = GraphOptions();
    // An option is known by its position in GraphOptions alone, so moving or inserting one there
    // changes what the numbers in pages already written stand for.
    for (std::size_t i = 0; i < options.size(); ++i) {
        text += "option " + std::to_string(i) + " " +
                Hex(static_cast<float>(OptionValue(options[i], graph.settings))) + "\n";
    }
    text += "lang " + std::string(LanguageCode(graph.settings.m_labelLanguage)) + "\n";
    // A pose and a view exclude each other in the text: the view word is written only when there
    // is no pose. The pose line is the key and 16 + 16 + 3 numbers, the 36 words the reader asks
    // for.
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
    if (graph.loopPerson >= 0) {
        text += "loop " + std::to_string(graph.loopPerson) + "\n";
    }
    // Each card as the step from the card before it, each line's end as the card that stands
    // there, counted from the line's own number: a graph's neighbours are neighbours in its
    // lists, so the text repeats itself and packs small.
    text.reserve(text.size() + graph.cards.size() * 12 + graph.lines.size() * 10);
    text += "cards " + std::to_string(graph.cards.size()) + "\n";
    // The first card at each place, by exact coordinates. try_emplace keeps the first when two
    // cards share a place; either would do, as the reader takes nothing but the coordinates from
    // it.
    std::map<Place, std::size_t> cardAt;
    Place previous{0, 0, 0};
    for (std::size_t i = 0; i < graph.cards.size(); ++i) {
        const CGraphPerson& card = graph.cards[i];
        const Place place{card.m_x, card.m_y, card.m_z};
        cardAt.try_emplace(place, i);
        text += std::to_string(card.m_number);
        for (std::size_t axis = 0; axis < 3; ++axis) {
            text += ' ';
            // Counted from the float the previous card stands at, not from a running sum, so
            // rounding does not build up along the list. The first card counts from 0: cards at x
            // 2 and then 3.5 are written as 2 and 1.5.
            const double step = static_cast<double>(place[axis]) - previous[axis];
            // Far from the card before (1e20 after 1), a step may not add up to the place:
            // the place itself then, after "=".
            if (static_cast<float>(previous[axis] + step) == place[axis]) {
                AppendNumber(text, step);
            } else {
                text += '=';
                AppendNumber(text, place[axis]);
            }
        }
        text += '\n';
        previous = place;
    }
    text += "lines " + std::to_string(graph.lines.size()) + "\n";
    for (std::size_t i = 0; i < graph.lines.size(); ++i) {
        const CGraphRelationship& line = graph.lines[i];
        text += line.m_kind;
        for (const Place end :
             {Place{line.m_x1, line.m_y1, line.m_z1}, Place{line.m_x2, line.m_y2, line.m_z2}}) {
            const auto card = cardAt.find(end);
            if (card != cardAt.end()) {
                text += ' ' + std::to_string(static_cast<long long>(card->second) -
                                             static_cast<long long>(i));
                continue;
            }
            // No card stands there: the place itself.
            text += " @";
            for (std::size_t axis = 0; axis < 3; ++axis) {
                text += axis ? "," : "";
                AppendNumber(text, end[axis]);
            }
        }
        text += line.m_path ? " 1\n" : " 0\n";
    }
    if (graph.yearAtOrigin) {
        text += "time " + std::to_string(*graph.yearAtOrigin) + "\n";
    }
    // After the cards, because the reader checks the card's index against those it already holds.
    for (const CardLifespan& life : graph.lifespans) {
        text += "life " + std::to_string(life.card) + ' ' + Hex(life.deathY) + '\n';
    }
    // Nothing at all is written for an empty list, as the reader refuses a count of 0 here.
    if (!graph.ties.empty()) {
        text += "ties " + std::to_string(graph.ties.size()) + "\n";
        for (const ParentTie& tie : graph.ties) {
            text += std::to_string(tie.person) + ' ' + std::to_string(tie.family) + ' ' +
                    std::to_string(static_cast<int>(tie.father)) + ' ' +
                    std::to_string(static_cast<int>(tie.mother)) + '\n';
        }
    }
    // The length stands ahead of the bytes, so an image may hold line ends itself. The portraits
    // must already be in rising order of person, each person once: nothing sorts them here, and
    // the reader refuses a repeat or a step back.
    for (const PagePortrait& portrait : graph.portraits) {
        text += "portrait " + std::to_string(portrait.person) + ' ' +
                std::to_string(portrait.image.size()) + '\n' + portrait.image + '\n';
    }
    // The same form as a portrait, with the same demand for rising person numbers, kept apart from
    // the order of the portraits.
    for (const PageFacts& facts : graph.facts) {
        text += "facts " + std::to_string(facts.person) + ' ' + std::to_string(facts.text.size()) +
                '\n' + facts.text + '\n';
    }
    // A page's persons are bounded by the graph's limit, far from what the format cannot
    // hold; were they not, the page would hold no family and be refused on reading.
    Outcome<ArchiveBytes> written = WriteVelk(graph.persons);
    const ArchiveBytes family = written ? std::move(written.Value()) : ArchiveBytes();
    text += "family " + std::to_string(family.size()) + "\n";
    // No line end follows. The reader requires the written size to be exactly what is left, so
    // nothing can be added after the family.
    text.append(family.data(), family.size());
    return text;
}

// Reads the page in one pass, with `bytes` as the cursor: each line or block read is cut from its
// front. What a line says is checked as it comes, except whether a person exists, which waits for
// the family. The page is returned from the family branch alone; anything unknown or out of range
// ends in an error.
Outcome<PublishedGraph> ReadPublishedGraph(std::string_view bytes) {
    PublishedGraph read;
    // A last line without its line end does not count as a line: false is returned and `bytes`
    // stays as it was. This is how a text that was cut short shows itself.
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
        return Fail("this is no Velkaro page, or one of another version");
    }
    const auto options = GraphOptions();
    // Stays -1 when no start line names a person, and then no entry for a start person is made
    // below.
    long long start = -1;
    while (nextLine(line)) {
        const std::vector<std::string_view> words = Words(line);
        const std::string_view key = words.empty() ? std::string_view() : words.front();
        // Looks at `line` by reference, so within the cards, lines or ties it quotes the entry
        // that failed, not the heading of the block. Sixty characters keep a damaged line from
        // filling the message.
        const auto wrong = [&] {
            return Fail("the page's line \"" + std::string(line.substr(0, 60)) + "\" is wrong");
        };
        // The person numbers of the cards, the selection and the loop, read before the
        // family they number.
        const auto person = [&](std::string_view word) {
            // -1 is let through because a card may stand for nobody; the selection and the loop
            // refuse it themselves. The upper limit can only be tested once the family is read.
            return ParseNumberInRange<std::int32_t>(word, -1, INT32_MAX);
        };
        if (key == "start" && words.size() == 2) {
            const std::optional<std::int32_t> number = person(words[1]);
            if (!number) {
                return wrong();
            }
            start = *number;
        } else if (key == "option" && words.size() == 3) {
            const std::optional<std::size_t> index =
                ParseNumberInRange<std::size_t>(words[1], 0, options.size() - 1);
            float value = 0;
            // A value outside the option's own limits refuses the page instead of being moved to
            // the nearest limit. The index is tested first, as the limits are looked up with it.
            if (!index || !ReadHex(words[2], value) || value < options[*index].low ||
                value > options[*index].high) {
                return wrong();
            }
            SetOptionValue(options[*index], value, read.settings);
        } else if (key == "lang" && words.size() == 2) {
            const std::optional<Language> language =
                words[1].size() == 2 ? LanguageOf(words[1]) : std::nullopt;
            if (!language) {
                return wrong();
            }
            read.settings.m_labelLanguage = *language;
        } else if (key == "view" && words.size() == 2) {
            const std::optional<PageView> view = PageViewOf(words[1]);
            if (!view) {
                return wrong();
            }
            read.view = *view;
        } else if (key == "pose" && words.size() == 36) {
            PagePose pose;
            // Words 1 to 16 are the camera and 17 to 32 the tree, read side by side; the three
            // single numbers follow at 33 to 35.
            for (std::size_t i = 0; i < 16; ++i) {
                if (!ReadHex(words[1 + i], pose.camera[i]) ||
                    !ReadHex(words[17 + i], pose.tree[i])) {
                    return wrong();
                }
            }
            // Asks for 0 < front < back and a positive field, so a pose whose front equals its
            // back is refused.
            if (!ReadHex(words[33], pose.front) || !ReadHex(words[34], pose.back) ||
                !ReadHex(words[35], pose.field) || !(pose.front > 0) || !(pose.back > pose.front) ||
                !(pose.field > 0)) {
                return wrong();
            }
            read.pose = pose;
        } else if (key == "selected" && words.size() == 2) {
            const std::optional<std::int32_t> number = person(words[1]);
            if (!number || *number < 0) {
                return wrong();
            }
            read.selectedPerson = *number;
        } else if (key == "loop" && words.size() == 2) {
            const std::optional<std::int32_t> number = person(words[1]);
            if (!number || *number < 0) {
                return wrong();
            }
            read.loopPerson = *number;
        } else if (key == "cards" && words.size() == 2) {
            // The count is held against the bytes that are left before memory is reserved for it:
            // with 800 bytes to go, at most 100 cards are believed. A short page thus cannot ask
            // for a huge reservation.
            const std::optional<std::size_t> count = ParseNumberInRange<std::size_t>(
                words[1], 0, std::min(kMostCards, bytes.size() / 8));
            if (!count) {
                return wrong();
            }
            read.cards.reserve(*count);
            // Where the previous card stands on each axis; the writer starts from the origin as
            // well.
            double at[3] = {0, 0, 0};
            for (std::size_t i = 0; i < *count; ++i) {
                CGraphPerson card;
                std::optional<std::int32_t> number;
                if (!nextLine(line)) {
                    return Fail("the page's cards are cut short");
                }
                const std::vector<std::string_view> place = Words(line);
                // A step from the card before, or "=" and the place itself.
                const auto axis = [&](std::string_view word, double& sum, float& value) {
                    // This `read` is the number of the word and hides the page of the same name
                    // within the lambda.
                    double read = 0;
                    const bool itself = word.starts_with("=");
                    if (!ReadNumber(itself ? word.substr(1) : word, read)) {
                        return false;
                    }
                    // With the sum at 2, the word "1.5" gives 3.5, while "=1.5" gives 1.5 and
                    // leaves the sum out of it.
                    return ToFloat(itself ? read : sum + read, value);
                };
                // The count of words is tested first, since the rest indexes four of them. The
                // number is assigned within the condition and is set once the whole test has
                // passed.
                if (place.size() != 4 || !(number = person(place[0])) ||
                    !axis(place[1], at[0], card.m_x) || !axis(place[2], at[1], card.m_y) ||
                    !axis(place[3], at[2], card.m_z)) {
                    return wrong();
                }
                // The sum goes on from the float the card stands at, as it was written.
                at[0] = card.m_x;
                at[1] = card.m_y;
                at[2] = card.m_z;
                card.m_number = *number;
                read.cards.push_back(card);
            }
        } else if (key == "time" && words.size() == 2) {
            const std::optional<int> year = ParseNumberInRange<int>(words[1], -100000, 100000);
            if (!year) {
                return wrong();
            }
            read.yearAtOrigin = *year;
        } else if (key == "life" && words.size() == 3) {
            CardLifespan life;
            // The test for no cards comes first because size() - 1 would wrap to a huge limit and
            // let any index through. A lifespan ahead of the cards is refused by it as well.
            const std::optional<std::uint32_t> card =
                read.cards.empty()
                    ? std::nullopt
                    : ParseNumberInRange<std::uint32_t>(
                          words[1], 0, static_cast<std::uint32_t>(read.cards.size() - 1));
            // ReadHex keeps out NaN but lets infinity pass, so that is tested separately.
            if (!card || !ReadHex(words[2], life.deathY) || !std::isfinite(life.deathY)) {
                return wrong();
            }
            life.card = *card;
            read.lifespans.push_back(life);
        } else if (key == "lines" && words.size() == 2) {
            const std::optional<std::size_t> count = ParseNumberInRange<std::size_t>(
                words[1], 0, std::min(kMostCards, bytes.size() / 8));
            if (!count) {
                return wrong();
            }
            read.lines.reserve(*count);
            // A line's end: the card that many from the line's number, or "@X,Y,Z".
            const auto end = [&](std::string_view word, std::size_t index, Place& place) {
                if (word.starts_with("@")) {
                    const std::vector<std::string_view> axes = Parts(word.substr(1), ',');
                    double value = 0;
                    // The count of axes is tested ahead of each look into them, so "@1,2" fails on
                    // the first round without reading a third number.
                    for (std::size_t axis = 0; axis < 3; ++axis) {
                        if (axes.size() != 3 || !ReadNumber(axes[axis], value) ||
                            !ToFloat(value, place[axis])) {
                            return false;
                        }
                    }
                    return true;
                }
                const std::optional<long long> offset = ParseNumberInRange<long long>(
                    word, -static_cast<long long>(index),
                    static_cast<long long>(read.cards.size()) - static_cast<long long>(index) - 1);
                if (!offset) {
                    return false;
                }
                const CGraphPerson& card =
                    read.cards[static_cast<std::size_t>(static_cast<long long>(index) + *offset)];
                place = {card.m_x, card.m_y, card.m_z};
                return true;
            };
            for (std::size_t i = 0; i < *count; ++i) {
                CGraphRelationship relation;
                if (!nextLine(line)) {
                    return Fail("the page's lines are cut short");
                }
                const std::vector<std::string_view> ends = Words(line);
                Place from{};
                Place to{};
                // The lengths are tested before the first letter is looked at. The kind must be
                // one of the four letters, and the last word exactly "0" or "1".
                if (ends.size() != 4 || ends[0].size() != 1 ||
                    std::string_view("CMSP").find(ends[0][0]) == std::string_view::npos ||
                    !end(ends[1], i, from) || !end(ends[2], i, to) ||
                    (ends[3] != "0" && ends[3] != "1")) {
                    return wrong();
                }
                relation.m_kind = ends[0][0];
                relation.m_x1 = from[0];
                relation.m_y1 = from[1];
                relation.m_z1 = from[2];
                relation.m_x2 = to[0];
                relation.m_y2 = to[1];
                relation.m_z2 = to[2];
                relation.m_path = ends[3] == "1";
                read.lines.push_back(relation);
            }
        } else if (key == "ties" && words.size() == 2 && read.ties.empty()) {
            // At least one, as the writer leaves the block out when there are no ties. The 8 bytes
            // an entry are a true minimum here too: "0 1 0 0" and its line end.
            const std::optional<std::size_t> count = ParseNumberInRange<std::size_t>(
                words[1], 1, std::min(kMostCards, bytes.size() / 8));
            if (!count) {
                return wrong();
            }
            read.ties.reserve(*count);
            const auto pedigree = [](std::string_view word) {
                // Bounded by Other, so the casts to PedigreeKind below cannot give a value beyond
                // it.
                return ParseNumberInRange<int>(word, 0, static_cast<int>(PedigreeKind::Other));
            };
            for (std::size_t i = 0; i < *count; ++i) {
                if (!nextLine(line)) {
                    return Fail("the page's ties are cut short");
                }
                const std::vector<std::string_view> parts = Words(line);
                // Each part is looked at only when there are four, so a line of another length
                // leaves these empty and fails in the one test below.
                const std::optional<std::int32_t> who =
                    parts.size() == 4 ? person(parts[0]) : std::nullopt;
                const std::optional<std::int32_t> family =
                    parts.size() == 4 ? ParseNumberInRange<std::int32_t>(parts[1], 1, INT32_MAX)
                                      : std::nullopt;
                const std::optional<int> father =
                    parts.size() == 4 ? pedigree(parts[2]) : std::nullopt;
                const std::optional<int> mother =
                    parts.size() == 4 ? pedigree(parts[3]) : std::nullopt;
                // In the order of the persons, as the links read them.
                if (!who || *who < 0 || !family || !father || !mother ||
                    (!read.ties.empty() && *who < read.ties.back().person)) {
                    return wrong();
                }
                read.ties.push_back({*who, *family, static_cast<PedigreeKind>(*father),
                                     static_cast<PedigreeKind>(*mother)});
            }
        } else if ((key == "portrait" || key == "facts") && words.size() == 3) {
            // A person's bytes, after the persons before them, and a line's end.
            const std::optional<std::int32_t> who = ParseNumberInRange<std::int32_t>(
                words[1], 0, std::numeric_limits<std::int32_t>::max());
            const auto size = ParseNumberInRange<std::size_t>(words[2], 0, bytes.size());
            const bool portrait = key == "portrait";
            const std::int32_t last =
                portrait ? (read.portraits.empty() ? -1 : read.portraits.back().person)
                         : (read.facts.empty() ? -1 : read.facts.back().person);
            // bytes[*size] may be read only when a byte stands there, so the size must be less
            // than what is left, and that is tested first. "Not above the last" refuses a repeated
            // person as well as one out of order; portraits and facts each keep their own last.
            if (!who || !size || *who <= last || *size >= bytes.size() || bytes[*size] != '\n') {
                return wrong();
            }
            std::string taken(bytes.substr(0, *size));
            // One more than the size, for the line end: after "portrait 3 5" six bytes are taken.
            bytes.remove_prefix(*size + 1);
            if (portrait) {
                read.portraits.push_back({*who, std::move(taken)});
            } else {
                read.facts.push_back({*who, std::move(taken)});
            }
        } else if (key == "family" && words.size() == 2) {
            const auto size = ParseNumberInRange<std::size_t>(words[1], 0, bytes.size());
            // Must match exactly: fewer bytes mean a page cut short, and more would be something
            // after the family, which the format has no place for.
            if (!size || *size != bytes.size()) {
                return Fail("the page's family is cut short");
            }
            Outcome<PersonArray> persons = ReadVelk(bytes);
            if (!persons) {
                return Fail("the page's family cannot be read: " + persons.Error().Text());
            }
            read.persons = std::move(persons.Value());
            // The page numbers its persons by their place, whatever a damaged file says.
            for (std::size_t i = 0; i < read.persons.size(); ++i) {
                read.persons[i].m_number = static_cast<std::int32_t>(i);
            }
            const auto known = [&](long long number) {
                // A negative number means nobody and passes. Compared as signed numbers, since an
                // unsigned -1 would look larger than the family.
                return number < static_cast<long long>(read.persons.size());
            };
            // Ties, portraits and facts were read in rising order of person, so the last of each
            // is the largest and testing it covers those before it.
            if (!known(start) || !known(read.loopPerson) ||
                (read.selectedPerson && !known(*read.selectedPerson)) ||
                (!read.ties.empty() && !known(read.ties.back().person)) ||
                (!read.portraits.empty() && !known(read.portraits.back().person)) ||
                (!read.facts.empty() && !known(read.facts.back().person))) {
                return Fail("the page names a person it does not hold");
            }
            // Until now a card was only a place and a number. Its label needs both the person and
            // the settings, and as the family is the last block, the settings lines have been read
            // by this time.
            for (CGraphPerson& card : read.cards) {
                if (!known(card.m_number)) {
                    return Fail("a card of the page stands for a person it does not hold");
                }
                const CPerson* shown = card.m_number >= 0
                                           ? &read.persons[static_cast<std::size_t>(card.m_number)]
                                           : nullptr;
                // The whole card is replaced, so its place is handed over again. A card for nobody
                // is labelled with a null person.
                card = LabelledGraphPerson(shown, read.settings, card.m_x, card.m_y, card.m_z);
            }
            if (start >= 0) {
                const CPerson& first = read.persons[static_cast<std::size_t>(start)];
                read.settings.m_strStartPerson =
                    StartPersonEntry(first.m_lastName, first.m_firstName, start);
            }
            return read;
        } else {
            return wrong();
        }
    }
    // Reached when the lines run out before a family line has come.
    return Fail("the page holds no family");
}

// Copies the cards and lines as they were placed, so the page looks as it did when written. The
// same settings serve as those in use and those asked for.
Graph PageGraph(const PublishedGraph& page) {
    Graph graph;
    graph.settings = page.settings;
    graph.askedSettings = page.settings;
    graph.persons = page.cards;
    graph.relationships = page.lines;
    graph.startPerson = StartPersonNumber(page.settings.m_strStartPerson);
    graph.loopPerson = page.loopPerson;
    graph.yearAtOrigin = page.yearAtOrigin;
    graph.lifespans = page.lifespans;
    // Indexes the persons without a test of its own: the reader refuses a loop person beyond the
    // family, and PageOfGraph renumbers it into the page's persons or to -1.
    if (page.loopPerson >= 0) {
        graph.loopMessage =
            LoopMessage(page.persons[static_cast<std::size_t>(page.loopPerson)], std::nullopt);
    }
    return graph;
}

// Relabels the cards of living persons within the graph and leaves `persons` as it is. Returns how
// many persons were hidden, not how many cards: one living person on three cards counts once.
std::size_t HideLivingOnCards(Graph& graph, const PersonArray& persons,
                              const std::vector<bool>& living, std::span<const LifeEvents> lives) {
    // Placing again is needed only when the graph stands in time and a living person has a card.
    // It comes before the relabelling, which copies the cards' places as they are then.
    if (graph.settings.m_years &&
        std::any_of(graph.persons.begin(), graph.persons.end(), [&](const CGraphPerson& card) {
            const auto number = static_cast<std::size_t>(card.m_number);
            return card.m_number >= 0 && number < living.size() && living[number];
        })) {
        PlaceInTime(graph, persons, lives, living);
    }
    std::vector<bool> counted(persons.size(), false);
    std::size_t hidden = 0;
    for (CGraphPerson& card : graph.persons) {
        const auto number = static_cast<std::size_t>(card.m_number);
        // A person for whom `living` has no entry is treated as not living and keeps the card
        // unchanged.
        if (card.m_number < 0 || number >= persons.size() || number >= living.size() ||
            !living[number]) {
            continue;
        }
        // HideLivingPersons changes the records it is given, so it works on an array holding a
        // copy of this one person, and the card is labelled from that copy.
        PersonArray one{persons[number]};
        HideLivingPersons(one, {true});
        card = LabelledGraphPerson(&one.front(), graph.settings, card.m_x, card.m_y, card.m_z);
        if (!counted[number]) {
            counted[number] = true;
            ++hidden;
        }
    }
    return hidden;
}

// Only gathers the numbers; repeats and the -1 of cards for nobody are taken out by the overload
// it calls.
PageCount CountPagePersons(const Graph& graph, const std::vector<bool>& living) {
    std::vector<std::int32_t> numbers;
    numbers.reserve(graph.persons.size());
    for (const CGraphPerson& card : graph.persons) {
        numbers.push_back(card.m_number);
    }
    return CountPagePersons(std::move(numbers), living);
}

PageCount CountPagePersons(std::vector<std::int32_t> numbers, const std::vector<bool>& living) {
    // Sorting puts equal numbers side by side, which unique needs to drop them: -1, 4, 2, 4
    // becomes 2, 4, two persons. With only 4 marked living, the living count is 1. Removing -1
    // first also keeps it from wrapping when used as an index.
    numbers.erase(std::remove(numbers.begin(), numbers.end(), -1), numbers.end());
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    PageCount count;
    count.persons = numbers.size();
    for (const std::int32_t number : numbers) {
        if (static_cast<std::size_t>(number) < living.size() &&
            living[static_cast<std::size_t>(number)]) {
            ++count.living;
        }
    }
    return count;
}

namespace {

// The persons beyond the cards that the relationships between card persons go through: each
// ancestor of a card person from whom card persons descend through two of their children or
// more (the common ancestors the relationship words count from), and the ancestors between
// those and the card persons. True a person of the family.
std::vector<bool> LinksBetweenCards(const FamilyLinks& links, const std::vector<bool>& onCard) {
    // Works in three passes: up from the cards to mark ancestors, across them to find those with
    // two branches, and down again to fill the way. For two cousins on cards, their shared
    // grandparents have two branches and are kept, and so are the parents in between; a parent who
    // married in has one branch and is left out.
    const std::size_t count = onCard.size();
    // Every ancestor of a card person.
    std::vector<bool> above(count, false);
    std::vector<std::int32_t> pending;
    for (std::size_t i = 0; i < count; ++i) {
        if (onCard[i]) {
            pending.push_back(static_cast<std::int32_t>(i));
        }
    }
    while (!pending.empty()) {
        const std::int32_t person = pending.back();
        pending.pop_back();
        for (const std::int32_t parent : links.Parents(person)) {
            // The mark is also what ends the walk: an ancestor reached by several ways is followed
            // once, and even a circle of parents in a damaged family comes to an end.
            if (!above[static_cast<std::size_t>(parent)]) {
                above[static_cast<std::size_t>(parent)] = true;
                pending.push_back(parent);
            }
        }
    }
    // A child leads to the cards by being on one or by being an ancestor of someone who is.
    const auto towardsCards = [&](std::int32_t person) {
        const auto i = static_cast<std::size_t>(person);
        return onCard[i] || above[i];
    };
    std::vector<bool> needed(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        if (!above[i] || onCard[i]) {
            continue;
        }
        int branches = 0;
        for (const std::int32_t child : links.Children(static_cast<std::int32_t>(i))) {
            branches += towardsCards(child) ? 1 : 0;
        }
        // Branches are counted by child, not by descendant: five card persons all below one child
        // make a single branch, and that child is the place to look for the split.
        needed[i] = branches >= 2;
    }
    // Down from each needed ancestor to the cards: the ancestors on the way.
    std::vector<bool> kept = needed;
    for (std::size_t i = 0; i < count; ++i) {
        if (needed[i]) {
            pending.push_back(static_cast<std::int32_t>(i));
        }
    }
    while (!pending.empty()) {
        const std::int32_t person = pending.back();
        pending.pop_back();
        for (const std::int32_t child : links.Children(person)) {
            const auto c = static_cast<std::size_t>(child);
            // The walk stops at a card person, who is on the page anyway, and passes over children
            // who lead to no card. `kept` serves as the visited mark.
            if (above[c] && !onCard[c] && !kept[c]) {
                kept[c] = true;
                pending.push_back(child);
            }
        }
    }
    return kept;
}

}  // namespace

// Makes the page from copies, leaving the family and the laid-out graph as they are. `hidden`
// receives the number of persons HideLivingPersons reports. The view, pose, selection, portraits
// and facts of the page are not filled in here.
PublishedGraph PageOfGraph(const PersonArray& persons, const Graph& laidOut,
                           const std::vector<bool>& living, std::size_t& hidden,
                           std::span<const ParentTie> ties, std::span<const LifeEvents> lives) {
    // In time, the cards of those shown as "Living" stand where their relatives place them.
    std::optional<Graph> retimed;
    if (laidOut.settings.m_years &&
        std::any_of(laidOut.persons.begin(), laidOut.persons.end(), [&](const CGraphPerson& c) {
            const auto number = static_cast<std::size_t>(c.m_number);
            return c.m_number >= 0 && number < living.size() && living[number];
        })) {
        retimed = laidOut;
        PlaceInTime(*retimed, persons, lives, living);
    }
    // From here on only `graph` is read, so cards, lines, lifespans and the year at the origin
    // come from the same placing.
    const Graph& graph = retimed ? *retimed : laidOut;
    // The persons on the cards, in file order, then, without a name, a date or a sex, those
    // beyond them whom relationships between them go through.
    std::vector<bool> onCard(persons.size(), false);
    for (const CGraphPerson& card : graph.persons) {
        if (card.m_number >= 0 && static_cast<std::size_t>(card.m_number) < persons.size()) {
            onCard[static_cast<std::size_t>(card.m_number)] = true;
        }
    }
    const FamilyLinks links(persons, ties);
    const std::vector<bool> between = LinksBetweenCards(links, onCard);
    std::vector<std::int32_t> renumbered(persons.size(), -1);
    PublishedGraph page;
    std::vector<bool> hide;
    // Card persons are numbered first, then those between them. The two sets do not overlap, so
    // nobody is added twice: with 1 and 3 on cards and 0 between them, 1 becomes 0, 3 becomes 1
    // and 0 becomes 2.
    for (const bool cards : {true, false}) {
        for (std::size_t i = 0; i < persons.size(); ++i) {
            if (cards ? !onCard[i] : !between[i]) {
                continue;
            }
            renumbered[i] = static_cast<std::int32_t>(page.persons.size());
            CPerson person = persons[i];
            // Text stays text: no control in a name reorders what the page shows after it.
            person.m_firstName = WithoutBidiControls(person.m_firstName);
            person.m_lastName = WithoutBidiControls(person.m_lastName);
            if (!cards) {
                person.m_firstName.clear();
                person.m_lastName.clear();
                person.m_gender = " ";
                person.m_birthDate = " ";
                person.m_deathDate = " ";
            }
            person.m_number = renumbered[i];
            page.persons.push_back(std::move(person));
            // Runs parallel to page.persons, so it is indexed by the new number. Those between the
            // cards are not marked, as their names and dates are already gone.
            hide.push_back(cards && i < living.size() && living[i]);
        }
    }
    // Gives -1 for nobody, for a number outside the family and for a person left off the page.
    const auto renumber = [&](std::int32_t person) {
        return person >= 0 && static_cast<std::size_t>(person) < persons.size()
                   ? renumbered[static_cast<std::size_t>(person)]
                   : -1;
    };
    // The ties of the persons shown by name; of the Living nothing beyond the record.
    std::vector<ParentTie> pageTies;
    for (const ParentTie& tie : ties) {
        const std::int32_t number = renumber(tie.person);
        // `hide` goes by the page's number, so the tie's person is renumbered before the look-up.
        // The family keeps its old number until the families are renumbered below.
        if (number >= 0 && !hide[static_cast<std::size_t>(number)]) {
            pageTies.push_back({number, tie.family, tie.father, tie.mother});
        }
    }
    // The new numbers need not follow the file order of the ties, and both the walk alongside the
    // persons below and the reader count on rising persons. Stable, so that one person's ties keep
    // their order.
    std::stable_sort(pageTies.begin(), pageTies.end(),
                     [](const ParentTie& a, const ParentTie& b) { return a.person < b.person; });
    // Only the families that join two of them stay, numbered anew: nothing tells of a family
    // whose other members are not on the page.
    std::map<std::int32_t, int> members;
    std::size_t nextTie = 0;
    for (const CPerson& person : page.persons) {
        std::vector<std::int32_t> own(person.m_spouseFamily.begin(), person.m_spouseFamily.end());
        own.push_back(person.m_childFamily);
        // Persons and ties both rise by the page's number, so one index moves through the ties
        // once for all persons.
        for (; nextTie < pageTies.size() && pageTies[nextTie].person == person.m_number;
             ++nextTie) {
            own.push_back(pageTies[nextTie].family);
        }
        // Each person may count once for a family. Someone with child family 7 and a tie to 7
        // would otherwise look like two members and keep a family that joins nobody.
        std::sort(own.begin(), own.end());
        own.erase(std::unique(own.begin(), own.end()), own.end());
        for (const std::int32_t family : own) {
            if (family != 0) {
                ++members[family];
            }
        }
    }
    std::map<std::int32_t, std::int32_t> families;
    for (const auto& [family, count] : members) {
        // New numbers start at 1, because 0 stands for no family. With one member in family 4, two
        // in 9 and three in 12, 9 becomes 1, 12 becomes 2 and 4 is dropped.
        if (count >= 2) {
            families.emplace(family, static_cast<std::int32_t>(families.size() + 1));
        }
    }
    const auto family = [&](std::int32_t number) {
        const auto found = families.find(number);
        return found == families.end() ? 0 : found->second;
    };
    for (CPerson& person : page.persons) {
        // A dropped family becomes 0 in its place; the entry itself stays in the list.
        for (std::int32_t& spouse : person.m_spouseFamily) {
            spouse = family(spouse);
        }
        person.m_childFamily = family(person.m_childFamily);
    }
    // Follows the order of pageTies, so the page's ties stay sorted by person as the reader
    // demands. Ties to a dropped family are left out.
    for (const ParentTie& tie : pageTies) {
        if (const std::int32_t kept = family(tie.family); kept != 0) {
            page.ties.push_back({tie.person, kept, tie.father, tie.mother});
        }
    }
    hidden = HideLivingPersons(page.persons, hide);
    // Leads from the page's number back to the number in the family. It stays -1 for hidden
    // persons and for the nameless ones between the cards.
    page.namedFrom.assign(page.persons.size(), -1);
    for (std::size_t i = 0; i < persons.size(); ++i) {
        const std::int32_t number = renumbered[i];
        if (number >= 0 && onCard[i] && !hide[static_cast<std::size_t>(number)]) {
            page.namedFrom[static_cast<std::size_t>(number)] = static_cast<std::int32_t>(i);
        }
    }
    // In time, a person named on the page whose birth year the graph estimated shows it as
    // the window does ("b. ~1842"): the page makes its cards' lines from its persons.
    if (graph.settings.m_years) {
        // As the cards were placed: from everyone on them, the Living's own dates unused.
        std::vector<std::int32_t> carded;
        for (std::size_t i = 0; i < persons.size(); ++i) {
            if (onCard[i]) {
                carded.push_back(static_cast<std::int32_t>(i));
            }
        }
        // years[k] belongs to carded[k], not to person k, so the loop goes through `carded` to
        // find the person.
        const std::vector<std::optional<BirthYear>> years =
            BirthYearsOf(persons, lives, carded, living);
        for (std::size_t k = 0; k < carded.size(); ++k) {
            const std::int32_t number = renumbered[static_cast<std::size_t>(carded[k])];
            // Only an estimated year is written; a person with a birth year of their own keeps the
            // date as recorded. Asking namedFrom keeps an estimate from appearing on a hidden
            // person.
            if (number >= 0 && page.namedFrom[static_cast<std::size_t>(number)] >= 0 && years[k] &&
                years[k]->estimated) {
                page.persons[static_cast<std::size_t>(number)].m_birthDate =
                    "~" + std::to_string(years[k]->year);
            }
        }
    }

    page.settings = graph.settings;
    const std::int32_t start = renumber(graph.startPerson);
    // The name comes from the page's own record, after the hiding, so the entry says no more than
    // the page does. A start person who is not on the page leaves it empty.
    page.settings.m_strStartPerson =
        start >= 0
            ? StartPersonEntry(page.persons[static_cast<std::size_t>(start)].m_lastName,
                               page.persons[static_cast<std::size_t>(start)].m_firstName, start)
            : std::string();
    page.loopPerson = renumber(graph.loopPerson);
    page.yearAtOrigin = graph.yearAtOrigin;
    page.lifespans = graph.lifespans;  // by card, in the cards' order
    page.cards.reserve(graph.persons.size());
    // Only place and number are taken, without the label the graph's card carries. The order must
    // stay, since lifespans point at cards by position.
    for (const CGraphPerson& card : graph.persons) {
        CGraphPerson place;
        place.m_x = card.m_x;
        place.m_y = card.m_y;
        place.m_z = card.m_z;
        place.m_number = renumber(card.m_number);
        page.cards.push_back(place);
    }
    page.lines = graph.relationships;
    return page;
}

// `number` counts in `persons` as given, not in a page's renumbered list. The result is empty when
// there is no sheet for it, and otherwise holds the person's own events first, then those of their
// families.
std::string PageFactsText(const PersonFacts& facts, const PersonArray& persons,
                          const FamilyLookup& family, std::int32_t number) {
    const std::optional<PersonSheet> sheet = MakePersonSheet(persons, &facts, family, number);
    if (!sheet) {
        return {};
    }
    std::string text;
    // Builds "name: type, value, date, place, aged N, cause" from whatever is there. With only a
    // date and a place it is "name: date, place"; with nothing, the name stands alone without a
    // colon.
    const auto line = [&text](const Fact& fact, std::optional<int> ageAt) {
        std::vector<std::string> parts;
        for (const std::string* part :
             {&fact.type, &fact.value, &fact.date.text, &fact.place.name}) {
            // Empty texts are skipped here, so the joining below leaves no stray commas.
            if (!part->empty()) {
                parts.push_back(WithoutBidiControls(*part));
            }
        }
        if (ageAt) {
            parts.push_back("aged " + std::to_string(*ageAt));
        }
        if (!fact.cause.empty()) {
            parts.push_back(WithoutBidiControls(fact.cause));
        }
        std::string written(FactName(fact.tag));
        for (std::size_t i = 0; i < parts.size(); ++i) {
            written += (i == 0 ? ": " : ", ") + parts[i];
        }
        // One fact a line, whatever its texts hold.
        std::replace(written.begin(), written.end(), '\n', ' ');
        std::replace(written.begin(), written.end(), '\r', ' ');
        text += written + '\n';
    };
    for (const SheetFact& event : sheet->events) {
        line(*event.fact, event.ageAt);
    }
    for (const SheetFamily& spouses : sheet->families) {
        for (const Fact* event : spouses.events) {
            // Events of a family are written without an age.
            line(*event, std::nullopt);
        }
    }
    return text;
}

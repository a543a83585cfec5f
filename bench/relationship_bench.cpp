// How two persons are related, on a large family: the links made once, then queries for
// random pairs (a fixed seed, so that runs compare), with the median and the longest query
// and what the pairs turned out to be; then for pairs of kin, a random person and whom a
// random walk up to four generations up and as many down reaches.
//
//   velkaro_relationship_bench FAMILY.ged|FAMILY.velk [PAIRS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "family/family_data.h"
#include "kinship/relationship.h"
#include "kinship/relationship_name.h"

namespace {

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: velkaro_relationship_bench FAMILY [PAIRS]\n");
        return 2;
    }
    const std::string path = argv[1];
    // Text that is not a number gives 0, and the maximum raises that and negative counts to 1,
    // because the timing below reads a middle and a last element and so needs at least one pair.
    // The default is odd, so its median is a true middle: times[100] of 201.
    const int pairs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 201;
    FamilyData family;
    GedcomImportSummary summary;
    // The ending is compared case by case, so FAMILY.VELK goes to the GEDCOM import, as does any
    // other name, and so does a bare ".velk", which is not longer than five characters.
    const bool document = path.size() > 5 && path.substr(path.size() - 5) == ".velk";
    const Outcome<void, FileProblem> read =
        document ? family.LoadFile(path) : family.ImportGedcomFile(path, summary);
    if (!read) {
        std::fprintf(stderr, "%s\n", read.Error().Text().c_str());
        return 1;
    }
    auto start = std::chrono::steady_clock::now();
    const FamilyLinks links(family.m_persons);
    const double linking = MillisecondsSince(start);

    std::mt19937 random(20261217);
    // Both ends of the distribution are inclusive, so the highest index drawn is the number of
    // persons less one.
    std::uniform_int_distribution<std::int32_t> anyone(
        0, static_cast<std::int32_t>(family.m_persons.size()) - 1);
    // Runs each pair once and prints the figures for the list. The parameter hides the outer count
    // of the same name, so pairs.size() is the number of queries really made.
    const auto timeQueries = [&](const char* what,
                                 const std::vector<std::pair<std::int32_t, std::int32_t>>& pairs) {
        std::vector<double> times;
        std::map<std::string, int> kinds;
        double worst = 0;
        std::string worstText;
        for (const auto& [a, b] : pairs) {
            const auto start = std::chrono::steady_clock::now();
            const Relationship r = FindRelationship(links, a, b);
            // The clock is read before the counting and the sentence below, so their cost stays
            // out of the query's time.
            const double ms = MillisecondsSince(start);
            times.push_back(ms);
            // A kind's count starts at zero when it first turns up, so a kind that no pair had
            // gets no line in the output.
            kinds[r.kind == Relationship::Kind::Blood      ? "blood"
                  : r.kind == Relationship::Kind::Marriage ? "marriage"
                  : r.kind == Relationship::Kind::Same     ? "same"
                                                           : "unrelated"]++;
            // With "or equal" the first query always fills the text, even at 0 ms, and of equally
            // long queries the last is named.
            if (ms >= worst) {
                worst = ms;
                worstText = RelationshipSentence(links, r, a, b) + " (" +
                            std::to_string(r.path.size()) + " persons in the path)";
            }
        }
        std::sort(times.begin(), times.end());
        std::printf("%zu %s: median %.3f ms, longest %.3f ms\n", pairs.size(), what,
                    times[times.size() / 2], times.back());
        for (const auto& [kind, count] : kinds) {
            std::printf("  %s: %d\n", kind.c_str(), count);
        }
        std::printf("longest: %s\n", worstText.c_str());
    };
    std::printf("%s: %zu persons, links made in %.1f ms\n", path.c_str(), family.m_persons.size(),
                linking);

    std::vector<std::pair<std::int32_t, std::int32_t>> randomPairs;
    for (int i = 0; i < pairs; ++i) {
        // The first person is drawn in a statement of its own, which fixes the order of the two
        // draws and so the pairs a seed gives. Both draws may hit the same person.
        const std::int32_t a = anyone(random);
        randomPairs.emplace_back(a, anyone(random));
    }
    timeQueries("random pairs", randomPairs);

    // Needs a list that is not empty, since size() - 1 would wrap round for none; both loops below
    // test for that before they call it.
    const auto pick = [&random](const auto& persons) {
        return persons[std::uniform_int_distribution<std::size_t>(0, persons.size() - 1)(random)];
    };
    std::vector<std::pair<std::int32_t, std::int32_t>> kin;
    for (int i = 0; i < pairs; ++i) {
        const std::int32_t a = anyone(random);
        std::int32_t b = a;
        // The climb ends early at a person without parents and the descent at one without
        // children. Someone with two generations above is climbed two, then descended up to four,
        // which may end at a cousin's line or back at the start; with neither parents nor children
        // the pair is the person twice.
        for (int up = 0; up < 4 && !links.Parents(b).empty(); ++up) {
            b = pick(links.Parents(b));
        }
        for (int down = 0; down < 4 && !links.Children(b).empty(); ++down) {
            b = pick(links.Children(b));
        }
        kin.emplace_back(a, b);
    }
    timeQueries("pairs of kin", kin);
    return 0;
}

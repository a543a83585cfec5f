#include "kinship/relationship.h"

#include <algorithm>
#include <limits>
#include <span>
#include <string>
#include <unordered_map>

namespace {

// One side of a search: whom it reached, how far from its start and from whom, and the
// persons reached last.
struct Side {
    struct Reach {
        int distance = 0;
        std::int32_t from = -1;
        LinkKind link = LinkKind::Start;  // how `from` leads to the person
        Tie tie = Tie::Blood;
    };
    explicit Side(std::int32_t start) : frontier{start} { reached[start] = {}; }

    const Reach* Find(std::int32_t person) const {
        const auto found = reached.find(person);
        return found == reached.end() ? nullptr : &found->second;
    }
    // The path from the start to `person`, the start first.
    std::vector<PathStep> PathTo(std::int32_t person) const {
        std::vector<PathStep> path;
        for (std::int32_t at = person; at >= 0;) {
            const Reach& reach = reached.at(at);
            path.push_back({at, reach.link, reach.tie});
            at = reach.from;
        }
        std::reverse(path.begin(), path.end());
        return path;
    }

    std::unordered_map<std::int32_t, Reach> reached;
    std::vector<std::int32_t> frontier;
    int level = 0;
};

LinkKind Reverse(LinkKind link) {
    switch (link) {
        case LinkKind::Parent:
            return LinkKind::Child;
        case LinkKind::Child:
            return LinkKind::Parent;
        default:
            return link;
    }
}

// Reaches the parents of the side's last persons; the persons newly reached.
void ExpandUp(const FamilyLinks& links, Side& side) {
    std::vector<std::int32_t> next;
    for (const std::int32_t person : side.frontier) {
        for (const std::int32_t parent : links.Parents(person)) {
            if (side.reached
                    .try_emplace(parent, Side::Reach{side.level + 1, person, LinkKind::Parent})
                    .second) {
                next.push_back(parent);
            }
        }
    }
    side.frontier = std::move(next);
    ++side.level;
}

constexpr int kNone = std::numeric_limits<int>::max();

// The smallest sum of generations at which the new persons of `side` meet `other`.
int Meetings(const Side& side, const Side& other) {
    int best = kNone;
    for (const std::int32_t person : side.frontier) {
        if (const Side::Reach* there = other.Find(person)) {
            best = std::min(best, side.level + there->distance);
        }
    }
    return best;
}

// The persons on the side's lines one generation below the ancestors (`generations` - 1 up
// from its start) whose parents include one of them: where those lines leave the ancestors'
// families.
std::vector<std::int32_t> FirstStepsDown(const FamilyLinks& links, const Side& side,
                                         int generations,
                                         const std::vector<std::int32_t>& ancestors) {
    std::vector<std::int32_t> steps;
    for (const auto& [person, reach] : side.reached) {
        if (reach.distance != generations - 1) {
            continue;
        }
        for (const std::int32_t parent : links.Parents(person)) {
            if (std::binary_search(ancestors.begin(), ancestors.end(), parent)) {
                steps.push_back(person);
                break;
            }
        }
    }
    return steps;
}

// Full when both lines come down through one family (children of one family, or of one
// couple recorded twice), double when through two or more, half when through none: the
// common ancestor had the two lines with different partners.
BloodKind KindOfBlood(const FamilyLinks& links, const std::vector<std::int32_t>& stepsA,
                      const std::vector<std::int32_t>& stepsB) {
    std::vector<std::span<const std::int32_t>> sharedParents;
    for (const std::int32_t stepA : stepsA) {
        for (const std::int32_t stepB : stepsB) {
            if (!links.FullSiblings(stepA, stepB)) {
                continue;
            }
            const std::span<const std::int32_t> parents = links.Parents(stepA);
            const bool known =
                std::any_of(sharedParents.begin(), sharedParents.end(), [&](const auto& seen) {
                    return std::equal(seen.begin(), seen.end(), parents.begin(), parents.end());
                });
            if (!known) {
                sharedParents.push_back(parents);
            }
        }
    }
    return sharedParents.empty()       ? BloodKind::Half
           : sharedParents.size() == 1 ? BloodKind::Full
                                       : BloodKind::Double;
}

bool FindBlood(const FamilyLinks& links, std::int32_t a, std::int32_t b, Relationship& result) {
    Side fromA(a);
    Side fromB(b);
    // A first meeting, the nearer the better: each round goes a generation further up on the
    // side with fewer persons to go on from. This only bounds the answer: an ancestor met
    // later may be nearer in all (few generations on one side, many on the other).
    int best = Meetings(fromA, fromB);
    while ((!fromA.frontier.empty() || !fromB.frontier.empty()) &&
           fromA.level + fromB.level < best) {
        const bool expandA =
            !fromA.frontier.empty() &&
            (fromB.frontier.empty() || fromA.frontier.size() <= fromB.frontier.size());
        Side& side = expandA ? fromA : fromB;
        ExpandUp(links, side);
        best = std::min(best, Meetings(side, expandA ? fromB : fromA));
    }
    if (best == kNone) {
        return false;
    }
    // Each side up to `best` generations, or to its last ancestor. A common ancestor at a sum
    // of at most `best` is then reached by both sides and so met, for neither of its two
    // distances is above that sum: `best` ends as the smallest sum there is, and every
    // ancestor at that sum has been reached by both.
    while (!fromA.frontier.empty() && fromA.level < best) {
        ExpandUp(links, fromA);
        best = std::min(best, Meetings(fromA, fromB));
    }
    while (!fromB.frontier.empty() && fromB.level < best) {
        ExpandUp(links, fromB);
        best = std::min(best, Meetings(fromB, fromA));
    }
    // Of the pairs of generations with that sum, the most even (first cousins before a
    // great-aunt), then the one nearer the first person.
    int bestUp = kNone;
    const Side& fewer = fromA.reached.size() <= fromB.reached.size() ? fromA : fromB;
    const Side& more = &fewer == &fromA ? fromB : fromA;
    std::vector<std::pair<std::int32_t, int>> common;  // person, generations up from a
    for (const auto& [person, reach] : fewer.reached) {
        const Side::Reach* there = more.Find(person);
        if (!there || reach.distance + there->distance != best) {
            continue;
        }
        const int up = &fewer == &fromA ? reach.distance : there->distance;
        common.emplace_back(person, up);
        const auto evenness = [best](int u) { return std::abs(best - 2 * u); };
        if (bestUp == kNone || evenness(up) < evenness(bestUp) ||
            (evenness(up) == evenness(bestUp) && up < bestUp)) {
            bestUp = up;
        }
    }
    result.kind = Relationship::Kind::Blood;
    result.up = bestUp;
    result.down = best - bestUp;
    for (const auto& [person, up] : common) {
        if (up == bestUp) {
            result.commonAncestors.push_back(person);
        }
    }
    std::sort(result.commonAncestors.begin(), result.commonAncestors.end());
    if (result.up > 0 && result.down > 0) {
        result.blood =
            KindOfBlood(links, FirstStepsDown(links, fromA, result.up, result.commonAncestors),
                        FirstStepsDown(links, fromB, result.down, result.commonAncestors));
    }
    const std::int32_t through = result.commonAncestors.front();
    result.path = fromA.PathTo(through);
    std::vector<PathStep> down = fromB.PathTo(through);  // b first, up to the ancestor
    for (std::size_t i = down.size() - 1; i > 0; --i) {
        result.path.push_back({down[i - 1].person, LinkKind::Child});
    }
    return true;
}

struct Neighbour {
    std::int32_t person = -1;
    LinkKind link = LinkKind::Start;
    Tie tie = Tie::Blood;
};

// Parents, children and spouses of a person (by blood first, then by other ties), with how
// each is reached from them.
void Neighbours(const FamilyLinks& links, std::int32_t person, std::vector<Neighbour>& out) {
    out.clear();
    for (const std::int32_t parent : links.Parents(person)) {
        out.push_back({parent, LinkKind::Parent, Tie::Blood});
    }
    for (const std::int32_t child : links.Children(person)) {
        out.push_back({child, LinkKind::Child, Tie::Blood});
    }
    for (const std::int32_t spouse : links.Spouses(person)) {
        out.push_back({spouse, LinkKind::Spouse, Tie::Blood});
    }
    for (const auto& [parent, tie] : links.OtherParents(person)) {
        out.push_back({parent, LinkKind::Parent, tie});
    }
    for (const auto& [child, tie] : links.OtherChildren(person)) {
        out.push_back({child, LinkKind::Child, tie});
    }
}

bool FindByMarriageOrTie(const FamilyLinks& links, std::int32_t a, std::int32_t b,
                         Relationship& result) {
    Side fromA(a);
    Side fromB(b);
    std::vector<Neighbour> neighbours;
    // A level at a time from the side with fewer persons to go on from; the first level that
    // meets the other side holds the shortest paths, of which the first found that comes
    // nearest the other side's start is taken.
    while (!fromA.frontier.empty() && !fromB.frontier.empty()) {
        const bool expandA = fromA.frontier.size() <= fromB.frontier.size();
        Side& side = expandA ? fromA : fromB;
        const Side& other = expandA ? fromB : fromA;
        std::vector<std::int32_t> next;
        std::int32_t meetHere = -1;
        std::int32_t meetThere = -1;
        LinkKind meetLink = LinkKind::Start;
        Tie meetTie = Tie::Blood;
        int meetDistance = kNone;  // from the other side's start
        for (const std::int32_t person : side.frontier) {
            Neighbours(links, person, neighbours);
            for (const Neighbour& neighbour : neighbours) {
                if (const Side::Reach* there = other.Find(neighbour.person);
                    there && there->distance < meetDistance) {
                    meetHere = person;
                    meetThere = neighbour.person;
                    meetLink = neighbour.link;
                    meetTie = neighbour.tie;
                    meetDistance = there->distance;
                }
                if (side.reached
                        .try_emplace(neighbour.person, Side::Reach{side.level + 1, person,
                                                                   neighbour.link, neighbour.tie})
                        .second) {
                    next.push_back(neighbour.person);
                }
            }
        }
        side.frontier = std::move(next);
        ++side.level;
        if (meetHere >= 0) {
            // The path: a to the meeting link, then on to b.
            const std::int32_t nearA = expandA ? meetHere : meetThere;
            const std::int32_t nearB = expandA ? meetThere : meetHere;
            const LinkKind across = expandA ? meetLink : Reverse(meetLink);
            result.path = fromA.PathTo(nearA);
            result.path.push_back({nearB, across, meetTie});
            const std::vector<PathStep> back = fromB.PathTo(nearB);  // b first
            for (std::size_t i = back.size() - 1; i > 0; --i) {
                result.path.push_back({back[i - 1].person, Reverse(back[i].link), back[i].tie});
            }
            const bool married =
                std::any_of(result.path.begin(), result.path.end(),
                            [](const PathStep& step) { return step.link == LinkKind::Spouse; });
            result.kind = married ? Relationship::Kind::Marriage : Relationship::Kind::Tie;
            return true;
        }
    }
    return false;
}

}  // namespace

Relationship FindRelationship(const FamilyLinks& links, std::int32_t a, std::int32_t b) {
    Relationship result;
    if (!links.IsPerson(a) || !links.IsPerson(b)) {
        return result;
    }
    if (a == b) {
        result.kind = Relationship::Kind::Same;
        result.path = {{a, LinkKind::Start}};
        return result;
    }
    if (FindBlood(links, a, b, result) || FindByMarriageOrTie(links, a, b, result)) {
        return result;
    }
    return result;
}

std::string LinkLetters(const std::vector<PathStep>& path) {
    std::string letters;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const char letter = static_cast<char>(path[i].link);
        letters += path[i].tie == Tie::Blood ? letter : static_cast<char>(letter - 'A' + 'a');
    }
    return letters;
}

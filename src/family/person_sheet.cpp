/*
 * Gathers what is shown of one person from the person array and the family file's facts. The
 * overload that takes a FamilyFile only finds the person's facts and wraps the family lookup; the
 * other one builds the sheet: events with ages first, then spouse families, then parent families.
 * The sheet points into the persons, facts and family records instead of copying them, so these
 * must neither go away nor move while it is in use.
 */
#include "family/person_sheet.h"

#include <algorithm>

namespace {

// Facts in date order; undated ones keep the file's order after the dated.
template <typename Item, typename KeyOf>
void SortByDate(std::vector<Item>& items, KeyOf keyOf) {
    std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        const std::int32_t ka = keyOf(a);
        const std::int32_t kb = keyOf(b);
        // A key of 0 means no date and would come first as a plain number, so this case is settled
        // before the keys are compared. Two zeros count as equal, and the stable sort leaves them
        // as they stood.
        if ((ka == 0) != (kb == 0)) {
            return kb == 0;
        }
        return ka < kb;
    });
}

// The first day of the person's birth: their birth fact's, else none.
std::int32_t BirthDay(const PersonFacts& facts) {
    for (const Fact& fact : facts.facts) {
        // A birth fact without a date is passed over, so that a dated one further on can still
        // serve.
        if (fact.tag == "BIRT" && fact.date.first != 0) {
            return fact.date.first;
        }
    }
    return 0;
}

std::optional<int> YearsBetween(std::int32_t born, std::int32_t then) {
    // A fact dated before the birth gets no age rather than a negative one.
    if (born == 0 || then == 0 || then < born) {
        return std::nullopt;
    }
    // yyyymmdd: the years, less one where the birthday had not yet come.
    const int years = then / 10000 - born / 10000;
    // Born 19000615: on 19500614 the day parts are 614 < 615, which gives 50 - 1 = 49; on 19500615
    // it is 50.
    return then % 10000 < born % 10000 ? years - 1 : years;
}

}  // namespace

std::optional<PersonSheet> MakePersonSheet(const PersonArray& persons, const FamilyFile& file,
                                           std::int32_t number) {
    // A number beyond the file's facts is no failure here: the facts become null, and the person's
    // record is still shown if `persons` has it.
    const PersonFacts* facts = number >= 0 && static_cast<std::size_t>(number) < file.persons.size()
                                   ? &file.persons[static_cast<std::size_t>(number)]
                                   : nullptr;
    return MakePersonSheet(
        persons, facts, [&file](std::int32_t family) { return file.Family(family); }, number);
}

std::optional<PersonSheet> MakePersonSheet(const PersonArray& persons,
                                           const PersonFacts* knownFacts,
                                           const FamilyLookup& familyOf, std::int32_t number) {
    if (number < 0 || static_cast<std::size_t>(number) >= persons.size()) {
        return std::nullopt;
    }
    PersonSheet sheet;
    sheet.person = &persons[static_cast<std::size_t>(number)];
    if (!knownFacts) {
        return sheet;
    }
    const PersonFacts& facts = *knownFacts;
    sheet.facts = &facts;
    const std::int32_t born = BirthDay(facts);
    for (const Fact& fact : facts.facts) {
        // (No age for the birth itself.)
        sheet.events.push_back(
            {&fact, fact.tag == "BIRT" ? std::nullopt : YearsBetween(born, fact.date.first)});
    }
    SortByDate(sheet.events, [](const SheetFact& f) { return f.fact->date.SortKey(); });
    for (const std::int32_t number2 : facts.spouseFamilies) {
        SheetFamily family;
        family.family = number2;
        // A family the lookup does not know keeps its entry, with the number alone and the spouse
        // left at -1.
        if (const FamilyFacts* record = familyOf(number2)) {
            // Anyone who is not the family's husband is taken for the wife, and so gets the
            // husband as spouse.
            family.spouse = record->husband == number ? record->wife : record->husband;
            for (const Fact& event : record->events) {
                family.events.push_back(&event);
            }
            SortByDate(family.events, [](const Fact* f) { return f->date.SortKey(); });
            family.children = record->children;
        }
        sheet.families.push_back(std::move(family));
    }
    for (const ParentFamily& link : facts.parentFamilies) {
        SheetParents parents;
        parents.link = &link;
        if (const FamilyFacts* record = familyOf(link.family)) {
            parents.father = record->husband;
            parents.mother = record->wife;
        }
        sheet.parents.push_back(parents);
    }
    return sheet;
}

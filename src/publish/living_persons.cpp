/*
 * Decides from dates and family links who must be taken as living, then blanks those persons'
 * records. LivingPersons first works out a latest birth day for each person, then tests each one
 * against their own dates and those of their relatives. Its flags go by index to
 * HideLivingPersons, which overwrites the records in place. The flags must be complete before any
 * hiding, since a blanked birth date could no longer prove a relative dead.
 */
#include "publish/living_persons.h"

#include <ctime>

#include "kinship/family_links.h"

namespace {

// The import writes a blank for a date it was not given.
bool Blank(const std::string& text) {
    // An empty string counts as blank too, as the search then also finds nothing.
    return text.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

std::vector<bool> LivingPersons(const PersonArray& persons, const LifeEventArray& events,
                                CalendarDate today, const LivingRule& rule) {
    // Events are matched to persons by index, so a list of another length is ignored as a whole.
    const bool withEvents = events.size() == persons.size();
    // The latest day each person can have been born on, when anything tells.
    std::vector<std::optional<CalendarDate>> bornBy(persons.size());
    for (std::size_t i = 0; i < persons.size(); ++i) {
        bornBy[i] = withEvents ? events[i].BornBy() : LatestDayOfStoredDate(persons[i].m_birthDate);
    }
    const auto bornBefore = [&](std::int32_t person, int years) {
        const std::optional<CalendarDate>& born = bornBy[static_cast<std::size_t>(person)];
        // An unknown birth proves nothing, and a birth exactly on the cut-off day is not yet
        // enough.
        return born && *born < today.YearsBefore(years);
    };
    const FamilyLinks links(persons);
    std::vector<bool> living(persons.size(), true);
    const auto provenDead = [&](std::int32_t person) {
        const auto i = static_cast<std::size_t>(person);
        if (!Blank(persons[i].m_deathDate) || (withEvents && events[i].died) ||
            bornBefore(person, rule.bornYears)) {
            return true;
        }
        for (const std::int32_t parent : links.Parents(person)) {
            if (bornBefore(parent, rule.parentBornYears)) {
                return true;
            }
        }
        for (const std::int32_t spouse : links.Spouses(person)) {
            if (bornBefore(spouse, rule.spouseBornYears)) {
                return true;
            }
        }
        for (const std::int32_t child : links.Children(person)) {
            if (bornBefore(child, rule.childBornYears)) {
                return true;
            }
            // Helps where the child's own date is missing: by the default rule, a grandchild born
            // 80 years ago passes the 75 needed.
            for (const std::int32_t grandchild : links.Children(child)) {
                if (bornBefore(grandchild, rule.grandchildBornYears)) {
                    return true;
                }
            }
        }
        return false;
    };
    for (std::size_t i = 0; i < persons.size(); ++i) {
        living[i] = !provenDead(static_cast<std::int32_t>(i));
    }
    return living;
}

std::size_t HideLivingPersons(PersonArray& persons, const std::vector<bool>& living) {
    std::size_t hidden = 0;
    for (std::size_t i = 0; i < persons.size() && i < living.size(); ++i) {
        if (living[i]) {
            CPerson& person = persons[i];
            person.m_firstName = kLivingName;
            person.m_lastName.clear();
            // As the import writes an unknown date.
            person.m_birthDate = " ";
            person.m_deathDate = " ";
            ++hidden;
        }
    }
    return hidden;
}

CalendarDate Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 give January 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

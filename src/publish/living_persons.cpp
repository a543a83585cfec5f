/*
 * Judges from stored dates who may still be alive, and blanks those persons in place.
 * ReadStoredDate rounds an incomplete date to its latest day, so doubt falls on the side of
 * living. LivingPersons compares such dates with `today` and falls back on the children's births;
 * HideLivingPersons acts on its answer.
 */
#include "publish/living_persons.h"

#include <tuple>

#include "base/number_parse.h"
#include "kinship/family_links.h"

namespace {

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// The import writes a blank for a date it was not given.
bool Blank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

bool Before(const CalendarDate& a, const CalendarDate& b) {
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

// `date` less than `years` before `today`.
bool WithinYears(const CalendarDate& date, const CalendarDate& today, int years) {
    // With today 2024/06/15 and 100 years the limit is 1924/06/15: a birth on 1924/06/16 is
    // within, one on the limit itself is not.
    CalendarDate limit = today;
    limit.year -= years;
    return Before(limit, date);
}

}  // namespace

bool ReadStoredDate(const std::string& text, CalendarDate& date) {
    std::string_view parts[3];
    std::size_t count = 0;
    std::string_view rest = text;
    while (count < 3) {
        const std::size_t slash = rest.find('/');
        parts[count++] = rest.substr(0, slash);
        if (slash == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(slash + 1);
    }
    // Without a year `date` stays untouched.
    const std::optional<int> year = ParseNumberInRange(parts[0], 1, 9999);
    if (!year) {
        return false;
    }
    date.year = *year;
    // A month that is missing or out of range becomes December, and its day is then not read:
    // "1917/13/05" gives 1917/12/31, "1917/05" gives 1917/05/31.
    const std::optional<int> month = count > 1 ? ParseNumberInRange(parts[1], 1, 12) : std::nullopt;
    date.month = month.value_or(12);
    const int lastDay = DaysInMonth(date.year, date.month);
    const std::optional<int> day =
        month && count > 2 ? ParseNumberInRange(parts[2], 1, lastDay) : std::nullopt;
    date.day = day.value_or(lastDay);
    return true;
}

std::vector<bool> LivingPersons(const PersonArray& persons, CalendarDate today) {
    const FamilyLinks links(persons);
    std::vector<bool> living(persons.size(), false);
    for (std::size_t i = 0; i < persons.size(); ++i) {
        const CPerson& person = persons[i];
        // Text that is no readable date still counts as a death.
        if (!Blank(person.m_deathDate)) {
            continue;
        }
        CalendarDate birth;
        if (ReadStoredDate(person.m_birthDate, birth)) {
            // A readable birth date settles it alone; the children are not asked.
            living[i] = WithinYears(birth, today, 100);
            continue;
        }
        for (const std::int32_t child : links.Children(static_cast<std::int32_t>(i))) {
            CalendarDate childBirth;
            if (ReadStoredDate(links.Person(child).m_birthDate, childBirth) &&
                WithinYears(childBirth, today, 75)) {
                living[i] = true;
                break;
            }
        }
    }
    return living;
}

std::size_t HideLivingPersons(PersonArray& persons, CalendarDate today) {
    // Settled for the whole family before the first change: blanking a child's birth date would
    // take away the only sign that a parent without one is living.
    const std::vector<bool> living = LivingPersons(persons, today);
    std::size_t hidden = 0;
    for (std::size_t i = 0; i < persons.size(); ++i) {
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

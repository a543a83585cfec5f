/*
 * Builds person records for test families by hand and turns graph records into short values that
 * tests can compare and print. The conversions keep the order of the records, so a comparison
 * checks the order of placing too.
 */
#include "layout/layout_fixture.h"

int TestDocument::Add(const std::string& name, const std::string& sex, int childFamily,
                      std::initializer_list<int> spouseFamilies, const std::string& birth) {
    CPerson person;
    // The number is the position the person is about to take, so it must be read before push_back.
    person.m_number = static_cast<int>(m_persons.size());
    person.m_firstName = name;
    person.m_lastName = " ";
    person.m_gender = sex;
    person.m_birthDate = birth;
    person.m_deathDate = " ";
    int slot = 0;
    for (const int family : spouseFamilies) {
        person.m_spouseFamily[slot++] = family;
    }
    person.m_childFamily = childFamily;
    m_persons.push_back(person);
    return person.m_number;
}

// Person 3 becomes "last,  first", eight spaces and "3"; at() throws when nobody has that number.
void TestDocument::Start(int number) {
    const CPerson& person = m_persons.at(static_cast<std::size_t>(number));
    m_settings.m_strStartPerson =
        person.m_lastName + ",  " + person.m_firstName + "        " + std::to_string(number);
}

std::vector<Placed> PlacedPersons(std::span<const CGraphPerson> persons) {
    std::vector<Placed> placed;
    for (const CGraphPerson& p : persons) {
        placed.push_back(Placed{p.m_x, p.m_y, p.m_z, p.m_strFirstName});
    }
    return placed;
}

std::vector<Line> Lines(std::span<const CGraphRelationship> relationships) {
    std::vector<Line> lines;
    for (const CGraphRelationship& r : relationships) {
        lines.push_back(Line{r.m_kind, r.m_x1, r.m_y1, r.m_z1, r.m_x2, r.m_y2, r.m_z2});
    }
    return lines;
}

// GoogleTest calls PrintTo to show a value when an expectation fails.
void PrintTo(const Placed& p, std::ostream* os) {
    *os << p.name << " (" << p.x << ", " << p.y << ", " << p.z << ")";
}

void PrintTo(const Line& l, std::ostream* os) {
    *os << l.kind << " (" << l.x1 << ", " << l.y1 << ", " << l.z1 << ") -> (" << l.x2 << ", "
        << l.y2 << ", " << l.z2 << ")";
}

/*
 * Packs what a card's label shows into one string key and counts the different keys among a
 * graph's persons.
 */
#include "scene/shared_labels.h"

#include <unordered_set>

namespace {

// Each line with its length ahead of it, so that no two different sets of lines make one key.
void AppendLine(std::string& key, const std::string& line) {
    const std::size_t size = line.size();
    // The size goes in as raw bytes: "ab", "c" and "a", "bc" give different keys.
    key.append(reinterpret_cast<const char*>(&size), sizeof size);
    key.append(line);
}

}  // namespace

std::string LabelKey(const CGraphPerson& person) {
    const bool start = person.m_x == 0 && person.m_y == 0 && person.m_z == 0;
    std::string key;
    key.reserve(person.m_strFirstName.size() + person.m_strLastName.size() +
                person.m_strDates.size() + person.m_strSex.size() + 4 * sizeof(std::size_t) + 1);
    AppendLine(key, person.m_strFirstName);
    AppendLine(key, person.m_strLastName);
    AppendLine(key, person.m_strDates);
    AppendLine(key, person.m_strSex);
    // The person at the origin gets a key of its own, even when the same person also stands
    // elsewhere.
    key.push_back(start ? 'S' : '-');
    return key;
}

std::size_t DistinctLabelCount(std::span<const CGraphPerson> persons) {
    std::unordered_set<std::string> keys;
    for (const CGraphPerson& person : persons) {
        keys.insert(LabelKey(person));
    }
    return keys.size();
}

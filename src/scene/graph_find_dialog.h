// Edit > Find Person in a 3D window: a name or number typed, the persons of the graph it finds
// listed as the user types; the one chosen is the one the camera flies to.
#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "family/person_search.h"

class QLineEdit;
class QListWidget;

// The persons of the graph (`inGraph[number]` set) a search for `query` finds, at most `most`
// of them, by number.
std::vector<std::int32_t> FindInGraph(PersonSearch& search, const std::vector<char>& inGraph,
                                      std::string_view query, std::size_t most);

// "Wynn, Harlan (56)": a person as the lists of persons found show them.
QString ListedPerson(const CPerson& person, std::int32_t number);

// Found persons in the order of the user's language's names (in the C locale, as found).
void SortListedPersons(std::vector<std::int32_t>& numbers, const PersonArray& persons);

class GraphFindDialog : public QDialog {
public:
    // `persons` and `search` are the document's; `inGraph` marks the graph's persons. A graph
    // laid out in time (`years`) is searched for a year too: "1815" lists the year first.
    GraphFindDialog(const PersonArray& persons, PersonSearch& search,
                    const std::vector<char>& inGraph, QWidget* parent = nullptr,
                    bool years = false);

    // The person chosen (the one selected in the list, else the first found); -1 for none
    // and for a year.
    std::int32_t Chosen() const;
    // The year chosen: its entry selected (or first, with nothing selected); else none.
    std::optional<int> ChosenYear() const;
    QLineEdit* Field() const { return m_field; }
    QListWidget* Matches() const { return m_matches; }

    // At most this many persons are listed.
    static constexpr std::size_t kMostListed = 200;

private:
    void Refresh(const QString& text);

    const PersonArray& m_persons;
    PersonSearch& m_search;
    const std::vector<char>& m_inGraph;
    QLineEdit* m_field;
    QListWidget* m_matches;
    std::vector<std::int32_t> m_found;
    bool m_years = false;
    std::optional<int> m_year;  // the year typed, listed first
};

// The year `text` is ("1815", " 850 "): one to four digits; none for anything else.
std::optional<int> YearTyped(const QString& text);

// The graph settings a document holds while it is open (not stored in its file). The options
// form fills them; the layouts and the 3D scene read them.
#pragma once

#include <string>
#include <string_view>

#include "base/language.h"

// The options' texts, defaults and ranges are in the table of graph options
// (layout/graph_options.h); a new value starts at the table's defaults.
class C3DFilterDialogValue {
public:
    C3DFilterDialogValue();

    // 0 "Ancestor (Half-turned)", 1 "Ancestor", 2 "Descendent", 3 "All in One (Bloodline)"
    int m_nGraphType;
    // "Person See Thru": 0 "No ", 1 "Yes"
    int m_nSeeThru;
    // "Child Connected to Pedigree": 0 "Maternal", 1 "Paternal"
    int m_nPedigree;
    int m_nGenerationsAbove;
    int m_nGenerationsBelow;
    // "Each person once": a person the layout has placed is not placed again; a "same
    // person" line runs to their card instead.
    bool m_eachPersonOnce;
    // The person last picked in the person list: surname, ",  ", given names.
    std::string m_strListedPerson;
    bool m_bShowBirthDate;
    bool m_bShowDeathDate;
    bool m_bShowFirstName;
    bool m_bShowLastName;
    // "Readable dates": the date line as people write dates ("b. 9 Nov 1841") rather than as
    // the record stores them ("b. 1841/11/09").
    bool m_readableDates;
    // "Portraits": each card shows its person's main photo beside the lines, where the family
    // file links one.
    bool m_portraits;
    // "Years along the height": each card at the height of its person's birth year, one unit
    // for 25 years, upwards into the past.
    bool m_years;
    // "Lifespans": with years along the height, a thin rod from each card down to the height
    // of its person's death year.
    bool m_lifespans;
    // The language of the cards' date line: the windows' language in the program, English
    // unless asked on the command line.
    Language m_labelLanguage = Language::English;
    // "Graph Background": 0 "Black", 1 "White"
    int m_nBackground;
    // Spacing factors for children (x), generations (y) and marriages (z).
    float m_fDistanceX;
    float m_fDistanceY;
    float m_fDistanceZ;
    // The chosen entry of the form's person list: surname, ",  ", given names, eight blanks
    // and the person number.
    std::string m_strStartPerson;

    bool operator==(const C3DFilterDialogValue&) const = default;
};

// The graph types, as m_nGraphType numbers them.
// The half-turned ancestor graph is seen along x and spread over y and z; the others are
// seen along z.
enum class GraphType { AncestorHalfTurned = 0, Ancestor = 1, Descendant = 2, Bloodline = 3 };
// The settings' graph type; a number outside the four (the options table never gives one)
// reads as the upright ancestor graph.
GraphType GraphTypeOf(const C3DFilterDialogValue& settings);
constexpr int GraphTypeNumber(GraphType type) {
    return static_cast<int>(type);
}
enum Pedigree { kPedigreeMaternal = 0, kPedigreePaternal = 1 };

// The text of the options form's person list entry for a person: surname, ",  ", given names,
// eight blanks, number. StartPersonNumber reads the number back.
constexpr std::string_view kStartEntryNameGap = ",  ";
constexpr std::string_view kStartEntryNumberGap = "        ";
std::string StartPersonEntry(std::string_view lastName, std::string_view firstName,
                             long long number);

// The starting person's number: the decimal number after the last blank of the start text.
// A tail that is no number gives 0 (the first person); one too large for an int gives -1,
// which is no person.
int StartPersonNumber(const std::string& startPerson);

// The graph settings a document holds while it is open (not stored in its file). The options
// form fills them; the layouts and the 3D scene read them.
#pragma once

#include <string>

class C3DFilterDialogValue {
public:
    // 0 "Ancestor (Half-turned)", 1 "Ancestor", 2 "Descendent", 3 "All in One (Bloodline)"
    int m_nGraphType = 0;
    // "Person See Thru": 0 "No ", 1 "Yes"
    int m_nSeeThru = 0;
    // "Child Connected to Pedigree": 0 "Maternal", 1 "Paternal"
    int m_nPedigree = 1;
    int m_nGenerationsAbove = 1;  // 0..999
    int m_nGenerationsBelow = 1;  // 0..999
    // The person last picked in the person list: surname, ",  ", given names.
    std::string m_strListedPerson;
    bool m_bShowBirthDate = true;
    bool m_bShowDeathDate = true;
    bool m_bShowFirstName = true;
    bool m_bShowLastName = true;
    // "Graph Background": 0 "Black", 1 "White"
    int m_nBackground = 0;
    // Spacing factors 1..5 for children (x), generations (y) and marriages (z).
    float m_fDistanceX = 1.0f;
    float m_fDistanceY = 1.25f;
    float m_fDistanceZ = 1.0f;
    // The chosen entry of the form's person list: surname, ",  ", given names, eight blanks
    // and the person number.
    std::string m_strStartPerson;

    bool operator==(const C3DFilterDialogValue&) const = default;
};

enum GraphType {
    kGraphAncestorHalfTurned = 0,
    kGraphAncestor = 1,
    kGraphDescendant = 2,
    kGraphBloodline = 3
};
enum Pedigree { kPedigreeMaternal = 0, kPedigreePaternal = 1 };

// The starting person's number: the decimal number after the last blank of the start text.
// A tail that is no number gives 0 (the first person); one too large for an int gives -1,
// which is no person.
int StartPersonNumber(const std::string& startPerson);

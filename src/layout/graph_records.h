// What a layout produces: persons placed in the graph and the lines between them.
// Positions are in layout units: one generation per unit of y (parents above), one brother or
// sister per unit of x, one marriage plane per unit of z.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/large_block.h"

class CGraphPerson {
public:
    float m_x = 0;
    float m_y = 0;
    float m_z = 0;
    // The person's sex letter as stored; " " where no person stands behind the place.
    std::string m_strSex;
    // Label lines; " " for a line the settings leave off.
    std::string m_strFirstName;
    std::string m_strLastName;
    std::string m_strDates;
    // The person's number (position in the document's persons); -1 where nobody stands
    // behind the place.
    std::int32_t m_number = -1;

    bool operator==(const CGraphPerson&) const = default;
};

class CGraphRelationship {
public:
    static constexpr char kChild = 'C';
    static constexpr char kMarriage = 'M';
    static constexpr char kSibling = 'S';
    // With "Each person once": from the relative whose line would have led to a second card
    // of a person to that person's only card.
    static constexpr char kSamePerson = 'P';

    char m_kind = kChild;
    // The place of the person whose placement made the line, and the place it runs to.
    float m_x1 = 0;
    float m_y1 = 0;
    float m_z1 = 0;
    float m_x2 = 0;
    float m_y2 = 0;
    float m_z2 = 0;
    // A line of a relationship's path (drawn in the path's colour); layouts make none.
    bool m_path = false;

    bool operator==(const CGraphRelationship&) const = default;
};

// A person's life as a rod under their card: the card, and the height of the death year.
struct CardLifespan {
    std::uint32_t card = 0;
    float deathY = 0;
    bool operator==(const CardLifespan&) const = default;
};

using GraphPersonArray = std::vector<CGraphPerson, LargeBlockAllocator<CGraphPerson>>;
using GraphRelationshipArray =
    std::vector<CGraphRelationship, LargeBlockAllocator<CGraphRelationship>>;

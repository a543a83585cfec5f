// How a person's card looks, written once: the 3D window draws it (label_image, the card mesh,
// the label detail), and the web page's viewer takes the same values from the page's module
// (CardLookJson), so that the page only draws what this says.
#pragma once

#include <string>

struct LookColour {
    int r = 0;
    int g = 0;
    int b = 0;
};

struct CardLook {
    // The label: a texture of this many pixels on the card's face, three lines of text at
    // rows 0, lineStep and 2 x lineStep, each on a cell as high as cellHeight.
    int labelWidth = 256;
    int labelHeight = 64;
    int lineStep = 20;
    int cellHeight = 17;
    // 12 points at 96 dots an inch.
    int fontPixels = 16;
    // A line wider than the label is drawn narrower, down to this share of its width, then cut.
    double narrowestLine = 0.6;
    LookColour maleCell{50, 50, 255};    // the sex text exactly "M"
    LookColour femaleCell{200, 50, 50};  // any other
    LookColour text{255, 255, 255};
    LookColour border{0, 0, 200};
    LookColour startBorder{255, 255, 255};  // the starting person's
    // Seen from afar, where the letters are: a lighter band on the cell.
    LookColour maleBand{0x98, 0x98, 0xFF};
    LookColour femaleBand{0xE4, 0x98, 0x98};
    // The card (the mesh individual1.x): 1.8 x 0.45 x 0.3 around its middle, its sides grey.
    float halfWidth = 0.9f;
    float halfHeight = 0.225f;
    float halfDepth = 0.15f;
    LookColour side{191, 191, 204};
    // A card gets its full label once it is this many pixels across.
    float fullLabelPixels = 64;
    // The outline of the selected and the starting cards.
    LookColour outline{0, 255, 255};
};

inline constexpr CardLook kCardLook{};

// The look as the page's viewer reads it: {"labelWidth":256, ..., "maleCell":[50,50,255]}.
std::string CardLookJson(const CardLook& look = kCardLook);

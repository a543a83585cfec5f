// Window > Tile and Cascade: the windows of the window area side by side, each given at least
// the size it needs where the area has room for that; or one over the other, each offset a
// title bar's height from the one below, each of a usable size.
#pragma once

#include <QRect>
#include <QSize>

#include <vector>

class QMdiArea;

namespace framework {

// Shares `total` pixels among items that each need at least their minimum: items whose
// minimum is above an even share get their minimum, the others share the rest evenly (the
// last one takes the pixels left by rounding). When the minimums add up to more than the
// total, every item gets its minimum.
std::vector<int> ShareOut(int total, const std::vector<int>& minimums);

// Lays the area's shown windows out as a grid of about as many columns as rows, the most
// recently active first; with one column fewer in the last row the first windows take two
// rows. Column widths and window heights come from ShareOut.
void TileWindows(QMdiArea& area);

// Where Cascade puts windows of those minimum sizes, the first at the bottom: each three
// quarters of the area (or its minimum, if larger, as far as the area allows), each `step`
// right of and below the one before, back at the top left where the next would not fit.
std::vector<QRect> CascadeRects(QSize area, int step, const std::vector<QSize>& minimums);

// Window > Cascade: the shown windows by CascadeRects, the active one on top.
void CascadeWindows(QMdiArea& area);

}  // namespace framework

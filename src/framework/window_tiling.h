// Window > Tile: the windows of the window area side by side, each given at least the size it
// needs where the area has room for that.
#pragma once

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

}  // namespace framework

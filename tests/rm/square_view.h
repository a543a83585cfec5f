// A view of 100 x 100 pixels from the origin along +z, 90 degrees across: clip x = x, clip
// y = y, clip w = z, with the near plane at 1 and the far one at 1000.
#pragma once

#include "rm/math.h"

inline rm::Matrix SquareView() {
    const float n = 1;
    const float f = 1000;
    rm::Matrix m;
    m.At(2, 2) = (f + n) / (f - n);
    m.At(2, 3) = 1;
    m.At(3, 2) = -2 * f * n / (f - n);
    m.At(3, 3) = 0;
    return m;
}

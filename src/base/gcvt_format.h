// Numbers as the statistics overlay writes them: `digits` significant digits, fixed notation
// unless the decimal exponent is below -4 or at least `digits`, trailing zeros dropped; a
// number without a fraction keeps its point ("50."), an exponent has a sign and three digits
// ("1.235e+004").
#pragma once

#include <string>

std::string FormatGcvt(double value, int digits = 4);

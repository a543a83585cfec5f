// The English text the 3D window's error boxes show for a result code of the 3D layer.
#pragma once

#include <cstdint>
#include <string>

// An exact match of the 32-bit code, else "Unrecognized error value.".
std::string ResultCodeText(std::int32_t code);
// How many codes have a text of their own.
int ResultCodeTextCount();

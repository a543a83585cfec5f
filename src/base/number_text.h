// Numbers as the program's messages show them.
#pragma once

#include <cstddef>
#include <string>

// 891502 as "891,502".
std::string WithThousands(std::size_t value);

// 3 as "3rd", 12 as "12th", 22 as "22nd".
std::string ShortOrdinal(int n);

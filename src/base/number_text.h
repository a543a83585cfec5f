// Numbers as the program's messages show them.
#pragma once

#include <cstddef>
#include <string>

// 891502 as "891,502".
std::string WithThousands(std::size_t value);

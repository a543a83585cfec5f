// The values of GEDCOM lines as the person record stores them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A DATE value as "year/month/day", month names JAN to DEC as 01 to 12:
// "29 MAY 1917" -> "1917/05/29", "MAY 1917" -> "1917/05/", "ABT 1917" -> "1917/ABT/".
// Texts it does not understand are cut the same way, word by word from the end.
std::string ParseGedcomDate(std::string_view value);

// A NAME value "Given /Surname/ Suffix" cut into the first name ("Given  Suffix": the text
// before the first slash followed by the text after the last one) and the last name (the
// text between the first two slashes). Without a slash the whole value is the first name;
// with one slash the text before it is the first name and the text after it the last name.
void CutGedcomName(std::string_view value, std::string& firstName, std::string& lastName);

// True for a family reference of the form "@F<digits>@" whose number is 1 to 2,147,483,647;
// gives the number.
bool ParseNumberedFamilyReference(std::string_view value, std::int32_t& number);

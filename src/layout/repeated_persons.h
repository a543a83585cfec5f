// Pedigree collapse: in a family that marries among itself, a graph shows one card for every
// line that reaches a person, and grows far beyond the family. Such a graph is worth drawing
// with each person once.
#pragma once

#include <cstddef>
#include <string>

// Whether a graph of `cards` cards of `persons` different persons should be offered with each
// person once: someone stands on it more than once, it has more than 2,000 cards, and at
// least twice as many cards as persons.
bool OfferEachPersonOnce(std::size_t persons, std::size_t cards);

// "This graph shows 3,010 persons 891,502 times. Show each person once?"
std::string EachPersonOnceQuestion(std::size_t persons, std::size_t cards);

#include "layout/repeated_persons.h"

namespace {

// 891502 as "891,502".
std::string Grouped(std::size_t number) {
    std::string digits = std::to_string(number);
    for (std::size_t at = digits.size(); at > 3; at -= 3) {
        digits.insert(at - 3, ",");
    }
    return digits;
}

}  // namespace

bool OfferEachPersonOnce(std::size_t persons, std::size_t cards) {
    return cards > persons && cards > 2000 && cards >= 2 * persons;
}

std::string EachPersonOnceQuestion(std::size_t persons, std::size_t cards) {
    return "This graph shows " + Grouped(persons) + " persons " + Grouped(cards) +
           " times. Show each person once?";
}

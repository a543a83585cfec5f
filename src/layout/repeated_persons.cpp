/*
 * Tests card and person counts against fixed thresholds and words the offer; 1,500 persons on
 * 2,500 cards draw none.
 */
#include "layout/repeated_persons.h"

#include "base/number_text.h"

bool OfferEachPersonOnce(std::size_t persons, std::size_t cards) {
    return cards > persons && cards > 2000 && cards >= 2 * persons;
}

std::string EachPersonOnceQuestion(std::size_t persons, std::size_t cards) {
    return "This graph shows " + WithThousands(persons) + " persons " + WithThousands(cards) +
           " times. Show each person once?";
}

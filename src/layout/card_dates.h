// The date line of a person's card: the record's stored dates behind the words for born and
// died in the card's language ("b. 1841/11/09 d. 1900//", "geb. 1841/11/09 gest. 1900//"),
// or, with readable dates, as people write them ("b. 9 Nov 1841 d. 1900", "geb. 9. Nov. 1841").
#pragma once

#include <string>
#include <string_view>

#include "base/language.h"
#include "family/person.h"
#include "layout/graph_settings.h"

// The card's third line for `person` as `settings` ask (which dates, readable or stored, in
// which language); " " when it shows no date.
std::string CardDateLine(const CPerson& person, const C3DFilterDialogValue& settings);

// A date as the import stores it ("1841/11/09", "1880/ABT/", "1960//") written for a reader of
// `language`: "9 Nov 1841", "about 1880", "1960"; German "9. Nov. 1841", "um 1880". Text it does
// not recognise comes back as it is, without its outer blanks.
std::string ReadableDate(std::string_view stored, Language language);

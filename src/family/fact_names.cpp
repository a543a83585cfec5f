/*
 * Turns a fact's tag into English by walking a fixed table from the top; a tag the table lacks
 * passes through unchanged.
 */
#include "family/fact_names.h"

#include <utility>

std::string_view FactName(std::string_view tag) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"BIRT", "Birth"},
        {"CHR", "Christening"},
        {"BAPM", "Baptism"},
        {"DEAT", "Death"},
        {"BURI", "Burial"},
        {"CREM", "Cremation"},
        {"ADOP", "Adoption"},
        {"CONF", "Confirmation"},
        {"NATU", "Naturalisation"},
        {"EMIG", "Emigration"},
        {"IMMI", "Immigration"},
        {"CENS", "Census"},
        {"PROB", "Probate"},
        {"WILL", "Will"},
        {"GRAD", "Graduation"},
        {"RETI", "Retirement"},
        {"EVEN", "Event"},
        {"FACT", "Fact"},
        {"OCCU", "Occupation"},
        {"RESI", "Residence"},
        {"EDUC", "Education"},
        {"TITL", "Title"},
        {"RELI", "Religion"},
        {"NATI", "Nationality"},
        {"MARR", "Marriage"},
        {"DIV", "Divorce"},
        {"ENGA", "Engagement"},
        {"ANUL", "Annulment"},
        {"MARB", "Marriage banns"},
        {"MARC", "Marriage contract"},
        {"MARL", "Marriage licence"},
        {"MARS", "Marriage settlement"},
    };
    // The comparison is exact, case included: "BIRT" gives "Birth", while "birt" comes back as
    // "birt".
    for (const auto& [known, name] : kNames) {
        if (known == tag) {
            return name;
        }
    }
    // This view points into the caller's own text, unlike the table's names, which last as long as
    // the program, so the tag must outlive the result.
    return tag;
}

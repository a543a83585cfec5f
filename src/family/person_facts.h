// What a family file tells of its persons beyond the record the document keeps (names, sex,
// two dates, five spouse families and one child family): every name, event and attribute
// with its date, place, age, cause, notes and sources; links to photos and other media;
// every parent family with its pedigree; each family's members and events.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "family/fact_date.h"

struct FactPlace {
    std::string name;
    std::optional<double> latitude;   // degrees, north positive
    std::optional<double> longitude;  // degrees, east positive

    bool operator==(const FactPlace&) const = default;
};

// An event or attribute of a person or family: its tag ("BIRT", "OCCU", "MARR", "EVEN"), the
// type a file gives it (TYPE: "Military service"), the line's own value ("Queen of England"
// for a title), and what is told of it.
struct Fact {
    std::string tag;
    std::string type;
    std::string value;
    FactDate date;
    FactPlace place;
    std::string age;
    std::string cause;
    std::vector<std::string> notes;
    int sources = 0;  // how many source citations back it

    bool operator==(const Fact&) const = default;
};

// One of a person's names, as written ("Victoria /Hanover/") and in its parts.
struct NameFact {
    std::string full;
    std::string type;  // TYPE: "birth", "married", "aka", ...
    std::string given;
    std::string surname;
    std::string prefix;  // NPFX
    std::string suffix;  // NSFX
    std::string nickname;
    std::string surnamePrefix;  // SPFX
    int sources = 0;

    bool operator==(const NameFact&) const = default;
};

// A link to a photo or another file (OBJE/FILE): the path as written, its form, its title,
// and whether the file marks it as the person's main picture (_PRIM Y).
struct MediaLink {
    std::string file;
    std::string form;
    std::string title;
    bool primary = false;

    bool operator==(const MediaLink&) const = default;
};

// How a child belongs to a parent family.
enum class PedigreeKind { Unknown, Birth, Adopted, Step, Foster, Sealing, Other };

// One family a person is a child of (in the file's order), with the pedigree the person's
// link gives (PEDI), and for each parent where a file says (_FREL, _MREL).
struct ParentFamily {
    std::int32_t family = 0;
    PedigreeKind pedigree = PedigreeKind::Unknown;
    PedigreeKind father = PedigreeKind::Unknown;
    PedigreeKind mother = PedigreeKind::Unknown;
    // Stated only in the family's record (CHIL), not in the person's own.
    bool fromFamilyRecord = false;

    bool operator==(const ParentFamily&) const = default;
};

struct PersonFacts {
    std::vector<NameFact> names;
    std::vector<Fact> facts;
    std::vector<std::string> notes;
    std::vector<MediaLink> media;
    std::vector<ParentFamily> parentFamilies;
    std::vector<std::int32_t> spouseFamilies;  // every one, in the file's order

    bool operator==(const PersonFacts&) const = default;
};

// A family: its number (as the document's records number it), its members by person
// number (-1: none), its events and notes.
struct FamilyFacts {
    std::int32_t number = 0;
    std::int32_t husband = -1;
    std::int32_t wife = -1;
    std::vector<std::int32_t> children;
    std::vector<Fact> events;
    std::vector<std::string> notes;

    bool operator==(const FamilyFacts&) const = default;
};

// Everything beyond the records: one PersonFacts a person, in the persons' order, and the
// families in the order of their numbers.
struct FamilyFile {
    std::vector<PersonFacts> persons;
    std::vector<FamilyFacts> families;

    // The family of `number`, or null (families sorted by number).
    const FamilyFacts* Family(std::int32_t number) const;
    bool operator==(const FamilyFile&) const = default;
};

// The pedigree's word as GEDCOM 7 writes it ("ADOPTED"), "UNKNOWN" for Unknown.
std::string_view PedigreeWord(PedigreeKind pedigree);

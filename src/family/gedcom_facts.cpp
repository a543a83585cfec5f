/*
 * Gathers the facts of persons and families from GEDCOM lines into a FamilyFile. The two entry
 * points for text and files settle the encoding and choose a line source; ReadGedcomFacts groups
 * the lines into level-0 records and passes each to FactsReader::Take, and Finish then resolves
 * the references, which may point to records further on. Persons are numbered from 0 by their
 * place in the file, with -1 for none; families have numbers above those of "none", which is 0.
 * ApplyFamilyRecordLinks carries the finished links over to a person array in the same order.
 */
#include "family/gedcom_facts.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/number_parse.h"
#include "family/file_io.h"
#include "family/gedcom_fields.h"
#include "family/text_encoding.h"

namespace {

// A record's line, kept: the line source's text does not last.
struct Line {
    int level = 0;
    std::string tag;
    std::string value;
};

// A record: its level-0 line's cross-reference and tag, and every line under it.
struct Record {
    std::string xref;
    std::string tag;
    std::string value;
    // Flat and in file order: nesting is known by the levels alone, so the lines under one are the
    // deeper ones right behind it.
    std::vector<Line> lines;
};

// A shared note's or media record's place holds its reference after this mark until every
// record is read (the records may come after the persons that point to them).
constexpr char kPendingMark = '\x1F';

bool IsPointer(std::string_view value) {
    // "@N1@" passes; "@@" has nothing between its marks and fails on the size.
    return value.size() > 2 && value.front() == '@' && value.back() == '@';
}

bool IsEventTag(std::string_view tag) {
    // ReadPerson and ReadFamily share this list, and a tag missing from it is passed over unless
    // they handle it by name.
    static constexpr std::string_view kTags[] = {
        // individual events
        "BIRT", "CHR", "BAPM", "DEAT", "BURI", "CREM", "ADOP", "BARM", "BASM", "BLES", "CHRA",
        "CONF", "FCOM", "ORDN", "NATU", "EMIG", "IMMI", "CENS", "PROB", "WILL", "GRAD", "RETI",
        "EVEN",
        // individual attributes
        "FACT", "OCCU", "RESI", "EDUC", "TITL", "RELI", "NATI", "CAST", "DSCR", "IDNO", "NCHI",
        "NMR", "PROP", "SSN",
        // family events
        "MARR", "DIV", "ENGA", "ANUL", "DIVF", "MARB", "MARC", "MARL", "MARS"};
    return std::find(std::begin(kTags), std::end(kTags), tag) != std::end(kTags);
}

// An event the file says did not happen ("1 DIV N", as some programs write for no divorce):
// nothing to show. (An attribute's "N" is its value.)
bool Denied(const Fact& fact) {
    // These are the attribute tags of IsEventTag again. An attribute added there belongs here too,
    // or its value "N" would be dropped as a denial.
    static constexpr std::string_view kAttributes[] = {"FACT", "OCCU", "RESI", "EDUC", "TITL",
                                                       "RELI", "NATI", "CAST", "DSCR", "IDNO",
                                                       "NCHI", "NMR",  "PROP", "SSN"};
    const bool attribute = std::find(std::begin(kAttributes), std::end(kAttributes), fact.tag) !=
                           std::end(kAttributes);
    // A date or a place beside the "N" keeps the event: "1 DIV N" alone is dropped, with a DATE
    // under it it stays.
    return !attribute && fact.value == "N" && fact.date.Empty() && fact.place.name.empty();
}

// Compares without regard to ASCII case. An empty word counts as Unknown, which Finish treats as
// nothing said; a word not listed becomes Other, which does replace an earlier value there.
PedigreeKind PedigreeOf(std::string_view word) {
    std::string upper(word);
    for (char& c : upper) {
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    if (upper == "BIRTH" || upper == "NATURAL" || upper == "BIOLOGICAL") {
        return PedigreeKind::Birth;
    }
    if (upper == "ADOPTED") {
        return PedigreeKind::Adopted;
    }
    if (upper == "STEP" || upper == "STEPCHILD") {
        return PedigreeKind::Step;
    }
    if (upper == "FOSTER") {
        return PedigreeKind::Foster;
    }
    if (upper == "SEALING") {
        return PedigreeKind::Sealing;
    }
    if (upper.empty() || upper == "UNKNOWN") {
        return PedigreeKind::Unknown;
    }
    return PedigreeKind::Other;
}

// "N51.5", "S12.25", "E0.1", "W0.12", or a signed number.
std::optional<double> Coordinate(std::string_view text, char positive, char negative) {
    if (text.empty()) {
        return std::nullopt;
    }
    double sign = 1;
    const char first = text[0] >= 'a' && text[0] <= 'z' ? static_cast<char>(text[0] - 32) : text[0];
    // For latitude "S12.25" the letter sets the sign to -1 and is cut off, 12.25 is parsed and
    // -12.25 returned. A signed number has no letter and keeps its own sign.
    if (first == positive || first == negative) {
        sign = first == negative ? -1 : 1;
        text.remove_prefix(1);
    }
    const std::optional<double> number = ParseNumberInRange<double>(text, -180.0, 180.0);
    return number ? std::optional(sign * *number) : std::nullopt;
}

// What the first bytes say of the text's encoding, as the import reads them.
enum class Unicode { None, Utf8WithMark, Utf16LE, Utf16BE };

Unicode UnicodeOf(std::string_view head) {
    if (head.starts_with("\xEF\xBB\xBF")) {
        return Unicode::Utf8WithMark;
    }
    // UTF-16 without a mark still starts with "0 HEAD".
    if (head.starts_with("\xFF\xFE") || head.starts_with(std::string_view("0\0", 2))) {
        return Unicode::Utf16LE;
    }
    // The length of 2 is given because the zero byte would otherwise end the literal. The literal
    // is in two pieces because "\00" would be one octal escape, a single zero byte.
    if (head.starts_with("\xFE\xFF") || head.starts_with(std::string_view("\0"
                                                                          "0",
                                                                          2))) {
        return Unicode::Utf16BE;
    }
    return Unicode::None;
}

// The text as the import reads it: after a byte-order mark, UTF-16 converted to UTF-8 (into
// `converted`).
std::string_view AsTheImportReads(std::string_view bytes, std::string& converted) {
    // The result views either `bytes` or `converted`, so both must outlive it.
    switch (UnicodeOf(bytes)) {
        case Unicode::None:
            return bytes;
        case Unicode::Utf8WithMark:
            return bytes.substr(3);
        case Unicode::Utf16LE:
        case Unicode::Utf16BE:
            break;
    }
    const bool bigEndian = UnicodeOf(bytes) == Unicode::Utf16BE;
    // Text recognised by its "0" alone has no mark, and cutting two bytes there would take the
    // level of its first line.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        bytes.remove_prefix(2);
    }
    converted = Utf16ToUtf8(bytes, bigEndian);
    return converted;
}

// Reads the records of a file one by one and puts their facts together.
class FactsReader {
public:
    explicit FactsReader(FactsReading reading) : m_reading(reading) {}

    // Records may come in any order; what one says of another is kept as a reference until Finish.
    void Take(const Record& record);
    // Call once, after the last Take: it moves the collected file out.
    FamilyFile Finish();

private:
    // The lines under line `i`: from i + 1 up to the first that is not below it.
    static std::size_t EndOf(const Record& record, std::size_t i);
    // The text of line `i` with its continuation lines (CONT: a new line; CONC: joined).
    std::string TextOf(const Record& record, std::size_t i) const;
    std::string Converted(std::string text) const {
        return m_reading.ansel ? AnselToUtf8(text) : text;
    }
    // A note line's text, or its shared note's reference, marked.
    std::string NoteOf(const Record& record, std::size_t i) const;
    // The number the document's records give the family `xref`; 0 for none.
    std::int32_t FamilyNumber(const std::string& xref);
    Fact ReadFact(const Record& record, std::size_t i) const;
    MediaLink ReadMedia(const Record& record, std::size_t i) const;
    void ReadPerson(const Record& record);
    void ReadFamily(const Record& record);
    void Resolve(std::string& note) const;

    FactsReading m_reading;
    // A person's index in `persons` is the number that the links use, so persons must not be
    // removed or reordered.
    FamilyFile m_file;
    std::unordered_map<std::string, std::int32_t> m_personOf;  // xref to person number
    std::unordered_map<std::string, std::int32_t> m_familyOf;  // renumbered: xref to number
    // Texts by reference, already converted to UTF-8 and with their continuation lines joined.
    std::unordered_map<std::string, std::string> m_sharedNotes;
    std::unordered_map<std::string, MediaLink> m_mediaRecords;
    // A family record's members, by reference, until every person is known.
    struct FamilyLinks {
        // References as the file writes them; an empty one means that the record names nobody.
        std::string xref;
        std::string husband;
        std::string wife;
        struct Child {
            std::string xref;
            PedigreeKind father = PedigreeKind::Unknown;
            PedigreeKind mother = PedigreeKind::Unknown;
        };
        std::vector<Child> children;
    };
    std::vector<FamilyLinks> m_familyLinks;  // one a family of m_file.families
};

std::size_t FactsReader::EndOf(const Record& record, std::size_t i) {
    const int level = record.lines[i].level;
    // With levels 1, 2, 3, 2, 1 and i at 0 the end is 4; a line with nothing under it gives i + 1.
    std::size_t end = i + 1;
    while (end < record.lines.size() && record.lines[end].level > level) {
        ++end;
    }
    return end;
}

std::string FactsReader::TextOf(const Record& record, std::size_t i) const {
    std::string text = record.lines[i].value;
    const int level = record.lines[i].level;
    const std::size_t end = EndOf(record, i);
    for (std::size_t j = i + 1; j < end; ++j) {
        const Line& line = record.lines[j];
        // A continuation one level further down belongs to another line, such as a note under this
        // one. "Born at" with CONC " sea" and CONT "1900" gives "Born at sea", a line break and
        // "1900".
        if (line.level != level + 1) {
            continue;
        }
        if (line.tag == "CONT") {
            text += '\n';
            text += line.value;
        } else if (line.tag == "CONC") {
            text += line.value;
        }
    }
    // Converted after joining, because ANSEL writes an accent before its letter and a CONC may
    // part the two.
    return Converted(std::move(text));
}

std::string FactsReader::NoteOf(const Record& record, std::size_t i) const {
    const std::string& value = record.lines[i].value;
    // "@N1@" is stored as the mark followed by "@N1@", which Resolve looks up later. Other text is
    // final here.
    return IsPointer(value) ? kPendingMark + value : TextOf(record, i);
}

std::int32_t FactsReader::FamilyNumber(const std::string& xref) {
    // "@VOID@" is GEDCOM 7's pointer to nothing.
    if (xref.empty() || xref == "@VOID@") {
        return 0;
    }
    if (!m_reading.familiesRenumbered) {
        // Here the number comes out of the reference itself, and one that does not parse gives 0,
        // as if no family were named.
        std::int32_t number = 0;
        return ParseNumberedFamilyReference(xref, number) ? number : 0;
    }
    // Numbers follow the first mention, starting at 1: a first person with FAMS @F7@ and then FAMC
    // @F2@ makes @F7@ 1 and @F2@ 2. The order of the calls thus decides the numbers, and a call
    // added or moved changes them.
    const auto [found, added] =
        m_familyOf.try_emplace(xref, static_cast<std::int32_t>(m_familyOf.size() + 1));
    return found->second;
}

Fact FactsReader::ReadFact(const Record& record, std::size_t i) const {
    const Line& head = record.lines[i];
    Fact fact;
    fact.tag = head.tag;
    // "Y" says only that the event happened.
    fact.value = head.value == "Y" ? std::string() : TextOf(record, i);
    const std::size_t end = EndOf(record, i);
    for (std::size_t j = i + 1; j < end; ++j) {
        const Line& line = record.lines[j];
        // Only lines directly under the fact count, so a SOUR below its NOTE does not raise the
        // fact's own number of sources.
        if (line.level != head.level + 1) {
            continue;
        }
        if (line.tag == "TYPE") {
            fact.type = Converted(line.value);
        } else if (line.tag == "DATE") {
            fact.date = ReadFactDate(line.value);
        } else if (line.tag == "PLAC") {
            fact.place.name = TextOf(record, j);
            const std::size_t placeEnd = EndOf(record, j);
            // Takes lines at any depth, since GEDCOM puts LATI and LONG under a MAP line, two
            // levels below PLAC.
            for (std::size_t k = j + 1; k < placeEnd; ++k) {
                const Line& part = record.lines[k];
                if (part.tag == "LATI") {
                    fact.place.latitude = Coordinate(part.value, 'N', 'S');
                } else if (part.tag == "LONG") {
                    fact.place.longitude = Coordinate(part.value, 'E', 'W');
                }
            }
        } else if (line.tag == "AGE") {
            fact.age = line.value;
        } else if (line.tag == "CAUS") {
            fact.cause = TextOf(record, j);
        } else if (line.tag == "SOUR") {
            // Citations are counted, not kept.
            ++fact.sources;
        } else if (line.tag == "NOTE" || line.tag == "SNOTE") {
            fact.notes.push_back(NoteOf(record, j));
        }
    }
    return fact;
}

MediaLink FactsReader::ReadMedia(const Record& record, std::size_t i) const {
    MediaLink link;
    const std::size_t end = EndOf(record, i);
    for (std::size_t j = i + 1; j < end; ++j) {
        // No level is checked, because GEDCOM versions differ in placing FORM and TITL under OBJE
        // or under FILE. The first FILE, FORM and TITL that hold text win; for _PRIM the last one
        // does.
        const Line& part = record.lines[j];
        if (part.tag == "FILE" && link.file.empty()) {
            link.file = Converted(part.value);
        } else if (part.tag == "FORM" && link.form.empty()) {
            link.form = part.value;
        } else if (part.tag == "TITL" && link.title.empty()) {
            link.title = Converted(part.value);
        } else if (part.tag == "_PRIM") {
            link.primary = part.value == "Y" || part.value == "y";
        }
    }
    return link;
}

void FactsReader::ReadPerson(const Record& record) {
    // As many persons as the import keeps.
    if (m_file.persons.size() >=
        static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return;
    }
    if (!record.xref.empty()) {
        // Must run before the person is added, as the size is then the index the person will get.
        // With a repeated reference the first person keeps it; the later one is stored but links
        // do not reach it. A person without a reference is stored as well.
        m_personOf.try_emplace(record.xref, static_cast<std::int32_t>(m_file.persons.size()));
    }
    PersonFacts& person = m_file.persons.emplace_back();
    for (std::size_t i = 0; i < record.lines.size(); ++i) {
        const Line& line = record.lines[i];
        // Deeper lines are read by the branch of the level-1 line above them, through `end`.
        if (line.level != 1) {
            continue;
        }
        const std::size_t end = EndOf(record, i);
        if (line.tag == "NAME") {
            NameFact name;
            name.full = Converted(line.value);
            for (std::size_t j = i + 1; j < end; ++j) {
                const Line& part = record.lines[j];
                if (part.level != 2) {
                    continue;
                }
                if (part.tag == "SOUR") {
                    ++name.sources;
                    continue;
                }
                // Picks the field for the tag, null for a tag not kept. A part given twice leaves
                // its last value.
                std::string* field = part.tag == "TYPE"   ? &name.type
                                     : part.tag == "GIVN" ? &name.given
                                     : part.tag == "SURN" ? &name.surname
                                     : part.tag == "NPFX" ? &name.prefix
                                     : part.tag == "NSFX" ? &name.suffix
                                     : part.tag == "NICK" ? &name.nickname
                                     : part.tag == "SPFX" ? &name.surnamePrefix
                                                          : nullptr;
                if (field) {
                    *field = Converted(part.value);
                }
            }
            person.names.push_back(std::move(name));
        } else if (line.tag == "FAMC") {
            ParentFamily parents;
            parents.family = FamilyNumber(line.value);
            // Without a number the family cannot be linked, so the FAMC line is dropped and the
            // record's next line follows.
            if (parents.family == 0) {
                continue;
            }
            for (std::size_t j = i + 1; j < end; ++j) {
                const Line& part = record.lines[j];
                if (part.level != 2) {
                    continue;
                }
                if (part.tag == "PEDI") {
                    parents.pedigree = PedigreeOf(part.value);
                } else if (part.tag == "_FREL") {
                    parents.father = PedigreeOf(part.value);
                } else if (part.tag == "_MREL") {
                    parents.mother = PedigreeOf(part.value);
                }
            }
            person.parentFamilies.push_back(parents);
        } else if (line.tag == "FAMS") {
            const std::int32_t family = FamilyNumber(line.value);
            // A family named by two FAMS lines is listed once.
            if (family != 0 && std::find(person.spouseFamilies.begin(), person.spouseFamilies.end(),
                                         family) == person.spouseFamilies.end()) {
                person.spouseFamilies.push_back(family);
            }
        } else if (line.tag == "NOTE" || line.tag == "SNOTE") {
            person.notes.push_back(NoteOf(record, i));
        } else if (line.tag == "OBJE") {
            // Read even for a pointer, because a _PRIM under the link itself must survive the
            // reference that then takes the place of `file`.
            MediaLink link = ReadMedia(record, i);
            if (IsPointer(line.value)) {
                link.file = kPendingMark + line.value;  // the record's file, once read
            }
            person.media.push_back(std::move(link));
        } else if (IsEventTag(line.tag)) {
            // The fact is read first, since its date and place decide whether an "N" denies it.
            if (Fact fact = ReadFact(record, i); !Denied(fact)) {
                person.facts.push_back(std::move(fact));
            }
        }
    }
}

void FactsReader::ReadFamily(const Record& record) {
    // Families and links grow together, one each a call: Finish pairs them by index, so neither
    // may be added without the other.
    FamilyFacts& family = m_file.families.emplace_back();
    FamilyLinks& links = m_familyLinks.emplace_back();
    // The reference is kept rather than numbered now. Calling FamilyNumber here would let a FAM
    // record that precedes some persons take a number before their mentions do.
    links.xref = record.xref;
    for (std::size_t i = 0; i < record.lines.size(); ++i) {
        const Line& line = record.lines[i];
        if (line.level != 1) {
            continue;
        }
        const std::size_t end = EndOf(record, i);
        if (line.tag == "HUSB") {
            links.husband = line.value;
        } else if (line.tag == "WIFE") {
            links.wife = line.value;
        } else if (line.tag == "CHIL") {
            // Both relations start as Unknown, which leaves what the child's own FAMC line says in
            // force.
            FamilyLinks::Child child{line.value};
            for (std::size_t j = i + 1; j < end; ++j) {
                const Line& part = record.lines[j];
                if (part.tag == "_FREL") {
                    child.father = PedigreeOf(part.value);
                } else if (part.tag == "_MREL") {
                    child.mother = PedigreeOf(part.value);
                }
            }
            links.children.push_back(std::move(child));
        } else if (line.tag == "NOTE" || line.tag == "SNOTE") {
            family.notes.push_back(NoteOf(record, i));
        } else if (IsEventTag(line.tag)) {
            if (Fact fact = ReadFact(record, i); !Denied(fact)) {
                family.events.push_back(std::move(fact));
            }
        }
    }
}

void FactsReader::Take(const Record& record) {
    // Records with other tags, such as HEAD and TRLR, are ignored.
    if (record.tag == "INDI") {
        ReadPerson(record);
    } else if (record.tag == "FAM") {
        ReadFamily(record);
    } else if ((record.tag == "NOTE" || record.tag == "SNOTE") && !record.xref.empty()) {
        // The record's own line holds the note's first line.
        Record note = record;
        // With the record's own line put in front at level 0, its level-1 CONT and CONC lines are
        // direct continuations for TextOf. "0 @N1@ NOTE First" with "1 CONT second" gives two
        // lines of text.
        note.lines.insert(note.lines.begin(), Line{0, record.tag, record.value});
        // Of two records with the same reference the first is kept.
        m_sharedNotes.try_emplace(record.xref, TextOf(note, 0));
    } else if (record.tag == "OBJE" && !record.xref.empty()) {
        Record media = record;
        // The value can stay empty, as ReadMedia looks only at the lines under the one it is
        // given.
        media.lines.insert(media.lines.begin(), Line{0, record.tag, {}});
        m_mediaRecords.try_emplace(record.xref, ReadMedia(media, 0));
    }
}

void FactsReader::Resolve(std::string& note) const {
    if (note.empty() || note.front() != kPendingMark) {
        return;
    }
    const auto found = m_sharedNotes.find(note.substr(1));
    // A reference to a note that was not in the file becomes an empty text.
    note = found == m_sharedNotes.end() ? std::string() : found->second;
}

FamilyFile FactsReader::Finish() {
    for (PersonFacts& person : m_file.persons) {
        for (std::string& note : person.notes) {
            Resolve(note);
        }
        for (Fact& fact : person.facts) {
            for (std::string& note : fact.notes) {
                Resolve(note);
            }
        }
        for (MediaLink& link : person.media) {
            if (!link.file.empty() && link.file.front() == kPendingMark) {
                const auto found = m_mediaRecords.find(link.file.substr(1));
                // Saved before the record replaces the link: a picture is primary if either the
                // person's link or the media record says so. A missing record leaves an empty
                // link, which is removed below.
                const bool primary = link.primary;
                link = found == m_mediaRecords.end() ? MediaLink{} : found->second;
                link.primary = link.primary || primary;
            }
        }
        // A note or a picture whose record is missing leaves nothing.
        std::erase(person.notes, std::string());
        // Also removes media written in the person's record without a FILE.
        std::erase_if(person.media, [](const MediaLink& link) { return link.file.empty(); });
    }
    const auto personOf = [&](const std::string& xref) -> std::int32_t {
        // An empty reference is not found either, since persons without one are not entered in the
        // map.
        const auto found = m_personOf.find(xref);
        return found == m_personOf.end() ? -1 : found->second;
    };
    for (std::size_t f = 0; f < m_file.families.size(); ++f) {
        FamilyFacts& family = m_file.families[f];
        const FamilyLinks& links = m_familyLinks[f];
        // When families are renumbered, those that no person mentioned get their numbers here, in
        // the order of their records.
        family.number = FamilyNumber(links.xref);
        for (std::string& note : family.notes) {
            Resolve(note);
        }
        for (Fact& fact : family.events) {
            for (std::string& note : fact.notes) {
                Resolve(note);
            }
        }
        std::erase(family.notes, std::string());
        family.husband = personOf(links.husband);
        family.wife = personOf(links.wife);
        if (family.number == 0) {
            continue;
        }
        // Completes the person's side: a spouse whose own record lacks the FAMS line still gets
        // the family, and one that has it is left alone.
        for (const std::int32_t spouse : {family.husband, family.wife}) {
            if (spouse < 0) {
                continue;
            }
            std::vector<std::int32_t>& spouseFamilies =
                m_file.persons[static_cast<std::size_t>(spouse)].spouseFamilies;
            if (std::find(spouseFamilies.begin(), spouseFamilies.end(), family.number) ==
                spouseFamilies.end()) {
                spouseFamilies.push_back(family.number);
            }
        }
        for (const FamilyLinks::Child& child : links.children) {
            const std::int32_t number = personOf(child.xref);
            if (number < 0) {
                continue;
            }
            family.children.push_back(number);
            std::vector<ParentFamily>& parents =
                m_file.persons[static_cast<std::size_t>(number)].parentFamilies;
            // The child's FAMC line may have made an entry for this family already; then the
            // relations below go into that one instead of a second.
            auto found = std::find_if(parents.begin(), parents.end(), [&](const ParentFamily& p) {
                return p.family == family.number;
            });
            if (found == parents.end()) {
                ParentFamily added;
                added.family = family.number;
                added.fromFamilyRecord = true;
                parents.push_back(added);
                // Adding to the vector may move its elements and leaves the old end iterator
                // unusable, so the entry is found anew as the last one.
                found = parents.end() - 1;
            }
            // Only a stated relation replaces the one from the person's record: with _FREL Step
            // under FAMC and none under CHIL, the father stays Step.
            if (child.father != PedigreeKind::Unknown) {
                found->father = child.father;
            }
            if (child.mother != PedigreeKind::Unknown) {
                found->mother = child.mother;
            }
        }
    }
    // Families without a number (a reference the document's records cannot number) say
    // nothing the persons can be found by.
    std::erase_if(m_file.families, [](const FamilyFacts& family) { return family.number == 0; });
    // Removing and sorting must wait until the loop is done, because it matches families to
    // m_familyLinks by index. Families with equal numbers keep their file order.
    std::stable_sort(
        m_file.families.begin(), m_file.families.end(),
        [](const FamilyFacts& a, const FamilyFacts& b) { return a.number < b.number; });
    // A member is not moved by a plain return, so without std::move the whole file would be
    // copied.
    return std::move(m_file);
}

}  // namespace

FactsReading FactsReading::Watched(bool& stopped) && {
    // An unset callback stays unset, so that ReadGedcomFacts can still tell there is nobody to
    // ask.
    if (progress) {
        // The wrapper writes to `stopped` by reference, so that variable must outlive the returned
        // reading. The old callback is moved into the wrapper before the wrapper takes its place.
        progress = [told = std::move(progress), &stopped](std::uint64_t done, std::uint64_t total) {
            stopped = !told(done, total);
            return !stopped;
        };
    }
    return std::move(*this);
}

FactsReading FactsReading::Of(const GedcomImportSummary& summary) {
    FactsReading reading;
    reading.familiesRenumbered = summary.familiesRenumbered;
    // The import converts ANSEL text it read as bytes; UTF-16 it has converted already.
    std::string set = summary.characterSet;
    for (char& c : set) {
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    // Both conditions are needed: the name ANSEL without a conversion by the import must not set
    // off one here. The name is compared in upper case.
    reading.ansel = summary.convertedToUtf8 && set == "ANSEL";
    return reading;
}

FamilyFile ReadGedcomFacts(GedcomLineSource& lines, FactsReading reading) {
    FactsReader reader(reading);
    // One record is reused for all; Take has to copy what it keeps.
    Record record;
    bool inRecord = false;
    std::string_view text;
    GedcomLine line;
    std::uint32_t records = 0;
    while (lines.Next(text)) {
        // A line that cannot be split is skipped without ending the record, so the lines after it
        // still join that record.
        if (!SplitGedcomLine(text, line)) {
            continue;
        }
        // A level-0 line shows that the record before it is complete, and only then is that one
        // handed over.
        if (line.level == 0) {
            if (inRecord) {
                reader.Take(record);
            }
            // Asks at records 4096, 8192 and so on, and counts only when there is a callback. A
            // refusal returns an empty file, which looks like one without persons; the caller
            // tells them apart by the flag that Watched sets.
            if (reading.progress && ++records % 4096 == 0 &&
                !reading.progress(lines.Offset(), lines.Size())) {
                return {};
            }
            record.xref.assign(line.xref);
            record.tag.assign(line.tag);
            record.value.assign(line.value);
            record.lines.clear();
            inRecord = true;
            continue;
        }
        // Lines ahead of the first level-0 line belong to no record and are dropped.
        if (inRecord) {
            record.lines.push_back(
                Line{line.level, std::string(line.tag), std::string(line.value)});
        }
    }
    // No level-0 line follows the last record, so it is handed over here.
    if (inRecord) {
        reader.Take(record);
    }
    return reader.Finish();
}

FamilyFile ReadGedcomFactsText(std::string_view text, FactsReading reading) {
    // Declared before the splitter, which may read from it until the function returns.
    std::string converted;
    GedcomLineSplitter lines(AsTheImportReads(text, converted));
    return ReadGedcomFacts(lines, reading);
}

std::size_t ApplyFamilyRecordLinks(PersonArray& persons, const FamilyFile& file) {
    std::size_t filled = 0;
    for (const FamilyFacts& family : file.families) {
        for (const std::int32_t spouse : {family.husband, family.wife}) {
            // Numbers index `persons` directly, so the array must hold the persons in record
            // order. Numbers beyond its end are passed over.
            if (spouse < 0 || static_cast<std::size_t>(spouse) >= persons.size()) {
                continue;
            }
            auto& slots = persons[static_cast<std::size_t>(spouse)].m_spouseFamily;
            if (std::find(slots.begin(), slots.end(), family.number) != slots.end()) {
                continue;
            }
            // A slot of 0 is free. If all are taken the family is left out and not counted; a slot
            // in use is not overwritten.
            if (const auto free = std::find(slots.begin(), slots.end(), 0); free != slots.end()) {
                *free = family.number;
                ++filled;
            }
        }
        for (const std::int32_t child : family.children) {
            if (child < 0 || static_cast<std::size_t>(child) >= persons.size()) {
                continue;
            }
            CPerson& person = persons[static_cast<std::size_t>(child)];
            // There is room for one parent family, so a link already set stays, and otherwise the
            // first family in the list with this child fills it.
            if (person.m_childFamily == 0) {
                person.m_childFamily = family.number;
                ++filled;
            }
        }
    }
    return filled;
}

Outcome<FamilyFile, FileProblem> ReadGedcomFactsFile(const std::string& path,
                                                     FactsReading reading) {
    GedcomLineSource* source = nullptr;
    GedcomFileLines lines;
    FileProblem problem;
    if (!lines.Open(path, problem)) {
        return problem;
    }
    const std::string_view head = lines.Head();
    // These live to the end of the function because `source` may point to the splitter, which
    // reads text held in `converted`.
    FileContents contents;
    std::string converted;
    std::unique_ptr<GedcomLineSplitter> inMemory;
    if (UnicodeOf(head) == Unicode::Utf16LE || UnicodeOf(head) == Unicode::Utf16BE) {
        // Rare enough to convert in memory as a whole, as the import does.
        if (auto read = ReadWholeFile(path, contents); !read) {
            return read.Error();
        }
        inMemory =
            std::make_unique<GedcomLineSplitter>(AsTheImportReads(contents.Bytes(), converted));
        source = inMemory.get();
    } else {
        if (UnicodeOf(head) == Unicode::Utf8WithMark) {
            // The three bytes of the UTF-8 mark would otherwise stand before the level of the
            // first line.
            lines.Skip(3);
        }
        source = &lines;
    }
    bool stopped = false;
    reading = std::move(reading).Watched(stopped);
    FamilyFile file = ReadGedcomFacts(*source, reading);
    // Tested before the result is used, since a cancelled reading returns an empty file that would
    // pass for a success.
    if (stopped) {
        return FileProblem{FileProblem::Code::Cancelled, path, FileKind::Unknown, {}};
    }
    // A failure met while lines were being read shows only now; the facts gathered so far are then
    // given up for the error.
    if (lines.ReadProblem()) {
        return *lines.ReadProblem();
    }
    return file;
}

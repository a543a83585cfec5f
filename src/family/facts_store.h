// The facts beside a document, in an embedded SQLite database: a private temporary one for a
// family just imported, and a facts file ("Family.velk.facts") beside a saved document, which
// names the document it belongs to by a fingerprint of its bytes. Every answer is read from
// the database when it is asked for (a person's facts, a family, a search), through indexes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"
#include "family/family_data.h"
#include "family/family_ties.h"
#include "family/person_facts.h"
#include "family/portrait_links.h"

struct sqlite3;

class FactsStore {
public:
    ~FactsStore();
    FactsStore(const FactsStore&) = delete;
    FactsStore& operator=(const FactsStore&) = delete;

    // A private temporary database, gone when the store is.
    static Outcome<std::unique_ptr<FactsStore>> CreateTemporary();
    // The facts file at `path`, when it is one, undamaged, and for the document whose
    // fingerprint is `fingerprint`; refused, saying why, otherwise (nothing of it is trusted).
    static Outcome<std::unique_ptr<FactsStore>> Open(const std::string& path,
                                                     const std::string& fingerprint);

    // Puts the file's facts in, in place of any held.
    Outcome<> Put(const FamilyFile& file);
    // Writes the facts as the facts file of the document of `fingerprint`, so that a failure
    // at any point leaves an earlier file as it was.
    Outcome<> SaveAs(const std::string& path, const std::string& fingerprint);

    std::int64_t PersonCount() const { return m_persons; }
    // One person's facts; empty ones for a number the store has no facts of.
    Outcome<PersonFacts> Person(std::int32_t number) const;
    // The family of `number`, when the store holds it.
    Outcome<std::optional<FamilyFacts>> Family(std::int32_t number) const;
    // The persons whose names, facts, places or notes hold every word of `text` (by word
    // beginnings, ignoring case), in number order, at most `most`.
    Outcome<std::vector<std::int32_t>> FindPersons(std::string_view text, std::size_t most) const;
    // Every fact held (for tests and small families).
    Outcome<FamilyFile> ReadAll() const;
    // What the kinship and the living rule read, in one pass over their tables each.
    Outcome<ParentTies> AllParentTies() const;
    Outcome<LifeEventArray> LifeEvents(std::size_t persons) const;
    // Each person's portrait among their media links.
    Outcome<PortraitLinks> AllPortraitLinks() const;
    // The family file the facts were read from (a GEDCOM file or a GEDZIP archive, whose
    // media links name files beside it or inside it); empty when not told.
    Outcome<> SetFamilyFile(const std::string& path);
    Outcome<std::string> FamilyFilePath() const;

private:
    explicit FactsStore(sqlite3* database) : m_database(database) {}
    Outcome<> CreateTables();
    Outcome<> Check(const std::string& path, const std::string& fingerprint);

    sqlite3* m_database = nullptr;
    std::int64_t m_persons = 0;
};

// Teaches the family what the store tells beyond its records: the parent ties and the lives.
Outcome<> LearnFactsOf(const FactsStore& store, FamilyData& family);

// Writes the store's facts as the facts file of the document just saved at `documentPath`.
Outcome<> SaveFactsOf(const std::string& documentPath, FactsStore& store);
// The facts file of the document at `documentPath`, when there is one that belongs to it.
Outcome<std::unique_ptr<FactsStore>> OpenFactsOf(const std::string& documentPath);

// The facts file of the document at `documentPath`.
std::string FactsPathOf(const std::string& documentPath);
// A fingerprint of a document's bytes: "sha256:" and the SHA-256 in hexadecimal.
std::string DocumentFingerprint(std::string_view bytes);
// The same of the file at `path`, as saved.
Outcome<std::string> DocumentFingerprintOfFile(const std::string& path);

/*
 * Keeps the facts of a family file in an SQLite database and reads them back by person, by family,
 * by word or for everyone at once. Put fills a store made by CreateTemporary. SaveAs then writes a
 * copy beside the document, marked with a hash of the document's bytes, and Open accepts such a
 * file only while that hash still matches. A person's number is the index in FamilyFile::persons,
 * and it ties the tables together, the search index included. Every query goes through Statement,
 * whose Next returns false both at the end and on a failure, so loops over rows ask Failed
 * afterwards.
 */
#include "family/facts_store.h"

#include <nettle/sha2.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "family/file_io.h"

namespace {

// "VELF": the facts files' application id, and the layout of their tables.
constexpr std::int32_t kApplicationId = 0x56454C46;
// Check accepts this number only. A change to kSchema or to the meaning of a stored number needs a
// new one here, or files with the old layout would pass Check and fail later or be misread.
constexpr int kSchemaVersion = 2;
// Owners of facts and notes.
constexpr int kOfPerson = 0;
// Goes into owner_kind, which keeps the facts of person 3 and of family 3 apart in the same
// tables. The values are stored in saved files, so they have to stay as they are.
constexpr int kOfFamily = 1;

// The position columns hold the index in the original vector, because a table has no order of its
// own; the reads sort by them. Enumerations are stored as their integer values. Several inserts in
// Put name no columns and rely on the order given here. The rowid of search is the person's
// number, which is how a match leads back to a person.
constexpr const char* kSchema = R"(
CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE names(person INTEGER NOT NULL, position INTEGER NOT NULL, full TEXT, type TEXT,
    given TEXT, surname TEXT, prefix TEXT, suffix TEXT, nickname TEXT, surname_prefix TEXT,
    sources INTEGER);
CREATE INDEX names_of_person ON names(person, position);
CREATE TABLE facts(id INTEGER PRIMARY KEY, owner_kind INTEGER NOT NULL, owner INTEGER NOT NULL,
    position INTEGER NOT NULL, tag TEXT, type TEXT, value TEXT, date_text TEXT,
    qualifier INTEGER, calendar INTEGER, first INTEGER, last INTEGER, place TEXT,
    latitude REAL, longitude REAL, age TEXT, cause TEXT, sources INTEGER);
CREATE INDEX facts_of_owner ON facts(owner_kind, owner, position);
CREATE TABLE fact_notes(fact INTEGER NOT NULL, position INTEGER NOT NULL, text TEXT);
CREATE INDEX notes_of_fact ON fact_notes(fact, position);
CREATE TABLE notes(owner_kind INTEGER NOT NULL, owner INTEGER NOT NULL,
    position INTEGER NOT NULL, text TEXT);
CREATE INDEX notes_of_owner ON notes(owner_kind, owner, position);
CREATE TABLE media(person INTEGER NOT NULL, position INTEGER NOT NULL, file TEXT, form TEXT,
    title TEXT, is_primary INTEGER);
CREATE INDEX media_of_person ON media(person, position);
CREATE TABLE parents(person INTEGER NOT NULL, position INTEGER NOT NULL,
    family INTEGER NOT NULL, pedigree INTEGER, father INTEGER, mother INTEGER,
    from_record INTEGER);
CREATE INDEX parents_of_person ON parents(person, position);
CREATE TABLE spouses(person INTEGER NOT NULL, position INTEGER NOT NULL,
    family INTEGER NOT NULL);
CREATE INDEX spouses_of_person ON spouses(person, position);
CREATE TABLE families(number INTEGER PRIMARY KEY, husband INTEGER, wife INTEGER);
CREATE TABLE lives(person INTEGER PRIMARY KEY, born_by INTEGER NOT NULL, died INTEGER NOT NULL);
CREATE TABLE children(family INTEGER NOT NULL, position INTEGER NOT NULL,
    person INTEGER NOT NULL);
CREATE INDEX children_of_family ON children(family, position);
CREATE VIRTUAL TABLE search USING fts5(text, tokenize = 'unicode61 remove_diacritics 2');
)";

// SQLite keeps only the message of the latest call on a connection, so this must run before a
// rollback, a close or any other call on the same database. The handle is null when SQLite had no
// memory even for the connection.
std::string Why(sqlite3* database, const std::string& step) {
    return step + ": " + (database ? sqlite3_errmsg(database) : "no database");
}

// A prepared statement, finalised when it goes.
class Statement {
public:
    // A failure to prepare is only remembered here; the caller has to ask Ready before it trusts
    // the rows.
    Statement(sqlite3* database, const char* sql) {
        m_prepared = sqlite3_prepare_v2(database, sql, -1, &m_statement, nullptr) == SQLITE_OK;
    }
    // Finalising a null statement does nothing, so a statement that failed to prepare needs no
    // special case.
    ~Statement() { sqlite3_finalize(m_statement); }
    // Two copies would finalise the same SQLite statement twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ready() const { return m_prepared && m_statement; }
    // The overloads take exactly 64-bit integers, doubles and texts. A plain int would fit the
    // integer and the double overload equally well and not compile, hence the many
    // std::int64_t{...} at the calls. Parameters count from 1, result columns from 0.
    Statement& Bind(int index, std::int64_t value) {
        sqlite3_bind_int64(m_statement, index, value);
        return *this;
    }
    Statement& Bind(int index, double value) {
        sqlite3_bind_double(m_statement, index, value);
        return *this;
    }
    // An absent value is stored as NULL, not as 0, because 0 is a real latitude or longitude; Real
    // turns it back into an empty optional.
    Statement& Bind(int index, const std::optional<double>& value) {
        if (value) {
            sqlite3_bind_double(m_statement, index, *value);
        } else {
            sqlite3_bind_null(m_statement, index);
        }
        return *this;
    }
    Statement& Bind(int index, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller may pass a temporary.
        // The length goes along because a string_view need not end in a zero byte.
        sqlite3_bind_text64(m_statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
        return *this;
    }
    // Runs a statement that returns no rows, then makes it ready for the next.
    bool Run() {
        // The result is taken before the reset. The reset keeps the bound values, so a caller that
        // runs the statement again must bind every parameter that differs.
        const int result = sqlite3_step(m_statement);
        sqlite3_reset(m_statement);
        return result == SQLITE_DONE;
    }
    // Back to before the first row, for the statement to run again with other values.
    void Reset() {
        // SQLite refuses new values for a statement that has been stepped and not reset, so this
        // comes before the next Bind.
        sqlite3_reset(m_statement);
        m_result = SQLITE_OK;
    }
    // The next row; false at the end or on a failure (see Failed).
    bool Next() {
        m_result = sqlite3_step(m_statement);
        return m_result == SQLITE_ROW;
    }
    // Has a meaning only after Next: before the first step m_result is SQLITE_OK, which counts as
    // failed here.
    bool Failed() const { return m_result != SQLITE_DONE && m_result != SQLITE_ROW; }
    std::int64_t Integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    std::optional<double> Real(int column) const {
        return sqlite3_column_type(m_statement, column) == SQLITE_NULL
                   ? std::nullopt
                   : std::optional(sqlite3_column_double(m_statement, column));
    }
    std::string Text(int column) const {
        // The pointer belongs to SQLite and lasts only until the next step or reset, so the bytes
        // are copied into a string. NULL becomes an empty string. The length comes from SQLite,
        // which keeps text after an embedded zero byte.
        const auto* text = sqlite3_column_text(m_statement, column);
        return text ? std::string(
                          reinterpret_cast<const char*>(text),
                          static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                    : std::string();
    }

private:
    sqlite3_stmt* m_statement = nullptr;
    bool m_prepared = false;
    int m_result = SQLITE_OK;  // of the last step
};

bool Execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Everything searchable of a person: names, facts' values, types and places, notes.
std::string SearchText(const PersonFacts& person) {
    std::string text;
    // The line break after each part keeps the last word of one from joining the first of the
    // next. Empty parts add nothing, so a person without any text gives an empty string, which Put
    // leaves out of the index.
    const auto add = [&](const std::string& part) {
        if (!part.empty()) {
            text += part;
            text += '\n';
        }
    };
    for (const NameFact& name : person.names) {
        add(name.full);
    }
    for (const Fact& fact : person.facts) {
        add(fact.value);
        add(fact.type);
        add(fact.place.name);
        for (const std::string& note : fact.notes) {
            add(note);
        }
    }
    for (const std::string& note : person.notes) {
        add(note);
    }
    return text;
}

// A text as FTS5 words to match, each by its beginning: "Queen of England" becomes
// "queen"* "of"* "england"*.
std::string MatchQuery(std::string_view text) {
    std::string query;
    std::string word;
    // Ends the word collected so far. The quotes make FTS5 take it as plain text, so a searched
    // "AND" or "NOT" is a word and no operator; the star matches longer words that begin with it.
    // Words side by side must all match.
    const auto flush = [&] {
        if (!word.empty()) {
            query += (query.empty() ? "\"" : " \"") + word + "\"*";
            word.clear();
        }
    };
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up belong to UTF-8 characters of several bytes and are kept, so "é"
        // stays whole. All other signs part words: "O'Neil-Smith" becomes "O"* "Neil"* "Smith"*. A
        // quote therefore cannot get into the query and break it. The cast is needed because
        // std::isalnum is undefined for negative values.
        if (u >= 0x80 || std::isalnum(u)) {
            word += c;
        } else {
            flush();
        }
    }
    // The last word has no separator after it.
    flush();
    return query;
}

}  // namespace

FactsStore::~FactsStore() {
    // SQLite refuses to close a connection with unfinished statements. The statements here are
    // locals of the methods that use them, so none is left by now.
    sqlite3_close(m_database);
}

Outcome<std::unique_ptr<FactsStore>> FactsStore::CreateTemporary() {
    sqlite3* database = nullptr;
    // An empty name: a private database on a temporary file, removed when closed.
    if (sqlite3_open_v2("", &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // Even a failed open may hand back a connection, which holds the message and must still be
        // closed, in that order.
        const std::string why = Why(database, "cannot make a database for the facts");
        sqlite3_close(database);
        return Fail(why);
    }
    // From here the store owns the connection and closes it on every return.
    std::unique_ptr<FactsStore> store(new FactsStore(database));
    if (Outcome<> made = store->CreateTables(); !made) {
        return made.Error();
    }
    return store;
}

Outcome<> FactsStore::CreateTables() {
    // Both numbers are written into the database header, travel with it through SaveAs and are
    // what Check looks at first.
    const std::string pragmas = "PRAGMA application_id = " + std::to_string(kApplicationId) +
                                "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";";
    if (!Execute(m_database, pragmas.c_str()) || !Execute(m_database, kSchema)) {
        return Fail(Why(m_database, "cannot make the facts' tables"));
    }
    return {};
}

// Replaces everything in the store by the given file, in one transaction: on a failure the earlier
// content stays. It empties meta too, so SetFamilyFile has to be called after Put, not before.
Outcome<> FactsStore::Put(const FamilyFile& file) {
    if (!Execute(m_database, "BEGIN")) {
        return Fail(Why(m_database, "cannot store the facts"));
    }
    const auto rollback = [&](const char* step) {
        // The reason is read first, since the ROLLBACK would replace SQLite's message with its
        // own.
        const std::string why = Why(m_database, step);
        Execute(m_database, "ROLLBACK");
        return Fail(why);
    };
    // Every table filled below must be in this list, or a second Put would leave rows of the first
    // among the new ones.
    for (const char* table : {"names", "facts", "fact_notes", "notes", "media", "parents",
                              "spouses", "families", "children", "lives", "search", "meta"}) {
        if (!Execute(m_database, ("DELETE FROM " + std::string(table)).c_str())) {
            return rollback("cannot empty the facts' tables");
        }
    }
    Statement name(m_database,
                   "INSERT INTO names VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
    Statement fact(m_database,
                   "INSERT INTO facts(owner_kind, owner, position, tag, type, value, date_text, "
                   "qualifier, calendar, first, last, place, latitude, longitude, age, cause, "
                   "sources) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, "
                   "?15, ?16, ?17)");
    Statement factNote(m_database, "INSERT INTO fact_notes VALUES (?1, ?2, ?3)");
    Statement note(m_database, "INSERT INTO notes VALUES (?1, ?2, ?3, ?4)");
    Statement media(m_database, "INSERT INTO media VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    Statement parents(m_database, "INSERT INTO parents VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    Statement spouse(m_database, "INSERT INTO spouses VALUES (?1, ?2, ?3)");
    // With OR REPLACE, a family number that comes twice does not violate the primary key and undo
    // the whole Put; the later husband and wife stand.
    Statement family(m_database, "INSERT OR REPLACE INTO families VALUES (?1, ?2, ?3)");
    Statement child(m_database, "INSERT INTO children VALUES (?1, ?2, ?3)");
    Statement search(m_database, "INSERT INTO search(rowid, text) VALUES (?1, ?2)");
    Statement meta(m_database, "INSERT INTO meta VALUES (?1, ?2)");
    // Checked together, before any row goes in, so the loops below need to look only at the result
    // of Run.
    for (const Statement* statement : {&name, &fact, &factNote, &note, &media, &parents, &spouse,
                                       &family, &child, &search, &meta}) {
        if (!statement->Ready()) {
            return rollback("cannot store the facts");
        }
    }
    // Stores one fact and its notes, for persons and families alike. It returns false and leaves
    // the rollback to the caller, who knows what to say.
    const auto putFact = [&](int ownerKind, std::int64_t owner, std::int64_t position,
                             const Fact& f) {
        fact.Bind(1, std::int64_t{ownerKind}).Bind(2, owner).Bind(3, position);
        fact.Bind(4, f.tag).Bind(5, f.type).Bind(6, f.value).Bind(7, f.date.text);
        fact.Bind(8, static_cast<std::int64_t>(f.date.qualifier))
            .Bind(9, static_cast<std::int64_t>(f.date.calendar));
        fact.Bind(10, std::int64_t{f.date.first}).Bind(11, std::int64_t{f.date.last});
        fact.Bind(12, f.place.name).Bind(13, f.place.latitude).Bind(14, f.place.longitude);
        fact.Bind(15, f.age).Bind(16, f.cause).Bind(17, std::int64_t{f.sources});
        if (!fact.Run()) {
            return false;
        }
        // SQLite chose this id for the row just inserted. It is taken before the loop because each
        // inserted note changes what sqlite3_last_insert_rowid returns.
        const std::int64_t id = sqlite3_last_insert_rowid(m_database);
        for (std::size_t n = 0; n < f.notes.size(); ++n) {
            if (!factNote.Bind(1, id)
                     .Bind(2, static_cast<std::int64_t>(n))
                     .Bind(3, f.notes[n])
                     .Run()) {
                return false;
            }
        }
        return true;
    };
    for (std::size_t p = 0; p < file.persons.size(); ++p) {
        const PersonFacts& person = file.persons[p];
        // The index becomes the person's number in all tables, so ReadAll can rebuild the vector
        // in the same order.
        const auto number = static_cast<std::int64_t>(p);
        for (std::size_t i = 0; i < person.names.size(); ++i) {
            const NameFact& n = person.names[i];
            name.Bind(1, number).Bind(2, static_cast<std::int64_t>(i)).Bind(3, n.full);
            name.Bind(4, n.type).Bind(5, n.given).Bind(6, n.surname).Bind(7, n.prefix);
            name.Bind(8, n.suffix).Bind(9, n.nickname).Bind(10, n.surnamePrefix);
            if (!name.Bind(11, std::int64_t{n.sources}).Run()) {
                return rollback("cannot store a name");
            }
        }
        for (std::size_t i = 0; i < person.facts.size(); ++i) {
            if (!putFact(kOfPerson, number, static_cast<std::int64_t>(i), person.facts[i])) {
                return rollback("cannot store a fact");
            }
        }
        for (std::size_t i = 0; i < person.notes.size(); ++i) {
            if (!note.Bind(1, std::int64_t{kOfPerson})
                     .Bind(2, number)
                     .Bind(3, static_cast<std::int64_t>(i))
                     .Bind(4, person.notes[i])
                     .Run()) {
                return rollback("cannot store a note");
            }
        }
        for (std::size_t i = 0; i < person.media.size(); ++i) {
            const MediaLink& m = person.media[i];
            if (!media.Bind(1, number)
                     .Bind(2, static_cast<std::int64_t>(i))
                     .Bind(3, m.file)
                     .Bind(4, m.form)
                     .Bind(5, m.title)
                     .Bind(6, std::int64_t{m.primary})
                     .Run()) {
                return rollback("cannot store a picture's link");
            }
        }
        for (std::size_t i = 0; i < person.parentFamilies.size(); ++i) {
            const ParentFamily& link = person.parentFamilies[i];
            if (!parents.Bind(1, number)
                     .Bind(2, static_cast<std::int64_t>(i))
                     .Bind(3, std::int64_t{link.family})
                     .Bind(4, static_cast<std::int64_t>(link.pedigree))
                     .Bind(5, static_cast<std::int64_t>(link.father))
                     .Bind(6, static_cast<std::int64_t>(link.mother))
                     .Bind(7, std::int64_t{link.fromFamilyRecord})
                     .Run()) {
                return rollback("cannot store a parent family");
            }
        }
        for (std::size_t i = 0; i < person.spouseFamilies.size(); ++i) {
            if (!spouse.Bind(1, number)
                     .Bind(2, static_cast<std::int64_t>(i))
                     .Bind(3, std::int64_t{person.spouseFamilies[i]})
                     .Run()) {
                return rollback("cannot store a family");
            }
        }
        // The text goes in under the person's number as rowid, one row for all of the person's
        // words. Families' events and notes are not part of it.
        if (const std::string text = SearchText(person); !text.empty()) {
            if (!search.Bind(1, number).Bind(2, text).Run()) {
                return rollback("cannot index the facts");
            }
        }
    }
    for (const FamilyFacts& f : file.families) {
        // Families carry their own number, unlike persons, whose number is their index.
        const std::int64_t number = f.number;
        if (!family.Bind(1, number)
                 .Bind(2, std::int64_t{f.husband})
                 .Bind(3, std::int64_t{f.wife})
                 .Run()) {
            return rollback("cannot store a family");
        }
        for (std::size_t i = 0; i < f.children.size(); ++i) {
            if (!child.Bind(1, number)
                     .Bind(2, static_cast<std::int64_t>(i))
                     .Bind(3, std::int64_t{f.children[i]})
                     .Run()) {
                return rollback("cannot store a child");
            }
        }
        for (std::size_t i = 0; i < f.events.size(); ++i) {
            if (!putFact(kOfFamily, number, static_cast<std::int64_t>(i), f.events[i])) {
                return rollback("cannot store a family's event");
            }
        }
        for (std::size_t i = 0; i < f.notes.size(); ++i) {
            if (!note.Bind(1, std::int64_t{kOfFamily})
                     .Bind(2, number)
                     .Bind(3, static_cast<std::int64_t>(i))
                     .Bind(4, f.notes[i])
                     .Run()) {
                return rollback("cannot store a note");
            }
        }
    }
    // What every dated fact tells of each life, kept apart: the living rule reads it for every
    // person at once when a document opens.
    Statement life(m_database, "INSERT INTO lives VALUES (?1, ?2, ?3)");
    // Worked out from the whole file, so the result may draw on families' events as well as on the
    // person's own facts, and has one entry for each person at the person's index.
    const LifeEventArray lives = LifeEventsOfFacts(file, file.persons.size());
    for (std::size_t p = 0; p < lives.size(); ++p) {
        // A person of whom nothing is known, with bornBy 0 and died false, gets no row; LifeEvents
        // gives such a person the default entry.
        if ((lives[p].bornBy != 0 || lives[p].died) &&
            !life.Bind(1, static_cast<std::int64_t>(p))
                 .Bind(2, std::int64_t{lives[p].bornBy})
                 .Bind(3, std::int64_t{lives[p].died ? 1 : 0})
                 .Run()) {
            return rollback("cannot store a life");
        }
    }
    // The count is stored because the rows cannot tell it: a person without names, facts, links or
    // notes leaves none. Check refuses a file without this entry.
    if (!meta.Bind(1, std::string_view("persons"))
             .Bind(2, std::to_string(file.persons.size()))
             .Run()) {
        return rollback("cannot store the facts");
    }
    if (!Execute(m_database, "COMMIT")) {
        return rollback("cannot store the facts");
    }
    // Set only after the commit, so that after a failed Put the count still fits the tables.
    m_persons = static_cast<std::int64_t>(file.persons.size());
    return {};
}

// Writes the whole store to the path as an SQLite file that Open will accept for a document with
// this fingerprint. The file is built in memory and written in one go.
Outcome<> FactsStore::SaveAs(const std::string& path, const std::string& fingerprint) {
    // A copy takes the fingerprint: the store itself may be a file opened to be read only.
    sqlite3* copy = nullptr;
    if (sqlite3_open_v2(":memory:", &copy, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const std::string why = Why(copy, "cannot save the facts");
        sqlite3_close(copy);
        return Fail(why, path);
    }
    // Closes the copy on every return below. It is declared before the statement on the copy, so
    // it is destroyed after it, and the close finds no open statement.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closing(copy, sqlite3_close);
    // The backup's errors are reported on the destination connection, which is why the messages
    // here come from the copy.
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", m_database, "main");
    if (!backup) {
        return Fail(Why(copy, "cannot save the facts"), path);
    }
    // The -1 copies all pages in a single step, which ends in SQLITE_DONE when it succeeds.
    const int stepped = sqlite3_backup_step(backup, -1);
    // The finish stands first in the condition because it must run even when the step failed: it
    // frees the backup and releases both databases.
    if (sqlite3_backup_finish(backup) != SQLITE_OK || stepped != SQLITE_DONE) {
        return Fail(Why(copy, "cannot save the facts"), path);
    }
    // A store that was opened from a file already holds a fingerprint, and a plain INSERT would
    // fail on the key. Nothing is changed in the store itself.
    Statement meta(copy, "INSERT OR REPLACE INTO meta VALUES ('fingerprint', ?1)");
    if (!meta.Ready() || !meta.Bind(1, fingerprint).Run()) {
        return Fail(Why(copy, "cannot save the facts"), path);
    }
    sqlite3_int64 size = 0;
    // Gives the same bytes the database would have as a file on disk, header included. Run has
    // reset the statement by now, so the fingerprint is committed and part of them.
    unsigned char* bytes = sqlite3_serialize(copy, "main", &size, 0);
    if (!bytes) {
        return Fail("not enough memory to save the facts", path);
    }
    Outcome<> written = WriteFileAtomically(
        path,
        std::string_view(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)));
    // The memory belongs to SQLite's allocator and is read until the write ends, so it is freed
    // here, whether the write succeeded or not.
    sqlite3_free(bytes);
    return written;
}

namespace {

// A path as an SQLite file name URI ("file:/a%20b/c.facts?mode=ro").
std::string FileUri(const std::string& path, const char* query) {
    std::string uri = "file:";
    for (const char c : path) {
        const auto u = static_cast<unsigned char>(c);
        // A '?' or '#' in a file name would end the path in a URI, and a '%' would start an
        // escape, so everything but these plain characters is escaped, byte by byte.
        if (std::isalnum(u) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += c;
        } else {
            static const char kHex[] = "0123456789ABCDEF";
            uri += '%';
            // The upper and the lower four bits give one digit each: a space, 0x20, becomes "%20",
            // and "é", two bytes in UTF-8, becomes "%C3%A9".
            uri += kHex[u >> 4];
            uri += kHex[u & 15];
        }
    }
    return uri + "?" + query;
}

}  // namespace

// Goes from the cheap tests to the dear ones: size and header by plain reading, then the database
// opened read only, then Check on its content. The store is handed out only when all have passed,
// and SetFamilyFile and Put fail on it because it cannot be written.
Outcome<std::unique_ptr<FactsStore>> FactsStore::Open(const std::string& path,
                                                      const std::string& fingerprint) {
    // The header first: an SQLite file whose page size and page count make its size. A file
    // cut short or grown by anything is no file this program wrote.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return Fail(std::string("cannot read the facts: ") + std::strerror(errno), path);
    }
    // An SQLite header is 100 bytes long. The string shrinks to what was really read, so a shorter
    // file is caught by the length test below before any byte is looked up.
    std::string head(100, '\0');
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        head.resize(std::fread(head.data(), 1, head.size(), file));
        std::fclose(file);
    } else {
        return Fail(std::string("cannot read the facts: ") + std::strerror(errno), path);
    }
    // The length 16 is given because the magic text ends in a zero byte that belongs to it;
    // without the length the view would stop before that byte.
    if (head.size() < 100 ||
        !std::string_view(head).starts_with(std::string_view("SQLite format 3\0", 16))) {
        return Fail("not a facts file", path);
    }
    const auto byte = [&](std::size_t at) {
        // By way of unsigned char, because a plain char may be signed: the byte 0xF0 would
        // otherwise widen to 0xFFFFFFF0 and spoil the sums below.
        return static_cast<std::uint32_t>(static_cast<unsigned char>(head[at]));
    };
    // The header's numbers have the high byte first: 0x10 0x00 is a page size of 4096.
    const std::uint32_t pageSize = byte(16) << 8 | byte(17);
    const std::uint64_t pages = byte(28) << 24 | byte(29) << 16 | byte(30) << 8 | byte(31);
    // A page size of 65536 does not fit into two bytes, and SQLite writes it as 1. With 4096 bytes
    // a page and 12 pages the file must have 49152 bytes. The product is in 64 bits because pages
    // is, so large files do not overflow.
    if ((pageSize == 1 ? 65536u : pageSize) * pages != static_cast<std::uint64_t>(info.st_size)) {
        return Fail("the facts file is damaged (it is not as long as it says)", path);
    }
    // Read where it lies, never written: a save writes a new file in its place.
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(FileUri(path, "mode=ro").c_str(), &database,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        const std::string why = Why(database, "cannot read the facts");
        sqlite3_close(database);
        return Fail(why, path);
    }
    std::unique_ptr<FactsStore> store(new FactsStore(database));
    // A damaged file must not be able to make the database do more than read.
    sqlite3_db_config(database, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // If the check fails, the store goes out of scope and closes the database.
    if (Outcome<> checked = store->Check(path, fingerprint); !checked) {
        return checked.Error();
    }
    return store;
}

// Tests whose file it is, its layout, its soundness and its document, in this order, so that a
// foreign file is called foreign and not damaged. The number of persons is taken over only at the
// end.
Outcome<> FactsStore::Check(const std::string& path, const std::string& fingerprint) {
    Statement application(m_database, "PRAGMA application_id");
    Statement version(m_database, "PRAGMA user_version");
    if (!application.Ready() || !application.Next() || application.Integer(0) != kApplicationId) {
        return Fail("not a Velkaro facts file", path);
    }
    // An older layout is refused as well as a newer one; nothing is converted.
    if (!version.Ready() || !version.Next() || version.Integer(0) != kSchemaVersion) {
        return Fail("a facts file of another version of the program", path);
    }
    Statement check(m_database, "PRAGMA quick_check");
    if (!check.Ready() || !check.Next() || check.Text(0) != "ok") {
        return Fail("the facts file is damaged", path);
    }
    Statement meta(m_database, "SELECT key, value FROM meta");
    std::string held;
    // Optional, so that a missing entry, which is refused, differs from a count of 0, which is a
    // valid empty family.
    std::optional<std::int64_t> persons;
    while (meta.Ready() && meta.Next()) {
        if (meta.Text(0) == "fingerprint") {
            held = meta.Text(1);
        } else if (meta.Text(0) == "persons") {
            persons = std::strtoll(meta.Text(1).c_str(), nullptr, 10);
        }
    }
    // A file can carry the right numbers in its header and still have no such table, in which case
    // the statement is not ready. Failed tells a broken read from the end of the rows.
    if (!meta.Ready() || meta.Failed() || !persons || *persons < 0) {
        return Fail("the facts file is damaged", path);
    }
    // Any change to the document's bytes since the facts were saved gives another hash, and facts
    // that may no longer fit its persons are not used.
    if (held != fingerprint) {
        return Fail("the facts file belongs to another version of the document", path);
    }
    m_persons = *persons;
    return {};
}

namespace {

// Builds a fact from fourteen columns in the order of kFactColumns, where first is the column of
// the tag. The notes are in another table and are added by ReadFacts.
Fact FactOf(const Statement& row, int first) {
    Fact fact;
    fact.tag = row.Text(first);
    fact.type = row.Text(first + 1);
    fact.value = row.Text(first + 2);
    fact.date.text = row.Text(first + 3);
    const std::int64_t qualifier = row.Integer(first + 4);
    const std::int64_t calendar = row.Integer(first + 5);
    // The number comes from a file, so it is tested before the cast: 10 is Interpreted, the last
    // qualifier, and 11 or -1 becomes None. The test relies on Interpreted staying the last
    // enumerator.
    fact.date.qualifier =
        qualifier >= 0 && qualifier <= static_cast<int>(DateQualifier::Interpreted)
            ? static_cast<DateQualifier>(qualifier)
            : DateQualifier::None;
    // Here an unknown number becomes Other and not Gregorian, so the date does not pass for one of
    // a known calendar.
    fact.date.calendar = calendar >= 0 && calendar <= static_cast<int>(DateCalendar::Other)
                             ? static_cast<DateCalendar>(calendar)
                             : DateCalendar::Other;
    fact.date.first = static_cast<std::int32_t>(row.Integer(first + 6));
    fact.date.last = static_cast<std::int32_t>(row.Integer(first + 7));
    fact.place.name = row.Text(first + 8);
    fact.place.latitude = row.Real(first + 9);
    fact.place.longitude = row.Real(first + 10);
    fact.age = row.Text(first + 11);
    fact.cause = row.Text(first + 12);
    fact.sources = static_cast<int>(row.Integer(first + 13));
    return fact;
}

// The same range test for the pedigrees of the family, the father and the mother; it needs Other
// to stay the last enumerator.
PedigreeKind PedigreeFrom(std::int64_t value) {
    return value >= 0 && value <= static_cast<int>(PedigreeKind::Other)
               ? static_cast<PedigreeKind>(value)
               : PedigreeKind::Other;
}

// The order is fixed by FactOf: id is column 0 and tag column 1, so with first = 1 the place is
// read from first + 8, which is column 9. A new column has to go into both.
constexpr const char* kFactColumns =
    "id, tag, type, value, date_text, qualifier, calendar, first, last, place, latitude, "
    "longitude, age, cause, sources";

// The facts (and their notes) of one owner, in order.
bool ReadFacts(sqlite3* database, int ownerKind, std::int64_t owner, std::vector<Fact>& facts) {
    // The joined text is a temporary that lives until the constructor returns, which is long
    // enough because SQLite has compiled it by then.
    Statement rows(database, (std::string("SELECT ") + kFactColumns +
                              " FROM facts WHERE owner_kind = ?1 AND owner = ?2 ORDER BY position")
                                 .c_str());
    // Prepared once and run again for each fact, while the statement over the facts stays open on
    // its row.
    Statement factNotes(database, "SELECT text FROM fact_notes WHERE fact = ?1 ORDER BY position");
    if (!rows.Ready() || !factNotes.Ready()) {
        return false;
    }
    rows.Bind(1, std::int64_t{ownerKind}).Bind(2, owner);
    while (rows.Next()) {
        Fact fact = FactOf(rows, 1);
        // Needed from the second fact on, because the statement has then been stepped to its end;
        // before the first it does no harm.
        factNotes.Reset();
        factNotes.Bind(1, rows.Integer(0));
        while (factNotes.Next()) {
            fact.notes.push_back(factNotes.Text(0));
        }
        // The vector may be partly filled when this returns false, and callers then give up the
        // whole person or family.
        if (factNotes.Failed()) {
            return false;
        }
        facts.push_back(std::move(fact));
    }
    return !rows.Failed();
}

// Appends the owner's own notes, not those of a single fact, in their stored order; false means
// the read failed, while an owner without notes gives true and an unchanged vector.
bool ReadNotes(sqlite3* database, int ownerKind, std::int64_t owner,
               std::vector<std::string>& notes) {
    Statement rows(database,
                   "SELECT text FROM notes WHERE owner_kind = ?1 AND owner = ?2 ORDER BY position");
    if (!rows.Ready()) {
        return false;
    }
    rows.Bind(1, std::int64_t{ownerKind}).Bind(2, owner);
    while (rows.Next()) {
        notes.push_back(rows.Text(0));
    }
    return !rows.Failed();
}

}  // namespace

// Gathers a person from six kinds of rows. A number that no person has is no failure: it matches
// no rows and gives an empty PersonFacts.
Outcome<PersonFacts> FactsStore::Person(std::int32_t number) const {
    PersonFacts person;
    const std::int64_t n = number;
    Statement names(m_database,
                    "SELECT full, type, given, surname, prefix, suffix, nickname, surname_prefix, "
                    "sources FROM names WHERE person = ?1 ORDER BY position");
    Statement media(m_database,
                    "SELECT file, form, title, is_primary FROM media WHERE person = ?1 "
                    "ORDER BY position");
    Statement parents(m_database,
                      "SELECT family, pedigree, father, mother, from_record FROM parents "
                      "WHERE person = ?1 ORDER BY position");
    Statement spouses(m_database, "SELECT family FROM spouses WHERE person = ?1 ORDER BY position");
    if (!names.Ready() || !media.Ready() || !parents.Ready() || !spouses.Ready()) {
        return Fail(Why(m_database, "cannot read the facts"));
    }
    names.Bind(1, n);
    while (names.Next()) {
        // The values are matched to the fields by order alone, so the SELECT, this list and the
        // fields of NameFact have to change together.
        person.names.push_back({names.Text(0), names.Text(1), names.Text(2), names.Text(3),
                                names.Text(4), names.Text(5), names.Text(6), names.Text(7),
                                static_cast<int>(names.Integer(8))});
    }
    media.Bind(1, n);
    while (media.Next()) {
        person.media.push_back(
            {media.Text(0), media.Text(1), media.Text(2), media.Integer(3) != 0});
    }
    parents.Bind(1, n);
    while (parents.Next()) {
        person.parentFamilies.push_back(
            {static_cast<std::int32_t>(parents.Integer(0)), PedigreeFrom(parents.Integer(1)),
             PedigreeFrom(parents.Integer(2)), PedigreeFrom(parents.Integer(3)),
             parents.Integer(4) != 0});
    }
    spouses.Bind(1, n);
    while (spouses.Next()) {
        person.spouseFamilies.push_back(static_cast<std::int32_t>(spouses.Integer(0)));
    }
    // The loops above stop in the same way at the end and at an error, so the difference is asked
    // for here, once for all four. An incomplete person is never returned.
    if (names.Failed() || media.Failed() || parents.Failed() || spouses.Failed() ||
        !ReadFacts(m_database, kOfPerson, n, person.facts) ||
        !ReadNotes(m_database, kOfPerson, n, person.notes)) {
        return Fail(Why(m_database, "cannot read the facts"));
    }
    return person;
}

// Tells three outcomes apart: the family, an empty optional when no family has the number, and a
// failure when the database could not be read.
Outcome<std::optional<FamilyFacts>> FactsStore::Family(std::int32_t number) const {
    Statement family(m_database, "SELECT husband, wife FROM families WHERE number = ?1");
    Statement children(m_database,
                       "SELECT person FROM children WHERE family = ?1 ORDER BY position");
    if (!family.Ready() || !children.Ready()) {
        return Fail(Why(m_database, "cannot read the facts"));
    }
    family.Bind(1, std::int64_t{number});
    // The number is the primary key, so there is at most one row, and one step is enough.
    if (!family.Next()) {
        if (family.Failed()) {
            return Fail(Why(m_database, "cannot read the facts"));
        }
        return std::optional<FamilyFacts>();
    }
    FamilyFacts facts;
    facts.number = number;
    facts.husband = static_cast<std::int32_t>(family.Integer(0));
    facts.wife = static_cast<std::int32_t>(family.Integer(1));
    children.Bind(1, std::int64_t{number});
    while (children.Next()) {
        facts.children.push_back(static_cast<std::int32_t>(children.Integer(0)));
    }
    if (children.Failed() || !ReadFacts(m_database, kOfFamily, number, facts.events) ||
        !ReadNotes(m_database, kOfFamily, number, facts.notes)) {
        return Fail(Why(m_database, "cannot read the facts"));
    }
    return std::optional<FamilyFacts>(std::move(facts));
}

// Finds persons whose text holds a word beginning with each word searched for, at most the given
// number of them, lowest numbers first. The words may stand in different facts: "vict lond" finds
// a Victoria with a fact in London.
Outcome<std::vector<std::int32_t>> FactsStore::FindPersons(std::string_view text,
                                                           std::size_t most) const {
    std::vector<std::int32_t> found;
    const std::string query = MatchQuery(text);
    // Text without any letter or digit, such as "...", leaves no words, and the answer is an empty
    // list without a query.
    if (query.empty()) {
        return found;
    }
    Statement rows(m_database,
                   "SELECT rowid FROM search WHERE search MATCH ?1 ORDER BY rowid LIMIT ?2");
    if (!rows.Ready()) {
        return Fail(Why(m_database, "cannot search the facts"));
    }
    rows.Bind(1, query).Bind(2, static_cast<std::int64_t>(most));
    while (rows.Next()) {
        found.push_back(static_cast<std::int32_t>(rows.Integer(0)));
    }
    if (rows.Failed()) {
        return Fail(Why(m_database, "cannot search the facts"));
    }
    return found;
}

// Rebuilds what Put was given, with several queries for each person and each family, so its cost
// grows with the size of the whole file.
Outcome<FamilyFile> FactsStore::ReadAll() const {
    FamilyFile file;
    // Counts up to m_persons instead of listing rows, so a person without rows still takes a place
    // and the later ones keep their numbers as index.
    for (std::int64_t p = 0; p < m_persons; ++p) {
        Outcome<PersonFacts> person = Person(static_cast<std::int32_t>(p));
        if (!person) {
            return person.Error();
        }
        file.persons.push_back(std::move(person.Value()));
    }
    Statement numbers(m_database, "SELECT number FROM families ORDER BY number");
    if (!numbers.Ready()) {
        return Fail(Why(m_database, "cannot read the facts"));
    }
    // This statement stays open on its row while Family runs others on the same connection, which
    // SQLite allows.
    while (numbers.Next()) {
        Outcome<std::optional<FamilyFacts>> family =
            Family(static_cast<std::int32_t>(numbers.Integer(0)));
        if (!family) {
            return family.Error();
        }
        if (family.Value()) {
            file.families.push_back(std::move(*family.Value()));
        }
    }
    if (numbers.Failed()) {
        return Fail(Why(m_database, "cannot read the facts"));
    }
    return file;
}

// Appended to the full name, not put in place of the ending: "smith.doc" has its facts in
// "smith.doc.facts", and two documents that differ only in their ending do not share one.
std::string FactsPathOf(const std::string& documentPath) {
    return documentPath + ".facts";
}

// The result is "sha256:" and two lower case digits for each of the 32 bytes, 71 characters in
// all. It is compared as text with what a facts file holds, so any change of form would make saved
// files be refused.
std::string DocumentFingerprint(std::string_view bytes) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    std::uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&context, sizeof digest, digest);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text = "sha256:";
    for (const std::uint8_t byte : digest) {
        // The high four bits come first: the byte 0xA7 becomes "a7".
        text += kHex[byte >> 4];
        text += kHex[byte & 15];
    }
    return text;
}

// Hashes the file's bytes as they are on disk, so even a change that means nothing to a reader
// gives another fingerprint.
Outcome<std::string> DocumentFingerprintOfFile(const std::string& path) {
    FileContents contents;
    if (auto read = ReadWholeFile(path, contents); !read) {
        return Fail(read.Error().Text());
    }
    return DocumentFingerprint(contents.Bytes());
}

// The document has to be on disk in its final form first, since its bytes are hashed here. If it
// is written differently afterwards, OpenFactsOf will refuse these facts.
Outcome<> SaveFactsOf(const std::string& documentPath, FactsStore& store) {
    const Outcome<std::string> fingerprint = DocumentFingerprintOfFile(documentPath);
    if (!fingerprint) {
        return fingerprint.Error();
    }
    return store.SaveAs(FactsPathOf(documentPath), fingerprint.Value());
}

Outcome<std::unique_ptr<FactsStore>> OpenFactsOf(const std::string& documentPath) {
    const std::string path = FactsPathOf(documentPath);
    struct stat info {};
    // Looked for before the document is read and hashed, so a document without facts is answered
    // quickly and with a message of its own.
    if (::stat(path.c_str(), &info) != 0) {
        return Fail("there is no facts file beside it", path);
    }
    const Outcome<std::string> fingerprint = DocumentFingerprintOfFile(documentPath);
    if (!fingerprint) {
        return fingerprint.Error();
    }
    return FactsStore::Open(path, fingerprint.Value());
}

// Reads everyone's parent families in one query, where Person would take several for each person.
// The ties come in the order of persons, and within a person in the stored order.
Outcome<ParentTies> FactsStore::AllParentTies() const {
    Statement rows(m_database,
                   "SELECT person, family, pedigree, father, mother FROM parents "
                   "ORDER BY person, position");
    if (!rows.Ready()) {
        return Fail(Why(m_database, "cannot read the facts"));
    }
    ParentTies ties;
    while (rows.Next()) {
        ParentFamily family;
        family.family = static_cast<std::int32_t>(rows.Integer(1));
        family.pedigree = PedigreeFrom(rows.Integer(2));
        family.father = PedigreeFrom(rows.Integer(3));
        family.mother = PedigreeFrom(rows.Integer(4));
        ties.push_back(TieOf(static_cast<std::int32_t>(rows.Integer(0)), family));
    }
    if (rows.Failed()) {
        return Fail(Why(m_database, "cannot read the facts"));
    }
    return ties;
}

// Goes through all media once, collects the run of rows of one person and lets ChoosePortrait pick
// from it. A person for whom it picks nothing gets no link.
Outcome<PortraitLinks> FactsStore::AllPortraitLinks() const {
    Statement rows(m_database,
                   "SELECT person, file, form, title, is_primary FROM media "
                   "ORDER BY person, position");
    if (!rows.Ready()) {
        return Fail(Why(m_database, "cannot read the facts"));
    }
    PortraitLinks links;
    // No accepted owner is -1, so the first row always starts a new person. That first change,
    // like an empty table, calls choose with an empty list.
    std::int64_t person = -1;
    std::vector<MediaLink> media;
    // The file name is taken before the list is cleared, because the chosen link may point into
    // it.
    const auto choose = [&] {
        if (const MediaLink* chosen = ChoosePortrait(media)) {
            links.push_back({static_cast<std::int32_t>(person), chosen->file});
        }
        media.clear();
    };
    while (rows.Next()) {
        const std::int64_t owner = rows.Integer(0);
        if (owner < 0 || owner > std::numeric_limits<std::int32_t>::max()) {
            continue;  // no person of this program's numbers
        }
        // Works because the rows are sorted by person: once another number comes, the rows of the
        // one before are complete.
        if (owner != person) {
            choose();
            person = owner;
        }
        media.push_back({rows.Text(1), rows.Text(2), rows.Text(3), rows.Integer(4) != 0});
    }
    // The last person has no following row to set off the choice.
    choose();
    if (rows.Failed()) {
        return Fail(Why(m_database, "cannot read the facts"));
    }
    return links;
}

// Remembers the path of the file the family came from. Call it after Put, which empties this
// table, and before SaveAs if the saved file is to know the path. It works on a store that can be
// written, not on one from Open.
Outcome<> FactsStore::SetFamilyFile(const std::string& path) {
    Statement meta(m_database, "INSERT OR REPLACE INTO meta VALUES ('family_file', ?1)");
    if (!meta.Ready() || !meta.Bind(1, path).Run()) {
        return Fail(Why(m_database, "cannot keep the facts"));
    }
    return {};
}

Outcome<std::string> FactsStore::FamilyFilePath() const {
    Statement meta(m_database, "SELECT value FROM meta WHERE key = 'family_file'");
    if (!meta.Ready()) {
        return Fail(Why(m_database, "cannot read the facts"));
    }
    // A store without a path gives an empty string and no failure; only a broken read is one.
    std::string path = meta.Next() ? meta.Text(0) : std::string();
    if (meta.Failed()) {
        return Fail(Why(m_database, "cannot read the facts"));
    }
    return path;
}

// Returns one entry for each of the given number of persons, at the person's index. Persons
// without a row keep the default entry, and rows for numbers beyond the count are skipped, so the
// array always fits the caller's persons.
Outcome<LifeEventArray> FactsStore::LifeEvents(std::size_t persons) const {
    Statement rows(m_database, "SELECT person, born_by, died FROM lives");
    if (!rows.Ready()) {
        return Fail(Why(m_database, "cannot read the facts"));
    }
    LifeEventArray lives(persons);
    while (rows.Next()) {
        const std::int64_t person = rows.Integer(0);
        const std::int64_t bornBy = rows.Integer(1);
        // A day a damaged file gives that is no day of the calendar's range tells nothing.
        if (person < 0 || static_cast<std::uint64_t>(person) >= persons || bornBy < 0 ||
            bornBy > 99991231) {
            continue;
        }
        ::LifeEvents& life = lives[static_cast<std::size_t>(person)];
        life.bornBy = static_cast<std::int32_t>(bornBy);
        life.died = rows.Integer(2) != 0;
    }
    if (rows.Failed()) {
        return Fail(Why(m_database, "cannot read the facts"));
    }
    return lives;
}

// Brings the facts that matter for everyone at once into the family. All four reads come before
// the first change, so a failure leaves the family as it was.
Outcome<> LearnFactsOf(const FactsStore& store, FamilyData& family) {
    Outcome<ParentTies> ties = store.AllParentTies();
    if (!ties) {
        return ties.Error();
    }
    // The size comes from the family, not from the store, so the array has an entry for every
    // person it holds.
    const Outcome<LifeEventArray> lives = store.LifeEvents(family.m_persons.size());
    if (!lives) {
        return lives.Error();
    }
    Outcome<PortraitLinks> portraits = store.AllPortraitLinks();
    if (!portraits) {
        return portraits.Error();
    }
    const Outcome<std::string> from = store.FamilyFilePath();
    if (!from) {
        return from.Error();
    }
    family.LearnFromFacts(std::move(ties.Value()), lives.Value(), std::move(portraits.Value()));
    // The photos stay beside (or inside) the file the family came from; where it went, they
    // are looked for beside the document.
    struct stat info {};
    // The path counts only if something is there now; otherwise m_portraitsFrom keeps the value it
    // had.
    if (!from.Value().empty() && ::stat(from.Value().c_str(), &info) == 0) {
        family.m_portraitsFrom = from.Value();
    }
    return {};
}

// A document's facts beside its persons: read from an imported GEDCOM file on a thread of
// their own (the person list does not wait for them), kept in a private database, saved
// beside the document and read back with it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "base/outcome.h"
#include "family/facts_store.h"
#include "family/gedcom_facts.h"

class DocumentFacts {
public:
    DocumentFacts() = default;
    ~DocumentFacts();
    DocumentFacts(const DocumentFacts&) = delete;
    DocumentFacts& operator=(const DocumentFacts&) = delete;

    // What a finished reading hands the document: the families' members as the family
    // records state them (for the links only they state), and how long the reading took.
    struct Read {
        FamilyFile families;  // the families only
        ParentTies ties;
        LifeEventArray lives;  // what every dated fact tells, one entry a person
        PortraitLinks portraits;
        std::size_t persons = 0;
        double seconds = 0;
    };
    // How far a reading is, in thousandths of the file.
    using Progress = std::function<void(int permille)>;
    // Reads the facts of the GEDCOM file at `path` on a thread of their own, in place of any
    // held (a reading still on is stopped); `progress` and `done` run on the windows' thread
    // (not once another reading or Clear came).
    void ReadInBackground(const std::string& path, FactsReading reading, Progress progress,
                          std::function<void(Outcome<Read>)> done);
    // The facts file beside the document at `documentPath`, in place of any held; on failure
    // the document has none, and the failure says why.
    Outcome<> OpenBeside(const std::string& documentPath);
    // Writes the facts beside the document just saved at `documentPath` (after a reading
    // still on has finished). Nothing to write is no failure.
    Outcome<> SaveBeside(const std::string& documentPath);
    // Forgets the facts (a reading still on is stopped and its result dropped).
    void Clear();

    // The facts, once read; null while they are read or when there are none.
    const FactsStore* Store() const { return m_store.get(); }
    bool Reading() const { return m_reader.joinable() && !m_finished; }

private:
    void Join();

    std::unique_ptr<FactsStore> m_store;
    std::thread m_reader;
    bool m_finished = true;
    // Set by the reader, taken on the windows' thread.
    std::mutex m_mutex;
    std::unique_ptr<FactsStore> m_read;
    // Which reading the windows' thread waits for: a later one makes an earlier one's result
    // nobody's.
    std::shared_ptr<int> m_generation = std::make_shared<int>(0);
    // Asks the reading on to stop.
    std::shared_ptr<std::atomic<bool>> m_stop = std::make_shared<std::atomic<bool>>(false);
};

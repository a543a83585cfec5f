// A facts file made from any GEDCOM text, then damaged as the input's last bytes say, read
// back: no crash, no leak; undamaged, every fact comes back, and the lives and ties as the
// file's facts give them; damaged, a failure or facts, never anything else.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "family/facts_store.h"
#include "family/file_io.h"
#include "family/gedcom_facts.h"
#include "family/gedcom_import.h"

namespace {

constexpr const char* kFingerprint = "sha256:fuzz";

std::string ScratchPath() {
    return "/tmp/velkaro_fuzz_facts_" + std::to_string(::getpid()) + ".facts";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The last eight bytes (when there are as many) say where to damage the file and how.
    const std::size_t damageBytes = size >= 16 ? 8 : 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size - damageBytes);
    PersonArray persons;
    GedcomImportSummary summary;
    if (!ImportGedcom(text, persons, summary)) {
        std::abort();
    }
    const FamilyFile file = ReadGedcomFactsText(text, FactsReading::Of(summary));
    Outcome<std::unique_ptr<FactsStore>> made = FactsStore::CreateTemporary();
    if (!made || !made.Value()->Put(file) || !made.Value()->SaveAs(ScratchPath(), kFingerprint)) {
        std::abort();  // a temporary database in memory takes any facts
    }
    if (damageBytes > 0) {
        FileContents contents;
        if (!ReadWholeFile(ScratchPath(), contents)) {
            std::abort();
        }
        std::string bytes(contents.Bytes());
        const std::uint8_t* damage = data + size - damageBytes;
        for (int i = 0; i < 4; ++i) {
            const std::size_t at =
                (static_cast<std::size_t>(damage[2 * i]) << 8 | damage[2 * i + 1]) * 61 %
                bytes.size();
            bytes[at] = static_cast<char>(bytes[at] ^ (damage[2 * i + 1] | 1));
        }
        if (!WriteFileAtomically(ScratchPath(), bytes)) {
            std::abort();
        }
    }
    Outcome<std::unique_ptr<FactsStore>> opened = FactsStore::Open(ScratchPath(), kFingerprint);
    if (opened) {
        const FactsStore& store = *opened.Value();
        const Outcome<FamilyFile> all = store.ReadAll();
        const Outcome<ParentTies> ties = store.AllParentTies();
        const Outcome<LifeEventArray> lives = store.LifeEvents(persons.size());
        for (std::int32_t person = 0; person < 16; ++person) {
            (void)store.Person(person);
            (void)store.Family(person);
        }
        (void)store.FindPersons("a", 10);
        if (damageBytes == 0 &&
            (!all || all.Value() != file || !ties || ties.Value() != ParentTiesOf(file) || !lives ||
             lives.Value() != LifeEventsOfFacts(file, persons.size()))) {
            std::abort();
        }
    } else if (damageBytes == 0) {
        std::abort();
    }
    std::remove(ScratchPath().c_str());
    return 0;
}

#include "family/velk_file.h"

#include "framework/archive.h"

namespace {

// The smallest a person can be in a file: a class reference, the number, five empty
// strings and six family numbers. Bounds the count a file of a given size can hold.
constexpr std::size_t kMinPersonBytes = 2 + 4 + 5 * 1 + 6 * 4;

std::string PersonContext(std::size_t index, std::size_t count) {
    return " (person " + std::to_string(index + 1) + " of " + std::to_string(count) + ")";
}

}  // namespace

bool WriteVelk(const CPersonArray& persons, std::string& bytes, std::string& error) {
    framework::ArchiveWriter archive;
    archive.Reserve(16 + persons.size() * 64);
    archive.WriteCount(persons.size());
    for (const CPerson& person : persons) {
        archive.WriteObjectClass(CPerson::ArchiveClassInfo());
        person.Serialize(archive);
    }
    if (archive.Failed()) {
        error = "the family is too large for a document file (a text or the number of persons "
                "exceeds 4 GiB)";
        return false;
    }
    bytes = archive.TakeBytes();
    return true;
}

bool ReadVelk(std::string_view bytes, CPersonArray& persons, std::string& error) {
    framework::ArchiveReader archive(bytes);
    std::uint32_t count = 0;
    if (!archive.ReadCount(count, "the number of persons")) {
        error = archive.Error().Text();
        return false;
    }
    if (count > archive.Remaining() / kMinPersonBytes) {
        error = framework::ArchiveError{0, "the file says it holds " + std::to_string(count) +
                                               " persons, but the " +
                                               std::to_string(archive.Remaining()) +
                                               " bytes that follow can hold at most " +
                                               std::to_string(archive.Remaining() /
                                                              kMinPersonBytes)}
                    .Text();
        return false;
    }

    CPersonArray loaded;
    loaded.resize(count);
    const framework::ArchiveClass& expected = CPerson::ArchiveClassInfo();
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        const std::size_t tagOffset = archive.Offset();
        framework::ArchiveClass objectClass;
        if (archive.ReadObjectClass(objectClass, "a person")) {
            if (objectClass.name != expected.name) {
                archive.Fail(tagOffset, "an object of class \"" + objectClass.name +
                                            "\" where a person (class \"" + expected.name +
                                            "\") should be");
            } else if (objectClass.schema != expected.schema) {
                archive.Fail(tagOffset, "persons stored with schema " +
                                            std::to_string(objectClass.schema) +
                                            "; this program reads schema " +
                                            std::to_string(expected.schema));
            }
        }
        if (archive.Failed() || !loaded[i].Serialize(archive)) {
            error = archive.Error().Text() + PersonContext(i, count);
            return false;
        }
    }
    if (!archive.ExpectEnd(count == 0 ? "the number of persons" : "the last person")) {
        error = archive.Error().Text();
        return false;
    }
    persons = std::move(loaded);
    return true;
}

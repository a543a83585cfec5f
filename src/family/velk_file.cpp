/*
 * Turns a person array into the bytes of a document file and back. WriteVelk reserves the space,
 * then writes the count and, for each person, a class reference followed by the fields from
 * CPerson::Serialize. ReadVelk takes the same steps in the same order and gives up at the first
 * thing that does not fit. The sizes counted here mirror what Serialize stores, so a change to the
 * fields there must be followed here.
 */
#include "family/velk_file.h"

#include "base/archive.h"

namespace {

// The smallest a person can be in a file: a class reference, the number, five empty
// strings and six family numbers. Bounds the count a file of a given size can hold.
constexpr std::size_t kMinPersonBytes = 2 + 4 + 5 * 1 + 6 * 4;

std::string PersonContext(std::size_t index, std::size_t count) {
    return " (person " + std::to_string(index + 1) + " of " + std::to_string(count) + ")";
}

// The length prefix a string gets in the file.
std::size_t PrefixBytes(std::size_t length) {
    // Texts of 254 bytes take a prefix of 1 byte, those of 255 to 65,533 take 3, and longer ones
    // take 7.
    return length < 0xFF ? 1 : length < 0xFFFE ? 3 : 7;
}

// The exact size of the file, so that its bytes are laid down in one block.
std::size_t FileSize(const PersonArray& persons) {
    std::size_t size = persons.size() < 0xFFFF ? 2 : 6;
    for (const CPerson& person : persons) {
        // The class reference, the person's number and the six family numbers; the five texts are
        // added below.
        size += 2 + 4 + 6 * 4;
        for (const std::string* text : {&person.m_firstName, &person.m_lastName, &person.m_gender,
                                        &person.m_birthDate, &person.m_deathDate}) {
            size += PrefixBytes(text->size()) + text->size();
        }
    }
    // The first person's class reference also carries the schema, the name length and the name: 2
    // + 2 + 7 = 11 bytes more for "CPerson".
    return size + 4 + CPerson::ArchiveClassInfo().name.size();
}

}  // namespace

Outcome<ArchiveBytes> WriteVelk(const PersonArray& persons) {
    ArchiveWriter archive;
    archive.Reserve(FileSize(persons));
    archive.WriteCount(persons.size());
    for (const CPerson& person : persons) {
        archive.WriteObjectClass(CPerson::ArchiveClassInfo());
        person.Serialize(archive);
    }
    // The loop does not look for errors; the archive is asked once, after all persons are written.
    if (archive.Failed()) {
        return Fail(
            "the family is too large for a document file (a text or the number of persons "
            "exceeds 4 GiB)");
    }
    return archive.TakeBytes();
}

Outcome<PersonArray> ReadVelk(std::string_view bytes) {
    ArchiveReader archive(bytes);
    std::uint32_t count = 0;
    if (!archive.ReadCount(count, "the number of persons")) {
        return Fail(archive.Error().Text());
    }
    // Keeps a damaged count from making the resize below allocate room for persons that cannot be
    // there. A person takes at least 2 + 4 + 5 + 24 = 35 bytes, so with 350 bytes left a count of
    // 11 is refused.
    if (count > archive.Remaining() / kMinPersonBytes) {
        return Fail(ArchiveError{0, "the file says it holds " + std::to_string(count) +
                                        " persons, but the " + std::to_string(archive.Remaining()) +
                                        " bytes that follow can hold at most " +
                                        std::to_string(archive.Remaining() / kMinPersonBytes)}
                        .Text());
    }

    PersonArray loaded;
    loaded.resize(count);
    const ArchiveClass& expected = CPerson::ArchiveClassInfo();
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        // Noted before the tag is read, so that a wrong class or schema is reported where the tag
        // begins and not behind it.
        const std::size_t tagOffset = archive.Offset();
        ArchiveClass objectClass;
        if (archive.ReadObjectClass(objectClass, "a person")) {
            if (objectClass.name != expected.name) {
                archive.Fail(tagOffset, "an object of class \"" + objectClass.name +
                                            "\" where a person (class \"" + expected.name +
                                            "\") should be");
            } else if (objectClass.schema != expected.schema) {
                archive.Fail(tagOffset,
                             "persons stored with schema " + std::to_string(objectClass.schema) +
                                 "; this program reads schema " + std::to_string(expected.schema));
            }
        }
        // Failed() covers an unreadable tag as well as the two mismatches above, and it is tested
        // first so that no fields are read after any of them.
        if (archive.Failed() || !loaded[i].Serialize(archive)) {
            return Fail(archive.Error().Text() + PersonContext(i, count));
        }
    }
    // With no persons, the count itself is the last thing before the end, and the message has to
    // name it.
    if (!archive.ExpectEnd(count == 0 ? "the number of persons" : "the last person")) {
        return Fail(archive.Error().Text());
    }
    return loaded;
}

// A family's portraits as the cards show them: each person's portrait link, and the small
// squares decoded from the photos, kept within a fixed memory for any size of graph. Shared by
// the document's windows and read from their label painters' threads.
#pragma once

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "family/portrait_files.h"
#include "family/portrait_links.h"
#include "scene/card_look.h"

class PortraitBook {
public:
    // The square a card shows, in pixels: the label's height inside its border.
    static constexpr int kSide = kCardLook.labelHeight - 2;
    // The most memory the squares kept take (each 15 KB): about 4,300 of them. Older ones go
    // first and are decoded again when they are wanted again.
    static constexpr std::size_t kMostHeldBytes = 64u << 20;

    PortraitBook(PortraitLinks links, std::shared_ptr<const PortraitFiles> files,
                 std::size_t mostHeldBytes = kMostHeldBytes);

    // A book of the same photos without the portraits of the persons `hidden` marks (one
    // entry a person, or fewer): for a picture that shows them as "Living".
    std::shared_ptr<PortraitBook> Without(const std::vector<bool>& hidden) const;
    // Where the photos are read from.
    const std::shared_ptr<const PortraitFiles>& Files() const { return m_files; }
    // The person's portrait link, or null: whether their card shows a portrait.
    const PortraitLink* LinkOf(std::int32_t person) const;
    std::size_t LinkCount() const { return m_links.size(); }

    // The square of the photo `link` names, read and decoded once while it is held; a null
    // image when it cannot be shown (and why is told once, see TakeProblems). One photo is
    // decoded at a time whatever the number of threads asking, so that memory stays bounded.
    QImage Square(const std::string& link);
    // Runs `decode` as the book's one decode at a time: whoever else decodes its photos (a
    // page's small copies, the Person panel) waits for the squares' decoding and they for it.
    template <typename Decode>
    auto DecodeAlone(Decode&& decode) {
        const std::lock_guard lock(m_decoding);
        return decode();
    }
    // The photos that could not be shown since the last call: "ann.jpg: too large: ...".
    std::vector<std::string> TakeProblems();
    // The memory the squares take now.
    std::size_t HeldBytes() const;
    // How many photos were decoded (a photo again after it went counts again).
    std::size_t Decoded() const;

private:
    struct Held {
        QImage square;  // null: it cannot be shown
        std::list<std::string>::iterator age;
    };

    PortraitLinks m_links;
    std::shared_ptr<const PortraitFiles> m_files;
    std::size_t m_mostHeldBytes;
    std::mutex m_decoding;  // one decode at a time
    mutable std::mutex m_mutex;
    std::unordered_map<std::string, Held> m_held;
    std::list<std::string> m_ages;  // most recently used first
    std::size_t m_heldBytes = 0;
    std::size_t m_decoded = 0;
    std::vector<std::string> m_problems;
};

class FactsStore;

// A document whose persons have portraits and facts beyond their records: its windows share
// one book of portraits, and a page published of one of them tells the facts.
class DocumentPortraits {
public:
    virtual ~DocumentPortraits() = default;
    virtual std::shared_ptr<PortraitBook> Portraits() const = 0;
    // Null while the facts are read, and when there are none.
    virtual const FactsStore* Facts() const = 0;
};

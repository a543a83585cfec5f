/*
 * Looks up persons' portrait links and keeps decoded squares in a least recently used cache.
 * Square tries the cache, then takes m_decoding, tries again, decodes and stores the result.
 * m_mutex guards the cache, the counters and the problems and is held only briefly, so squares
 * already held can be had during a decode. Where both locks are needed, m_decoding comes first.
 */
#include "scene/portrait_book.h"

#include "family/text_encoding.h"
#include "scene/portrait_image.h"

namespace {

std::size_t BytesOf(const QImage& image) {
    return static_cast<std::size_t>(image.sizeInBytes());
}

}  // namespace

PortraitBook::PortraitBook(PortraitLinks links, std::shared_ptr<const PortraitFiles> files,
                           std::size_t mostHeldBytes)
    : m_links(std::move(links)), m_files(std::move(files)), m_mostHeldBytes(mostHeldBytes) {}

std::shared_ptr<PortraitBook> PortraitBook::Without(const std::vector<bool>& hidden) const {
    PortraitLinks kept;
    for (const PortraitLink& link : m_links) {
        const auto person = static_cast<std::size_t>(link.person);
        // Persons past the end of `hidden` keep their links. The new book shares the files but
        // starts with an empty cache.
        if (person >= hidden.size() || !hidden[person]) {
            kept.push_back(link);
        }
    }
    return std::make_shared<PortraitBook>(std::move(kept), m_files, m_mostHeldBytes);
}

const PortraitLink* PortraitBook::LinkOf(std::int32_t person) const {
    return FindPortraitLink(m_links, person);
}

QImage PortraitBook::Square(const std::string& link) {
    const auto lookUp = [&]() -> std::optional<QImage> {
        const std::lock_guard lock(m_mutex);
        const auto found = m_held.find(link);
        if (found == m_held.end()) {
            return std::nullopt;
        }
        // Moves the link to the front without copying it; splice leaves the iterator stored in the
        // entry valid.
        m_ages.splice(m_ages.begin(), m_ages, found->second.age);
        return found->second.square;
    };
    if (std::optional<QImage> held = lookUp()) {
        return *held;
    }
    // This mutex is not recursive, so Square must not be called from inside DecodeAlone.
    const std::lock_guard decoding(m_decoding);
    if (std::optional<QImage> held = lookUp()) {
        return *held;  // another thread decoded it meanwhile
    }
    QImage square;
    std::string problem;
    if (!m_files) {
        problem = "no family file to find it from";
    } else if (Outcome<std::string> bytes = m_files->Read(link, kMostPortraitFileBytes); !bytes) {
        problem = bytes.Error().what;
    } else if (Outcome<QImage> decoded = DecodePortrait(bytes.Value(), kSide); !decoded) {
        problem = decoded.Error().what;
    } else {
        square = std::move(decoded.Value());
    }
    const std::lock_guard lock(m_mutex);
    ++m_decoded;
    if (!problem.empty()) {
        m_problems.push_back(DecodeForDisplay(link) + ": " + problem);
    }
    // Room is made before storing. With a limit of 40,000 and two squares of 15,376 bytes held, a
    // third would make 46,128, so the oldest goes and 30,752 remain in the end. A square above the
    // limit by itself empties the cache and is still kept.
    while (!m_ages.empty() && m_heldBytes + BytesOf(square) > m_mostHeldBytes) {
        const auto oldest = m_held.find(m_ages.back());
        m_heldBytes -= BytesOf(oldest->second.square);
        m_held.erase(oldest);
        m_ages.pop_back();
    }
    m_ages.push_front(link);
    // A failure is held as well, as a null square of 0 bytes, so the photo is not read again and
    // its problem not repeated until the entry is dropped.
    m_held.emplace(link, Held{square, m_ages.begin()});
    m_heldBytes += BytesOf(square);
    return square;
}

std::vector<std::string> PortraitBook::TakeProblems() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_problems, {});
}

std::size_t PortraitBook::HeldBytes() const {
    const std::lock_guard lock(m_mutex);
    return m_heldBytes;
}

std::size_t PortraitBook::Decoded() const {
    const std::lock_guard lock(m_mutex);
    return m_decoded;
}

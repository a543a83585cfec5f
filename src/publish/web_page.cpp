/*
 * Builds one self-contained HTML page, returned as a string, from a laid out graph and the web
 * viewer's files. ReadWebViewerFiles loads the template and the two scripts; MakeWebPage then
 * reduces the family to what the page may hold, serialises, deflates and base64-encodes it, and
 * puts the results into the template's marked places. The scripts are checked before any other
 * work and hashed as they are embedded, so the template's content security policy can name them.
 * Progress is reported between the stages, and the caller can stop the work at each report.
 */
#include "publish/web_page.h"

#include <nettle/sha2.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "family/person_name.h"
#include "publish/living_persons.h"

namespace {

// An empty file counts as read and gives an empty text; only the stream's own state decides the
// result, not that of the string it is copied into.
bool ReadWhole(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    text = bytes.str();
    return static_cast<bool>(file) || file.eof();
}

// A script inside the page must not end its <script> element early.
bool SafeInScript(const std::string& script) {
    // Compared in lower case because HTML matches tag names in any case, so "</SCRIPT" would end
    // the element too. "<!--" is refused as well: after it, a later "<script" can make the parser
    // pass over the real end tag. The unsigned char parameter keeps bytes above 127 from reaching
    // tolower as negative numbers.
    std::string lower(script.size(), ' ');
    std::transform(script.begin(), script.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("</script") == std::string::npos && lower.find("<!--") == std::string::npos;
}

// zlib's format, which the browser's DecompressionStream("deflate") reads.
bool Packed(const std::string& bytes, std::string& packed) {
    // compress2 reads `size` as the room available and overwrites it with the bytes written. The
    // buffer therefore starts at zlib's worst case and is cut to the real length afterwards;
    // without the second resize, filler bytes would follow the stream.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    packed.resize(size);
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                  reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        return false;
    }
    packed.resize(size);
    return true;
}

// How a content security policy names an inline script it lets run: 'sha256-...'.
std::string ScriptHash(std::string_view script) {
    // The policy wants the raw 32 byte digest in base64 (44 characters, the last a "="), not in
    // hexadecimal. The browser hashes the element's exact text, so the script must go into the
    // page byte for byte as it was hashed here.
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, script.size(), reinterpret_cast<const std::uint8_t*>(script.data()));
    std::uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&context, sizeof digest, digest);
    return "'sha256-" +
           Base64(std::string_view(reinterpret_cast<const char*>(digest), sizeof digest)) + "'";
}

}  // namespace

// Each character is looked at once and the output never again, so the "&" of a reference just
// written is not escaped a second time. UTF-8 sequences pass through unchanged, as none of their
// bytes equals one of the five characters.
std::string HtmlEscaped(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string Base64(std::string_view bytes) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Every started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap round for inputs shorter than two bytes.
    // The casts to unsigned char stop a byte above 127 from being sign-extended over its
    // neighbours' bits.
    for (; i + 2 < bytes.size(); i += 3) {
        const auto n = static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << 16 |
                       static_cast<unsigned>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
        text += kDigits[n >> 18 & 63];
        text += kDigits[n >> 12 & 63];
        text += kDigits[n >> 6 & 63];
        text += kDigits[n & 63];
    }
    // One or two bytes are left over; the missing ones count as zero bits and "=" fills the group.
    // The single byte "M" (0x4D) makes n = 0x4D0000, whose first two digits are 19 and 16, giving
    // "TQ==".
    if (i < bytes.size()) {
        const bool two = i + 1 < bytes.size();
        const auto n =
            static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << 16 |
            (two ? static_cast<unsigned>(static_cast<unsigned char>(bytes[i + 1])) << 8 : 0u);
        text += kDigits[n >> 18 & 63];
        text += kDigits[n >> 12 & 63];
        text += two ? kDigits[n >> 6 & 63] : '=';
        text += '=';
    }
    return text;
}

Outcome<WebViewerFiles> ReadWebViewerFiles(const std::string& folder) {
    WebViewerFiles files;
    // Pairs each file name with the member it fills; the first file that cannot be read ends the
    // whole read.
    const struct {
        const char* name;
        std::string* text;
    } parts[] = {{"page.html", &files.page},
                 {"velkaro_web.js", &files.module},
                 {"viewer.js", &files.viewer}};
    for (const auto& part : parts) {
        const std::string path = folder + "/" + part.name;
        if (!ReadWhole(path, *part.text)) {
            return Fail("the web viewer is missing: cannot read \"" + path + "\"");
        }
    }
    return files;
}

// `report` is filled as the stages pass, so after a failure it holds only what was known by then.
// portraitBytes is added to rather than set, so the caller passes a fresh report.
Outcome<std::string> MakeWebPage(const PersonArray& family, const LifeEventArray& events,
                                 const PublishRequest& request, const WebViewerFiles& files,
                                 PublishReport& report, PublishProgress progress,
                                 void* progressContext) {
    const auto goOn = [&](int percent) { return !progress || progress(progressContext, percent); };
    const Failure stopped = Fail("stopped");
    if (!SafeInScript(files.module) || !SafeInScript(files.viewer)) {
        return Fail("the web viewer's scripts cannot be put in a page");
    }
    if (!goOn(10)) {
        return stopped;
    }
    // A request without a graph is treated as an empty one, and both fail with the same message.
    // The static object lets `graph` be a plain reference in either case, with no copy made.
    static const Graph kNoGraph;
    const Graph& graph = request.graph ? *request.graph : kNoGraph;
    if (graph.persons.empty()) {
        return Fail("the graph shows nobody");
    }
    report.cards = graph.persons.size();
    report.loopMessage = graph.loopMessage;
    if (!goOn(40)) {
        return stopped;
    }
    // An empty vector means nobody is hidden, and hideLiving = false wins even when the caller
    // supplied `living`. LivingPersons is run only when hiding is asked for and no decision was
    // given.
    const std::vector<bool> living =
        !request.hideLiving ? std::vector<bool>()
        : request.living
            ? *request.living
            : LivingPersons(family, events, request.today.value_or(Today()), request.livingRule);
    PublishedGraph page =
        PageOfGraph(family, graph, living, report.hiddenPersons, request.ties, events);
    page.view = request.view;
    page.pose = request.pose;
    // The request uses the family's numbers, the page its own. page.cards runs parallel to
    // graph.persons, so the same card index translates one into the other, and the first matching
    // card decides. A person without a card leaves the selection as PageOfGraph gave it.
    if (request.selectedPerson && *request.selectedPerson >= 0 &&
        static_cast<std::size_t>(*request.selectedPerson) < family.size()) {
        // The page's number of the person, when on a card.
        for (std::size_t card = 0; card < graph.persons.size(); ++card) {
            if (graph.persons[card].m_number == *request.selectedPerson) {
                page.selectedPerson = page.cards[card].m_number;
                break;
            }
        }
    }
    // Must come before WritePublishedGraph, which serialises what is added here. The portraits are
    // counted after the filtering, so the report tells only of those kept.
    if (request.describePersons) {
        request.describePersons(page);
        // Whatever was given, nothing of a person the page does not show by name.
        const auto unnamed = [&page](std::int32_t person) {
            // The sign is tested before the cast, since -1 would otherwise turn into a huge index.
            return person < 0 || static_cast<std::size_t>(person) >= page.namedFrom.size() ||
                   page.namedFrom[static_cast<std::size_t>(person)] < 0;
        };
        std::erase_if(page.portraits, [&](const PagePortrait& p) { return unnamed(p.person); });
        std::erase_if(page.facts, [&](const PageFacts& f) { return unnamed(f.person); });
        for (const PagePortrait& portrait : page.portraits) {
            report.portraitBytes += portrait.image.size();
        }
        report.portraits = page.portraits.size();
    }
    // Page persons are those on the cards followed by the anonymous links, so the difference is
    // the number of links: 12 persons with 9 on cards leave 3.
    report.pagePersons = CountPagePersons(graph, {}).persons;
    report.linkPersons = page.persons.size() - report.pagePersons;
    if (!goOn(70)) {
        return stopped;
    }
    std::string packed;
    if (!Packed(WritePublishedGraph(page), packed)) {
        return Fail("the graph cannot be packed");
    }
    report.dataBytes = packed.size();
    if (!goOn(90)) {
        return stopped;
    }
    // Only text shown as HTML is escaped. The scripts go in as they are, because browsers do not
    // decode references inside a script element, and a changed script would no longer match its
    // hash.
    const std::string title = HtmlEscaped(WithoutBidiControls(request.title));
    // The page runs its own two scripts and nothing else, even were anything to slip past
    // the escaping.
    const std::string hashes = ScriptHash(files.module) + " " + ScriptHash(files.viewer);
    // Holds pointers and views, not copies, so `hashes`, `title`, `request` and `files` must
    // outlive the loop below. Each name ends in "@", so none is the beginning of another.
    const std::pair<std::string_view, const std::string*> places[] = {
        {"@VELKARO_SCRIPT_HASHES@", &hashes},    {"@VELKARO_TITLE@", &title},
        {"@VELKARO_VERSION@", &request.version}, {"@VELKARO_MODULE@", &files.module},
        {"@VELKARO_VIEWER@", &files.viewer},
    };
    const std::string data = Base64(packed);
    // One pass over the template: what is put in is never looked at again.
    std::string html;
    html.reserve(files.page.size() + files.module.size() + files.viewer.size() + data.size());
    // `at` is the first template byte not yet dealt with, and each turn moves it past a marker or
    // at least one "@", so the loop ends. In "a@VELKARO_TITLE@b" the marker starts at 1 and is 15
    // long: "a" is copied, the title added, and copying goes on at 16 with "b".
    std::size_t at = 0;
    while (at < files.page.size()) {
        const std::size_t place = files.page.find("@VELKARO_", at);
        if (place == std::string::npos) {
            html.append(files.page, at);
            break;
        }
        html.append(files.page, at, place - at);
        std::string_view rest = std::string_view(files.page).substr(place);
        bool replaced = false;
        if (rest.starts_with("@VELKARO_DATA@")) {
            html += data;
            at = place + std::string_view("@VELKARO_DATA@").size();
            replaced = true;
        }
        for (const auto& [name, text] : places) {
            if (!replaced && rest.starts_with(name)) {
                html += *text;
                at = place + name.size();
                replaced = true;
            }
        }
        // An unknown marker stays in the page as written: its "@" is copied here and the rest with
        // the next stretch of template.
        if (!replaced) {
            html += '@';
            at = place + 1;
        }
    }
    // Even this last report can stop the work, and the finished page is then dropped.
    if (!goOn(100)) {
        return stopped;
    }
    return html;
}

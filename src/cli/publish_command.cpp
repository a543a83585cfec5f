/*
 * Publishes a family graph as an HTML page. RunPublishCommand parses the layout options together
 * with its own, loads the family, checks the person numbers, lays out the graph and fills a
 * PublishRequest, which MakeWebPage turns into the page. With portraits, the request also carries
 * a callback that fetches photos and facts; it refers to local variables, so these have to stay
 * alive until the page is made. The output file is written last, so a failure before that leaves
 * an existing one untouched.
 */
#include "cli/publish_command.h"

#include <QCoreApplication>

#include <deque>
#include <limits>
#include <memory>

#include "base/install_folder.h"
#include "base/number_parse.h"
#include "cli/family_loading.h"
#include "cli/layout_command.h"
#include "cli/relationship_command.h"
#include "family/facts_store.h"
#include "family/file_io.h"
#include "family/person_name.h"
#include "kinship/graph_request.h"
#include "layout/graph_options.h"
#include "publish/web_page.h"
#include "scene/page_portraits.h"

namespace {

std::string Usage() {
    // Only -o stands without brackets, because RunPublishCommand refuses to run without it.
    std::vector<std::string> items = {"-o OUT.html",
                                      "[layout options, see layout --help]",
                                      "[--view home|top|side|front]",
                                      "[--title TEXT]",
                                      "[--show-living]",
                                      "[--living-years N]",
                                      "[--select N]",
                                      "[--relationship A,B]"};
    // `false` asks for all the graph options, in step with layoutOnly being switched off before
    // the arguments are parsed.
    for (std::string& item : GraphOptionsUsage(false)) {
        items.push_back(std::move(item));
    }
    return UsageText("velkaro-cli publish FILE", items);
}

}  // namespace

int RunPublishCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    LayoutOptions options;
    // Has to be set before parsing: ParseLayoutArguments reads it to decide which graph options it
    // accepts.
    options.layoutOnly = false;  // the page's look as well
    std::string path;
    std::string output;
    PublishRequest request;
    std::optional<std::pair<std::int32_t, std::int32_t>> relationship;
    std::optional<std::string> title;
    const ParsedArguments parsed = ParseLayoutArguments(
        args, options, path,
        {{"-o", OptionKind::Value},
         {"--view", OptionKind::Value},
         {"--title", OptionKind::Value},
         {"--relationship", OptionKind::Value},
         {"--select", OptionKind::Value},
         {"--living-years", OptionKind::Value},
         {"--hide-living", OptionKind::Switch},
         {"--show-living", OptionKind::Switch}},
        [&](const std::string& option, const std::string& value) -> Outcome<> {
            if (option == "-o") {
                output = value;
            } else if (option == "--view") {
                const std::optional<PageView> view = PageViewOf(value);
                if (!view) {
                    return Fail("--view is home, top, side or front");
                }
                request.view = *view;
            } else if (option == "--select") {
                // The result goes straight into the request; a bad value leaves it empty, which is
                // what the next check looks for.
                request.selectedPerson =
                    ParseNumberInRange(value, 0, std::numeric_limits<std::int32_t>::max());
                if (!request.selectedPerson) {
                    return Fail("--select is a person's number");
                }
            } else if (option == "--title") {
                title = value;
            } else if (option == "--relationship") {
                std::int32_t a = -1;
                std::int32_t b = -1;
                if (!ParsePersonPair(value, a, b)) {
                    return Fail("--relationship is two person numbers, A,B");
                }
                relationship.emplace(a, b);
            } else if (option == "--living-years") {
                const std::optional<int> years = ParseNumberInRange(value, 1, 200);
                if (!years) {
                    return Fail("--living-years is a number of years from 1 to 200");
                }
                request.livingRule.bornYears = *years;
            } else {
                // The living are hidden unless asked: --hide-living only says so.
                request.hideLiving = option != "--show-living";
            }
            return {};
        });
    if (parsed.outcome == ParsedArguments::Outcome::Help) {
        out << Usage();
        return 0;
    }
    // ParseLayoutArguments does not know that -o is required, so a missing one is caught here and
    // treated like a wrong argument.
    if (parsed.outcome == ParsedArguments::Outcome::Wrong || output.empty()) {
        err << "velkaro-cli publish: "
            << (parsed.outcome == ParsedArguments::Outcome::Wrong ? parsed.problem
                                                                  : "needs -o OUT.html")
            << "\n"
            << Usage();
        return 2;
    }
    FamilyData document;
    FamilyFile facts;
    // Besides the persons, this load is given `facts` to fill; the portrait callbacks below read
    // from it when there is no facts store.
    if (!LoadFamily(path, document, err, nullptr, FamilyRecordLinks::Fill, &facts)) {
        return 1;
    }
    const PersonArray& persons = document.m_persons;
    const LifeEventArray& events = document.m_lifeEvents;
    // The first person of --relationship takes the place of --start, which then has no effect.
    // Without either the value stays -1.
    const long long start = relationship ? relationship->first : options.start;
    // Compared as signed numbers, so that -1 passes. In a file of 62 persons, --relationship 5,80
    // passes the first test and fails the second, and the message names 80; with both numbers too
    // large it names the first.
    if (start >= static_cast<long long>(persons.size()) ||
        (relationship && relationship->second >= static_cast<std::int32_t>(persons.size()))) {
        err << "velkaro-cli publish: no person "
            << (start >= static_cast<long long>(persons.size()) ? start : relationship->second)
            << " (the file holds " << persons.size() << " persons)\n";
        return 1;
    }
    if (request.selectedPerson &&
        static_cast<std::size_t>(*request.selectedPerson) >= persons.size()) {
        err << "velkaro-cli publish: no person " << *request.selectedPerson
            << " to select (the file holds " << PersonsRange(persons.size()) << ")\n";
        return 1;
    }
    const std::int32_t first = start >= 0 ? static_cast<std::int32_t>(start) : 0;
    GraphRequest asked;
    asked.persons = &persons;
    asked.lives = document.m_lifeEvents;
    asked.ties = document.m_parentTies;
    asked.settings = options.settings;
    asked.startPerson = first;
    asked.relationship = relationship;
    asked.maxPlacedPersons = static_cast<std::size_t>(options.maxPersons);
    request.graph = LayOutGraph(asked);
    // Only the time message is known to be wanted here; the loop message is taken from the report
    // once the page is made.
    if (!request.graph->timeMessage.empty()) {
        err << "velkaro-cli publish: warning: " << request.graph->timeMessage << "\n";
    }
    request.ties = document.m_parentTies;
    // A given title is used as it is. Otherwise one is made from the starting person, but only if
    // the file holds persons, because persons[first] does not exist in an empty one.
    if (title) {
        request.title = *title;
    } else if (!persons.empty()) {
        // "Corvel Tellwyn, All in One (Bloodline)"; a living starting person's page is only
        // "Living".
        const bool hidden = request.hideLiving &&
                            LivingPersons(persons, events, Today(),
                                          request.livingRule)[static_cast<std::size_t>(first)];
        // `hidden` comes from the same livingRule that goes to the page, so --living-years affects
        // the title as well.
        request.title =
            hidden ? std::string(kLivingName)
                   : DisplayName(persons[static_cast<std::size_t>(first)]) + ", " +
                         std::string(relationship ? "Relationship"
                                                  : GraphTypeName(options.settings.m_nGraphType));
    }
    request.version = VELKARO_VERSION;
    // With portraits, the persons shown by name bring their photos and facts along: from the
    // GEDCOM file's facts, or the document's facts file.
    PageDescriptions described;
    // Stays null unless the file is a document whose facts file opens; the callbacks below choose
    // their source by it.
    std::unique_ptr<FactsStore> store;
    // The family callback returns addresses of these elements, and a deque keeps them valid while
    // more are added at the end.
    std::deque<FamilyFacts> storedFamilies;
    if (options.settings.m_portraits) {
        if (IsDocumentPath(path)) {
            if (Outcome<std::unique_ptr<FactsStore>> opened = OpenFactsOf(path)) {
                store = std::move(opened.Value());
            }
        }
        described.portraits = std::make_shared<PortraitBook>(
            document.m_portraitLinks, std::make_shared<PortraitFiles>(document.m_portraitsFrom));
        described.persons = &persons;
        // Facts that cannot be read count as absent and do not end the run. Without a store, the
        // cast makes a negative number huge, so the one comparison turns away numbers on both
        // sides of the range.
        described.personFacts = [&](std::int32_t person) -> std::optional<PersonFacts> {
            if (store) {
                Outcome<PersonFacts> read = store->Person(person);
                return read ? std::optional(std::move(read.Value())) : std::nullopt;
            }
            return static_cast<std::size_t>(person) < facts.persons.size()
                       ? std::optional(facts.persons[static_cast<std::size_t>(person)])
                       : std::nullopt;
        };
        // Null stands for a failed read and for an absent family alike. Other results point into
        // `facts` or `storedFamilies`, so callers must not keep them past this function.
        described.family = [&](std::int32_t number) -> const FamilyFacts* {
            if (!store) {
                return facts.Family(number);
            }
            Outcome<std::optional<FamilyFacts>> read = store->Family(number);
            return read && read.Value() ? &storedFamilies.emplace_back(std::move(*read.Value()))
                                        : nullptr;
        };
        request.describePersons = [&described](PublishedGraph& page) {
            DescribePagePersons(page, described);
        };
    }
    // The data folder is found from the program's own place, which Qt knows once it runs.
    std::unique_ptr<QCoreApplication> application;
    // Creates a Qt application only if the process has none. `application` is declared outside
    // this block so that it still exists when ProgramDataFolder is called, and it ends with the
    // function.
    if (!QCoreApplication::instance()) {
        // QCoreApplication refers to argc and argv for as long as it lives instead of copying
        // them, so they are static. The name is a writable array because argv holds pointers to
        // non-const char.
        static int argc = 1;
        static char name[] = "velkaro-cli";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    const Outcome<WebViewerFiles> files = ReadWebViewerFiles(ProgramDataFolder() + "/web");
    if (!files) {
        err << "velkaro-cli publish: " << files.Error().Text() << "\n";
        return 1;
    }
    PublishReport report;
    const Outcome<std::string> page = MakeWebPage(persons, events, request, files.Value(), report);
    if (!page) {
        err << "velkaro-cli publish: " << page.Error().Text() << "\n";
        return 1;
    }
    const std::string& html = page.Value();
    if (!report.loopMessage.empty()) {
        err << "velkaro-cli publish: warning: " << report.loopMessage << "\n";
    }
    // This list is read with or without portraits, so `problems` has to point at one from the
    // start. A missing portrait is only a warning: the page is still written.
    for (const std::string& problem : *described.problems) {
        err << "velkaro-cli publish: warning: no portrait for " << problem << "\n";
    }
    if (auto written = WriteFileAtomically(output, html); !written) {
        err << "velkaro-cli publish: " << written.Error().Text() << "\n";
        return 1;
    }
    // Builds one sentence in pieces. The parts on portraits and on linking persons are added only
    // when they apply, so the closing period has to wait until the end.
    out << "Published " << Counted(report.cards, "card") << " to \"" << output << "\", "
        << html.size() << " bytes: " << Counted(report.pagePersons, "person") << " on the page, "
        << report.hiddenPersons << " of them shown as Living"
        << (request.hideLiving ? "" : " (--show-living: the living are shown as they are)");
    if (options.settings.m_portraits) {
        out << "; " << Counted(report.portraits, "portrait") << " in " << report.portraitBytes
            << " bytes";
    }
    if (report.linkPersons > 0) {
        out << "; relationships between them go through " << report.linkPersons
            << " more, held as numbers without a name, date or sex";
    }
    out << ".\n";
    return 0;
}

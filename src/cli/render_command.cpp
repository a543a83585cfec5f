/*
 * Renders a family file to a picture file and can check the result against a reference picture.
 * Control runs in one line through RunRenderCommand: arguments, layout of the family or of one
 * relationship, hiding of living persons, portraits, a memory check, the scene, the file, the
 * comparison. The graph passes through these steps as a shared pointer to const, so the step that
 * changes cards works on a copy. The loaded family has to outlive the selection, living and
 * portrait steps and is let go before the scene is built. Wrong arguments return 2, later failures
 * 1.
 */
#include "cli/render_command.h"

#include <QGuiApplication>

#include <limits>
#include <memory>

#include "base/number_parse.h"
#include "cli/image_reference.h"
#include "cli/layout_command.h"
#include "cli/relationship_command.h"
#include "layout/graph_options.h"
#include "publish/living_persons.h"
#include "publish/published_graph.h"
#include "scene/graph_picture.h"
#include "scene/portrait_book.h"
#include "scene/scene_memory.h"

namespace {

// Put together at run time because GraphOptionsUsage supplies the items for the graph options;
// they follow this command's own.
std::string Usage() {
    std::vector<std::string> items = {"-o OUT.png",
                                      "[layout options, see layout --help]",
                                      "[--view home|top|side|front]",
                                      "[--size WxH]",
                                      "[--select N]",
                                      "[--mark-start]",
                                      "[--hide-living]",
                                      "[--living-years N]",
                                      "[--relationship A,B]",
                                      "[--reference IMAGE [--threshold SHARE]]"};
    for (std::string& item : GraphOptionsUsage(false)) {
        items.push_back(std::move(item));
    }
    return UsageText("velkaro-cli render FILE", items);
}

// The picture written against a reviewed one: a match says so; a difference writes where it is
// beside the picture (OUT.diff.png) and fails.
int CheckAgainstReference(const std::string& output, const std::string& reference, double threshold,
                          std::ostream& out, std::ostream& err) {
    // The reference is opened before any comparing, so a wrong path is reported as unreadable and
    // not as a picture that differs.
    const QImage expected(QString::fromStdString(reference));
    if (expected.isNull()) {
        err << "velkaro-cli render: cannot read the reference \"" << reference << "\"\n";
        return 1;
    }
    // The picture is read back from the file just written, so what is compared has been through
    // the encoder, with any loss a format such as JPEG brings.
    const ImageDifference difference =
        CompareWithReference(QImage(QString::fromStdString(output)), expected, 24, threshold);
    if (difference.matches) {
        out << "Matches \"" << reference << "\" (" << difference.differing << " pixels differ).\n";
        return 0;
    }
    // Cuts at the last dot: "out/tree.png" gives "out/tree.diff.png". The difference is a PNG
    // whatever the format of the output.
    const std::string pictured = output.substr(0, output.rfind('.')) + ".diff.png";
    // A comparison may come without a picture, and saving may fail. Either way the difference is
    // still reported and 1 returned; just the part saying where is dropped.
    const bool written =
        !difference.picture.isNull() && difference.picture.save(QString::fromStdString(pictured));
    err << "velkaro-cli render: the picture differs from \"" << reference
        << "\": " << difference.message
        << (written ? "; where: \"" + pictured + "\"" : std::string()) << "\n";
    return 1;
}

}  // namespace

int RunRenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    LayoutOptions options;
    options.layoutOnly = false;  // the options of the picture as well
    std::string path;
    std::string output;
    std::string view = "home";
    int width = 1280;
    int height = 1024;
    bool markStart = false;
    bool hideLiving = false;
    LivingRule livingRule;
    std::optional<std::int32_t> select;
    std::optional<std::pair<std::int32_t, std::int32_t>> relationship;
    std::string reference;
    // A share of the pixels, not a count: at the default 1280 x 1024 there are 1,310,720 pixels,
    // so 0.002 lets about 2,621 of them differ.
    double threshold = 0.002;
    const ParsedArguments parsed = ParseLayoutArguments(
        args, options, path,
        {{"-o", OptionKind::Value},
         {"--view", OptionKind::Value},
         {"--size", OptionKind::Value},
         {"--select", OptionKind::Value},
         {"--relationship", OptionKind::Value},
         {"--living-years", OptionKind::Value},
         {"--hide-living", OptionKind::Switch},
         {"--mark-start", OptionKind::Switch},
         {"--reference", OptionKind::Value},
         {"--threshold", OptionKind::Value}},
        [&](const std::string& option, const std::string& value) -> Outcome<> {
            if (option == "-o") {
                output = value;
            } else if (option == "--view") {
                if (value != "home" && value != "top" && value != "side" && value != "front") {
                    return Fail("--view is home, top, side or front");
                }
                view = value;
            } else if (option == "--size") {
                if (!ParseSizeInRange(value, 16, 8192, width, height)) {
                    return Fail("--size is WIDTHxHEIGHT, each from 16 to 8192");
                }
            } else if (option == "--select") {
                // Just the form of the number is checked here; whether the file has such a person
                // can't be known until it is loaded.
                select = ParseNumberInRange(value, 0, std::numeric_limits<std::int32_t>::max());
                if (!select) {
                    return Fail("--select is a person's number");
                }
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
                // Changes the rule but does not turn hiding on: without --hide-living the rule is
                // not used.
                livingRule.bornYears = *years;
            } else if (option == "--hide-living") {
                hideLiving = true;
            } else if (option == "--reference") {
                reference = value;
            } else if (option == "--threshold") {
                const std::optional<double> share = ParseNumberInRange(value, 0.0, 1.0);
                if (!share) {
                    return Fail("--threshold is the share of pixels that may differ, from 0 to 1");
                }
                threshold = *share;
            } else {
                // The last branch takes whatever the tests above did not, so an option added to
                // the list needs its own branch before this one, or it would mark the start.
                markStart = true;  // --mark-start
            }
            return {};
        });
    if (parsed.outcome == ParsedArguments::Outcome::Help) {
        out << Usage();
        return 0;
    }
    // The format is settled from the file name before the family is loaded, so a wrong ending
    // costs no layout. A parsing problem or a missing -o is left to the next check, which also
    // prints the usage.
    if (parsed.outcome == ParsedArguments::Outcome::Run && !output.empty() &&
        PictureFormatOf(output).empty()) {
        err << "velkaro-cli render: cannot write \"" << output
            << "\": a picture is written as PNG (.png), JPEG (.jpg, .jpeg) or WebP (.webp)\n";
        return 2;
    }
    if (parsed.outcome == ParsedArguments::Outcome::Wrong || output.empty()) {
        err << "velkaro-cli render: "
            << (parsed.outcome == ParsedArguments::Outcome::Wrong ? parsed.problem
                                                                  : "needs -o OUT.png")
            << "\n"
            << Usage();
        return 2;
    }
    std::shared_ptr<const Graph> graph;
    // Filled by whichever of the two loaders runs, and read below for the selection, the living
    // and the portraits.
    FamilyData family;
    // The graph of how A is related to B, or the layout's.
    if (relationship
            ? !LoadAndLayOutRelationship(path, options.settings, relationship->first,
                                         relationship->second, graph, err, "render", &family)
            : !LoadAndLayOut(path, options, graph, err, "render", &family)) {
        return 1;
    }
    // A picture meant for sharing shows the living as a published page does.
    if (select && static_cast<std::size_t>(*select) >= family.m_persons.size()) {
        // Persons count from 0, so with 5 in the file 4 is the last that can be selected. The
        // option's range rules out negatives, which would turn into huge values in the cast.
        err << "velkaro-cli render: no person " << *select << " to select (the file holds "
            << PersonsRange(family.m_persons.size()) << ")\n";
        return 1;
    }
    std::size_t hidden = 0;
    std::vector<bool> living;
    if (hideLiving) {
        // One flag list serves both the cards and the portraits, so the two agree on who is
        // hidden. It stays empty without --hide-living.
        living = LivingPersons(family.m_persons, family.m_lifeEvents, Today(), livingRule);
        // The graph is const behind its pointer, so the cards are changed on a copy, which then
        // takes its place for the steps below.
        auto shown = std::make_shared<Graph>(*graph);
        hidden = HideLivingOnCards(*shown, family.m_persons, living, family.m_lifeEvents);
        graph = std::move(shown);
    }
    // The portraits of those shown by name (a card shown as "Living" shows no face).
    std::shared_ptr<PortraitBook> portraits;
    if (graph->settings.m_portraits) {
        // Moves the portrait links out of the family, so nothing after this may read them there.
        // It has to follow the living step, whose flags decide which portraits are left out.
        portraits = PortraitBook(std::move(family.m_portraitLinks),
                                 std::make_shared<PortraitFiles>(family.m_portraitsFrom))
                        .Without(living);
    }
    // The last use of the family: what is needed from here on is in the graph and the portrait
    // book. Code that reads persons or life events belongs above this line.
    family.DeleteContents();
    // Refused before anything is built: a graph beyond the budget would run for minutes and
    // could take all the machine's memory.
    const std::uint64_t needed = EstimatedGraphBytes(graph->persons, graph->relationships.size());
    if (needed > SceneMemoryBudget()) {
        err << "velkaro-cli render: "
            << GraphTooLargeText(graph->persons.size(), needed, SceneMemoryBudget())
            << " (--above, --below), or --max-persons sets how many it may place\n";
        return 1;
    }

    // Fonts need a GUI application; the offscreen platform needs no display.
    std::unique_ptr<QGuiApplication> application;
    // An application that already exists is used as it is, since Qt allows one per process. One
    // made here is declared before the scene and so is destroyed after it.
    if (!QGuiApplication::instance()) {
        // A platform chosen in the environment is kept. The default has to be set before the
        // application is constructed, which is when Qt reads it.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        // Qt keeps a reference to argc and the argv pointer for the application's lifetime, so
        // they are static and not temporaries of this block.
        static int argc = 1;
        static char name[] = "velkaro-cli";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QGuiApplication>(argc, argv);
    }

    OffscreenGraphRequest request;
    request.width = width;
    request.height = height;
    // The option's check let four names through, so the final case is "home".
    request.view = view == "top"     ? CameraMotion::TopView
                   : view == "side"  ? CameraMotion::SideView
                   : view == "front" ? CameraMotion::FrontView
                                     : CameraMotion::HomeView;
    request.markStart = markStart;
    request.select = select;
    request.portraits = portraits;
    // Both counts are taken now because the graph is moved into the scene below, after which this
    // pointer is empty and the closing message could not read them.
    const std::size_t persons = graph->persons.size();
    const std::size_t lines = graph->relationships.size();
    OffscreenGraphReport report;
    // The callback passes notes to err as they come. They don't decide the outcome; an empty
    // result does.
    const OpenedGraph scene = OpenOffscreenGraph(
        std::move(graph), request,
        [&](const std::string& text) { err << "velkaro-cli render: " << text << "\n"; }, report);
    if (!scene) {
        err << "velkaro-cli render: " << scene.Error().Text() << "\n";
        return 1;
    }
    // The request got a copy of the pointer, so the book can still be asked here what went wrong
    // while the scene was opened. A portrait problem is a warning and leaves the exit code alone.
    if (portraits) {
        for (const std::string& problem : portraits->TakeProblems()) {
            err << "velkaro-cli render: warning: a placeholder for " << problem << "\n";
        }
    }
    if (const Outcome<> written = WriteGraphPicture(*scene.Value(), output); !written) {
        err << "velkaro-cli render: " << written.Error().Text() << "\n";
        return 1;
    }
    out << "Rendered " << Counted(persons, "person") << " and " << Counted(lines, "line") << ", "
        << width << " x " << height << ", with " << report.deviceName << " to \"" << output << "\""
        << (hideLiving ? ", " + Counted(hidden, "person") + " shown as Living" : "") << ".\n";
    // The picture is already written at this point, so a mismatch returns 1 but leaves the file in
    // place for a look.
    return reference.empty() ? 0 : CheckAgainstReference(output, reference, threshold, out, err);
}

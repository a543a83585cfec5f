// A family's graph as one web page: the page's template with the viewer's scripts and the
// packed graph inside, so that the file works from a disk or any web host, offline.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "base/outcome.h"
#include "family/family_ties.h"
#include "family/person.h"
#include "layout/graph_settings.h"
#include "publish/living_persons.h"
#include "publish/published_graph.h"

// The files of the web viewer, as the build makes them (the data folder's "web" folder).
struct WebViewerFiles {
    std::string page;    // page.html, with @VELKARO_...@ places
    std::string module;  // velkaro_web.js: the WebAssembly viewer
    std::string viewer;  // viewer.js: the drawing and the page's controls
};

// Reads page.html, velkaro_web.js and viewer.js from `folder`.
Outcome<WebViewerFiles> ReadWebViewerFiles(const std::string& folder);

struct PublishRequest {
    // The graph the page shows, as laid out (LayOutGraph): the window's own, or the command
    // line's.
    std::shared_ptr<const Graph> graph;
    PageView view = PageView::Home;
    std::optional<PagePose> pose;
    std::optional<std::int32_t> selectedPerson;
    std::string title;
    // Private unless asked: the living are shown as "Living" (see LivingPersons).
    bool hideLiving = true;
    LivingRule livingRule;
    // The day the living are judged on: today, unless given.
    std::optional<CalendarDate> today;
    // Who is living (one entry a person), where the caller has decided it already with
    // LivingPersons; else MakeWebPage decides.
    std::optional<std::vector<bool>> living;
    // The family's parent ties, when known (as long-lived as the family): the page's
    // relationships go through adoptive, step and foster families as the windows' do.
    std::span<const ParentTie> ties;
    // Adds what the family's files tell of the persons the page shows by name (their
    // portraits and facts: see PublishedGraph::namedFrom), before the page is packed.
    std::function<void(PublishedGraph& page)> describePersons;
    std::string version;
};

struct PublishReport {
    std::size_t cards = 0;
    std::size_t pagePersons = 0;    // the persons on the cards, all the page holds
    std::size_t hiddenPersons = 0;  // of them, those shown as "Living"
    // The anonymous numbers beyond the cards that relationships between them go through.
    std::size_t linkPersons = 0;
    std::size_t dataBytes = 0;  // the packed graph, before base64
    std::size_t portraits = 0;  // the persons whose portraits the page holds
    std::size_t portraitBytes = 0;
    std::string loopMessage;
};

// Tells how far publishing has come (0 to 100); false stops it.
using PublishProgress = bool (*)(void* context, int percent);

// The page of the graph `request` asks of `family` (the living shown as "Living", when asked;
// `events` is the family's life events, one a person, or none). Fails on an empty graph, a
// viewer file that would break the page, packing that failed, or when `progress` stopped it
// ("stopped").
Outcome<std::string> MakeWebPage(const PersonArray& family, const LifeEventArray& events,
                                 const PublishRequest& request, const WebViewerFiles& files,
                                 PublishReport& report, PublishProgress progress = nullptr,
                                 void* progressContext = nullptr);

// Text as HTML shows it: & < > " ' written as references.
std::string HtmlEscaped(const std::string& text);
// RFC 4648 base64.
std::string Base64(std::string_view bytes);

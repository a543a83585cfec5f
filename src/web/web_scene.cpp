/*
 * Turns a published page's data into flat float arrays for drawing, and moves a camera around
 * them. Load fills the cards, lines, labels and ruler and creates the frames and family links that
 * the other methods use, so it has to succeed first. After that Step runs once a frame and
 * advances motions, presets and flights, while the pointer and key methods change the state it
 * works on. A card's index is the common key: it finds its four floats in m_cards, its place in
 * m_places and its person in m_cardPersons. FollowGraphDepth sets the clipping planes from the
 * camera's place, and projection and picking both use those planes, so what is drawn and what is
 * hit agree.
 */
#include "web/web_scene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <tuple>

#include "family/person_name.h"
#include "family/person_search.h"
#include "kinship/relationship_name.h"
#include "navigation/view_placing.h"
#include "rm/pick.h"
#include "scene/card_look.h"
#include "scene/scene_geometry.h"
#include "scene/time_ruler_geometry.h"

namespace {

// The card's box (the card mesh, 1.8 x 0.45 x 0.3 round its middle).
constexpr rm::Vector kCardMin{-0.9f, -0.225f, -0.15f};
constexpr rm::Vector kCardMax{0.9f, 0.225f, 0.15f};

struct LineColour {
    float red, green, blue;
};
// Indexed by a line's mesh number, 0 to 2, so the order has to follow the meshes.
constexpr LineColour kLineColours[] = {
    {1.0f, 0.9f, 0.33f}, {0.95f, 0.1f, 0.95f}, {0.2f, 1.0f, 0.05f}};
constexpr LineColour kPathColour{1.0f, 0.5f, 0.0f};
constexpr LineColour kSamePersonColour{0.6f, 0.6f, 0.6f};

// Cells run row by row: cell 7 is row 1, column 3. CellsOf writes the same order, so a matrix
// survives the way there and back.
rm::Matrix MatrixOf(const std::array<float, 16>& cells) {
    rm::Matrix m;
    for (int i = 0; i < 16; ++i) {
        m.At(i / 4, i % 4) = cells[static_cast<std::size_t>(i)];
    }
    return m;
}

std::array<float, 16> CellsOf(const rm::Matrix& m) {
    std::array<float, 16> cells{};
    for (int i = 0; i < 16; ++i) {
        cells[static_cast<std::size_t>(i)] = m.At(i / 4, i % 4);
    }
    return cells;
}

}  // namespace

bool WebScene::HalfTurned() const {
    return GraphTypeOf(m_page.settings) == GraphType::AncestorHalfTurned;
}

// A page that cannot be read returns before any member is touched. The arrays are filled by
// appending, so this expects a scene that holds no graph yet.
Outcome<> WebScene::Load(std::string_view pageData) {
    Outcome<PublishedGraph> page = ReadPublishedGraph(pageData);
    if (!page) {
        return page.Error();
    }
    m_page = std::move(page.Value());
    Graph graph = PageGraph(m_page);
    m_loopMessage = graph.loopMessage;
    // The settings the graph was built with replace the page's, because HalfTurned and StartCards
    // read them from m_page later.
    m_page.settings = graph.settings;
    m_links = std::make_unique<FamilyLinks>(m_page.persons, m_page.ties);
    const GraphType type = GraphTypeOf(graph.settings);
    const SceneScale scale =
        GetSceneScale(type, graph.settings.m_fDistanceX, graph.settings.m_fDistanceY,
                      graph.settings.m_fDistanceZ);
    // Cards alike (the same lines, sex, border and portrait) share a label, as in the 3D
    // window.
    std::map<std::tuple<std::string, std::string, std::string, std::string, bool, int>, std::size_t>
        labels;
    // Person number to index in the page's portraits; emplace keeps the first if a person has two.
    // With portraits switched off the map stays empty and each label gets -1.
    std::map<std::int32_t, int> portraits;
    if (graph.settings.m_portraits) {
        for (std::size_t i = 0; i < m_page.portraits.size(); ++i) {
            portraits.emplace(m_page.portraits[i].person, static_cast<int>(i));
        }
    }
    SceneExtent extent;
    for (const CGraphPerson& p : graph.persons) {
        // The card at the origin of the graph is the starting person's and gets the border.
        const bool start = p.m_x == 0 && p.m_y == 0 && p.m_z == 0;
        const auto portrait = portraits.find(p.m_number);
        const int shown = portrait == portraits.end() ? -1 : portrait->second;
        // The size before the insertion is the index a new label will have. Cards A, B, A get
        // labels 0, 1 and 0, and m_labels ends with two entries.
        const auto [at, added] = labels.try_emplace(
            {p.m_strFirstName, p.m_strLastName, p.m_strDates, p.m_strSex, start, shown},
            m_labels.size());
        if (added) {
            m_labels.push_back(
                Label{{p.m_strFirstName, p.m_strLastName, p.m_strDates}, p.m_strSex, start, shown});
        }
        // Four floats a card: its scaled position and the index of its label. CardInTree and the
        // lifespans read them back at card * 4, so the layout has to stay the same in all three
        // places.
        m_cards.insert(m_cards.end(), {p.m_x * scale.x, p.m_y * scale.y, p.m_z * scale.z,
                                       static_cast<float>(at->second)});
        m_places.push_back({p.m_x, p.m_y, p.m_z});
        m_cardPersons.push_back(p.m_number);
        // The extent stays in unscaled graph places until the ruler is done, because the
        // lifespans' deathY values it is compared with are unscaled too.
        extent.Include(p.m_x, p.m_y, p.m_z);
    }
    for (const CGraphRelationship& line : graph.relationships) {
        const std::optional<LinePlacement> place = PlaceRelationship(line, type, scale);
        // A relationship that gets no placement draws nothing, so there can be fewer lines than
        // relationships.
        if (!place) {
            continue;
        }
        rm::Matrix frame =
            place->rotated ? rm::Matrix::Rotation(place->axis, place->angle) : rm::Matrix();
        frame.SetTranslationPart(place->position);
        rm::Matrix stretch;
        stretch.At(0, 0) = place->scale.x;
        stretch.At(1, 1) = place->scale.y;
        stretch.At(2, 2) = place->scale.z;
        // Points are row vectors, so the left matrix works first: the mesh is stretched along its
        // own axes, then turned and moved. The other order would stretch the line's position as
        // well.
        const std::array<float, 16> cells = CellsOf(stretch * frame);
        // Twenty floats a line: sixteen for the matrix, three for the colour and one for the mesh.
        // The exported line count divides by 20.
        m_lines.insert(m_lines.end(), cells.begin(), cells.end());
        const int mesh = static_cast<int>(place->mesh);
        // A link between cards of the same person wins over the path's colour, and the path wins
        // over the colour of the mesh.
        const LineColour colour = place->samePerson ? kSamePersonColour
                                  : place->path     ? kPathColour
                                                    : kLineColours[mesh];
        m_lines.insert(m_lines.end(),
                       {colour.red, colour.green, colour.blue, static_cast<float>(mesh)});
    }
    // Appends a rod in the same twenty floats as a relationship, so rods are counted and drawn as
    // lines.
    const auto addRod = [&](const rm::Matrix& frame, rm::Vector stretchBy, int mesh,
                            rm::Color colour) {
        rm::Matrix stretch;
        stretch.At(0, 0) = stretchBy.x;
        stretch.At(1, 1) = stretchBy.y;
        stretch.At(2, 2) = stretchBy.z;
        const std::array<float, 16> cells = CellsOf(stretch * frame);
        m_lines.insert(m_lines.end(), cells.begin(), cells.end());
        m_lines.insert(m_lines.end(),
                       {colour.red, colour.green, colour.blue, static_cast<float>(mesh)});
    };
    // In time: the lifespans' rods (as the window hangs them from the cards), and the ruler at
    // the graph's side with its labels.
    const bool white = m_page.settings.m_nBackground != 0;
    for (const CardLifespan& life : graph.lifespans) {
        // Keeps the reads of m_cards below within the array.
        if (life.card >= m_places.size()) {
            continue;
        }
        const rm::Vector card{m_cards[life.card * 4], m_cards[life.card * 4 + 1],
                              m_cards[life.card * 4 + 2]};
        // The card's position is scaled already, so the death's height is scaled here to match it.
        if (const std::optional<TimeRulerRod> rod =
                LifespanRod(card, life.deathY * scale.y, white)) {
            addRod(rm::Matrix::Translation(rod->at), rod->scale, 0, rod->colour);
        }
    }
    if (graph.yearAtOrigin) {
        // A lifespan can reach below the lowest card. With cards down to -3 and a death at -3.6,
        // the marks start from -3.6.
        float lowest = extent.minY;
        for (const CardLifespan& life : graph.lifespans) {
            lowest = std::min(lowest, life.deathY);
        }
        const std::vector<TimeMark> marks = TimeMarks(*graph.yearAtOrigin, lowest, extent.maxY);
        // A scaled copy for placing the ruler; the extent itself is scaled further down.
        SceneExtent scaled = extent;
        scaled.Scale(scale);
        const bool turned = type == GraphType::AncestorHalfTurned;
        const TimeRulerRods rods = MakeTimeRulerRods(marks, scaled, scale.y, turned, white);
        // The ruler stands at the graph's side, before the starting person's plane; its x runs
        // along the graph's across axis (z for the half-turned graph).
        const float across = (turned ? scaled.minZ : scaled.minX) - kTimeRulerSide;
        rm::Matrix ruler =
            turned ? rm::Matrix::Rotation({0, 1, 0}, -std::numbers::pi_v<float> / 2) : rm::Matrix();
        ruler.SetTranslationPart(turned ? rm::Vector{-kTimeRulerMargin, 0, across}
                                        : rm::Vector{across, 0, -kTimeRulerMargin});
        // The same mesh numbers that relationship lines carry in their last float.
        const auto meshOf = [](TimeRulerRod::Mesh mesh) {
            return mesh == TimeRulerRod::Mesh::Upright  ? 0
                   : mesh == TimeRulerRod::Mesh::AlongZ ? 1
                                                        : 2;
        };
        // The page draws what the window draws from afar: the quarter centuries' parts are
        // for the near view.
        for (const TimeRulerRod& rod : rods.ruler) {
            if (rod.shows != TimeRulerRod::Shows::WithQuarters) {
                // The rod is placed on the ruler first, then turned and moved with it.
                addRod(rm::Matrix::Translation(rod.at) * ruler, rod.scale, meshOf(rod.mesh),
                       rod.colour);
            }
        }
        for (const TimeRulerRod& rod : rods.planes) {
            if (rod.shows != TimeRulerRod::Shows::WithQuarters) {
                // The planes' places are used as they are, without the ruler's turn and shift.
                addRod(rm::Matrix::Translation(rod.at), rod.scale, meshOf(rod.mesh), rod.colour);
            }
        }
        const rm::Color text = TimeRulerLookFor(white).ruler;
        m_rulerColour = {text.red, text.green, text.blue};
        for (const TimeMark& mark : marks) {
            // Only decades get a label, of five floats: the position, the year and 1 for a
            // century. The exported label count divides by 5. The position goes through the
            // ruler's matrix, so labels follow a turned ruler.
            if (mark.decade) {
                const rm::Vector at =
                    ruler.TransformPoint({kTimeRulerLabelOffset, mark.height * scale.y, 0});
                m_rulerLabels.insert(
                    m_rulerLabels.end(),
                    {at.x, at.y, at.z, static_cast<float>(mark.year), mark.century ? 1.0f : 0.0f});
            }
        }
    }
    // From here on the extent is in the units of m_cards, as the navigator and ZoomTowards need
    // it.
    extent.Scale(scale);
    m_navigator.Motions().SetBounds(extent, ComputeHomeValues(type, extent));
    // Set before the opening view below, since the home view may fit the camera to PlacedCards,
    // which uses the scale.
    m_scale = scale;

    m_scene = rm::Frame::CreateRoot();
    // Camera and tree are siblings under the root, so either can move without carrying the other
    // along.
    m_camera = m_scene->CreateChild();
    m_tree = m_scene->CreateChild();
    // A stored pose is taken as it is and leaves m_openingView empty, so a resize does not frame
    // it anew.
    if (m_page.pose) {
        m_camera->AddTransform(rm::Combine::Replace, MatrixOf(m_page.pose->camera));
        m_tree->AddTransform(rm::Combine::Replace, MatrixOf(m_page.pose->tree));
        m_frontClip = m_page.pose->front;
        m_backClip = m_page.pose->back;
        m_field = m_page.pose->field;
    } else {
        // In the order of the page's own view numbers, where top comes before side; CameraMotion
        // has side before top.
        static constexpr CameraMotion kViews[] = {CameraMotion::HomeView, CameraMotion::TopView,
                                                  CameraMotion::SideView, CameraMotion::FrontView};
        // Set before the call, because Preset forgets an opening view that differs from the one it
        // is given.
        m_openingView = kViews[static_cast<int>(m_page.view)];
        Preset(*m_openingView);
    }
    if (m_page.selectedPerson) {
        // The person's first card is selected; someone with no card on the graph leaves nothing
        // selected.
        const auto card =
            std::find(m_cardPersons.begin(), m_cardPersons.end(), *m_page.selectedPerson);
        if (card != m_cardPersons.end()) {
            m_selected = static_cast<std::size_t>(card - m_cardPersons.begin());
        }
    }
    // The planes in use start from the page's values; the next Step that does any work fits them
    // to the graph's depth.
    m_front = m_frontClip;
    m_back = m_backClip;
    m_viewField = m_field;
    return {};
}

CameraRig WebScene::Rig() const {
    return {m_scene.get(), m_camera, m_tree, HalfTurned()};
}

CardPlaces WebScene::PlacedCards() const {
    // The half-turned graph's card is turned a quarter about y.
    const bool turned = HalfTurned();
    // A quarter turn swaps the box's x and z: the corner (-0.9, -0.225, -0.15) becomes (-0.15,
    // -0.225, -0.9). No signs change, because the box is symmetric about its middle.
    return {m_places, m_scale, turned ? rm::Vector{kCardMin.z, kCardMin.y, kCardMin.x} : kCardMin,
            turned ? rm::Vector{kCardMax.z, kCardMax.y, kCardMax.x} : kCardMax};
}

// Does not check the index; callers pass one below CardCount.
rm::Vector WebScene::CardInTree(std::size_t card) const {
    return {m_cards[card * 4], m_cards[card * 4 + 1], m_cards[card * 4 + 2]};
}

// Holds the planes now in use, so after a camera move it is right only once FollowGraphDepth has
// run.
ViewVolume WebScene::View() const {
    return {m_width, m_height, m_front, m_back, m_viewField};
}

void WebScene::Resize(int width, int height) {
    // Sizes below 1 count as 1, since the projection divides by them. The comparison uses the
    // raised values, so a hidden window that reports 0 by 0 twice is set up once.
    if (std::max(1, width) == m_width && std::max(1, height) == m_height) {
        return;
    }
    m_width = std::max(1, width);
    m_height = std::max(1, height);
    // Until the visitor moves, the page keeps its opening view framed for the window's size
    // (the home view decides by the window what it needs to frame).
    if (m_openingView) {
        Preset(*m_openingView);
    }
    m_redraw = true;
}

float WebScene::ZoomOutReach() const {
    const HomeValues& home = m_navigator.Motions().Home();
    // The half-turned graph is seen along x, so its home distance is homeX.
    return ::ZoomOutReach(HalfTurned() ? home.homeX : home.homeZ, m_backClip);
}

bool WebScene::Step(double nowMs) {
    // The first call has no earlier time and moves nothing. Later steps count at most 250 ms, so a
    // page that was hidden for ten seconds moves on by a quarter second and does not leap.
    const double dtMs = m_lastMs < 0 ? 0 : std::min(nowMs - m_lastMs, 250.0);
    // Kept even when nothing is drawn, so a motion that starts after a quiet minute does not
    // include that minute.
    m_lastMs = nowMs;
    const bool moving = m_navigator.Moving();
    // False tells the page that the picture is unchanged and need not be drawn.
    if (!moving && !m_redraw) {
        return false;
    }
    // Cleared before the work, because fitting the camera in PresetStep may set it again for
    // another frame.
    m_redraw = false;
    const auto ignore = [](const std::string&, std::optional<rm::Result>) {};
    rm::Vector pos;
    m_camera->GetPosition(m_scene.get(), pos);
    m_navigator.MotionStep(Rig(), static_cast<float>(dtMs * 0.001), pos, ZoomOutReach(), ignore);
    PresetStep();
    if (m_navigator.Flying()) {
        // A flight runs on the clock time, not on the capped step. It returns its card on arrival,
        // and that card becomes the selected one.
        if (const std::optional<std::size_t> arrived =
                m_navigator.FlightStep(Rig(), static_cast<std::int64_t>(nowMs))) {
            m_selected = arrived;
        }
    }
    FollowGraphDepth();
    return true;
}

void WebScene::FollowGraphDepth() {
    // Computed afresh from the page's own planes and field, never from the last result, so
    // repeated calls do not drift.
    const ViewVolume planes = PlanesForDepth(m_camera->WorldTransform(), m_tree->WorldTransform(),
                                             m_navigator.Motions().Extent(),
                                             {m_width, m_height, m_frontClip, m_backClip, m_field});
    m_front = planes.front;
    m_back = planes.back;
    m_viewField = planes.field;
}

std::array<float, 16> WebScene::ViewProjection() const {
    const float longer = static_cast<float>(std::max(m_width, m_height));
    // The field is half the longer side's width at the front plane, so this is that half width at
    // distance 1. With 0.5 here and a window of 1600 by 800, halfWidth is 0.5 and halfHeight 0.25.
    const float atDistanceOne = m_viewField / m_front;
    const float halfWidth = atDistanceOne * static_cast<float>(m_width) / longer;
    const float halfHeight = atDistanceOne * static_cast<float>(m_height) / longer;
    rm::Matrix p;
    p.At(0, 0) = 1.0f / halfWidth;
    p.At(1, 1) = 1.0f / halfHeight;
    // Maps the front plane to -1 and the back plane to 1 once divided by w, which the 1 in row 2
    // makes the depth. At depth front the row sums to -front, and divided by front that is -1.
    p.At(2, 2) = (m_back + m_front) / (m_back - m_front);
    p.At(2, 3) = 1.0f;
    p.At(3, 2) = -2.0f * m_back * m_front / (m_back - m_front);
    p.At(3, 3) = 0.0f;
    // Read from left to right: tree to world, world to camera, camera to clip space.
    return CellsOf(m_tree->WorldTransform() * m_camera->WorldTransform().RigidInverse() * p);
}

float WebScene::PixelsPerUnit() const {
    const float longer = static_cast<float>(std::max(m_width, m_height));
    // The longer side in pixels over its full width at depth 1. A side of 1600 pixels and a half
    // width of 0.5 give 1600 pixels a unit.
    return longer / (2 * m_viewField / m_front);
}

std::array<float, 3> WebScene::EyeInTree() const {
    // RigidInverse is enough as long as the tree is only turned and moved, never scaled.
    const rm::Vector eye = m_tree->WorldTransform().RigidInverse().TransformPoint(
        m_camera->WorldTransform().TranslationPart());
    return {eye.x, eye.y, eye.z};
}

void WebScene::SetMotion(CameraMotion motion, bool on) {
    m_navigator.Motions().Set(motion, on);
    m_redraw = true;
}

void WebScene::Key(CameraMotion motion, bool down, bool repeat) {
    // The visitor has taken over, so a later resize no longer brings back the opening view.
    m_openingView.reset();
    if (down) {
        m_navigator.KeyDown(motion, repeat);
    } else {
        m_navigator.KeyUp(motion);
    }
    m_redraw = true;
}

void WebScene::PresetStep() {
    // Asked before the navigator's step, so the answer does not depend on which motions that step
    // leaves on.
    const bool home = m_navigator.Motions().IsOn(CameraMotion::HomeView);
    const auto ignore = [](const std::string&, std::optional<rm::Result>) {};
    m_navigator.PresetStep(Rig(), ignore);
    // Comes before the test below, because View() passes on the planes this sets.
    FollowGraphDepth();
    if (home && HomeViewNeedsFit(m_camera->WorldTransform(), m_tree->WorldTransform(),
                                 PlacedCards(), StartCards(), View())) {
        FitCamera();
    }
}

void WebScene::Preset(CameraMotion view) {
    if (view != m_openingView) {
        m_openingView.reset();
    }
    // Stops everything first, since stopping afterwards would also clear the view just switched
    // on. The step then runs at once, so the camera stands in its place when this returns.
    m_navigator.StopAll();
    m_navigator.Motions().Set(view, true);
    PresetStep();
    m_redraw = true;
}

bool WebScene::FitToView() {
    // Dropped here and not in FitCamera: PresetStep also fits the camera for the opening home
    // view, which has to survive that.
    m_openingView.reset();
    return FitCamera();
}

// When no position can be found the camera stays where it is and the result is false, but the
// motions are stopped all the same.
bool WebScene::FitCamera() {
    m_navigator.Motions().StopAll();
    const std::optional<rm::Vector> position = FitCameraPosition(
        m_camera->WorldTransform(), m_tree->WorldTransform(), PlacedCards(), View());
    if (!position) {
        return false;
    }
    m_camera->SetPosition(nullptr, position->x, position->y, position->z);
    FollowGraphDepth();
    m_redraw = true;
    return true;
}

void WebScene::ZoomTowards(int x, int y, float steps) {
    if (steps == 0) {
        return;
    }
    const rm::Matrix camera = m_camera->WorldTransform();
    // Uses the same planes and field as the projection, so the ray passes through what is drawn at
    // that pixel.
    const rm::Ray ray = rm::RayThroughPixel(camera, m_front, m_viewField, m_width, m_height,
                                            static_cast<float>(x), static_cast<float>(y));
    // What is under the pointer: the card there, else the graph's middle.
    const SceneExtent& e = m_navigator.Motions().Extent();
    const std::optional<std::size_t> card = CardAt(x, y);
    const rm::Vector target = m_tree->WorldTransform().TransformPoint(
        card ? CardInTree(*card)
             : rm::Vector{(e.minX + e.maxX) / 2, (e.minY + e.maxY) / 2, (e.minZ + e.maxZ) / 2});
    const rm::Vector to = ZoomPosition(camera, ray, target, m_front, steps);
    // A motion still running would carry the camera on from the new place at the next step.
    m_navigator.Motions().StopAll();
    m_openingView.reset();
    m_camera->SetPosition(nullptr, to.x, to.y, to.z);
    FollowGraphDepth();
    m_redraw = true;
}

void WebScene::MouseDown(int x, int y) {
    m_openingView.reset();
    m_navigator.StartDrag(x, y);
}

void WebScene::MouseUp() {
    m_navigator.EndDrag();
}

void WebScene::MouseMove(int x, int y) {
    const auto ignore = [](const std::string&, std::optional<rm::Result>) {};
    // The turn happens here, between frames; the clipping planes follow in the next Step, which
    // the redraw flag makes run.
    if (m_navigator.PointerMovedTo(Rig(), x, y, DragTurnPerPixel(View()), ignore)) {
        m_redraw = true;
    }
}

std::optional<std::size_t> WebScene::CardAt(int x, int y) const {
    const rm::Ray inWorld =
        rm::RayThroughPixel(m_camera->WorldTransform(), m_front, m_viewField, m_width, m_height,
                            static_cast<float>(x), static_cast<float>(y));
    // The ray is brought into the tree's frame once, so the cards' places can be used as stored.
    // The planes in use limit the hit to the depth that is drawn.
    return CardOnRay(rm::TransformRay(inWorld, m_tree->WorldTransform().RigidInverse()),
                     PlacedCards(), m_front, m_back);
}

void WebScene::Select(std::optional<std::size_t> card) {
    // An index past the last card clears the selection, as an empty one does.
    m_selected = card && *card < CardCount() ? card : std::nullopt;
    m_redraw = true;
}

std::vector<std::size_t> WebScene::StartCards() const {
    std::vector<std::size_t> cards;
    const std::int32_t start = StartPersonNumber(m_page.settings.m_strStartPerson);
    // A negative number means no starting person and gives an empty list. Otherwise each card with
    // that number is taken, as one person can have several.
    for (std::size_t card = 0; card < CardCount() && start >= 0; ++card) {
        if (m_cardPersons[card] == start) {
            cards.push_back(card);
        }
    }
    return cards;
}

bool WebScene::FlyTo(std::size_t card) {
    if (card >= CardCount()) {
        return false;
    }
    const rm::Matrix camera = m_camera->WorldTransform();
    const rm::Vector at = m_tree->WorldTransform().TransformPoint(CardInTree(card));
    m_openingView.reset();
    // Only sets the flight up from the camera's present place; Step carries it out and selects the
    // card when it arrives.
    m_navigator.StartFlight(camera.TranslationPart(), FlightEnd(camera, at, View()), card);
    m_redraw = true;
    return true;
}

std::string WebScene::CardName(std::size_t card) const {
    // An index past the cards becomes person -1, so it takes the same way as a card without a
    // person's record.
    const std::int32_t person = card < CardCount() ? m_cardPersons[card] : -1;
    if (!m_links->IsPerson(person)) {
        return "Unknown Person";
    }
    return DisplayName(m_links->Person(person));
}

std::string WebScene::CardFacts(std::size_t card) const {
    const std::int32_t person = card < CardCount() ? m_cardPersons[card] : -1;
    // Relies on the facts being sorted by person number. The search stops at the first number not
    // below the one wanted, so equality is tested after it: with facts for 3 and 8, person 5 lands
    // on 8 and gets an empty text.
    const auto found = std::lower_bound(
        m_page.facts.begin(), m_page.facts.end(), person,
        [](const PageFacts& facts, std::int32_t number) { return facts.person < number; });
    return found != m_page.facts.end() && found->person == person ? found->text : std::string();
}

std::string WebScene::Find(std::string_view query, std::size_t most) const {
    // The first card of each person of the graph.
    std::map<std::int32_t, std::size_t> firstCards;
    for (std::size_t card = 0; card < CardCount(); ++card) {
        // try_emplace keeps the entry already there, so a person with several cards is listed
        // once, with the lowest index.
        firstCards.try_emplace(m_cardPersons[card], card);
    }
    PersonSearch search(m_page.persons);
    std::string found;
    std::size_t count = 0;
    for (const std::size_t person : search.Find(query)) {
        const auto card = firstCards.find(static_cast<std::int32_t>(person));
        // The search covers all persons of the page; those without a card are skipped and do not
        // count.
        if (card == firstCards.end()) {
            continue;
        }
        // Counting goes on past the limit so the rest can be told. With 23 found and a limit of
        // 20, there are twenty lines of card, tab and name, then "+3".
        if (++count <= most) {
            found += std::to_string(card->second) + "\t" + CardName(card->second) + "\n";
        }
    }
    // The page says how many it left out.
    if (count > most) {
        found += "+" + std::to_string(count - most) + "\n";
    }
    return found;
}

std::string WebScene::Relationship(std::size_t cardA, std::size_t cardB,
                                   std::string_view language) const {
    if (cardA >= CardCount() || cardB >= CardCount()) {
        return {};
    }
    const std::int32_t a = m_cardPersons[cardA];
    const std::int32_t b = m_cardPersons[cardB];
    if (!m_links->IsPerson(a) || !m_links->IsPerson(b)) {
        return "An unknown person's relationships are not known.";
    }
    // The leading colons name the type, which this method's own name hides.
    const ::Relationship found = FindRelationship(*m_links, a, b);
    // The page holds its card persons' common ancestors beyond the cards without their names.
    const auto onCard = [this](std::int32_t person) {
        return std::find(m_cardPersons.begin(), m_cardPersons.end(), person) != m_cardPersons.end();
    };
    // An unknown language code falls back to English. The sentence comes without its full stop,
    // which is added here.
    return RelationshipSentence(*m_links, found, a, b,
                                LanguageOf(language).value_or(Language::English),
                                NameMarks::Isolated, onCard) +
           ".";
}

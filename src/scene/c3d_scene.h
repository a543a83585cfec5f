// The 3D graph window's scene: the set-up sequence of its rendering objects, building the
// scene from a Graph, the frame tick, fit and zoom, and the statistics overlay, with the
// error boxes of every step. Its parts have a class each: the cards and their labels' detail
// (GraphCards), the outlines of the selected and the start cards (CardSelection), the frame
// clock (FrameClock) and the camera's motions and flights (CameraNavigator). The window
// (C3DView) adds the device menu, sizes, keys and the mouse, and shows the boxes this
// reports; the command line's render uses it with an offscreen device.
//
// Each 3D window has a scene of its own (rendering objects, device, graph), so closing one
// leaves the others working.
#pragma once

#include <QImage>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "layout/graph.h"
#include "navigation/camera_navigator.h"
#include "navigation/view_placing.h"
#include "rm/device.h"
#include "scene/card_look.h"
#include "scene/card_selection.h"
#include "scene/frame_clock.h"
#include "scene/graph_cards.h"
#include "scene/label_painter.h"
#include "scene/portrait_book.h"
#include "scene/scene_geometry.h"
#include "scene/time_ruler.h"

// What a label or statistics surface is made as: its size and texel layout.
struct TextureDescription {
    int width = 0;
    int height = 0;
    rm::PixelFormat pixelFormat;
};

// Where a scene's camera and tree frame stand and what its viewport takes in: another scene of
// the same graph set to it shows what this one shows (a picture of a window is drawn so).
struct ScenePose {
    rm::Matrix camera;  // local to the scene frame
    rm::Matrix tree;    // local to the scene frame
    float front = 8.0f;
    float back = 5000.0f;
    float field = 0.5f;
};

class C3DScene {
public:
    // Shows an error box (caption "Velkaro  3DView", one OK button) and returns when the user
    // has closed it.
    using ErrorBox = std::function<void(const std::string& text)>;
    // Makes a device for the driver `identifier`, `width` x `height` pixels.
    using DeviceFactory = std::function<rm::Result(const std::string& identifier, int width,
                                                   int height, std::unique_ptr<rm::Device>&)>;

    // The scene of its own graph, shared with the document and with pictures and pages made of
    // it: the window keeps showing it when the document gets another one or other persons.
    C3DScene(std::shared_ptr<const Graph> graph, ErrorBox errorBox);
    C3DScene(Graph graph, ErrorBox errorBox)
        : C3DScene(std::make_shared<const Graph>(std::move(graph)), std::move(errorBox)) {}
    ~C3DScene();
    C3DScene(const C3DScene&) = delete;
    C3DScene& operator=(const C3DScene&) = delete;

    // "prefix" + the text of `code`.
    void Report(const std::string& prefix, rm::Result code) const;
    void Report(const std::string& text) const { m_errorBox(text); }
    void SetErrorBox(ErrorBox errorBox) { m_errorBox = std::move(errorBox); }

    // Set-up: the members' initial values, the root object, the frames.
    void InitializeMembers();
    // Creates the scene, camera and stats frames (steps of the window's set-up); false after
    // a failure it has reported.
    bool CreateFrames();
    // (Re)creates the device and the viewport; 0 or the failing call's code (reported, but
    // for a zero size, which returns kBadValue silently).
    rm::Result CreateDeviceAndView(const std::string& identifier, int width, int height);
    // The photos the cards show with the graph option "Portraits" (set before the build).
    void SetPortraits(std::shared_ptr<PortraitBook> portraits) {
        m_cards.SetPortraits(std::move(portraits));
    }
    // Once per scene: it hands the graph's records over to the scene's objects.
    bool BuildScene();
    // The build's first step of its own: the tree frame under the scene frame (the camera's
    // motions turn and move it); false after a reported failure.
    bool CreateTreeFrame();
    // Told how far the build has come (cards and lines done, of all); false stops it: the
    // build then returns false without a box, and BuildCancelled says so.
    using BuildProgress = std::function<bool(std::size_t done, std::size_t total)>;
    void SetBuildProgress(BuildProgress progress) { m_buildProgress = std::move(progress); }
    bool BuildCancelled() const { return m_buildCancelled; }
    // Graphs of more cards than this show the build's progress, with Cancel.
    static constexpr std::size_t kProgressCards = 50000;
    // Device state options, render class then light class; false after a reported failure.
    bool SetStateOptions();
    // Takes the device and viewport away (the window device goes with its window).
    void ReleaseDeviceAndView();

    // Waits for the full labels asked for and puts them in; true when a label changed (the
    // command line's render waits for them before it takes its picture).
    bool FinishLabels();
    // Graphs with more persons than this start with eighth-size labels.
    static constexpr std::size_t kAllFullLabels = GraphCards::kAllFullLabels;
    // At most this many full labels at a time.
    static constexpr std::size_t kMaxFullLabels = GraphCards::kMaxFullLabels;
    std::size_t FullLabelCount() const { return m_cards.FullLabelCount(); }

    // Picking. The card under pixel (x, y) of the viewport (from its top left): the nearest
    // the ray through the pixel meets between the front and the back plane; none when it
    // meets no card (or before the scene is built).
    std::optional<std::size_t> CardAt(int x, int y);
    std::size_t CardCount() const { return m_cards.Count(); }
    // The lines and the different labels the built scene shows (what its memory goes on).
    std::size_t LineCount() const { return m_cards.LineCount(); }
    std::size_t LabelCount() const { return m_cards.LabelCount(); }
    // The number of the person a card shows; -1 for a place nobody stands behind.
    std::int32_t CardNumber(std::size_t card) const { return m_cards.Numbers().at(card); }
    const std::vector<std::int32_t>& CardNumbers() const { return m_cards.Numbers(); }
    // The cards and their labels, and the outlines round the selected and the start cards.
    const GraphCards& Cards() const { return m_cards; }
    // Outlines the card (a rim in kOutlineColor round it), or none; the last selection goes.
    void SelectCard(std::optional<std::size_t> card);
    std::optional<std::size_t> SelectedCard() const { return m_selection.Selected(); }
    // Outlines the starting person's cards as well (the person the graph was asked for, not
    // the card at the origin), or not; the window does from the start.
    void SetStartMarked(bool marked);
    // The outline's colour: cyan, which no label and no line has.
    static constexpr rm::Color kOutlineColor = CardSelection::kOutlineColor;
    // The lines of a relationship's path: orange, which no other line, label or outline has.
    static constexpr rm::Color kPathColor{1.0f, 0.5f, 0.0f, 1.0f};
    // "Same person" lines, to a person's only card: grey, which no other line, label or
    // outline has, and which shows on black and on white.
    static constexpr rm::Color kSamePersonColor{0.6f, 0.6f, 0.6f, 1.0f};

    // Fit to view: moves the camera, as it looks now, to where every card is in view with a
    // margin round the graph, as near as that allows; the back plane moves out when the
    // graph is deeper than it. False when there is nothing to fit.
    bool FitToView();

    // The camera, the tree frame and the planes as they are now (the viewport's, once it is
    // made); none before the camera and the tree frame are made.
    std::optional<ScenePose> Pose() const;
    // Takes another scene's pose: every motion and flight stops there. False without a
    // camera or tree frame, or when the viewport refuses the planes.
    bool SetPose(const ScenePose& pose);

    // The mouse wheel: moves the camera `steps` steps (positive: nearer) along the ray through
    // pixel (x, y), a fifth of the way to what lies under it each step; what is under the
    // pointer stays under it. False when there is no scene to move in.
    bool ZoomTowards(int x, int y, float steps);

    // Flies the camera, as it looks now, to the card in about a second (a smooth move, a
    // step each tick), ending where the card fills a sixth of the view's width, and then
    // selects it. A motion the user starts ends the flight.
    bool FlyToCard(std::size_t card);
    bool Flying() const { return m_navigator.Flying(); }

    // The frame tick without the minimised check; `nowMs` from the frame clock. It draws
    // only when something changed since the last frame (see Animating and RequestRedraw):
    // a still graph costs no drawing.
    bool RenderFrame(std::int64_t nowMs);
    // Whether the next tick must draw: a motion or preset is on, or something asked for a
    // redraw. (The statistics of a still graph are drawn a few times a second.)
    bool Animating() const;
    // Whether a redraw was asked for and not yet drawn.
    bool RedrawPending() const { return m_redraw; }
    // The next tick draws (a new device or size, the camera turned by the mouse).
    void RequestRedraw() { m_redraw = true; }
    // Frames drawn since the scene was made (for tests and the benchmark).
    std::uint64_t FramesDrawn() const { return m_framesDrawn; }
    // The scene's frame clock (tests set it).
    FrameClock& Clock() { return m_clock; }
    rm::Result RenderScene();
    void MotionStep(float dt, rm::Vector pos);
    // The preset views that are on; the home view frames the graph as Fit to View does where
    // it would not show the starting person's card whole or would leave most of the graph
    // outside the window.
    void PresetStep();
    // A motion's key went down (or repeated) or up: see CameraNavigator::KeyDown.
    void KeyDown(CameraMotion motion, bool repeat);
    void KeyUp(CameraMotion motion);
    void ReleaseKeys();
    // The cards of the person the graph was asked for.
    std::vector<std::size_t> StartCards() const;
    // The pointer moved, the left button held or not (graph type 0 ignores the mouse).
    void PointerMovedTo(int x, int y);
    void StartDrag(int x, int y);
    void EndDrag();
    // The "Stats" command.
    void ToggleStats();
    // The window's end: the tree frame's children go, then every rendering object.
    void OnDestroy();

    // The graph shown; once built, its records only where another (the document) shares it.
    const Graph& GetGraph() const { return *m_graph; }
    const std::shared_ptr<const Graph>& SharedGraph() const { return m_graph; }
    rm::Root& GetRoot() { return m_root; }
    void SetDeviceFactory(DeviceFactory factory) { m_deviceFactory = std::move(factory); }
    // The program's mesh folder; false when there is none (SetMeshSearchPath reports why).
    void SetMeshSearchPath();

    // What the scene is made of, to look at (the window, the picture export and the tests):
    // the tree frame is a child of the scene frame and parent of every person and line; the
    // camera is a child of the scene; the stats frame of the camera. Null before the set-up
    // made them. Pose and SetPose place the camera and the tree frame.
    const rm::Frame* SceneFrame() const { return m_pScene.get(); }
    const rm::Frame* Camera() const { return m_pCamera; }
    const rm::Frame* TreeFrame() const { return m_pTreeFrame; }
    const rm::Frame* StatsFrame() const { return m_pStatsFrame; }
    const rm::Viewport* Viewport() const { return m_pViewport.get(); }
    // The device the scene draws on: the window shows it, the picture export reads it back.
    rm::Device* Device() const { return m_pDevice.get(); }
    bool StatsShown() const { return m_bShowStats; }

    // The viewport made anew at `width` x `height` of the device, with the scene's planes: at
    // set-up, and when the window shrinks within its device. At set-up a failure
    // takes the device away too; on a resize a plane that fails is reported and the viewport
    // kept. 0 or the failing call's code (reported).
    enum class ViewportUse { SetUp, Resize };
    rm::Result MakeViewport(int width, int height, ViewportUse use);

    // A graph laid out in time: the year at height 0, the ruler, the year at the height of
    // pixel (x, y) (of the card there, else where the pointer's ray meets the upright plane
    // through the graph's middle), and a flight to a year's height (the camera keeps its
    // distance and looks as it looks). None and false for a graph of generations.
    std::optional<int> YearAtOrigin() const { return m_yearAtOrigin; }
    const TimeRuler& Ruler() const { return m_ruler; }
    std::optional<int> YearAtPixel(int x, int y);
    bool FlyToYear(int year);

    // The camera's motions and preset views, and the graph's extent and home values.
    CameraNavigation& Navigation() { return m_navigator.Motions(); }
    const CameraNavigation& Navigation() const { return m_navigator.Motions(); }

private:
    // The first card format of 16 bits without alpha the device offers; none (after a box)
    // when it offers none.
    TextureDescription GetTextureFormat(rm::Device& device);
    // A person's card and a relationship's line on the tree frame; false after a box.
    bool WritePerson(rm::MeshBuilder& personBuilder, const TextureDescription& description,
                     rm::Frame& treeFrame, const CGraphPerson& person);
    bool WriteRelationship(rm::MeshBuilder& childLine, rm::MeshBuilder& marriageLine,
                           rm::MeshBuilder& siblingLine, rm::Frame& treeFrame, float x1, float y1,
                           float z1, char kind, float x2, float y2, float z2, bool path = false);
    // Large graphs: persons near the camera get their full label, the others an eighth-size
    // one (at the distances they are seen from, nothing more shows). Run by the tick: the
    // cards put in the full labels painted since the last time (on a thread of their own),
    // and ask for those the camera now needs. True when a label changed.
    bool UpdateLabelDetail(std::int64_t nowMs);
    // The statistics overlay made anew with the frame rate; false after a box.
    bool UpdateStats(float fps);
    // Sizes the overlay's texture and places the stats frame so that the overlay shows at one
    // texel a pixel in the window's top left corner.
    rm::Result PlaceStatsInWindow(rm::Texture& texture);
    // Takes every visual off the stats frame.
    void RemoveStatsVisuals();
    // Where the camera has gone, the back plane reaches past the graph's far side (however
    // large the graph), and the front plane moves out as far as precision needs and the
    // nearest card allows; with the field, so the view stays as wide. Run before each frame.
    rm::Result FollowGraphDepth();
    // How far the camera may zoom out: 1000 short of this.
    float ZoomOutReach() const;
    // The viewport's size and planes, and the cards' places with their box (the viewport and
    // the cards' box must be there).
    ViewVolume CurrentView() const;
    CardPlaces CardBoxes() const;

    // Rendering objects (see SceneFrame).
    std::unique_ptr<rm::Frame> m_pScene;
    rm::Frame* m_pCamera = nullptr;
    rm::Frame* m_pStatsFrame = nullptr;
    rm::Frame* m_pTreeFrame = nullptr;
    std::unique_ptr<rm::Device> m_pDevice;
    std::unique_ptr<rm::Viewport> m_pViewport;
    TextureDescription m_textureDesc;
    bool m_bShowStats = false;

    // The device's render and light state options; 0 or the failing call's code (reported).
    rm::Result ApplyStateOptions();
    SceneScale CurrentScale() const;
    // A motion, a preset view or a flight is on.
    bool Moving() const;
    // RenderScene, counted; a failure leaves a redraw owed.
    bool DrawFrame();
    // Makes the surface of a label or the statistics: an image of the description's size in
    // its texel layout; kInvalidPixelFormat when the description has none.
    rm::Result CreateSurface(const TextureDescription& description, QImage& surface) const;
    rm::Result TextureFromSurface(const QImage& surface, std::shared_ptr<rm::Texture>& texture);

    // What the navigator moves, and how it reports a failure.
    CameraRig Rig() const;
    FailureReport Reporter() const;
    // Where the card stands in the tree frame (its layout position in scene units).
    rm::Vector CardInTree(std::size_t card) const;
    // Hangs a card showing `mesh` at a layout position; false after a reported failure.
    bool PlaceCard(rm::Frame& treeFrame, const std::shared_ptr<rm::Mesh>& mesh, float x, float y,
                   float z);
    // With "Lifespans": a rod from each card down to its person's death year; false after a
    // reported failure.
    bool WriteLifespans(rm::MeshBuilder& upright);
    GraphCards m_cards;
    CardSelection m_selection;
    TimeRuler m_ruler;
    std::optional<int> m_yearAtOrigin;
    // Relationship meshes by line mesh (3 more for a path's) and scale: lines alike share one
    // (only while the scene is built).
    std::map<std::tuple<int, float, float, float>, std::shared_ptr<rm::Mesh>> m_lineMeshes;
    bool m_redraw = true;
    FrameClock m_clock;
    std::uint64_t m_framesDrawn = 0;

    CameraNavigator m_navigator;
    // The viewport's planes as set up (a viewport made anew gets them); the frame moves them
    // out where the graph reaches beyond (FollowGraphDepth).
    float m_fBackClip = 5000.0f;
    float m_fFrontClip = 8.0f;
    float m_field = 0.5f;
    SceneScaleFactors m_scaleFactors;

    // The graph shown. Its records go once the scene is built: the cards' places and labels
    // hold all that is needed of them.
    std::shared_ptr<const Graph> m_graph;  // never null
    ErrorBox m_errorBox;
    BuildProgress m_buildProgress;
    bool m_buildCancelled = false;
    DeviceFactory m_deviceFactory;
    rm::Root m_root;
};

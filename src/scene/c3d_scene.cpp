/*
 * Turns a Graph into a retained-mode scene: a tree of frames with a camera, a card for each
 * person, rods for relations and lifespans, and a time ruler when the graph has a year at its
 * origin. CreateFrames comes first, then CreateDeviceAndView, whose viewport needs the camera,
 * then BuildScene, which needs both the scene and the device; OnDestroy takes it all down. Graph
 * coordinates become world units by CurrentScale at the moment a frame is placed. Cards with equal
 * labels share a mesh through m_cards, and lines of equal shape share one through m_lineMeshes
 * while the build runs.
 */
#include "scene/c3d_scene.h"

#include <chrono>
#include <cstdio>

#include "base/install_folder.h"
#include "rm/qt_image.h"
#include "scene/label_image.h"
#include "scene/result_code_text.h"
#include "scene/shared_labels.h"

namespace {

// Device state classes and flags the device takes (render and light state, kept).
constexpr int kStateChangeRender = 0x20;
constexpr int kStateChangeLight = 0x40;
constexpr int kStateChangeNonVolatile = 4;

// Picks the QImage format that matches a device's texel layout by its bits per texel. A plain
// 16-bit format gives RGB16, the one TextureFromSurface can hand over without widening. A depth
// other than 16, 24 or 32 gives Format_Invalid, which CreateSurface turns into an error.
QImage::Format ImageFormat(const rm::PixelFormat& format) {
    if (format.rgbBitCount == 16) {
        return format.alpha ? QImage::Format_ARGB4444_Premultiplied : QImage::Format_RGB16;
    }
    if (format.rgbBitCount == 24) {
        return QImage::Format_RGB888;
    }
    return format.rgbBitCount == 32 ? QImage::Format_ARGB32 : QImage::Format_Invalid;
}

}  // namespace

// A null graph is replaced by an empty one, so the other methods read m_graph without checking it.
C3DScene::C3DScene(std::shared_ptr<const Graph> graph, ErrorBox errorBox)
    : m_graph(graph ? std::move(graph) : std::make_shared<const Graph>()),
      m_errorBox(std::move(errorBox)) {
    // CreateDeviceAndView makes its device through this function rather than from the root
    // directly, so the kind of device can differ from this offscreen default. The lambda holds
    // `this`: it is good only while this very object lives at this address.
    m_deviceFactory = [this](const std::string& identifier, int width, int height,
                             std::unique_ptr<rm::Device>& device) {
        return m_root.CreateOffscreenDevice(identifier, width, height, device);
    };
}

C3DScene::~C3DScene() {
    // The viewport refers to the camera and the device: it goes first.
    m_pViewport.reset();
    m_pDevice.reset();
}

void C3DScene::Report(const std::string& prefix, rm::Result code) const {
    m_errorBox(prefix + ResultCodeText(code));
}

// Puts the view back to its starting values and stops the camera's motions. The clip distances
// reach a viewport only through MakeViewport, so setting them here does not change a viewport that
// already exists.
void C3DScene::InitializeMembers() {
    m_bShowStats = false;
    m_navigator.StopAll();
    m_fBackClip = 5000.0f;
    m_fFrontClip = 8.0f;
    m_field = 0.5f;
    m_scaleFactors = SceneScaleFactors{};
}

// Adds the install folder to the places searched for mesh files. It has to run before BuildScene,
// which loads its .x files by bare name. Failure is reported but not returned: the caller goes on.
void C3DScene::SetMeshSearchPath() {
    std::string folder;
    switch (FindInstallFolder(folder)) {
        case InstallFolderLookup::NoEntry:
            Report("Registry Entry not Found. ");
            return;
        case InstallFolderLookup::NoPath:
            Report("Install Path not Found. ");
            return;
        case InstallFolderLookup::Found:
            break;
    }
    if (const rm::Result result = m_root.AddSearchPath(folder); rm::Failed(result)) {
        Report("AddSearchPath failed with ", result);
    }
}

// Makes the frames the rest hangs from: the scene, the camera under it and the statistics frame
// under the camera. Only the scene is owned here; the others are plain pointers to frames that
// belong to their parents, and they are dead once the scene goes. After a failure the frames
// already made stay in the members until OnDestroy.
bool C3DScene::CreateFrames() {
    const C3DFilterDialogValue& settings = m_graph->settings;
    if (const rm::Result r = m_root.CreateRootFrame(m_pScene); rm::Failed(r)) {
        Report("Failed to create master frame scene with ", r);
        return false;
    }
    if (rm::Failed(m_pScene->SetName("Scene"))) {
        Report("Failed to SetName for Scene ");
        return false;
    }
    // Zero means black; every other value counts as white, as it does for the ruler and the
    // lifespan rods.
    const rm::Color background =
        settings.m_nBackground == 0 ? rm::Color{0, 0, 0, 0} : rm::Color{1, 1, 1, 1};
    if (const rm::Result r = m_pScene->SetSceneBackground(background); rm::Failed(r)) {
        Report("Failed to set background color with ", r);
        return false;
    }
    if (const rm::Result r = m_root.CreateFrame(*m_pScene, m_pCamera); rm::Failed(r)) {
        Report("Failed to create camera frame with ", r);
        return false;
    }
    if (const rm::Result r = m_root.CreateFrame(*m_pCamera, m_pStatsFrame); rm::Failed(r)) {
        Report("Create stats frame failed with ", r);
        return false;
    }
    // Placed relative to the camera, 2 units up and 50 ahead, so the frame keeps its spot in the
    // view as the camera moves. The 50 lies between the default clip distances of 8 and 5000.
    if (const rm::Result r = m_pStatsFrame->SetPosition(m_pCamera, 0, 2.0f, 50.0f); rm::Failed(r)) {
        Report("Set Position of stat frame failed with ", r);
        return false;
    }
    return true;
}

void C3DScene::ReleaseDeviceAndView() {
    m_pViewport.reset();
    m_pDevice.reset();
}

// Replaces the device and everything that depends on it. The old pair is released before the size
// is checked, so a width or height of zero or less leaves the scene without a device and returns
// kBadValue with no message. CreateFrames must have run, since MakeViewport refuses to work
// without a camera.
rm::Result C3DScene::CreateDeviceAndView(const std::string& identifier, int width, int height) {
    ReleaseDeviceAndView();
    m_redraw = true;  // a new device starts with nothing on it
    if (width <= 0 || height <= 0) {
        return rm::kBadValue;
    }
    if (const rm::Result r = m_deviceFactory(identifier, width, height, m_pDevice); rm::Failed(r)) {
        m_pDevice.reset();
        Report("Failed on CreateDeviceFromClipper with ", r);
        return r;
    }
    // The size is asked of the device instead of taken from the arguments, because a device counts
    // pixels of the screen: a window device 800 units wide at a pixel ratio of 1.5 reports 1200.
    if (const rm::Result r =
            MakeViewport(m_pDevice->GetWidth(), m_pDevice->GetHeight(), ViewportUse::SetUp);
        rm::Failed(r)) {
        return r;
    }
    if (const rm::Result r = ApplyStateOptions(); rm::Failed(r)) {
        return r;
    }
    if (const rm::Result r = m_pDevice->SetTextureQuality(rm::TextureQuality::LinearMipLinear);
        rm::Failed(r)) {
        Report("Set Texture Quality failed with ", r);
        return r;
    }
    return rm::kOk;
}

// Makes a new viewport with the current clip distances, for a new device (SetUp) or for a changed
// size. In SetUp a failure takes the device down too, so the caller is left with both or neither.
// Otherwise the device stays, and a viewport whose clip distance was refused is kept and still
// used. The old viewport is gone in either case, even when the new one cannot be made.
rm::Result C3DScene::MakeViewport(int width, int height, ViewportUse use) {
    const bool setUp = use == ViewportUse::SetUp;
    m_pViewport.reset();
    m_redraw = true;
    if (!m_pDevice || !m_pCamera) {
        return rm::kBadValue;
    }
    if (const rm::Result r =
            m_root.CreateViewport(*m_pDevice, *m_pCamera, 0, 0, width, height, m_pViewport);
        rm::Failed(r)) {
        m_pViewport.reset();
        if (setUp) {
            m_pDevice.reset();
        }
        Report(setUp ? "Failed on CreateViewport with " : "Making Viewport smaller failed with ",
               r);
        return r;
    }
    // Outside SetUp both distances are tried even if the first is refused. When both fail, the
    // code returned is that of SetFront, the later one.
    rm::Result failed = rm::kOk;
    if (const rm::Result r = m_pViewport->SetBack(m_fBackClip); rm::Failed(r)) {
        if (setUp) {
            ReleaseDeviceAndView();
            Report("Failed on Viewport SetBack with ", r);
            return r;
        }
        Report("Viewport setback failed with ", r);
        failed = r;
    }
    if (const rm::Result r = m_pViewport->SetFront(m_fFrontClip); rm::Failed(r)) {
        if (setUp) {
            ReleaseDeviceAndView();
            Report("Failed on Viewport SetFront with ", r);
            return r;
        }
        Report("Viewport setfront with ", r);
        failed = r;
    }
    return failed;
}

// Sets the render and the light class in turn and stops at the first failure, which it reports
// itself. m_pDevice must not be null.
rm::Result C3DScene::ApplyStateOptions() {
    if (const rm::Result r =
            m_pDevice->SetStateChangeOptions(kStateChangeRender, 0, kStateChangeNonVolatile);
        rm::Failed(r)) {
        Report("Set State Render failed with ", r);
        return r;
    }
    if (const rm::Result r =
            m_pDevice->SetStateChangeOptions(kStateChangeLight, 0, kStateChangeNonVolatile);
        rm::Failed(r)) {
        Report("Set State Light failed with ", r);
        return r;
    }
    return rm::kOk;
}

// The same for callers that want only yes or no; the message has already been shown, and a device
// is needed here too.
bool C3DScene::SetStateOptions() {
    return !rm::Failed(ApplyStateOptions());
}

// Worked out afresh from the settings and factors on each call. Frames hold positions multiplied
// at the time they were placed, so a change of factors alone does not move them.
SceneScale C3DScene::CurrentScale() const {
    const C3DFilterDialogValue& s = m_graph->settings;
    return GetSceneScale(GraphTypeOf(s), s.m_fDistanceX, s.m_fDistanceY, s.m_fDistanceZ,
                         m_scaleFactors);
}

// Takes the first 16-bit format without alpha, luminance, bump map or four-character code, in the
// device's own order. When there is none, the empty description makes CreateSurface fail, and with
// it the first new label of the build.
TextureDescription C3DScene::GetTextureFormat(rm::Device& device) {
    TextureDescription description{kLabelWidth, kLabelHeight, {}};
    std::vector<rm::PixelFormat> formats;
    if (const rm::Result r = device.EnumerateTextureFormats(formats); rm::Failed(r)) {
        formats.clear();  // the enumeration's own result is not looked at
    }
    for (const rm::PixelFormat& format : formats) {
        if (!format.luminance && !format.bumpMap && !format.alpha && format.fourCC == 0 &&
            format.rgbBitCount == 16) {
            description.pixelFormat = format;
            return description;
        }
    }
    Report("Could not Enumerate Textures failed with ", rm::kOk);
    // Without a format the surfaces cannot be made: the description has no size either.
    return TextureDescription{};
}

// Gives a surface of the described size, or leaves `surface` untouched when the description cannot
// be used. QImage signals failed allocation by being null, hence kOutOfMemory. The new image's
// pixels are not initialised: they must be drawn before they are read.
rm::Result C3DScene::CreateSurface(const TextureDescription& description, QImage& surface) const {
    const QImage::Format format = ImageFormat(description.pixelFormat);
    if (description.width <= 0 || description.height <= 0 || format == QImage::Format_Invalid) {
        return rm::kInvalidPixelFormat;
    }
    surface = QImage(description.width, description.height, format);
    return surface.isNull() ? rm::kOutOfMemory : rm::kOk;
}

// Surfaces in other formats are widened to 0xAARRGGBB words first, 4 bytes a texel instead of 2.
rm::Result C3DScene::TextureFromSurface(const QImage& surface,
                                        std::shared_ptr<rm::Texture>& texture) {
    // 16-bit surfaces stay 16-bit: half the memory of a label, on the CPU and the device.
    if (surface.format() == QImage::Format_RGB16) {
        return m_root.CreateTexture(surface.width(), surface.height(), rm::Rgb565FromImage(surface),
                                    texture);
    }
    return m_root.CreateTexture(surface.width(), surface.height(), rm::PixelsFromImage(surface),
                                texture);
}

// The tree frame holds the cards, the relation lines and the lifespan rods, so OnDestroy can drop
// them together. The ruler is built on the scene itself, beside this frame.
bool C3DScene::CreateTreeFrame() {
    if (const rm::Result r = m_root.CreateFrame(*m_pScene, m_pTreeFrame); rm::Failed(r)) {
        Report("Create tree frame failed with ", r);
        return false;
    }
    return true;
}

// Fills the scene from the graph: light, mesh files, cards, lines, lifespans, ruler, and last the
// camera's bounds and home view. It stops at the first failure and returns false, with what was
// placed so far still in the tree until OnDestroy. A stop asked for by the progress callback
// returns false as well, without a message, and sets m_buildCancelled.
bool C3DScene::BuildScene() {
    const C3DFilterDialogValue& settings = m_graph->settings;
    const GraphType graphType = GraphTypeOf(settings);
    std::shared_ptr<rm::Light> light;
    // An ambient light has no direction, so cards and rods are lit alike whichever way they face.
    if (const rm::Result r = m_root.CreateAmbientLight(1.5f, 1.5f, 1.5f, light); rm::Failed(r)) {
        Report("Light Creation failed with ", r);
        return false;
    }
    if (const rm::Result r = m_pScene->AddLight(light); rm::Failed(r)) {
        Report("Add Light failed with ", r);
        return false;
    }
    if (!CreateTreeFrame()) {
        return false;
    }
    m_textureDesc = GetTextureFormat(*m_pDevice);

    // The builders live only as long as this call. The meshes made from them share their geometry
    // by shared_ptr, so they outlast them.
    std::unique_ptr<rm::MeshBuilder> person, childLine, marriageLine, siblingLine;
    const struct {
        std::unique_ptr<rm::MeshBuilder>* builder;
        const char* failure;
    } builders[] = {{&person, "Create Mesh Builder failed with "},
                    {&childLine, "Create Mesh Builder1 failed with "},
                    {&marriageLine, "Create Mesh Builder2 failed with "},
                    {&siblingLine, "Create Mesh Builder3 failed with "}};
    for (const auto& b : builders) {
        if (const rm::Result r = m_root.CreateMeshBuilder(*b.builder); rm::Failed(r)) {
            Report(b.failure, r);
            return false;
        }
    }
    // This table copies plain pointers out of the builders, so it must stay below the loop that
    // creates them; above it they would all be null.
    const struct {
        rm::MeshBuilder* builder;
        const char* file;
        const char* failure;
    } loads[] = {{person.get(),
                  graphType == GraphType::AncestorHalfTurned ? "individual2.x" : "individual1.x",
                  "Loading individual failed with "},
                 {childLine.get(), "Child_Line.x", "Loading Child line failed with "},
                 {marriageLine.get(), "Marriage_Line.x", "Loading marriage line failed with "},
                 {siblingLine.get(), "Sibling_Line.x", "Loading sibling line failed with "}};
    for (const auto& l : loads) {
        if (const rm::Result r = l.builder->Load(l.file); rm::Failed(r)) {
            Report(l.failure, r);
            // The loader's reason (a line number for a malformed file) helps whoever edited
            // the file; a box of its own would come between the window's two.
            if (!l.builder->LastError().empty()) {
                std::fprintf(stderr, "velkaro: %s: %s\n", l.file, l.builder->LastError().c_str());
            }
            return false;
        }
    }
    // Colours are set before any mesh is made, so that lines start out with them. Lines on a path,
    // lines of the same person and lifespan rods are coloured again on their own meshes.
    const struct {
        rm::MeshBuilder* builder;
        float red, green, blue;
    } colours[] = {{childLine.get(), 1.0f, 0.9f, 0.33f},
                   {marriageLine.get(), 0.95f, 0.1f, 0.95f},
                   {siblingLine.get(), 0.2f, 1.0f, 0.05f}};
    for (const auto& c : colours) {
        if (const rm::Result r = c.builder->SetColorRGB(c.red, c.green, c.blue); rm::Failed(r)) {
            Report("Set Color failed with ", r);
            return false;
        }
    }

    // Kept in graph units and widened by the cards only, not by the ends of lines. It is scaled
    // once, at the end.
    SceneExtent extent;
    m_cards.StartBuild(m_graph->persons.size());
    m_lineMeshes.clear();
    // Progress is told every so many cards and lines; the caller may stop the build there.
    constexpr std::size_t kProgressStep = 4096;
    // Lifespans are not counted, so `done` has reached `work` before WriteLifespans starts.
    const std::size_t work = m_graph->persons.size() + m_graph->relationships.size();
    std::size_t done = 0;
    // Counts an item before it is written and asks the callback only at multiples of 4096. With
    // 3000 persons and 2000 relationships it is asked once, ahead of the 1096th relationship, and
    // not at 5000; a graph of fewer than 4096 items never calls it and cannot be stopped.
    const auto goOn = [&] {
        ++done;
        if (!m_buildProgress || done % kProgressStep != 0 || m_buildProgress(done, work)) {
            return true;
        }
        m_buildCancelled = true;
        return false;
    };
    m_buildCancelled = false;
    // Each person written adds exactly one card, in this order, so card number i belongs to
    // persons[i]. WriteLifespans finds cards by that number, so no person may be skipped here.
    for (const CGraphPerson& p : m_graph->persons) {
        if (!goOn()) {
            return false;
        }
        if (!WritePerson(*person, m_textureDesc, *m_pTreeFrame, p)) {
            Report("Writing a person had an error");
            return false;
        }
        extent.Include(p.m_x, p.m_y, p.m_z);
    }
    for (const CGraphRelationship& r : m_graph->relationships) {
        if (!goOn()) {
            return false;
        }
        if (!WriteRelationship(*childLine, *marriageLine, *siblingLine, *m_pTreeFrame, r.m_x1,
                               r.m_y1, r.m_z1, r.m_kind, r.m_x2, r.m_y2, r.m_z2, r.m_path)) {
            Report("Writing a relationship had an error");
            return false;
        }
    }
    // Has to come after the cards, whose places it needs, and before m_lineMeshes is emptied,
    // since equal rods share meshes through it.
    if (!WriteLifespans(*childLine)) {
        return false;
    }
    // Only needed while building: a graph of a million cards would keep 200 MB in them.
    m_cards.EndBuild(m_graph->relationships.size() + m_graph->lifespans.size());
    m_lineMeshes = {};
    m_yearAtOrigin = m_graph->yearAtOrigin;
    if (m_yearAtOrigin) {
        // A lifespan can end below the lowest card, so the ruler's marks reach down to the lowest
        // death. The extent itself is left alone, as it also bounds the camera.
        float lowest = extent.minY;
        for (const CardLifespan& life : m_graph->lifespans) {
            lowest = std::min(lowest, life.deathY);
        }
        // A scaled copy, because the time marks need the extent in graph units in the same call.
        SceneExtent scaled = extent;
        scaled.Scale(CurrentScale());
        if (!m_ruler.Build(m_root, *m_pScene, TimeMarks(*m_yearAtOrigin, lowest, extent.maxY),
                           scaled, CurrentScale().y, graphType == GraphType::AncestorHalfTurned,
                           settings.m_nBackground != 0, {*childLine, *siblingLine, *marriageLine},
                           [this](const std::string& what, rm::Result r) { Report(what, r); })) {
            return false;
        }
    }
    // Where nobody else shares the graph (a picture, the command line), its records go: a
    // million cards' are 200 MB. A window's stay, with the document, for its picture and page.
    if (m_graph.use_count() == 1) {
        // Only the fields copied here survive the build. A field of Graph that is read later must
        // be added to this list, or it will hold its default value.
        Graph settingsOnly;
        settingsOnly.settings = m_graph->settings;
        settingsOnly.askedSettings = m_graph->askedSettings;
        settingsOnly.relationship = m_graph->relationship;
        settingsOnly.startPerson = m_graph->startPerson;
        settingsOnly.cut = m_graph->cut;
        settingsOnly.loopMessage = m_graph->loopMessage;
        settingsOnly.loopPerson = m_graph->loopPerson;
        settingsOnly.yearAtOrigin = m_graph->yearAtOrigin;
        settingsOnly.placedPersons = m_graph->placedPersons;
        settingsOnly.personCards = m_graph->personCards;
        // This frees the old graph, and `settings` at the top of the function refers into it: do
        // not use that reference below this line. `graphType` is a copy, and CurrentScale reads
        // the settings from the new graph.
        m_graph = std::make_shared<const Graph>(std::move(settingsOnly));
    }
    // From here the extent is in world units, as the camera's motions need it. Bounds and home
    // values go in before the home view is started, since that motion heads for them.
    extent.Scale(CurrentScale());
    m_navigator.Motions().SetBounds(extent, ComputeHomeValues(graphType, extent));
    m_navigator.Motions().Toggle(CameraMotion::HomeView);
    return true;
}

// Places one person's card, making its label only if no earlier card has the same one. A known
// label costs just a frame. A new one goes through surface, texture, mesh and frame, and is
// entered in m_cards only when all of that has worked.
bool C3DScene::WritePerson(rm::MeshBuilder& personBuilder, const TextureDescription& description,
                           rm::Frame& treeFrame, const CGraphPerson& person) {
    const float x = person.m_x;
    const float y = person.m_y;
    const float z = person.m_z;
    const std::string& firstName = person.m_strFirstName;
    const std::string& lastName = person.m_strLastName;
    const std::string& dates = person.m_strDates;
    const std::string& sex = person.m_strSex;
    // The card exactly at the origin is drawn as the start person's; the comparison is with exact
    // zeros.
    const bool start = x == 0 && y == 0 && z == 0;
    // This copy is kept with the label, with the position of the first card to show it. The
    // person's number is left out because several persons may share the label; AddCard keeps it
    // for each card.
    CGraphPerson card;
    card.m_x = x, card.m_y = y, card.m_z = z;
    card.m_strFirstName = firstName, card.m_strLastName = lastName, card.m_strDates = dates;
    card.m_strSex = sex;
    // With portraits, a card shows its person's photo: cards alike share a label only when
    // they show the same photo too.
    const PortraitLink* portrait = m_graph->settings.m_portraits && m_cards.Portraits()
                                       ? m_cards.Portraits()->LinkOf(person.m_number)
                                       : nullptr;
    std::string key = LabelKey(card);
    if (portrait) {
        // The zero character keeps text and file name apart: without it, a key ending in "Ann1"
        // with file "2.jpg" would equal one ending in "Ann" with file "12.jpg".
        key += '\0' + portrait->file;
    }
    if (const std::optional<std::uint32_t> known = m_cards.LabelWithKey(key)) {
        // Another card shows this label already: this one hangs the same mesh.
        if (!PlaceCard(treeFrame, m_cards.Labels()[*known].mesh, x, y, z)) {
            return false;
        }
        m_cards.AddCard(*known, rm::Vector{x, y, z}, person.m_number);
        return true;
    }
    // A label that fails is not made: nothing of it is left for the next card to find.
    QImage surface;
    // Serves as a check that the device's format can be used, and to pass that format on to
    // DrawPersonLabel, which returns a new image. With detailed cards only the check matters, as
    // the far label is drawn at its own size.
    if (const rm::Result r = CreateSurface(description, surface); rm::Failed(r)) {
        Report("CreateSurface failed with ", r);
        return false;
    }
    std::shared_ptr<rm::Texture> texture;
    rm::Result made = rm::kOk;
    if (m_cards.Detailed()) {
        const int width = m_cards.FarWidth();
        const int height = m_cards.FarHeight();
        made = m_root.CreateTexture(width, height,
                                    rm::Rgb565FromArgb(DrawFarPersonLabel(
                                        firstName, lastName, dates, sex, start, width, height)),
                                    texture);
    } else {
        // A portrait's placeholder until its photo is painted in.
        surface = DrawPersonLabel(firstName, lastName, dates, sex, start, surface.format(),
                                  LabelPortrait{portrait != nullptr, {}});
        made = TextureFromSurface(surface, texture);
    }
    if (const rm::Result r = made; rm::Failed(r)) {
        Report("Create Texture from Surface failed with ", r);
        return false;
    }
    // With transparency on, texels of the texture's transparent colour, black unless set
    // otherwise, are not drawn.
    const bool seeThru = m_graph->settings.m_nSeeThru != 0;
    if (const rm::Result r = texture->SetDecalTransparency(seeThru); rm::Failed(r)) {
        Report(
            seeThru ? "Set Transparency FALSE failed with " : "Set Transparency TRUE failed with ",
            r);
        return false;
    }
    std::shared_ptr<rm::Mesh> mesh;
    if (const rm::Result r = personBuilder.CreateMesh(mesh); rm::Failed(r)) {
        Report("Create Mesh failed with ", r);
        return false;
    }
    // The label goes on group 0, so the card's mesh file must have its label face as the first
    // group.
    if (const rm::Result r = mesh->SetGroupTexture(0, texture); rm::Failed(r)) {
        Report("Set Group Texture failed with ", r);
        return false;
    }
    // Seen from afar a card is a point of its label's colour.
    mesh->SetPointWhenSmall(true, LabelFarColor(sex));
    if (!PlaceCard(treeFrame, mesh, x, y, z)) {
        return false;
    }
    const std::uint32_t label =
        m_cards.AddLabel(key, GraphCards::Label{texture,
                                                mesh,
                                                std::move(card),
                                                !m_cards.Detailed(),
                                                false,
                                                false,
                                                {},
                                                portrait ? portrait->file : std::string(),
                                                portrait && !m_cards.Detailed()});
    m_cards.AddCard(label, rm::Vector{x, y, z}, person.m_number);
    return true;
}

// Hangs a mesh, possibly shared with other cards, on a frame of its own at the scaled position: x
// = 3 with a scale of 20 lands at 60. The tree owns the frame, so a failure after its creation
// deletes it through the tree.
bool C3DScene::PlaceCard(rm::Frame& treeFrame, const std::shared_ptr<rm::Mesh>& mesh, float x,
                         float y, float z) {
    rm::Frame* frame = nullptr;
    if (const rm::Result r = m_root.CreateFrame(treeFrame, frame); rm::Failed(r)) {
        Report("Create user frame failed with ", r);
        return false;
    }
    const SceneScale s = CurrentScale();
    if (const rm::Result r = frame->SetPosition(&treeFrame, x * s.x, y * s.y, z * s.z);
        rm::Failed(r)) {
        Report("Set Position of user frame failed with ", r);
        treeFrame.DeleteChild(frame);
        return false;
    }
    if (const rm::Result r = frame->AddVisual(mesh); rm::Failed(r)) {
        Report("Add Visual of user frame failed with ", r);
        treeFrame.DeleteChild(frame);
        return false;
    }
    return true;
}

// Draws one relation as a stretched rod. PlaceRelationship works out position, turn, scale and
// which mesh to use; this method makes the frame and finds or makes the mesh. A kind it cannot
// place is reported and fails the build.
bool C3DScene::WriteRelationship(rm::MeshBuilder& childLine, rm::MeshBuilder& marriageLine,
                                 rm::MeshBuilder& siblingLine, rm::Frame& treeFrame, float x1,
                                 float y1, float z1, char kind, float x2, float y2, float z2,
                                 bool path) {
    rm::Frame* frame = nullptr;
    if (const rm::Result r = m_root.CreateFrame(treeFrame, frame); rm::Failed(r)) {
        Report("Create user frame failed with ", r);
        return false;
    }
    // A line that fails leaves nothing behind in the tree.
    auto fail = [&] {
        treeFrame.DeleteChild(frame);
        return false;
    };
    CGraphRelationship line;
    line.m_kind = kind;
    line.m_x1 = x1, line.m_y1 = y1, line.m_z1 = z1;
    line.m_x2 = x2, line.m_y2 = y2, line.m_z2 = z2;
    line.m_path = path;
    const std::optional<LinePlacement> place =
        PlaceRelationship(line, GraphTypeOf(m_graph->settings), CurrentScale());
    if (!place) {
        Report(std::string("Relationship default entered with a ") + kind);
        return fail();
    }
    // Replace puts the turn in place of the frame's earlier transform rather than adding to it, so
    // the position is set afterwards.
    if (place->rotated) {
        frame->AddRotation(rm::Combine::Replace, place->axis.x, place->axis.y, place->axis.z,
                           place->angle);
    }
    static const char* const kPositionFailures[] = {"Set Child line position failed with ",
                                                    "Set Marriage line position failed with ",
                                                    "Set Sibling line position failed with "};
    static const char* const kScaleFailures[] = {
        "Set Y scale failed with ", "Set Z scale failed with ", "Set X scale failed with "};
    // Indexes both message tables, so LineMesh must number Child, Marriage and Sibling as 0, 1 and
    // 2. It also starts the key of the shared mesh: a marriage line on a path gets 1 + 3 = 4 and a
    // sibling line of the same person 2 + 6 = 8, so a recoloured line does not share with a plain
    // one of its size.
    const auto which = static_cast<std::size_t>(place->mesh);
    if (const rm::Result r =
            frame->SetPosition(&treeFrame, place->position.x, place->position.y, place->position.z);
        rm::Failed(r)) {
        Report(kPositionFailures[which], r);
        return fail();
    }
    rm::MeshBuilder& builder = place->mesh == LineMesh::Child      ? childLine
                               : place->mesh == LineMesh::Marriage ? marriageLine
                                                                   : siblingLine;
    // Lines of one kind and length share their mesh (most of a graph's lines are alike).
    std::shared_ptr<rm::Mesh>& mesh =
        m_lineMeshes[{static_cast<int>(which) + (place->path ? 3 : 0) + (place->samePerson ? 6 : 0),
                      place->scale.x, place->scale.y, place->scale.z}];
    // `mesh` refers to the slot in the map, empty for a new key. It is filled only once the mesh
    // is scaled and coloured, so a half-made mesh is never shared.
    if (!mesh) {
        std::shared_ptr<rm::Mesh> made;
        if (const rm::Result r = builder.CreateMesh(made); rm::Failed(r)) {
            Report("Create user frame failed with ", r);
            return fail();
        }
        if (const rm::Result r = made->Scale(place->scale.x, place->scale.y, place->scale.z);
            rm::Failed(r)) {
            Report(kScaleFailures[which], r);
            return fail();
        }
        // Plain lines skip the loop and keep the builder's colour. When a line is both on a path
        // and of the same person, the path's colour wins.
        for (std::size_t group = 0;
             (place->path || place->samePerson) && group < made->Groups().size(); ++group) {
            made->SetGroupColor(static_cast<int>(group),
                                place->path ? kPathColor : kSamePersonColor);
        }
        // Far away a relation is a line a pixel wide, not a rod whose faces fall between
        // pixels.
        made->SetLineWhenThin(true);
        mesh = std::move(made);
    }
    if (const rm::Result r = frame->AddVisual(mesh); rm::Failed(r)) {
        Report("Add Visual of user1 frame failed with ", r);
        return fail();
    }
    return true;
}

// Adds an upright rod from a card to the height of its person's death, made from the child line's
// mesh. Entries with a card number out of range, or for which LifespanRod gives nothing, are
// passed over without a message.
bool C3DScene::WriteLifespans(rm::MeshBuilder& upright) {
    const float unit = CurrentScale().y;
    const bool white = m_graph->settings.m_nBackground != 0;
    for (const CardLifespan& life : m_graph->lifespans) {
        if (life.card >= m_cards.Count()) {
            continue;
        }
        const std::optional<TimeRulerRod> rod =
            LifespanRod(CardInTree(life.card), life.deathY * unit, white);
        if (!rod) {
            continue;
        }
        rm::Frame* frame = nullptr;
        if (const rm::Result r = m_root.CreateFrame(*m_pTreeFrame, frame); rm::Failed(r)) {
            Report("Create user frame failed with ", r);
            return false;
        }
        // Rods of one length share their mesh.
        std::shared_ptr<rm::Mesh>& mesh =
            m_lineMeshes[{9, rod->scale.x, rod->scale.y, rod->scale.z}];
        // The key holds the rod's scale but no colour, so the first rod of a size decides the
        // colour of all that share its mesh. The colour must therefore stay the same throughout a
        // build.
        if (!mesh) {
            std::shared_ptr<rm::Mesh> made;
            if (const rm::Result r = upright.CreateMesh(made); rm::Failed(r)) {
                Report("Create user frame failed with ", r);
                return false;
            }
            for (std::size_t group = 0; group < made->Groups().size(); ++group) {
                made->SetGroupColor(static_cast<int>(group), rod->colour);
            }
            made->SetLineWhenThin(true);
            if (const rm::Result r = made->Scale(rod->scale.x, rod->scale.y, rod->scale.z);
                rm::Failed(r)) {
                Report("Set Y scale failed with ", r);
                return false;
            }
            mesh = std::move(made);
        }
        if (const rm::Result r = frame->SetPosition(m_pTreeFrame, rod->at.x, rod->at.y, rod->at.z);
            rm::Failed(r)) {
            Report("Set Child line position failed with ", r);
            return false;
        }
        if (const rm::Result r = frame->AddVisual(mesh); rm::Failed(r)) {
            Report("Add Visual of user1 frame failed with ", r);
            return false;
        }
    }
    return true;
}

// Takes the scene down from the leaves to the root. The ruler and the tree's contents go while the
// scene still exists, and the selection forgets its card along with them. The viewport goes before
// the camera and device it refers to. The frame pointers own nothing and are cleared just before
// the scene, which frees the frames. A second call finds nothing left to do.
void C3DScene::OnDestroy() {
    m_ruler = TimeRuler();
    if (m_pTreeFrame) {
        m_pTreeFrame->DeleteChildren();
        m_pTreeFrame = nullptr;
        m_selection.Forget();
    }
    m_pViewport.reset();
    m_pDevice.reset();
    m_pStatsFrame = nullptr;
    m_pCamera = nullptr;
    m_pScene.reset();
}

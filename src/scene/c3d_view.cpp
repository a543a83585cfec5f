#include "scene/c3d_view.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QTimer>

#include <chrono>
#include <cmath>

#include "base/translation.h"
#include "family/person_name.h"
#include "framework/application.h"
#include "framework/busy_cursor.h"
#include "framework/document.h"
#include "framework/frames.h"
#include "framework/memory_release.h"
#include "framework/menu_item.h"
#include "framework/message_box.h"
#include "layout/document_data.h"
#include "layout/graph_options.h"
#include "rm/gl/widget_device.h"
#include "scene/command_ids.h"
#include "scene/result_code_text.h"

namespace {

// The graph windows' turns, counted: the latest is the window the idle passes drive.
std::uint64_t NextTurn() {
    static std::uint64_t turns = 0;
    return ++turns;
}

}  // namespace

C3DView* TurnedToGraphWindow(const framework::Application& application) {
    C3DView* latest = nullptr;
    for (const auto& docTemplate : application.GetDocTemplates()) {
        for (const auto& document : docTemplate->GetDocuments()) {
            for (framework::View* view : document->GetViews()) {
                auto* graph = dynamic_cast<C3DView*>(view);
                if (graph && graph->m_turnedTo > 0 &&
                    (!latest || graph->m_turnedTo > latest->m_turnedTo)) {
                    latest = graph;
                }
            }
        }
    }
    return latest;
}

namespace {

// Empty unless SetDeviceFactory was called. OnInitialUpdate and BuildDeviceMenu both test it, so
// the devices listed and the devices created are of the same kind. A change reaches only views
// initialized afterwards.
C3DScene::DeviceFactory& TestDeviceFactory() {
    static C3DScene::DeviceFactory factory;
    return factory;
}

// A negative value means no override, and the widget's own depth is used. Zero counts as an
// override, so a test can pass 0 or 33 to reach the range error in OnInitialUpdate.
int& TestDisplayBits() {
    static int bits = -1;
    return bits;
}

const QString kCaption = QStringLiteral("Velkaro  3DView");

}  // namespace

void C3DView::SetDeviceFactory(C3DScene::DeviceFactory factory) {
    TestDeviceFactory() = std::move(factory);
}

void C3DView::SetDisplayBitsForTests(int bits) {
    TestDisplayBits() = bits;
}

C3DView::C3DView(QWidget* parent) : framework::View(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends moves only while a button is down, and the hover branch of
    // mouseMoveEvent would never run.
    setMouseTracking(true);
    // Nothing paints this widget but the device on it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    AddMotionCommands();
}

C3DView::~C3DView() {
    // The order matters: OnDestroy needs the scene for its teardown and card count, and the scene
    // must be gone before free memory is given back, or its memory would not be part of it.
    OnDestroy();
    m_scene.reset();
    framework::ReturnFreeMemoryWhenIdle();
}

std::string C3DView::ResultCodeText(rm::Result code) {
    // The leading :: picks the free function; without it the member would call itself without end.
    return ::ResultCodeText(code);
}

void C3DView::ShowError(const std::string& text) {
    framework::ShowMessage(this, QString::fromStdString(text), kCaption,
                           framework::MessageButtons::Ok, framework::MessageIcon::Error);
}

namespace {

// "Corvel Tellwyn, All in One (Bloodline)", "Corvel Tellwyn, Ancestor, each person once",
// "Corvel Tellwyn and Harlan Wynn, Relationship":
// the graph shown, its persons named from the document's.
// Each name is set apart, so that a right-to-left name keeps the title's order.
QString GraphCaption(const PersonArray& persons, const Graph& graph) {
    const auto nameOf = [&](std::int32_t number) {
        return number >= 0 && static_cast<std::size_t>(number) < persons.size()
                   ? QString::fromStdString(
                         Isolated(DisplayName(persons[static_cast<std::size_t>(number)])))
                   : QString();
    };
    if (graph.relationship) {
        return Velkaro::tr("%1 and %2, Relationship")
            .arg(nameOf(graph.relationship->first), nameOf(graph.relationship->second));
    }
    // The person the user chose, not the first card: a bloodline graph begins with the
    // eldest of the start's brothers and sisters.
    const QString caption = graph.persons.empty() ? QString() : nameOf(graph.startPerson);
    const QString type =
        Velkaro::tr(std::string(GraphTypeName(graph.settings.m_nGraphType)).c_str());
    return caption + (caption.isEmpty() ? "" : ", ") + type +
           (graph.settings.m_eachPersonOnce ? Velkaro::tr(", each person once") : QString());
}

}  // namespace

void C3DView::OnTitleChanged() {
    if (m_graphCaption.isEmpty() || !GetDocument() || !parentWidget()) {
        framework::View::OnTitleChanged();
        return;
    }
    // The "*" of unsaved changes after the document's name: "Tellwyn*: Corvel Tellwyn ...".
    parentWidget()->setWindowTitle(QString::fromStdString(GetDocument()->GetTitle()) +
                                   "[*]: " + m_graphCaption);
    parentWidget()->setWindowModified(GetDocument()->IsModified());
}

void C3DView::OnInitialUpdate() {
    auto* document = dynamic_cast<VelkaroDocData*>(GetDocument());
    m_turnedTo = NextTurn();
    if (!document) {
        ShowError("Failed to build scene ");
        return;
    }
    const C3DFilterDialogValue& settings = document->m_settings;
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, settings.m_nBackground == 0 ? Qt::black : Qt::white);
    setPalette(palette);
    // The document's graph itself: the window shares it with Export Image and the page.
    std::shared_ptr<const Graph> graph = document->SharedGraph();
    if (!graph) {
        graph = std::make_shared<const Graph>();
    }
    m_graphCaption = GraphCaption(document->m_persons, *graph);
    const std::size_t cards = graph->persons.size();
    m_scene = std::make_unique<C3DScene>(std::move(graph),
                                         [this](const std::string& text) { ShowError(text); });
    if (auto* portraits = dynamic_cast<DocumentPortraits*>(GetDocument());
        portraits && settings.m_portraits) {
        m_scene->SetPortraits(portraits->Portraits());
    }
    if (TestDeviceFactory()) {
        m_scene->SetDeviceFactory(TestDeviceFactory());
    } else {
        m_scene->SetDeviceFactory(
            [this](const std::string&, int width, int height, std::unique_ptr<rm::Device>& device) {
                // The device is a window on this view, as large as asked (in pixels of the
                // screen, of which a high-density screen has several per widget unit); a
                // smaller view shows its top left part.
                auto widget = std::make_unique<rm::gl::WidgetDevice>(this);
                const qreal ratio = devicePixelRatioF();
                widget->setGeometry(0, 0, static_cast<int>(std::ceil(width / ratio)),
                                    static_cast<int>(std::ceil(height / ratio)));
                widget->setAttribute(Qt::WA_TransparentForMouseEvents);
                widget->show();
                device = std::move(widget);
                return rm::kOk;
            });
    }
    m_scene->InitializeMembers();
    framework::View::OnInitialUpdate();
    m_scene->SetMeshSearchPath();

    m_nDisplayBits = TestDisplayBits() >= 0 ? TestDisplayBits() : depth();
    if (m_nDisplayBits < 1 || m_nDisplayBits > 32) {
        ShowError("DeviceCaps BPP out of range with " + std::to_string(m_nDisplayBits));
        return;
    }
    if (!BuildDeviceMenu()) {
        ShowError("BuildDeviceMenu failed");
        return;
    }
    if (!m_scene->CreateFrames()) {
        return;
    }
    const QSize pixels = PixelSize();
    if (rm::Failed(CreateDeviceAndView(m_nCurrentDriver, pixels.width(), pixels.height()))) {
        m_nCurrentDriver = 0;
        if (const rm::Result r = CreateDeviceAndView(0, pixels.width(), pixels.height());
            rm::Failed(r)) {
            m_scene->Report("Failed to Device and View with ", r);
            return;  // the window stays empty
        }
    }
    std::unique_ptr<QProgressDialog> progress;
    if (cards > C3DScene::kProgressCards) {
        // A large graph takes seconds: say how far it has come, and let the user stop it.
        progress = std::make_unique<QProgressDialog>(
            Velkaro::tr("Building the graph of %L1 cards...").arg(static_cast<qulonglong>(cards)),
            Velkaro::tr("Cancel"), 0, 1000, this);
        progress->setWindowTitle("Velkaro");
        progress->setWindowModality(Qt::ApplicationModal);
        progress->setMinimumDuration(0);
        progress->setValue(0);
        m_scene->SetBuildProgress([&progress](std::size_t done, std::size_t total) {
            progress->setValue(static_cast<int>(done * 1000 / std::max<std::size_t>(total, 1)));
            return !progress->wasCanceled();
        });
    }
    const bool built = m_scene->BuildScene();
    m_scene->SetBuildProgress({});
    if (progress && built) {
        // The first picture of a large graph takes a while more: the box says so until it is
        // on the screen (nothing to cancel any more).
        progress->setCancelButton(nullptr);
        progress->setLabelText(Velkaro::tr("Drawing the first picture of %L1 cards...")
                                   .arg(static_cast<qulonglong>(cards)));
        progress->setRange(0, 0);
        m_firstPictureBox = std::move(progress);
        SetStatusText(m_firstPictureBox->labelText());
    }
    progress.reset();
    if (!built && m_scene->BuildCancelled()) {
        // Nothing to show: the window goes as the user asked (as after a failed build, the
        // scene stays as far as it came until then).
        if (QWidget* frame = parentWidget()) {
            QTimer::singleShot(0, frame, &QWidget::close);
        }
        return;
    }
    if (!built) {
        ShowError("Failed to build scene ");
        return;
    }
    if (!m_scene->SetStateOptions()) {
        return;
    }
    m_scene->SetStartMarked(true);
    for (QWidget* frame = parentWidget(); frame; frame = frame->parentWidget()) {
        if (auto* child = qobject_cast<QMdiSubWindow*>(frame)) {
            // Restored from maximised, the window keeps the size it had before: two thirds
            // of the area, in its middle, rather than a bare title bar.
            if (const QWidget* area = child->parentWidget()) {
                const QSize room = area->size();
                child->setGeometry(room.width() / 6, room.height() / 6, room.width() * 2 / 3,
                                   room.height() * 2 / 3);
            }
            child->showMaximized();
            break;
        }
    }
    if (m_graphShown) {
        m_graphShown(this);
    }
}

void C3DView::OnUpdate(framework::View* sender, long hint) {
    framework::View::OnUpdate(sender, hint);
    // The scene was built from the graph as it stood in OnInitialUpdate and is not rebuilt here,
    // so new persons close the window.
    if (hint == kHintNewPersons) {
        if (QWidget* frame = parentWidget()) {
            frame->close();
        }
    }
}

// Compares the whole text, including the & of the mnemonic, so the caller must pass the same
// translated string the menu was made with. Returns -1 if no item matches.
int C3DView::FindMenuPosition(const QMenuBar* menu, const QString& text) {
    const QList<QAction*> items = menu->actions();
    for (int position = 0; position < items.size(); ++position) {
        if (items[position]->text() == text) {
            return position;
        }
    }
    return -1;
}

bool C3DView::BuildDeviceMenu() {
    // Windows render with the window system's OpenGL; tests that render into memory list the
    // offscreen devices their factory makes.
    std::vector<rm::DeviceInfo> devices;
    std::string why;
    const rm::Result r = TestDeviceFactory()
                             ? m_scene->GetRoot().EnumerateOffscreenDevices(devices, &why)
                             : rm::gl::EnumerateWindowDevices(devices, why);
    if (rm::Failed(r)) {
        if (!why.empty()) {
            qWarning("velkaro: no rendering device: %s", why.c_str());
        }
        m_scene->Report("Failed on EnumDevices with ", r);
        return false;
    }
    m_drivers = ChooseDrivers(devices, m_nDisplayBits);
    m_nCurrentDriver = m_drivers.current;
    if (m_drivers.names.empty()) {
        ShowError("Failed with no device drivers ");
        return false;
    }
    framework::Application* application = framework::Application::Instance();
    framework::MainFrame* main = application ? application->GetMainFrame() : nullptr;
    if (main) {
        const int position = FindMenuPosition(main->menuBar(), Velkaro::tr("&3D Options"));
        if (position < 0) {
            return false;
        }
        std::vector<framework::MenuItem> items;
        for (std::size_t i = 0; i < m_drivers.names.size(); ++i) {
            items.push_back(framework::MenuItem::Command(
                m_drivers.names[i], kFirstDriverCommand + static_cast<int>(i)));
        }
        main->SetPopupItems(position, std::move(items));
    }
    return true;
}

// An index outside the list passes an empty identifier on instead of reading past the end of the
// vector.
rm::Result C3DView::CreateDeviceAndView(int driver, int width, int height) {
    const std::string identifier =
        driver >= 0 && static_cast<std::size_t>(driver) < m_drivers.identifiers.size()
            ? m_drivers.identifiers[static_cast<std::size_t>(driver)]
            : std::string();
    return m_scene->CreateDeviceAndView(identifier, width, height);
}

// Serves the driver commands in two ways: with ui it only sets the check mark, without it it
// switches the driver. Ids outside the driver range go to the base class, and true means the id
// was dealt with, even if the switch failed.
bool C3DView::OnCmdMsg(int id, framework::CommandUI* ui) {
    if (id < kFirstDriverCommand || id >= kFirstDriverCommand + kMaxDrivers) {
        return framework::View::OnCmdMsg(id, ui);
    }
    if (ui) {
        ui->SetCheck(id - kFirstDriverCommand == m_nCurrentDriver);
        return true;
    }
    // Without a camera the scene was never set up far enough to take a new device, so the command
    // is swallowed.
    if (!m_scene || !m_scene->Camera()) {
        return true;
    }
    m_nCurrentDriver = id - kFirstDriverCommand;
    if (const rm::Result r =
            CreateDeviceAndView(m_nCurrentDriver, PixelSize().width(), PixelSize().height());
        rm::Failed(r)) {
        m_scene->Report("Failed to Device and View with ", r);
        return true;
    }
    // The state options are applied again after the switch, as OnInitialUpdate does for the first
    // device.
    if (!m_scene->SetStateOptions()) {
        return true;
    }
    update();
    return true;
}

void C3DView::focusInEvent(QFocusEvent* event) {
    framework::View::focusInEvent(event);
    if (m_scene) {
        m_turnedTo = NextTurn();
    }
}

void C3DView::focusOutEvent(QFocusEvent* event) {
    framework::View::focusOutEvent(event);
    // A key released over a menu or another window never comes here: a motion it held
    // would run on by itself.
    if (m_scene) {
        m_scene->ReleaseKeys();
    }
    // A menu or a tooltip opening keeps the window the active one.
    if (event->reason() != Qt::PopupFocusReason) {
        ForgetHoveredCard();
    }
}

void C3DView::resizeEvent(QResizeEvent* event) {
    framework::View::resizeEvent(event);
    const QSize pixels = PixelSize();
    OnSize(pixels.width(), pixels.height());
}

// Converts widget units to screen pixels, the measure in which device and viewport sizes are
// compared: 801 units at a ratio of 1.25 are 1001 pixels.
QSize C3DView::PixelSize() const {
    const qreal ratio = devicePixelRatioF();
    return {qRound(width() * ratio), qRound(height() * ratio)};
}

void C3DView::OnSize(int cx, int cy) {
    if (m_scene) {
        m_scene->RequestRedraw();
    }
    if (!m_scene || cx == 0 || cy == 0 || !m_scene->Viewport() || !m_scene->Device()) {
        m_resizePending = true;
        return;
    }
    const rm::Viewport& viewport = *m_scene->Viewport();
    const rm::Device& device = *m_scene->Device();
    if (viewport.GetWidth() == cx && viewport.GetHeight() == cy && !m_resizePending) {
        m_resizePending = false;
        return;
    }
    if (cx > device.GetWidth() || cy > device.GetHeight()) {
        m_scene->ReleaseDeviceAndView();
        if (rm::Failed(CreateDeviceAndView(m_nCurrentDriver, cx, cy))) {
            m_nCurrentDriver = 0;
            const rm::Result second = CreateDeviceAndView(0, cx, cy);
            if (rm::Failed(second)) {
                m_scene->Report("D3DRM creation failed with ", second);
            } else {
                ShowError(
                    "Not enough vidmem to use the 3D hardware device.\nUsing software "
                    "rendering failed with " +
                    ResultCodeText(rm::kOk));
            }
        }
    } else {
        m_scene->MakeViewport(cx, cy, C3DScene::ViewportUse::Resize);  // reports a failure
    }
    m_resizePending = false;
}

void C3DView::OnDestroy() {
    m_turnedTo = 0;  // no longer one to drive
    if (m_scene) {
        const framework::BusyCursor busy(m_scene->CardCount() > C3DScene::kProgressCards);
        m_scene->OnDestroy();
    }
}

bool C3DView::RenderFrame() {
    framework::Application* application = framework::Application::Instance();
    const QWidget* main = application ? application->GetMainFrame() : window();
    if (main && main->isMinimized()) {
        return false;
    }
    if (!m_scene) {
        return true;
    }
    // A window device has nothing to draw into until its window has been shown.
    if (auto* widget = dynamic_cast<rm::gl::WidgetDevice*>(m_scene->Device())) {
        if (!widget->IsReady()) {
            return true;
        }
        // A new context (the window moved to another parent) lost the last frame.
        if (widget->TakeNewContext()) {
            m_scene->RequestRedraw();
        }
    }
    // A frame that took long makes the next ones show the busy cursor, until one is quick
    // again; the first frame of a large graph (its uploads) shows it from the start.
    const bool large = m_scene->CardCount() > C3DScene::kProgressCards;
    const framework::BusyCursor busy(m_slowFrames || (large && m_scene->FramesDrawn() == 0));
    const std::int64_t start = FrameClockNow();
    const std::uint64_t before = m_scene->FramesDrawn();
    const bool rendered = m_scene->RenderFrame(FrameClockNow());
    if (m_scene->FramesDrawn() != before) {
        m_slowFrames = FrameClockNow() - start > kSlowFrameMs;
        if (m_firstPictureBox) {
            m_firstPictureBox.reset();
            SetStatusText(Velkaro::tr(framework::kIdleMessage));
        }
    }
    TellPortraitProblems();
    return rendered;
}

void C3DView::TellPortraitProblems() {
    if (!m_scene || !m_scene->Cards().Portraits()) {
        return;
    }
    const std::vector<std::string> problems = m_scene->Cards().Portraits()->TakeProblems();
    if (problems.empty()) {
        return;
    }
    // One line, however many photos: how many so far, and what was wrong with the last.
    m_portraitProblems += problems.size();
    SetStatusText(Velkaro::tr("Photos that could not be shown: %L1 (a placeholder stands in); "
                              "the last: %2")
                      .arg(static_cast<qulonglong>(m_portraitProblems))
                      .arg(QString::fromStdString(problems.back())));
}

bool C3DView::IsAnimating() const {
    return m_scene && m_scene->Animating();
}

// Looks at the key code alone; the overload taking an event filters modifiers and adds the zoom
// keys before it comes here.
std::optional<CameraMotion> C3DView::MotionForKey(int key) {
    switch (key) {
        case Qt::Key_PageUp:
            return CameraMotion::RotateUp;
        case Qt::Key_Home:
            return CameraMotion::RotateDown;
        case Qt::Key_End:
            return CameraMotion::RotateLeft;
        case Qt::Key_PageDown:
            return CameraMotion::RotateRight;
        case Qt::Key_Left:
            return CameraMotion::MoveLeft;
        case Qt::Key_Up:
            return CameraMotion::MoveUp;
        case Qt::Key_Right:
            return CameraMotion::MoveRight;
        case Qt::Key_Down:
            return CameraMotion::MoveDown;
        default:
            return std::nullopt;
    }
}

// Modifiers are tested ahead of every key, so Ctrl+Left moves nothing either. Shift is not
// filtered, which lets Shift and = zoom in as plus.
std::optional<CameraMotion> C3DView::MotionForKey(const QKeyEvent& event) {
    // Plus and minus zoom, on the keypad and on the main row alike (laptops have no keypad;
    // the main row's + is = without Shift on many layouts). With Ctrl they are left alone.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return std::nullopt;
    }
    switch (event.key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            return CameraMotion::ZoomIn;
        case Qt::Key_Minus:
            return CameraMotion::ZoomOut;
        default:
            return MotionForKey(event.key());
    }
}

bool C3DView::event(QEvent* event) {
    // The main window binds the Down arrow to "Move graph down", which would toggle the motion
    // on every auto-repeat. Here the motion keys are the window's own: held, they move
    // steadily; tapped, they make a step.
    if (event->type() == QEvent::ShortcutOverride && m_scene &&
        MotionForKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return framework::View::event(event);
}

void C3DView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_scene) {
        m_scene->SelectCard(std::nullopt);
        event->accept();
        return;
    }
    if (const auto motion = MotionForKey(*event); motion && m_scene) {
        m_scene->KeyDown(*motion, event->isAutoRepeat());
    }
    event->accept();
}

void C3DView::keyReleaseEvent(QKeyEvent* event) {
    if (const auto motion = MotionForKey(*event); motion && m_scene && !event->isAutoRepeat()) {
        m_scene->KeyUp(*motion);
    }
    event->accept();
}

void C3DView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_scene) {
        // Qt keeps sending moves and the release to the widget the button went down on.
        m_scene->StartDrag(event->position().toPoint().x(), event->position().toPoint().y());
        m_pressedAt = event->position();
    }
    framework::View::mousePressEvent(event);
}

void C3DView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_scene) {
        m_scene->EndDrag();
        // A press and release in one place is a click; a drag turned the camera.
        if ((event->position() - m_pressedAt).manhattanLength() <= 3) {
            ClickAt(event->position());
        }
    }
    framework::View::mouseReleaseEvent(event);
}

void C3DView::mouseMoveEvent(QMouseEvent* event) {
    if (m_scene) {
        m_scene->PointerMovedTo(event->position().toPoint().x(), event->position().toPoint().y());
        if (event->buttons() == Qt::NoButton) {
            HoverAt(event->position());
        }
    }
    framework::View::mouseMoveEvent(event);
}

void C3DView::AddMotionCommands() {
    // Each command toggles its flag; the toolbar button shows pressed while it is set.
    const struct {
        int id;
        CameraMotion motion;
    } commands[] = {
        {ID_ROTATE_UP, CameraMotion::RotateUp},     {ID_ROTATE_DOWN, CameraMotion::RotateDown},
        {ID_ROTATE_LEFT, CameraMotion::RotateLeft}, {ID_ROTATE_RIGHT, CameraMotion::RotateRight},
        {ID_MOVE_LEFT, CameraMotion::MoveLeft},     {ID_MOVE_UP, CameraMotion::MoveUp},
        {ID_MOVE_RIGHT, CameraMotion::MoveRight},   {ID_MOVE_DOWN, CameraMotion::MoveDown},
        {ID_ZOOM_IN, CameraMotion::ZoomIn},         {ID_ZOOM_OUT, CameraMotion::ZoomOut},
        {ID_HOME_VIEW, CameraMotion::HomeView},     {ID_SIDE_VIEW, CameraMotion::SideView},
        {ID_TOP_VIEW, CameraMotion::TopView},       {ID_FRONT_VIEW, CameraMotion::FrontView},
    };
    for (const auto& c : commands) {
        // Copied because the lambdas outlive the local table. They act on the same flags as the
        // keys, but a key holds its motion only while it is down, whereas a button leaves it on
        // until toggled again.
        const CameraMotion motion = c.motion;
        OnCommand(c.id, [this, motion] {
            if (m_scene) {
                m_scene->Navigation().Toggle(motion);
            }
        });
        OnUpdateCommandUI(c.id, [this, motion](framework::CommandUI& ui) {
            ui.SetCheck(m_scene && m_scene->Navigation().IsOn(motion));
        });
    }
    OnCommand(ID_FIT_VIEW, [this] {
        if (m_scene) {
            m_scene->FitToView();
        }
    });
    OnCommand(ID_FIND_PERSON, [this] { OnFindPerson(); });
    OnCommand(ID_EXPORT_IMAGE, [this] { OnExportImage(); });
    OnCommand(ID_PUBLISH_PAGE, [this] { OnPublishPage(); });
    OnCommand(ID_RELATIONSHIP, [this] {
        if (m_scene && m_scene->SelectedCard() && m_relationship) {
            // Hands over the card's number, not its index in the scene. The update handler below
            // enables the command only for a number of 0 or more.
            m_relationship(m_scene->CardNumber(*m_scene->SelectedCard()));
        }
    });
    OnUpdateCommandUI(ID_RELATIONSHIP, [this](framework::CommandUI& ui) {
        ui.Enable(m_scene && m_scene->SelectedCard() && m_relationship &&
                  m_scene->CardNumber(*m_scene->SelectedCard()) >= 0);
    });
    // Exporting needs a device as well as cards, while publishing below asks for cards alone.
    OnUpdateCommandUI(ID_EXPORT_IMAGE, [this](framework::CommandUI& ui) {
        ui.Enable(m_scene && m_scene->CardCount() > 0 && m_scene->Device());
    });
    OnUpdateCommandUI(ID_PUBLISH_PAGE, [this](framework::CommandUI& ui) {
        ui.Enable(m_scene && m_scene->CardCount() > 0);
    });
    // Follows the same pattern as the relationship command: a selected card, a callback that has
    // been set, and a number that isn't negative for the item to be enabled.
    OnCommand(ID_SHOW_IN_LIST, [this] {
        if (m_scene && m_scene->SelectedCard() && m_showInList) {
            m_showInList(m_scene->CardNumber(*m_scene->SelectedCard()));
        }
    });
    OnUpdateCommandUI(ID_SHOW_IN_LIST, [this](framework::CommandUI& ui) {
        ui.Enable(m_scene && m_scene->SelectedCard() && m_showInList &&
                  m_scene->CardNumber(*m_scene->SelectedCard()) >= 0);
    });
    OnCommand(ID_VIEW_STATS, [this] {
        if (m_scene) {
            m_scene->ToggleStats();
        }
    });
}

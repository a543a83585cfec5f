// The 3D graph window: the view of the "3DGraph" template. It sets up its scene and device
// when first shown, keeps the device matched to its size and to the device chosen in the
// "&3D Options" menu, turns keys and the mouse into camera motions, and is redrawn from the
// application's idle passes (RenderFrame), never from its paint event.
#pragma once

#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "family/person_search.h"
#include "framework/view.h"

namespace framework {
class Application;
}
#include "scene/c3d_scene.h"
#include "scene/device_choice.h"

class QKeyEvent;
class QMenuBar;

class QProgressDialog;

class C3DView : public framework::View {
public:
    explicit C3DView(QWidget* parent = nullptr);
    ~C3DView() override;

    void OnInitialUpdate() override;
    // The document's persons were replaced: the graph shown is of persons no longer there,
    // and its window closes.
    void OnUpdate(framework::View* sender, long hint) override;
    // Device commands 1000 to 1004 and their check marks; everything else as any view.
    bool OnCmdMsg(int id, framework::CommandUI* ui) override;
    // One frame tick; false when the main window is minimised or rendering failed.
    virtual bool RenderFrame();
    // Whether the next ticks will draw (something moves or is counted): the idle passes
    // then follow one another without pause.
    bool IsAnimating() const;

    bool BuildDeviceMenu();
    // The position of the first item of `menu` whose text is `text` exactly; -1 when none.
    static int FindMenuPosition(const QMenuBar* menu, const QString& text);
    rm::Result CreateDeviceAndView(int driver, int width, int height);
    static std::string ResultCodeText(rm::Result code);

    // Window events: a new client size in pixels of the screen, and the window's end.
    void OnSize(int cx, int cy);
    // The view's size in pixels of the screen (its widget size times the pixel ratio): the
    // size of the device and the viewport.
    QSize PixelSize() const;
    void OnDestroy();

    // Called once the graph is built and shown, with the view (the application's guide
    // speaks then).
    void SetGraphShownHandler(std::function<void(QWidget*)> handler) {
        m_graphShown = std::move(handler);
    }

    // Picking with the mouse: the card under a point of the view (in its own coordinates),
    // and what the status bar and the tooltip say of the person it shows.
    std::optional<std::size_t> CardAtPoint(QPointF point) const;
    QString DescribeCard(std::size_t card) const;
    // The pointer moved to `point` without a button down: names the person under it.
    void HoverAt(QPointF point);
    // A click at `point`: selects the card there, or clears the selection on empty space.
    void ClickAt(QPointF point);

    // What the window asks of the application: a graph of the same type and options from
    // another person (a double click on their card), and the person list showing a person
    // ("Show in Person List").
    using OpenFromHandler =
        std::function<void(std::int32_t person, const C3DFilterDialogValue& settings)>;
    void SetOpenFromHandler(OpenFromHandler handler) { m_openFrom = std::move(handler); }
    void SetShowInListHandler(std::function<void(std::int32_t person)> handler) {
        m_showInList = std::move(handler);
    }
    // Edit > Relationship: how the selected card's person is related to another.
    void SetRelationshipHandler(std::function<void(std::int32_t person)> handler) {
        m_relationship = std::move(handler);
    }
    // A double click at `point`: a new graph window from the person whose card is there.
    void DoubleClickAt(QPointF point);
    // Edit > Find Person: asks for a person of the graph and flies to their card.
    void OnFindPerson();
    // Flies to the first card of the person (a number); false when the graph has none.
    bool FlyToPerson(std::int32_t person);
    // File > Export Image: asks for a size and a file, and writes the picture (see
    // c3d_view_export.cpp).
    void OnExportImage();
    // File > Publish as Web Page: asks for a title, whether to hide the living and a file,
    // and writes the page (see c3d_view_publish.cpp).
    void OnPublishPage();

    C3DScene* GetScene() const { return m_scene.get(); }
    // "Tellwyn.velk: Corvel Tellwyn, All in One (Bloodline)": the document, whose graph and
    // which kind.
    void OnTitleChanged() override;
    const DriverTable& GetDrivers() const { return m_drivers; }
    int GetCurrentDriver() const { return m_nCurrentDriver; }

    // Tests render into memory instead of a window: every view made afterwards makes its
    // devices with this (an empty factory restores window devices).
    static void SetDeviceFactory(C3DScene::DeviceFactory factory);
    // The bits per pixel the view takes the display to have (tests check the range rule).
    static void SetDisplayBitsForTests(int bits);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The 3D window the user turns to is the one the idle passes drive.
    void focusInEvent(QFocusEvent* event) override;
    // Another window turned to: the status bar no longer names a card of this one.
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // The pointer left the window: the status bar no longer names what was under it.
    void leaveEvent(QEvent* event) override;
    // The status bar back to its idle text when it names a card of this window.
    void ForgetHoveredCard();
    // The wheel zooms towards the point under the pointer, a step a notch.
    void wheelEvent(QWheelEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The right button on a card selects it and offers what can be done with its person.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ShowError(const std::string& text);
    // Whether a picture of `size` may be drawn beside the window's graph: yes within the
    // memory budget, else as the user answers the warning.
    bool MayExportPicture(QSize size);
    // The main window's status bar message, when the view is in one.
    void SetStatusText(const QString& text);
    // The photos the cards could not show since the last look, in one status bar line.
    void TellPortraitProblems();
    std::size_t m_portraitProblems = 0;
    OpenFromHandler m_openFrom;
    // For Find Person: the document's persons folded for searching, and which are in the
    // graph (made with the first search).
    std::unique_ptr<PersonSearch> m_search;
    std::vector<char> m_inGraph;
    std::function<void(std::int32_t)> m_showInList;
    std::function<void(std::int32_t)> m_relationship;
    std::optional<std::size_t> m_hoveredCard;
    // The status bar names the year at the pointer (a graph in time, over empty space).
    bool m_yearShown = false;
    QPointF m_pressedAt;
    // The motion a key keeps on while it is down; none for other keys.
    static std::optional<CameraMotion> MotionForKey(int key);
    static std::optional<CameraMotion> MotionForKey(const QKeyEvent& event);
    void AddMotionCommands();

    QString m_graphCaption;  // what the window shows, for its title
    std::unique_ptr<C3DScene> m_scene;
    std::function<void(QWidget*)> m_graphShown;
    DriverTable m_drivers;
    int m_nCurrentDriver = -1;
    int m_nDisplayBits = 0;
    bool m_resizePending = false;
    // The last frame took longer than this: the busy cursor shows while the next is drawn.
    static constexpr std::int64_t kSlowFrameMs = 200;
    // A large graph's box stays up from its build until its first picture is on the screen,
    // and the status bar says the picture is coming.
    std::unique_ptr<QProgressDialog> m_firstPictureBox;
    bool m_slowFrames = false;
    // When the window was set up or last turned to, in the order of all graph windows' turns.
    std::uint64_t m_turnedTo = 0;

    friend C3DView* TurnedToGraphWindow(const framework::Application& application);
};

// The 3D window the idle passes drive: of the windows `application` shows, the one set up or
// turned to last; null when none is open.
C3DView* TurnedToGraphWindow(const framework::Application& application);

// The window a guide character lives in: small, frameless, above every other window but a
// modal dialog (it steps out of sight while one is open, so it never covers its buttons),
// never taking the keyboard focus, and see-through where the picture is.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <optional>

namespace agent {

class CharacterWindow : public QWidget {
public:
    CharacterWindow();
    // Shows this picture; the window takes its size and, where the picture is see-through,
    // lets the desktop show (with a compositor softly, without one by a cut-out shape).
    void SetPicture(QImage picture);
    const QImage& Picture() const { return m_picture; }
    void setVisible(bool visible) override;

    // Called with the window's new top left corner when the user has dragged it somewhere.
    std::function<void(QPoint)> onDragged;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Present();
    // Out of sight while a modal window is open, back after.
    void FollowModalWindows();

    QImage m_picture;
    QImage m_shown;  // what the window draws: the picture, made opaque without a compositor
    QImage m_shape;  // the alpha mask the window's shape was last made from
    bool m_composited = false;
    // While the left button drags the window: where in the window it was pressed.
    std::optional<QPoint> m_grip;
    bool m_dragged = false;
    bool m_hiddenForModal = false;
    bool m_stepping = false;  // while it hides or shows itself for a modal window
};

// `wanted` moved as little as needed for a window of `size` to lie wholly on the screen at
// that point (or the primary screen), so a character is never put out of reach.
QPoint PlaceOnScreen(QPoint wanted, QSize size);

}  // namespace agent

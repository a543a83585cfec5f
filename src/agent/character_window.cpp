#include "agent/character_window.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>

#include "agent/desktop_compositing.h"

namespace agent {

CharacterWindow::CharacterWindow()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The program ends with its last window of its own, whether the character shows or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle("Velkaro Genie");
    // A modal dialog gets the focus when it opens and gives it back when it closes.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] { FollowModalWindows(); });
}

void CharacterWindow::FollowModalWindows() {
    const bool modal = QGuiApplication::modalWindow() != nullptr;
    m_stepping = true;
    if (modal && isVisible()) {
        hide();
        m_hiddenForModal = true;
    } else if (!modal && m_hiddenForModal) {
        m_hiddenForModal = false;
        show();
    }
    m_stepping = false;
}

void CharacterWindow::setVisible(bool visible) {
    // Shown or hidden by its character meanwhile: that is where it stays when the dialog
    // closes.
    if (!m_stepping) {
        m_hiddenForModal = false;
    }
    QWidget::setVisible(visible);
}

void CharacterWindow::SetPicture(QImage picture) {
    m_picture = std::move(picture);
    if (size() != m_picture.size()) {
        setFixedSize(m_picture.size());
    }
    Present();
}

void CharacterWindow::Present() {
    if (m_composited) {
        m_shown = m_picture;
        if (!m_shape.isNull()) {
            m_shape = QImage();
            clearMask();
        }
    } else {
        // No blending: the window takes the picture's outline (pixels at least half opaque)
        // and shows their colours at full strength, not darkened towards black.
        m_shown = m_picture.convertToFormat(QImage::Format_RGB32);
        QImage shape = m_picture.createAlphaMask();
        // Making the window's shape costs more than drawing it: only when the outline moved.
        if (shape != m_shape) {
            m_shape = std::move(shape);
            setMask(QBitmap::fromImage(m_shape));
        }
    }
    update();
}

void CharacterWindow::showEvent(QShowEvent* event) {
    // A compositor may have come or gone while the window was hidden.
    const bool composited = DesktopComposites();
    if (composited != m_composited) {
        m_composited = composited;
        Present();
    }
    QWidget::showEvent(event);
}

void CharacterWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, m_picture);
}

void CharacterWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_grip = event->position().toPoint();
    m_dragged = false;
}

void CharacterWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!m_grip || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint target = PlaceOnScreen(event->globalPosition().toPoint() - *m_grip, size());
    if (target != pos()) {
        move(target);
        m_dragged = true;
    }
}

void CharacterWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_grip) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_grip.reset();
    if (m_dragged && onDragged) {
        onDragged(pos());
    }
    m_dragged = false;
}

QPoint PlaceOnScreen(QPoint wanted, QSize size) {
    const QScreen* screen = QGuiApplication::screenAt(wanted);
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (!screen) {
        return wanted;
    }
    const QRect area = screen->availableGeometry();
    const int left =
        std::clamp(wanted.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width()));
    const int top =
        std::clamp(wanted.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
    return {left, top};
}

}  // namespace agent

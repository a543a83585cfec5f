#include "agent/character_window.h"

#include <QBitmap>
#include <QPainter>

namespace agent {

CharacterWindow::CharacterWindow()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle("Velkaro Genie");
}

void CharacterWindow::SetPicture(QImage picture) {
    m_picture = std::move(picture);
    if (size() != m_picture.size()) {
        setFixedSize(m_picture.size());
    }
    // Making the window's shape costs more than drawing it: only when the outline moved.
    QImage shape = m_picture.createAlphaMask();
    if (shape != m_shape) {
        m_shape = std::move(shape);
        setMask(QBitmap::fromImage(m_shape));
    }
    update();
}

void CharacterWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, m_picture);
}

}  // namespace agent

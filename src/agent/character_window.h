// The window a guide character lives in: small, frameless, above every other window, never
// taking the keyboard focus, and see-through where the picture is.
#pragma once

#include <QImage>
#include <QWidget>

namespace agent {

class CharacterWindow : public QWidget {
public:
    CharacterWindow();
    // Shows this picture; the window takes its size and, where the picture is see-through,
    // lets the desktop show (with a compositor softly, without one by a cut-out shape).
    void SetPicture(QImage picture);
    const QImage& Picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Present();

    QImage m_picture;
    QImage m_shown;  // what the window draws: the picture, made opaque without a compositor
    QImage m_shape;  // the alpha mask the window's shape was last made from
    bool m_composited = false;
};

}  // namespace agent

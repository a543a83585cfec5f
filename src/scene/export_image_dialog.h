// File > Export Image in a 3D window: the picture's size, the window's own at first and at
// most 8192 x 8192 pixels. With the window's proportions kept, a new width sets the height and
// a new height the width.
#pragma once

#include <QDialog>
#include <QSize>

class QCheckBox;
class QSpinBox;

// The size the other side takes when one side of a picture of `window`'s proportions is
// `side` pixels (width when `fromWidth`), within kSmallest to kLargest; both sides, adjusted
// so that neither leaves the range.
QSize ProportionalSize(QSize window, int side, bool fromWidth);

class ExportImageDialog : public QDialog {
public:
    static constexpr int kSmallest = 16;
    static constexpr int kLargest = 8192;

    explicit ExportImageDialog(QSize window, QWidget* parent = nullptr);

    QSize ChosenSize() const;
    QSpinBox* WidthBox() const { return m_width; }
    QSpinBox* HeightBox() const { return m_height; }
    QCheckBox* KeepProportions() const { return m_keep; }
    // Whether the picture is meant for sharing: the living show as "Living" (off at first).
    bool HideLiving() const;
    QCheckBox* HideLivingBox() const { return m_hideLiving; }

private:
    void Follow(bool fromWidth);

    QSize m_window;
    QSpinBox* m_width;
    QSpinBox* m_height;
    QCheckBox* m_keep;
    QCheckBox* m_hideLiving;
    bool m_following = false;
    // The side last set by following the other one, and its value (-1: the other side).
    int m_followedWidth = -1;
    int m_followedHeight = -1;
};

/*
 * Lets the user choose a picture size and keeps the two sides in step. An edit of either box
 * reaches Follow, which asks ProportionalSize for both sides and writes both back; m_following
 * stops those writes from starting another round. The remembered followed values mark which side
 * was computed, and -1 clears that mark. The caller reads ChosenSize and HideLiving for the
 * result.
 */
#include "scene/export_image_dialog.h"

#include "base/translation.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Rounds before limiting, so a side of 5.4 becomes 5 and then 16.
int Clamped(double side) {
    return std::clamp(static_cast<int>(std::lround(side)), ExportImageDialog::kSmallest,
                      ExportImageDialog::kLargest);
}

}  // namespace

QSize ProportionalSize(QSize window, int side, bool fromWidth) {
    // With no usable proportions the picture is square, which also keeps the divisions below away
    // from zero.
    if (window.width() <= 0 || window.height() <= 0) {
        return {Clamped(side), Clamped(side)};
    }
    const double ratio = static_cast<double>(window.height()) / window.width();  // h per w
    int width = 0;
    int height = 0;
    // The side set by the other one may leave the range: then it sets the other one back.
    if (fromWidth) {
        width = Clamped(side);
        height = Clamped(width * ratio);
        // A difference from the rounded value means the limit took hold. For a 1000 x 100 window
        // and width 50, the height 5 becomes 16 and the width follows back to 160. For 10000 x 10
        // and width 100, the width would be 16000 and stops at 8192: the range wins over the
        // proportions.
        if (height != std::lround(width * ratio)) {
            width = Clamped(height / ratio);
        }
    } else {
        height = Clamped(side);
        width = Clamped(height / ratio);
        if (width != std::lround(height / ratio)) {
            height = Clamped(width * ratio);
        }
    }
    return {width, height};
}

ExportImageDialog::ExportImageDialog(QSize window, QWidget* parent)
    : QDialog(parent),
      m_window(window),
      m_width(new QSpinBox(this)),
      m_height(new QSpinBox(this)),
      m_keep(new QCheckBox(Velkaro::tr("&Keep the window's proportions"), this)),
      m_hideLiving(new QCheckBox(Velkaro::tr("&Hide living persons"), this)) {
    m_hideLiving->setToolTip(
        Velkaro::tr("For a picture to share: persons the family file does "
                    "not prove dead show as \"Living\" with no dates, as on "
                    "a published web page."));
    setWindowTitle(Velkaro::tr("Export Image"));
    for (QSpinBox* box : {m_width, m_height}) {
        box->setRange(kSmallest, kLargest);
        box->setSuffix(Velkaro::tr(" px"));
        box->setAccelerated(true);
        // The other side follows a typed size once it is complete, not at every key.
        box->setKeyboardTracking(false);
    }
    // Set before the signals are connected, so neither these values nor the tick below run Follow,
    // and the sides start as the window's own, each limited by itself.
    m_width->setValue(std::clamp(window.width(), kSmallest, kLargest));
    m_height->setValue(std::clamp(window.height(), kSmallest, kLargest));
    m_keep->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        Velkaro::tr("The picture shows what the window shows (%1 x %2 pixels), drawn at this size.")
            .arg(window.width())
            .arg(window.height()),
        this));
    auto* form = new QFormLayout;
    form->addRow(Velkaro::tr("&Width:"), m_width);
    form->addRow(Velkaro::tr("&Height:"), m_height);
    layout->addLayout(form);
    layout->addWidget(m_keep);
    layout->addWidget(m_hideLiving);
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->button(QDialogButtonBox::Ok)->setText(Velkaro::tr("&Export..."));
    // The reset role neither accepts nor rejects, so the dialog stays open.
    QPushButton* windowSize =
        buttons->addButton(Velkaro::tr("&Window Size"), QDialogButtonBox::ResetRole);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(windowSize, &QPushButton::clicked, this, [this] {
        // Without the flag, setting the width would recompute the height on the way.
        m_following = true;
        m_width->setValue(std::clamp(m_window.width(), kSmallest, kLargest));
        m_height->setValue(std::clamp(m_window.height(), kSmallest, kLargest));
        m_following = false;
        m_followedWidth = m_followedHeight = -1;
    });
    connect(m_width, &QSpinBox::valueChanged, this, [this] { Follow(true); });
    connect(m_height, &QSpinBox::valueChanged, this, [this] { Follow(false); });
    connect(m_keep, &QCheckBox::toggled, this, [this](bool on) {
        // No side counts as computed any more, and the width leads when the tick returns.
        m_followedWidth = m_followedHeight = -1;
        if (on) {
            Follow(true);
        }
    });
}

void ExportImageDialog::Follow(bool fromWidth) {
    if (m_following || !m_keep->isChecked()) {
        return;
    }
    // A side that holds what it was given by following the other leads nowhere: its value is
    // rounded, and the other side computed back from it would drift (4000 to 4001).
    const int value = fromWidth ? m_width->value() : m_height->value();
    if (value == (fromWidth ? m_followedWidth : m_followedHeight)) {
        return;
    }
    const QSize size = ProportionalSize(m_window, value, fromWidth);
    m_followedWidth = fromWidth ? -1 : size.width();
    m_followedHeight = fromWidth ? size.height() : -1;
    m_following = true;
    // The leading side is written too, since the limits may have changed it, as from 50 to 160
    // above.
    m_width->setValue(size.width());
    m_height->setValue(size.height());
    m_following = false;
}

QSize ExportImageDialog::ChosenSize() const {
    return {m_width->value(), m_height->value()};
}

bool ExportImageDialog::HideLiving() const {
    return m_hideLiving->isChecked();
}

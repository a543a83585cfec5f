// Draws the guide character in a pose, and its speech balloon, with QPainter.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "agent/character_file.h"
#include "agent/character_pose.h"

namespace agent {

// The picture's size for a look: the figure at the left, room for the balloon at its right.
QSize CharacterImageSize(const CharacterLook& look);

// The whole picture, see-through where nothing is drawn; no balloon when the text is empty.
QImage PaintCharacter(const CharacterLook& look, const Pose& pose, const QString& balloonText);

}  // namespace agent

#pragma once

#include <QImage>
#include <QPointF>
#include <QString>

namespace tarnix {

/// What the pack reveal copies of the card: its three pictures with their placement, and three texts. Positions and
/// scales are the card's own; angles are degrees from 0 up to 360.
struct RevealCard {
    QImage playerImage;
    QImage foreground;
    QImage background;
    QPointF playerImagePos;
    qreal playerImageRot = 0;
    qreal playerImageScale = 1;
    QPointF backgroundImagePos;
    qreal backgroundImageRot = 0;
    qreal backgroundImageScale = 1;
    QString overall;
    QString position;
    QString name;
    bool foregroundEnabled = true;
    bool positionEnabledEnabled = true;
};

/// An angle counter-clockwise in degrees as 0 up to 360.
[[nodiscard]] qreal FullTurnAngle(qreal degrees);

} // namespace tarnix

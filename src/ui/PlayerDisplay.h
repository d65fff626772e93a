#pragma once

#include <QObject>
#include <QUrl>
#include <qqmlintegration.h>

namespace tarnix {

/// All that a drawn card shows.
struct CardFace {
    Q_GADGET
    QML_VALUE_TYPE(cardFace)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(int overall MEMBER overall CONSTANT)
    Q_PROPERTY(QString position MEMBER position CONSTANT)
    Q_PROPERTY(int positionGroup MEMBER positionGroup CONSTANT)
    Q_PROPERTY(int condition MEMBER condition CONSTANT)
    Q_PROPERTY(int stars MEMBER stars CONSTANT)
    Q_PROPERTY(int theme MEMBER theme CONSTANT)
    Q_PROPERTY(QUrl face MEMBER face CONSTANT)
    Q_PROPERTY(QUrl background MEMBER background CONSTANT)
    Q_PROPERTY(QUrl foreground MEMBER foreground CONSTANT)

public:
    QString name;
    int overall = 0;
    QString position;
    int positionGroup = 0;
    int condition = 2;
    int stars = 0;
    int theme = 0;
    QUrl face;
    QUrl background;
    QUrl foreground;
};

/// Turns a card's numbers into indexes of the theme's colour lists, and into letters. It has no state.
class PlayerDisplay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Into `Theme.bands`.
    Q_INVOKABLE static int StatColor(int stat);
    static int FootStatColor(int stat);
    static int FormStatColor(int stat);
    static int InjuryResStatColor(int stat);
    Q_INVOKABLE static int PlayerBallColor(int overall);

    /// Into `Theme.conditions`; an unknown code counts as C.
    Q_INVOKABLE static int PlayerConditionColor(int condition);
    Q_INVOKABLE static QString PlayerCondition(int condition);
    /// Into `Theme.cards`.
    static int PlayerThemeColor(int playerType);
    /// 1 to 5, by the cost or, for a card without one, by the overall.
    static int StarCount(int overall, int playerCost);
};

} // namespace tarnix

#pragma once

#include "data/SimplePlayerQuery.h"
#include "platform/TaskScope.h"

#include <QObject>
#include <QVariantList>
#include <qqmlintegration.h>

namespace tarnix {

class NotificationController;

/// The player editor: a player's basic values as plain numbers, and his figures in four menus that only show them.
class PlayerCreatorManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QString positionText MEMBER positionText NOTIFY filled)
    Q_PROPERTY(QString overallText MEMBER overallText NOTIFY filled)
    Q_PROPERTY(QString conditionText MEMBER conditionText NOTIFY filled)
    Q_PROPERTY(QString nameText MEMBER nameText NOTIFY filled)
    Q_PROPERTY(QString playingStyleText MEMBER playingStyleText NOTIFY filled)
    Q_PROPERTY(QString infoText MEMBER infoText NOTIFY filled)
    /// Each a map of `label` and `value`.
    Q_PROPERTY(QVariantList abilities READ Abilities NOTIFY filled)
    Q_PROPERTY(QVariantList attributes READ Attributes NOTIFY filled)
    Q_PROPERTY(QStringList skills READ Skills NOTIFY filled)
    /// By position code: 0 none, 1 partial, 2 full.
    Q_PROPERTY(QList<int> proficiencies READ Proficiencies NOTIFY filled)
    Q_PROPERTY(QStringList positionNames READ PositionNames CONSTANT)
    /// The positions that are lit, the registered one aside.
    Q_PROPERTY(int otherPositionCount READ OtherPositionCount NOTIFY filled)

public:
    PlayerCreatorManager(FrameLoop& loop, const SimplePlayerQuery& simplePlayerQuery, NotificationController& toast);

    /// Opens the editor on a player; for an unknown one it says so and opens nothing.
    bool SetPlayerToEdit(PlayerId id);
    void SetDefaultPlayerCard(const Player& player);

    [[nodiscard]] const Player& EditedPlayer() const { return editedPlayer; }
    [[nodiscard]] QVariantList Abilities() const;
    [[nodiscard]] QVariantList Attributes() const;
    [[nodiscard]] QStringList Skills() const;
    [[nodiscard]] QList<int> Proficiencies() const;
    [[nodiscard]] int OtherPositionCount() const;
    [[nodiscard]] static QStringList PositionNames();

signals:
    void filled();
    void screenWanted();

private:
    Task<> ShowCardCreatorScreen();

    const SimplePlayerQuery& simplePlayerQuery;
    NotificationController& toast;
    Player editedPlayer;
    QString positionText;
    QString overallText;
    QString conditionText;
    QString nameText;
    QString playingStyleText;
    QString infoText;
    TaskScope opening;
};

} // namespace tarnix

#pragma once

#include "data/Position.h"

#include <QObject>
#include <QPointF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tarnix {

class GameSettings;

/// The pitch on which the user lays out a formation to search for. Each icon takes the position of the zone under
/// its centre. Points and areas are fractions of the pitch, from its top left corner.
class ManagerPitchFormationSearch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The search form owns it")
    /// Each a map of `area`, `label` and the `name` of its position, the same in every language.
    Q_PROPERTY(QVariantList zones READ Zones NOTIFY zonesChanged)
    /// How many icons lie on each zone.
    Q_PROPERTY(QList<int> occupants READ Occupants NOTIFY iconsChanged)
    /// Each a map of `inHolder`, `place`, `label` and the position's `group`.
    Q_PROPERTY(QVariantList icons READ Icons NOTIFY iconsChanged)
    Q_PROPERTY(int spare READ Spare NOTIFY iconsChanged)

public:
    explicit ManagerPitchFormationSearch(const GameSettings& game);

    Q_INVOKABLE void MoveIcon(int icon, QPointF place);
    /// One that lies on no zone returns to the holder.
    Q_INVOKABLE void DropIcon(int icon);
    void DefaultPlayerPositions();
    /// After a change of edition or language.
    void Refresh();

    [[nodiscard]] PerPosition CalculatePlayerPostions() const;

    [[nodiscard]] QVariantList Zones() const;
    [[nodiscard]] QList<int> Occupants() const;
    [[nodiscard]] QVariantList Icons() const;
    [[nodiscard]] int Spare() const;

signals:
    void zonesChanged();
    void iconsChanged();

private:
    /// None while the icon is in the holder.
    using Place = std::optional<QPointF>;
    static constexpr int outfieldPlayers = 10;

    [[nodiscard]] std::optional<Position> PositionAt(const Place& place) const;

    const GameSettings& game;
    std::array<Place, outfieldPlayers> players;
};

} // namespace tarnix

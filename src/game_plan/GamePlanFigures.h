#pragma once

#include "game_plan/GamePlanField.h"

#include <QAbstractListModel>
#include <qqmlintegration.h>

namespace tarnix {

/// The 22 figures as the 3D view draws them: own first, in slot order, then the opponent's.
class GamePlanFigures : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The game plan owns it")

public:
    enum Role { X = Qt::UserRole, Z, Heading, Running, Opponent, Label, Position };

    struct Shown {
        float x = 0;
        float z = 0;
        /// Degrees about the vertical axis; 0 looks along +x.
        float heading = 0;
        bool running = false;
        QString label;
        int position = 0;
        /// Where the run cycle stands, in cycles from 0 to 1.
        float stride = 0;
    };

    /// Seconds of one run cycle, a step with each leg.
    static constexpr float runCycle = 0.36F;
    /// Degrees that a leg swings to either side in the run cycle.
    static constexpr float legSwing = 35;

    GamePlanFigures();

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    /// Reads where the figures stand and which way they run, and moves the run cycles of those running by `seconds`.
    void Update(const GamePlanField& field, float seconds = 0);
    /// The own figures' labels, as rich text.
    void SetLabels(const QStringList& labels);
    /// Position codes of all 22.
    void SetPositions(Side side, const std::array<int, teamSize>& positions);

    [[nodiscard]] const Shown& At(int index) const { return figures.at(index); }
    /// Degrees that the figure's right leg swings forward; the left swings as far back. Standing, both hang straight.
    [[nodiscard]] float LegAngle(int index) const;

private:
    std::array<Shown, 2 * teamSize> figures {};
};

} // namespace tarnix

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

    GamePlanFigures();

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    /// Reads where the figures stand and which way they run.
    void Update(const GamePlanField& field);
    /// The own figures' labels, as rich text.
    void SetLabels(const QStringList& labels);
    /// Position codes of all 22.
    void SetPositions(Side side, const std::array<int, teamSize>& positions);

private:
    struct Shown {
        float x = 0;
        float z = 0;
        /// Degrees about the vertical axis; 0 looks along +x.
        float heading = 0;
        bool running = false;
        QString label;
        int position = 0;
    };

    std::array<Shown, 2 * teamSize> figures {};
};

} // namespace tarnix

#pragma once

#include "game_plan/GamePlanFigures.h"

#include <QColor>
#include <QPointer>
#include <QQuick3DInstancing>
#include <qqmlintegration.h>

#include <vector>

namespace tarnix {

/// One part of all 22 game-plan figures, drawn at once: the software renderer pays one draw for the 22 torsos rather
/// than 22, and the legs swing without a script animation each. A figure is larger than life, so that it reads from
/// the stands; the parts are placed as on a figure 1.6 times a player's size, facing its heading.
class FigureParts : public QQuick3DInstancing {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tarnix::GamePlanFigures* figures READ Figures WRITE SetFigures NOTIFY placed)
    Q_PROPERTY(Part part MEMBER part NOTIFY placed)
    /// The part's colour on the own and on the opponent's figures.
    Q_PROPERTY(QColor ownColour MEMBER ownColour NOTIFY placed)
    Q_PROPERTY(QColor opponentColour MEMBER opponentColour NOTIFY placed)

public:
    /// The torso, the head and both legs, as built-in cylinders (the head its own geometry), and the dot on the grass
    /// under the figure.
    enum Part { Torso, Head, Legs, Dot };
    Q_ENUM(Part)

    /// The figure's size over a player's.
    static constexpr float figureScale = 1.6F;

    explicit FigureParts(QQuick3DObject* parent = nullptr);

    [[nodiscard]] GamePlanFigures* Figures() const { return figures; }
    void SetFigures(GamePlanFigures* shown);

    struct Copy {
        QVector3D position;
        QVector3D scale;
        QQuaternion rotation;
        QColor colour;
    };
    /// Where the copies stand, figure by figure; two a figure for the legs, right leg first.
    [[nodiscard]] std::vector<Copy> Copies() const;

signals:
    void placed();

protected:
    QByteArray getInstanceBuffer(int* instanceCount) override;

private:
    QPointer<GamePlanFigures> figures;
    Part part = Torso;
    QColor ownColour = Qt::white;
    QColor opponentColour = Qt::white;
    QMetaObject::Connection moved;
};

} // namespace tarnix

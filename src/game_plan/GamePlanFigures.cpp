/*
 * Keeps a flat list of what the view shows for each figure and tells the view which rows and roles
 * changed. Update copies places, headings and run states from the field; labels and position codes
 * come in through their own setters. Rows 0 to 10 are the own side and 11 to 21 the opponent's, a
 * split that Update and the setters rely on.
 */
#include "game_plan/GamePlanFigures.h"

#include <QtMath>

#include <numbers>

namespace tarnix {

GamePlanFigures::GamePlanFigures()
{
    // Each side faces the other's goal.
    for (int i = teamSize; i < 2 * teamSize; ++i) {
        figures[i].heading = 180;
    }
}

int GamePlanFigures::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(figures.size());
}

QVariant GamePlanFigures::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Shown& figure = figures[index.row()];
    switch (role) {
    case X:
        return figure.x;
    case Z:
        return figure.z;
    case Heading:
        return figure.heading;
    case Running:
        return figure.running;
    case Opponent:
        return index.row() >= teamSize;
    case Label:
        return figure.label;
    case Position:
        return figure.position;
    default:
        return {};
    }
}

QHash<int, QByteArray> GamePlanFigures::roleNames() const
{
    return {{X, "figureX"}, {Z, "figureZ"}, {Heading, "heading"}, {Running, "running"}, {Opponent, "opponent"},
        {Label, "label"}, {Position, "position"}};
}

void GamePlanFigures::Update(const GamePlanField& field, float seconds)
{
    for (const Side side : {Side::Own, Side::Opponent}) {
        for (int i = 0; i < teamSize; ++i) {
            const GamePlanFigure& figure = field.Team(side)[i];
            Shown& shown = figures[(side == Side::Own ? 0 : teamSize) + i];
            const QVector3D at = figure.Position();
            const QVector3D velocity = figure.Velocity();
            shown.x = at.x();
            shown.z = at.z();
            // A figure that stops keeps facing the way it ran.
            if (velocity.lengthSquared() > 0.01F) {
                // The minus is there because a positive turn about the vertical axis takes +x
                // towards -z: a velocity of (0, 0, -2) gives 90 degrees.
                shown.heading = float(qRadiansToDegrees(std::atan2(-velocity.z(), velocity.x())));
            }
            shown.running = figure.IsRunning();
            // The fraction alone is kept: 0.9 plus 0.072 s / 0.36 s gives 1.1, which wraps to 0.1.
            // A figure that stands starts its next run at 0.
            shown.stride = shown.running ? std::fmod(shown.stride + seconds / runCycle, 1.0F) : 0;
        }
    }
    emit dataChanged(index(0), index(rowCount() - 1), {X, Z, Heading, Running});
}

float GamePlanFigures::LegAngle(int index) const
{
    // A quarter of the cycle gives a sine of 1 and 35 degrees forward, three quarters 35 back.
    return legSwing * std::sin(2 * std::numbers::pi_v<float> * At(index).stride);
}

// A shorter list leaves the remaining labels as they were; entries past the eleventh are ignored.
void GamePlanFigures::SetLabels(const QStringList& labels)
{
    for (int i = 0; i < teamSize && i < labels.size(); ++i) {
        figures[i].label = labels[i];
    }
    emit dataChanged(index(0), index(teamSize - 1), {Label});
}

void GamePlanFigures::SetPositions(Side side, const std::array<int, teamSize>& positions)
{
    const int first = side == Side::Own ? 0 : teamSize;
    for (int i = 0; i < teamSize; ++i) {
        figures[first + i].position = positions[i];
    }
    emit dataChanged(index(first), index(first + teamSize - 1), {Position});
}

} // namespace tarnix

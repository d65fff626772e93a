/*
 * Serves a fixed array of figures to QML as a list model. Writers change the array first and then
 * signal the row, so that a view reading back at once gets the new values; each signal names the
 * roles it touches where it can.
 */
#include "game_plan/TacticsFigures.h"

namespace tarnix {

int TacticsFigures::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is itself a row and has no children.
    return parent.isValid() ? 0 : int(figures.size());
}

QVariant TacticsFigures::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Figure& figure = figures[index.row()];
    switch (role) {
    case X:
        return figure.at.x();
    case Y:
        return figure.at.y();
    case Label:
        return figure.label;
    case Position:
        return figure.position;
    default:
        return {};
    }
}

QHash<int, QByteArray> TacticsFigures::roleNames() const
{
    return {{X, "mapX"}, {Y, "mapY"}, {Label, "label"}, {Position, "position"}};
}

void TacticsFigures::Set(int row, const Figure& figure)
{
    figures[row] = figure;
    // Without a role list the signal means that all roles may have changed.
    emit dataChanged(index(row), index(row));
}

void TacticsFigures::Move(int row, QVector3D to)
{
    figures[row].at = to;
    emit dataChanged(index(row), index(row), {X, Y});
}

void TacticsFigures::SetLabel(int row, const QString& label)
{
    // An unchanged label sends no signal.
    if (figures[row].label != label) {
        figures[row].label = label;
        emit dataChanged(index(row), index(row), {Label});
    }
}

} // namespace tarnix

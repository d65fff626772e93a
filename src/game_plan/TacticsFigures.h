#pragma once

#include <QAbstractListModel>
#include <QVector3D>
#include <qqmlintegration.h>

#include <array>

namespace tarnix {

/// The tactics view's eleven figures on the pitch map, in slot order.
class TacticsFigures : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The tactics view owns it")

public:
    enum Role { X = Qt::UserRole, Y, Label, Position };

    struct Figure {
        /// On the pitch map: x across, y toward the opponent's goal.
        QVector3D at;
        /// Rich text: the name and the overall, as the squad keeps it.
        QString label;
        int position = 0;
    };

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const Figure& At(int row) const { return figures[row]; }
    void Set(int row, const Figure& figure);
    void Move(int row, QVector3D to);
    void SetLabel(int row, const QString& label);

private:
    std::array<Figure, 11> figures {};
};

} // namespace tarnix

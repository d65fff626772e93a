#pragma once

#include "squad/SquadSlot.h"

#include <QAbstractListModel>
#include <QUrl>
#include <qqmlintegration.h>

namespace tarnix {

/// What a token shows of its slot.
struct SlotView {
    Q_GADGET
    QML_VALUE_TYPE(slotView)
    Q_PROPERTY(int index MEMBER index CONSTANT)
    Q_PROPERTY(bool filled MEMBER filled CONSTANT)
    Q_PROPERTY(bool substitute MEMBER substitute CONSTANT)
    Q_PROPERTY(bool draggable MEMBER draggable CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    /// The name and the overall, as the figure on the pitch carries it; empty for the bench.
    Q_PROPERTY(QString figureLabel MEMBER figureLabel CONSTANT)
    Q_PROPERTY(int overall MEMBER overall CONSTANT)
    Q_PROPERTY(QString role MEMBER role CONSTANT)
    Q_PROPERTY(int roleGroup MEMBER roleGroup CONSTANT)
    Q_PROPERTY(QString secondLabel MEMBER secondLabel CONSTANT)
    Q_PROPERTY(int condition MEMBER condition CONSTANT)
    Q_PROPERTY(int theme MEMBER theme CONSTANT)
    Q_PROPERTY(QUrl face MEMBER face CONSTANT)
    Q_PROPERTY(QUrl background MEMBER background CONSTANT)
    /// In pitch units.
    Q_PROPERTY(qreal across MEMBER across CONSTANT)
    Q_PROPERTY(qreal up MEMBER up CONSTANT)

public:
    int index = 0;
    bool filled = false;
    bool substitute = false;
    bool draggable = false;
    QString name;
    QString figureLabel;
    int overall = 0;
    QString role;
    int roleGroup = 0;
    QString secondLabel;
    int condition = 2;
    int theme = 0;
    QUrl face;
    QUrl background;
    qreal across = 0;
    qreal up = 0;
};

/// The eighteen slots as a list whose rows change in place, so that a token being dragged keeps its delegate.
class SquadSlotModel : public QAbstractListModel {
    Q_OBJECT

public:
    using Describe = std::function<SlotView(int index)>;

    explicit SquadSlotModel(Describe describe)
        : describe(std::move(describe))
    {
    }

    void Changed(int index);
    void ChangedAll();

    [[nodiscard]] int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : squadSlotCount;
    }
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "slot"}}; }

private:
    Describe describe;
};

} // namespace tarnix

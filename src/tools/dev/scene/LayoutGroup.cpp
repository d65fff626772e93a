/*
 * Positions child items in rows, columns or grids, or sizes an item to its children, during Qt
 * Quick's polish step. Watched child changes and the setters only call polish(), so several
 * changes before a frame lead to one pass over the children. With arranging off that pass leaves
 * the geometry as it stands, and turning it on again requests a new one.
 */
#include "tools/dev/scene/LayoutGroup.h"

namespace tarnix {
namespace {

// The unique connection keeps a child that leaves and comes back from being connected twice.
void WatchGeometry(QQuickItem& owner, QQuickItem& child)
{
    for (const auto signal : {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged,
             &QQuickItem::visibleChanged}) {
        QObject::connect(&child, signal, &owner, &QQuickItem::polish, Qt::UniqueConnection);
    }
}

qreal Width(const QQuickItem& item)
{
    return item.width() > 0 ? item.width() : item.implicitWidth();
}

qreal Height(const QQuickItem& item)
{
    return item.height() > 0 ? item.height() : item.implicitHeight();
}

/// A layer's effect is placed beside its item, in the same parent, and drawn over it: part of that item, no cell.
bool DrawsALayer(const QQuickItem& child)
{
    const QObject* source = child.property("source").value<QObject*>();
    return source && source->inherits("QQuickShaderEffectSource")
        && source->property("sourceItem").value<QQuickItem*>() != &child;
}

} // namespace

LayoutGroup::LayoutGroup(Kind kind, QQuickItem* parent)
    : QQuickItem(parent)
    , kind(kind)
{
}

void LayoutGroup::SetArranging(bool on)
{
    if (std::exchange(arranging, on) != on) {
        emit arrangingChanged();
        polish();
    }
}

void LayoutGroup::SetSpacing(qreal gap)
{
    if (std::exchange(spacing, gap) != gap) {
        emit spacingChanged();
        polish();
    }
}

void LayoutGroup::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemChildAddedChange) {
        WatchGeometry(*this, *value.item);
        polish();
    } else if (change == ItemChildRemovedChange) {
        polish();
    }
    QQuickItem::itemChange(change, value);
}

void LayoutGroup::updatePolish()
{
    if (!arranging) {
        return;
    }
    qreal x = 0;
    qreal y = 0;
    qreal lineHeight = 0;
    qreal right = 0;
    int column = 0;
    for (QQuickItem* child : childItems()) {
        if (!child->isVisible() || DrawsALayer(*child)) {
            continue;
        }
        child->setPosition({x, y});
        right = std::max(right, x + Width(*child));
        lineHeight = std::max(lineHeight, Height(*child));
        // The count advances only for a grid; with two columns the lines break after cells 2, 4
        // and 6. A column count below 1 is treated as 1, which also avoids a division by zero.
        const bool newLine = kind == Kind::Column || (kind == Kind::Grid && ++column % std::max(columns, 1) == 0);
        if (newLine) {
            x = 0;
            y += lineHeight + spacing;
            lineHeight = 0;
        } else {
            x += Width(*child) + spacing;
        }
    }
    // A line closed last has already added its gap, which is taken off again: column children 10
    // and 20 high with spacing 5 bring y to 40 and give a height of 35. A line still open adds its
    // height instead.
    setImplicitSize(right, y + lineHeight - (lineHeight == 0 && y > 0 ? spacing : 0));
}

SizeFitter::SizeFitter(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void SizeFitter::SetArranging(bool on)
{
    if (std::exchange(arranging, on) != on) {
        emit arrangingChanged();
        polish();
    }
}

void SizeFitter::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemChildAddedChange) {
        WatchGeometry(*this, *value.item);
        for (const auto signal : {&QQuickItem::xChanged, &QQuickItem::yChanged}) {
            QObject::connect(value.item, signal, this, &QQuickItem::polish, Qt::UniqueConnection);
        }
        polish();
    }
    QQuickItem::itemChange(change, value);
}

void SizeFitter::updatePolish()
{
    if (!arranging) {
        return;
    }
    QRectF bounds;
    for (const QQuickItem* child : childItems()) {
        if (child->isVisible()) {
            bounds |= QRectF(child->position(), QSizeF(Width(*child), Height(*child)));
        }
    }
    // The size reaches from the item's own origin to the far edge of the children, not just across
    // them: one child at x 10 and 30 wide gives 40.
    setSize(bounds.size() + QSizeF(bounds.x(), bounds.y()));
}

} // namespace tarnix

#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>

#include <stdexcept>

namespace tarnix {

/// A node path that names no item, or a value that a node cannot take.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A developer scene's nodes are its items. A control's background, content item and mouse areas are parts of its node,
// not children: its text is a `Text` content item, its image a `Rectangle` or `Image` background.

/// The node's children in their order.
[[nodiscard]] QList<QQuickItem*> NodeChildren(QQuickItem& node);
/// The child at `index`, or null.
[[nodiscard]] QQuickItem* NodeChild(QQuickItem* node, qsizetype index);
/// The node's text, or null.
[[nodiscard]] QQuickItem* TextOf(QQuickItem& node);
/// The node's image, or null.
[[nodiscard]] QQuickItem* ImageOf(QQuickItem& node);
/// Whether the image has a colour: a `Rectangle` does, an `Image` does not.
[[nodiscard]] bool HasColour(const QQuickItem& image);
/// Makes the item deaf to every pointer: no buttons, no touch, its handlers and mouse areas off.
void TurnOffPointerTarget(QQuickItem& item);
[[nodiscard]] bool IsPointerTarget(const QQuickItem& item);

/// The node that `path` names below `root` ("panel > row > Text": each name an `objectName`, looked for in every
/// descendant, hidden ones too, of the node before). Throws `SceneError` naming the path.
[[nodiscard]] QQuickItem& ResolveNode(QQuickItem& root, const QString& path);
/// The names from `root` down to `node`, as a path; an unnamed node shows its type.
[[nodiscard]] QString NodePath(const QQuickItem& root, const QQuickItem& node);

/// Collects the nodes that operations change, in the order first changed, each with what changed.
class SceneChanges {
public:
    void Record(QQuickItem& node, const QString& change);
    /// "path: change, change" per changed node.
    [[nodiscard]] QStringList Lines(const QQuickItem& root) const;
    [[nodiscard]] qsizetype Count() const { return changes.size(); }

private:
    std::vector<std::pair<QPointer<QQuickItem>, QStringList>> changes;
};

} // namespace tarnix

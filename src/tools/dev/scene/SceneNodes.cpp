/*
 * Defines what counts as a node in a developer scene, finds nodes by path, names them for output,
 * and gathers the changes made to them. Qt Quick types are recognised by class name, as text.
 * NodeChildren filters out a control's parts, while path lookup goes through all child items, so a
 * path can also reach a background or content item. The change list holds guarded pointers, so
 * nodes destroyed meanwhile drop out of its lines.
 */
#include "tools/dev/scene/SceneNodes.h"

namespace tarnix {
namespace {

bool IsControl(const QQuickItem& node)
{
    return node.inherits("QQuickControl");
}

QQuickItem* Part(const QQuickItem& node, const char* name)
{
    return IsControl(node) ? node.property(name).value<QQuickItem*>() : nullptr;
}

bool IsMouseArea(const QQuickItem& item)
{
    return item.inherits("QQuickMouseArea");
}

// For an unnamed node, cuts the suffix that the QML engine adds to a derived type and Qt's class
// prefix: QQuickRectangle_QML_7 becomes Rectangle.
QString Name(const QQuickItem& node)
{
    if (!node.objectName().isEmpty()) {
        return node.objectName();
    }
    QString type = node.metaObject()->className();
    return type.section("_QML", 0, 0).remove("QQuick");
}

// Searches depth first, so a match deep inside the first child wins over a second child of that
// name.
QQuickItem* FindNamed(QQuickItem& parent, const QString& name)
{
    for (QQuickItem* child : parent.childItems()) {
        if (child->objectName() == name) {
            return child;
        }
        if (QQuickItem* found = FindNamed(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

QList<QQuickItem*> NodeChildren(QQuickItem& node)
{
    QList<QQuickItem*> children;
    const QQuickItem* background = Part(node, "background");
    const QQuickItem* content = Part(node, "contentItem");
    for (QQuickItem* child : node.childItems()) {
        if (child != background && child != content && !IsMouseArea(*child)) {
            children.append(child);
        }
    }
    return children;
}

QQuickItem* NodeChild(QQuickItem* node, qsizetype index)
{
    return node ? NodeChildren(*node).value(index) : nullptr;
}

QQuickItem* TextOf(QQuickItem& node)
{
    if (node.inherits("QQuickText")) {
        return &node;
    }
    QQuickItem* content = Part(node, "contentItem");
    return content && content->inherits("QQuickText") ? content : nullptr;
}

QQuickItem* ImageOf(QQuickItem& node)
{
    const auto isImage = [](const QQuickItem* item) {
        return item && (item->inherits("QQuickRectangle") || item->inherits("QQuickImage"));
    };
    if (isImage(&node)) {
        return &node;
    }
    QQuickItem* background = Part(node, "background");
    return isImage(background) ? background : nullptr;
}

bool HasColour(const QQuickItem& image)
{
    return image.inherits("QQuickRectangle");
}

void TurnOffPointerTarget(QQuickItem& item)
{
    item.setAcceptedMouseButtons(Qt::NoButton);
    item.setAcceptTouchEvents(false);
    item.setAcceptHoverEvents(false);
    // Mouse areas are items and handlers are plain objects, so both are looked for among the
    // object children; only direct ones are switched off.
    for (QObject* part : item.children()) {
        const auto* area = qobject_cast<QQuickItem*>(part);
        if ((area && IsMouseArea(*area)) || part->inherits("QQuickPointerHandler")) {
            part->setProperty("enabled", false);
        }
    }
}

bool IsPointerTarget(const QQuickItem& item)
{
    if (item.acceptedMouseButtons() != Qt::NoButton || item.acceptTouchEvents()) {
        return true;
    }
    return std::ranges::any_of(item.children(), [](const QObject* part) {
        const auto* area = qobject_cast<const QQuickItem*>(part);
        return ((area && IsMouseArea(*area)) || part->inherits("QQuickPointerHandler"))
            && part->property("enabled").toBool();
    });
}

QQuickItem& ResolveNode(QQuickItem& root, const QString& path)
{
    QQuickItem* node = &root;
    for (const QString& name : path.split('>')) {
        const QString trimmed = name.trimmed();
        if (trimmed.isEmpty()) {
            throw SceneError("the node path \"" + path.toStdString() + "\" has an empty name");
        }
        // Only the root may match a name itself, so a path may begin with the root's name or leave
        // it out: under a root named panel, "panel > row" and "row" find the same node.
        node = node->objectName() == trimmed && node == &root ? node : FindNamed(*node, trimmed);
        if (!node) {
            throw SceneError("the scene has no node \"" + path.toStdString() + '"');
        }
    }
    return *node;
}

QString NodePath(const QQuickItem& root, const QQuickItem& node)
{
    QStringList names;
    // The root's own name is left out, unless the node is the root.
    for (const QQuickItem* each = &node; each && each != &root; each = each->parentItem()) {
        names.prepend(Name(*each));
    }
    return names.isEmpty() ? Name(root) : names.join(" > ");
}

void SceneChanges::Record(QQuickItem& node, const QString& change)
{
    // A destroyed node's entry holds null and cannot match, so a new node at the same address gets
    // its own entry.
    const auto found = std::ranges::find(changes, &node, [](const auto& entry) { return entry.first.data(); });
    if (found == changes.end()) {
        changes.emplace_back(&node, QStringList {change});
    } else if (!found->second.contains(change)) {
        found->second.append(change);
    }
}

QStringList SceneChanges::Lines(const QQuickItem& root) const
{
    QStringList lines;
    for (const auto& [node, what] : changes) {
        if (node) {
            lines.append(NodePath(root, *node) + ": " + what.join(", "));
        }
    }
    return lines;
}

} // namespace tarnix

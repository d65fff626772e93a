/*
 * Makes bulk edits to the items of a scene and records each change in `changes`. Most methods that
 * take an item run Walk over its subtree and edit the nodes that match by kind or object name;
 * others work on configured lists or fixed child positions. Colours, font and material are read
 * from the fields when a method runs, so they must be set before.
 */
#include "tools/dev/scene/EditorHelper.h"

#include <QLoggingCategory>

namespace tarnix {
namespace {

Q_LOGGING_CATEGORY(sceneLog, "tarnix.scene")

/// `Text.Fit` and `Text.FixedSize`.
constexpr int fitSizeMode = 2;
constexpr int fixedSizeMode = 0;

} // namespace

EditorHelper::EditorHelper(SceneChanges& changes)
    : changes(changes)
{
}

// Visits the node itself and then its subtree, parents before children. The children are fetched
// after the step, so a step that alters them affects the rest of the walk.
void EditorHelper::Walk(QQuickItem& node, const std::function<void(QQuickItem&)>& step)
{
    step(node);
    for (QQuickItem* child : NodeChildren(node)) {
        Walk(*child, step);
    }
}

void EditorHelper::SetColour(QQuickItem& image, const QColor& colour)
{
    // Images without a colour are neither changed nor recorded. The record puts alpha first, so
    // opaque red reads "color #ffff0000".
    if (HasColour(image)) {
        image.setProperty("color", colour);
        changes.Record(image, "color " + colour.name(QColor::HexArgb));
    }
}

void EditorHelper::SetMaterial(QQuickItem& image)
{
    if (!materialToSet) {
        return;
    }
    QObject* layer = image.property("layer").value<QObject*>();
    if (!layer) {
        return;
    }
    // Qt Quick renders a layer's effect only while the layer is enabled, so both are set.
    layer->setProperty("effect", QVariant::fromValue(materialToSet));
    layer->setProperty("enabled", true);
    changes.Record(image, "material " + materialToSet->url().fileName());
}

// Accepts null, so the result of a child lookup can be passed straight in. Hiding an item hides
// its children too.
void EditorHelper::SwitchOff(QQuickItem* node)
{
    if (node) {
        node->setVisible(false);
        changes.Record(*node, "off");
    }
}

void EditorHelper::ChangeColor1()
{
    for (QQuickItem* entry : abilityList1) {
        if (QQuickItem* image = entry ? ImageOf(*entry) : nullptr) {
            SetColour(*image, color1);
        }
    }
}

void EditorHelper::ChangeColor2()
{
    for (QQuickItem* entry : abilityList2) {
        if (QQuickItem* image = entry ? ImageOf(*entry) : nullptr) {
            SetColour(*image, color2);
        }
    }
}

void EditorHelper::ConvertMinMaxSlidersToSingle()
{
    if (!parentPanel) {
        return;
    }
    const QList<QQuickItem*> rows = NodeChildren(*parentPanel);
    // Starts at 1, so the panel's first child stays as it is. In each later row, counting from
    // zero, child 2 goes off, and so does child 1 of child 1 of child 1.
    for (qsizetype index = 1; index < rows.size(); ++index) {
        SwitchOff(NodeChild(rows[index], 2));
        SwitchOff(NodeChild(NodeChild(NodeChild(rows[index], 1), 1), 1));
    }
}

void EditorHelper::ChangeMaterial(QQuickItem& child)
{
    Walk(child, [this](QQuickItem& node) {
        qCInfo(sceneLog) << "EditorScript Working";
        if (QQuickItem* image = ImageOf(node)) {
            SetMaterial(*image);
            qCInfo(sceneLog) << "Changed Material";
        }
    });
}

void EditorHelper::ChangeFont(QQuickItem& child)
{
    Walk(child, [this](QQuickItem& node) {
        QQuickItem* text = TextOf(node);
        if (!text) {
            return;
        }
        // The property yields a copy, so the font is edited and written back whole. Without a
        // family and with size 0 the font stays as it was and only the size mode is set.
        QFont font = text->property("font").value<QFont>();
        if (setFont) {
            font.setFamily(*setFont);
        }
        if (resizeTextMaxSize != 0) {
            font.setPixelSize(resizeTextMaxSize);
        }
        text->setProperty("font", font);
        text->setProperty("fontSizeMode", fOntBestFit ? fitSizeMode : fixedSizeMode);
        changes.Record(
            *text, QString("font %1 %2px%3").arg(font.family()).arg(font.pixelSize()).arg(fOntBestFit ? " fit" : ""));
    });
}

void EditorHelper::ChangeFontToBold(QQuickItem& child)
{
    Walk(child, [this](QQuickItem& node) {
        QQuickItem* text = node.objectName() == "Text" ? TextOf(node) : nullptr;
        if (text) {
            QFont font = text->property("font").value<QFont>();
            font.setBold(true);
            text->setProperty("font", font);
            changes.Record(*text, "bold");
        }
    });
}

void EditorHelper::DisableAllRectMasks(QQuickItem& child)
{
    Walk(child, [this](QQuickItem& node) {
        // Only clipping nodes are touched, so a second pass records nothing.
        if (node.clip()) {
            node.setClip(false);
            changes.Record(node, "no mask");
        }
    });
}

void EditorHelper::ChangeTextColor(QQuickItem& child)
{
    Walk(child, [this](QQuickItem& node) {
        if (QQuickItem* text = TextOf(node)) {
            text->setProperty("color", QColor(Qt::black));
            changes.Record(*text, "color #ff000000");
        }
    });
}

void EditorHelper::ChangeSliderHandleColor(QQuickItem& child)
{
    Walk(child, [this](QQuickItem& node) {
        if (QQuickItem* image = node.objectName() == "Handle" ? ImageOf(node) : nullptr) {
            SetColour(*image, editColor);
        }
    });
}

// Leaves colours as they are: it only turns off the pointer target of images on nodes named
// Background.
void EditorHelper::ChangeColor(QQuickItem& child)
{
    Walk(child, [this](QQuickItem& node) {
        if (QQuickItem* image = node.objectName() == "Background" ? ImageOf(node) : nullptr) {
            TurnOffPointerTarget(*image);
            changes.Record(*image, "no pointer target");
        }
    });
}

void EditorHelper::CustomChangeStuff(QQuickItem& child)
{
    // Takes fixed steps instead of a walk: in each row child 1, then its child 0, whose direct
    // children get the material. Deeper nodes are left alone.
    for (QQuickItem* row : NodeChildren(child)) {
        if (QQuickItem* target = NodeChild(NodeChild(row, 1), 0)) {
            for (QQuickItem* part : NodeChildren(*target)) {
                if (QQuickItem* image = ImageOf(*part)) {
                    SetMaterial(*image);
                }
            }
        }
    }
}

void EditorHelper::EachFrame() const
{
    if (checkEditorScript) {
        qCInfo(sceneLog) << "Editor Script working";
    }
}

} // namespace tarnix

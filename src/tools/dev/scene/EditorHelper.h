#pragma once

#include "tools/dev/scene/SceneNodes.h"

#include <QFont>
#include <QQmlComponent>

namespace tarnix {

/// Restyles a developer scene in bulk: colours, fonts, materials, masks, pointer targets and slider rows.
class EditorHelper {
public:
    explicit EditorHelper(SceneChanges& changes);

    void ChangeColor1();
    void ChangeColor2();
    void ConvertMinMaxSlidersToSingle();
    void ChangeMaterial(QQuickItem& child);
    void ChangeFont(QQuickItem& child);
    void ChangeFontToBold(QQuickItem& child);
    void DisableAllRectMasks(QQuickItem& child);
    void ChangeTextColor(QQuickItem& child);
    void ChangeSliderHandleColor(QQuickItem& child);
    /// Turns off the pointer target of every "Background" image; its colour stays.
    void ChangeColor(QQuickItem& child);
    void CustomChangeStuff(QQuickItem& child);

    /// The line that each picture logs while `checkEditorScript` is on.
    void EachFrame() const;

    bool checkEditorScript = false;
    bool fOntBestFit = false;
    QColor editColor;
    /// A QML effect, which becomes an image's `layer.effect`.
    QQmlComponent* materialToSet = nullptr;
    QQuickItem* parentPanel = nullptr;
    std::optional<QString> setFont; ///< A font family.
    int resizeTextMaxSize = 0; ///< Pixels; 0 leaves the largest size-to-fit size alone.
    QList<QQuickItem*> abilityList1;
    QList<QQuickItem*> abilityList2;
    QColor color1;
    QColor color2;

private:
    void Walk(QQuickItem& node, const std::function<void(QQuickItem&)>& step);
    void SetColour(QQuickItem& image, const QColor& colour);
    void SetMaterial(QQuickItem& image);
    void SwitchOff(QQuickItem* node);

    SceneChanges& changes;
};

} // namespace tarnix

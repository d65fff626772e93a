#pragma once

#include "platform/TaskScope.h"
#include "shell/navigation/SlideOutPanelScript.h"

namespace tarnix {

class StoredSettings;

/// The interface's scale and the panel that sets it. The panel closes by itself a while after the last move, and only
/// then is the scale stored.
class UIScale : public tarnix::SlideOutPanelScript {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(float factor MEMBER factor NOTIFY factorChanged)
    Q_PROPERTY(float smallest MEMBER smallest CONSTANT)
    Q_PROPERTY(float largest MEMBER largest CONSTANT)

public:
    UIScale(FrameLoop& loop, UXManager& navigation, StoredSettings& settings);

    Q_INVOKABLE void ShowUIScaleSlider();
    Q_INVOKABLE void UIScaleSlider(float value);
    Q_INVOKABLE void DefaultUIButton();

signals:
    void factorChanged();

private:
    static constexpr float smallest = 0.8F;
    static constexpr float largest = 1.2F;

    Task<> CloseAfterRest();

    StoredSettings& settings;
    float factor;
    TaskScope countdown;
};

} // namespace tarnix

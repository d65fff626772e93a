#pragma once

#include "shell/navigation/View.h"

#include <QObject>

namespace tarnix {

/// One screen of the application. Its QML is built when it is first shown and then kept, so lists keep their place.
class Screen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QVariant view READ ViewValue CONSTANT)
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)

public:
    enum class Slide { None, In, InReverse };

    Screen(const QString& name, View view);

    [[nodiscard]] QVariant ViewValue() const { return QVariant::fromValue(view); }
    [[nodiscard]] bool IsShown() const { return shown; }

signals:
    void shownChanged();
    /// From the right for a direction of 1, from the left for -1.
    void slideRequested(int direction);
    void closed();

private:
    friend class UXManager;
    void Show(Slide slide);
    void Close();

    View view;
    bool shown = false;
};

} // namespace tarnix

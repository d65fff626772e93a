#pragma once

#include <QObject>
#include <qqmlintegration.h>

namespace tarnix {

/// Dresses the one stadium for the game plan or for the pack-opening reveal.
class StadiumController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The game plan owns it")
    Q_PROPERTY(bool stadium READ Stadium NOTIFY dressed)
    Q_PROPERTY(bool stadiumRoofGirder READ PackOpener NOTIFY dressed)
    Q_PROPERTY(bool teams READ GamePlan NOTIFY dressed)
    Q_PROPERTY(bool offsideLines READ GamePlan NOTIFY dressed)
    Q_PROPERTY(bool crowd READ GamePlan NOTIFY dressed)
    Q_PROPERTY(bool stadiumLight READ GamePlan NOTIFY dressed)
    /// `PackOpenerLight`, `packOpenerPointLight`, and the left and right spot lights.
    Q_PROPERTY(bool packOpenerLights READ PackOpener NOTIFY dressed)
    Q_PROPERTY(bool packOpenerPostProcessing READ PackOpener NOTIFY dressed)

public:
    enum class Dressing { None, GamePlan, PackOpener };

    void PackOpenerMode();
    /// Also stops the reveal and hides its screen, through `packOpenerHideWanted`.
    void GamePlanMode();

    [[nodiscard]] Dressing Current() const { return dressing; }
    [[nodiscard]] bool Stadium() const { return dressing != Dressing::None; }
    [[nodiscard]] bool GamePlan() const { return dressing == Dressing::GamePlan; }
    [[nodiscard]] bool PackOpener() const { return dressing == Dressing::PackOpener; }

signals:
    void dressed();
    /// For the pack-opening screen: rest the reveal on its first frame and hide the screen.
    void packOpenerHideWanted();

private:
    void Dress(Dressing now);

    Dressing dressing = Dressing::None;
};

} // namespace tarnix

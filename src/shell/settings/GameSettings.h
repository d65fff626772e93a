/*
 * Gives QML and C++ one shared view of the edition and its control types. The public invokables
 * are thin names for two private methods, SwitchTo and ChooseControls, which do the storing and
 * signalling. The store must outlive the object, which keeps only a reference to it.
 */
#pragma once

#include "ratings/ContractCostCalculator.h"

#include <QObject>
#include <qqmlintegration.h>

namespace tarnix {

class StoredSettings;

/// Which edition of the game the user plays, and with which controls.
class GameSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(bool mobileVersion READ IsMobileVersion NOTIFY gameModeChanged)
    /// 0 classic, 1 alternative; -1 while none has been shown or chosen yet.
    Q_PROPERTY(int consoleControlType MEMBER consoleControlType NOTIFY controlTypeChanged)
    Q_PROPERTY(int mobileControlType MEMBER mobileControlType NOTIFY controlTypeChanged)

public:
    explicit GameSettings(StoredSettings& settings);

    [[nodiscard]] GameMode Mode() const { return mode; }
    [[nodiscard]] bool IsMobileVersion() const { return mode == GameMode::Mobile; }
    // Can be -1 for a whole run, so callers must not take it for a plain choice between 0 and 1.
    [[nodiscard]] int ConsoleControlType() const { return consoleControlType; }

    Q_INVOKABLE void SwitchToConsoleVersion() { SwitchTo(GameMode::Console); }
    Q_INVOKABLE void SwitchToPesMobileVersion() { SwitchTo(GameMode::Mobile); }
    // Each also switches to its edition.
    Q_INVOKABLE void ConsoleClassicMode() { ChooseControls(GameMode::Console, false); }
    Q_INVOKABLE void ConsoleAlternativeMode() { ChooseControls(GameMode::Console, true); }
    Q_INVOKABLE void MobileClassicMode() { ChooseControls(GameMode::Mobile, false); }
    Q_INVOKABLE void MobileAlternativeMode() { ChooseControls(GameMode::Mobile, true); }

signals:
    void gameModeChanged();
    void controlTypeChanged();

private:
    void SwitchTo(GameMode chosen);
    // Sets the new type before it switches the edition, so listeners to gameModeChanged already
    // read the new controls.
    void ChooseControls(GameMode edition, bool alternative);

    StoredSettings& settings;
    GameMode mode = GameMode::Console;
    int consoleControlType;
    int mobileControlType;
};

} // namespace tarnix

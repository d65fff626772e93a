#pragma once

#include "shell/navigation/UXManager.h"

namespace tarnix {

class AdConsent;
class GameSettings;
class StoredSettings;

/// The set-up of the first run: language, control type and, if needed, consent. The back key does not leave it.
class FirstTimeStart : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(Step step MEMBER step NOTIFY stepChanged)

public:
    enum class Step { Language, PlatformType, ControlType, Consent, Done };
    Q_ENUM(Step)

    FirstTimeStart(UXManager& navigation, StoredSettings& settings, GameSettings& game, AdConsent& consent);

    /// Runs the checks of every start, once everything is connected.
    void Start();

    Q_INVOKABLE void FirstTimeStartupLanguageOKButton() { MoveTo(Step::ControlType); }
    Q_INVOKABLE void ShowPlatformTypeCanvas() { MoveTo(Step::PlatformType); }
    Q_INVOKABLE void SelectedMobilePlayformType();
    Q_INVOKABLE void SelectedConsolePlatformType();
    Q_INVOKABLE void FirstTimeStartupControlTypeOKButton();

signals:
    void stepChanged();
    void firstRunBegan();
    /// Once per installation.
    void defaultTableColumnsWanted();
    /// Once per start: the home screen and the content update may begin.
    void finished();

private:
    void AskConsentOrFinish();
    void MoveTo(Step next);

    StoredSettings& settings;
    GameSettings& game;
    AdConsent& consent;
    Step step = Step::Language;
};

} // namespace tarnix

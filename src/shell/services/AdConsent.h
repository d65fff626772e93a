#pragma once

#include <QObject>
#include <qqmlintegration.h>

namespace tarnix {

class AdClient;
class StoredSettings;

/// Whether ads may be personalised. They are not until the user has said so.
class AdConsent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(bool consentNeeded MEMBER consentNeeded CONSTANT)
    /// The consent screen of an iPhone also lets the user decide later.
    Q_PROPERTY(bool mayPostpone MEMBER mayPostpone CONSTANT)
    Q_PROPERTY(bool personalized READ IsPersonalized NOTIFY changed)

public:
    AdConsent(StoredSettings& settings, AdClient& client, bool consentNeeded, bool mayPostpone);

    // The consent screen's answers never change an earlier one.
    Q_INVOKABLE void RelevantAdsButton() { Answer(true); }
    Q_INVOKABLE void NoRelevantAds() { Answer(false); }
    Q_INVOKABLE void iosAdNotDeterminedButton() { emit answered(); }
    Q_INVOKABLE void PersonalizedAdsSwitchOn() { Store(true); }
    Q_INVOKABLE void PersonalizedAdsSwitchOff() { Store(false); }

    [[nodiscard]] bool MustAsk() const;
    [[nodiscard]] bool IsPersonalized() const;

signals:
    void answered();
    void changed();

private:
    void Answer(bool allowed);
    void Store(bool allowed);

    StoredSettings& settings;
    AdClient& client;
    bool consentNeeded;
    bool mayPostpone;
};

} // namespace tarnix

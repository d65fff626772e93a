#pragma once

#include <QObject>
#include <qqmlintegration.h>

namespace tarnix {

class PlayerBackGroundTextureDownloader;
class PlayerCard;

/// The card screen's panel: view mode with the save buttons, or edit mode with a player tab and a background tab.
/// Every control acts on the card at once; nothing is stored.
class PlayerCardEditMode : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(Mode mode READ CurrentMode NOTIFY modeChanged)
    // The controls' values, which the screen shows.
    Q_PROPERTY(bool foregroundToggle MEMBER foregroundToggle NOTIFY controlsChanged)
    Q_PROPERTY(bool backgroundOverlayToggle MEMBER backgroundOverlayToggle NOTIFY controlsChanged)
    Q_PROPERTY(bool nameToggle MEMBER nameToggle NOTIFY controlsChanged)
    Q_PROPERTY(bool overallToggle MEMBER overallToggle NOTIFY controlsChanged)
    Q_PROPERTY(bool imBoostToogle MEMBER imBoostToogle NOTIFY controlsChanged)
    Q_PROPERTY(bool positionToggle MEMBER positionToggle NOTIFY controlsChanged)
    Q_PROPERTY(bool conditionToggle MEMBER conditionToggle NOTIFY controlsChanged)
    Q_PROPERTY(bool flagToggle MEMBER flagToggle NOTIFY controlsChanged)
    Q_PROPERTY(bool logoToggle MEMBER logoToggle NOTIFY controlsChanged)
    Q_PROPERTY(bool logoPosotionToggle MEMBER logoPosotionToggle NOTIFY controlsChanged)
    Q_PROPERTY(bool ballToggle MEMBER ballToggle NOTIFY controlsChanged)
    Q_PROPERTY(qreal playerImageSizeSlider MEMBER playerImageSizeSlider NOTIFY controlsChanged)
    Q_PROPERTY(qreal playerImageRotationSlider MEMBER playerImageRotationSlider NOTIFY controlsChanged)
    Q_PROPERTY(qreal logoImageSizeSlider MEMBER logoImageSizeSlider NOTIFY controlsChanged)
    Q_PROPERTY(qreal backgroundSizeSlider MEMBER backgroundSizeSlider NOTIFY controlsChanged)
    Q_PROPERTY(qreal backgroundRotationSlider MEMBER backgroundRotationSlider NOTIFY controlsChanged)
    Q_PROPERTY(qreal backgroundOverlaySlider MEMBER backgroundOverlaySlider NOTIFY controlsChanged)
    Q_PROPERTY(QString playerNameInput MEMBER playerNameInput NOTIFY controlsChanged)
    Q_PROPERTY(QString overallInputField MEMBER overallInputField NOTIFY controlsChanged)
    Q_PROPERTY(int positionDropdown MEMBER positionDropdown NOTIFY controlsChanged)
    Q_PROPERTY(int conditionDropdown MEMBER conditionDropdown NOTIFY controlsChanged)
    Q_PROPERTY(int cardTypeDropdown MEMBER cardTypeDropdown NOTIFY controlsChanged)
    Q_PROPERTY(QStringList positionOptions READ PositionOptions CONSTANT)

public:
    enum class Mode { View, EditPlayer, EditBackground };
    Q_ENUM(Mode)

    PlayerCardEditMode(PlayerCard& playerCard, PlayerBackGroundTextureDownloader& playerBackGroundTextureDownloader);

    /// What the card object does the first time its screen opens.
    void StartUp();

    Q_INVOKABLE void EditMode();
    Q_INVOKABLE void ViewCardMode();
    Q_INVOKABLE void EditPlayerMode();
    Q_INVOKABLE void EditBackgroundMode();
    void DefaultValues();
    /// Takes the back key in edit mode.
    bool Back();

    [[nodiscard]] Mode CurrentMode() const { return mode; }
    [[nodiscard]] bool IsForegroundToggleOn() const { return foregroundToggle; }
    [[nodiscard]] bool IsPositionToggleOn() const { return positionToggle; }
    [[nodiscard]] static QStringList PositionOptions();

    Q_INVOKABLE void ToggleForeground(bool on);
    Q_INVOKABLE void ToggleBackgroundOverlay(bool on);
    Q_INVOKABLE void ToggleName(bool on);
    Q_INVOKABLE void ToggleOverall(bool on);
    Q_INVOKABLE void ToggleIMBoost(bool on);
    Q_INVOKABLE void TogglePosition(bool on);
    Q_INVOKABLE void ToggleCondition(bool on);
    Q_INVOKABLE void ToggleFlag(bool on);
    Q_INVOKABLE void ToggleLogo(bool on);
    Q_INVOKABLE void ToggleLogoPosition(bool on);
    Q_INVOKABLE void ToggleBall(bool on);
    Q_INVOKABLE void AdjustPlayerImageSize(qreal v);
    Q_INVOKABLE void AdjustPlayerImageRotation(qreal v);
    Q_INVOKABLE void SetPlayerName(const QString& text);
    Q_INVOKABLE void SetOverallValue(const QString& text);
    Q_INVOKABLE void SetPosition(int entry);
    Q_INVOKABLE void AdjustLogoSize(qreal v);
    Q_INVOKABLE void SetCondition(int value);
    Q_INVOKABLE void SetCardType(int value);
    Q_INVOKABLE void AdjustBackgroundImageSize(qreal v);
    Q_INVOKABLE void AdjustBackgroundImageRotation(qreal v);
    Q_INVOKABLE void AdjustBackgroundOverlay(qreal v);
    /// A drag of the picture of the open tab, in card units.
    Q_INVOKABLE void MovePicture(qreal dx, qreal dy);

signals:
    void modeChanged();
    void controlsChanged();

private:
    void SetMode(Mode now);

    PlayerCard& playerCard;
    PlayerBackGroundTextureDownloader& playerBackGroundTextureDownloader;
    Mode mode = Mode::View;
    bool started = false;
    bool foregroundToggle = true;
    bool backgroundOverlayToggle = false;
    bool nameToggle = true;
    bool overallToggle = true;
    bool imBoostToogle = false;
    bool positionToggle = true;
    bool conditionToggle = true;
    bool flagToggle = false;
    bool logoToggle = false;
    bool logoPosotionToggle = true;
    bool ballToggle = false;
    qreal playerImageSizeSlider = 1;
    qreal playerImageRotationSlider = 0;
    qreal logoImageSizeSlider = 1;
    qreal backgroundSizeSlider = 1;
    qreal backgroundRotationSlider = 0;
    qreal backgroundOverlaySlider = 0;
    QString playerNameInput;
    QString overallInputField;
    int positionDropdown = 0;
    int conditionDropdown = 2;
    int cardTypeDropdown = 3;
};

} // namespace tarnix

#pragma once

#include <QAbstractListModel>
#include <QObject>

#include <array>
#include <qqmlintegration.h>

namespace tarnix {

class PlayerBackGroundTextureDownloader;
class PlayerCard;

/// A switch of the edit panel, each of which shows or changes one element of the card.
enum class CardSwitch {
    Name,
    Overall,
    IMBoost,
    Position,
    Condition,
    Flag,
    Logo,
    LogoPosition,
    Ball,
    BackgroundOverlay,
    Foreground
};

/// The edit panel's switches as the screen lists them: one row each, with the tab that shows it.
class CardSwitches : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    static constexpr std::size_t count = 11;
    enum Role { NameRole = Qt::UserRole, TextRole, OnRole, PlayerTabRole };

    CardSwitches();

    [[nodiscard]] bool IsOn(CardSwitch which) const { return on.at(static_cast<std::size_t>(which)); }
    /// Only the switch; the card is the edit mode's business.
    void Set(CardSwitch which, bool now);
    /// The names and texts in the language chosen now.
    void Retranslate();

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    std::array<bool, count> on {};
};

/// The card screen's panel: view mode with the save buttons, or edit mode with a player tab and a background tab.
/// Every control acts on the card at once; nothing is stored.
class PlayerCardEditMode : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(Mode mode READ CurrentMode NOTIFY modeChanged)
    /// The switches of both tabs, in the order shown.
    Q_PROPERTY(tarnix::CardSwitches* toggles READ Toggles CONSTANT)
    // The other controls' values, which the screen shows; writing one acts on the card as its handler does.
    Q_PROPERTY(qreal playerImageSizeSlider READ PlayerImageSize WRITE AdjustPlayerImageSize NOTIFY controlsChanged)
    Q_PROPERTY(
        qreal playerImageRotationSlider READ PlayerImageRotation WRITE AdjustPlayerImageRotation NOTIFY controlsChanged)
    Q_PROPERTY(qreal logoImageSizeSlider READ LogoImageSize WRITE AdjustLogoSize NOTIFY controlsChanged)
    Q_PROPERTY(qreal backgroundSizeSlider READ BackgroundSize WRITE AdjustBackgroundImageSize NOTIFY controlsChanged)
    Q_PROPERTY(qreal backgroundRotationSlider READ BackgroundRotation WRITE AdjustBackgroundImageRotation NOTIFY
            controlsChanged)
    Q_PROPERTY(
        qreal backgroundOverlaySlider READ BackgroundOverlay WRITE AdjustBackgroundOverlay NOTIFY controlsChanged)
    Q_PROPERTY(QString playerNameInput READ PlayerNameInput WRITE SetPlayerName NOTIFY controlsChanged)
    Q_PROPERTY(QString overallInputField READ OverallInputField WRITE SetOverallValue NOTIFY controlsChanged)
    Q_PROPERTY(int positionDropdown READ PositionDropdown WRITE SetPosition NOTIFY controlsChanged)
    Q_PROPERTY(int conditionDropdown READ ConditionDropdown WRITE SetCondition NOTIFY controlsChanged)
    Q_PROPERTY(int cardTypeDropdown READ CardTypeDropdown WRITE SetCardType NOTIFY controlsChanged)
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
    [[nodiscard]] bool IsForegroundToggleOn() const { return toggles.IsOn(CardSwitch::Foreground); }
    [[nodiscard]] bool IsPositionToggleOn() const { return toggles.IsOn(CardSwitch::Position); }
    [[nodiscard]] bool IsOn(CardSwitch which) const { return toggles.IsOn(which); }
    [[nodiscard]] CardSwitches* Toggles() { return &toggles; }
    [[nodiscard]] static QStringList PositionOptions();
    [[nodiscard]] qreal PlayerImageSize() const { return playerImageSizeSlider; }
    [[nodiscard]] qreal PlayerImageRotation() const { return playerImageRotationSlider; }
    [[nodiscard]] qreal LogoImageSize() const { return logoImageSizeSlider; }
    [[nodiscard]] qreal BackgroundSize() const { return backgroundSizeSlider; }
    [[nodiscard]] qreal BackgroundRotation() const { return backgroundRotationSlider; }
    [[nodiscard]] qreal BackgroundOverlay() const { return backgroundOverlaySlider; }
    [[nodiscard]] QString PlayerNameInput() const { return playerNameInput; }
    [[nodiscard]] QString OverallInputField() const { return overallInputField; }
    [[nodiscard]] int PositionDropdown() const { return positionDropdown; }
    [[nodiscard]] int ConditionDropdown() const { return conditionDropdown; }
    [[nodiscard]] int CardTypeDropdown() const { return cardTypeDropdown; }

    /// The switch's handler: it sets the switch and shows or changes its element of the card.
    Q_INVOKABLE void SetToggleAt(int row, bool on);
    void SetToggle(CardSwitch which, bool on);
    void ToggleForeground(bool on) { SetToggle(CardSwitch::Foreground, on); }
    void ToggleBackgroundOverlay(bool on) { SetToggle(CardSwitch::BackgroundOverlay, on); }
    void ToggleName(bool on) { SetToggle(CardSwitch::Name, on); }
    void ToggleOverall(bool on) { SetToggle(CardSwitch::Overall, on); }
    void ToggleIMBoost(bool on) { SetToggle(CardSwitch::IMBoost, on); }
    void TogglePosition(bool on) { SetToggle(CardSwitch::Position, on); }
    void ToggleCondition(bool on) { SetToggle(CardSwitch::Condition, on); }
    void ToggleFlag(bool on) { SetToggle(CardSwitch::Flag, on); }
    void ToggleLogo(bool on) { SetToggle(CardSwitch::Logo, on); }
    void ToggleLogoPosition(bool on) { SetToggle(CardSwitch::LogoPosition, on); }
    void ToggleBall(bool on) { SetToggle(CardSwitch::Ball, on); }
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
    CardSwitches toggles;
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

#include "media/card/PlayerCardEditMode.h"

#include "data/Position.h"
#include "media/card/PlayerBackGroundTextureDownloader.h"
#include "media/card/PlayerCard.h"
#include "media/editor/PlayerCreatorManager.h"

namespace tarnix {

PlayerCardEditMode::PlayerCardEditMode(
    PlayerCard& playerCard, PlayerBackGroundTextureDownloader& playerBackGroundTextureDownloader)
    : playerCard(playerCard)
    , playerBackGroundTextureDownloader(playerBackGroundTextureDownloader)
{
    connect(&playerCard, &PlayerCard::opening, this, &PlayerCardEditMode::StartUp);
    connect(&playerCard, &PlayerCard::viewWanted, this, [this] {
        ViewCardMode();
        DefaultValues();
    });
}

void PlayerCardEditMode::StartUp()
{
    if (started) {
        return;
    }
    started = true;
    EditMode();
    playerCard.SetCardType(PlayerCard::legend);
}

void PlayerCardEditMode::SetMode(Mode now)
{
    if (mode != now) {
        mode = now;
        emit modeChanged();
    }
}

void PlayerCardEditMode::EditMode()
{
    EditPlayerMode();
    playerBackGroundTextureDownloader.GetAllImagesURLs();
}

void PlayerCardEditMode::ViewCardMode()
{
    SetMode(Mode::View);
}

void PlayerCardEditMode::EditPlayerMode()
{
    SetMode(Mode::EditPlayer);
}

void PlayerCardEditMode::EditBackgroundMode()
{
    SetMode(Mode::EditBackground);
    playerBackGroundTextureDownloader.GetAllImagesURLs();
}

bool PlayerCardEditMode::Back()
{
    if (mode == Mode::View) {
        return false;
    }
    ViewCardMode();
    return true;
}

void PlayerCardEditMode::DefaultValues()
{
    // The notified controls act on the card when their value changes; the silent ones only move.
    const auto notified = [](auto& control, auto value, auto handler) {
        if (control != value) {
            handler(value);
        }
    };
    notified(logoImageSizeSlider, 1.0, [this](qreal v) { AdjustLogoSize(v); });
    notified(backgroundOverlayToggle, false, [this](bool on) { ToggleBackgroundOverlay(on); });
    notified(backgroundOverlaySlider, 0.0, [this](qreal v) { AdjustBackgroundOverlay(v); });
    playerImageSizeSlider = 1;
    playerImageRotationSlider = 0;
    playerNameInput.clear();
    overallInputField.clear();
    backgroundSizeSlider = 1;
    backgroundRotationSlider = 0;
    cardTypeDropdown = PlayerCard::legend;
    positionDropdown = 0;
    playerBackGroundTextureDownloader.ResetBackgroundChoice();
    notified(nameToggle, true, [this](bool on) { ToggleName(on); });
    notified(overallToggle, true, [this](bool on) { ToggleOverall(on); });
    notified(logoPosotionToggle, true, [this](bool on) { ToggleLogoPosition(on); });
    notified(positionToggle, true, [this](bool on) { TogglePosition(on); });
    logoToggle = false;
    // A default is no choice of the user's, which a picture put in later would respect.
    playerCard.TeamLogoImage()->ForgetUserChoice();
    notified(foregroundToggle, true, [this](bool on) { ToggleForeground(on); });
    emit controlsChanged();
}

QStringList PlayerCardEditMode::PositionOptions()
{
    return PlayerCreatorManager::PositionNames();
}

void PlayerCardEditMode::ToggleForeground(bool on)
{
    foregroundToggle = on;
    playerCard.ForegroundImage()->SetShownByUser(on);
    emit controlsChanged();
}

void PlayerCardEditMode::ToggleBackgroundOverlay(bool on)
{
    backgroundOverlayToggle = on;
    playerCard.SetOverlayShown(on);
    emit controlsChanged();
}

void PlayerCardEditMode::ToggleName(bool on)
{
    nameToggle = on;
    playerCard.SetNameShown(on);
    emit controlsChanged();
}

void PlayerCardEditMode::ToggleOverall(bool on)
{
    overallToggle = on;
    playerCard.SetOverallShown(on);
    emit controlsChanged();
}

void PlayerCardEditMode::ToggleIMBoost(bool on)
{
    imBoostToogle = on;
    playerCard.SetOverallHighlighted(on);
    emit controlsChanged();
}

void PlayerCardEditMode::TogglePosition(bool on)
{
    positionToggle = on;
    playerCard.SetPositionShown(on);
    emit controlsChanged();
}

void PlayerCardEditMode::ToggleCondition(bool on)
{
    conditionToggle = on;
    playerCard.SetConditionShown(on);
    emit controlsChanged();
}

void PlayerCardEditMode::ToggleFlag(bool on)
{
    flagToggle = on;
    playerCard.FlagImage()->SetShownByUser(on);
    emit controlsChanged();
}

void PlayerCardEditMode::ToggleLogo(bool on)
{
    logoToggle = on;
    playerCard.TeamLogoImage()->SetShownByUser(on);
    emit controlsChanged();
}

void PlayerCardEditMode::ToggleLogoPosition(bool on)
{
    logoPosotionToggle = on;
    playerCard.SetLogoAtCorner(on);
    emit controlsChanged();
}

void PlayerCardEditMode::ToggleBall(bool on)
{
    ballToggle = on;
    playerCard.SetBallShown(on);
    emit controlsChanged();
}

void PlayerCardEditMode::AdjustPlayerImageSize(qreal v)
{
    playerImageSizeSlider = v;
    playerCard.PlayerImage()->SetScale(v);
    emit controlsChanged();
}

void PlayerCardEditMode::AdjustPlayerImageRotation(qreal v)
{
    playerImageRotationSlider = v;
    playerCard.PlayerImage()->SetRotation(v);
    emit controlsChanged();
}

void PlayerCardEditMode::SetPlayerName(const QString& text)
{
    playerNameInput = text;
    playerCard.SetName(text);
    emit controlsChanged();
}

void PlayerCardEditMode::SetOverallValue(const QString& text)
{
    overallInputField = text;
    bool whole = false;
    const int value = text.toInt(&whole);
    if (!text.isEmpty() && whole) {
        playerCard.StarCount(value);
    }
    playerCard.SetOverallText(text);
    emit controlsChanged();
}

void PlayerCardEditMode::SetPosition(int entry)
{
    positionDropdown = entry;
    playerCard.SetPositionText(PositionOptions().value(entry));
    emit controlsChanged();
}

void PlayerCardEditMode::AdjustLogoSize(qreal v)
{
    logoImageSizeSlider = v;
    playerCard.TeamLogoImage()->SetScale(v);
    emit controlsChanged();
}

void PlayerCardEditMode::SetCondition(int value)
{
    conditionDropdown = value;
    playerCard.SetConditionCode(value);
    emit controlsChanged();
}

void PlayerCardEditMode::SetCardType(int value)
{
    cardTypeDropdown = value;
    if (value >= PlayerCard::normal && value <= PlayerCard::legend) {
        playerCard.SetCardType(value);
    }
    emit controlsChanged();
}

void PlayerCardEditMode::AdjustBackgroundImageSize(qreal v)
{
    backgroundSizeSlider = v;
    playerCard.BackGroundImage()->SetScale(v);
    emit controlsChanged();
}

void PlayerCardEditMode::AdjustBackgroundImageRotation(qreal v)
{
    backgroundRotationSlider = v;
    playerCard.BackGroundImage()->SetRotation(v);
    emit controlsChanged();
}

void PlayerCardEditMode::AdjustBackgroundOverlay(qreal v)
{
    backgroundOverlaySlider = v;
    playerCard.SetOverlayOpacity(v);
    emit controlsChanged();
}

void PlayerCardEditMode::MovePicture(qreal dx, qreal dy)
{
    CardPicture& picture = mode == Mode::EditBackground ? *playerCard.BackGroundImage() : *playerCard.PlayerImage();
    picture.SetPosition(picture.Position() + QPointF(dx, dy));
}

} // namespace tarnix

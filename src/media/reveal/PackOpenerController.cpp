/*
 * Takes a snapshot of the card being edited and keeps the state that the reveal's timeline
 * follows. OpenPlayerPack fills the snapshot before it starts the reveal, so the getters already
 * answer with the new card when the start is signalled. Playing goes on with the start, while the
 * canvas waits for TimelineStarted; HidePackOpenerScreen takes both back.
 */
#include "media/reveal/PackOpenerController.h"

#include "media/card/PlayerCard.h"
#include "media/card/PlayerCardEditMode.h"

namespace tarnix {

PackOpenerController::PackOpenerController(PlayerCard& playerCard, PlayerCardEditMode& playerCardEditMode)
    : playerCard(playerCard)
    , playerCardEditMode(playerCardEditMode)
{
}

void PackOpenerController::OpenPlayerPack()
{
    const CardPicture& player = *playerCard.PlayerImage();
    const CardPicture& background = *playerCard.BackGroundImage();
    // The logo, flag, stars, condition and info stay behind.
    SetCardImages({.playerImage = player.Picture(),
        .foreground = playerCard.ForegroundImage()->Picture(),
        .background = background.Picture(),
        .playerImagePos = player.Position(),
        .playerImageRot = FullTurnAngle(player.Rotation()),
        .playerImageScale = player.Scale(),
        .backgroundImagePos = background.Position(),
        .backgroundImageRot = FullTurnAngle(background.Rotation()),
        .backgroundImageScale = background.Scale(),
        .overall = playerCard.Overall(),
        .position = playerCard.PositionText(),
        .name = playerCard.GetPlayerName(),
        .foregroundEnabled = playerCardEditMode.IsForegroundToggleOn(),
        .positionEnabledEnabled = playerCardEditMode.IsPositionToggleOn()});
    ShowPackOpenerScreen();
}

void PackOpenerController::SetCardImages(const RevealCard& card)
{
    copy = card;
    // The setter wraps the angles itself, so a caller may pass raw degrees. Wrapping twice does no
    // harm: -30 becomes 330, and 330 stays 330.
    copy.playerImageRot = FullTurnAngle(card.playerImageRot);
    copy.backgroundImageRot = FullTurnAngle(card.backgroundImageRot);
    emit copied();
}

void PackOpenerController::ShowPackOpenerScreen()
{
    emit screenWanted();
    emit packOpenerModeWanted();
    // Also while it plays: a start always begins at the beginning.
    ++starts;
    if (!playing) {
        playing = true;
        emit playingChanged();
    }
    // On a second press playingChanged stays silent, so this signal with the raised count is what
    // carries the restart.
    emit started();
}

void PackOpenerController::HidePackOpenerScreen()
{
    if (playing) {
        playing = false;
        emit playingChanged();
    }
    if (canvasShown) {
        canvasShown = false;
        emit canvasChanged();
    }
}

void PackOpenerController::TimelineStarted()
{
    // Further calls during the same reveal signal nothing.
    if (!canvasShown) {
        canvasShown = true;
        emit canvasChanged();
    }
}

QSizeF PackOpenerController::Fitted(const QImage& picture)
{
    // The result keeps the aspect and touches the frame on at least one axis, so a small picture
    // is enlarged too. A null picture gives an invalid size.
    return picture.isNull() ? QSizeF() : QSizeF(picture.size()).scaled(PlayerCard::frameSize, Qt::KeepAspectRatio);
}

void PackOpenerController::SetAvailable(bool on)
{
    if (available != on) {
        available = on;
        emit availableChanged();
    }
}

} // namespace tarnix

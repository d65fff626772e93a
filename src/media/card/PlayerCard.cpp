#include "media/card/PlayerCard.h"

#include "shell/popups/NotificationController.h"
#include "shell/settings/LocalizationController.h"
#include "ui/PlayerDisplay.h"

#include <QPainter>
#include <QPainterPath>

namespace tarnix {
namespace {

constexpr QSizeF standardFace {546, 546};

/// What a card type sets besides what all of them share.
struct Layout {
    bool standardLines;
    QSizeF playerSize;
    QPointF playerPlace;
    qreal playerScale;
    QPointF namePlace;
    qreal nameRotation;
    bool nameCentred;
    /// The length of the name's line, centred on its place.
    qreal nameLength;
};

constexpr Layout standard {true, standardFace, {100, 200}, 0.55, {0, -204}, 0, true, 420};
constexpr Layout tilted {false, PlayerCard::frameSize, {0, 0}, 1, {46.3, -302.2}, 10, false, 420};
// Upright along the left edge, the name ends below the corner's logo and at the card's foot.
constexpr Layout upright {false, PlayerCard::frameSize, {0, 0}, 1, {-229, -236}, -90, false, 320};
constexpr Layout plain {false, PlayerCard::frameSize, {0, 0}, 1, {0, -204}, 0, true, 420};

/// By `PlayerCard::CardType`.
constexpr std::array layouts {standard, tilted, upright, plain, plain, upright, plain, upright};

/// By the stored category 2 to 8.
constexpr std::array specialTypes {PlayerCard::featured, PlayerCard::trending, PlayerCard::legend, PlayerCard::epic,
    PlayerCard::highlight, PlayerCard::bigTime, PlayerCard::showTime};

bool MovesCondition(int playerType)
{
    return playerType == 2 || playerType == 6 || playerType == 8;
}

} // namespace

PlayerCard::PlayerCard(const SimplePlayerQuery& players, const UrlHelper& urls, PictureLoader& pictures,
    const LocalizationController& localization, NotificationController& toast)
    : players(players)
    , urls(urls)
    , localization(localization)
    , toast(toast)
    , playerImage(pictures, frameSize)
    , teamLogoImage(pictures, PlayerCard::logoSize)
    , backGroundImage(pictures, frameSize)
    , foregroundImage(pictures, frameSize)
    , flagImage(pictures, {120, 80})
    , conditionPlace(conditionAtPlace)
{
    for (CardPicture* picture : {&playerImage, &teamLogoImage, &backGroundImage, &foregroundImage, &flagImage}) {
        connect(picture, &CardPicture::changed, this, &PlayerCard::changed);
    }
    flagImage.SetSize({120, 80});
    SetDefaultImageSizes();
}

bool PlayerCard::ShowPlayerCard(PlayerId id)
{
    // The card of another player must not stay up under this one's name.
    const std::optional<Player> row = players.SearchPlayerId(id);
    if (!row) {
        toast.ShowNotification(tr("Player not found"));
        return false;
    }
    emit opening();
    SetPlayerCard(*row, 1);
    emit viewWanted();
    return true;
}

void PlayerCard::SetPlayerCard(const Player& player, int level)
{
    const int type = static_cast<int>(player.PlayerType);
    playerID = player.PlayerID;
    ResetPlayerCardPosition(type);
    ResetBackgroundCardPosition();
    SetDefaultImageSizes();
    conditionPlace = conditionAtPlace;
    flagImage.FetchKeepingShown(urls.GetCountryImageUrl(player.Country));

    if (type < 2) {
        SetCardType(normal);
        cardInfoText = tr("%1cm %2kg Age %3").arg(player.Height).arg(player.Weight).arg(player.Age);
        cardLevelText = QString("%1/%2").arg(level).arg(player.LevelCap);
        if (player.StrongerFoot == 0 || player.StrongerFoot == 1) {
            strongerFoot = player.StrongerFoot;
        }
        FetchStandardPictures(player);
    } else if (type <= 8) {
        SetCardType(specialTypes.at(type - 2));
        FetchSpecialPictures(player);
        if (MovesCondition(type)) {
            conditionPlace = movedCondition;
        }
    } else {
        ShowUnknownType(player);
    }

    StarCount(player.Overall);
    name = localization.JapNames() ? player.JapName : player.Name;
    overall = QString::number(player.Overall);
    position = tarnix::PlayerPosition(player.RegisteredPosition);
    condition = PlayerDisplay::PlayerCondition(player.Condition);
    conditionColor = PlayerDisplay::PlayerConditionColor(player.Condition);
    emit changed();
}

void PlayerCard::FetchStandardPictures(const Player& player)
{
    const UrlHelper::Card art {player.PlayerID, player.PlayerType, 0, player.LeagueID};
    playerImage.Fetch(urls.GetPlayerImageUrl(player.PlayerID, false, player.PlayerType), GenericFace());
    teamLogoImage.Fetch(urls.GetTeamImageUrl(player.Club));
    backGroundImage.Fetch(urls.GetPlayerBackgroundImageUrl(art));
    foregroundImage.Fetch(urls.GetPlayerForegroundImageUrl(art));
}

void PlayerCard::FetchSpecialPictures(const Player& player)
{
    const UrlHelper::Card art {player.PlayerID, player.PlayerType, player.Variation, 0};
    backGroundImage.Fetch(urls.GetPlayerBackgroundImageUrl(art));
    foregroundImage.Fetch(urls.GetPlayerForegroundImageUrl(art));
    playerImage.Fetch(urls.GetPlayerImageUrl(player.PlayerID, false, player.PlayerType), GenericFace());
    teamLogoImage.Fetch(urls.GetTeamImageUrl(player.Club));
}

void PlayerCard::ShowUnknownType(const Player& player)
{
    // No art exists for it: nothing of the card before may stay.
    standardLinesShown = false;
    conditionShown = false;
    playerImage.Clear();
    playerImage.PutFitted(GenericFace());
    playerImage.SetSize(standardFace);
    backGroundImage.Clear();
    backGroundImage.SetShown(false);
    foregroundImage.Clear();
    foregroundImage.SetShown(false);
    teamLogoImage.Fetch(urls.GetTeamImageUrl(player.Club));
}

void PlayerCard::ResetPlayerCardPosition(int playerType)
{
    playerImage.SetRotation(0);
    if (playerType < 2) {
        playerImage.SetScale(standard.playerScale);
        playerImage.SetPosition(standard.playerPlace);
    } else {
        playerImage.SetScale(1);
        playerImage.SetPosition({0, 0});
    }
}

void PlayerCard::ResetBackgroundCardPosition()
{
    backGroundImage.SetRotation(0);
    backGroundImage.SetScale(1);
    backGroundImage.SetPosition({0, 0});
}

void PlayerCard::SetDefaultImageSizes()
{
    playerImage.SetSize(standardFace);
    backGroundImage.SetSize(frameSize);
    teamLogoImage.SetSize(logoSize);
}

void PlayerCard::SetCardType(int type)
{
    if (type < normal || type > showTime) {
        return;
    }
    const Layout& layout = layouts.at(type);
    cardType = type;
    standardLinesShown = layout.standardLines;
    conditionShown = layout.standardLines;
    foregroundImage.SetShown(true);
    flagImage.SetShown(false);
    playerImage.SetSize(layout.playerSize);
    playerImage.SetPosition(layout.playerPlace);
    playerImage.SetScale(layout.playerScale);
    namePlace = layout.namePlace;
    nameRotation = layout.nameRotation;
    nameCentred = layout.nameCentred;
    nameLength = layout.nameLength;
    emit changed();
}

void PlayerCard::StarCount(int overall)
{
    stars = overall < 70 ? 1 : overall < 75 ? 2 : overall < 80 ? 3 : overall < 85 ? 4 : 5;
    emit changed();
}

void PlayerCard::SetName(const QString& text)
{
    name = text;
    emit changed();
}

void PlayerCard::SetOverallText(const QString& text)
{
    overall = text;
    emit changed();
}

void PlayerCard::SetPositionText(const QString& text)
{
    position = text;
    emit changed();
}

void PlayerCard::SetConditionCode(int code)
{
    condition = PlayerDisplay::PlayerCondition(code);
    conditionColor = PlayerDisplay::PlayerConditionColor(code);
    emit changed();
}

void PlayerCard::SetNameShown(bool on)
{
    nameShown = on;
    emit changed();
}

void PlayerCard::SetOverallShown(bool on)
{
    overallShown = on;
    emit changed();
}

void PlayerCard::SetOverallHighlighted(bool on)
{
    overallHighlighted = on;
    emit changed();
}

void PlayerCard::SetPositionShown(bool on)
{
    positionShown = on;
    emit changed();
}

void PlayerCard::SetConditionShown(bool on)
{
    conditionShown = on;
    emit changed();
}

void PlayerCard::SetBallShown(bool on)
{
    ballShown = on;
    emit changed();
}

void PlayerCard::SetOverlayShown(bool on)
{
    overlayShown = on;
    emit changed();
}

void PlayerCard::SetOverlayOpacity(qreal opacity)
{
    overlayOpacity = opacity;
    emit changed();
}

void PlayerCard::SetLogoAtCorner(bool on)
{
    logoAtCorner = on;
    emit changed();
}

QImage PlayerCard::GenericFace()
{
    static const QImage face = [] {
        QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x93, 0xA0, 0xB8, 200));
        painter.drawEllipse(QPointF(128, 92), 50, 58);
        QPainterPath shoulders;
        shoulders.moveTo(28, 256);
        shoulders.cubicTo(28, 170, 228, 170, 228, 256);
        painter.drawPath(shoulders);
        return image;
    }();
    return face;
}

} // namespace tarnix

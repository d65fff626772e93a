#pragma once

#include "data/SimplePlayerQuery.h"
#include "data/UrlHelper.h"
#include "media/card/CardPicture.h"

namespace tarnix {

class LocalizationController;
class NotificationController;

/// The card creator's card: one player drawn as a collectible of his type in a frame of `frameSize` units, y up
/// from its centre.
class PlayerCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(tarnix::CardPicture* playerImage READ PlayerImage CONSTANT)
    Q_PROPERTY(tarnix::CardPicture* teamLogoImage READ TeamLogoImage CONSTANT)
    Q_PROPERTY(tarnix::CardPicture* backGroundImage READ BackGroundImage CONSTANT)
    Q_PROPERTY(tarnix::CardPicture* foregroundImage READ ForegroundImage CONSTANT)
    Q_PROPERTY(tarnix::CardPicture* flagImage READ FlagImage CONSTANT)
    Q_PROPERTY(int cardType MEMBER cardType NOTIFY changed)
    Q_PROPERTY(QString name MEMBER name NOTIFY changed)
    Q_PROPERTY(QString overall MEMBER overall NOTIFY changed)
    Q_PROPERTY(QString position MEMBER position NOTIFY changed)
    Q_PROPERTY(QString condition MEMBER condition NOTIFY changed)
    /// Into `Theme.conditions`.
    Q_PROPERTY(int conditionColor MEMBER conditionColor NOTIFY changed)
    Q_PROPERTY(QPointF conditionPlace MEMBER conditionPlace NOTIFY changed)
    Q_PROPERTY(QString cardInfoText MEMBER cardInfoText NOTIFY changed)
    Q_PROPERTY(QString cardLevelText MEMBER cardLevelText NOTIFY changed)
    Q_PROPERTY(int stars MEMBER stars NOTIFY changed)
    /// 0 right, 1 left.
    Q_PROPERTY(int strongerFoot MEMBER strongerFoot NOTIFY changed)
    /// The info, level and stronger-foot lines of the standard card.
    Q_PROPERTY(bool standardLinesShown MEMBER standardLinesShown NOTIFY changed)
    Q_PROPERTY(bool nameShown MEMBER nameShown NOTIFY changed)
    Q_PROPERTY(bool overallShown MEMBER overallShown NOTIFY changed)
    Q_PROPERTY(bool overallHighlighted MEMBER overallHighlighted NOTIFY changed)
    Q_PROPERTY(bool positionShown MEMBER positionShown NOTIFY changed)
    Q_PROPERTY(bool conditionShown MEMBER conditionShown NOTIFY changed)
    Q_PROPERTY(bool ballShown MEMBER ballShown NOTIFY changed)
    Q_PROPERTY(bool overlayShown MEMBER overlayShown NOTIFY changed)
    Q_PROPERTY(qreal overlayOpacity MEMBER overlayOpacity NOTIFY changed)
    /// The team logo sits in the corner rather than in the info row.
    Q_PROPERTY(bool logoAtCorner MEMBER logoAtCorner NOTIFY changed)
    Q_PROPERTY(QPointF namePlace MEMBER namePlace NOTIFY changed)
    /// Degrees, counter-clockwise.
    Q_PROPERTY(qreal nameRotation MEMBER nameRotation NOTIFY changed)
    Q_PROPERTY(bool nameCentred MEMBER nameCentred NOTIFY changed)
    Q_PROPERTY(qreal nameLength MEMBER nameLength NOTIFY changed)
    /// The centre of the team logo's place of `logoSize` units.
    Q_PROPERTY(QPointF logoPlace READ LogoPlace NOTIFY changed)
    Q_PROPERTY(QSizeF logoSize READ LogoSize CONSTANT)

public:
    enum CardType { normal, trending, featured, legend, epic, highlight, bigTime, showTime };
    Q_ENUM(CardType)

    static constexpr QSizeF frameSize {546, 768};
    static constexpr QPointF movedCondition {19, -221.1};
    /// Where the condition letter stands on the other cards.
    static constexpr QPointF conditionAtPlace {-196, 176};
    static constexpr QSizeF logoSize {120, 120};
    static constexpr QPointF logoCorner {-196, 20};
    /// The right end of the info row.
    static constexpr QPointF logoInRow {190, -290};

    PlayerCard(const SimplePlayerQuery& players, const UrlHelper& urls, PictureLoader& pictures,
        const LocalizationController& localization, NotificationController& toast);

    /// Opens the card of a player in view mode; for an unknown one it says so and opens nothing.
    Q_INVOKABLE bool ShowPlayerCard(tarnix::PlayerId id);
    void SetPlayerCard(const Player& player, int level);
    /// Changes nothing for a value outside the enumeration.
    Q_INVOKABLE void SetCardType(int type);
    void StarCount(int overall);

    /// What the name shows now, typed or filled.
    [[nodiscard]] QString GetPlayerName() const { return name; }
    [[nodiscard]] PlayerId PlayerID() const { return playerID; }

    [[nodiscard]] CardPicture* PlayerImage() { return &playerImage; }
    [[nodiscard]] CardPicture* TeamLogoImage() { return &teamLogoImage; }
    [[nodiscard]] CardPicture* BackGroundImage() { return &backGroundImage; }
    [[nodiscard]] CardPicture* ForegroundImage() { return &foregroundImage; }
    [[nodiscard]] CardPicture* FlagImage() { return &flagImage; }
    [[nodiscard]] int Stars() const { return stars; }
    [[nodiscard]] int Type() const { return cardType; }
    [[nodiscard]] QString Overall() const { return overall; }
    [[nodiscard]] QString PositionText() const { return position; }
    [[nodiscard]] QString Condition() const { return condition; }
    [[nodiscard]] QPointF ConditionPlace() const { return conditionPlace; }
    [[nodiscard]] QString InfoText() const { return cardInfoText; }
    [[nodiscard]] QString LevelText() const { return cardLevelText; }
    [[nodiscard]] bool StandardLinesShown() const { return standardLinesShown; }
    [[nodiscard]] bool ConditionShown() const { return conditionShown; }
    [[nodiscard]] bool PositionShown() const { return positionShown; }
    [[nodiscard]] bool NameShown() const { return nameShown; }
    [[nodiscard]] bool OverallShown() const { return overallShown; }
    [[nodiscard]] bool OverallHighlighted() const { return overallHighlighted; }
    [[nodiscard]] bool OverlayShown() const { return overlayShown; }
    [[nodiscard]] qreal OverlayOpacity() const { return overlayOpacity; }
    [[nodiscard]] bool LogoAtCorner() const { return logoAtCorner; }
    [[nodiscard]] bool BallShown() const { return ballShown; }
    [[nodiscard]] QPointF NamePlace() const { return namePlace; }
    [[nodiscard]] qreal NameRotation() const { return nameRotation; }
    [[nodiscard]] qreal NameLength() const { return nameLength; }
    [[nodiscard]] static QSizeF LogoSize() { return logoSize; }
    [[nodiscard]] QPointF LogoPlace() const { return logoAtCorner ? logoCorner : logoInRow; }

    // What the edit panel changes.
    void SetName(const QString& text);
    void SetOverallText(const QString& text);
    void SetPositionText(const QString& text);
    void SetConditionCode(int code);
    void SetNameShown(bool on);
    void SetOverallShown(bool on);
    void SetOverallHighlighted(bool on);
    void SetPositionShown(bool on);
    void SetConditionShown(bool on);
    void SetBallShown(bool on);
    void SetOverlayShown(bool on);
    void SetOverlayOpacity(qreal opacity);
    void SetLogoAtCorner(bool on);

    /// The face of a player whose picture cannot be had: our own art.
    [[nodiscard]] static QImage GenericFace();

signals:
    void changed();
    /// Before the first card, and before each card is filled: the screen opens.
    void opening();
    /// A card has been filled from the player menu, to be shown in view mode.
    void viewWanted();

private:
    void ResetPlayerCardPosition(int playerType);
    void ResetBackgroundCardPosition();
    void SetDefaultImageSizes();
    void FetchStandardPictures(const Player& player);
    void FetchSpecialPictures(const Player& player);
    void ShowUnknownType(const Player& player);

    const SimplePlayerQuery& players;
    const UrlHelper& urls;
    const LocalizationController& localization;
    NotificationController& toast;
    CardPicture playerImage;
    CardPicture teamLogoImage;
    CardPicture backGroundImage;
    CardPicture foregroundImage;
    CardPicture flagImage;
    PlayerId playerID = 0;
    int cardType = legend;
    QString name;
    QString overall;
    QString position;
    QString condition;
    int conditionColor = 2;
    QPointF conditionPlace;
    QString cardInfoText;
    QString cardLevelText;
    int stars = 1;
    int strongerFoot = 0;
    bool standardLinesShown = false;
    bool nameShown = true;
    bool overallShown = true;
    bool overallHighlighted = false;
    bool positionShown = true;
    bool conditionShown = false;
    bool ballShown = false;
    bool overlayShown = false;
    qreal overlayOpacity = 0;
    bool logoAtCorner = true;
    QPointF namePlace;
    qreal nameRotation = 0;
    bool nameCentred = true;
    qreal nameLength = 420;
};

} // namespace tarnix

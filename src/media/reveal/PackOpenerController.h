#pragma once

#include "media/reveal/RevealCard.h"

#include <QObject>
#include <QPointF>
#include <qqmlintegration.h>

namespace tarnix {

class PlayerCard;
class PlayerCardEditMode;

/// Reveals the card of the card creator in the stadium: copies it over and plays the reveal's timeline from the start.
class PackOpenerController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QImage cardPlayerImage READ CardPlayerImage NOTIFY copied)
    Q_PROPERTY(QImage cardForeground READ CardForeground NOTIFY copied)
    Q_PROPERTY(QImage cardBackground READ CardBackground NOTIFY copied)
    /// In the reveal card's units.
    Q_PROPERTY(QPointF playerImagePos READ PlayerImagePos NOTIFY copied)
    Q_PROPERTY(qreal playerImageRot READ PlayerImageRot NOTIFY copied)
    /// Each picture fitted to the card, keeping its aspect.
    Q_PROPERTY(QSizeF playerImageSize READ PlayerImageSize NOTIFY copied)
    Q_PROPERTY(QSizeF backgroundImageSize READ BackgroundImageSize NOTIFY copied)
    Q_PROPERTY(QSizeF foregroundImageSize READ ForegroundImageSize NOTIFY copied)
    Q_PROPERTY(qreal playerImageScale READ PlayerImageScale NOTIFY copied)
    Q_PROPERTY(QPointF backgroundImagePos READ BackgroundImagePos NOTIFY copied)
    Q_PROPERTY(qreal backgroundImageRot READ BackgroundImageRot NOTIFY copied)
    Q_PROPERTY(qreal backgroundImageScale READ BackgroundImageScale NOTIFY copied)
    // Both text sets of the reveal show these; the timeline decides when each is seen.
    Q_PROPERTY(QString overall READ Overall NOTIFY copied)
    Q_PROPERTY(QString position READ Position NOTIFY copied)
    Q_PROPERTY(QString name READ Name NOTIFY copied)
    Q_PROPERTY(bool positionShown READ PositionShown NOTIFY copied)
    Q_PROPERTY(bool foregroundShown READ ForegroundShown NOTIFY copied)
    Q_PROPERTY(bool canvasShown READ CanvasShown NOTIFY canvasChanged)
    Q_PROPERTY(bool playing READ Playing NOTIFY playingChanged)
    /// Counts the starts, so that each one plays the timeline from the beginning.
    Q_PROPERTY(int starts READ Starts NOTIFY started)
    /// The stadium is there to film the reveal; until then the card screen offers none.
    Q_PROPERTY(bool available READ Available NOTIFY availableChanged)

public:
    PackOpenerController(PlayerCard& playerCard, PlayerCardEditMode& playerCardEditMode);

    /// From card units to the reveal card's.
    qreal cardCreatorCanvasOffset = 1;

    /// The card screen's button: copies the card and starts the reveal.
    Q_INVOKABLE void OpenPlayerPack();
    void SetCardImages(const RevealCard& card);
    Q_INVOKABLE void ShowPackOpenerScreen();
    /// Stops the reveal at its start and hides its canvas.
    void HidePackOpenerScreen();
    /// The timeline began to play.
    Q_INVOKABLE void TimelineStarted();
    void SetAvailable(bool on);

    [[nodiscard]] QImage CardPlayerImage() const { return copy.playerImage; }
    [[nodiscard]] QImage CardForeground() const { return copy.foreground; }
    [[nodiscard]] QImage CardBackground() const { return copy.background; }
    [[nodiscard]] QPointF PlayerImagePos() const { return copy.playerImagePos * cardCreatorCanvasOffset; }
    [[nodiscard]] qreal PlayerImageRot() const { return copy.playerImageRot; }
    [[nodiscard]] qreal PlayerImageScale() const { return copy.playerImageScale; }
    [[nodiscard]] QSizeF PlayerImageSize() const { return Fitted(copy.playerImage); }
    [[nodiscard]] QSizeF BackgroundImageSize() const { return Fitted(copy.background); }
    [[nodiscard]] QSizeF ForegroundImageSize() const { return Fitted(copy.foreground); }
    [[nodiscard]] QPointF BackgroundImagePos() const { return copy.backgroundImagePos * cardCreatorCanvasOffset; }
    [[nodiscard]] qreal BackgroundImageRot() const { return copy.backgroundImageRot; }
    [[nodiscard]] qreal BackgroundImageScale() const { return copy.backgroundImageScale; }
    [[nodiscard]] QString Overall() const { return copy.overall; }
    [[nodiscard]] QString Position() const { return copy.position; }
    [[nodiscard]] QString Name() const { return copy.name; }
    [[nodiscard]] bool PositionShown() const { return copy.positionEnabledEnabled; }
    [[nodiscard]] bool ForegroundShown() const { return copy.foregroundEnabled; }
    [[nodiscard]] bool CanvasShown() const { return canvasShown; }
    [[nodiscard]] int Starts() const { return starts; }
    [[nodiscard]] bool Playing() const { return playing; }
    [[nodiscard]] bool Available() const { return available; }

signals:
    void copied();
    void canvasChanged();
    void playingChanged();
    void started();
    void availableChanged();
    /// The reveal's screen must come up.
    void screenWanted();
    /// The stadium in its reveal look, filmed by its pack camera alone.
    void packOpenerModeWanted();

private:
    [[nodiscard]] static QSizeF Fitted(const QImage& picture);

    PlayerCard& playerCard;
    PlayerCardEditMode& playerCardEditMode;
    RevealCard copy;
    bool canvasShown = false;
    bool playing = false;
    int starts = 0;
    bool available = false;
};

} // namespace tarnix

#pragma once

#include "content/grid/CardList.h"
#include "platform/Guarded.h"

namespace tarnix {

/// The home screen's new players, its in-form players and the in-form eleven.
class HomeStrips : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(tarnix::CardList* newPlayers READ NewPlayers CONSTANT)
    Q_PROPERTY(tarnix::CardList* inForm READ InForm CONSTANT)
    /// Only the filled slots; `elevenSlots` tells which each card stands in.
    Q_PROPERTY(tarnix::CardList* eleven READ Eleven CONSTANT)
    Q_PROPERTY(QList<int> elevenSlots MEMBER elevenSlots NOTIFY elevenChanged)

public:
    explicit HomeStrips(const CardServices& services);

    void ShowNewPlayersOnHomescreen();
    void ShowInformPlayersOnHomeScreen();
    void ShowFullInformPlayers();

    [[nodiscard]] CardList* NewPlayers() { return &newPlayers; }
    [[nodiscard]] CardList* InForm() { return &inForm; }
    [[nodiscard]] CardList* Eleven() { return &eleven; }

signals:
    void elevenChanged();

private:
    const SimplePlayerQuery& players;
    Guarded<CardList> newPlayers;
    Guarded<CardList> inForm;
    Guarded<CardList> eleven;
    QList<int> elevenSlots;
};

} // namespace tarnix

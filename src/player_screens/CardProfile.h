#pragma once

#include "data/Technique.h"
#include "player_screens/CardContext.h"

#include <QCoreApplication>

namespace tarnix {

/// What is shown of a card and does not change with its training.
struct CardProfile {
    Q_GADGET
    QML_VALUE_TYPE(cardProfile)
    Q_PROPERTY(QString playingStyle MEMBER playingStyle CONSTANT)
    Q_PROPERTY(QString team MEMBER team CONSTANT)
    Q_PROPERTY(QString league MEMBER league CONSTANT)
    Q_PROPERTY(QString nationality MEMBER nationality CONSTANT)
    Q_PROPERTY(QString body MEMBER body CONSTANT)
    Q_PROPERTY(QString foot MEMBER foot CONSTANT)
    Q_PROPERTY(QString cost MEMBER cost CONSTANT)
    Q_PROPERTY(int potential MEMBER potential CONSTANT)
    Q_PROPERTY(QUrl emblem MEMBER emblem CONSTANT)
    Q_PROPERTY(QUrl leagueLogo MEMBER leagueLogo CONSTANT)
    Q_PROPERTY(QUrl flag MEMBER flag CONSTANT)
    Q_PROPERTY(bool hasBoost MEMBER hasBoost CONSTANT)
    Q_PROPERTY(bool cardDetails MEMBER cardDetails CONSTANT)
    Q_PROPERTY(QList<int> traits MEMBER traits CONSTANT)
    Q_PROPERTY(QList<int> traitBands MEMBER traitBands CONSTANT)
    Q_PROPERTY(QList<int> traitHighest MEMBER traitHighest CONSTANT)
    Q_PROPERTY(QList<int> proficiencies MEMBER proficiencies CONSTANT)
    Q_PROPERTY(QStringList skills MEMBER skills CONSTANT)
    Q_PROPERTY(QStringList dribblingTechniques MEMBER dribblingTechniques CONSTANT)
    Q_PROPERTY(QStringList shootingTechniques MEMBER shootingTechniques CONSTANT)
    Q_DECLARE_TR_FUNCTIONS(tarnix::CardProfile)

public:
    /// `byAbility` lets a high ability stand in for a technique's skills.
    [[nodiscard]] static CardProfile Of(const Player& player, const UrlHelper& urls, bool byAbility);

    QString playingStyle;
    QString team;
    QString league;
    QString nationality;
    QString body;
    QString foot;
    QString cost;
    int potential = 0;
    QUrl emblem;
    QUrl leagueLogo;
    QUrl flag;
    bool hasBoost = false;
    /// The card itself carries the name, the body line, the league's logo and the flag: a special card's art has its
    /// own, so only standard and hidden cards do. The profile beside the card shows them for every card.
    bool cardDetails = true;
    /// Weak-foot usage and accuracy, form and injury resistance.
    QList<int> traits;
    QList<int> traitBands;
    /// The top of each trait's scale.
    QList<int> traitHighest {4, 4, 8, 3};
    QList<int> proficiencies;
    QStringList skills;
    QStringList dribblingTechniques;
    QStringList shootingTechniques;
    /// The techniques behind the two lists of names.
    std::vector<const Technique*> openDribbling;
    std::vector<const Technique*> openShooting;
};

/// With thousands separators.
[[nodiscard]] QString Grouped(int number);

} // namespace tarnix

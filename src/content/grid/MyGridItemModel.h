#pragma once

#include "content/grid/CardList.h"
#include "ui/PlayerDisplay.h"

namespace tarnix {

/// All that one `TOTWCard` shows, in the current language.
struct MyGridItemModel {
    Q_GADGET
    QML_VALUE_TYPE(myGridItemModel)
    Q_PROPERTY(tarnix::CardFace face MEMBER face CONSTANT)
    Q_PROPERTY(QString playingStyle MEMBER playingStyle CONSTANT)
    Q_PROPERTY(QString levelCap MEMBER levelCap CONSTANT)
    Q_PROPERTY(int potential MEMBER potential CONSTANT)
    Q_PROPERTY(QString foot MEMBER foot CONSTANT)
    Q_PROPERTY(QStringList details MEMBER details CONSTANT)
    Q_PROPERTY(QString price MEMBER price CONSTANT)
    Q_PROPERTY(QStringList keyStatNames MEMBER keyStatNames CONSTANT)
    Q_PROPERTY(QList<int> keyStatValues MEMBER keyStatValues CONSTANT)
    Q_PROPERTY(QStringList positionNames MEMBER positionNames CONSTANT)
    Q_PROPERTY(QList<int> proficiencies MEMBER proficiencies CONSTANT)
    Q_PROPERTY(QList<QUrl> emblems MEMBER emblems CONSTANT)
    Q_PROPERTY(QStringList progression MEMBER progression CONSTANT)
    Q_PROPERTY(QList<qreal> radar MEMBER radar CONSTANT)

public:
    [[nodiscard]] static MyGridItemModel Of(
        const Player& player, const CardOptions& options, const CardContext& context);

    CardFace face;
    QString playingStyle;
    QString levelCap;
    int potential = 0;
    QString foot;
    /// Height, weight and age.
    QStringList details;
    /// Empty for a card without one.
    QString price;
    /// The six highest abilities, highest first.
    QStringList keyStatNames;
    QList<int> keyStatValues;
    // By position code.
    QStringList positionNames;
    QList<int> proficiencies;
    // Only a featured group's card has these.
    QList<QUrl> emblems;
    QStringList progression;
    QList<qreal> radar;
};

} // namespace tarnix

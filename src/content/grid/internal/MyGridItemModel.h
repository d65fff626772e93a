#pragma once

#include "content/grid/CardList.h"
#include "ui/PlayerDisplay.h"

namespace tarnix {

/// All that one `TOTWCard` shows, in the current language. A `CardList` hands each field to the view as a role of
/// its own.
struct MyGridItemModel {
    [[nodiscard]] static MyGridItemModel Of(
        const Player& player, const CardOptions& options, const CardContext& context);

    static constexpr int keyStatCount = 6;

    CardFace face;
    QString playingStyle;
    QString levelCap;
    int potential = 0;
    QString foot;
    /// Height, weight and age, each after the one before and a dot.
    QString details;
    /// Empty for a card without one.
    QString price;
    /// The six highest abilities, highest first.
    std::array<QString, keyStatCount> keyStatNames;
    std::array<int, keyStatCount> keyStatValues {};
    /// By position code.
    QList<int> proficiencies;
    // Only a featured group's card has these.
    QStringList emblems;
    /// A line for each training group with points.
    QString progression;
    QList<qreal> radar;
};

} // namespace tarnix

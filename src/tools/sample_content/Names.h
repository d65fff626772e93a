#pragma once

#include "tools/sample_content/Dice.h"

#include <QStringList>

#include <span>

namespace tarnix {

/// One name in the three forms that the tables hold.
struct Spellings {
    QString plain;
    QString accented;
    QString japanese;
};

struct Nation {
    int country;
    int continent;
    const char* name;
    const char* japaneseName;
    /// Pairs of Latin and Japanese forms, as "Name=名前 Name=名前".
    const char* surnames;
};

[[nodiscard]] std::span<const Nation> Nations();
[[nodiscard]] Spellings Spell(const QString& accented, const QString& japanese);
[[nodiscard]] Spellings PersonName(const Nation& nation, Dice& dice);
/// A different fictional name for every number.
[[nodiscard]] Spellings ClubName(int number);
[[nodiscard]] Spellings LeagueName(int number);

} // namespace tarnix

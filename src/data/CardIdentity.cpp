/*
 * Derives a card's category and its base card from the identifier alone, by numeric range and by
 * hexadecimal digits.
 */
#include "data/CardIdentity.h"

#include <QString>

namespace tarnix {

CardType CalculatePlayerType(PlayerId id)
{
    using enum CardType;
    // The bounds are exclusive and must ascend, since the first one above the id wins: 88 trillion
    // passes 87 and stops at 89, giving `Epic`. Ids from 110 trillion on fall through to
    // `Featured`.
    static constexpr std::pair<int, CardType> belowTrillions[]
        = {{10, Standard}, {50, Icon}, {70, Trending}, {87, Featured}, {89, Epic}, {90, BigTime}, {100, Featured},
            {106, Highlight}, {107, ShowTime}, {110, Highlight}};
    for (const auto& [bound, type] : belowTrillions) {
        if (id < bound * trillion) {
            return type;
        }
    }
    return Featured;
}

CardType ConvertPlayerIdToPlayerType(PlayerId id)
{
    return id >= 88 * trillion && id < 89 * trillion ? CardType::Featured : CalculatePlayerType(id);
}

PlayerId BasePlayerId(PlayerId id)
{
    constexpr int hexadecimal = 16;
    constexpr int prefixDigits = 5;
    // Above 10 trillion an id has at least 11 hexadecimal digits, so at least 6 remain after the
    // cut.
    return id <= 10 * trillion ? id
                               : QString::number(id, hexadecimal).sliced(prefixDigits).toLongLong(nullptr, hexadecimal);
}

} // namespace tarnix

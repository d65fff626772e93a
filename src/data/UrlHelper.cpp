/*
 * Works out picture addresses from identifiers and card types. For card art, MiniBackground,
 * Background and Foreground each choose a file-name pattern by type and identifier range, CardArt
 * fills in the placeholders, and Image places the result under the content server's image folder.
 * Other pictures go to Image directly, with their number padded where the file names need it.
 */
#include "data/UrlHelper.h"

namespace tarnix {
namespace {

using enum CardType;

/// The bounds below count in hundreds of billions. Each table has bounds of its own, edges included.
constexpr PlayerId At(int hundredsOfBillions)
{
    return hundredsOfBillions * (trillion / 10);
}

// Both ends count as inside, so the callers write `+ 1` or `- 1` to leave an edge out.
constexpr bool Within(PlayerId id, PlayerId first, PlayerId last)
{
    return id >= first && id <= last;
}

bool IsEarlyIcon(PlayerId id)
{
    // Looks for these digits anywhere in the decimal identifier; it is not a range test.
    return QString::number(id).contains("1759218");
}

bool IsLateEpic(PlayerId id)
{
    // Both edges are left out: 88,000,000,000,001 to 88,999,999,999,999.
    return Within(id, At(880) + 1, At(890) - 1);
}

// Returns a pattern for CardArt, or null for a type without art. Only Standard itself gets the
// league picture here, while Background and Foreground also give one to types ordered before it.
const char* MiniBackground(PlayerId id, CardType type)
{
    switch (type) {
    case Standard:
        return "0000_m01_{league}_max";
    case Featured:
        if (Within(id, At(2000), At(3000) - 1)) {
            return "0100_2_m01_{id}_max";
        }
        return Within(id, At(3700), At(3800) - 1) ? "0501_{var}_m01_{id}_" : "0400_{var}_m01_{id}_max";
    case Trending:
        // At(529), which is 52.9 trillion, still belongs to this range.
        if (Within(id, At(528), At(529))) {
            return "0300_m01_{id}_";
        }
        if (Within(id, At(539), At(540))) {
            return "0301_m01_{id}_";
        }
        // Stops one short of At(539), which the test above has already taken: 53.9 trillion gets
        // the name without a variation, the identifier just below it the one with.
        return Within(id, At(538), At(539) - 1) ? "0301_{var}_m01_{id}_max" : "0300_{var}_m01_{id}_max";
    case Icon:
        return IsEarlyIcon(id) ? "0100_0_m01_{id}_" : "0100_1_m01_{id}_";
    case Epic:
        return IsLateEpic(id) ? "0500_{var}_m01" : "0500_0_m01_{id}_max";
    case Highlight:
        // Exactly 105.6 trillion still takes the name with the identifier; above that, the
        // variation alone names the file.
        return id > At(1056) ? "0600_{var}_m01" : "0600_{var}_m01_{id}_max";
    case BigTime:
        return "0501_{var}_m01_{id}_";
    case ShowTime:
        return "0601_{var}_m01_{id}_";
    default:
        return nullptr;
    }
}

const char* Background(PlayerId id, CardType type)
{
    switch (type) {
    case Featured:
        // Both edges belong to this range, but Foreground leaves both out. Card 370 trillion
        // therefore pairs an 0501 background with an 0400 foreground.
        return Within(id, At(3700), At(3800)) ? "0501_{var}_b01" : "0400_{var}_f01_{id}_";
    case Trending:
        return Within(id, At(530), At(540)) ? "0301_{var}_f01_{id}_" : "0300_{var}_f01_{id}_";
    case Icon:
        return IsEarlyIcon(id) ? "0100_0_f01" : "0100_1_f01";
    case Epic:
        return "0500_2_f01";
    case Highlight:
        return "0600_{var}_f01_{id}_";
    case BigTime:
        return "0501_{var}_f01";
    case ShowTime:
        return "0601_{var}_f01_{id}_";
    default:
        // Depends on the order of CardType: whatever comes up to Standard shares the league's
        // picture, and the remaining types have none.
        return type <= Standard ? "0000_f01_{league}_" : nullptr;
    }
}

const char* Foreground(PlayerId id, CardType type)
{
    switch (type) {
    case Featured:
        return Within(id, At(3700) + 1, At(3800) - 1) ? "0501_{var}_f01" : "0400_{var}_f04_max";
    case Trending:
        return Within(id, At(530) + 1, At(540) - 1) ? "0301_{var}_f04_max" : "0300_{var}_f04_max";
    case Icon:
        return IsEarlyIcon(id) ? "0100_0_f04" : "0100_1_f04";
    case Epic:
        return IsLateEpic(id) ? "0500_{var}_f01" : "0500_1_f04_max";
    case Highlight:
        return id > At(1056) ? "0600_{var}_f01" : "0600_{var}_f04";
    case BigTime:
        return "0501_{var}_f04_max";
    case ShowTime:
        return "0601_{var}_f05";
    default:
        return type <= Standard ? "0000_b02_{league}_" : nullptr;
    }
}

QString Padded(std::int64_t id, int digits)
{
    // Pads but never cuts: 7 with three digits gives "007", while 12345 with four stays "12345".
    return QString::number(id).rightJustified(digits, '0');
}

} // namespace

// Keeps a reference, so `endpoints` must outlive this object.
UrlHelper::UrlHelper(const Endpoints& endpoints)
    : endpoints(endpoints)
{
}

QUrl UrlHelper::GetPlayerImageUrl(PlayerId id, bool miniface, CardType type) const
{
    // Tested first, so a miniface uses the common picture whatever the type. `type < Featured`
    // relies on the order of CardType.
    if (miniface || type < Featured) {
        return Image(QString("Player/%1_.png").arg(id));
    }
    // The identifier is enough for this Card, since the pattern uses neither variation nor league.
    if (type == Trending && Within(id, At(528), At(530))) {
        return CardArt("0300_f01_{id}_", {id});
    }
    if (type == Trending && Within(id, At(539), At(540))) {
        return CardArt("0301_f01_{id}_", {id});
    }
    return Image(QString("Player/%1_l.png").arg(id));
}

QUrl UrlHelper::GetPlayerMiniFaceBackgroundImageUrl(const Card& card) const
{
    return CardArt(MiniBackground(card.id, card.type), card);
}

QUrl UrlHelper::GetPlayerBackgroundImageUrl(const Card& card) const
{
    return CardArt(Background(card.id, card.type), card);
}

QUrl UrlHelper::GetPlayerForegroundImageUrl(const Card& card) const
{
    return CardArt(Foreground(card.id, card.type), card);
}

QUrl UrlHelper::GetManagerImageUrl(std::int64_t id) const
{
    return Image(QString("coach/coach_%1.png").arg(id));
}

QUrl UrlHelper::GetCountryImageUrl(std::int64_t id) const
{
    return Image("symbol/Nationality/" + Padded(id, 3) + ".png");
}

QUrl UrlHelper::GetTeamImageUrl(std::int64_t id) const
{
    return Image("symbol/Emblem/e_" + Padded(id, 6) + ".png");
}

QUrl UrlHelper::GetLeagueImageUrl(std::int64_t id) const
{
    return Image("symbol/EmblemLC/emb_" + Padded(id, 4) + ".png");
}

QUrl UrlHelper::GetEventImageUrl(const QString& imageName) const
{
    // Encoding keeps characters such as a space, "?" or "/" within the file name: "a b" becomes
    // "a%20b". The result is pure ASCII, so reading it as Latin-1 loses nothing.
    return Image("events/" + QString::fromLatin1(QUrl::toPercentEncoding(imageName)) + ".png");
}

QUrl UrlHelper::GetIconicMomentImageUrl(PlayerId id) const
{
    return Image(QString("iconicmoments/%1.jpg").arg(id));
}

QUrl UrlHelper::Image(const QString& path) const
{
    return endpoints.At(Endpoints::Host::Content, "/quorvel22/images/" + path);
}

QUrl UrlHelper::CardArt(const char* pattern, const Card& card) const
{
    // The pattern functions return null for a type without art, and the caller then gets an empty
    // address.
    if (!pattern) {
        return {};
    }
    // A placeholder that the pattern lacks is simply not replaced. "0500_{var}_m01" with variation
    // 2 ends as "variation/0500_2_m01.png". The inserted texts are numbers, so the order of the
    // replacements does not matter.
    const QString name = QString(pattern)
                             .replace("{id}", QString::number(card.id))
                             .replace("{var}", QString::number(card.variation))
                             .replace("{league}", QString::number(card.league));
    return Image("variation/" + name + ".png");
}

} // namespace tarnix

#include "teams_real_life/football/internal/SeasonRating.h"

#include <QRegularExpression>

#include <cfenv>
#include <cmath>

namespace tarnix {
namespace {

/// More fraction digits than this would not fit into the arithmetic; the service writes six.
constexpr int mostFractionDigits = 9;

/// `value` / `divisor`, rounded to the nearest, ties to even; `divisor` > 0.
/// Wide enough for a rating of 15 digits times any appearance count.
// NOLINTNEXTLINE(modernize-use-using): only a typedef takes __extension__, which -Wpedantic needs for __int128.
__extension__ typedef __int128 Wide;

long long DivideToEven(Wide value, long long divisor)
{
    Wide quotient = value / divisor;
    Wide remainder = value % divisor;
    if (remainder < 0) {
        remainder += divisor;
        --quotient;
    }
    const Wide twice = 2 * remainder;
    if (twice > divisor || (twice == divisor && quotient % 2 != 0)) {
        ++quotient;
    }
    return static_cast<long long>(quotient);
}

long long PowerOfTen(int exponent)
{
    long long power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

} // namespace

std::optional<ExactRating> ExactRating::Read(const QString& text)
{
    static const QRegularExpression decimal(R"(^\s*(?<sign>[-+]?)(?<whole>\d{1,6})(\.(?<fraction>\d{0,9}))?\s*$)");
    const QRegularExpressionMatch match = decimal.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QString fraction = match.captured("fraction");
    static_assert(mostFractionDigits <= 9);
    ExactRating rating {(match.captured("whole") + fraction).toLongLong(), static_cast<int>(fraction.size())};
    if (match.captured("sign") == "-") {
        rating.units = -rating.units;
    }
    return rating;
}

long long ExactRating::Weighted(int appearances) const
{
    return DivideToEven(Wide {units} * appearances, PowerOfTen(scale));
}

long long ExactRating::Tenths() const
{
    return scale == 0 ? units * 10 : DivideToEven(units, PowerOfTen(scale - 1));
}

long long AverageTenths(long long ratingSum, int ratedAppearances)
{
    if (ratedAppearances == 0) {
        return 0;
    }
    const float average = static_cast<float>(ratingSum) / static_cast<float>(ratedAppearances);
    // A float times ten is exact in a double, so that only a true tie goes to the even neighbour.
    const double tenfold = static_cast<double>(average) * 10;
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(tenfold);
    std::fesetround(mode);
    return static_cast<long long>(rounded);
}

QString ShortestDecimal(long long tenths)
{
    const QString sign = tenths < 0 ? "-" : "";
    const long long size = tenths < 0 ? -tenths : tenths;
    return sign + QString::number(size / 10) + (size % 10 == 0 ? QString() : '.' + QString::number(size % 10));
}

} // namespace tarnix

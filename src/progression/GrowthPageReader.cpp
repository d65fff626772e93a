/*
 * Fetches a player's growth page, picks the level arrays out of its scripts and turns them into
 * the ability values for one level. GetPlayerPotential starts the fetch, the parsing runs in the
 * background, and the finished page is stored before the first level is shown. Moving the slider
 * afterwards reads the stored page again without a new request. A page that cannot be read ends in
 * the failed signal, with the reason in the log.
 */
#include "progression/GrowthPageReader.h"

#include "platform/Awaitables.h"
#include "platform/Endpoints.h"
#include "platform/Html.h"
#include "platform/WebClient.h"
#include "ratings/PlayerFormCalculator.h"

#include <QLoggingCategory>

#include <limits>
#include <variant>

namespace tarnix {
namespace {

Q_LOGGING_CATEGORY(growthLog, "tarnix.growth")

/// The ninth script holds the arrays after a lead of this many characters.
constexpr int arraysScript = 8;
constexpr int arraysLead = 12;
constexpr int levelDigits = 2;
/// Shown until the user moves the slider, unless the page ends lower.
constexpr int firstLevel = 30;
/// The pages' first rows are not abilities.
constexpr int firstAbilityRow = 4;

// Converting a float outside the range of int is undefined, so both ends are cut off first. The
// largest int rounds up to 2147483648 as a float, which is why equality already counts as too
// large.
int Truncated(float value)
{
    constexpr auto highest = static_cast<float>(std::numeric_limits<int>::max());
    constexpr auto lowest = static_cast<float>(std::numeric_limits<int>::min());
    return value >= highest ? std::numeric_limits<int>::max()
        : value <= lowest   ? std::numeric_limits<int>::min()
                            : static_cast<int>(value);
}

/// Reads the page off the interface thread. A page that does not fit gives the reason in place of a page.
Task<std::variant<GrowthPage, QString>> Parse(const QByteArray& body)
{
    // The body is captured by copy because the work runs on another thread and may outlast the
    // caller's reference. Page errors are caught there and travel back as text.
    return InBackground([body]() -> std::variant<GrowthPage, QString> {
        try {
            return ReadGrowthPage(ElementTexts(body, "script"));
        } catch (const GrowthPageError& error) {
            return QString(error.what());
        }
    });
}

} // namespace

GrowthPage ReadGrowthPage(const std::vector<QString>& scripts)
{
    if (std::ssize(scripts) <= arraysScript) {
        throw GrowthPageError(QString("The page has %1 scripts, fewer than nine").arg(scripts.size()).toStdString());
    }
    const QString& arrays = scripts[arraysScript];
    if (arrays.size() < arraysLead) {
        throw GrowthPageError("The ninth script is too short to hold the arrays");
    }
    // A script of exactly twelve characters passes the check above and leaves an empty string,
    // which is refused further down.
    QString abilityString = arrays.sliced(arraysLead);

    QString digits;
    // At least nine scripts are known to exist here, so the second-to-last is in range. Its digits
    // are joined wherever they stand and the first two are the highest level: "451" gives 45.
    for (const QChar character : scripts[scripts.size() - 2]) {
        if (character >= '0' && character <= '9') {
            digits += character;
        }
    }
    if (digits.size() <= levelDigits) {
        throw GrowthPageError("The second-to-last script has fewer than three digits");
    }
    GrowthPage page {.maxLevel = digits.first(levelDigits).toInt()};
    qCDebug(growthLog) << page.maxLevel;

    if (abilityString.isEmpty()) {
        throw GrowthPageError("The ninth script holds no arrays");
    }
    // A single character left after the last bracket would become a piece of its own in the split
    // and be refused as too short.
    abilityString.chop(1);
    qCDebug(growthLog).noquote() << abilityString;
    page.playerPotentials = ConvertStringToArray(abilityString);
    return page;
}

// Splitting "[[1,2],[3,4]" at the closing brackets gives "[[1,2", ",[3,4" and an empty piece,
// which is skipped. Both others lose two characters, the brackets or the comma and bracket, and
// leave "1,2" and "3,4". An array without numbers fails the page, since an empty part is no
// number.
std::vector<std::vector<int>> ConvertStringToArray(const QString& arr)
{
    std::vector<std::vector<int>> abilityIntArrayList;
    for (const QString& piece : arr.split(']')) {
        if (piece.isEmpty()) {
            continue;
        }
        if (piece.size() < 2) {
            throw GrowthPageError(QString("\"%1\" is too short to be an array").arg(piece).toStdString());
        }
        std::vector<int>& values = abilityIntArrayList.emplace_back();
        for (const QString& part : piece.sliced(2).split(',')) {
            bool ok = false;
            values.push_back(part.trimmed().toInt(&ok, 10));
            if (!ok) {
                throw GrowthPageError(QString("\"%1\" is not a number").arg(part).toStdString());
            }
        }
    }
    return abilityIntArrayList;
}

GrowthPageReader::GrowthPageReader(FrameLoop& loop, WebClient& web, const Endpoints& endpoints)
    : web(web)
    , endpoints(endpoints)
    , requests(loop)
{
}

void GrowthPageReader::GetPlayerPotential()
{
    // A new request replaces the one under way, so an earlier answer cannot arrive late and
    // overwrite it.
    requests.Restart(Fetch(playerId));
}

void GrowthPageReader::Clear()
{
    // The fetch is stopped first, or its answer could fill the page again after it was emptied.
    requests.StopAll();
    page = {};
    level = 0;
    values.clear();
    emit pageChanged();
    emit valuesChanged();
}

Task<> GrowthPageReader::Fetch(PlayerId id)
{
    const Response response
        = co_await web.Get(endpoints.At(Endpoints::Host::PlayerSite, QString("/pes2019/?id=%1").arg(id)));
    qCDebug(growthLog) << "Trying web";
    // A page about an error status is read like any other.
    if (!response.Ok() && response.outcome != Response::Outcome::HttpError) {
        qCDebug(growthLog).noquote() << "Error While Sending: " + response.error;
        emit failed();
        co_return;
    }
    std::variant<GrowthPage, QString> read = co_await Parse(response.body);
    if (const QString* failure = std::get_if<QString>(&read)) {
        qCWarning(growthLog).noquote() << "The growth page of" << id << "cannot be read:" << *failure;
        emit failed();
        co_return;
    }
    page = std::get<GrowthPage>(std::move(read));
    emit pageChanged();
    // A page that ends at level 25 starts there, and one that ends at 45 starts at 30.
    OnSliderValueChange(std::min(firstLevel, page.maxLevel));
}

void GrowthPageReader::OnSliderValueChange(int level)
{
    this->level = level;
    for (int row = 0; row < shownRows; ++row) {
        const std::size_t array = firstAbilityRow + row;
        if (array >= page.playerPotentials.size()) {
            qCWarning(growthLog) << "The growth page has" << page.playerPotentials.size() << "arrays, fewer than 27";
            break;
        }
        const std::vector<int>& byLevel = page.playerPotentials[array];
        // The level is checked for a negative value as well, because it comes from outside and
        // indexes the array directly.
        if (level < 0 || std::cmp_greater_equal(level, byLevel.size())) {
            qCWarning(growthLog) << "Array" << array << "of the growth page ends before level" << level;
            break;
        }
        const auto v = static_cast<float>(byLevel[level]);
        // The table entry is a percentage added to the page's value, and the fraction is dropped:
        // 75 with an entry of 5 gives 78.75 and shows 78.
        const int shown = Truncated(v / 100 * abilityList.at(row) + v);
        if (row < values.size()) {
            values[row] = shown;
        } else {
            values.append(shown);
        }
    }
    emit valuesChanged();
}

} // namespace tarnix

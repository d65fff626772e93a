/*
 * Fetches a club's folder page, picks the kit files out of it and loads one kit at a time as an
 * image. StartKitFocusProcedure runs ListKits, which loads the first kit through GetKitFromWeb,
 * and NextKit and PreviousKit take the same way in. Listing and texture load run in scopes of
 * their own. currentKitNumber is the kit asked for and shownKit the one whose picture arrived, so
 * the two can differ while a load runs.
 */
#include "media/kits/KitLoader.h"

#include "data/WorldQueries.h"
#include "media/card/internal/WebFolderListing.h"
#include "media/internal/MediaLog.h"
#include "platform/Awaitables.h"
#include "platform/WebClient.h"
#include "shell/popups/NotificationController.h"
#include "shell/settings/LocalizationController.h"

namespace tarnix {
namespace {

/// Not a coroutine: a lambda made inside a `co_await` would be destroyed twice by this compiler.
Task<QImage> Decode(QByteArray bytes)
{
    // The lambda owns the bytes, as the decoding may outlast this call. Bytes that are no image
    // give a null QImage, which stays null through the conversion and is what LoadKit tests for.
    return InBackground(
        [bytes = std::move(bytes)] { return QImage::fromData(bytes).convertToFormat(QImage::Format_RGBA8888); });
}

} // namespace

KitLoader::KitLoader(FrameLoop& loop, WebClient& web, NotificationController& notificationController, QUrl url,
    const SimpleTeamQuery& teams, const LocalizationController& localization)
    : web(web)
    , notificationController(notificationController)
    , url(std::move(url))
    , teams(teams)
    , localization(localization)
    , listing(loop)
    , textureLoad(loop)
{
}

QUrl KitLoader::Folder(int teamID) const
{
    return QUrl(url.toString() + QString::number(teamID) + '/');
}

QStringList KitLoader::KitNames(const QStringList& listed)
{
    QStringList names;
    for (const QString& name : listed) {
        if (!name.contains(".png")) {
            continue;
        }
        // Second place, or first while there is no other yet.
        if (name.contains("HOME")) {
            // AWAY, GK, HOME becomes AWAY, HOME, GK, since the insert at 1 pushes GK back; HOME,
            // AWAY keeps its order, as the list was still empty when HOME came.
            names.insert(std::min<qsizetype>(1, names.size()), name);
        } else {
            names.append(name);
        }
    }
    return names;
}

QString KitLoader::KitTitle(const QString& fileName)
{
    static const std::pair<const char*, const char*> usual[] = {
        {"HOME", QT_TR_NOOP("Home")},
        {"AWAY", QT_TR_NOOP("Away")},
        {"THIRD", QT_TR_NOOP("Third")},
        {"GK", QT_TR_NOOP("Goalkeeper")},
    };
    QString stem = QString(fileName).remove(".png").replace('_', ' ').trimmed();
    for (const auto& [file, title] : usual) {
        // The whole stem must match: gk.png gets the goalkeeper title, while GK_2.png becomes "GK
        // 2" and is shown as it stands.
        if (stem.compare(file, Qt::CaseInsensitive) == 0) {
            return tr(title);
        }
    }
    return stem;
}

QString KitLoader::KitName() const
{
    return shownKit < 0 ? QString() : KitTitle(kitUrlList.value(shownKit));
}

void KitLoader::StartKitFocusProcedure(int teamID)
{
    listing.Restart(ListKits(teamID));
}

Task<> KitLoader::ListKits(int teamID)
{
    id = teamID;
    const std::optional<Team> club = teams.GetTeamNames(teamID);
    clubName = club ? localization.Shown(club->Name, club->NameJapanese) : QString();
    SetListing(true);
    // The former list goes before the request, so that nobody can step through old kits while the
    // new page is on its way.
    kitUrlList.clear();
    currentKitNumber = 0;
    shownKit = -1;
    emit listed();
    emit kitChanged();
    const Response response = co_await web.Get(Folder(teamID));
    SetListing(false);
    if (!response.Ok()) {
        notificationController.ShowNotification(response.error);
        co_return;
    }
    const QStringList names = ParseListing(QString::fromUtf8(response.body));
    if (names.isEmpty()) {
        qCInfo(mediaLog) << "parse failed.";
        notificationController.ShowNotification(tr("No kits for this team :("));
        co_return;
    }
    kitUrlList = KitNames(names);
    emit listed();
    if (!kitUrlList.isEmpty()) {
        GetKitFromWeb(id, false);
    }
}

void KitLoader::GetKitFromWeb(int teamID, bool resetKitBool)
{
    id = teamID;
    if (resetKitBool) {
        ResetKit();
    }
    // An index past the list gives an empty name and so an empty address; the running load is then
    // stopped rather than replaced.
    const QUrl address = FileInFolder(Folder(id), kitUrlList.value(currentKitNumber));
    if (address.isEmpty()) {
        CancelTextureLoad();
        return;
    }
    textureLoad.Restart(LoadKit(address, currentKitNumber));
}

Task<> KitLoader::LoadKit(QUrl address, int number)
{
    SetTextureLoading(true);
    const Response response = co_await web.Get(address);
    if (!response.Ok()) {
        SetTextureLoading(false);
        notificationController.ShowNotification(response.error);
        co_return;
    }
    QImage loaded = co_await Decode(response.body);
    SetTextureLoading(false);
    if (loaded.isNull()) {
        notificationController.ShowNotification(tr("This kit could not be read."));
        co_return;
    }
    // Set only once the image is good, and before ChangeKit, whose kitChanged makes bindings read
    // shownKit and kitName again.
    shownKit = number;
    ChangeKit(std::move(loaded));
}

void KitLoader::NextKit()
{
    if (kitUrlList.size() > 1) {
        // Wraps at the end: with 3 kits, 1 leads to 2 and 2 to 0.
        currentKitNumber = currentKitNumber + 1 < kitUrlList.size() ? currentKitNumber + 1 : 0;
        GetKitFromWeb(id, false);
    }
}

void KitLoader::PreviousKit()
{
    if (kitUrlList.size() > 1) {
        currentKitNumber = currentKitNumber > 0 ? currentKitNumber - 1 : static_cast<int>(kitUrlList.size()) - 1;
        GetKitFromWeb(id, false);
    }
}

void KitLoader::ChangeKit(QImage loaded)
{
    // The shirt's former picture goes with this one's arrival.
    kit = std::move(loaded);
    ++changes;
    emit kitChanged();
    emit kitLoaded();
}

void KitLoader::ResetKit()
{
    kit = QImage();
    emit kitChanged();
}

void KitLoader::CancelTextureLoad()
{
    textureLoad.StopAll();
    // A stopped load does not reach its own clearing of the flag.
    SetTextureLoading(false);
}

void KitLoader::SetListing(bool on)
{
    listingRuns = on;
    emit loadingChanged();
}

void KitLoader::SetTextureLoading(bool on)
{
    kitTextureLoading = on;
    emit loadingChanged();
}

} // namespace tarnix

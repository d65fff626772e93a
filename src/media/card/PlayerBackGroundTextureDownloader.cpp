/*
 * Lists the image files of two server folders and puts a chosen one on the card as its background
 * or foreground. GetAllImagesURLs() starts ListFolder(), which fills the options; Choose() turns
 * an option's index into an address, and FetchImage3() hands the loaded picture to the card. Lists
 * and task scopes are kept per Kind, so work on one kind does not stop the other's.
 */
#include "media/card/PlayerBackGroundTextureDownloader.h"

#include "media/card/PlayerCard.h"
#include "media/card/internal/WebFolderListing.h"
#include "media/internal/MediaLog.h"
#include "platform/PictureLoader.h"

namespace tarnix {
namespace {

/// The links of the index page above its files.
constexpr qsizetype pageLinks = 2;

} // namespace

PlayerBackGroundTextureDownloader::PlayerBackGroundTextureDownloader(
    WebClient& web, PictureLoader& pictures, PlayerCard& playerCard, const Folders& folders)
    : web(web)
    , pictures(pictures)
    , playerCard(playerCard)
{
    lists[background].folder = folders.backgrounds;
    lists[foregoround].folder = folders.foregrounds;
    // The arrays start out with null pointers, so the scopes must exist before any listing or
    // choice.
    for (auto* scopes : {&listing, &fetching}) {
        for (auto& scope : *scopes) {
            scope = std::make_unique<TaskScope>(pictures.Loop());
        }
    }
}

QStringList PlayerBackGroundTextureDownloader::Options(Kind kind) const
{
    return QStringList {kind == background ? tr("Backgrounds") : tr("Foregrounds")} + lists[kind].options;
}

void PlayerBackGroundTextureDownloader::GetAllImagesURLs()
{
    for (const Kind kind : {background, foregoround}) {
        // A listing on its way is not asked twice, so that no option comes twice.
        if (!lists[kind].loaded && !listing[kind]->IsBusy()) {
            listing[kind]->Start(ListFolder(kind));
        }
    }
}

Task<> PlayerBackGroundTextureDownloader::ListFolder(Kind kind)
{
    List& list = lists[kind];
    list.files.clear();
    const Response response = co_await web.Get(list.folder);
    // Leaving with `loaded` still false lets the next GetAllImagesURLs() ask again.
    if (!response.Ok()) {
        qCInfo(mediaLog) << "Listing" << list.folder << "failed:" << response.error;
        co_return;
    }
    list.files = ParseListing(QString::fromUtf8(response.body));
    if (list.files.isEmpty()) {
        qCInfo(mediaLog) << "parse failed.";
    }
    // Of five links the first two go and three become options. The check keeps remove() within a
    // shorter list.
    if (list.files.size() >= pageLinks) {
        list.files.remove(0, pageLinks);
        list.options.append(list.files);
        emit listed();
    }
    list.loaded = true;
}

void PlayerBackGroundTextureDownloader::LoadBackgroundImage(int option)
{
    Choose(background, option);
}

void PlayerBackGroundTextureDownloader::LoadForegroundImage(int option)
{
    Choose(foregoround, option);
}

void PlayerBackGroundTextureDownloader::Choose(Kind kind, int option)
{
    List& list = lists[kind];
    if (option == list.choice) {
        return;
    }
    list.choice = option;
    emit chosen();
    // The heading, or an index past the end, cancels a download under way but leaves the card's
    // picture as it is. Option 1 is the first file, hence the - 1 below.
    if (option < 1 || option > list.options.size()) {
        fetching[kind]->StopAll();
        return;
    }
    const QUrl address = FileInFolder(list.folder, list.options.at(option - 1));
    if (address.isEmpty()) {
        return;
    }
    CardPicture& element = kind == background ? *playerCard.BackGroundImage() : *playerCard.ForegroundImage();
    // The picture's own fetch could otherwise finish later and replace the chosen one.
    element.StopFetch();
    fetching[kind]->Restart(FetchImage3(element, address));
}

// Back at 0, the option chosen before can be chosen again, which Choose() would otherwise ignore
// as unchanged.
void PlayerBackGroundTextureDownloader::ResetBackgroundChoice()
{
    if (lists[background].choice != 0) {
        lists[background].choice = 0;
        emit chosen();
    }
}

Task<> PlayerBackGroundTextureDownloader::FetchImage3(CardPicture& element, QUrl address)
{
    const QImage picture = co_await pictures.Load(address, (PlayerCard::frameSize * 2).toSize());
    // A failed download leaves the present picture in place.
    if (picture.isNull()) {
        co_return;
    }
    element.PutFitted(picture);
}

} // namespace tarnix

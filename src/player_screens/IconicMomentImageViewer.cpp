#include "player_screens/IconicMomentImageViewer.h"

#include "platform/PictureLoader.h"
#include "shell/popups/NotificationController.h"

namespace tarnix {

IconicMomentImageViewer::IconicMomentImageViewer(
    PictureLoader& pictures, const UrlHelper& urls, NotificationController& toast)
    : pictures(pictures)
    , urls(urls)
    , toast(toast)
    , download(pictures.Loop())
{
}

void IconicMomentImageViewer::ShowIconicMoment(PlayerId id)
{
    download.Restart(FetchImage3(urls.GetIconicMomentImageUrl(id)));
}

Task<> IconicMomentImageViewer::FetchImage3(QUrl address)
{
    // The smallest copy proves that there is a picture; the screen then reads its own size from the disk cache.
    const QImage proof = co_await pictures.Load(address, QSize(1, 1));
    if (proof.isNull()) {
        toast.ShowNotification(tr("Not Found"));
        co_return;
    }
    picture = address;
    emit arrived();
}

} // namespace tarnix

/*
 * Builds a link from a key and an id and passes it, below the name, to the share sheet.
 */
#include "shell/links/ShareController.h"

#include "platform/Endpoints.h"
#include "platform/device/DeviceServices.h"

namespace tarnix {

ShareController::ShareController(const Endpoints& endpoints, ShareSheet& sheet)
    : endpoints(endpoints)
    , sheet(sheet)
{
}

void ShareController::Share(const char* key, std::int64_t id, const QString& name) const
{
    // Player 7 gives `/tarnix21/?player=7`; `DeepLinkController` reads the same keys.
    const QUrl link = endpoints.At(Endpoints::Host::Share, QString("/tarnix21/?%1=%2").arg(key).arg(id));
    sheet.Share("Tarnix 21", name + '\n' + link.toString());
}

} // namespace tarnix

/*
 * Joins a host and a path through the endpoints and hands the resulting address to the browser.
 */
#include "shell/links/OutsideLinks.h"

#include "platform/device/Browser.h"

namespace tarnix {

OutsideLinks::OutsideLinks(const Endpoints& endpoints)
    : endpoints(endpoints)
{
}

void OutsideLinks::Open(Endpoints::Host host, const QString& path) const
{
    OpenInBrowser(endpoints.At(host, path));
}

} // namespace tarnix

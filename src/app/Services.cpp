/*
 * Sets up the shared platform objects from the options and settles the address of each named
 * endpoint.
 */
#include "app/Services.h"

namespace tarnix {

Services::Services(const Options& options)
    : platform(options.platform)
    , folder(options.dataDir)
    , settings(folder.SettingsFile("tarnix.ini"))
    , configuration(folder.SettingsFile("configuration.ini"))
    , terms(settings)
    , pictures(loop, web, folder.CacheFolder("pictures"))
    , push(settings)
{
    // The command line wins over the configuration file; a name found in neither keeps whatever
    // Endpoints holds by default.
    for (const QString& name : Endpoints::Names()) {
        if (options.endpoints.contains(name)) {
            endpoints.Set(name, options.endpoints[name]);
        } else if (const std::optional<QString> address = configuration.GetString("endpoints/" + name)) {
            endpoints.Set(name, *address);
        }
    }
}

} // namespace tarnix

/*
 * Runs the simpler update as one coroutine: fetch the XML, compare its version with the stored
 * one, download the bundle if needed, load it and announce the database. A failure ends the run;
 * Retry then starts it anew, and OK merely hides the panel without loading anything. ChosenUpdate
 * picks between this and the live update.
 */
#include "content/update/DatabaseDownloader.h"

#include "content/internal/ContentLog.h"
#include "content/update/ControlFile.h"
#include "content/update/LiveUpdate.h"
#include "platform/Endpoints.h"
#include "platform/Guarded.h"
#include "platform/StoredSettings.h"

namespace tarnix {

bool DatabaseDownloader::IsChosen(const StoredSettings& configuration)
{
    return configuration.GetFlag("update/older").value_or(false);
}

std::function<void()> ChosenUpdate(const StoredSettings& configuration, LiveUpdate& live, DatabaseDownloader& older)
{
    // The choice is made here, once. The returned function holds a reference, so the chosen object
    // must outlive it.
    if (DatabaseDownloader::IsChosen(configuration)) {
        return [&older] { older.Start(); };
    }
    return [&live] { live.Start(); };
}

DatabaseDownloader::DatabaseDownloader(
    const UpdateContext& context, const Endpoints& endpoints, BundleStore& store, UpdatePanel& panel)
    : web(context.web)
    , databaseXmlAddress(endpoints.At(Endpoints::Host::OlderContent, "/Database/database.xml"))
    , panel(panel)
    , store(store)
    , steps(context.loop)
{
}

void DatabaseDownloader::Start()
{
    // Start also serves Retry, so its earlier connections go first; otherwise one press would
    // start several updates.
    disconnect(&panel, nullptr, this, nullptr);
    connect(&panel, &UpdatePanel::okPressed, this, [this] { panel.Hide(); });
    connect(&panel, &UpdatePanel::retryPressed, this, &DatabaseDownloader::Start);
    steps.Restart(Update());
}

Task<> DatabaseDownloader::Update()
{
    panel.Say(tr("Contacting Server..."));
    const Response response = co_await web.Get(databaseXmlAddress);
    if (response.outcome == Response::Outcome::ConnectionFailure) {
        qCWarning(contentLog).noquote() << ": Error:" << response.error;
        panel.Fail(tr("Network Error"));
        co_return;
    }
    BundleOffer offer;
    // An HTTP error is not told apart: its body goes to the parser, and one without a usable
    // `Database` section ends here. The version is looked at only after parsing has succeeded.
    if (!Attempt("Reading the control file", [&] { offer = ControlFile::ParseDatabase(response.body); })
        || !store.MayUse(offer.version)) {
        panel.Fail(tr("The server's answer cannot be read"));
        co_return;
    }

    panel.Say(tr("Version Check..."));
    const bool upToDate = offer.version == store.StoredVersion();
    if (upToDate) {
        panel.Say(store.HasBundle(offer.version) ? tr("Up To Date") : tr("Database Missing"));
    }
    // The same version is downloaded again when its bundle is gone.
    if (!upToDate || !store.HasBundle(offer.version)) {
        const auto outcome = co_await panel.Download(store, offer.version, offer.url);
        if (outcome != BundleStore::Download::Outcome::Stored) {
            co_return;
        }
    }
    const QString error = co_await store.Load(offer.version);
    if (!error.isEmpty()) {
        panel.Fail(error);
        co_return;
    }
    panel.Say(tr("Download Complete"));
    emit databaseReady();
    panel.Say(tr("Finished"));
    panel.Hide();
}

} // namespace tarnix

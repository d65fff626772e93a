/*
 * Brings up the whole application against a loopback server that answers from the sample set, and
 * waits until start-up is over.
 */
#include "Application.h"

#include "tools/sample_content/SampleContent.h"

namespace tarnix {

Application::Application()
    : server([this, set = SampleSet()](const QString& path) {
        return LoopbackServer::Answer {SampleAnswer(set, server.Address(), path).value_or("")};
    })
    , options {
          .dataDir = folder.path(), .endpoints = {{"content", server.Address()}, {"video-archive", server.Address()}}}
{
    services.settings.SetFlag("FirstTimeStart", false);
    services.settings.SetFlag(DesktopPushClient::permissionKey, true);
    // Built after both flags are stored, so the scene starts with them already set.
    scene.emplace(services, options);
    services.loop.RunUntil([this] { return !scene->update.Panel().shown && !scene->update.Live().IsBusy(); });
    scene->shell.Announcement().Hide();
}

} // namespace tarnix

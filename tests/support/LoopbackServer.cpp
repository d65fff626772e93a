/*
 * Runs an httplib server on a thread of its own and answers each GET from a table of scripts, or
 * through the `unscripted` function. Test thread and server threads share the scripts and the
 * request list under the mutex in `State`.
 */
#include "support/LoopbackServer.h"

#include <QHash>
#include <httplib.h>

namespace tarnix {

using namespace std::chrono_literals;

struct LoopbackServer::State {
    Answer Choose(const QString& path)
    {
        std::unique_lock lock(mutex);
        // Noted before the script is looked up, so requests without a script are listed too.
        requests.append(path);
        if (scripts.contains(path)) {
            return scripts[path];
        }
        // The function runs without the lock, so it may itself call `Script` or `Requests`.
        lock.unlock();
        return unscripted ? unscripted(path) : Answer {.status = 404};
    }

    void Send(const Answer& answer, httplib::Response& response)
    {
        response.status = answer.status;
        // A redirect goes before the body and the transfer, which are then ignored.
        if (!answer.redirect.isEmpty()) {
            response.set_redirect(answer.redirect.toStdString());
        } else if (answer.transfer == Answer::Transfer::Whole) {
            response.set_content(answer.body.toStdString(), "application/octet-stream");
        } else {
            // The whole size is announced but only half is written: 500 of 1000 bytes. Returning
            // false then makes httplib close the connection early. The answer is captured by value
            // because this runs after the handler has returned.
            response.set_content_provider(
                answer.body.size(), "application/octet-stream", [this, answer](auto, auto, httplib::DataSink& sink) {
                    sink.write(answer.body.data(), answer.body.size() / 2);
                    while (answer.transfer == Answer::Transfer::Stalled && !stopping && sink.is_writable()) {
                        std::this_thread::sleep_for(5ms);
                    }
                    return false;
                });
        }
    }

    std::function<Answer(const QString&)> unscripted;
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    QHash<QString, Answer> scripts;
    QStringList requests;
};

LoopbackServer::LoopbackServer(std::function<Answer(const QString&)> unscripted)
    : state(std::make_unique<State>())
{
    state->unscripted = std::move(unscripted);
    state->server.set_keep_alive_max_count(1);
    state->server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        // The query follows the path as the client sent it, so that a script may name it.
        QString path = QString::fromStdString(request.path);
        if (const std::size_t query = request.target.find('?'); query != std::string::npos) {
            path += QString::fromStdString(request.target.substr(query));
        }
        state->Send(state->Choose(path), response);
    });
    // Binding before the thread starts makes the port known to `Address` and lets a failure leave
    // the constructor with no thread to join.
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) {
        throw std::runtime_error("no loopback port is free");
    }
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    // Stopping a server that is not running yet has no effect, and the destructor's join would
    // then wait forever.
    while (!state->server.is_running()) {
        std::this_thread::sleep_for(1ms);
    }
}

LoopbackServer::~LoopbackServer()
{
    // Set first, so that stalled answers leave their loop; the join waits for them.
    state->stopping = true;
    state->server.stop();
    state->thread.join();
}

QString LoopbackServer::Address(const QString& path) const
{
    // The path is appended after `arg`, so that an escape such as "%20" in it is not taken for a
    // place marker.
    return QString("http://127.0.0.1:%1").arg(state->port) + path;
}

void LoopbackServer::Script(const QString& path, const Answer& answer)
{
    const std::scoped_lock lock(state->mutex);
    state->scripts[path] = answer;
}

void LoopbackServer::Reset()
{
    const std::scoped_lock lock(state->mutex);
    state->scripts.clear();
    state->requests.clear();
}

QStringList LoopbackServer::Requests() const
{
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

} // namespace tarnix

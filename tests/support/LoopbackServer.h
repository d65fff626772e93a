#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <memory>

namespace tarnix {

/// A real HTTP server on the loopback interface whose answers a test scripts.
class LoopbackServer {
public:
    struct Answer {
        /// `Stalled` sends half the body and then nothing; `Cut` closes the connection there.
        enum class Transfer { Whole, Stalled, Cut };

        QByteArray body;
        int status = 200;
        Transfer transfer = Transfer::Whole;
        QString redirect;
    };

    /// `unscripted` answers, on a server thread, every path without a script; without it they are not found.
    explicit LoopbackServer(std::function<Answer(const QString& path)> unscripted = {});
    ~LoopbackServer();

    [[nodiscard]] QString Address(const QString& path = {}) const;
    /// An address on which nothing listens.
    [[nodiscard]] static QString DeadAddress() { return "http://127.0.0.1:1"; }

    void Script(const QString& path, const Answer& answer);
    /// Forgets the scripts and the requests so far.
    void Reset();
    [[nodiscard]] QStringList Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace tarnix

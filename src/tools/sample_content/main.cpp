#include "tools/sample_content/DeveloperSample.h"
#include "tools/sample_content/GuideClips.h"
#include "tools/sample_content/SampleContent.h"
#include "tools/sample_content/Season.h"

#include <CLI/CLI.hpp>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMimeDatabase>
#include <httplib.h>

namespace {

void Serve(const QString& folder, int port)
{
    constexpr auto loopback = "127.0.0.1";
    httplib::Server server;
    // The library's default would let two servers share a port.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    server.set_keep_alive_max_count(1);
    const int bound = port == 0 ? server.bind_to_any_port(loopback) : (server.bind_to_port(loopback, port) ? port : -1);
    if (bound < 0) {
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    }
    const QString base = QString("http://%1:%2").arg(loopback).arg(bound);
    server.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        QString path = QString::fromStdString(request.path);
        if (const std::size_t query = request.target.find('?'); query != std::string::npos) {
            path += QString::fromStdString(request.target.substr(query));
        }
        if (const std::optional<QByteArray> body = tarnix::SampleAnswer(folder, base, path)) {
            const QString type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
            response.set_content(body->toStdString(), type.toStdString());
        } else {
            response.status = 404;
        }
    });
    std::cout << base.toStdString() << std::endl;
    server.listen_after_bind();
}

} // namespace

int main(int argc, char** argv)
{
    // Declaring the options can throw as well as parsing and running.
    try {
        CLI::App command("Makes and serves the fictional sample content of Tarnix.", "tarnix-sample");
        command.require_subcommand(1);
        std::string folder;
        tarnix::SampleOptions options;
        int port = 0;

        CLI::App* generate = command.add_subcommand("generate", "Write a content set");
        generate->add_option("--out", folder, "The folder to write it into")->required();
        generate->add_option("--cards", options.cards, "How many player cards")
            ->check(CLI::Range(tarnix::Season::fewestCards, tarnix::Season::mostCards))
            ->capture_default_str();
        generate->add_option("--seed", options.seed, "The same seed gives the same season")->capture_default_str();
        CLI::App* serve
            = command.add_subcommand("serve", "Serve a set on the loopback interface and print its address");
        serve->add_option("--dir", folder, "The set's folder")->required()->check(CLI::ExistingDirectory);
        serve->add_option("--port", port, "A free one by default")->check(CLI::Range(0, 65535));
        CLI::App* developer = command.add_subcommand(
            "developer", "Write a raw player database and two earlier data packs for the tools");
        developer->add_option("--out", folder, "The folder to write them into")->required();
        std::string clipName;
        std::string clipFile;
        CLI::App* clip = command.add_subcommand("clip", "Draw and encode one clip of the controls guide");
        clip->add_option("name", clipName, "Which clip; the name varies its art")->required();
        clip->add_option("file", clipFile, "The WebM file to write")->required();
        CLI11_PARSE(command, argc, argv);

        if (*clip) {
            const QCoreApplication application(argc, argv);
            tarnix::WriteGuideClip(QString::fromStdString(clipName), QString::fromStdString(clipFile));
        } else if (*generate) {
            const QCoreApplication application(argc, argv);
            QLoggingCategory::setFilterRules("tarnix.*.info=false");
            tarnix::GenerateSampleContent(QString::fromStdString(folder), options);
        } else if (*developer) {
            const QCoreApplication application(argc, argv);
            tarnix::WriteDeveloperSample(QString::fromStdString(folder));
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen"); // The pictures need fonts, but no display.
            const QGuiApplication application(argc, argv);
            Serve(QString::fromStdString(folder), port);
        }
    } catch (const std::exception& error) {
        std::cerr << "tarnix-sample: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

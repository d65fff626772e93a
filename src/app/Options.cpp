/*
 * Turns the command line into an Options value, or into an exit status when parsing ends early.
 * Each option registers a callback that writes into one local Options, and the parser runs those
 * callbacks while it parses. The helpers for sizes and endpoints report bad text as CLI11
 * validation errors, so one catch turns every parse failure into a message and a status.
 */
#include "app/Options.h"

#include "platform/Endpoints.h"

#include <CLI/CLI.hpp>
#include <QRegularExpression>
#include <QStandardPaths>

namespace tarnix {
namespace {

QSize ParseSize(const std::string& text)
{
    // Each side has three or four digits and no leading zero, so it lies between 100 and 9999 and
    // toInt cannot fail. "412x892" gives 412 by 892, while "99x892" and "0412x892" are refused.
    const auto match = QRegularExpression("^([1-9][0-9]{2,3})x([1-9][0-9]{2,3})$").match(QString::fromStdString(text));
    if (!match.hasMatch()) {
        throw CLI::ValidationError("--size", "expected a width and a height, such as 412x892");
    }
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

void AddEndpoint(Options& options, const QString& assignment)
{
    const QString name = assignment.section('=', 0, 0);
    // Takes everything after the first equals sign, so an address may contain more of them:
    // "content=x?a=b" gives the name "content" and the address "x?a=b". Without an equals sign the
    // address is empty.
    const QString address = assignment.section('=', 1);
    try {
        // A throwaway Endpoints checks the pair, so that a bad one is reported as a command-line
        // error before any service exists. When a name is repeated, the last address replaces the
        // earlier one.
        Endpoints().Set(name, address);
    } catch (const std::invalid_argument& error) {
        throw CLI::ValidationError("--endpoint", error.what());
    }
    options.endpoints[name] = address;
}

} // namespace

std::variant<Options, int> ParseOptions(int argc, const char* const* argv)
{
    // AppDataLocation contains the application name, which main therefore sets before it calls
    // this function.
    Options options {.dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};

    CLI::App command("Player cards, ratings, training and lists for a football video game.", "tarnix");
    command.footer("On the sample content: `tarnix-sample generate --out DIR`, then `tarnix-sample serve --dir DIR`,\n"
                   "which prints its address; give that address to every host: --endpoint content=ADDRESS, and\n"
                   "the same for backup, player-site, football, fixtures and video-archive.\n"
                   "The language is chosen at the first start and under Language in the side menu, the theme under\n"
                   "Settings. Without a GPU, Mesa draws the 3D screens in software; LIBGL_ALWAYS_SOFTWARE=1 insists.");
    command.failure_message(
        [](const CLI::App*, const CLI::Error& e) { return "tarnix: " + std::string(e.what()) + "\n"; });
    const auto option = [&command](const char* name, const char* type, const std::string& help, auto apply) {
        return command.add_option_function<std::string>(name, apply, help)->type_name(type);
    };
    option("--data-dir", "DIR", "Where databases, settings and caches are kept",
        [&](const std::string& text) { options.dataDir = QString::fromStdString(text); });
    // The option may be repeated: TakeAll keeps every value, and the work is done in each(), once
    // per value, which is why the main callback is empty.
    option("--endpoint", "NAME=URL", ("An outside host: " + Endpoints::Names().join(", ")).toStdString(),
        [](const std::string&) {})
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->each([&](const std::string& text) { AddEndpoint(options, QString::fromStdString(text)); });
    const std::map<std::string, PlatformKind> platforms {
        {"android", PlatformKind::Android}, {"iphone", PlatformKind::IPhone}, {"desktop", PlatformKind::Desktop}};
    // The check runs before the callback and admits only keys of the map, so at() cannot throw
    // here.
    option("--platform", "KIND", "Behave as on this platform", [&](const std::string& text) {
        options.platform = platforms.at(text);
    })->check(CLI::IsMember(platforms));
    option("LINK", "URL", "A link to open, such as tarnix://open?player=107189",
        [&](const std::string& text) { options.link = QString::fromStdString(text); });
    option("--size", "WxH", "The window's size", [&](const std::string& text) { options.size = ParseSize(text); });

    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help also arrives as a ParseError; exit() prints the text and returns zero for it, and a
        // nonzero status for real errors.
        return command.exit(error);
    }
    return options;
}

} // namespace tarnix

#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <QRegularExpression>
#include <QStandardPaths>

namespace tarnix {
namespace {

QSize ParseSize(const std::string& text)
{
    const auto match = QRegularExpression("^([1-9][0-9]{2,3})x([1-9][0-9]{2,3})$").match(QString::fromStdString(text));
    if (!match.hasMatch()) {
        throw CLI::ValidationError("--size", "expected a width and a height, such as 412x892");
    }
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

} // namespace

std::variant<Options, int> ParseOptions(int argc, const char* const* argv)
{
    Options options {.dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};

    CLI::App command("Player cards, ratings, training and lists for a football video game.", "tarnix");
    command.failure_message(
        [](const CLI::App*, const CLI::Error& e) { return "tarnix: " + std::string(e.what()) + "\n"; });
    const auto option = [&command](const char* name, const char* type, const char* help, auto apply) {
        return command.add_option_function<std::string>(name, apply, help)->type_name(type);
    };
    option("--data-dir", "DIR", "Where databases, settings and caches are kept",
        [&](const std::string& text) { options.dataDir = QString::fromStdString(text); });
    option("--size", "WxH", "The window's size", [&](const std::string& text) { options.size = ParseSize(text); });

    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return command.exit(error);
    }
    return options;
}

} // namespace tarnix

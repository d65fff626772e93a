/*
 * Renders a list of groups as XML and writes it whole to the chosen place. Groups are added either
 * from the public fields, which the caller sets first, or from a call's arguments. `CreateXml`
 * checks the place and passes on to `AppendsXmlDoc`, which renders the list through `TotwXml` and
 * writes the file once.
 */
#include "tools/dev/TotwXmlCreator.h"

#include "platform/DataFolder.h"
#include "tools/table_builder/BuilderLog.h"
#include "tools/table_builder/IdentifierText.h"

#include <QDir>
#include <QFileInfo>
#include <pugixml.hpp>

#include <sstream>

namespace tarnix {
namespace {

using namespace std::chrono_literals;

/// The pause after the old file was found, kept so that a run reads as it always has.
constexpr auto replacePause = 200ms;

} // namespace

void TotwXmlCreator::SetDefaultSaveLocation(const QString& dataFolder)
{
    saveLocation = QDir(dataFolder).filePath("TOTW.xml");
    defaultSaveLocation = saveLocation;
}

void TotwXmlCreator::AddToSpecialAgentList()
{
    // The identifiers are parsed while the group is being built, so an exception from the parsing
    // leaves the list as it was.
    totwList.push_back({.name = name,
        .backgroundImageName = backgroundName,
        .playerIDList = ParseIdentifierText(playerIdString, identifiers64),
        .variation = 0});
}

void TotwXmlCreator::AddToSpecialAgentListFromScript(const QString& idString, const QString& groupName, int variation)
{
    totwList.push_back({.name = groupName,
        .backgroundImageName = "0",
        .playerIDList = ParseIdentifierText(idString, identifiers64),
        .variation = variation});
}

QByteArray TotwXmlCreator::TotwXml(const std::vector<TotwSubClass>& groups)
{
    // A group with the cards 5 and 7 becomes one SpecialAgent with a Name, a BackgroundImage and
    // two Player elements, each holding one PlayerID. The group's variation is not written.
    pugi::xml_document document;
    pugi::xml_node totw = document.append_child("root").append_child("TOTW");
    for (const TotwSubClass& group : groups) {
        pugi::xml_node agent = totw.append_child("SpecialAgent");
        // The temporary string lasts until the end of the statement, which is enough because
        // pugixml copies the text.
        agent.append_child("Name").text().set(group.name.toStdString().c_str());
        agent.append_child("BackgroundImage").text().set(group.backgroundImageName.toStdString().c_str());
        for (const PlayerId id : group.playerIDList) {
            agent.append_child("Player").append_child("PlayerID").text().set(std::to_string(id).c_str());
        }
    }
    std::ostringstream text;
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return QByteArray::fromStdString(text.str());
}

Task<> TotwXmlCreator::CreateXml()
{
    // This method is no coroutine, so an empty place throws at the call itself and not when the
    // task is awaited.
    if (saveLocation.isEmpty()) {
        throw std::invalid_argument("no place to save TOTW.xml was given");
    }
    return AppendsXmlDoc();
}

Task<> TotwXmlCreator::AppendsXmlDoc()
{
    // Copied, so that a change of `saveLocation` during the pause cannot make the check and the
    // writing use different files.
    const QString file = saveLocation;
    if (QFileInfo::exists(file)) {
        // The old file stays until the new one replaces it whole.
        Report("TOTW.xml File exists, deleting...");
        co_await Wait(replacePause);
        Report("Creating new xml......");
    } else {
        Report("Creating new xml...");
    }
    Report("Creating TOTW.xml...");
    const QByteArray text = TotwXml(totwList);
    Report("Saving xml...");
    WriteFile(file, text);
    Report("TOTW.xml created!");
    co_await NextStep();
}

} // namespace tarnix

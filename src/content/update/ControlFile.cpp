/*
 * Turns the control file's XML into a ControlFile. Load parses the text, Section finds an element
 * and reads its children, and the Read functions check versions before they are used as file
 * names. A refusal is a FeedError: from the main database and level-cap sections it reaches the
 * caller, while for the later sections Parse catches it and keeps what was read up to there.
 */
#include "content/update/ControlFile.h"

#include "content/internal/ContentLog.h"
#include "content/update/DirectoryCleaner.h"
#include "data/Feeds.h"

#include <pugixml.hpp>

namespace tarnix {
namespace {

class Section {
public:
    // Finds the first descendant of the root with this name, at any depth. The node is a handle
    // into the document, so the document must outlive the Section.
    Section(const pugi::xml_document& document, const std::string& name)
        : node(document.document_element().find_node([&](pugi::xml_node each) { return name == each.name(); }))
    {
        if (!node) {
            throw FeedError("the section " + name + " is missing");
        }
    }

    [[nodiscard]] QString Text(const char* name) const
    {
        const pugi::xml_node child = node.child(name);
        if (!child) {
            throw FeedError(std::string(node.name()) + " has no " + name);
        }
        QString text;
        // Joins the text of nested elements and CDATA as well. A child that is present but empty
        // gives an empty text, which for some fields means that nothing is offered; a missing
        // child throws.
        for (const pugi::xpath_node& piece : child.select_nodes(".//text()")) {
            text += QString::fromUtf8(piece.node().value());
        }
        return text;
    }

    [[nodiscard]] QUrl Address(const char* name) const { return {Text(name).trimmed()}; }

    [[nodiscard]] int Number(const char* name) const
    {
        bool valid = false;
        const int number = Text(name).toInt(&valid);
        // Both "12a" and an empty text end here, as does a number beyond the range of int.
        if (!valid) {
            throw FeedError(std::string(node.name()) + '/' + name + " is no whole number");
        }
        return number;
    }

private:
    pugi::xml_node node;
};

pugi::xml_document Load(const QByteArray& xml)
{
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result) {
        throw FeedError(result.description());
    }
    return document;
}

void RequireAcceptable(const QString& version, const QStringList& inUse = {})
{
    // Two versions clash when any of their file names meet: "7" has the working copy "7.bytes", so
    // it cannot stand beside a version named "7.bytes".
    if (!IsAcceptableVersion(version)
        || std::ranges::any_of(inUse, [&](const QString& other) { return VersionsClash(version, other); })) {
        throw FeedError("a version cannot stand as a file name");
    }
}

BundleOffer ReadDatabase(const pugi::xml_document& document)
{
    const Section section(document, "Database");
    RequireAcceptable(section.Text("Version"));
    return {section.Text("Version"), section.Address("url")};
}

BundleOffer ReadPack(const Section& section, const QStringList& inUse)
{
    BundleOffer pack {section.Text("Version"), section.Address("url"), section.Text("NewVersionName"),
        section.Text("OldVersionName")};
    if (!pack.version.isEmpty()) {
        RequireAcceptable(pack.version, inUse);
    }
    return pack;
}

void ReadFurtherSections(const pugi::xml_document& document, ControlFile& file)
{
    file.playerBoostUpdateVersion = Section(document, "PlayerBoostUpdate").Number("Version");
    file.previousPack = ReadPack({document, "PreviousDP"}, {file.database.version});
    // Each pack is checked against the versions read before it, since their files share one
    // folder; hence the order.
    file.historyPack = ReadPack({document, "DPHistory"}, {file.database.version, file.previousPack.version});
    if (const Section notice(document, "HomeScreenNotice"); !notice.Text("URL").isEmpty()) {
        file.notice = {notice.Address("URL"), notice.Address("ImageURL")};
    }
    if (const Section popup(document, "Announcement"); !popup.Text("Title").isEmpty()) {
        // The values are read before the assignment, so a bad TimerSeconds leaves the announcement
        // unset and also skips the kits and `footballApi`.
        file.announcement = {popup.Text("Title"), popup.Address("ImageUrl"), popup.Text("Description"),
            popup.Address("WebLink"), popup.Address("ButtonImageURL"), popup.Number("TimerSeconds")};
    }
    if (const Section kits(document, "Kits"); kits.Text("enabled") == "true") {
        file.kits = {kits.Address("url"), kits.Address("ImageUrl")};
    }
    file.footballApi = Section(document, "footballapi").Text("enabled") == "true";
}

} // namespace

BundleOffer ControlFile::ParseDatabase(const QByteArray& xml)
{
    return ReadDatabase(Load(xml));
}

ControlFile ControlFile::Parse(const QByteArray& xml)
{
    const pugi::xml_document document = Load(xml);
    qCInfo(contentLog, "xml parsed");
    const Section levelCaps(document, "MaxLevelUpdate");
    std::ignore = levelCaps.Text("url"); // Required, although the feed's address is fixed.
    ControlFile file {ReadDatabase(document), levelCaps.Number("Version")};
    try {
        ReadFurtherSections(document, file);
    } catch (const FeedError& error) {
        qCWarning(contentLog) << "The control file is read only in part:" << error.what();
    }
    return file;
}

} // namespace tarnix

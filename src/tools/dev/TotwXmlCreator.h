#pragma once

#include "data/Feeds.h"
#include "platform/Task.h"

namespace tarnix {

/// Collects special-agent groups and writes them as the featured-group file `TOTW.xml`, which the data bundle carries.
class TotwXmlCreator {
public:
    /// Points `saveLocation` at `TOTW.xml` in `dataFolder`, the persistent data folder.
    void SetDefaultSaveLocation(const QString& dataFolder);
    /// Adds a group of `name`, `backgroundName` and the identifiers of `playerIdString` at the end.
    void AddToSpecialAgentList();
    /// Adds a group with the background "0" at the end; throws `std::invalid_argument` for a bad text.
    void AddToSpecialAgentListFromScript(const QString& idString, const QString& groupName, int variation);
    /// Writes the whole list, replacing the file in one step.
    Task<> CreateXml();

    /// The file's text for `groups`.
    [[nodiscard]] static QByteArray TotwXml(const std::vector<TotwSubClass>& groups);

    QString name;
    QString backgroundName;
    QString playerIdString;
    std::vector<TotwSubClass> totwList;
    QString saveLocation;
    QString defaultSaveLocation;

private:
    Task<> AppendsXmlDoc();
};

} // namespace tarnix

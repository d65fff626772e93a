/*
 * Walks the world map's countries in their stored order, either to log those of several regions or
 * to number all of them in a text file.
 */
#include "teams_real_life/globe/GlobeManager.h"

#include "teams_real_life/internal/TeamsLog.h"

#include <QSaveFile>

namespace tarnix {

void GlobeManager::DebugCountryNames() const
{
    for (const CountryOutline& country : map.Countries()) {
        if (country.regions.size() > 1) {
            qCInfo(teamsLog).noquote() << country.name + ' ' + QString::number(country.regions.size());
        }
    }
}

bool GlobeManager::CreateListOfCountriesText() const
{
    // QSaveFile replaces the target only on commit, so an interrupted run leaves the former list
    // whole.
    QSaveFile file("country_index.txt");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qCWarning(teamsLog) << "country_index.txt cannot be written:" << file.errorString();
        return false;
    }
    for (int index = 0; const CountryOutline& country : map.Countries()) {
        file.write((QString::number(index++) + ',' + country.name + '\n').toUtf8());
    }
    return file.commit();
}

} // namespace tarnix

/*
 * Ties the columns of a joined manager row to the fields of Manager, and turns an affinity code
 * into its translated name. Single columns are listed by name, while playstyles and the two
 * formations are added as whole families.
 */
#include "data/Manager.h"

#include "data/ColumnFamily.h"
#include "platform/Terms.h"

#include <array>

namespace tarnix {

const RecordMap<Manager>& Manager::Columns()
{
    // Built on the first call and shared from then on; C++ makes the initialisation of a local
    // static thread-safe.
    static const RecordMap<Manager> all = [] {
        auto columns = RecordMap<Manager>()
                           .Add("Id", &Manager::Id)
                           .Add("FavoriteManagerID", &Manager::FavoriteManagerID)
                           .Add("Country", &Manager::Country)
                           .Add("coachesName", &Manager::coachesName)
                           .Add("JapName", &Manager::JapName)
                           .Add("Adaptability", &Manager::Adaptability)
                           .Add("Coach", &Manager::Coach)
                           .Add("TeamId", &Manager::TeamId)
                           .Add("teamsCountry", &Manager::teamsCountry)
                           .Add("Name", &Manager::Name)
                           .Add("New", &Manager::New)
                           .Add("Affinity", &Manager::Affinity)
                           .Add("formationid", &Manager::formationid)
                           .Add("TacticTypeF1", &Manager::TacticTypeF1)
                           .Add("TacticTypeF2", &Manager::TacticTypeF2);
        AddFamily(columns, &Manager::playstyles, EnumArray<Playstyle>::Keys(), ColumnName);
        // F1 marks the attacking formation and F2 the defensive one; exchanging the two would
        // silently swap the formations.
        AddSlots(columns, &Manager::attacking, "F1");
        AddSlots(columns, &Manager::defensive, "F2");
        return columns;
    }();
    return all;
}

QString AffinityName(int affinity)
{
    // The code is the index, so the order is fixed: 1 is Veteran and 6 is DF Players. The macro
    // only marks a text for translation and leaves it unchanged.
    static constexpr std::array names {"-", QT_TRANSLATE_NOOP("Term", "Veteran"),
        QT_TRANSLATE_NOOP("Term", "Young Players"), QT_TRANSLATE_NOOP("Term", "Star Players"),
        QT_TRANSLATE_NOOP("Term", "FW Players"), QT_TRANSLATE_NOOP("Term", "MF Players"),
        QT_TRANSLATE_NOOP("Term", "DF Players")};
    // Both bounds are tested before indexing, so -1 and 7 give a null string.
    return affinity >= 0 && affinity < int(names.size()) ? Term(names[affinity]) : QString();
}

} // namespace tarnix

/*
 * Fills the suggestion rows from up to three sources and acts on the one chosen. Each new text
 * rebuilds the rows from nothing, while hiding the panel clears them but keeps the text.
 */
#include "search/players/AutoCompleteManager.h"

#include "data/NameMatch.h"

namespace tarnix {

void AutoCompleteManager::AutoCompleteSort(const QString& str)
{
    text = str;
    rows.clear();
    std::array<std::vector<Suggestion>, 3> found;
    for (const Kind kind : {Players, Managers, Teams}) {
        if (sources[kind] && !text.isEmpty()) {
            found[kind] = sources[kind](text);
        }
    }

    // Managers and teams come one after the other, while a player can only have the slot of his own number.
    std::array<std::size_t, 3> next {};
    const auto take = [&](Kind kind) {
        const bool left = next[kind] < found[kind].size();
        if (left) {
            rows.emplace_back(kind, found[kind][next[kind]++]);
        }
        return left;
    };
    // Slots 0 to 2 prefer players, 3 and 4 prefer managers, 5 and 6 take teams only, and later
    // ones prefer players again. With five players and one manager, slot 3 is the manager and slot
    // 4 the player at index 4.
    for (int slot = 0; slot < mostSuggestions; ++slot) {
        next[Players] = slot;
        const bool managerFirst = slot == 3 || slot == 4;
        if (slot == 5 || slot == 6) {
            take(Teams);
        } else if (!take(managerFirst ? Managers : Players)) {
            take(managerFirst ? Players : Managers);
        }
    }
    emit changed();
}

void AutoCompleteManager::Choose(int row)
{
    // A copy, since the reset clears `rows` and the suggestion with it.
    const Suggestion chosen = rows.at(row).second;
    ResetSearchInputFields();
    chosen.choose();
}

void AutoCompleteManager::Submit()
{
    HideAutoCompletePanel();
    // Sent as a copy, so that a receiver that resets the field does not empty its own argument.
    emit nameSearchWanted(QString(text));
}

void AutoCompleteManager::HideAutoCompletePanel()
{
    rows.clear();
    emit changed();
}

void AutoCompleteManager::ResetSearchInputFields()
{
    text.clear();
    HideAutoCompletePanel();
}

QVariantList AutoCompleteManager::Rows() const
{
    QVariantList list;
    for (const auto& [kind, suggestion] : rows) {
        list.append(QVariantMap {
            {"name", suggestion.name}, {"kind", static_cast<int>(kind)}, {"offersCards", kind == Players}});
    }
    return list;
}

} // namespace tarnix

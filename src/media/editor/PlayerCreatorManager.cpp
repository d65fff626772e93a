/*
 * Looks a player up by id, keeps a copy of his row and turns it into texts and lists for the
 * editor's screen. SetPlayerToEdit stores the copy and starts a task that asks for the screen,
 * waits for the frame's end and then fills the texts. The list getters work from the stored copy
 * on each call.
 */
#include "media/editor/PlayerCreatorManager.h"

#include "data/Ability.h"
#include "data/Skill.h"
#include "shell/popups/NotificationController.h"

namespace tarnix {
namespace {

QVariantMap Figure(const QString& label, const QVariant& value)
{
    return {{"label", label}, {"value", value}};
}

} // namespace

PlayerCreatorManager::PlayerCreatorManager(
    FrameLoop& loop, const SimplePlayerQuery& simplePlayerQuery, NotificationController& toast)
    : simplePlayerQuery(simplePlayerQuery)
    , toast(toast)
    , opening(loop)
{
}

bool PlayerCreatorManager::SetPlayerToEdit(PlayerId id)
{
    std::optional<Player> row = simplePlayerQuery.SearchPlayerId(id);
    if (!row) {
        toast.ShowNotification(tr("Player not found"));
        return false;
    }
    // Must be in place before the task starts, since the task reads this member and takes no
    // player of its own.
    editedPlayer = std::move(*row);
    opening.Restart(ShowCardCreatorScreen());
    return true;
}

Task<> PlayerCreatorManager::ShowCardCreatorScreen()
{
    emit screenWanted();
    // Until the frame ends the texts still hold the former player, while the list getters already
    // read the new one.
    co_await EndOfFrame();
    SetDefaultPlayerCard(editedPlayer);
}

void PlayerCreatorManager::SetDefaultPlayerCard(const Player& player)
{
    positionText = QString::number(static_cast<int>(player.RegisteredPosition));
    overallText = QString::number(player.Overall);
    conditionText = QString::number(player.Condition);
    nameText = player.Name;
    playingStyleText = QString::number(player.PlayingStyles);
    // Each arg fills the lowest marker left, so the calls must keep the order height, weight, age.
    infoText = tr("%1 Height\n%2 Weight\n%3 Age").arg(player.Height).arg(player.Weight).arg(player.Age);
    emit filled();
}

QVariantList PlayerCreatorManager::Abilities() const
{
    QVariantList figures;
    for (const Ability ability : displayedAbilities) {
        figures.append(Figure(AbilityName(ability), editedPlayer.abilities[ability]));
    }
    return figures;
}

QVariantList PlayerCreatorManager::Attributes() const
{
    return {
        Figure(tr("Stronger foot"), editedPlayer.StrongerFoot == 1 ? tr("Left") : tr("Right")),
        Figure(tr("Weak foot usage"), editedPlayer.WeakFootUsage),
        Figure(tr("Weak foot accuracy"), editedPlayer.abilities[Ability::WeakFootAccuracy]),
        Figure(tr("Form"), editedPlayer.Form),
        Figure(tr("Injury resistance"), editedPlayer.InjuryResistance),
        Figure(tr("Height"), editedPlayer.Height),
        Figure(tr("Weight"), editedPlayer.Weight),
        Figure(tr("Age"), editedPlayer.Age),
    };
}

QStringList PlayerCreatorManager::Skills() const
{
    QStringList names;
    for (const Skill skill : EnumArray<Skill>::Keys()) {
        // Some Skill values count as styles and are skipped even when the player has them.
        if (!IsStyle(skill) && editedPlayer.Has(skill)) {
            names.append(SkillName(skill));
        }
    }
    return names;
}

QList<int> PlayerCreatorManager::Proficiencies() const
{
    QList<int> levels;
    for (const Position position : allPositions) {
        // One level for each entry of allPositions in its order, so an index here names the same
        // position in PositionNames.
        levels.append(editedPlayer.proficiencies[position]);
    }
    return levels;
}

QStringList PlayerCreatorManager::PositionNames()
{
    QStringList names;
    for (const Position position : allPositions) {
        names.append(PlayerPosition(position));
    }
    return names;
}

int PlayerCreatorManager::OtherPositionCount() const
{
    return static_cast<int>(std::ranges::count_if(allPositions, [this](Position position) {
        // The registered position is left out whatever its level; levels 2, 1 and 0 on three
        // others count as 2.
        return position != editedPlayer.RegisteredPosition && editedPlayer.proficiencies[position] > 0;
    }));
}

} // namespace tarnix

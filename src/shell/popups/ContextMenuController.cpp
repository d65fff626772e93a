/*
 * Assembles the entries of the player and manager menus from whichever actions have been provided.
 * Each opening asks the membership lists afresh, so an entry offers either adding or removing.
 * ContextMenu then drops the entries without an action and runs the chosen one.
 */
#include "shell/popups/ContextMenuController.h"

#include "shell/links/ShareController.h"

namespace tarnix {
namespace {

// The macro only marks the text for translation and leaves the literal as it is, so it doubles as
// the entry's key.
constexpr auto addToMyTeam = QT_TRANSLATE_NOOP("Term", "Add to My Team");
constexpr auto removeFromMyTeam = QT_TRANSLATE_NOOP("Term", "Remove from My Team");
constexpr auto shareKey = QT_TRANSLATE_NOOP("Term", "Share");

} // namespace

ContextMenuController::ContextMenuController(UXManager& navigation, Haptics& haptics, ShareController& share)
    : ContextMenu(navigation, haptics)
    , share(share)
{
}

void ContextMenuController::ShowContextMenu(PlayerId id, bool previousVersionBool)
{
    // Looked up even when titleOf supplies the heading, since sharing needs this name.
    const QString name = nameOf ? nameOf(id) : QString();
    const bool myPlayer = myTeam.Holds(id);
    // The source is settled at opening: a card held in My Team is compared and added to a squad as
    // MyTeam, any other as Main.
    const PlayerSource source = myPlayer ? PlayerSource::MyTeam : PlayerSource::Main;
    // For binds a single argument, so the two actions that also take a source are wrapped by hand.
    // A wrapper is never empty itself, which is why the entries below test compare and addToSquad
    // instead.
    const std::function<void()> compareThis = [this, id, source] { compare(id, source); };
    const std::function<void()> addThis = [this, id, source] { addToSquad(id, source); };
    Open(titleOf ? titleOf(id) : name,
        {
            {QT_TRANSLATE_NOOP("Term", "Compare"), "compare_arrows", compare ? compareThis : nullptr},
            {QT_TRANSLATE_NOOP("Term", "Add player to shortlist"), "playlist_add", For(id, addToShortList)},
            myPlayer ? Entry {removeFromMyTeam, "group_remove", For(id, myTeam.remove)}
                     : Entry {addToMyTeam, "group_add", For(id, myTeam.add)},
            transferTargets.Holds(id) ? Entry {QT_TRANSLATE_NOOP("Term", "Remove from Transfer Targets"), "gps_off",
                For(id, transferTargets.remove)}
                                      : Entry {QT_TRANSLATE_NOOP("Term", "Add to Transfer Targets"), "gps_fixed",
                                          For(id, transferTargets.add)},
            {QT_TRANSLATE_NOOP("Term", "Show previous version"), "history",
                previousVersionBool ? For(id, showPreviousVersion) : nullptr},
            {QT_TRANSLATE_NOOP("Term", "View Card"), "style", For(id, viewCard)},
            {QT_TRANSLATE_NOOP("Term", "Edit.."), "edit", For(id, editPlayer)},
            {QT_TRANSLATE_NOOP("Term", "Add To Squad"), "add_circle_outline", addToSquad ? addThis : nullptr},
            {shareKey, "share", [this, id, name] { share.SharePlayer(id, name); }},
        });
}

CoachContextMenuController::CoachContextMenuController(UXManager& navigation, Haptics& haptics, ShareController& share)
    : ContextMenu(navigation, haptics)
    , share(share)
{
}

// Here addToSquad takes just the id, so For can bind it and leave the entry empty when there is no
// action.
void CoachContextMenuController::ShowContextMenu(int id)
{
    const QString name = nameOf ? nameOf(id) : QString();
    Open(titleOf ? titleOf(id) : name,
        {
            myTeam.Holds(id) ? Entry {removeFromMyTeam, "group_remove", For(id, myTeam.remove)}
                             : Entry {addToMyTeam, "group_add", For(id, myTeam.add)},
            {QT_TRANSLATE_NOOP("Term", "Add To Squad"), "add_circle_outline", For(id, addToSquad)},
            {QT_TRANSLATE_NOOP("Term", "Game Plan opposition manager"), "sports", For(id, makeOpposition)},
            {shareKey, "share", [this, id, name] { share.ShareManager(id, name); }},
        });
}

} // namespace tarnix

/*
 * Picks the game plan's opponent and passes him on to the pitch. A delayed random pick and the
 * user's own choice both end in Take, which stores the id, label and formation, starts the
 * portrait download and sets the opponent's tactics. The id steers the rest: 0 allows a random
 * pick, and a change of id makes a portrait still on its way worthless.
 */
#include "game_plan/OppositionManager.h"

#include "data/UrlHelper.h"
#include "game_plan/GameplanManager.h"
#include "platform/PictureLoader.h"
#include "shell/navigation/Controller.h"

#include <QVariantMap>

namespace tarnix {
namespace {

/// Pixels of the largest portrait shown.
constexpr QSize portraitSize(160, 160);

} // namespace

OppositionManager::OppositionManager(FrameLoop& loop, const OppositionQuery& query, GameplanManager& gameplan,
    PictureLoader& pictures, const UrlHelper& urls, Controller& controller)
    : query(query)
    , gameplan(gameplan)
    , pictures(pictures)
    , urls(urls)
    , controller(controller)
    , picking(loop)
    , fetching(loop)
{
    connect(&gameplan, &GameplanManager::gamePlanPressed, this, &OppositionManager::SelectRandomManagerAtStartup);
}

void OppositionManager::SelectRandomManagerAtStartup()
{
    // A second press within the wait starts no second pick, and once an opponent is set no press
    // replaces him.
    if (Id_ == 0 && !picking.IsBusy()) {
        picking.Start(SelectRandomManager(1));
    }
}

Task<> OppositionManager::SelectRandomManager(int seconds)
{
    co_await Wait(std::chrono::seconds(seconds));
    // If the query finds nobody, the id stays 0 and the next press tries again.
    if (const std::optional<OppositionChoice> choice = query.SquadBuilderSearchRandomOppositionManagerId(random)) {
        Take(*choice);
    }
}

void OppositionManager::SelectManager(int searchId, bool myClubManager)
{
    // A search without a result changes nothing and leaves a waiting random pick running.
    if (const std::optional<OppositionChoice> choice
        = query.SquadBuilderSearchOppositionManagerId(searchId, myClubManager)) {
        // A pick still waiting would replace the user's choice.
        picking.StopAll();
        Take(*choice);
    }
}

void OppositionManager::Take(const OppositionChoice& choice)
{
    // Set first, because the portrait request and the formation query below both read it.
    Id_ = choice.Id;
    AddOppositionManagerToSquad(choice.label);
    if (std::optional<OppositionFormation> found = query.SquadBuilderSearchOppositionFormation1(Id_)) {
        formation = std::move(found);
        OppositionFormation1();
    }
    // Sent after the label and formation are stored, since both properties are announced by this
    // signal.
    emit chosen();
    gameplan.SetOpponentManagerTactics(5, 5, 5);
}

void OppositionManager::AddOppositionManagerToSquad(const QString& managersName)
{
    label = managersName;
    // The old portrait goes at once, so it is never shown beside the new name while the next one
    // loads.
    if (!portrait.isEmpty()) {
        portrait.clear();
        emit portraitChanged();
    }
    fetching.Restart(FetchOppositionManagerImage());
}

Task<> OppositionManager::FetchOppositionManagerImage()
{
    // Copied before the wait, since the member may change during it. Example: 7 is requested and 9
    // is chosen meanwhile; when the picture for 7 arrives, 7 differs from 9 and it is dropped.
    const int requested = Id_;
    const QUrl address = urls.GetManagerImageUrl(requested);
    const QImage picture = co_await pictures.Load(address, portraitSize);
    // A portrait that arrives after another choice belongs to nobody on screen.
    if (requested != Id_ || picture.isNull()) {
        co_return;
    }
    portrait = address;
    emit portraitChanged();
}

// Needs a stored formation; Take calls it straight after storing one.
void OppositionManager::OppositionFormation1()
{
    gameplan.SetOpponentFormation(*formation);
}

QVariantList OppositionManager::Formation() const
{
    QVariantList places;
    if (!formation) {
        return places;
    }
    // The two lists run in parallel, so there must be at least as many places as position codes.
    for (qsizetype i = 0; i < formation->oppositionPositions.size(); ++i) {
        places.append(QVariantMap {{"x", formation->oppositionFormationPos[i].x()},
            {"y", formation->oppositionFormationPos[i].y()}, {"position", formation->oppositionPositions[i]}});
    }
    return places;
}

void OppositionManager::OppositionManagerButton()
{
    if (Id_ == 0) {
        ChooseManager();
    } else {
        controller.OpenManager(Id_);
    }
}

void OppositionManager::ChooseManager()
{
    emit managerDatabaseWanted();
}

} // namespace tarnix

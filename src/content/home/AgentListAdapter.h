#pragma once

#include "content/home/GroupCards.h"
#include "data/SimpleAgentQuery.h"
#include "platform/TaskScope.h"

namespace tarnix {

class NotificationController;

/// The list of special agents, each of which opens its cards.
class AgentListAdapter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QStringList names MEMBER names NOTIFY changed)
    Q_PROPERTY(bool searching MEMBER searching NOTIFY changed)

public:
    /// `agentButton` stands for an opened agent in the history.
    AgentListAdapter(FrameLoop& loop, DatabaseManager& database, GroupCards& groupCards,
        CatergoryButtonScript& agentButton, NotificationController& toast);

    Q_INVOKABLE void SearchAgents();
    Q_INVOKABLE void ShowFeaturedPlayersFromAgent(const QString& name);

signals:
    void changed();

private:
    Task<> Fill(QStringList found);

    SimpleAgentQuery query;
    GroupCards& groupCards;
    CatergoryButtonScript& agentButton;
    NotificationController& toast;
    QStringList names;
    bool searching = false;
    TaskScope filling;
};

} // namespace tarnix

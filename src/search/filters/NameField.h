#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tarnix {

class DatabaseManager;

/// A filter on a team's, league's or nation's name, which suggests names while the user types.
class NameField : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its form owns it")
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(QStringList suggestions READ Suggestions NOTIFY changed)

public:
    enum class Kind { Team, SearchScreenTeam, League, Country };

    NameField(DatabaseManager& database, Kind kind);

    Q_INVOKABLE void Edit(const QString& typed);
    /// Sets the text without suggesting anything.
    Q_INVOKABLE void Fill(const QString& name);
    Q_INVOKABLE void HideSuggestions();

    [[nodiscard]] QString Text() const { return text; }
    [[nodiscard]] QStringList Suggestions() const { return suggestions; }

signals:
    void changed();

private:
    DatabaseManager& database;
    const Kind kind;
    QString text;
    QStringList suggestions;
};

} // namespace tarnix

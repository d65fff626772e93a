#pragma once

#include <QObject>
#include <QVariantList>
#include <qqmlintegration.h>

namespace tarnix {

/// The home screen's search field, whose suggestions mix players, managers and teams.
class AutoCompleteManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QString text MEMBER text NOTIFY changed)
    /// Each a map of `name`, `kind` and `offersCards`, which only a player's row does.
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY changed)

public:
    enum Kind { Players, Managers, Teams };

    struct Suggestion {
        QString name;
        std::function<void()> choose;
        /// Of a player: his name as the database has it.
        QString searchString = {};
    };
    using Source = std::function<std::vector<Suggestion>(const QString& text)>;

    Q_INVOKABLE void AutoCompleteSort(const QString& str);
    Q_INVOKABLE void Choose(int row);
    /// Asks for the cards of a suggested player in the card grid.
    Q_INVOKABLE void OSAPlayerNameSearch(int row) { emit cardsWanted(QString(rows.at(row).second.searchString)); }
    /// Searches players by the text as it stands.
    Q_INVOKABLE void Submit();
    Q_INVOKABLE void HideAutoCompletePanel();
    void ResetSearchInputFields();

    [[nodiscard]] QVariantList Rows() const;

    /// By `Kind`. A kind without a source is not suggested.
    std::array<Source, 3> sources;

signals:
    void changed();
    void cardsWanted(const QString& playerName);
    void nameSearchWanted(const QString& text);

private:
    QString text;
    std::vector<std::pair<Kind, Suggestion>> rows;
};

} // namespace tarnix

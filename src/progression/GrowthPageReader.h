#pragma once

#include "data/CardIdentity.h"
#include "platform/TaskScope.h"

#include <QObject>
#include <qqmlintegration.h>

#include <stdexcept>

namespace tarnix {

class Endpoints;
class WebClient;

/// What a growth page of the outside player site holds: per row of the page, its values by level, and the highest
/// level.
struct GrowthPage {
    std::vector<std::vector<int>> playerPotentials;
    int maxLevel = 0;
};

/// A page that does not hold what the steps of its reading expect; the reading stops at the step that says so.
class GrowthPageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a page from the texts of its scripts, in document order. Throws `GrowthPageError`.
[[nodiscard]] GrowthPage ReadGrowthPage(const std::vector<QString>& scripts);
/// The arrays of the cut script text, such as "[[1,2],[3,4]]". Throws `GrowthPageError`.
[[nodiscard]] std::vector<std::vector<int>> ConvertStringToArray(const QString& arr);

/// A player's page on the outside player site, which lists his abilities at every level, shown at a chosen level.
class GrowthPageReader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    /// The highest level of the slider; 0 while no page has been read.
    Q_PROPERTY(int maxLevel READ MaxLevel NOTIFY pageChanged)
    Q_PROPERTY(int level READ Level NOTIFY valuesChanged)
    /// The first 23 abilities in the order of the screens, at `level`, as far as the page holds them.
    Q_PROPERTY(QList<int> values READ Values NOTIFY valuesChanged)

public:
    static constexpr int shownRows = 23;

    GrowthPageReader(FrameLoop& loop, WebClient& web, const Endpoints& endpoints);

    /// Requests the page of `playerId` and returns at once.
    void GetPlayerPotential();
    void GetPlayerPotential(PlayerId id)
    {
        playerId = id;
        GetPlayerPotential();
    }
    /// Forgets the page and the values, and drops a request under way.
    void Clear();
    Q_INVOKABLE void OnSliderValueChange(int level);

    /// A request is under way.
    [[nodiscard]] bool IsBusy() const { return requests.IsBusy(); }
    [[nodiscard]] int MaxLevel() const { return page.maxLevel; }
    [[nodiscard]] int Level() const { return level; }
    [[nodiscard]] const QList<int>& Values() const { return values; }

    PlayerId playerId = 0;

signals:
    void pageChanged();
    void valuesChanged();
    /// The page could not be had or read; the values shown before stay.
    void failed();

private:
    Task<> Fetch(PlayerId id);

    WebClient& web;
    const Endpoints& endpoints;
    GrowthPage page;
    int level = 0;
    QList<int> values;
    TaskScope requests;
};

} // namespace tarnix

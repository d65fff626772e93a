#pragma once

#include "managers/ManagerContext.h"

namespace tarnix {

/// The home screen's box of the managers who are new or changed in this data update.
class RecentManagerChangesManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    /// Each a map of `name`, `face` and the name of the attacking `formation`.
    Q_PROPERTY(QVariantList managers READ Managers NOTIFY changed)

public:
    explicit RecentManagerChangesManager(const ManagerContext& context);

    /// Without any such manager the box stays as it is.
    void ShowRecentManagerChangesOnHomescreen();
    /// The names, the language or the edition have changed.
    void Refresh() { emit changed(); }

    [[nodiscard]] QVariantList Managers() const;

signals:
    void changed();
    /// The box has its first managers: time for the entry in the side menu.
    void appeared();
    void listWanted();

private:
    const ManagerContext& context;
    std::vector<Manager> managers;
};

} // namespace tarnix

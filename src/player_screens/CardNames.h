#pragma once

#include <QObject>
#include <QStringList>
#include <qqmlintegration.h>

namespace tarnix {

/// The translated names of the rows that card screens have, each list in the order of its figures.
class CardNames : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QStringList abilities READ AbilityNames NOTIFY changed)
    Q_PROPERTY(QStringList traits READ TraitNames NOTIFY changed)
    Q_PROPERTY(QStringList positions READ PositionNames NOTIFY changed)
    Q_PROPERTY(QStringList groups READ GroupNames NOTIFY changed)
    Q_PROPERTY(QStringList inspire READ InspireNames NOTIFY changed)

public:
    [[nodiscard]] static QStringList AbilityNames();
    [[nodiscard]] static QStringList TraitNames();
    [[nodiscard]] static QStringList PositionNames();
    [[nodiscard]] static QStringList GroupNames();
    [[nodiscard]] static QStringList InspireNames();

signals:
    void changed();
};

} // namespace tarnix

#pragma once

#include "search/ConditionBuilder.h"
#include "search/filters/LabelledInput.h"

namespace tarnix {

/// Any number of a list's entries.
class ToggleGroup : public tarnix::LabelledInput {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its form owns it")
    Q_PROPERTY(QList<int> chosen READ Chosen NOTIFY changed)

public:
    ToggleGroup(const Terms& terms, LabelSource source, QList<int> defaults = {});

    Q_INVOKABLE void Toggle(int index);
    void SetChosen(QList<int> indexes);
    void Reset() { SetChosen(defaults); }
    /// If any entry is on, asks for one of their codes, which count from `firstCode`.
    void AddAnyTo(ConditionBuilder& condition, const QString& column, int firstCode = 0) const;
    /// The indexes of the entries that are on.
    [[nodiscard]] const QList<int>& Chosen() const { return chosen; }

signals:
    void changed();

private:
    const QList<int> defaults;
    QList<int> chosen;
};

} // namespace tarnix

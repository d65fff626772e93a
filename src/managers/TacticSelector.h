#pragma once

#include "managers/FormationRules.h"
#include "search/ConditionBuilder.h"
#include "search/filters/Choice.h"

#include <memory>

namespace tarnix {

/// What follows a tactic's name in the column of a set.
[[nodiscard]] QString ColumnSuffix(FormationSet set);

/// A drop-down that filters by one column. Its first entry is "Any"; the others stand for consecutive codes.
class TacticSelector : public tarnix::Choice {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The search form owns it")
    Q_PROPERTY(QString title READ Title NOTIFY labelsChanged)

public:
    struct Setup {
        const char* column = nullptr;
        const char* titleTerm = nullptr;
        /// The names of the codes from `firstCode` on.
        LabelSource names;
        int firstCode = 0;
        /// Otherwise one column serves both sets.
        bool perSet = true;
    };

    TacticSelector(const Terms& terms, const Setup& setup);

    /// Those of the search form, in its order.
    [[nodiscard]] static std::vector<std::unique_ptr<TacticSelector>> All(const Terms& terms);
    /// `names` behind the entry "Any".
    [[nodiscard]] static QStringList OrAny(const QStringList& names);

    [[nodiscard]] QString Title() const;
    void AddTo(ConditionBuilder& condition, FormationSet set) const;

private:
    const Setup setup;
};

} // namespace tarnix

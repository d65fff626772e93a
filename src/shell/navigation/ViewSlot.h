#pragma once

#include "shell/navigation/View.h"

#include <QObject>

#include <map>

namespace tarnix {

/// A place in the shell's QML that features fill with views of their own, before the window opens.
class ViewSlot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QVariantList views READ Views CONSTANT)

public:
    /// Lower ranks come first, which for overlays means further back.
    void Add(int rank, const View& view) { views.emplace(rank, QVariant::fromValue(view)); }

    [[nodiscard]] QVariantList Views() const
    {
        QVariantList list;
        for (const auto& [rank, view] : views) {
            list.append(view);
        }
        return list;
    }

private:
    std::multimap<int, QVariant> views;
};

} // namespace tarnix

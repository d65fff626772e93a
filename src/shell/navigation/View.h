#pragma once

#include <QUrl>
#include <QVariantMap>
#include <qqmlintegration.h>

namespace tarnix {

/// A QML file of some feature with the objects that it requires.
struct View {
    Q_GADGET
    QML_VALUE_TYPE(view)
    Q_PROPERTY(QUrl source MEMBER source)
    Q_PROPERTY(QVariantMap objects MEMBER objects)

public:
    /// `path` lies below the QML modules, as in "Shell/SettingsScreen".
    static View Of(const QString& path, std::initializer_list<std::pair<const char*, QObject*>> required = {})
    {
        View view {QUrl("qrc:/qt/qml/Tarnix/" + path + ".qml"), {}};
        for (const auto& [name, object] : required) {
            view.objects.insert(name, QVariant::fromValue(object));
        }
        return view;
    }

    QUrl source;
    QVariantMap objects;
};

} // namespace tarnix

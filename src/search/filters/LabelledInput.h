#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tarnix {

class Terms;

/// A part of a form that has a list of entries, whose labels follow the language.
class LabelledInput : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its form owns it")
    Q_PROPERTY(QStringList labels READ Labels NOTIFY labelsChanged)

public:
    using LabelSource = std::function<QStringList()>;

    LabelledInput(const Terms& terms, LabelSource source);

    [[nodiscard]] QStringList Labels() const { return source(); }
    /// The entries of its source have changed.
    void Relabel() { emit labelsChanged(); }

signals:
    void labelsChanged();

private:
    LabelSource source;
};

/// `name(key)` for each of `keys`.
template<class Keys, class Name>
QStringList LabelsOf(const Keys& keys, Name name)
{
    QStringList labels;
    for (const auto& key : keys) {
        labels.append(std::invoke(name, key));
    }
    return labels;
}

} // namespace tarnix

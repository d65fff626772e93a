#pragma once

#include "search/filters/LabelledInput.h"

namespace tarnix {

/// One entry of a list, the first by default.
class Choice : public tarnix::LabelledInput {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its form owns it")
    Q_PROPERTY(int current READ Current NOTIFY changed)

public:
    using LabelledInput::LabelledInput;

    Q_INVOKABLE void Choose(int index);
    void Reset() { Choose(0); }
    [[nodiscard]] int Current() const { return current; }

signals:
    void changed();

private:
    int current = 0;
};

} // namespace tarnix

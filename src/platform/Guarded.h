#pragma once

#include <QMetaObject>

#include <exception>
#include <utility>

namespace tarnix {

/// Writes "`what` failed: reason" to the debug log as an error.
void LogFailure(const char* what, const std::exception_ptr& failure) noexcept;

/// Runs a risky step. An exception ends the step alone and is logged; the result is then false.
template<class Step>
bool Attempt(const char* what, Step&& step) noexcept
{
    try {
        std::forward<Step>(step)();
        return true;
    } catch (...) {
        LogFailure(what, std::current_exception());
        return false;
    }
}

/// A `T` whose methods QML can call safely: an exception ends that call and never unwinds through the QML engine.
/// Property accessors bypass the guard, so whatever can fail belongs into a `Q_INVOKABLE` method.
template<class T>
class Guarded final : public T {
public:
    using T::T;

    int qt_metacall(QMetaObject::Call call, int index, void** arguments) override
    {
        int remaining = -1;
        Attempt(T::staticMetaObject.className(), [&] { remaining = T::qt_metacall(call, index, arguments); });
        return remaining;
    }
};

} // namespace tarnix

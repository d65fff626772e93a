#pragma once

#include "support/Printers.h"

#include <QStringList>

#include <mutex>

namespace tarnix {

/// Collects the debug log while it lives, in place of standard error. Of several, the youngest collects.
class LogCapture {
public:
    struct Entry {
        QtMsgType type;
        QString category;
        QString text;
    };

    LogCapture();
    ~LogCapture();

    [[nodiscard]] QList<Entry> Entries() const;
    [[nodiscard]] QStringList Lines() const;
    [[nodiscard]] bool Contains(const QString& text) const;

private:
    static void Collect(QtMsgType type, const QMessageLogContext& context, const QString& text);

    static inline std::mutex mutex;
    static inline LogCapture* current = nullptr;
    LogCapture* outer = nullptr;
    QtMessageHandler outerHandler = nullptr;
    QList<Entry> entries;
};

} // namespace tarnix

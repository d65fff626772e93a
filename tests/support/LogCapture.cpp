/*
 * Takes the place of Qt's message handler and stores each message in the youngest capture.
 * Captures form a stack: each remembers the capture and handler before it and puts them back, so
 * they must go in reverse order of their making.
 */
#include "support/LogCapture.h"

#include <iostream>

namespace tarnix {

LogCapture::LogCapture()
{
    const std::scoped_lock lock(mutex);
    outer = std::exchange(current, this);
    outerHandler = qInstallMessageHandler(Collect);
}

LogCapture::~LogCapture()
{
    const std::scoped_lock lock(mutex);
    qInstallMessageHandler(outerHandler);
    current = outer;
}

QList<LogCapture::Entry> LogCapture::Entries() const
{
    const std::scoped_lock lock(mutex);
    return entries;
}

// Takes no lock, since `Entries` locks the mutex, which is not recursive.
QStringList LogCapture::Lines() const
{
    QStringList lines;
    for (const Entry& entry : Entries()) {
        lines.append(entry.text);
    }
    return lines;
}

bool LogCapture::Contains(const QString& text) const
{
    return !Lines().filter(text).isEmpty();
}

void LogCapture::Collect(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::scoped_lock lock(mutex);
    // Qt aborts after a fatal message, so a stored text would never be read.
    if (type == QtFatalMsg) {
        std::cerr << text.toStdString() << '\n';
    } else if (current) {
        current->entries.append({type, QString::fromLatin1(context.category), text});
    }
}

} // namespace tarnix

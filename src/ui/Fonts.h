#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tarnix {

/// Makes Inter the application's type, with Japanese rather than Chinese forms for the characters that it lacks.
/// Where the system has fontconfig, a family installed both in a plain file and as a WOFF or WOFF2 copy, as the
/// icons are, is read from its plain file. Runs before the first text is laid out.
void UseThemeFonts();

/// A font file as the system lists it.
struct FontFile {
    QString family;
    QString style;
    QString path;
};

/// The WOFF and WOFF2 files among `files` whose family and style another, plain file holds too. FreeType unpacks a
/// web font's file whole whenever a thread opens its face, and Qt opens each face on the interface thread and again
/// on the render thread, both before the first frame. A family found only in web files keeps them.
[[nodiscard]] QStringList WebCopies(const QList<FontFile>& files);

} // namespace tarnix

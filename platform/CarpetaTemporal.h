// The system's temporary folder.
#pragma once

#include <QDir>

/// Names the folder even if it is missing. Qt then gives an empty path, which would send files to
/// the working folder or to the root.
inline QDir CarpetaTemporal() {
    const QString existente = QDir::tempPath();
    return existente.isEmpty() ? qEnvironmentVariable("TMPDIR", "/tmp") : existente;
}

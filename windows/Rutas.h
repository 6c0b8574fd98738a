// File names on their way from Qt to the engine.
#pragma once

#include <QString>

#include <filesystem>

/// The name stays Unicode, and is taken as typed: Qt would tidy it, or read it as a resource.
inline std::filesystem::path RutaDe(const QString &nombre) {
    const QByteArray utf8 = nombre.toUtf8();
    return std::u8string(utf8.begin(), utf8.end());
}

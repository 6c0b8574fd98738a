// What is done with a finished trace file: reading it, copying it and cutting it into pages.
#pragma once

#include <QString>

#include <filesystem>

/// A header block of 4 rows and 55 lines of the trace.
inline constexpr int FilasPorPagina = 59;

/// Throws if the file cannot be read.
QString LeerSeguimiento(const std::filesystem::path &fichero);

/// Copies the file byte for byte. If that fails, `destino` stays as it was.
[[nodiscard]] bool GuardarSeguimiento(const std::filesystem::path &fichero, const QString &destino);

/// The text to send to the printer: indented lines, numbered pages, a form feed after a full page.
QString Paginar(QString seguimiento);

// Questions about a named file: whether it exists, how large it is and what it holds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

/// Only a regular file, or a link to one, counts: reading a pipe or a device might never end.
bool ExisteFichero(const std::filesystem::path &nombre);

/// What the user is told of a file that does not exist.
std::string TextoFicheroInexistente(const std::filesystem::path &nombre);

/// The size in bytes. For a missing file it hands the message to `avisar` and returns -1; for one
/// that cannot be opened it throws.
std::int64_t TamanyoFichero(const std::filesystem::path &nombre,
                            const std::function<void(const std::string &)> &avisar);

/// All the bytes of a file. Throws if it cannot be opened or read.
std::string ContenidoFichero(const std::filesystem::path &nombre);

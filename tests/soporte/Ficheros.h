// Scratch files for the tests, and real ways of making a file fail.
#pragma once

#include <filesystem>
#include <string>

#include <sys/resource.h>

/// An empty folder that is removed with all that it holds.
class TCarpeta {
public:
    TCarpeta();
    TCarpeta(const TCarpeta &) = delete;
    TCarpeta &operator=(const TCarpeta &) = delete;
    ~TCarpeta();

    std::filesystem::path operator/(const std::filesystem::path &nombre) const {
        return Ruta / nombre;
    }
    /// Creates a file in the folder and returns its path.
    std::filesystem::path Crear(const std::filesystem::path &nombre,
                                const std::string &contenido) const;

    const std::filesystem::path Ruta;
};

std::string Leer(const std::filesystem::path &fichero);

/// While it lives, writing past `bytes` in any file fails, as on a full disk.
class TLimiteDeEscritura {
public:
    explicit TLimiteDeEscritura(std::size_t bytes);
    TLimiteDeEscritura(const TLimiteDeEscritura &) = delete;
    TLimiteDeEscritura &operator=(const TLimiteDeEscritura &) = delete;
    ~TLimiteDeEscritura();

private:
    rlimit Anterior{};
};

/// A regular file that opens, and whose first read fails.
inline const std::filesystem::path FicheroIlegible = "/proc/self/mem";
/// A folder whose volume has no free bytes.
inline const std::filesystem::path CarpetaSinEspacio = "/proc";

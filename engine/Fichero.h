// An open file: all that the engine asks of the operating system beyond the standard library.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

/// Every failure is a `TErrorEntradaSalida` that names the file.
class TFichero {
public:
    enum class TModo {
        /// Reads a regular file.
        Lectura,
        /// Also holds an advisory lock on it, and fails if anyone else holds one.
        LecturaExclusiva,
        /// Creates or empties a file that only its owner can read. Made for shared folders: it
        /// refuses links, other users' files and files that someone holds exclusively.
        CreacionPrivada,
    };

    TFichero(std::filesystem::path ruta, TModo modo);
    TFichero(const TFichero &) = delete;
    TFichero &operator=(const TFichero &) = delete;
    ~TFichero();

    /// Reads what one system call gives, which is nothing only at the end of the file.
    std::size_t Leer(std::span<char> destino);
    void Escribir(std::string_view bytes);
    /// Unlike the destructor, reports a failure.
    void Cerrar();

    /// In bytes, or -1 if the system cannot tell.
    std::int64_t Tamanyo() const;
    /// Whether `ruta` leads to this very file, under whatever name it was opened.
    bool Es(const std::filesystem::path &ruta) const;

private:
    std::filesystem::path Ruta;
    int Descriptor;
};

// The exceptions of the engine. Their messages are UTF-8, and are shown to the user as they stand.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

/// A caller has broken a precondition.
class TErrorAsercion : public std::logic_error {
public:
    using logic_error::logic_error;
};

/// A file could not be opened, created, read, written or closed.
class TErrorEntradaSalida : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A path as it appears in a message.
inline std::string TextoDeRuta(const std::filesystem::path &ruta) {
    const std::u8string texto = ruta.u8string();
    return {texto.begin(), texto.end()};
}

[[noreturn]] inline void FallarFichero(const char *accion, const std::filesystem::path &ruta,
                                       const std::string &motivo) {
    throw TErrorEntradaSalida(std::string("No se puede ") + accion + " el fichero \"" +
                              TextoDeRuta(ruta) + "\": " + motivo + ".");
}

[[noreturn]] inline void FallarApertura(const std::filesystem::path &ruta) {
    throw TErrorEntradaSalida("Cannot open file " + TextoDeRuta(ruta));
}

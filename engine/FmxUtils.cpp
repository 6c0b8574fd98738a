/*
 * Answers questions about a file by name, with size and content read through a `TFichero` opened
 * for reading.
 */
#include "engine/FmxUtils.h"

#include "engine/Errores.h"
#include "engine/Fichero.h"

#include <array>

bool ExisteFichero(const std::filesystem::path &nombre) {
    std::error_code ignorado;
    // The `error_code` overload turns a failed query into false instead of an exception.
    return is_regular_file(nombre, ignorado);
}

std::string TextoFicheroInexistente(const std::filesystem::path &nombre) {
    return "No se puede abrir el fichero \"" + TextoDeRuta(nombre) + "\".";
}

std::int64_t TamanyoFichero(const std::filesystem::path &nombre,
                            const std::function<void(const std::string &)> &avisar) {
    if (!ExisteFichero(nombre)) {
        avisar(TextoFicheroInexistente(nombre));
        return -1;
    }
    return TFichero(nombre, TFichero::TModo::Lectura).Tamanyo();
}

std::string ContenidoFichero(const std::filesystem::path &nombre) {
    TFichero fichero(nombre, TFichero::TModo::Lectura);
    std::string contenido;
    std::array<char, 65536> trozo{};
    // The loop ends at the first read that yields zero bytes, so an empty file gives an empty
    // string.
    while (const std::size_t leidos = fichero.Leer(trozo))
        contenido.append(trozo.data(), leidos);
    return contenido;
}

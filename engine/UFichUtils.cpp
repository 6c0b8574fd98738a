#include "engine/UFichUtils.h"

#include <string_view>

namespace {

constexpr std::array<std::string_view, 16> DigitosBinarios{
    "0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
    "1000", "1001", "1010", "1011", "1100", "1101", "1110", "1111"};

} // namespace

std::string HexABinario(TPalabra palabra) {
    std::string digitos;
    for (int bit = 28; bit >= 0; bit -= 4)
        digitos += DigitosBinarios[palabra >> bit & 0xF];
    return digitos;
}

std::int64_t EspacioLibreDisco(std::filesystem::path carpeta) {
    // A missing folder must not pass for a full disk: creating the file will say what is wrong.
    std::error_code error;
    while (carpeta.has_relative_path() && !exists(carpeta, error))
        carpeta = carpeta.parent_path();
    const auto espacio = space(carpeta, error);
    return error ? -1 : static_cast<std::int64_t>(espacio.available);
}

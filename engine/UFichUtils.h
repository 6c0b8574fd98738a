// Small routines that the digest classes and their traces rely on.
#pragma once

#include "engine/Palabras.h"

#include <filesystem>
#include <string>

/// The 32 binary digits of a word, most significant first.
std::string HexABinario(TPalabra palabra);

constexpr TPalabra InvertirBytes(TPalabra palabra) {
    return palabra << 24 | (palabra & 0xFF00U) << 8 | (palabra >> 8 & 0xFF00U) | palabra >> 24;
}

/// The free bytes of the volume that holds `carpeta`, or would hold it; -1 if they are unknown.
std::int64_t EspacioLibreDisco(std::filesystem::path carpeta);

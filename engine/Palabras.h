// The bytes, 32-bit words and 64-byte blocks on which both algorithms work.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

using TByte = std::uint8_t;
using TPalabra = std::uint32_t;

inline constexpr int BytesPorBloque = 64;
inline constexpr int PalabrasPorBloque = 16;
using TBloque = std::span<const TByte, BytesPorBloque>;

constexpr TPalabra RotarIzquierda(TPalabra palabra, int bits) {
    return std::rotl(palabra, bits);
}

constexpr TBloque BloqueEn(const TByte *bloques, std::size_t indice) {
    return TBloque(bloques + indice * BytesPorBloque, BytesPorBloque);
}

/// Word `indice` of a block, least significant byte first whatever the host's byte order.
constexpr TPalabra PalabraLittleEndian(TBloque bloque, int indice) {
    const TByte *bytes = &bloque[static_cast<std::size_t>(indice) * sizeof(TPalabra)];
    return TPalabra{bytes[0]} | TPalabra{bytes[1]} << 8 | TPalabra{bytes[2]} << 16 |
           TPalabra{bytes[3]} << 24;
}

// The compression function of MD5 (RFC 1321), which reports every step to a narrator.
#pragma once

#include "engine/Palabras.h"

/// The working registers A, B, C and D.
using TRegistrosMD5 = std::array<TPalabra, 4>;
/// The chaining values H0 to H3.
using TEstadoMD5 = std::span<TPalabra, 4>;

inline constexpr int PasosMD5 = 64;
inline constexpr int PasosPorVueltaMD5 = 16;

inline constexpr TRegistrosMD5 ValoresInicialesMD5{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};

// clang-format off
/// Entry t is the integer part of 2^32 × |sin(t + 1)|.
inline constexpr std::array<TPalabra, PasosMD5> ConstantesMD5{
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391,
};

/// The message word that each step adds.
inline constexpr std::array<TByte, PasosMD5> IndicesMD5{
     0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10, 11, 12, 13, 14, 15,
     1,  6, 11,  0,  5, 10, 15,  4,  9, 14,  3,  8, 13,  2,  7, 12,
     5,  8, 11, 14,  1,  4,  7, 10, 13,  0,  3,  6,  9, 12, 15,  2,
     0,  7, 14,  5, 12,  3, 10,  1,  8, 15,  6, 13,  4, 11,  2,  9,
};

/// The bits by which each step rotates its sum.
inline constexpr std::array<TByte, PasosMD5> RotacionesMD5{
     7, 12, 17, 22,  7, 12, 17, 22,  7, 12, 17, 22,  7, 12, 17, 22,
     5,  9, 14, 20,  5,  9, 14, 20,  5,  9, 14, 20,  5,  9, 14, 20,
     4, 11, 16, 23,  4, 11, 16, 23,  4, 11, 16, 23,  4, 11, 16, 23,
     6, 10, 15, 21,  6, 10, 15, 21,  6, 10, 15, 21,  6, 10, 15, 21,
};
// clang-format on

/// The values of one step, as it computed them.
struct TPasoMD5 {
    int Indice;
    TRegistrosMD5 Antes;
    TPalabra Palabra;
    TPalabra Funcion;
    TPalabra Suma;
    TPalabra Rotada;
    TRegistrosMD5 Despues;
};

/// The functions F, G, H and I of rounds 0 to 3.
constexpr TPalabra FuncionMD5(int vuelta, TPalabra b, TPalabra c, TPalabra d) {
    switch (vuelta) {
    case 0:
        return (b & c) | (~b & d);
    case 1:
        // The halves share no bit, so "+" is "or"; as a sum, one half need not wait for b.
        return (b & d) + (c & ~d);
    case 2:
        return b ^ c ^ d;
    default:
        return c ^ (b | ~d);
    }
}

template <class TNarrador>
void ComprimirBloque(TEstadoMD5 estado, TBloque bloque, TNarrador &narrador) {
    TRegistrosMD5 registros{estado[0], estado[1], estado[2], estado[3]};
    narrador.EmpezarBloque(bloque, estado);

#pragma GCC unroll 64
    for (int t = 0; t < PasosMD5; ++t) {
        const auto [a, b, c, d] = registros;
        const TPalabra x = PalabraLittleEndian(bloque, IndicesMD5[t]);
        const TPalabra f = FuncionMD5(t / PasosPorVueltaMD5, b, c, d);
        const TPalabra suma = a + x + ConstantesMD5[t] + f;
        const TPalabra rotada = RotarIzquierda(suma, RotacionesMD5[t]);
        registros = {d, b + rotada, b, c};
        narrador.Paso(TPasoMD5{t, {a, b, c, d}, x, f, suma, rotada, registros});
    }

    narrador.AntesDeSumar(estado, registros);
    for (std::size_t i = 0; i < estado.size(); ++i)
        estado[i] += registros[i];
    narrador.TerminarBloque(estado);
}

/// Compresses consecutive blocks without narration.
void ComprimirMD5(TEstadoMD5 estado, const TByte *bloques, std::size_t numBloques);

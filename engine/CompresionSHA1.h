// The compression function of SHA-1 (FIPS 180-1), which reports every step to a narrator.
#pragma once

#include "engine/Palabras.h"
#include "engine/UFichUtils.h"

/// The working words A, B, C, D and E.
using TRegistrosSHA1 = std::array<TPalabra, 5>;
/// The chaining values H0 to H4.
using TEstadoSHA1 = std::span<TPalabra, 5>;

inline constexpr int PasosSHA1 = 80;
inline constexpr int PasosPorVueltaSHA1 = 20;

inline constexpr TRegistrosSHA1 ValoresInicialesSHA1{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476,
                                                     0xC3D2E1F0};
inline constexpr std::array<TPalabra, 4> ConstantesSHA1{0x5A827999, 0x6ED9EBA1, 0x8F1BBCDC,
                                                        0xCA62C1D6};

/// The values of one step, as it computed them.
struct TPasoSHA1 {
    int Indice;
    TRegistrosSHA1 Antes;
    /// The schedule W, filled up to this step's word.
    std::span<const TPalabra, PasosSHA1> Palabras;
    TPalabra Funcion;
    TPalabra ARotada;
    TRegistrosSHA1 Despues;
};

constexpr TPalabra PalabraBigEndian(TBloque bloque, int indice) {
    return InvertirBytes(PalabraLittleEndian(bloque, indice));
}

/// What becomes word `t` of the schedule once it is rotated by one bit.
constexpr TPalabra MezclaSHA1(std::span<const TPalabra, PasosSHA1> w, int t) {
    return w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16];
}

/// The functions F, G, H and I of rounds 0 to 3.
constexpr TPalabra FuncionSHA1(int vuelta, TPalabra b, TPalabra c, TPalabra d) {
    switch (vuelta) {
    case 0:
        return (b & c) | (~b & d);
    case 2:
        return (b & c) | (b & d) | (c & d);
    default:
        return b ^ c ^ d;
    }
}

template <class TNarrador>
void ComprimirBloque(TEstadoSHA1 estado, TBloque bloque, TNarrador &narrador) {
    TRegistrosSHA1 registros{estado[0], estado[1], estado[2], estado[3], estado[4]};
    std::array<TPalabra, PasosSHA1> w;
    narrador.EmpezarBloque(bloque, estado);

#pragma GCC unroll 80
    for (int t = 0; t < PasosSHA1; ++t) {
        w[t] = t < PalabrasPorBloque ? PalabraBigEndian(bloque, t)
                                     : RotarIzquierda(MezclaSHA1(w, t), 1);
        const int vuelta = t / PasosPorVueltaSHA1;
        const auto [a, b, c, d, e] = registros;
        const TPalabra f = FuncionSHA1(vuelta, b, c, d);
        const TPalabra rotada = RotarIzquierda(a, 5);
        const TPalabra suma = e + w[t] + ConstantesSHA1[vuelta] + f + rotada;
        registros = {suma, a, RotarIzquierda(b, 30), c, d};
        narrador.Paso(TPasoSHA1{t, {a, b, c, d, e}, w, f, rotada, registros});
    }

    narrador.AntesDeSumar(estado, registros);
    for (std::size_t i = 0; i < estado.size(); ++i)
        estado[i] += registros[i];
    narrador.TerminarBloque(estado);
}

/// Compresses consecutive blocks without narration.
using TCompresorSHA1 = void (*)(TEstadoSHA1 estado, const TByte *bloques, std::size_t numBloques);

void ComprimirSHA1Portable(TEstadoSHA1 estado, const TByte *bloques, std::size_t numBloques);

/// The compressor that uses this processor's SHA instructions, or null if it has none.
TCompresorSHA1 CompresorSHA1DelProcesador();

TCompresorSHA1 MejorCompresorSHA1();

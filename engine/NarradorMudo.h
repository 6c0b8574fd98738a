// The narrator of an untraced digest. It shows what a narrator is told, and compiles to nothing.
#pragma once

#include "engine/Palabras.h"

#include <algorithm>

struct TNarradorMudo {
    void EmpezarBloque(const auto & /*bloque*/, const auto & /*estado*/) {}
    void Paso(const auto & /*paso*/) {}
    void AntesDeSumar(const auto & /*estado*/, const auto & /*registros*/) {}
    void TerminarBloque(const auto & /*estado*/) {}
};

/// Runs an algorithm's `ComprimirBloque` over consecutive blocks.
template <std::size_t N>
void ComprimirSinNarrar(std::span<TPalabra, N> estado, const TByte *bloques,
                        std::size_t numBloques) {
    // A local copy cannot alias the message, so it stays in registers from block to block.
    std::array<TPalabra, N> local{};
    std::ranges::copy(estado, local.begin());
    TNarradorMudo mudo;
    for (std::size_t i = 0; i < numBloques; ++i)
        ComprimirBloque(std::span(local), BloqueEn(bloques, i), mudo);
    std::ranges::copy(local, estado.begin());
}

// A stream of any length that takes no memory.
#pragma once

#include "engine/Stream.h"

#include <algorithm>
#include <cstring>

/// Gives `bytes` zeros, at most `porLectura` at a time.
class TStreamDeCeros : public TStream {
public:
    explicit TStreamDeCeros(std::uint64_t bytes, std::uint64_t porLectura = UINT64_MAX)
        : Restantes(bytes), PorLectura(porLectura) {}

private:
    std::size_t LeerAlgo(std::span<TByte> destino) override {
        const auto cuantos = std::min<std::uint64_t>({destino.size(), Restantes, PorLectura});
        std::memset(destino.data(), 0, cuantos);
        Restantes -= cuantos;
        return cuantos;
    }

    std::uint64_t Restantes;
    std::uint64_t PorLectura;
};

/*
 * Delivers a message in whatever pieces the caller asks for. Leer repeats LeerAlgo until the
 * destination is full or nothing more comes, and the file version answers from a buffer that it
 * refills only once it is used up.
 */
#include "engine/Stream.h"

#include <algorithm>
#include <cstring>

namespace {

// Large enough to make system calls rare, small enough to stay in the processor's cache.
constexpr std::size_t TamanyoBuffer = std::size_t{128} * 1024;

} // namespace

std::size_t TStream::Leer(std::span<TByte> destino) {
    std::size_t total = 0;
    while (total < destino.size()) {
        const std::size_t leidos = LeerAlgo(destino.subspan(total));
        if (leidos == 0)
            break;
        total += leidos;
    }
    return total;
}

TStreamFichero::TStreamFichero(const std::filesystem::path &ruta)
    : Fichero(ruta, TFichero::TModo::LecturaExclusiva), Buffer(TamanyoBuffer) {}

std::size_t TStreamFichero::LeerAlgo(std::span<TByte> destino) {
    // A refill that brings nothing makes the result 0, which ends the loop in Leer.
    if (SinEntregar.empty())
        SinEntregar = {Buffer.data(), Fichero.Leer(Buffer)};
    const std::size_t cuantos = std::min(destino.size(), SinEntregar.size());
    std::memcpy(destino.data(), SinEntregar.data(), cuantos);
    SinEntregar = SinEntregar.subspan(cuantos);
    return cuantos;
}

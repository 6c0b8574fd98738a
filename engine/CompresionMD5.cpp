/*
 * Runs MD5 over whole blocks, changing the chaining values in place.
 */
#include "engine/CompresionMD5.h"

#include "engine/NarradorMudo.h"

void ComprimirMD5(TEstadoMD5 estado, const TByte *bloques, std::size_t numBloques) {
    ComprimirSinNarrar(estado, bloques, numBloques);
}

/*
 * Compresses SHA-1 blocks without narration, by the processor's instructions where it has them.
 */
#include "engine/CompresionSHA1.h"

#include "engine/NarradorMudo.h"

void ComprimirSHA1Portable(TEstadoSHA1 estado, const TByte *bloques, std::size_t numBloques) {
    ComprimirSinNarrar(estado, bloques, numBloques);
}

TCompresorSHA1 MejorCompresorSHA1() {
    // Looked up once, on the first call.
    static const TCompresorSHA1 delProcesador = CompresorSHA1DelProcesador();
    return delProcesador ? delProcesador : ComprimirSHA1Portable;
}

// Tells the compression of one MD5 block.
#pragma once

#include "engine/CompresionMD5.h"
#include "engine/Narrador.h"

// Has no virtual methods: `ComprimirBloque` takes this or `TNarradorMudo` by type, so the calls it
// offers must match those of the silent one.
class TNarradorMD5 : public TNarrador {
public:
    TNarradorMD5(TFicheroSeguimiento &fichero, TTurno turno)
        : TNarrador(fichero, turno, MarcoMD5) {}

    void Paso(const TPasoMD5 &paso);

private:
    void Detallar(const TPasoMD5 &paso);

    static const TMarco MarcoMD5;
    static const std::array<TOperando, 2> OperandosG;
    static const std::array<TOperando, 2> OperandosI;
    static const std::array<TVuelta, 4> Vueltas;
};

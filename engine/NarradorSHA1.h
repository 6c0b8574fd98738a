// Tells the compression of one SHA-1 block.
#pragma once

#include "engine/CompresionSHA1.h"
#include "engine/Narrador.h"

// Hands its own frame to the base narrator on construction, then receives the compression one step
// at a time through Paso; the constant tables are shared by all instances.
class TNarradorSHA1 : public TNarrador {
public:
    TNarradorSHA1(TFicheroSeguimiento &fichero, TTurno turno)
        : TNarrador(fichero, turno, MarcoSHA1) {}

    void Paso(const TPasoSHA1 &paso);

private:
    void Detallar(const TPasoSHA1 &paso);
    void EscribirGeneracion(const TPasoSHA1 &paso);

    static const TMarco MarcoSHA1;
    static const std::array<TOperando, 3> OperandosMayoria;
    static const std::array<TVuelta, 4> Vueltas;
};

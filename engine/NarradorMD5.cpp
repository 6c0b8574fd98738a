/*
 * Writes out MD5 steps as sums in binary. `Paso` passes `Detallar` to `ContarPaso`, which runs it
 * only at step level. The tables supply each round's texts and the terms of its function, while
 * the results come from the step itself.
 */
#include "engine/NarradorMD5.h"

const TNarrador::TMarco TNarradorMD5::MarcoMD5{
    .Pasos = PasosMD5,
    .LeerPalabra = PalabraLittleEndian,
    .NotaSobrePalabras = "(Los bytes menos significativos a la derecha)",
    .NombresRegistros = "A, B, C y D",
    .PrimeraVuelta = "Primera vuelta:",
};

// Here D does the choosing: B where its bit is 1, C where it is 0.
const std::array<TNarrador::TOperando, 2> TNarradorMD5::OperandosG{{
    {SinSigno, [](auto b, auto, auto d) { return b & d; }, "(B and D)"},
    {Or, [](auto, auto c, auto d) { return c & ~d; }, "(C and (not D))"},
}};

const std::array<TNarrador::TOperando, 2> TNarradorMD5::OperandosI{{
    {SinSigno, [](auto b, auto, auto d) { return b | ~d; }, "(B or (not D))"},
    {Xor, [](auto, auto c, auto) { return c; }, "C"},
}};

// Indexed by round, so the order counts: step 37 falls in 37 / 16 = 2, the H entry.
const std::array<TNarrador::TVuelta, 4> TNarradorMD5::Vueltas{{
    {"F(B, C, D)", "(B and C) or ((not B) and D)", "B´= B + ((A + F(B, C, D) + M[i] + K[j]) <<< S)",
     OperandosEleccion},
    {"G(B, C, D)", "(B and D) or (C and (not D))", "B´= B + ((A + G(B, C, D) + M[i] + K[j]) <<< S)",
     OperandosG},
    {"H(B, C, D)", "(B xor C xor D)", "", OperandosParidad},
    {"I(B, C, D)", "C xor (B or (not D))", "B´= B + ((A + I(B, C, D) + M[i] + K[j]) <<< S)",
     OperandosI},
}};

void TNarradorMD5::Paso(const TPasoMD5 &paso) {
    ContarPaso(paso.Indice, paso.Despues, [&] { Detallar(paso); });
}

void TNarradorMD5::Detallar(const TPasoMD5 &paso) {
    const int t = paso.Indice;
    const TVuelta &vuelta = Vueltas[t / PasosPorVueltaMD5];

    EscribirPlanteamiento(vuelta, "A´= D; D´:= C; C´:= B", paso.Antes);
    EscribirFuncion(vuelta, paso.Antes, paso.Funcion);
    EscribirTermino(SinSigno, paso.Antes[0], " = Valor de A");
    // Words are numbered from 1 and constants from 0: step 16 uses index 1 and prints word 2, with
    // constant 16.
    EscribirTermino(SinSigno, paso.Palabra, " = Palabra ", IndicesMD5[t] + 1, " del bloque 1");
    EscribirTermino(Mas, ConstantesMD5[t], " = Valor de constante Nº ", t);
    EscribirRaya();
    EscribirTermino(SinSigno, paso.Suma);
    EscribirRaya();
    EscribirTermino(SinSigno, paso.Rotada, " Rotado a izquierda ", RotacionesMD5[t], " bits");
    EscribirTermino(Mas, paso.Antes[1], " = Valor de B");
    EscribirRaya();
    // Only B gets a newly computed value; the other three registers just move along, as the lines
    // below tell.
    EscribirTermino(SinSigno, paso.Despues[1], " Es ahora la palabra B");
    Fichero.Linea();
    EscribirMovimiento("D", "A");
    EscribirMovimiento("C", "D");
    EscribirMovimiento("B", "C");
}

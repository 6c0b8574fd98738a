/*
 * Writes out SHA-1 steps as sums in binary, in the layout shared with MD5. `Paso` leaves it to
 * `ContarPaso` whether `Detallar` runs. From step index 16 on, `Detallar` first calls
 * `EscribirGeneracion` to show how the step's word is derived from earlier ones.
 */
#include "engine/NarradorSHA1.h"

const TNarrador::TMarco TNarradorSHA1::MarcoSHA1{
    .Pasos = PasosSHA1,
    .LeerPalabra = PalabraBigEndian,
    .NotaSobrePalabras = "",
    .NombresRegistros = "A, B, C, D y E",
    .PrimeraVuelta = "Primera Vuelta:",
};

// A result bit is 1 when at least two of B, C and D have it: 1, 0, 1 gives 1 through the second
// term.
const std::array<TNarrador::TOperando, 3> TNarradorSHA1::OperandosMayoria{{
    {SinSigno, [](auto b, auto c, auto) { return b & c; }, "(B and C)"},
    {SinSigno, [](auto b, auto, auto d) { return b & d; }, "(B and D)"},
    {Or, [](auto, auto c, auto d) { return c & d; }, "(C and D)"},
}};

// The texts of a trace are fixed to the byte, the two unclosed parentheses included.
const std::array<TNarrador::TVuelta, 4> TNarradorSHA1::Vueltas{{
    {"F(B, C, D)", "(B and C) or ((not B) and D)", "A´= E + F(B, C, D) + (A <<< 5) + M[i] + K[j]",
     OperandosEleccion},
    {"G(B, C, D)", "(B xor C xor D", "A´= E + G(B, C, D) + (A <<< 5) + M[i] + K[j]",
     OperandosParidad},
    {"H(B, C, D)", "((B and C) or (B and D) or (C and D))",
     "A´= E + H(B, C, D) + (A <<< 5) + M[i] + K[j]", OperandosMayoria},
    {"I(B, C, D)", "(B xor C xor D", "A´= E + I(B, C, D) + (A <<< 5) + M[i] + K[j]",
     OperandosParidad},
}};

void TNarradorSHA1::Paso(const TPasoSHA1 &paso) {
    ContarPaso(paso.Indice, paso.Despues, [&] { Detallar(paso); });
}

void TNarradorSHA1::Detallar(const TPasoSHA1 &paso) {
    const int t = paso.Indice;
    const bool generada = t >= PalabrasPorBloque;
    // Rounds last 20 steps, and one constant serves a whole round: index 45 takes entry 2 of both
    // tables.
    const TVuelta &vuelta = Vueltas[t / PasosPorVueltaSHA1];
    const TPalabra constante = ConstantesSHA1[t / PasosPorVueltaSHA1];

    EscribirPlanteamiento(vuelta, "E´= D; D´= C; C´= (B <<< 30); B´= A", paso.Antes);
    if (generada)
        EscribirGeneracion(paso);
    EscribirFuncion(vuelta, paso.Antes, paso.Funcion);
    EscribirTermino(SinSigno, paso.Antes[4], " = Valor de E");
    EscribirTermino(SinSigno, paso.ARotada, " = A rotado a izq. 5 bits");
    if (generada)
        EscribirTermino(SinSigno, paso.Palabras[t], " = Palabra generada");
    else
        EscribirTermino(SinSigno, paso.Palabras[t], " = Palabra ", t + 1, " del bloque 1");
    EscribirTermino(Mas, constante, " = Constante ", THex{{&constante, 1}});
    EscribirRaya();
    // The sum is not rotated here, unlike in MD5, so it and the new A are the same value.
    EscribirTermino(SinSigno, paso.Despues[0]);
    EscribirRaya();
    EscribirTermino(SinSigno, paso.Despues[0], " Es ahora la palabra A");
    Fichero.Linea();
    EscribirMovimiento("D", "E");
    EscribirMovimiento("C", "D");
    Fichero.Linea("La palabra B rotada 30 posiciones a la izquierda:");
    EscribirTermino(SinSigno, paso.Despues[2], " Es ahora la palabra C");
    EscribirMovimiento("A", "B");
}

// Needs an index of at least 16, or the lookups would go before the first word. Index 16 is shown
// as step 17, built from steps 14, 9, 3 and 1.
void TNarradorSHA1::EscribirGeneracion(const TPasoSHA1 &paso) {
    const int t = paso.Indice;
    const int s = t + 1;
    // Puts the continuation right after the parenthesis above, which works because step numbers
    // run from 17 to 80, two digits each.
    const std::string sangria(28, ' ');

    Fichero.Linea("Cálculo prévio de una palabra a partir del bloque 1:");
    Fichero.Linea("Palabra generada paso ", s, " = (XOR de las cuatro palabras usadas");
    Fichero.Linea(sangria, "en los pasos ", s, "-3, ", s, "-8, ", s, "-14 y ");
    Fichero.Linea(sangria, s, "-16) rotado a la izquierda 1 bit");
    for (const int atras : {3, 8, 14, 16})
        EscribirTermino(atras == 16 ? Xor : SinSigno, paso.Palabras[t - atras],
                        " = Generada en paso ", s - atras);
    EscribirRaya();
    // The XOR before rotation; the word printed below it is this value rotated by 1 bit.
    EscribirTermino(SinSigno, MezclaSHA1(paso.Palabras, t), " Se rotará 1 bit a la izq.");
    EscribirRaya();
    EscribirTermino(SinSigno, paso.Palabras[t], " = Palabra para este paso");
    Fichero.Linea();
}

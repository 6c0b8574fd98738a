/*
 * Writes the parts of a trace that MD5 and SHA-1 share, with `Marco` supplying the texts and the
 * step count that differ. A block runs from `EmpezarBloque` through one `ContarPaso` per step to
 * `AntesDeSumar` and `TerminarBloque`. `Turno` sets the detail: one line of registers per step, or
 * the block's words and an account of each operation. Results come from the compression; only the
 * terms of a round's function are worked out here.
 */
#include "engine/Narrador.h"

namespace {

std::string Raya(std::size_t longitud) {
    std::string raya(longitud, '-');
    return raya;
}

} // namespace

// Each bit of B picks C where it is 1 and D where it is 0, so the two terms never share a set bit.
const std::array<TNarrador::TOperando, 2> TNarrador::OperandosEleccion{{
    {SinSigno, [](auto b, auto c, auto) { return b & c; }, "(B and C)"},
    {Or, [](auto b, auto, auto d) { return ~b & d; }, "((not B) and D)"},
}};

const std::array<TNarrador::TOperando, 3> TNarrador::OperandosParidad{{
    {SinSigno, [](auto b, auto, auto) { return b; }, "B"},
    {SinSigno, [](auto, auto c, auto) { return c; }, "C"},
    {Xor, [](auto, auto, auto d) { return d; }, "D"},
}};

void TNarrador::EmpezarBloque(TBloque bloque, TPalabras estado) {
    EscribirCabecera();
    if (Turno.PorPasos)
        EscribirPalabras(bloque);
    Fichero.Linea("Valores Iniciales (", Marco.NombresRegistros, "): ");
    EscribirRegistros(0, estado);
    Fichero.Linea();
}

void TNarrador::AntesDeSumar(TPalabras estado, TPalabras registros) {
    Fichero.Linea();
    Fichero.Linea("Actualización final: (valores iniciales + valores paso ", Marco.Pasos, ")");
    Fichero.Linea(Sangria, THex{estado});
    Fichero.Linea("              + ", THex{registros});
    // The rule starts under the plus sign and ends under the last digit: 1 + 5 * 9 = 46 dashes for
    // five registers, 37 for four.
    Fichero.Linea("              ", Raya(1 + registros.size() * (DigitosPorPalabra + 1)));
}

void TNarrador::TerminarBloque(TPalabras estado) {
    Fichero.Linea(Sangria, THex{estado});
    Fichero.Linea();
}

void TNarrador::EscribirPlanteamiento(const TVuelta &vuelta, std::string_view movimientos,
                                      TPalabras registros) {
    Fichero.Linea(vuelta.Funcion, " = ", vuelta.Definicion);
    if (!vuelta.Formula.empty())
        Fichero.Linea(vuelta.Formula);
    Fichero.Linea(movimientos);
    Fichero.Linea();
    for (std::size_t i = 0; i < registros.size(); ++i)
        Fichero.Linea(std::string_view("ABCDE").substr(i, 1), " = ", TBin{registros[i]}, " = ",
                      THex{registros.subspan(i, 1)});
    Fichero.Linea();
}

// Expects B, C and D at positions 1 to 3. `valor` is printed as given, not derived from the terms
// above it.
void TNarrador::EscribirFuncion(const TVuelta &vuelta, TPalabras registros, TPalabra valor) {
    for (const TOperando &operando : vuelta.Operandos)
        EscribirTermino(operando.Signo, operando.Valor(registros[1], registros[2], registros[3]),
                        " = ", operando.Nombre);
    EscribirRaya();
    EscribirTermino(SinSigno, valor, " = ", vuelta.Funcion);
}

void TNarrador::EscribirMovimiento(std::string_view de, std::string_view a) {
    Fichero.Linea("La palabra ", de, " pasa a ocupar el lugar de ", a);
}

void TNarrador::EscribirRaya() {
    // Four columns of sign plus 32 binary digits.
    Fichero.Linea(Raya(36));
}

void TNarrador::EscribirCabecera() {
    if (Turno.Ultimo && Turno.NumeroBloque == 1)
        Fichero.Linea("=============== Procesamiento del único bloque: ===============");
    else
        Fichero.Linea("============= Procesamiento del Bloque ", TDec{Turno.NumeroBloque, 7},
                      Turno.Ultimo ? " ============" : " ================");
}

// Reached only at step level, which covers the first block alone, hence the fixed number in the
// heading.
void TNarrador::EscribirPalabras(TBloque bloque) {
    Fichero.Linea("Las palabras del bloque 1 del mensaje son:");
    if (!Marco.NotaSobrePalabras.empty())
        Fichero.Linea(Marco.NotaSobrePalabras);
    for (int i = 0; i < PalabrasPorBloque; ++i) {
        const TPalabra palabra = Marco.LeerPalabra(bloque, i);
        Fichero.Linea("Palabra ", TDec{i + 1, 2}, " ", TBin{palabra}, " = ", THex{{&palabra, 1}});
    }
    Fichero.Linea();
}

void TNarrador::EscribirTituloDeVuelta(int indice) {
    // A title appears only on the first step of a round: with 80 steps, index 20 starts the
    // second.
    if (indice % PasosPorVuelta() != 0)
        return;
    const std::array<std::string_view, 4> titulos{
        Marco.PrimeraVuelta, "Segunda Vuelta:", "Tercera Vuelta:", "Cuarta Vuelta:"};
    Fichero.Linea(titulos[indice / PasosPorVuelta()]);
}

void TNarrador::EscribirRegistros(int paso, TPalabras registros) {
    Fichero.Linea("         t = ", TDec{paso, 2}, " ", THex{registros});
}

void TNarrador::EscribirSalida(int indice, TPalabras registros) {
    Fichero.Linea();
    Fichero.Linea("Salida:  t = ", TDec{indice + 1, 2}, " ", THex{registros});
    Fichero.Linea(Raya(63));
    // The last round, from index 48 of 64 or 60 of 80, leaves out the blank line.
    const bool ultimaVuelta = indice >= Marco.Pasos - PasosPorVuelta();
    if (!ultimaVuelta)
        Fichero.Linea();
}

/*
 * Writes the fixed opening of an MD5 trace and the closing lines that carry the digest. The
 * closing section depends on byte order: a little-endian digest is shown first split into words
 * and then joined, a big-endian one only joined.
 */
#include "engine/Secciones.h"

#include <algorithm>

namespace {

std::string EnGruposDeOcho(std::string digitos) {
    // The extra one skips the blank just inserted. With eight digits per word, 32 digits get
    // blanks at 8, 17 and 26, and none at the end.
    for (auto i = DigitosPorPalabra; i < digitos.size(); i += DigitosPorPalabra + 1)
        digitos.insert(i, 1, ' ');
    return digitos;
}

} // namespace

void EscribirPreambuloMD5(TFicheroSeguimiento &fichero) {
    fichero.Linea("Valor inicial  :01234567 89ABCDEF FEDCBA98 76543210");
    fichero.Linea();
    fichero.Linea("  Donde los bytes menos significativos de cada palabra (A,B,C,D)");
    fichero.Linea("están a la izquierda. Si los representamos en el orden natural");
    fichero.Linea("(bytes menos significativos a la derecha), se obtiene:");
    fichero.Linea();
    fichero.Linea("Valor inicial´ :67452301 EFCDAB89 98BADCFE 10325476");
    fichero.Linea();
}

void EscribirSeccionFinal(TFicheroSeguimiento &fichero, std::string resumen, bool bigEndian,
                          bool soloPrimerBloque) {
    // Decimal digits and capitals sort below 'a', so they pass unchanged.
    std::ranges::transform(resumen, resumen.begin(), [](char digito) {
        return digito >= 'a' ? static_cast<char>(digito - 'a' + 'A') : digito;
    });

    fichero.Linea(soloPrimerBloque
                      ? "======== Valor hash o resumen final del primer bloque ========"
                      : "======= Valor hash o resumen final del mensaje completo =======");
    if (bigEndian) {
        fichero.Linea("  Luego el resumen es:");
    } else {
        fichero.Linea("  Deshaciendo la inversión inicial, es decir, representando");
        fichero.Linea("los bytes menos significativos de cada palabra a la izquierda");
        fichero.Linea("se obtiene:");
        fichero.Linea(Sangria, EnGruposDeOcho(resumen));
        fichero.Linea();
        fichero.Linea("Luego el resumen final será:");
    }
    fichero.Linea(Sangria, resumen);
}

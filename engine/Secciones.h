// The lines of a trace that stand outside its blocks.
#pragma once

#include "engine/FicheroSeguimiento.h"

/// The lines that open an MD5 trace, and explain its byte order.
void EscribirPreambuloMD5(TFicheroSeguimiento &fichero);

/// The lines that end a trace with its result, given as hexadecimal digits.
void EscribirSeccionFinal(TFicheroSeguimiento &fichero, std::string resumen, bool bigEndian,
                          bool soloPrimerBloque);

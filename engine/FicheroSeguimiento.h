// The trace file: lines of Windows-1252 text that end in CR LF, put together from pieces.
#pragma once

#include "engine/Fichero.h"
#include "engine/Palabras.h"

#include <string>

/// What stands before the values of a line, so that they all fall in the same columns.
inline constexpr std::string_view Sangria = "                ";
inline constexpr std::size_t DigitosPorPalabra = 8;

/// A word as 32 binary digits.
struct TBin {
    TPalabra Palabra;
};

/// Words as 8 upper-case hexadecimal digits each, with a blank between them.
struct THex {
    std::span<const TPalabra> Palabras;
};

/// A number, right-aligned in a field of `Ancho` characters.
struct TDec {
    int Valor;
    std::size_t Ancho;
};

class TFicheroSeguimiento {
public:
    explicit TFicheroSeguimiento(const std::filesystem::path &ruta);
    TFicheroSeguimiento(const TFicheroSeguimiento &) = delete;
    TFicheroSeguimiento &operator=(const TFicheroSeguimiento &) = delete;
    ~TFicheroSeguimiento();

    /// Writes one line. A piece is a UTF-8 text, a number, or one of the three forms above.
    template <class... TPiezas>
    void Linea(const TPiezas &...piezas) {
        (Anyadir(piezas), ...);
        TerminarLinea();
    }

    /// Writes out what is left and closes the file. Unlike the destructor, reports a failure.
    void Cerrar();

private:
    void Anyadir(std::string_view texto);
    void Anyadir(int numero);
    void Anyadir(TBin pieza);
    void Anyadir(THex pieza);
    void Anyadir(TDec pieza);
    void TerminarLinea();
    void Volcar(std::size_t bytes);

    TFichero Fichero;
    std::string Pendiente;
};

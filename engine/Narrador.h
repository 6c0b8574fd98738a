// What the traces of both algorithms share: the frame of a block and the layout of a step.
#pragma once

#include "engine/FicheroSeguimiento.h"

#include <string_view>

/// The block that a narrator is about to hear of, and how closely to tell it.
struct TTurno {
    int NumeroBloque;
    /// The block carries the length of the message.
    bool Ultimo;
    bool PorPasos;
};

class TNarrador {
public:
    using TPalabras = std::span<const TPalabra>;

    void EmpezarBloque(TBloque bloque, TPalabras estado);
    void AntesDeSumar(TPalabras estado, TPalabras registros);
    void TerminarBloque(TPalabras estado);

protected:
    /// Where the frames of the two algorithms differ.
    struct TMarco {
        int Pasos;
        TPalabra (*LeerPalabra)(TBloque, int);
        std::string_view NotaSobrePalabras;
        std::string_view NombresRegistros;
        std::string_view PrimeraVuelta;
    };

    /// A line of the sum that yields a round's function.
    struct TOperando {
        std::string_view Signo;
        TPalabra (*Valor)(TPalabra b, TPalabra c, TPalabra d);
        std::string_view Nombre;
    };

    /// How a round introduces and works out its function.
    struct TVuelta {
        std::string_view Funcion;
        std::string_view Definicion;
        std::string_view Formula;
        std::span<const TOperando> Operandos;
    };

    // The signs that lead a line of a sum in columns.
    static constexpr std::string_view SinSigno = "    ";
    static constexpr std::string_view Mas = " +  ";
    static constexpr std::string_view Or = " OR ";
    static constexpr std::string_view Xor = "XOR ";

    // The two functions that both algorithms use.
    static const std::array<TOperando, 2> OperandosEleccion;
    static const std::array<TOperando, 3> OperandosParidad;

    TNarrador(TFicheroSeguimiento &fichero, TTurno turno, const TMarco &marco)
        : Fichero(fichero), Turno(turno), Marco(marco) {}

    /// Tells step `indice`: in one line at block level, and through `detallar` at step level.
    void ContarPaso(int indice, TPalabras despues, const auto &detallar) {
        EscribirTituloDeVuelta(indice);
        if (Turno.PorPasos) {
            detallar();
            EscribirSalida(indice, despues);
        } else {
            EscribirRegistros(indice + 1, despues);
        }
    }

    void EscribirPlanteamiento(const TVuelta &vuelta, std::string_view movimientos,
                               TPalabras registros);
    void EscribirFuncion(const TVuelta &vuelta, TPalabras registros, TPalabra valor);
    void EscribirMovimiento(std::string_view de, std::string_view a);
    void EscribirRaya();

    void EscribirTermino(std::string_view signo, TPalabra valor, const auto &...rotulo) {
        Fichero.Linea(signo, TBin{valor}, rotulo...);
    }

    TFicheroSeguimiento &Fichero;

private:
    void EscribirCabecera();
    void EscribirPalabras(TBloque bloque);
    void EscribirTituloDeVuelta(int indice);
    void EscribirRegistros(int paso, TPalabras registros);
    void EscribirSalida(int indice, TPalabras registros);
    int PasosPorVuelta() const { return Marco.Pasos / 4; }

    TTurno Turno;
    const TMarco &Marco;
};

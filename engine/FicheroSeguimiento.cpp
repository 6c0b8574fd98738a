/*
 * Gathers the text of a trace in `Pendiente` and writes it in pieces of 128 bytes. The `Anyadir`
 * overloads only append; `TerminarLinea` sends the full pieces through `Volcar`, and the rest
 * waits for `Cerrar` or the destructor.
 */
#include "engine/FicheroSeguimiento.h"

#include "engine/Errores.h"
#include "engine/UFichUtils.h"
#include "engine/Windows1252.h"

namespace {

constexpr std::size_t TamanyoBuffer = 128;

} // namespace

TFicheroSeguimiento::TFicheroSeguimiento(const std::filesystem::path &ruta)
    : Fichero(ruta, TFichero::TModo::CreacionPrivada) {}

TFicheroSeguimiento::~TFicheroSeguimiento() {
    try {
        // After `Cerrar` nothing is pending, so this writes nothing.
        Volcar(Pendiente.size());
    } catch (const std::exception &) {
        // Whoever needs the whole trace calls Cerrar, and hears of the failure there.
    }
}

void TFicheroSeguimiento::Cerrar() {
    Volcar(Pendiente.size());
    Fichero.Cerrar();
}

void TFicheroSeguimiento::Anyadir(std::string_view texto) {
    Pendiente += AWindows1252(texto);
}

void TFicheroSeguimiento::Anyadir(int numero) {
    Pendiente += std::to_string(numero);
}

void TFicheroSeguimiento::Anyadir(TBin pieza) {
    Pendiente += HexABinario(pieza.Palabra);
}

void TFicheroSeguimiento::Anyadir(THex pieza) {
    for (std::size_t i = 0; i < pieza.Palabras.size(); ++i) {
        if (i > 0)
            Pendiente += ' ';
        // Goes from the highest four bits to the lowest, which keeps leading zeros: 0x1F gives
        // 0000001F.
        for (int bit = 28; bit >= 0; bit -= 4)
            Pendiente += "0123456789ABCDEF"[pieza.Palabras[i] >> bit & 0xF];
    }
}

void TFicheroSeguimiento::Anyadir(TDec pieza) {
    const std::string digitos = std::to_string(pieza.Valor);
    // Pads on the left, and never cuts a number wider than `Ancho`.
    if (digitos.size() < pieza.Ancho)
        Pendiente.append(pieza.Ancho - digitos.size(), ' ');
    Pendiente += digitos;
}

void TFicheroSeguimiento::TerminarLinea() {
    Pendiente += "\r\n";
    // With 300 bytes pending, writes two pieces and keeps 44.
    while (Pendiente.size() >= TamanyoBuffer)
        Volcar(TamanyoBuffer);
}

void TFicheroSeguimiento::Volcar(std::size_t bytes) {
    try {
        Fichero.Escribir(std::string_view(Pendiente).substr(0, bytes));
    } catch (const TErrorEntradaSalida &) {
        Pendiente.clear(); // Part of it may be on disk already, and must not be written twice.
        throw;
    }
    Pendiente.erase(0, bytes);
}

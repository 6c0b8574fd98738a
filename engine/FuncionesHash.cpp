/*
 * Turns a message into an MD5 or SHA-1 digest, buffering it into whole blocks that a subclass
 * compresses. Both entry points pass through `EmpezarMensaje`, which may open a trace, and then
 * feed `Transformar`; `Finalizar` pads, compresses the last block and stores the digest that
 * `ResumenHex` reads. `ValoresEncadenados` carries the state from block to block, and `Completo`
 * bars more input after the end. With a trace, `SeguirBloques` replaces the plain compressor and
 * may skip blocks, yet the base class counts them all.
 */
#include "engine/FuncionesHash.h"

#include "engine/Errores.h"
#include "engine/NarradorMD5.h"
#include "engine/NarradorSHA1.h"
#include "engine/Secciones.h"
#include "engine/UFichUtils.h"
#include "engine/Windows1252.h"

#include <algorithm>

namespace {

constexpr std::string_view DigitosHex = "0123456789abcdef";
constexpr std::size_t TamanyoTrozo = 1024;
constexpr std::size_t TamanyoCampoLongitud = 8;
constexpr TByte InicioRelleno = 0x80;

// `linea` is a fixed number that identifies the assertion; it does not follow this file's lines.
void Afirmar(bool condicion, const char *texto, int linea) {
    if (!condicion)
        throw TErrorAsercion(std::string(texto) + " (FuncionesHash, line " + std::to_string(linea) +
                             ")");
}

// Emits the low byte first and reverses the result for big-endian: 0x0102 in four bytes gives 02
// 01 00 00, or 00 00 01 02.
void EscribirEntero(std::uint64_t valor, std::span<TByte> destino, bool bigEndian) {
    for (TByte &byte : destino) {
        byte = static_cast<TByte>(valor);
        valor >>= 8;
    }
    if (bigEndian)
        std::ranges::reverse(destino);
}

} // namespace

void THash::CrearBase(int tamanyoBloque, int tamanyoResumen, const TPalabra *valoresIniciales,
                      bool bigEndian) {
    Afirmar(valoresIniciales != nullptr,
            "THash.InicializarValoresEncadenados: ValoresEncadenadosIniciales = nil.", 185);
    Afirmar(tamanyoBloque > 0, "THash.CrearBase: TamanyoBloque <= 0.", 189);
    Afirmar(tamanyoResumen > 0, "THash.CrearBase: TamanyoResumen <= 0.", 190);

    // The digest holds one word per four bytes: 16 bytes give MD5 four chaining values, 20 give
    // SHA-1 five.
    ValoresEncadenadosIniciales.assign(valoresIniciales,
                                       valoresIniciales + tamanyoResumen / sizeof(TPalabra));
    TamanyoBloque = tamanyoBloque;
    TamanyoResumen = tamanyoResumen;
    BigEndian = bigEndian;
    Inicializar();
}

void THash::Inicializar() {
    BloquesSeguidos = 0;
    BufferBloque.assign(TamanyoBloque, 0);
    Resumen.assign(TamanyoResumen, 0);
    BytesPendientes = 0;
    BloquesProcesados = 0;
    Completo = false;
    ValoresEncadenados = ValoresEncadenadosIniciales;
}

void THash::TransformarCadena(std::u16string_view texto) {
    // Converting first means that a text the code page refuses fails before any trace file is
    // created.
    const std::string bytes = AWindows1252(texto);
    if (EmpezarMensaje(nullptr))
        Transformar(reinterpret_cast<const TByte *>(bytes.data()), bytes.size());
}

void THash::TransformarStream(TStream *Stream) {
    if (!EmpezarMensaje(Stream))
        return;
    Afirmar(Stream != nullptr, "TransformarStream: Stream no asignado.",
            ConSeguimiento ? 410 : 418);

    std::array<TByte, TamanyoTrozo> trozo{};
    std::size_t leidos = 0;
    // A short read ends the message, and an exact multiple costs one empty read: 2048 bytes arrive
    // as 1024, 1024 and 0.
    do {
        leidos = Stream->Leer(trozo);
        Transformar(trozo.data(), leidos);
    } while (leidos == trozo.size());
}

void THash::Transformar(const TByte *M, std::size_t Longitud) {
    ComprobarNoCompleto();
    Afirmar(M != nullptr, "Transformar: M no assignado.", 349);
    if (ConSeguimiento && !BigEndian && !PrimerBloqueAgotado() && !SeguimientoExtenso)
        EscribirPreambuloMD5(Seguimiento());

    std::span trozo(M, Longitud);
    // Bytes held back from earlier calls come first, to keep the message in order. With 60 pending
    // and 100 new bytes, 4 complete the buffer, the other 96 give one direct block and 32 stay
    // pending.
    if (BytesPendientes > 0) {
        const std::size_t caben = std::min(trozo.size(), TamanyoBloque - BytesPendientes);
        std::ranges::copy(trozo.first(caben), &BufferBloque[BytesPendientes]);
        BytesPendientes += caben;
        if (BytesPendientes < BufferBloque.size())
            return;
        TransformarBloques(BufferBloque.data(), 1, false);
        trozo = trozo.subspan(caben);
    }

    TransformarBloques(trozo.data(), trozo.size() / TamanyoBloque, false);
    // This leaves fewer pending bytes than a block, which `Finalizar` relies on to have room for
    // its marker byte.
    BytesPendientes = trozo.size() % TamanyoBloque;
    std::ranges::copy(trozo.last(BytesPendientes), BufferBloque.begin());
}

void THash::Finalizar() {
    ComprobarNoCompleto();
    // Taken before padding, since the marker and any extra block would otherwise count as message.
    const std::uint64_t longitudEnBits = (BytesProcesados() + BytesPendientes) * 8;

    const std::span bloque(BufferBloque);
    bloque[BytesPendientes++] = InicioRelleno;
    std::ranges::fill(bloque.subspan(BytesPendientes), 0);
    // The length needs 8 bytes after the marker: a 55-byte tail leaves exactly 8 and fits, while
    // 56 leaves 7 and needs a second block.
    if (bloque.size() - BytesPendientes < TamanyoCampoLongitud) {
        TransformarBloques(bloque.data(), 1, false);
        std::ranges::fill(bloque, 0);
    }
    EscribirEntero(longitudEnBits, bloque.last(TamanyoCampoLongitud), BigEndian);
    TransformarBloques(bloque.data(), 1, true);

    for (std::size_t i = 0; i < ValoresEncadenados.size(); ++i)
        EscribirEntero(ValoresEncadenados[i], {&Resumen[i * sizeof(TPalabra)], sizeof(TPalabra)},
                       BigEndian);
    // Must precede the closing section of the trace, because `ResumenHex` throws while this is
    // false.
    Completo = true;
    if (ConSeguimiento)
        EscribirSeccionFinal(Seguimiento(), ResumenHex(), BigEndian, SoloPrimerBloque);
}

std::string THash::ResumenHex() const {
    ComprobarCompleto();
    std::string digitos;
    for (const TByte byte : Resumen)
        digitos += {DigitosHex[byte >> 4], DigitosHex[byte & 0xF]};
    return digitos;
}

void THash::CerrarSeguimiento() {
    if (FicheroSeguimiento)
        FicheroSeguimiento->Cerrar();
    FicheroSeguimiento.reset();
}

void THash::TransformarBloques(const TByte * /*Bloques*/, std::size_t NumBloques, bool /*Ultimo*/) {
    BloquesProcesados += static_cast<std::int64_t>(NumBloques);
}

template <class TNarradorDelAlgoritmo, class TEstado>
void THash::SeguirBloques(TEstado estado, const TByte *bloques, std::size_t numBloques,
                          bool ultimo) {
    for (std::size_t i = 0; i < numBloques && !PrimerBloqueAgotado(); ++i) {
        // The test is strict, so 401 blocks are traced and the next one sets the flag, even if it
        // carries the length. At step level the loop stops long before.
        if (BloquesSeguidos > LimiteBloquesSeguimiento) {
            SeguimientoExtenso = true;
            return;
        }
        TNarradorDelAlgoritmo narrador(
            Seguimiento(),
            {.NumeroBloque = BloquesSeguidos + 1, .Ultimo = ultimo, .PorPasos = SoloPrimerBloque});
        if (!ultimo)
            ++BloquesSeguidos;
        ComprimirBloque(estado, BloqueEn(bloques, i), narrador);
    }
}

void THash::ComprobarCompleto() const {
    if (!Completo)
        throw std::runtime_error("Resumen incompleto.");
}

void THash::ComprobarNoCompleto() const {
    if (Completo)
        throw std::runtime_error("Resumen ya completo.");
}

// Creates the trace file, if one is wanted. False means that there is no room for it.
bool THash::EmpezarMensaje(const TStream *entrada) {
    ComprobarNoCompleto();
    FicheroAbierto = true;
    if (!ConSeguimiento)
        return true;

    FicheroAbierto = EspacioLibreDisco(DirTemporal) > EspacioMinimoSeguimiento;
    if (!FicheroAbierto)
        return false;

    const std::filesystem::path ruta = DirTemporal / NombreFichero;
    // Checked before creation, because a trace written over the input would destroy what is still
    // to be read.
    if (entrada && entrada->LeeDe(ruta))
        FallarFichero("crear", ruta, "es el fichero de entrada");
    FicheroSeguimiento.emplace(ruta);
    AlCrearFichero();
    return true;
}

// After `EmpezarMensaje` refuses a trace there is no file, so a later `Finalizar` ends in this
// exception instead of yielding a digest.
TFicheroSeguimiento &THash::Seguimiento() {
    if (!FicheroSeguimiento)
        throw TErrorEntradaSalida("El fichero de seguimiento no está abierto.");
    return *FicheroSeguimiento;
}

TMD5::TMD5() {
    CrearBase(BytesPorBloque, sizeof ValoresInicialesMD5, ValoresInicialesMD5.data(),
              /*bigEndian=*/false);
}

void TMD5::TransformarBloques(const TByte *Bloques, std::size_t NumBloques, bool Ultimo) {
    Afirmar(Bloques != nullptr, "TMD5.TransformarBloques: Addr(Bloques) = nil.", 588);
    // Compression must change `ValoresEncadenados` through this object, as nothing copies a result
    // back.
    const TEstadoMD5 estado(ValoresEncadenados);
    if (ConSeguimiento)
        SeguirBloques<TNarradorMD5>(estado, Bloques, NumBloques, Ultimo);
    else
        ComprimirMD5(estado, Bloques, NumBloques);
    // Counts even the blocks that the trace skipped, so that `Finalizar` still gets the full
    // message length.
    THash::TransformarBloques(Bloques, NumBloques, Ultimo);
}

TSHA1::TSHA1(TCompresorSHA1 compresor) : Compresor(compresor) {
    CrearBase(BytesPorBloque, sizeof ValoresInicialesSHA1, ValoresInicialesSHA1.data(),
              /*bigEndian=*/true);
}

void TSHA1::TransformarBloques(const TByte *Bloques, std::size_t NumBloques, bool Ultimo) {
    Afirmar(Bloques != nullptr, "TSHA1.TransformarBloques: Addr(Bloques) = nil.", 957);
    const TEstadoSHA1 estado(ValoresEncadenados);
    // `Compresor` serves untraced digests only; a trace goes through `ComprimirBloque` with a
    // narrator.
    if (ConSeguimiento)
        SeguirBloques<TNarradorSHA1>(estado, Bloques, NumBloques, Ultimo);
    else
        Compresor(estado, Bloques, NumBloques);
    THash::TransformarBloques(Bloques, NumBloques, Ultimo);
}

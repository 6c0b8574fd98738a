// The digest classes: MD5 and SHA-1 of a text or a stream, with an optional trace of the work.
#pragma once

#include "engine/CompresionSHA1.h"
#include "engine/FicheroSeguimiento.h"
#include "engine/Stream.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A trace starts only with more free bytes than this on the volume of its folder.
inline constexpr std::int64_t EspacioMinimoSeguimiento = 2'200'000;
/// A block that starts after more traced blocks than this ends the compression.
inline constexpr int LimiteBloquesSeguimiento = 400;

/// Digests one message. Buffering, padding and the length are here; a subclass compresses blocks.
///
/// Set the trace fields; call `TransformarCadena` or `TransformarStream`, then `Finalizar`; read
/// the results; and, when tracing, call `CerrarSeguimiento`. A traced result is valid only if
/// `FicheroAbierto` is still set and `SeguimientoExtenso` is still clear after each call.
class THash {
public:
    THash(const THash &) = delete;
    THash &operator=(const THash &) = delete;
    virtual ~THash() = default;

    /// Digests a text as Windows-1252, and refuses one that does not fit that code page.
    void TransformarCadena(std::u16string_view texto);
    /// Digests a stream from its current position to its end.
    void TransformarStream(TStream *Stream);
    /// Adds one piece, of any length, to the message.
    void Transformar(const TByte *M, std::size_t Longitud);
    void Finalizar();

    /// The digest in lower-case hexadecimal digits.
    std::string ResumenHex() const;
    /// The bytes of all blocks so far: padding and blocks that a trace skipped are included.
    std::int64_t BytesProcesados() const { return BloquesProcesados * TamanyoBloque; }

    /// Closes the trace file, if there is one. Unlike the destructor, reports a failure.
    void CerrarSeguimiento();

    bool ConSeguimiento = false;
    /// Step level: traces every operation of the first block, and compresses no other.
    bool SoloPrimerBloque = false;
    std::filesystem::path DirTemporal;
    std::filesystem::path NombreFichero;
    /// Called once the trace file exists, so that its owner knows of it whatever fails later.
    std::function<void()> AlCrearFichero = [] {};
    /// Set when hashing starts, and cleared if the trace is refused for lack of space.
    bool FicheroAbierto = false;
    /// Set when the trace has reached its limit, which leaves the rest uncompressed.
    bool SeguimientoExtenso = false;

protected:
    THash() = default;
    void CrearBase(int tamanyoBloque, int tamanyoResumen, const TPalabra *valoresIniciales,
                   bool bigEndian);

    /// Counts the blocks; an override compresses them first. `Ultimo` marks the block that
    /// carries the length of the message.
    virtual void TransformarBloques(const TByte *Bloques, std::size_t NumBloques, bool Ultimo);

    /// Compresses and traces as many of the blocks as the level and the limit allow.
    template <class TNarradorDelAlgoritmo, class TEstado>
    void SeguirBloques(TEstado estado, const TByte *bloques, std::size_t numBloques, bool ultimo);

    std::vector<TPalabra> ValoresEncadenados;

private:
    void Inicializar();
    void ComprobarCompleto() const;
    void ComprobarNoCompleto() const;
    bool EmpezarMensaje(const TStream *entrada);
    bool PrimerBloqueAgotado() const { return SoloPrimerBloque && BloquesSeguidos == 1; }
    TFicheroSeguimiento &Seguimiento();

    std::vector<TPalabra> ValoresEncadenadosIniciales;
    bool BigEndian = false;
    std::vector<TByte> Resumen;
    std::vector<TByte> BufferBloque;
    std::size_t BytesPendientes = 0;
    int TamanyoBloque = 0;
    int TamanyoResumen = 0;
    std::int64_t BloquesProcesados = 0;
    bool Completo = false;
    std::optional<TFicheroSeguimiento> FicheroSeguimiento;
    /// The blocks traced so far, but for the one that carries the length.
    int BloquesSeguidos = 0;
};

class TMD5 : public THash {
public:
    TMD5();
    static std::unique_ptr<THash> Crear() { return std::make_unique<TMD5>(); }

protected:
    void TransformarBloques(const TByte *Bloques, std::size_t NumBloques, bool Ultimo) override;
};

class TSHA1 : public THash {
public:
    explicit TSHA1(TCompresorSHA1 compresor = MejorCompresorSHA1());
    static std::unique_ptr<THash> Crear() { return std::make_unique<TSHA1>(); }

protected:
    void TransformarBloques(const TByte *Bloques, std::size_t NumBloques, bool Ultimo) override;

private:
    TCompresorSHA1 Compresor;
};

struct TClaseHash {
    std::unique_ptr<THash> (*Crear)();
};

inline constexpr int IndiceMD5 = 0;
inline constexpr int IndiceSHA1 = 1;
inline constexpr std::array<TClaseHash, 2> ClasesHash{{{TMD5::Crear}, {TSHA1::Crear}}};

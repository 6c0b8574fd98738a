// The byte streams from which a digest object reads a message.
#pragma once

#include "engine/Fichero.h"
#include "engine/Palabras.h"

#include <vector>

class TStream {
public:
    virtual ~TStream() = default;

    /// Fills `destino`, and gives fewer bytes only at the end of the stream. A failure throws.
    std::size_t Leer(std::span<TByte> destino);

    /// Whether the bytes come from the file at `ruta`.
    virtual bool LeeDe(const std::filesystem::path & /*ruta*/) const { return false; }

private:
    /// Gives any number of bytes that fit, and none only at the end of the stream.
    virtual std::size_t LeerAlgo(std::span<TByte> destino) = 0;
};

/// A file, read from its start and held exclusively for as long as the stream lives.
class TStreamFichero final : public TStream {
public:
    explicit TStreamFichero(const std::filesystem::path &ruta);

    bool LeeDe(const std::filesystem::path &ruta) const override { return Fichero.Es(ruta); }

private:
    std::size_t LeerAlgo(std::span<TByte> destino) override;

    TFichero Fichero;
    std::vector<char> Buffer;
    std::span<const char> SinEntregar;
};

// Measures the engine alone against the system's digest tools, and its largest trace.
#include "bench/Medicion.h"
#include "engine/FuncionesHash.h"

#include <cstdio>

namespace {

using std::filesystem::path;

std::string Resumir(const TClaseHash &clase, const path &fichero) {
    const auto hash = clase.Crear();
    TStreamFichero stream(fichero);
    hash->TransformarStream(&stream);
    hash->Finalizar();
    return hash->ResumenHex();
}

// Digests an empty message with every class first, so that the baseline includes what they need
// whatever the size of the input. The peak never falls, so the order matters.
void MedirMemoria(const path &fichero) {
    std::puts("Engine, peak memory");
    for (const TClaseHash &clase : ClasesHash)
        clase.Crear()->Finalizar();
    const double vacio = PicoDeMemoriaEnMiB();
    for (const TClaseHash &clase : ClasesHash)
        Resumir(clase, fichero);
    Informar("empty message", vacio, "MiB");
    ExigirComoMucho("more for the large file", PicoDeMemoriaEnMiB() - vacio, "MiB", 8);
}

void MedirResumen(const char *titulo, const TClaseHash &clase, const path &fichero,
                  const std::vector<std::string> &rivales, double objetivo) {
    std::printf("Engine, %s\n", titulo);
    CompararConRivales([&] { return Resumir(clase, fichero); }, rivales, fichero, objetivo);
}

void MedirSeguimiento(const path &carpeta) {
    std::puts("Engine, the largest trace");
    const std::u16string mensaje(MayorMensajeSeguido, u'a');
    // Each run starts from a new hash, and closing the trace is part of the time measured.
    const auto seguir = [&] {
        TSHA1 hash;
        hash.ConSeguimiento = true;
        hash.DirTemporal = carpeta;
        hash.NombreFichero = "seguimiento";
        hash.TransformarCadena(mensaje);
        hash.Finalizar();
        hash.CerrarSeguimiento();
    };
    CompararConSuelo(seguir, [&] { EscribirADesnudo(carpeta / "suelo", MayorSeguimiento); });
    // The floor writes `MayorSeguimiento` bytes, so the comparison only holds if the trace has
    // exactly that size.
    if (file_size(carpeta / "seguimiento") != MayorSeguimiento)
        throw std::runtime_error("the trace has the wrong size");
}

void Banco(const path &fichero) {
    // Names the compressor, so that the portable code is measured even where the processor has SHA
    // instructions.
    const TClaseHash sha1Portable{
        []() -> std::unique_ptr<THash> { return std::make_unique<TSHA1>(ComprimirSHA1Portable); }};

    // Goes first, because memory used by the other measurements would raise the baseline and hide
    // growth.
    MedirMemoria(fichero);
    MedirResumen("MD5", ClasesHash[IndiceMD5], fichero, RivalesMD5, 1.05);
    if (CompresorSHA1DelProcesador())
        MedirResumen("SHA-1 with SHA instructions", ClasesHash[IndiceSHA1], fichero, RivalesSHA1,
                     1.15);
    // Below 1, the target lets us be a little slower: 95 ms for `sha1sum` against our 100 just
    // meets it.
    MedirResumen("SHA-1, portable", sha1Portable, fichero, {"sha1sum"}, 0.95);
    MedirSeguimiento(fichero.parent_path());
}

} // namespace

int main(int argc, char **argv) {
    return EjecutarBanco(argc, argv, Banco);
}

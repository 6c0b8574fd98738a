// The four traces, their limits, and the care with which the trace file is handled.
#include "engine/Errores.h"
#include "engine/FuncionesHash.h"
#include "tests/engine/StreamDeCeros.h"
#include "tests/soporte/Ficheros.h"
#include "tests/soporte/Oraculo.h"

#include <sstream>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;

// Values for `SoloPrimerBloque`: the trace by steps covers the first block alone, the other one
// covers block after block.
constexpr bool PorBloques = false;
constexpr bool PorPasos = true;
// Indexed by IndiceMD5 and IndiceSHA1, so the order must match theirs.
constexpr std::array Algoritmos{QCryptographicHash::Md5, QCryptographicHash::Sha1};
const auto NoSePuedeCrear = Lanza<TErrorEntradaSalida>(HasSubstr("No se puede crear el fichero"));

// Every test gets a new folder, and its hashes trace to 71.TMP inside it. `Seguir` does a whole
// run; tests that need to look at the hash midway call `Crear` and go through the steps
// themselves.
class Seguimiento : public testing::Test {
protected:
    std::unique_ptr<THash> Crear(int indice = IndiceMD5, bool nivel = PorBloques) const {
        // The options are set before any data is given, because the first data already opens the
        // trace file.
        auto hash = ClasesHash[indice].Crear();
        hash->ConSeguimiento = true;
        hash->SoloPrimerBloque = nivel;
        hash->DirTemporal = Carpeta.Ruta;
        hash->NombreFichero = Ruta.filename();
        return hash;
    }

    std::unique_ptr<THash> Seguir(int indice, bool nivel, std::u16string_view texto) const {
        auto hash = Crear(indice, nivel);
        hash->TransformarCadena(texto);
        return Terminar(std::move(hash));
    }

    std::unique_ptr<THash> Seguir(int indice, bool nivel, TStream &&stream) const {
        auto hash = Crear(indice, nivel);
        hash->TransformarStream(&stream);
        return Terminar(std::move(hash));
    }

    static std::unique_ptr<THash> Terminar(std::unique_ptr<THash> hash) {
        hash->Finalizar();
        // Comes after Finalizar, which still traces the last blocks. Closing writes out what is
        // left in the buffer, so only then can the file be read whole.
        hash->CerrarSeguimiento();
        return hash;
    }

    std::vector<std::string> LineasCon(std::string_view texto) const {
        std::vector<std::string> lineas;
        std::istringstream entrada(Leer(Ruta));
        // Lines end in CR LF: getline stops at the CR, and ignore() skips the LF before the next
        // round.
        for (std::string linea; std::getline(entrada, linea, '\r'); entrada.ignore())
            if (linea.find(texto) != std::string::npos)
                lineas.push_back(linea);
        return lineas;
    }

    const TCarpeta Carpeta;
    // Built from `Carpeta`, which therefore has to be declared first.
    const fs::path Ruta = Carpeta / "71.TMP";
};

TEST_F(Seguimiento, DeAbcEsExactoByteAByte) {
    const std::tuple<int, bool, std::size_t, const char *> casos[]{
        {IndiceSHA1, PorPasos, 154596,
         "72067d34cd984dde3134ff7a515499e409c01399d0505f314d1f27b212e05ccb"},
        {IndiceMD5, PorPasos, 82183,
         "511d0a33cccbfa06780fa6c9d7d55d289cf266c9d8dbca6b44fd64e847ee6c36"},
        {IndiceSHA1, PorBloques, 5653,
         "eea32fd30c2a6311ee88989997fa6bb4e6b7657a6e6c51ad13bb2ff87013da51"},
        {IndiceMD5, PorBloques, 4525,
         "2cde020f389dbb38e1f85874301478109d8e1c1102f7c830411a469d9eef108a"}};
    // From longest to shortest, so each must also empty the file that the one before left.
    for (const auto &[indice, nivel, tamanyo, suma] : casos) {
        Seguir(indice, nivel, u"abc");
        EXPECT_EQ(file_size(Ruta), tamanyo);
        EXPECT_EQ(Oraculo(QCryptographicHash::Sha256, Leer(Ruta)), suma);
    }
}

TEST_F(Seguimiento, NumeraLosBloques) {
    const std::string unico = "=============== Procesamiento del \xFAnico bloque: ===============";
    const std::string primero = "============= Procesamiento del Bloque       1 ================";
    const std::string ultimo = "============= Procesamiento del Bloque       2 ============";
    // With 55 bytes, the 9 of padding just fill one block; with 56 a second is needed. By steps,
    // the first block is the only one traced, but its heading still tells whether others follow.
    // The last block's heading ends in 12 signs instead of 16.
    const std::tuple<bool, std::size_t, std::vector<std::string>> casos[]{
        {PorBloques, 0, {unico}},
        {PorBloques, 55, {unico}},
        {PorBloques, 56, {primero, ultimo}},
        {PorBloques, 64, {primero, ultimo}},
        {PorPasos, 55, {unico}},
        {PorPasos, 56, {primero}},
        {PorPasos, 30'000, {primero}}};
    for (const int indice : {IndiceMD5, IndiceSHA1})
        for (const auto &[nivel, longitud, cabeceras] : casos) {
            Seguir(indice, nivel, std::u16string(longitud, u'a'));
            EXPECT_EQ(LineasCon("Procesamiento"), cabeceras) << indice << ", " << longitud;
            EXPECT_THAT(LineasCon(nivel ? "final del primer bloque" : "final del mensaje completo"),
                        SizeIs(1));
        }
}

TEST_F(Seguimiento, PorPasosDaElResultadoDelPrimerBloque) {
    // The padded block of "abc", and then more: only that block may count.
    std::u16string texto = u"abc€" + std::u16string(996, u'\0');
    // The length of "abc" is 24 bits. MD5 stores it with the low byte first, at position 56, and
    // SHA-1 with the low byte last, at 63, hence the swap below.
    texto[56] = 24;
    EXPECT_EQ(Seguir(IndiceMD5, PorPasos, texto)->ResumenHex(), Oraculo(Algoritmos[0], "abc"));
    std::swap(texto[56], texto[63]);
    const auto sha1 = Seguir(IndiceSHA1, PorPasos, texto);
    EXPECT_EQ(sha1->ResumenHex(), Oraculo(Algoritmos[1], "abc"));
    // The skipped blocks count too: 1000 bytes and their padding fill 16 blocks.
    EXPECT_EQ(sha1->BytesProcesados(), 1024);
}

TEST_F(Seguimiento, CuentaLosBloquesSaltadosMasAllaDe4GiB) {
    constexpr std::int64_t bytes = std::int64_t{1} << 32;
    // 2^32 bytes are a whole number of blocks, so the padding adds one more block of 64.
    EXPECT_EQ(Seguir(IndiceMD5, PorPasos, TStreamDeCeros(bytes))->BytesProcesados(), bytes + 64);
}

TEST_F(Seguimiento, SinActivarloElNivelNoImporta) {
    const auto hash = Crear(IndiceMD5, PorPasos);
    hash->ConSeguimiento = false;
    hash->TransformarCadena(std::u16string(1000, u'a'));
    hash->Finalizar();
    // The digest of all 1000 bytes shows that hashing did not stop after the first block.
    EXPECT_EQ(hash->ResumenHex(), Oraculo(Algoritmos[0], std::string(1000, 'a')));
    EXPECT_FALSE(exists(Ruta));
}

TEST_F(Seguimiento, RepiteElPreambuloEnCadaLecturaHastaElLimite) {
    constexpr std::string_view preambulo = "Valor inicial  :";
    Seguir(IndiceMD5, PorBloques, TStreamFichero(Carpeta.Crear("ceros", std::string(2048, '\0'))));
    const std::string deFichero = Leer(Ruta);
    // A read of 1024 bytes gives 16 blocks, so preambles are 298 + 16 * 3890 = 62538 bytes apart.
    // The 2048 bytes fill 32 blocks, and block 33 holds only padding.
    for (const std::size_t antes : {0, 1, 2}) // Before blocks 1, 17 and 33.
        EXPECT_EQ(deFichero.substr(antes * (298 + 16 * 3890), preambulo.size()), preambulo);
    EXPECT_THAT(LineasCon(preambulo), SizeIs(3));

    // The same 2048 bytes, handed over at most 100 at a time, must give an identical trace.
    Seguir(IndiceMD5, PorBloques, TStreamDeCeros(2048, /*porLectura=*/100));
    EXPECT_EQ(Leer(Ruta), deFichero) << "short reads must be filled up";

    Seguir(IndiceMD5, PorPasos, TStreamDeCeros(5000));
    EXPECT_THAT(LineasCon(preambulo), SizeIs(1));

    // 25 reads hold 400 blocks, so the limit of 401 falls in the 26th, and no later read may add a
    // preamble.
    Seguir(IndiceMD5, PorBloques, TStreamDeCeros(1'000'000));
    EXPECT_THAT(LineasCon(preambulo), SizeIs(26)) << "the 26th read holds block 402";
}

TEST_F(Seguimiento, SeDetieneTras401Bloques) {
    struct TCaso {
        std::size_t Longitud;
        bool ExtensoAlTransformar;
        bool ExtensoAlFinalizar;
    };
    // 401 blocks are 25'664 bytes. A text of 25'655 fits exactly with its 9 bytes of padding; one
    // more byte needs block 402, which appears only on finishing. At 25'727 that block still lacks
    // a byte, and at 25'728 it is full, so the limit is already passed while transforming.
    for (const int indice : {IndiceMD5, IndiceSHA1})
        for (const TCaso caso : {TCaso{25'655, false, false}, TCaso{25'656, false, true},
                                 TCaso{25'727, false, true}, TCaso{25'728, true, true}}) {
            SCOPED_TRACE(caso.Longitud);
            const auto hash = Crear(indice);
            hash->TransformarCadena(std::u16string(caso.Longitud, u'a'));
            EXPECT_EQ(hash->SeguimientoExtenso, caso.ExtensoAlTransformar);
            hash->Finalizar();
            hash->CerrarSeguimiento();
            EXPECT_EQ(hash->SeguimientoExtenso, caso.ExtensoAlFinalizar);

            const auto cabeceras = LineasCon("Procesamiento");
            ASSERT_THAT(cabeceras, SizeIs(401));
            const bool entero = !caso.ExtensoAlFinalizar;
            EXPECT_THAT(cabeceras.back(),
                        EndsWith(entero ? "     401 ============" : "     401 ================"));
            const auto verdadero = Oraculo(Algoritmos[indice], std::string(caso.Longitud, 'a'));
            // Once the limit is passed the digest is not that of the message, so it must be used
            // only when `SeguimientoExtenso` is false.
            EXPECT_EQ(hash->ResumenHex() == verdadero, entero);
        }
}

TEST_F(Seguimiento, SinEspacioNoEmpieza) {
    const auto hash = Crear();
    hash->DirTemporal = CarpetaSinEspacio;
    hash->TransformarCadena(std::u16string(100, u'a'));
    TStreamDeCeros stream(100);
    hash->TransformarStream(&stream);
    // Lack of space throws nothing: the data is ignored, and a caller finds out through
    // `FicheroAbierto`.
    EXPECT_FALSE(hash->FicheroAbierto);
    EXPECT_EQ(hash->BytesProcesados(), 0);
}

TEST_F(Seguimiento, NecesitaMasDe2200000BytesLibres) {
    // The mounts are made in a private namespace, so the rest of the system does not see them.
    if (unshare(CLONE_NEWNS) != 0 || mount("", "/", "", MS_REC | MS_PRIVATE, "") != 0 ||
        getpagesize() != 4096)
        GTEST_SKIP() << "this takes the right to mount a volume, and pages of 4 KiB";
    // The whole numbers of pages on either side of the limit, and one more that is in use.
    for (const auto &[volumen, basta] :
         {std::pair("size=2203648", false), std::pair("size=2207744", true)}) {
        ASSERT_EQ(mount("", Carpeta.Ruta.c_str(), "tmpfs", 0, volumen), 0);
        Carpeta.Crear("ocupado", "x");
        const auto hash = Crear();
        hash->TransformarCadena(u"abc");
        EXPECT_EQ(hash->FicheroAbierto, basta);
        EXPECT_EQ(exists(Ruta), basta);
        // Detached because the hash may still have its trace open, which would make an ordinary
        // unmount fail.
        umount2(Carpeta.Ruta.c_str(), MNT_DETACH);
    }
}

TEST_F(Seguimiento, UnaCarpetaInexistenteNoEsFaltaDeEspacio) {
    const auto hash = Crear();
    // This has to throw, since a lack of space would pass in silence.
    hash->DirTemporal = Carpeta / "no/existe/";
    EXPECT_THAT([&] { hash->TransformarCadena(u"abc"); }, Lanza(HasSubstr("la carpeta no existe")));
}

TEST_F(Seguimiento, UnTextoFueraDeLaPaginaDeCodigosNoTocaElFichero) {
    Carpeta.Crear(Ruta, "anterior");
    // The text is converted before the file is opened, so the earlier trace survives the error.
    EXPECT_THAT([&] { Crear()->TransformarCadena(u"abcπ"); }, Lanza(HasSubstr("Windows-1252")));
    EXPECT_EQ(Leer(Ruta), "anterior");
}

TEST_F(Seguimiento, AvisaSiFallaLaEscrituraOElCierre) {
    const auto noSePuedeEscribir = Lanza<TErrorEntradaSalida>(HasSubstr("No se puede escribir"));
    {
        // Limited to this block, so that the limit is gone before the next one is set.
        const TLimiteDeEscritura limite(1000);
        EXPECT_THAT([&] { Seguir(IndiceMD5, PorBloques, u"abc"); }, noSePuedeEscribir);
    }
    EXPECT_EQ(file_size(Ruta), 1000);

    // Of the 4525 bytes, the last 45 are still in the buffer when the file is closed.
    const TLimiteDeEscritura limite(4500);
    const auto hash = Crear();
    hash->TransformarCadena(u"abc");
    hash->Finalizar();
    EXPECT_THAT([&] { hash->CerrarSeguimiento(); }, noSePuedeEscribir);
}

TEST_F(Seguimiento, SoloLoPuedeLeerSuPropietario) {
    const auto privado = fs::perms::owner_read | fs::perms::owner_write;
    Seguir(IndiceMD5, PorBloques, u"secreto");
    EXPECT_EQ(status(Ruta).permissions(), privado);
    // The file now exists with wider permissions, and tracing over it must narrow them again.
    permissions(Ruta, fs::perms::all);
    Seguir(IndiceMD5, PorBloques, u"secreto");
    EXPECT_EQ(status(Ruta).permissions(), privado);
}

TEST_F(Seguimiento, NoVaciaLoQueNoEsSuyo) {
    const fs::path victima = Carpeta.Crear("victima", "intacto");
    // Opening either link for writing would empty `victima`, and opening the pipe could wait
    // forever for a reader.
    const std::function<void()> trampas[]{[&] { create_symlink(victima, Ruta); },
                                          [&] { create_hard_link(victima, Ruta); },
                                          [&] { mkfifo(Ruta.c_str(), 0600); }};
    for (const auto &tender : trampas) {
        tender();
        EXPECT_THAT([&] { Crear()->TransformarCadena(u"abc"); }, NoSePuedeCrear);
        EXPECT_EQ(Leer(victima), "intacto");
        // The next trap needs the name free, or creating it would fail.
        remove(Ruta);
    }

    Carpeta.Crear(Ruta, "entrada");
    // The clash must be noticed before the trace empties the file that is about to be read.
    EXPECT_THAT([&] { Seguir(IndiceMD5, PorBloques, TStreamFichero(Ruta)); },
                Lanza(HasSubstr("es el fichero de entrada")));
    EXPECT_EQ(Leer(Ruta), "entrada");
}

TEST_F(Seguimiento, NoVaciaElFicheroDeOtroUsuario) {
    // The group stays as it was (-1). Root could write to this file in spite of its owner, so the
    // refusal has to come from a check of ownership.
    if (chown(Carpeta.Crear(Ruta, "ajeno").c_str(), geteuid() + 1, -1) != 0)
        GTEST_SKIP() << "only root can give a file away";
    EXPECT_THAT([&] { Crear()->TransformarCadena(u"abc"); }, NoSePuedeCrear);
    EXPECT_EQ(Leer(Ruta), "ajeno");
}

} // namespace

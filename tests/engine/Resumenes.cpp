// Untraced digests, through every compressor that this machine has.
#include "engine/Errores.h"
#include "engine/FuncionesHash.h"
#include "tests/engine/StreamDeCeros.h"
#include "tests/soporte/Ficheros.h"
#include "tests/soporte/Oraculo.h"

#include <random>

namespace {

using testing::HasSubstr;

// One way to compute a digest. `Nombre` ends up in the test's name, where GoogleTest accepts only
// letters, digits and underscores; `Compresor` is null for MD5, which does not use it.
struct TCamino {
    const char *Nombre;
    QCryptographicHash::Algorithm Algoritmo;
    TCompresorSHA1 Compresor;
};

std::vector<TCamino> Caminos() {
    std::vector<TCamino> caminos{{"MD5", QCryptographicHash::Md5, nullptr},
                                 {"SHA1Portable", QCryptographicHash::Sha1, ComprimirSHA1Portable}};
    // Null when the processor offers none; the suite then runs without this path instead of
    // failing.
    if (const TCompresorSHA1 compresor = CompresorSHA1DelProcesador())
        caminos.push_back({"SHA1DelProcesador", QCryptographicHash::Sha1, compresor});
    return caminos;
}

// Each TEST_P below runs once per path. The helpers start from a new hash every time, because a
// finished one takes no more data.
class Resumen : public testing::TestWithParam<TCamino> {
protected:
    static bool EsMD5() { return GetParam().Algoritmo == QCryptographicHash::Md5; }
    static std::unique_ptr<THash> Crear() {
        return EsMD5() ? TMD5::Crear() : std::make_unique<TSHA1>(GetParam().Compresor);
    }
    static std::string DeTexto(std::u16string_view texto) {
        const auto hash = Crear();
        hash->TransformarCadena(texto);
        hash->Finalizar();
        return hash->ResumenHex();
    }
    static std::string DeStream(TStream &&stream) {
        const auto hash = Crear();
        hash->TransformarStream(&stream);
        hash->Finalizar();
        return hash->ResumenHex();
    }
};

INSTANTIATE_TEST_SUITE_P(Caminos, Resumen, testing::ValuesIn(Caminos()),
                         [](const auto &caso) { return caso.param.Nombre; });

TEST_P(Resumen, CoincideConLosVectoresPublicados) {
    using TVectores = std::vector<std::pair<std::u16string, std::string>>;
    const TVectores rfc1321{
        {u"", "d41d8cd98f00b204e9800998ecf8427e"},
        {u"a", "0cc175b9c0f1b6a831c399e269772661"},
        {u"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {u"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {u"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {u"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"}};
    // The second message has 56 bytes, which leaves no room in its block for the padding byte and
    // the 8-byte length, so it takes two blocks.
    const TVectores fips180{
        {u"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {u"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::u16string(1'000'000, u'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"}};
    for (const auto &[mensaje, resumen] : EsMD5() ? rfc1321 : fips180)
        EXPECT_EQ(DeTexto(mensaje), resumen);
}

// The generator has a fixed seed, so a failure repeats with the same bytes and the same cuts.
TEST_P(Resumen, NoDependeDeComoSeTroceeElMensaje) {
    std::mt19937 azar(1321);
    for (std::size_t longitud = 0; longitud < 700; ++longitud) {
        std::string mensaje(longitud, '\0');
        std::ranges::generate(mensaje, [&] { return static_cast<char>(azar()); });

        const auto hash = Crear();
        for (std::size_t dados = 0; dados < longitud;) {
            // A piece may be empty, which must change nothing, or longer than several blocks of 64
            // bytes. The last one is cut to what remains.
            const std::size_t trozo = std::min<std::size_t>(azar() % 200, longitud - dados);
            hash->Transformar(reinterpret_cast<const TByte *>(&mensaje[dados]), trozo);
            dados += trozo;
        }
        hash->Finalizar();
        ASSERT_EQ(hash->ResumenHex(), Oraculo(GetParam().Algoritmo, mensaje)) << longitud;
        // Padding counts as processed: at least 9 bytes, rounded up to a whole block. A message of
        // 55 bytes gives 63 / 64 * 64 + 64 = 64, and one of 56 gives 128.
        ASSERT_EQ(hash->BytesProcesados(), (longitud + 8) / 64 * 64 + 64) << longitud;
    }
}

TEST_P(Resumen, LeeFicherosDeCualquierTamanyo) {
    const TCarpeta carpeta;
    std::mt19937 azar(180);
    // Besides the empty file, there are whole numbers of blocks (1024 is 16, 131'072 is 2048) and
    // sizes that leave a partial one: 63 bytes for 1023, 33 for 300'001.
    for (const std::size_t longitud : {0, 1023, 1024, 131'072, 300'001}) {
        std::string mensaje(longitud, '\0');
        std::ranges::generate(mensaje, [&] { return static_cast<char>(azar()); });
        EXPECT_EQ(DeStream(TStreamFichero(carpeta.Crear("mensaje", mensaje))),
                  Oraculo(GetParam().Algoritmo, mensaje));
    }
}

// The length is stored in bits, and 536'870'989 * 8 is 2^32 + 616. A counter that lost its upper
// half would record only 616 bits.
TEST_P(Resumen, AdmiteLongitudesDeMasDe32Bits) {
    // From md5sum and sha1sum, fed with: head -c 536870989 /dev/zero
    EXPECT_EQ(DeStream(TStreamDeCeros(536'870'989)),
              EsMD5() ? "8b4a2365d46e1741670d69af8aeab34a"
                      : "bf99e7343a13f60d435aae067948102cf1b40b5b");
}

// "€" and "Ÿ" become 80 and 9F, bytes that Latin-1 gives to control characters, so a conversion to
// Latin-1 or UTF-8 would yield another digest.
TEST_P(Resumen, TomaElTextoEnWindows1252) {
    EXPECT_EQ(DeTexto(u"€ñŸ ÿ"), Oraculo(GetParam().Algoritmo, "\x80\xF1\x9F \xFF"));
}

TEST(Hash, SHA1UsaElCompresorDadoOElMejorQueHaya) {
    // This compressor just clears the state, so forty zeros prove that it was called in place of a
    // real one.
    TSHA1 hash(
        [](TEstadoSHA1 estado, const TByte *, std::size_t) { std::ranges::fill(estado, 0); });
    hash.Finalizar();
    EXPECT_EQ(hash.ResumenHex(), std::string(40, '0'));

    // The leading space makes the match start at the beginning of a flag. The comparison works
    // both ways: without that flag the portable compressor must be the one chosen.
    const bool tieneSHA = Leer("/proc/cpuinfo").find(" sha_ni") != std::string::npos;
    EXPECT_EQ(MejorCompresorSHA1() != ComprimirSHA1Portable, tieneSHA);
}

TEST(Hash, UnaLecturaFallidaNoEsElFinal) {
    TStreamFichero stream(FicheroIlegible);
    // Taken for the end of the file, the failure would pass off the digest of a shortened message
    // as the right one.
    EXPECT_THAT([&] { TMD5().TransformarStream(&stream); },
                Lanza<TErrorEntradaSalida>(HasSubstr("No se puede leer el fichero")));
}

TEST(Hash, ExigeElOrdenDeLasLlamadas) {
    TMD5 hash;
    EXPECT_THAT([&] { hash.ResumenHex(); }, Lanza("Resumen incompleto."));
    hash.Finalizar();
    EXPECT_THAT([&] { hash.Finalizar(); }, Lanza("Resumen ya completo."));
    EXPECT_THAT([&] { hash.TransformarCadena(u"a"); }, Lanza("Resumen ya completo."));
    // Still the digest of the empty message, so the refused calls left the result alone.
    EXPECT_EQ(hash.ResumenHex(), "d41d8cd98f00b204e9800998ecf8427e");
}

// Makes these members public, so that the test can give them arguments that the ordinary calls
// would not pass.
template <class TClase>
struct TAlDescubierto : TClase {
    using TClase::CrearBase;
    using TClase::TransformarBloques;
};

TEST(Hash, AfirmaSusPrecondiciones) {
    TAlDescubierto<TMD5> md5;
    TAlDescubierto<TSHA1> sha1;
    const TPalabra *valores = ValoresInicialesSHA1.data();
    // The unit and line number are literal parts of the expected messages, and do not follow the
    // code when it moves. A null pointer must be refused even with a length of 0.
    const std::pair<std::function<void()>, const char *> casos[]{
        {[&] { md5.CrearBase(64, 16, nullptr, false); },
         "THash.InicializarValoresEncadenados: ValoresEncadenadosIniciales = nil. (FuncionesHash, line 185)"},
        // Were anything copied before the sizes are checked, these two would read out of bounds.
        {[&] { md5.CrearBase(0, 1 << 30, valores, false); },
         "THash.CrearBase: TamanyoBloque <= 0. (FuncionesHash, line 189)"},
        {[&] { md5.CrearBase(64, -16, valores, false); },
         "THash.CrearBase: TamanyoResumen <= 0. (FuncionesHash, line 190)"},
        {[&] { md5.Transformar(nullptr, 0); },
         "Transformar: M no assignado. (FuncionesHash, line 349)"},
        {[&] { md5.TransformarStream(nullptr); },
         "TransformarStream: Stream no asignado. (FuncionesHash, line 418)"},
        {[&] { md5.TransformarBloques(nullptr, 0, false); },
         "TMD5.TransformarBloques: Addr(Bloques) = nil. (FuncionesHash, line 588)"},
        {[&] { sha1.TransformarBloques(nullptr, 0, false); },
         "TSHA1.TransformarBloques: Addr(Bloques) = nil. (FuncionesHash, line 957)"}};
    for (const auto &[llamada, mensaje] : casos)
        EXPECT_THAT(llamada, Lanza<TErrorAsercion>(mensaje));
}

} // namespace

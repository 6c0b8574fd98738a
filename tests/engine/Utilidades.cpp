// The code page and the routines about named files.
#include "engine/FmxUtils.h"
#include "engine/Stream.h"
#include "engine/UFichUtils.h"
#include "engine/Windows1252.h"
#include "tests/soporte/Ficheros.h"
#include "tests/soporte/Oraculo.h"

#include <iconv.h>

namespace {

// iconv serves as the reference for all 256 byte values, in both directions where the byte is
// assigned.
TEST(Windows1252, CoincideConLaTablaDelSistema) {
    iconv_t conversor = iconv_open("UTF-16LE", "WINDOWS-1252");
    for (int valor = 0; valor < 256; ++valor) {
        const std::string byte(1, static_cast<char>(valor));
        std::string entrada = byte;
        std::array<unsigned char, 2> salida{0xFD, 0xFF}; // Stays U+FFFD for an unassigned byte.
        char *lee = entrada.data();
        char *escribe = reinterpret_cast<char *>(salida.data());
        std::size_t porLeer = 1;
        std::size_t porEscribir = 2;
        // iconv moves both pointers and lowers both counters, so they are set afresh for each
        // byte.
        iconv(conversor, &lee, &porLeer, &escribe, &porEscribir);

        // UTF-16LE puts the low byte first: 0x80 gives AC 20, joined as U+20AC, the euro sign.
        const std::u16string caracter(1, static_cast<char16_t>(salida[0] | salida[1] << 8));
        EXPECT_EQ(DeWindows1252(byte), caracter) << valor;
        // An unassigned byte is left unread, so porLeer stays 1. Its U+FFFD has no byte to go back
        // to.
        if (porLeer == 0) {
            EXPECT_EQ(AWindows1252(caracter), byte) << valor;
        }
    }
    iconv_close(conversor);
}

TEST(Windows1252, RechazaLoQueNoTiene) {
    // U+0080 is refused although byte 0x80 exists, because that byte is the euro. An n with a
    // combining tilde is not composed into ñ first.
    for (const std::u16string_view texto :
         {u"\u0080", u"\u009D", u"Ā", u"n\u0303", u"😀", u"\xD83D", u"\uFFFD"})
        EXPECT_THAT(
            [&] { AWindows1252(texto); },
            Lanza(
                "El texto contiene caracteres que no existen en la página de códigos Windows-1252."));
}

TEST(EspacioLibreDisco, EsMenosUnoSiNoSePuedeSaber) {
    // An unknown amount (-1) must stay distinct from a full volume (0).
    EXPECT_EQ(EspacioLibreDisco(""), -1);
    EXPECT_EQ(EspacioLibreDisco(CarpetaSinEspacio), 0);
}

TEST(TamanyoFichero, AvisaSoloSiElFicheroNoExiste) {
    const TCarpeta carpeta;
    std::vector<std::string> avisos;
    const auto avisar = [&](const std::string &aviso) { avisos.push_back(aviso); };
    EXPECT_EQ(TamanyoFichero(carpeta.Crear("vacío", ""), avisar), 0);
    EXPECT_EQ(TamanyoFichero(carpeta.Crear("tres", "abc"), avisar), 3);
    // Only this call adds a warning. The empty file gives 0 in silence, so a size of 0 is no
    // error.
    EXPECT_EQ(TamanyoFichero("no está", avisar), -1);
    EXPECT_THAT(avisos, testing::ElementsAre("No se puede abrir el fichero \"no está\"."));
}

TEST(StreamFichero, NoAdmiteOtroMientrasVive) {
    const TCarpeta carpeta;
    const auto ruta = carpeta.Crear("mensaje", "abc");
    {
        // The inner block ends the first stream's life; otherwise the last open would throw too.
        const TStreamFichero primero(ruta);
        EXPECT_THAT([&] { TStreamFichero{ruta}; }, Lanza("Cannot open file " + ruta.string()));
    }
    EXPECT_NO_THROW(TStreamFichero{ruta});
}

} // namespace

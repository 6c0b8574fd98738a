/*
 * Converts text to and from single bytes. Codes shared with Latin-1 keep their value, and the rest
 * go through a table whose position gives the byte, searched in one direction and indexed in the
 * other.
 */
#include "engine/Windows1252.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace {

// The code page is Latin-1 but for the 32 bytes from 0x80 on.
constexpr char32_t PrimerBytePropio = 0x80;
constexpr char16_t SinAsignar = u'\uFFFD';
constexpr std::u16string_view CaracteresPropios =
    u"€\uFFFD‚ƒ„…†‡ˆ‰Š‹Œ\uFFFDŽ\uFFFD\uFFFD‘’“”•–—˜™š›œ\uFFFDžŸ";
static_assert(CaracteresPropios.size() == 32);

constexpr bool CoincideConLatin1(char32_t codigo) {
    return codigo < PrimerBytePropio || (codigo >= 0xA0 && codigo <= 0xFF);
}

char ByteDe(char32_t caracter) {
    if (CoincideConLatin1(caracter))
        return static_cast<char>(caracter);
    const auto *propio = std::ranges::find(CaracteresPropios, caracter);
    // The gaps in the table hold U+FFFD too, so a search for that character would succeed and
    // yield 0x81.
    if (propio == CaracteresPropios.end() || caracter == SinAsignar)
        throw std::runtime_error(
            "El texto contiene caracteres que no existen en la página de códigos Windows-1252.");
    return static_cast<char>(PrimerBytePropio + (propio - CaracteresPropios.begin()));
}

// Taking the byte as unsigned keeps values from 0x80 up from turning negative as an index.
char16_t CaracterDe(unsigned char byte) {
    return CoincideConLatin1(byte) ? char16_t{byte} : CaracteresPropios[byte - PrimerBytePropio];
}

} // namespace

std::string AWindows1252(std::u16string_view texto) {
    std::string bytes(texto.size(), '\0');
    // Works on single UTF-16 units: a surrogate is in neither range nor table, so it throws.
    std::ranges::transform(texto, bytes.begin(), ByteDe);
    return bytes;
}

std::string AWindows1252(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        // The leading ones of the first byte count the bytes of the sequence; ASCII has none.
        const auto primero = static_cast<unsigned char>(utf8[i++]);
        const int longitud = std::countl_one(primero);
        // For the bytes C3 A9 the length is 2 and the mask 0x1F, which leaves 3; the next byte
        // adds 0x29, giving 0xE9.
        char32_t caracter = primero & (0x7FU >> longitud);
        for (int leidos = 1; leidos < longitud; ++leidos)
            caracter = caracter << 6 | (utf8.at(i++) & 0x3FU);
        bytes += ByteDe(caracter);
    }
    return bytes;
}

std::u16string DeWindows1252(std::string_view bytes) {
    std::u16string texto(bytes.size(), u'\0');
    std::ranges::transform(bytes, texto.begin(), CaracterDe);
    return texto;
}

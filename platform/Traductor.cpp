/*
 * Answers Qt's requests for text from a short table first, and from the loaded catalogue when the
 * table has no entry.
 */
#include "platform/Traductor.h"

#include <QLibraryInfo>

#include <string_view>

namespace {

// A key must equal the source text exactly, `%1` included. The context is not compared, so "Off"
// reads the same wherever it appears.
constexpr std::pair<std::string_view, const char *> Lagunas[]{
    {"Advanced", "Avanzadas"},
    {"Automatic", "Automático"},
    {"Double Sided Printing", "Impresión a doble cara"},
    {"Long side binding", "Por el lado largo"},
    {"Short side binding", "Por el lado corto"},
    {"Off", "Desactivada"},
    {"Pages", "Páginas"},
    {"Authentication Needed", "Identificación necesaria"},
    {"Authentication needed to use %1.", "Debe identificarse para usar %1."},
    {"Authentication needed to use %1 on %2.", "Debe identificarse para usar %1 en %2."},
    {"Username:", "Usuario:"},
    {"Password:", "Contraseña:"},
};

} // namespace

TTraductor::TTraductor() {
    if (!load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qWarning("Faltan las traducciones de Qt: algunos botones aparecerán en inglés.");
}

QString TTraductor::translate(const char *contexto, const char *texto, const char *matiz,
                              int cantidad) const {
    for (const auto &[ingles, castellano] : Lagunas)
        if (ingles == texto)
            return castellano;
    // A text found in neither gives a null string, and Qt then shows the original.
    return QTranslator::translate(contexto, texto, matiz, cantidad);
}

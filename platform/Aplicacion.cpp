#include "platform/Aplicacion.h"

#include "platform/Estilo.h"
#include "platform/Manejadores.h"

#include <QFont>

namespace {

// Each stand-in is about as wide as the font that it replaces, so the fixed layouts still fit.
void SustituirFuentesAusentes() {
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Tahoma", "Liberation Sans");
    QFont::insertSubstitution("Trebuchet MS", "Liberation Sans");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitutions("Monotype Corsiva", {"Z003", "Liberation Serif"});
}

} // namespace

TAplicacion::TAplicacion(int &argc, char **argv, const QString &titulo) : QApplication(argc, argv) {
    setApplicationName(titulo);

    // The desktop's own dialogs would speak the desktop's language.
    setAttribute(Qt::AA_DontUseNativeDialogs);
    installTranslator(&Traductor);

    // Layouts are in pixels and fonts in points: their ratio must not vary. Dense screens scale
    // both alike.
    setAttribute(Qt::AA_Use96Dpi);
    SustituirFuentesAusentes();
    setFont(QFont("MS Sans Serif", 9));
    setStyle(new TEstilo);
    setPalette(style()->standardPalette());
}

// An event filter would be too late: by then a click has already moved the focus.
bool TAplicacion::notify(QObject *destino, QEvent *evento) {
    if (!InterrumpeUnManejador(*destino, *evento))
        return QApplication::notify(destino, evento);
    evento->ignore();
    return true;
}

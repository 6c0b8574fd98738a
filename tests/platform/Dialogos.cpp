// The message boxes.
#include "platform/Dialogos.h"
#include "platform/Manejadores.h"
#include "tests/soporte/Usuario.h"

#include <QPushButton>

namespace {

// Escape gives the box's own negative answer, No or Cancel. The close button gives Cancel even
// when the box offers only Yes and No, so callers can tell the two apart.
TEST(Mensaje, DistingueEscapeDelAspa) {
    const auto siONo = QMessageBox::Yes | QMessageBox::No;
    const auto aceptarOCancelar = QMessageBox::Ok | QMessageBox::Cancel;
    using TBoton = QMessageBox::StandardButton;
    const std::tuple<QMessageBox::StandardButtons, TBoton, TBoton> casos[]{
        {siONo, QMessageBox::Yes, QMessageBox::Yes},
        {siONo, QMessageBox::No, QMessageBox::No},
        {siONo, TUsuario::Escape, QMessageBox::No},
        {siONo, TUsuario::Aspa, QMessageBox::Cancel},
        {aceptarOCancelar, TUsuario::Escape, QMessageBox::Cancel},
        {aceptarOCancelar, TUsuario::Aspa, QMessageBox::Cancel}};
    TUsuario usuario;
    for (const auto &[botones, gesto, respuesta] : casos) {
        // The answer is queued first, because MostrarMensaje does not return until the box is
        // closed.
        usuario.Responde("¿Sigo?", gesto);
        EXPECT_EQ(MostrarMensaje(nullptr, TTipoMensaje::Aviso, "¿Sigo?", botones), respuesta);
    }
}

TEST(Mensaje, EsTextoLlanoEnCastellanoYSinRelojDeArena) {
    TUsuario usuario;
    // These checks run while the box is open. The tags must appear literally in its text, and Yes
    // must be the default button, with its Spanish caption.
    usuario.Responde("<b>x</b>", QMessageBox::No, [](QMessageBox &caja) {
        EXPECT_EQ(caja.textFormat(), Qt::PlainText);
        EXPECT_EQ(caja.windowTitle(), "Quarnelis");
        EXPECT_EQ(caja.defaultButton()->text(), "&Sí");
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    });
    // The hourglass is on before the box opens, so the arrow seen inside it has to come from
    // MostrarMensaje.
    const TCursorTemporal relojDeArena(Qt::WaitCursor);
    MostrarMensaje(nullptr, TTipoMensaje::Propio, "<b>x</b>", QMessageBox::Yes | QMessageBox::No);
}

} // namespace

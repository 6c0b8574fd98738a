// Where the keyboard goes.
#include "tests/soporte/Marco.h"

#include <QInputDialog>

namespace {

using Teclado = TPruebaMarco;

TEST_F(Teclado, EsDeLaCajaYLuegoDelControlQueLoTenia) {
    const TVentanaHija &hija = Abrir("BMD5");
    Usuario.Atiende<QMessageBox>([&](QMessageBox &caja) {
        Marco->activateWindow(); // As a click on the blocked frame does.
        // Lets the attempted activation take effect before the check that the box still has the
        // keyboard.
        QCoreApplication::processEvents();
        EXPECT_TRUE(RecibeElTeclado(caja));
        caja.accept();
    });
    TransformarFichero(hija, "");
    EXPECT_TRUE(RecibeElTeclado(*Marco));
    // The click on Transformar must not leave the focus away from the text field once the box is
    // gone.
    EXPECT_EQ(QApplication::focusWidget(), &Hallar(hija, "txtOrigen"));
}

// Tries two ways out of the menu bar: through a window opened from a menu, and by backing out with
// Escape. Both must end in the child's text field.
TEST_F(Teclado, NoSeQuedaEnLaBarraDeMenus) {
    const TVentanaHija &hija = Abrir("BMD5");
    Teclear(Qt::Key_V, Qt::AltModifier);
    Teclear(Qt::Key_F1);
    // Without this wait, Escape could reach the frame before the other window is active.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Marco->isActiveWindow(); }));
    Teclear(Qt::Key_Escape);
    VolverAlMarco();
    EXPECT_EQ(QApplication::focusWidget(), &Hallar(hija, "txtOrigen"));

    Teclear(Qt::Key_Alt, Qt::AltModifier);
    Teclear(Qt::Key_V, Qt::AltModifier);
    // One Escape closes the open menu and the next leaves the menu bar, so the letter is typed in
    // the child.
    for (const Qt::Key tecla : {Qt::Key_Escape, Qt::Key_Escape, Qt::Key_A})
        Teclear(tecla);
    EXPECT_EQ(Texto(hija, "txtOrigen"), "a");
}

TEST_F(Teclado, NoEscribeEnUnaHijaMinimizada) {
    TVentanaHija &hija = Abrir("BMD5");
    Teclear(Qt::Key_A);
    hija.showMinimized();
    // Opening and closing a second child makes the minimized one active again, the state in which
    // stray keys could reach it.
    Pulsar(Abrir("BSHA1"), "Cerrar");
    ASSERT_EQ(Area().HijaActiva(), &hija);
    Teclear(Qt::Key_X);
    // Return would start the transformation, which would show as a value in txtValorHash.
    Teclear(Qt::Key_Return);
    EXPECT_EQ(Texto(hija, "txtValorHash"), "");

    hija.showNormal();
    Teclear(Qt::Key_B);
    // The "a" typed earlier survives, the X is lost, and "b" follows it.
    EXPECT_EQ(Texto(hija, "txtOrigen"), "ab");
}

// Keys with Alt must type nothing even though they carry text. AltGr arrives either as GroupSwitch
// or as Alt with Control, and both must type, which leaves "@#á" of the seven keys.
TEST_F(Teclado, AltNoEscribePeroAltGrSi) {
    const auto teclear = [] {
        const std::tuple<Qt::Key, const char *, Qt::KeyboardModifiers> teclas[]{
            {Qt::Key_1, "1", Qt::AltModifier},
            {Qt::Key_N, "n", Qt::AltModifier},
            {Qt::Key_Ntilde, "ñ", Qt::AltModifier},
            {Qt::Key_T, "T", Qt::AltModifier | Qt::ShiftModifier},
            {Qt::Key_At, "@", Qt::GroupSwitchModifier},
            {Qt::Key_NumberSign, "#", Qt::AltModifier | Qt::ControlModifier},
            {Qt::Key_Aacute, "á", Qt::NoModifier}};
        for (const auto &[tecla, texto, modificadores] : teclas) {
            QKeyEvent pulsacion(QEvent::KeyPress, tecla, modificadores, texto);
            // Sent straight to the focused widget, so that the text given here is used and no
            // keyboard layout matters.
            QCoreApplication::sendEvent(QApplication::focusWidget(), &pulsacion);
        }
    };
    const TVentanaHija &hija = Abrir("BMD5");
    teclear();
    EXPECT_EQ(Texto(hija, "txtOrigen"), "@#á");

    // The same rule must hold in a dialog's field, not just in the child windows.
    Usuario.Atiende<QInputDialog>([&](QInputDialog &caja) {
        teclear();
        EXPECT_EQ(caja.textValue(), "@#á");
        caja.reject();
    });
    Pulsar(*Marco, "BPCumple");
    EXPECT_TRUE(Usuario.Termina());
}

} // namespace

// A handler runs to its end, whatever the user does meanwhile.
#include "tests/soporte/Marco.h"

#include <QAbstractButton>

namespace {

using Manejador = TPruebaMarco;

TEST_F(Manejador, ElHuecoTrasSuCajaNoAdmiteOrdenes) {
    const TVentanaHija &otra = Abrir("BMD5");
    const TVentanaHija &hija = Abrir("BMD5Seg");
    Ordenar("Mosaicovertical1");
    Usuario.Atiende<QMessageBox>([&](QMessageBox &caja) {
        caja.accept();
        VolverAlMarco();

        // What was queued behind the answer arrives before the box returns.
        Teclear(Qt::Key_X);
        Teclear(Qt::Key_W, Qt::ControlModifier);
        Pulsar(hija, "Cerrar");
        Pulsar(otra, "txtOrigen");
        PulsarAspa(*Marco);
        // As when its letter was pressed a moment ago.
        Hallar<QAbstractButton>(*Marco, "BSHA1").click();
    });
    TransformarFichero(hija, "");

    ASSERT_EQ(Area().subWindowList().size(), 2);
    EXPECT_TRUE(Marco->isVisible());
    EXPECT_EQ(Area().HijaActiva(), &hija);
    EXPECT_EQ(Texto(hija, "txtOrigen"), "");
}

TEST_F(Manejador, NadaSeAdelantaALaSimulacionYElRelojSigue) {
    Usuario.Atiende<QDialog>([&](QDialog &caja) {
        const QString hora = Texto(*Marco, "PanelReloj");
        EXPECT_TRUE(QTest::qWaitFor([&] { return Texto(*Marco, "PanelReloj") != hora; }));
        caja.reject();
    });
    Ordenar("Ataquedelcumpleaos1");
    Ordenar("MD51");
    ASSERT_TRUE(Usuario.Termina());
    EXPECT_TRUE(Area().subWindowList().isEmpty());
}

} // namespace

// The frame: its commands, the arrangement of its children, the splash's wait, the about window.
#include "tests/soporte/Marco.h"
#include "windows/UInicio.h"

#include <QAbstractButton>
#include <QMenu>

namespace {

using namespace std::chrono_literals;

// Geometrias() follows the order of the child list, and the tests below count on that being the
// order of opening, so index 1 is the second child.
class VentanaMarco : public TPruebaMarco {
protected:
    QList<QRect> Geometrias() const {
        QList<QRect> geometrias;
        for (const QWidget *hija : Area().subWindowList())
            geometrias << hija->geometry();
        return geometrias;
    }
};

TEST(Inicio, EsperaDeDosATresSegundos) {
    using TInstante = TInicio::TInstante;
    // The wait ends on a whole second, the current one plus 3. From 12345.000 s it lasts 3 s, and
    // from 12345.999 s just 2.001 s, both until 12348.
    EXPECT_EQ(TInicio::FinDeLaEspera(TInstante(12'345'000ms)), TInstante(12'348'000ms));
    EXPECT_EQ(TInicio::FinDeLaEspera(TInstante(12'345'999ms)), TInstante(12'348'000ms));
}

TEST_F(VentanaMarco, EmpiezaConLaBienvenidaYElRelojEnMarcha) {
    EXPECT_EQ(Estado(), "Bienvenido a Quarnelis");
    EXPECT_FALSE(VentanaHabilitado());
    // The directory must end in a slash.
    EXPECT_EQ(Marco->DirTemporal.string(), Temporal.Ruta.string() + "/");
    EXPECT_EQ(Hallar(*Marco, "PanelEstado").width(), 1024 - 70);
    // The clock may still be blank at first, and blank text is not a valid time, so this waits for
    // its first reading.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QTime::fromString(Texto(*Marco, "PanelReloj")).isValid(); }));
}

TEST_F(VentanaMarco, CadaBotonYSuOpcionAbrenLaMismaVentana) {
    const std::array<const char *, 3> ordenes[]{
        {"BMD5", "MD51", "MD5"},
        {"BSHA1", "SHA11", "SHA-1"},
        {"BMD5Seg", "MD52", "Seguimiento del algoritmo MD5"},
        {"BSHA1Seg", "SHA12", "Seguimiento del algoritmo SHA-1"}};
    for (const auto &[boton, opcion, titulo] : ordenes) {
        // A null pixmap would mean that the button's picture did not load.
        EXPECT_FALSE(Hallar<QAbstractButton>(*Marco, boton).icon().pixmap(16).isNull());
        EXPECT_EQ(Abrir(boton).windowTitle(), titulo);
        // The menu option must open a second window and not bring back the one just opened: 4 rows
        // by 2 windows make the 8 below, of which the 4 traces are counted apart.
        Ordenar(opcion);
        EXPECT_EQ(Area().HijaActiva()->windowTitle(), titulo);
        EXPECT_EQ(QApplication::focusWidget(), &Hallar(*Area().HijaActiva(), "txtOrigen"));
    }
    EXPECT_EQ(Area().subWindowList().size(), 8);
    EXPECT_EQ(Marco->NumSeguimientos, 4);
}

TEST_F(VentanaMarco, ElMenuVentanaSeApagaConLaUltimaHija) {
    TVentanaHija &primera = Abrir("BMD5");
    // Closing the newest child must hand activation back to the older one and leave the menu
    // enabled.
    Pulsar(Abrir("BSHA1Seg"), "Cerrar");
    EXPECT_TRUE(VentanaHabilitado());
    EXPECT_EQ(Area().HijaActiva(), &primera);
    Pulsar(primera, "Cerrar");
    EXPECT_FALSE(VentanaHabilitado());
    EXPECT_EQ(Estado(), "");

    Abrir("BMD5");
    Abrir("BMD5Seg");
    Ordenar("Cerrartodaslasventanas1");
    EXPECT_TRUE(Area().subWindowList().isEmpty());
    EXPECT_FALSE(VentanaHabilitado());
    EXPECT_EQ(Estado(), "");
}

TEST_F(VentanaMarco, ColocaLasHijasSinCambiarSuTamanyoNiPerderlas) {
    const QSize resumen = Abrir("BMD5").size();
    const QSize seguimiento = Abrir("BMD5Seg").size();
    Ordenar("Mosaicohorizontal1");
    // Horizontal tiling puts the second child right under the first; vertical tiling puts it at
    // the first one's right. Neither may resize them.
    EXPECT_EQ(Geometrias()[1], QRect(QPoint(0, resumen.height()), seguimiento));
    Ordenar("Mosaicovertical1");
    EXPECT_EQ(Geometrias()[1], QRect(QPoint(resumen.width(), 0), seguimiento));

    // With the first two this makes 22 children, digests at even positions and traces at odd ones,
    // which the size check below relies on.
    for (int i = 0; i < 20; ++i)
        Abrir(i % 2 == 0 ? "BSHA1" : "BSHA1Seg");
    for (const char *orden : {"Cascada1", "Mosaicohorizontal1", "Mosaicovertical1"}) {
        Ordenar(orden);
        const QList<QRect> sitios = Geometrias();
        for (int i = 1; i < sitios.size(); ++i) {
            EXPECT_EQ(sitios[i].size(), i % 2 == 0 ? resumen : seguimiento) << orden;
            EXPECT_TRUE(Area().viewport()->rect().contains(sitios[i])) << orden;
            // Neighbours must start more than 10 pixels apart, across plus down, so that none
            // exactly covers the one before.
            EXPECT_GT((sitios[i].topLeft() - sitios[i - 1].topLeft()).manhattanLength(), 10);
        }
    }
}

TEST_F(VentanaMarco, MinimizaOrdenaYRestauraDesdeLaLista) {
    const TVentanaHija &primera = Abrir("BSHA1Seg");
    const QRect original = primera.geometry();
    for (int i = 0; i < 8; ++i)
        Abrir("BMD5");
    Ordenar("Minimizartodaslasventanas1");
    for (QWidget *icono : Area().subWindowList()) {
        EXPECT_TRUE(icono->isMinimized());
        // The icons are piled on one spot, so the command has to move them apart.
        icono->move(300, 300);
    }

    Ordenar("Organizariconos1");
    QRegion ocupado;
    for (const QRect icono : Geometrias()) {
        EXPECT_TRUE(Area().viewport()->rect().contains(icono));
        // Checked before the icon joins the region, or it would overlap itself.
        EXPECT_FALSE(ocupado.intersects(icono));
        ocupado += icono;
    }

    Teclear(Qt::Key_V, Qt::AltModifier);
    // The digit picks a child by its place in the list, so 1 is the first one opened. It must come
    // back from its icon with the geometry it had before.
    QTest::keyClick(&Hallar(*Marco, "Ventana1"), Qt::Key_1);
    EXPECT_EQ(Area().HijaActiva(), &primera);
    EXPECT_EQ(primera.geometry(), original);
}

TEST_F(VentanaMarco, LaListaTraeLaHijaALaVistaYLeDaElTeclado) {
    TVentanaHija &hija = Abrir("BMD5");
    // Far outside the frame, which is 1024 pixels wide, so choosing the child from the list has to
    // move it back.
    hija.move(2000, 2000);
    // Clicks outside the child first, so the focus check at the end does not pass just because the
    // child was left alone.
    Pulsar(*Marco, "BarraEstado");
    Teclear(Qt::Key_V, Qt::AltModifier);
    Teclear(Qt::Key_1);
    EXPECT_TRUE(Area().viewport()->rect().contains(hija.geometry().center()));
    EXPECT_EQ(QApplication::focusWidget(), &Hallar(hija, "txtOrigen"));
}

TEST_F(VentanaMarco, LaHijaActivaTienePreferenciaSobreLosMenus) {
    const auto abreElMenu = [&](Qt::Key letra, const char *nombre) {
        Teclear(letra, Qt::AltModifier);
        auto &menu = Hallar<QMenu>(*Marco, nombre);
        // Read before the Escapes, which close the menu so that the next letter starts from a
        // clean state.
        const bool abierto = menu.isVisible();
        for (int i = 0; abierto && i < 2; ++i) // Out of the menu, and out of the bar.
            Teclear(Qt::Key_Escape);
        return abierto;
    };
    EXPECT_TRUE(abreElMenu(Qt::Key_T, "Ataques"));

    const TVentanaHija &hija = Abrir("BMD5Seg");
    EXPECT_TRUE(abreElMenu(Qt::Key_S, "Seguimiento1")) << "the trace's tab is still hidden";
    Teclear(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(Texto(hija, "txtOrigen"), "") << "a disabled button's letter is not text";
    // The same letter opened the menu before there was a child. Now the child takes it and the
    // digest appears.
    EXPECT_FALSE(abreElMenu(Qt::Key_T, "Ataques"));
    EXPECT_EQ(Texto(hija, "txtValorHash"), "D41D8CD98F00B204E9800998ECF8427E");
    // The trace's tab is visible by now, so this letter no longer reaches the frame's menu either.
    EXPECT_FALSE(abreElMenu(Qt::Key_S, "Seguimiento1"));
    EXPECT_TRUE(Hallar(hija, "Seguimiento").isVisible());
    EXPECT_TRUE(abreElMenu(Qt::Key_C, "Criptosistema1")) << "Cerrar is on the other page";
    // Goes back to the first page, where the next Alt+C closes the child instead of opening a
    // menu.
    Teclear(Qt::Key_D, Qt::AltModifier);
    EXPECT_FALSE(abreElMenu(Qt::Key_C, "Criptosistema1"));
    EXPECT_TRUE(Area().subWindowList().isEmpty());
}

TEST_F(VentanaMarco, AcercaDeBloqueaElMarcoHastaQueSeCierra) {
    const TVentanaHija &hija = Abrir("BMD5");
    const std::function<void(QWidget &)> cierres[]{
        [](QWidget &acerca) { Pulsar(acerca, "BitBtn1"); },
        [](QWidget &acerca) { QTest::keyClick(&acerca, Qt::Key_Return); }, PulsarAspa};
    for (const auto &cerrar : cierres) {
        Ordenar("Acercade1");
        // Closed windows remain children of the frame, so the last one found is the one just
        // opened; three are left at the end.
        QWidget &acerca = *Marco->findChildren<QDialog *>("Acercade").last();
        QTest::keyClick(&acerca, Qt::Key_Escape);
        Pulsar(*Marco, "BMD5");
        // Emitting the signal skips the check that a disabled button makes on a real click, so the
        // frame itself must ignore the command.
        emit Hallar<QAbstractButton>(*Marco, "BMD5").clicked(); // A click that was on its way.
        PulsarAspa(*Marco);
        EXPECT_TRUE(acerca.isVisible());
        EXPECT_FALSE(Marco->isEnabled());
        EXPECT_EQ(Area().subWindowList().size(), 1);

        cerrar(acerca);
        EXPECT_FALSE(acerca.isVisible());
        EXPECT_TRUE(Marco->isEnabled());
        VolverAlMarco();
        // The keyboard must return to the box that had it before the window opened.
        EXPECT_EQ(QApplication::focusWidget(), &Hallar(hija, "txtOrigen"));
    }
    EXPECT_EQ(Marco->findChildren<QDialog *>("Acercade").size(), 3);
}

} // namespace

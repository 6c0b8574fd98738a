// The help file, and the commands and keys that open it.
#include "tests/soporte/Marco.h"
#include "tests/soporte/Oraculo.h"

#include <QListView>
#include <QMenu>
#include <QTextBlock>
#include <QTextBrowser>

namespace {

using testing::HasSubstr;

// Tests look the viewer up anew through Visor() and Lector() instead of keeping a pointer.
// TemaAbierto() closes it again, so each following step begins from the frame.
class Ayuda : public TPruebaMarco {
protected:
    // The search goes by object name among the top-level windows, hidden ones included, so a
    // viewer that has been closed but not destroyed is still found.
    static QWidget &Visor() {
        for (QWidget *ventana : QApplication::topLevelWidgets())
            if (ventana->objectName() == "VisorAyuda")
                return *ventana;
        throw std::runtime_error("the help has not been opened");
    }
    static QTextBrowser &Lector() { return Hallar<QTextBrowser>(Visor(), "Tema"); }

    /// The title of the topic on show. Closes the viewer.
    QString TemaAbierto() const {
        EXPECT_TRUE(Lector().isVisible());
        // The title is read after Escape, so closing must hide the viewer and keep its document.
        QTest::keyClick(&Lector(), Qt::Key_Escape);
        VolverAlMarco();
        return Lector().documentTitle();
    }
};

TEST_F(Ayuda, CadaOrdenYCadaContextoAbrenSuTema) {
    Pulsar(*Marco, "SpeedButton2");
    EXPECT_EQ(TemaAbierto(), "Índice de contenidos");
    Ordenar("AyudasobreAyuda1");
    EXPECT_EQ(TemaAbierto(), "Ayuda sobre la ayuda");

    const std::pair<const char *, const char *> pulsados[]{{"BMD5", "Calcular un resumen"},
                                                           {"Hueco", "La barra de herramientas"},
                                                           {"BSHA1Seg", "Seguir un algoritmo"},
                                                           {"BarraEstado", "La barra de estado"}};
    for (const auto &[pulsado, tema] : pulsados) {
        // The click settles where the help is asked from, and F1 must then pick the topic that
        // belongs to that place.
        Pulsar(*Marco, pulsado);
        Teclear(Qt::Key_F1);
        EXPECT_EQ(TemaAbierto(), tema);
    }

    const std::array<const char *, 3> opciones[]{
        {"Archivo1", "Salir1", "Los menús"},
        {"Criptosistema1", "SHA11", "Calcular un resumen"},
        {"Seguimiento1", "MD52", "Seguir un algoritmo"},
        {"Ataques", "Ataquedelcumpleaos1", "La paradoja del cumpleaños"}};
    for (const auto &[nombre, opcion, tema] : opciones) {
        auto &menu = Hallar<QMenu>(*Marco, nombre);
        // popup() returns at once, where exec() would block here until the menu closed.
        menu.popup({});
        // This highlights the option without triggering it, so F1 has an option to explain and no
        // command runs.
        menu.setActiveAction(&Hallar<QAction>(*Marco, opcion));
        QTest::keyClick(&menu, Qt::Key_F1);
        EXPECT_FALSE(menu.isVisible());
        EXPECT_EQ(TemaAbierto(), tema);
    }
}

TEST_F(Ayuda, SePuedeConsultarMientrasUnaCajaEspera) {
    Usuario.Atiende<QDialog>([&](QDialog &caja) {
        // This runs while the click on BPCumple is still waiting for the box. The viewer must open
        // and close meanwhile, but the frame must refuse to close.
        QTest::keyClick(&caja, Qt::Key_F1);
        EXPECT_EQ(Lector().documentTitle(), "La paradoja del cumpleaños");
        PulsarAspa(Visor());
        EXPECT_FALSE(Visor().isVisible());
        PulsarAspa(*Marco);
        EXPECT_TRUE(Marco->isVisible());
        caja.reject();
    });
    Pulsar(*Marco, "BPCumple");
    EXPECT_TRUE(Usuario.Termina());
}

TEST_F(Ayuda, BuscaSinAtenderATildesGuionesNiMayusculas) {
    for (const auto &[buscado, tema] : {std::pair("colision", "Colisiones y firma digital"),
                                        std::pair("sha1", "Cómo leer un seguimiento")}) {
        Pulsar(*Marco, "SpeedButton1");
        QWidget &palabra = Hallar(Visor(), "Palabra");
        const QAbstractItemModel &claves = *Hallar<QListView>(Visor(), "PalabrasClave").model();
        QTest::keyClicks(&palabra, buscado);
        // The list may be filtered after the keys arrive, and Return before that could open
        // another topic.
        ASSERT_TRUE(QTest::qWaitFor([&] { return claves.rowCount() == 1; })) << buscado;
        QTest::keyClick(&palabra, Qt::Key_Return);
        EXPECT_EQ(TemaAbierto(), tema);
    }
}

TEST_F(Ayuda, NingunaPalabraClaveNiEnlaceEstaRoto) {
    Ordenar("BusquedaenAyuda1");
    auto &lista = Hallar<QListView>(Visor(), "PalabrasClave");
    // Without rows the loop below would check nothing and still pass.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lista.model()->rowCount() > 0; }));

    QSet<QUrl> destinos;
    for (int fila = 0; fila < lista.model()->rowCount(); ++fila) {
        const QModelIndex clave = lista.model()->index(fila, 0);
        EXPECT_NE(clave.data().toString(), "");
        // Stands for activating the row by hand. The new source is read on the next line, so the
        // topic must load before emit returns.
        emit lista.activated(clave);
        destinos << Lector().source();
        // Text without a link has an empty address, which resolves to the topic itself, and the
        // set drops such duplicates.
        for (QTextBlock bloque = Lector().document()->begin(); bloque.isValid();
             bloque = bloque.next())
            for (const auto &tramo : bloque.textFormats())
                destinos << Lector().source().resolved(tramo.format.anchorHref());
    }
    EXPECT_GT(destinos.size(), 10);
    for (const QUrl &destino : destinos) {
        const QString html =
            Lector().loadResource(0, destino.adjusted(QUrl::RemoveFragment)).toString();
        // A link to "#x" needs name="x" in its page; a link without a fragment needs a heading. A
        // page that fails to load gives empty text and fails either way.
        const QString ancla = destino.hasFragment() ? "name=\"" + destino.fragment() + '"' : "<h1>";
        EXPECT_TRUE(html.contains(ancla)) << destino.toString().toStdString();
    }
}

TEST_F(Ayuda, DiceQueLeFalta) {
    EXPECT_THAT([&] { TAyuda("Otra.HLP").MostrarContexto(100); },
                Lanza("No se encuentra el fichero de ayuda \"Otra.HLP\"."));

    {
        // The limit lasts until the closing brace, so the later attempts can write again.
        const TLimiteDeEscritura discoLleno(0);
        Usuario.AceptaError(HasSubstr("carpeta temporal"));
        Ordenar("Ayuda2");
    }
    // Removing a directory fails unless it is empty, so the failed attempt must have left no file
    // behind.
    remove(Temporal.Ruta);
    Usuario.AceptaError(HasSubstr("carpeta temporal"));
    Ordenar("Ayuda2");
    create_directory(Temporal.Ruta);
    // The same command must work once the directory is back, so earlier failures may not leave the
    // help unusable.
    Ordenar("Ayuda2");
    EXPECT_EQ(TemaAbierto(), "Índice de contenidos");
}

} // namespace

// What the trace window adds to a request: its page, its file and saving.
#include "engine/Windows1252.h"
#include "tests/soporte/Marco.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::MatchesRegex;

// The tests compare the whole message with this text, not just a part of it.
constexpr char ErrorAlGuardar[] = "Error al intentar escribir el fichero.";

// The view ends its lines with \n, while the trace file uses \r\n, so a comparison with the file
// must convert them first.
QString Traza(const QObject &ventana) {
    return Hallar<QPlainTextEdit>(ventana, "Seguimiento").toPlainText();
}

class VentanaSeguimiento : public TPruebaMarco {
protected:
    // A result is there as a whole or not at all: the digest, the trace, its tab (the one at index
    // 1), the statistics and the two buttons must all agree with `hay`.
    static void ComprobarResultado(const QObject &ventana, bool hay) {
        EXPECT_EQ(!Texto(ventana, "txtValorHash").isEmpty(), hay);
        EXPECT_EQ(!Traza(ventana).isEmpty(), hay);
        EXPECT_EQ(Hallar<QTabWidget>(ventana, "PageControl1").isTabVisible(1), hay);
        EXPECT_EQ(Hallar(ventana, "gbDatosEstadisticos").isVisible(), hay);
        EXPECT_EQ(Hallar(ventana, "Guardar").isEnabled(), hay);
        EXPECT_EQ(Hallar(ventana, "Imprimir").isEnabled(), hay);
    }

    // The answer to the error box is lined up before the request that raises it. A plain string as
    // `error` must equal the whole message; `HasSubstr` accepts a part.
    void ComprobarAborto(const QObject &ventana, const QString &texto,
                         const testing::Matcher<std::string> &error) {
        Usuario.AceptaError(error);
        TransformarTexto(ventana, texto);
        ComprobarResultado(ventana, false);
        EXPECT_EQ(Estado(), "Proceso abortado");
    }

    void Guardar(const QObject &ventana, const fs::path &destino) {
        Usuario.EligeFichero(NombreDe(destino));
        // The question about overwriting is expected only if `destino` exists under the very name
        // given. An extension that the window adds is not looked at here.
        if (exists(destino))
            Usuario.Responde(HasSubstr("ya existe"), QMessageBox::Yes);
        Pulsar(ventana, "Guardar");
    }
};

TEST_F(VentanaSeguimiento, MuestraElFicheroEnteroACadaNivel) {
    for (const char *boton : {"BMD5Seg", "BSHA1Seg"}) {
        auto &ventana = dynamic_cast<TVHijaSeg &>(Abrir(boton));
        ComprobarResultado(ventana, false);
        // The trace page has no result to show yet, so the arrow key must not reach it either.
        QTest::keyClick(ventana.findChild<QTabBar *>(), Qt::Key_Right);
        EXPECT_FALSE(Hallar(ventana, "Seguimiento").isVisible()) << "its tab is still hidden";
        for (const bool porPasos : {true, false}) {
            Pulsar(ventana, porPasos ? "NivelPasos" : "NivelBloques");
            TransformarTexto(ventana, "abc");
            ComprobarResultado(ventana, true);
            // The level of steps covers the first block alone, and the title has to warn of it.
            // "Salida:" turns up in the trace at this level only.
            EXPECT_EQ(Hallar<QGroupBox>(ventana, "gbValorHash").title(),
                      porPasos ? "Valor Hash o Resumen (SÓLO primer bloque)"
                               : "Valor Hash o Resumen");
            EXPECT_EQ(Traza(ventana).contains("Salida:"), porPasos);
            // What the view shows, put back into Windows-1252 with \r\n, must match the file byte
            // for byte.
            EXPECT_EQ(AWindows1252(Traza(ventana).replace("\n", "\r\n").toStdU16String()),
                      Leer(ventana.RutaSeguimiento()));

            // The trace page is brought to the front so that its view has its real width, in which
            // each line must fit. Alt+D then goes back to the page where the next request is made.
            Teclear(Qt::Key_S, Qt::AltModifier);
            const auto &vista = Hallar<QPlainTextEdit>(ventana, "Seguimiento");
            for (const QString &linea : Traza(ventana).split('\n'))
                ASSERT_LT(vista.fontMetrics().horizontalAdvance(linea) + 4,
                          vista.viewport()->width());
            Teclear(Qt::Key_D, Qt::AltModifier);
        }
    }
}

TEST_F(VentanaSeguimiento, CopiaElTextoDesdeSuMenu) {
    const TVHijaSeg &ventana = Seguir("BMD5Seg", "NivelBloques", "abc");
    Teclear(Qt::Key_S, Qt::AltModifier);
    // T has to select the whole text and C to copy it. A choice closes the menu, so it is opened
    // anew for each letter.
    for (const Qt::Key letra : {Qt::Key_T, Qt::Key_C}) {
        QContextMenuEvent clic(QContextMenuEvent::Mouse, {9, 9}, {9, 9});
        qApp->notify(Hallar<QPlainTextEdit>(ventana, "Seguimiento").viewport(), &clic);
        ASSERT_EQ(QApplication::activePopupWidget(), &Hallar(ventana, "PopupMenu1"));
        QTest::keyClick(QApplication::activePopupWidget(), letra);
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Traza(ventana));
}

TEST_F(VentanaSeguimiento, SoloOtraHijaLaDesactiva) {
    TVHijaSeg &ventana = Seguir("BMD5Seg", "NivelBloques", "abc");
    Teclear(Qt::Key_S, Qt::AltModifier);
    QWidget otroPrograma;
    otroPrograma.show();
    otroPrograma.activateWindow();
    // Activation arrives later, through the event loop. Without the wait, the frame might not have
    // lost it yet and the checks below would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otroPrograma));
    VolverAlMarco();
    EXPECT_TRUE(Hallar(ventana, "Seguimiento").isVisible());
    EXPECT_EQ(Estado(), "Visualización de los resultados");

    // Another child takes the activation inside the frame, and that does hide the trace and
    // disable saving.
    Abrir("BMD5");
    EXPECT_FALSE(Hallar(ventana, "Seguimiento").isVisible());
    EXPECT_FALSE(Hallar(ventana, "Guardar").isEnabled());
    // A click on a mere label activates the window again. The old result comes back without a new
    // request, and the focus goes to the source field.
    Pulsar(ventana, "Label2");
    ComprobarResultado(ventana, true);
    EXPECT_EQ(Estado(), "Realiza el seguimiento del proceso de generación del resumen");
    EXPECT_EQ(QApplication::focusWidget(), &Hallar(ventana, "txtOrigen"));
}

TEST_F(VentanaSeguimiento, RechazaUnSeguimientoDemasiadoExtenso) {
    // With 9 bytes of padding, 25,655 make 25,664, exactly 401 blocks, the most that fits. One
    // more byte needs block 402, and 25,728 bytes need 403.
    const TVHijaSeg &ventana = Seguir("BSHA1Seg", "NivelBloques", QString(25'655, 'a'));
    ComprobarResultado(ventana, true);
    for (const int longitud : {25'656, 25'728})
        ComprobarAborto(ventana, QString(longitud, 'a'),
                        "El seguimiento generado es demasiado extenso.\n"
                        "Intente a procesar otro mensaje de menor tamaño.");
    // The text that was too long for the level of blocks passes at the level of steps, which
    // traces the first block only.
    Pulsar(ventana, "NivelPasos");
    Pulsar(ventana, "Transformar");
    ComprobarResultado(ventana, true);
}

TEST_F(VentanaSeguimiento, AbortaSiLaCarpetaTemporalNoSirve) {
    Marco->DirTemporal = CarpetaSinEspacio;
    ComprobarAborto(
        Abrir("BMD5Seg"), "abc",
        "No hay espacio suficiente en disco para realizar seguimientos. Libere espacio y "
        "vuelva a intentarlo. (2 MB requeridos)");

    remove(Temporal.Ruta);
    // This replaces the folder without space, set above, by the usual one, which has just been
    // removed.
    VolverAlMarco(); // The frame asks for the folder again.
    ComprobarAborto(Abrir("BMD5Seg"), "abc", HasSubstr("la carpeta no existe"));
}

TEST_F(VentanaSeguimiento, UnSeguimientoCortadoNoEsUnResultado) {
    // The trace has 4525 bytes: the first limit strikes while hashing, the second on closing.
    for (const std::size_t bytes : {1000, 4500}) {
        const TVentanaHija &ventana = Abrir("BMD5Seg");
        // The limit lasts until the end of the round, so it also holds while the window closes.
        // The cut file must still be deleted.
        const TLimiteDeEscritura limite(bytes);
        ComprobarAborto(ventana, "abc", HasSubstr("No se puede escribir el fichero"));
        Pulsar(ventana, "Cerrar");
        EXPECT_TRUE(is_empty(Temporal.Ruta));
    }
}

/// A trace window that lets a test act in the middle of a request, once the message is hashed.
class TVentanaIntervenida : public TVHijaSeg {
public:
    // Must be set before the first request, since calling an empty function throws.
    std::function<void()> Intervenir;

private:
    std::optional<QString> Objecion(const THash & /*hash*/) const override {
        // No objection, so the request goes on to load the trace.
        Intervenir();
        return std::nullopt;
    }
};

TEST_F(VentanaSeguimiento, UnSeguimientoQueNoSeCargaNoEsUnResultado) {
    auto nueva = std::make_unique<TVentanaIntervenida>();
    // Taken before the move: the area then owns the window, which stays at the same address.
    TVentanaIntervenida &ventana = *nueva;
    Area().Abrir(std::move(nueva));
    // Runs inside the request, after hashing and before the trace is loaded, so the file vanishes
    // just when the window is about to read it.
    ventana.Intervenir = [&] {
        EXPECT_EQ(Estado(), "Generando resumen...");
        EXPECT_TRUE(HayRelojDeArena());
        remove(ventana.RutaSeguimiento());
    };
    ComprobarAborto(ventana, "abc", HasSubstr("Cannot open file"));
}

TEST_F(VentanaSeguimiento, BorraSuFicheroSeCierreComoSeCierre) {
    // Leaving the program comes last, because it closes the frame that the other two ways still
    // need.
    const std::function<void()> cierres[]{[&] { Pulsar(*Area().HijaActiva(), "Cerrar"); },
                                          [&] { Ordenar("Cerrartodaslasventanas1"); },
                                          [&] { Ordenar("Salir1"); }};
    for (const auto &cerrar : cierres) {
        const fs::path fichero = Seguir("BMD5Seg", "NivelBloques", "abc").RutaSeguimiento();
        // The counter comes right after one to six digits: if it is 2, 1234562.TMP would match.
        EXPECT_THAT(fichero.filename().string(),
                    MatchesRegex("[0-9]{1,6}" + std::to_string(Marco->NumSeguimientos) + "\\.TMP"));
        EXPECT_TRUE(exists(Temporal / fichero.filename()));
        cerrar();
        EXPECT_TRUE(is_empty(Temporal.Ruta));
    }
    EXPECT_FALSE(Marco->isVisible());
}

TEST_F(VentanaSeguimiento, NoTocaUnFicheroAjenoQueLleveSuNombre) {
    auto &ventana = dynamic_cast<TVHijaSeg &>(Abrir("BMD5Seg"));
    // A stranger's file takes the path the window had picked before its first request. The request
    // must succeed all the same and leave that file alone.
    const fs::path antes = Temporal.Crear(ventana.RutaSeguimiento(), "ajeno");
    TransformarTexto(ventana, "abc");
    ComprobarResultado(ventana, true);

    // Now the stranger's file replaces the finished trace under the same name. Saving must not
    // pass it off as the trace, and closing must not delete it.
    remove(ventana.RutaSeguimiento());
    const fs::path despues = Temporal.Crear(ventana.RutaSeguimiento(), "ajeno");
    Usuario.EligeFichero(NombreDe(Documentos / "copia"));
    Usuario.AceptaError(ErrorAlGuardar);
    Pulsar(ventana, "Guardar");
    Pulsar(ventana, "Cerrar");
    EXPECT_EQ(Leer(antes), "ajeno");
    EXPECT_EQ(Leer(despues), "ajeno");
}

TEST_F(VentanaSeguimiento, GuardaUnaCopiaYRecuerdaSuNombre) {
    const auto propone = [&](const QString &nombre) {
        Usuario.Atiende<QFileDialog>([=, this](QFileDialog &dialogo) {
            EXPECT_EQ(Texto(dialogo, "fileNameEdit"), nombre);
            EXPECT_TRUE(MuestraFicheros(dialogo, Documentos.Ruta, 1)) << "*.TXT matches .txt alone";
            dialogo.reject();
        });
        Pulsar(*Area().HijaActiva(), "Guardar");
    };
    const TVHijaSeg &ventana = Seguir("BSHA1Seg", "NivelPasos", "abc");
    Guardar(ventana, Documentos / "práctica 🎂");
    // The name was given without an extension, and the window adds .txt.
    const fs::path copia = Documentos / "práctica 🎂.txt";
    EXPECT_EQ(Leer(copia), Leer(ventana.RutaSeguimiento()));
    // The copy must have the permissions of any new file, not tighter ones left from a temporary
    // file.
    EXPECT_EQ(status(copia).permissions(), status(Documentos.Crear("normal", "")).permissions());
    propone("práctica 🎂.txt");

    TransformarTexto(ventana, "otro mensaje");
    Guardar(ventana, copia);
    EXPECT_EQ(Leer(copia), Leer(ventana.RutaSeguimiento()));

    // The name is remembered by each window for itself, so a new one proposes nothing.
    Seguir("BMD5Seg", "NivelBloques", "abc");
    propone("");
}

TEST_F(VentanaSeguimiento, UnGuardadoFallidoDejaElDestinoComoEstaba) {
    const TVHijaSeg &ventana = Seguir("BMD5Seg", "NivelBloques", "abc");
    // The user agrees to overwrite, and yet the save must fail and leave the destination alone.
    const auto fallaEn = [&](const fs::path &destino) {
        Usuario.EligeFichero(NombreDe(destino));
        Usuario.Responde(HasSubstr("ya existe"), QMessageBox::Yes);
        Usuario.AceptaError(ErrorAlGuardar);
        Pulsar(ventana, "Guardar");
    };
    const fs::path viejo = Documentos.Crear("viejo.txt", "intacto");
    {
        const TLimiteDeEscritura limite(4000);
        fallaEn(viejo);
    }
    // A rename needs write access to the folder, not to the file it replaces, so a read-only file
    // is protected only if the program checks for it.
    permissions(viejo, fs::perms::owner_read);
    fallaEn(viejo);
    permissions(viejo, fs::perms::owner_all);

    mkfifo((Documentos / "tubo.txt").c_str(), 0600);
    fallaEn(Documentos / "tubo.txt");
    // The trace cannot be saved over itself. Its removal comes last, as the earlier cases need it
    // as the source.
    fallaEn(ventana.RutaSeguimiento());
    remove(ventana.RutaSeguimiento());
    fallaEn(viejo);

    EXPECT_EQ(Leer(viejo), "intacto");
    // Only viejo.txt and tubo.txt may remain: a failed save leaves no half-written copy behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(Documentos.Ruta), {}), 2);
}

} // namespace

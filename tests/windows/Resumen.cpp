// The road of a request, which the digest and trace windows share, through both of them.
#include "tests/soporte/Marco.h"
#include "tests/soporte/Oraculo.h"

#include <QClipboard>

#include <sys/stat.h>

namespace {

using testing::HasSubstr;

// One case of the suite: the frame's button that opens a window, whose name also ends the test's
// name, and the algorithm the oracle uses there.
struct TVentana {
    const char *Boton;
    QCryptographicHash::Algorithm Algoritmo;
};

// Runs each test once per case in the list below. The window is opened while the fixture is built,
// so a test body starts with it ready.
class Peticion : public TPruebaMarco, public testing::WithParamInterface<TVentana> {
protected:
    // `mensaje` holds the bytes that should have been hashed, not the text as typed.
    // `bytesProcesados` counts the padding too: MD5 and SHA-1 add at least 9 bytes and fill up
    // blocks of 64, so "abc" counts as 64 and so does an empty message.
    void ComprobarResumenDe(const std::string &mensaje, int bytesProcesados) const {
        EXPECT_EQ(Texto(Ventana, "txtValorHash"),
                  QString::fromStdString(Oraculo(GetParam().Algoritmo, mensaje)).toUpper());
        EXPECT_EQ(Texto(Ventana, "lblBytesProcesados"), QString::number(bytesProcesados));
        EXPECT_TRUE(Hallar(Ventana, "gbDatosEstadisticos").isVisible());
        EXPECT_EQ(Estado(), "Visualización de los resultados");
    }

    void ComprobarAborto() const {
        VolverAlMarco();
        EXPECT_EQ(Texto(Ventana, "txtValorHash"), "");
        EXPECT_EQ(Texto(Ventana, "lblBytesProcesados"), "0");
        EXPECT_EQ(Estado(), "Proceso abortado");
    }

    TVentanaHija &Ventana = Abrir(GetParam().Boton);
};

INSTANTIATE_TEST_SUITE_P(Ventanas, Peticion,
                         testing::Values(TVentana{"BMD5", QCryptographicHash::Md5},
                                         TVentana{"BSHA1", QCryptographicHash::Sha1},
                                         TVentana{"BMD5Seg", QCryptographicHash::Md5},
                                         TVentana{"BSHA1Seg", QCryptographicHash::Sha1}),
                         [](const auto &caso) { return caso.param.Boton; });

TEST_P(Peticion, ResumeTextosYFicheros) {
    EXPECT_FALSE(Hallar(Ventana, "gbDatosEstadisticos").isVisible());
    Pulsar(Ventana, "Transformar");
    ComprobarResumenDe("", 64);

    // The click has left the keyboard where it was.
    for (const Qt::Key tecla : {Qt::Key_Space, Qt::Key_A, Qt::Key_Space, Qt::Key_Return})
        Teclear(tecla);
    ComprobarResumenDe(" a ", 64);

    TransformarTexto(Ventana, "año €");
    // The text is hashed as Windows-1252, one byte a character: ñ is F1 and € is 80. In UTF-8 they
    // would take two and three bytes and give another digest.
    ComprobarResumenDe("a\xF1o \x80", 64);

    const std::string contenido(1000, '\xC3');
    create_symlink(Documentos.Crear("canción 🎂", contenido), Documentos / "enlace π");
    TransformarFichero(Ventana, Documentos / "enlace π");
    // 1000 bytes and at least 9 of padding need 1009, which rounds up to 16 blocks, or 1024. The
    // contents are hashed raw, though a run of C3 is no valid UTF-8.
    ComprobarResumenDe(contenido, 1024);
}

TEST_P(Peticion, SoloUnFicheroNormalExiste) {
    mkfifo((Documentos / "tubo").c_str(), 0600);
    // A missing name, a folder, a pipe, a device and an empty name. Opening the pipe would wait
    // for a writer and /dev/zero has no end, so both must be refused before any reading.
    for (const std::filesystem::path &nombre :
         {Documentos / "<b>x</b>", Documentos.Ruta, Documentos / "tubo", {"/dev/zero"}, {""}}) {
        // A good result comes first, so that the failure after it has something to wipe.
        TransformarTexto(Ventana, "abc");
        Usuario.AceptaError("No se puede abrir el fichero \"" + nombre.string() + "\".");
        TransformarFichero(Ventana, nombre);
        ComprobarAborto();
        EXPECT_FALSE(Hallar(Ventana, "gbDatosEstadisticos").isVisible());
    }
}

TEST_P(Peticion, UnFalloNuncaDaUnResumen) {
    const auto fichero = Documentos.Crear("mensaje", "abc");
    TransformarFichero(Ventana, fichero);
    {
        // While this stream is open, the window cannot open the same file. The block ends its
        // life, so the last request of the test can read the file again.
        const TStreamFichero otroPrograma(fichero);
        Usuario.AceptaError("Cannot open file " + fichero.string());
        TransformarFichero(Ventana, fichero);
        ComprobarAborto();
    }

    Usuario.AceptaError(HasSubstr("No se puede leer el fichero"));
    TransformarFichero(Ventana, FicheroIlegible);
    ComprobarAborto();

    Usuario.AceptaError(HasSubstr("Windows-1252"));
    TransformarTexto(Ventana, "π");
    ComprobarAborto();

    TransformarFichero(Ventana, fichero);
    ComprobarResumenDe("abc", 64);
}

using VentanaResumen = TPruebaMarco;

TEST_F(VentanaResumen, ResumeUnTextoPegadoTalComoSeVe) {
    const TVentanaHija &ventana = Abrir("BMD5");
    // Each line break becomes one blank, \r\n included, and the one at the end is dropped. The
    // length goes past the 32767 characters that a QLineEdit takes by default.
    QGuiApplication::clipboard()->setText(QString(40'000, 'a') + "\r\nb\nc\n");
    Teclear(Qt::Key_V, Qt::ControlModifier);
    Teclear(Qt::Key_Return);
    EXPECT_EQ(Texto(ventana, "txtValorHash").toLower().toStdString(),
              Oraculo(QCryptographicHash::Md5, std::string(40'000, 'a') + " b c"));
}

TEST_F(VentanaResumen, UnTextoEnormeComoNombreCabeEnLaCaja) {
    Usuario.Responde(testing::EndsWith("fin\"."), QMessageBox::Ok,
                     [](QMessageBox &caja) { EXPECT_LT(caja.height(), 400); });
    TransformarFichero(Abrir("BMD5"), QString("bla ").repeated(5000).toStdString() + "fin");
}

TEST_F(VentanaResumen, LaVelocidadCuadraConElTiempoYSigueElLocale) {
    const auto fichero = Documentos.Crear("grande", "");
    resize_file(fichero, 32'000'000); // No processor digests this within a millisecond.
    const TVentanaHija &ventana = Abrir("BMD5");
    for (const auto &[locale, separador] : {std::pair("es_ES", ','), std::pair("en_US", '.')}) {
        QLocale::setDefault(QLocale(locale));
        TransformarFichero(ventana, fichero);
        const QString tiempo = Texto(ventana, "lblTiempo");
        ASSERT_THAT(tiempo.toStdString(), testing::MatchesRegex("[1-9][0-9]* ms"));
        // 32,000,000 bytes are exactly 500,000 blocks, so the padding adds a whole block of 64. At
        // 100 ms the speed would read 320000640.00, with a comma in Spanish and no grouping.
        const double velocidad = 32'000'064 / (tiempo.chopped(3).toInt() / 1000.0);
        EXPECT_EQ(Texto(ventana, "lblBytesPorSegundo"),
                  QString::asprintf("%.2f", velocidad).replace('.', separador));
    }
}

TEST_F(VentanaResumen, ExaminarRellenaElCampoSinTransformar) {
    const TVentanaHija &ventana = Abrir("BSHA1");
    const QString fichero = NombreDe(Documentos.Crear("sin extensión", "abc"));
    EXPECT_FALSE(Hallar(ventana, "cmdExaminar").isEnabled());
    Teclear(Qt::Key_X);
    Pulsar(ventana, "rdoFicheroOrigen");
    EXPECT_EQ(QApplication::focusWidget(), &Hallar(ventana, "txtOrigen"));

    // Cancelling must keep the typed "x". The dialog has to list the file although its name has no
    // extension.
    Usuario.Atiende<QFileDialog>([&](QFileDialog &dialogo) {
        EXPECT_TRUE(MuestraFicheros(dialogo, Documentos.Ruta, 1));
        dialogo.reject();
    });
    Pulsar(ventana, "cmdExaminar");
    EXPECT_EQ(Texto(ventana, "txtOrigen"), "x");

    Usuario.EligeFichero(fichero);
    Pulsar(ventana, "cmdExaminar");
    EXPECT_EQ(Texto(ventana, "txtOrigen"), fichero);
    EXPECT_EQ(Texto(ventana, "txtValorHash"), "");
}

} // namespace

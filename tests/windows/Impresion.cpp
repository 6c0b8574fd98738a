// Printing, down to the PDF that a real print queue receives.
#include "tests/soporte/ColaDePrueba.h"
#include "tests/soporte/Marco.h"
#include "windows/SalidaSeguimiento.h"

#include <QComboBox>
#include <QPrintDialog>
#include <QSpinBox>

namespace {

using testing::HasSubstr;

constexpr char EsMuyExtensa[] = "ATENCIÓN: La salida generada por el seguimiento es muy extensa.\n"
                                "¿Desea imprimirla de todos modos?";

TEST(Paginar, SaltaDePaginaTrasCada55Lineas) {
    // The form feed belongs to the start of each later page, so the first header goes without it.
    const QString primera = "\r\n\r\n\t\t\t\t\tPágina 1\r\n\r\n";
    const QString segunda = "\f\r\n\r\n\t\t\t\t\tPágina 2\r\n\r\n";
    const auto lineas = [](int cuantas) { return QString("x\r\n").repeated(cuantas); };
    const auto sangradas = [](int cuantas) { return QString("\tx\r\n").repeated(cuantas); };
    EXPECT_EQ(Paginar(""), primera);
    // A lone CR and a lone LF each end a line, and so does the end of the text. Lines come out
    // with a tab and CR LF.
    EXPECT_EQ(Paginar("x\rx\nx"), primera + sangradas(3));
    EXPECT_EQ(Paginar(lineas(54)), primera + sangradas(54));
    EXPECT_EQ(Paginar(lineas(55)), primera + sangradas(55) + segunda);
    EXPECT_EQ(Paginar(lineas(56)), primera + sangradas(55) + segunda + sangradas(1));
}

using SinImpresora = TPruebaMarco;

// This fixture sets up no print queue. Both commands must stop at the error, since the script
// holds no print dialog.
TEST_F(SinImpresora, LoDiceAlConfigurarYAlImprimir) {
    Usuario.AceptaError("No hay ninguna impresora instalada.");
    Ordenar("Configuracindelaimpresora1");
    Usuario.AceptaError("No hay ninguna impresora instalada.");
    Pulsar(Seguir("BMD5Seg", "NivelBloques", "abc"), "Imprimir");
}

// Blanks and empty lines do not survive the trip through a PDF.
QStringList Palabras(const QString &texto) {
    // simplified() turns each run of blanks, tabs and line ends into one space, so only the words
    // and their order are compared.
    return texto.simplified().split(' ');
}

// Each test gets a new fixture with its own queue, so its jobs are numbered from 1.
class Impresion : public TPruebaMarco {
protected:
    void ConfirmaDialogo(const std::function<void(QPrintDialog &)> &elegir = [](auto &) {}) {
        // The copy of elegir matters: the dialog opens later, when an argument made for the call
        // is gone.
        Usuario.Atiende<QPrintDialog>([=](QPrintDialog &dialogo) {
            elegir(dialogo);
            dialogo.accept();
        });
    }

    void ComprobarImpreso(int trabajo, const TVHijaSeg &ventana) const {
        // Dropping the last CR LF keeps split() from adding an empty line at the end.
        const QStringList lineas =
            LeerSeguimiento(ventana.RutaSeguimiento()).chopped(2).split("\r\n");
        // pdftotext ends every page with a form feed, so the last one is dropped before splitting.
        const QStringList paginas =
            Cola.Ejecutar("pdftotext", {"-layout", Cola.Trabajo(trabajo), "-"})
                .chopped(1)
                .split('\f');
        // Agrees with Paginar(): 54 lines give 1 page, 55 give 2.
        ASSERT_EQ(paginas.size(), lineas.size() / 55 + 1);
        // Page i + 1 holds the lines from i * 55 on, so the second starts at index 55. If none are
        // left, just its header is expected.
        for (qsizetype i = 0; i < paginas.size(); ++i)
            ASSERT_EQ(Palabras(paginas[i]), Palabras(QString("Página %1 ").arg(i + 1) +
                                                     lineas.mid(i * 55, 55).join(' ')));
    }

    const TColaDePrueba Cola;
};

TEST_F(Impresion, SaleEnLaImpresoraYElPapelConfigurados) {
    const TVHijaSeg &ventana = Seguir("BMD5Seg", "NivelPasos", "abc");
    Usuario.Responde(EsMuyExtensa, QMessageBox::Yes);
    ConfirmaDialogo();
    Pulsar(ventana, "Imprimir");
    ComprobarImpreso(1, ventana);
    EXPECT_THAT(Cola.Ejecutar("pdfinfo", {Cola.Trabajo(1)}).toStdString(), HasSubstr("(letter)"));

    ConfirmaDialogo([&](QPrintDialog &dialogo) {
        // The printer is chosen before its properties are opened, so that the paper is set for
        // that printer.
        Hallar<QComboBox>(dialogo, "printers").setCurrentText("Despacho");
        Pulsar(dialogo, "properties");
    });
    // This dialog opens inside the action of the previous one, which is still waiting for its
    // click to return.
    Usuario.Atiende<QDialog>([](QDialog &propiedades) {
        auto &papeles = Hallar<QComboBox>(propiedades, "pageSizeCombo");
        papeles.setCurrentIndex(0); // A4, where the default is Letter.
        propiedades.accept();
    });
    Ordenar("Configuracindelaimpresora1");

    // The next dialog shows that paper, and forgets whatever is chosen in it if it is cancelled.
    Usuario.Atiende<QPrintDialog>([](QPrintDialog &dialogo) {
        // The properties come first this time, before the printer changes, so they show what the
        // last configuration kept.
        Pulsar(dialogo, "properties");
        Hallar<QComboBox>(dialogo, "printers").setCurrentText("Aula");
        dialogo.reject();
    });
    Usuario.Atiende<QDialog>([](QDialog &propiedades) {
        EXPECT_EQ(Hallar<QComboBox>(propiedades, "pageSizeCombo").currentIndex(), 0);
        propiedades.reject();
    });
    Ordenar("Configuracindelaimpresora1");

    Usuario.Responde(EsMuyExtensa, QMessageBox::Yes);
    ConfirmaDialogo([](QPrintDialog &dialogo) {
        auto &copias = Hallar<QSpinBox>(dialogo, "copies");
        EXPECT_TRUE(copias.isVisible()) << "the count carries over, so it must be in view";
        copias.setValue(3);
    });
    Pulsar(ventana, "Imprimir");
    ComprobarImpreso(2, ventana);
    EXPECT_THAT(Cola.Ejecutar("pdfinfo", {Cola.Trabajo(2)}).toStdString(), HasSubstr("(A4)"));
    // The job name joins the printer and the number, which proves that the cancelled change to the
    // other printer was dropped.
    EXPECT_THAT(Cola.Ejecutar("lpstat", {"-W", "all", "-o"}).toStdString(),
                HasSubstr("Despacho-2"));
    EXPECT_EQ(Cola.Copias(2), 3);
}

TEST_F(Impresion, PreguntaSoloPorEncimaDe32000Bytes) {
    const TVHijaSeg &ventana = Seguir("BMD5Seg", "NivelBloques", "abc");
    // The file is set to exactly the limit, which must go straight to the print dialog; one byte
    // more brings the question first.
    resize_file(ventana.RutaSeguimiento(), 32'000);
    Usuario.Atiende<QPrintDialog>(&QPrintDialog::reject);
    Pulsar(ventana, "Imprimir");

    resize_file(ventana.RutaSeguimiento(), 32'001);
    Usuario.Responde(EsMuyExtensa, TUsuario::Escape);
    Pulsar(ventana, "Imprimir");
    // Escape ended the previous attempt at the question, whereas the close box goes on to the
    // print dialog.
    Usuario.Responde(EsMuyExtensa, TUsuario::Aspa);
    Usuario.Atiende<QPrintDialog>(&QPrintDialog::reject);
    Pulsar(ventana, "Imprimir");
    EXPECT_FALSE(QFile::exists(Cola.Trabajo(1)));
}

TEST_F(Impresion, AvisaSiLaColaRechazaElTrabajoOFaltaElFichero) {
    const TVHijaSeg &ventana = Seguir("BMD5Seg", "NivelBloques", "abc");
    // The queue starts to refuse jobs with the dialog already open, so the failure comes when the
    // job is sent.
    ConfirmaDialogo([&](QPrintDialog &) { Cola.Ejecutar("cupsreject", {"Aula"}); });
    Usuario.AceptaError("No se ha podido enviar el trabajo a la impresora.");
    Pulsar(ventana, "Imprimir");

    // The queue accepts jobs again, so the errors that follow can come only from the missing file.
    Cola.Ejecutar("cupsaccept", {"Aula"});
    remove(ventana.RutaSeguimiento());
    const std::string nombre = ventana.RutaSeguimiento();
    Usuario.AceptaError("No se puede abrir el fichero \"" + nombre + "\".");
    // The first error does not stop the command: the dialog still opens, and reading the file then
    // fails again.
    ConfirmaDialogo();
    Usuario.AceptaError("Cannot open file " + nombre);
    Pulsar(ventana, "Imprimir");
    EXPECT_FALSE(QFile::exists(Cola.Trabajo(1)));
}

} // namespace

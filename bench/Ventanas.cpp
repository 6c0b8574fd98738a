// Measures the real windows, from the user's click to the result painted.
#include "bench/Medicion.h"
#include "platform/Aplicacion.h"
#include "platform/AreaHijas.h"
#include "windows/UMDI_Padre.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>

#include <cstdio>

namespace {

using std::filesystem::path;

// The button is found by its object name, which must exist in `ventana`. Handling the pending
// events before returning lets a timed click include the work that it left in the queue.
void Pulsar(const QWidget &ventana, const char *boton) {
    ventana.findChild<QAbstractButton *>(boton)->click();
    QCoreApplication::processEvents();
}

const QWidget &Abrir(const char *boton) {
    Pulsar(*MDI_Padre, boton);
    return *MDI_Padre->findChild<TAreaHijas *>()->HijaActiva();
}

void MedirResumen(const char *boton, const path &fichero, const std::vector<std::string> &rivales) {
    const QWidget &ventana = Abrir(boton);
    std::printf("Window, %s from the click to the digest\n", qPrintable(ventana.windowTitle()));
    // Runs before any source is chosen, to set the memory baseline for an empty message.
    Pulsar(ventana, "Transformar");
    const double vacio = PicoDeMemoriaEnMiB();

    Pulsar(ventana, "rdoFicheroOrigen");
    ventana.findChild<QLineEdit *>("txtOrigen")->setText(QString::fromStdString(fichero));
    const auto resumir = [&] {
        Pulsar(ventana, "Transformar");
        // Reads the digest from the window itself, so the time includes showing it. The rivals
        // print lower case and the comparison is exact, hence `toLower`.
        return ventana.findChild<QLineEdit *>("txtValorHash")->text().toLower().toStdString();
    };
    CompararConRivales(resumir, rivales, fichero, 1);
    ExigirComoMucho("memory beyond an empty message", PicoDeMemoriaEnMiB() - vacio, "MiB", 8);
}

void MedirSeguimiento(const path &carpeta) {
    std::puts("Window, the largest trace from the click to the loaded view");
    MDI_Padre->DirTemporal = carpeta;
    const QWidget &ventana = Abrir("BSHA1Seg");
    ventana.findChild<QLineEdit *>("txtOrigen")->setText(QString(MayorMensajeSeguido, 'a'));
    const auto seguir = [&] { Pulsar(ventana, "Transformar"); };
    // An untimed run fills the view, whose text the floor then loads.
    seguir();

    const QString texto = ventana.findChild<QPlainTextEdit *>()->toPlainText();
    QPlainTextEdit vistaDesnuda;
    // The floor does only what cannot be avoided: write as many bytes, and put the same text in a
    // plain view.
    CompararConSuelo(seguir, [&] {
        EscribirADesnudo(carpeta / "suelo", MayorSeguimiento);
        vistaDesnuda.setPlainText(texto);
    });
}

/// Answers the boxes of one simulation, and times the stretch between the question about viewing
/// and the box with the mean, which comes once both charts are painted.
class TSimulador : public QObject {
public:
    explicit TSimulador(int iteraciones) : Iteraciones(iteraciones) {}

    // The filter sits on the application, so it sees the boxes whichever object opens them. The
    // loop keeps events moving if the click returns before the last question has appeared.
    double Simular() {
        qApp->installEventFilter(this);
        Pulsar(*MDI_Padre, "BPCumple");
        while (!Terminada)
            QCoreApplication::processEvents();
        return Milisegundos;
    }

private:
    bool eventFilter(QObject *objeto, QEvent *evento) override {
        if (evento->type() != QEvent::Show)
            return false;
        if (auto *entrada = qobject_cast<QInputDialog *>(objeto)) {
            entrada->setTextValue(QString::number(Iteraciones));
            // The answer is queued because this filter runs while the dialog is still being shown.
            QMetaObject::invokeMethod(entrada, &QDialog::accept, Qt::QueuedConnection);
        } else if (auto *caja = qobject_cast<QMessageBox *>(objeto)) {
            // `Reloj` restarts at each answer, so here it holds the time since the previous box
            // was answered.
            if (caja->icon() == QMessageBox::Information)
                Milisegundos = static_cast<double>(Reloj.nsecsElapsed()) / 1e6;
            // Follows the latest box: a question raises it, and the box with the mean lowers it
            // again.
            Terminada = caja->icon() == QMessageBox::Question;
            const auto responder = [this, caja] {
                // Starts before the click, which may do much of the work before it returns.
                Reloj.start();
                caja->buttons().constLast()->click();
            };
            QMetaObject::invokeMethod(caja, responder, Qt::QueuedConnection);
        }
        // Lets the event go on to its object; the filter only watches.
        return false;
    }

    const int Iteraciones;
    QElapsedTimer Reloj;
    double Milisegundos = 0;
    bool Terminada = false;
};

void MedirCumpleanyos() {
    std::puts("Window, birthdays from the answer to both charts painted");
    // Every trial builds its own `TSimulador`, so its flags start afresh, and Qt drops the filter
    // when the object is destroyed.
    const auto tiempos = Medianas(
        {[] { return TSimulador(500).Simular(); }, [] { return TSimulador(5000).Simular(); }}, 15);
    Informar("500 iterations", tiempos[0], "ms");
    ExigirComoMucho("5000 iterations", tiempos[1], "ms", 100);
    // Growth in proportion would give 10: 6 ms against 60, for instance. The limit leaves some
    // room above that.
    ExigirComoMucho("cost of ten times the iterations", tiempos[1] / tiempos[0], "x", 12);
}

void Banco(const path &fichero) {
    TMDI_Padre marco;
    marco.resize(1024, 768);
    marco.show();
    MedirResumen("BMD5", fichero, RivalesMD5);
    MedirResumen("BSHA1", fichero, RivalesSHA1);
    MedirSeguimiento(fichero.parent_path());
    MedirCumpleanyos();
}

} // namespace

int main(int argc, char **argv) {
    // Qt chooses its platform when the application object is built, so this must come first.
    // "offscreen" needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    const TAplicacion aplicacion(argc, argv, "Quarnelis");
    return EjecutarBanco(argc, argv, Banco);
}

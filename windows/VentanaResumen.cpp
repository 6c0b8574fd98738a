/*
 * Takes a request from the button or the Enter key to a digest on the screen. TransformarClick
 * clears the old digest and lets the window prepare, ProcesarEntrada picks the algorithm from the
 * caption, and CalcularResumen feeds the engine and collects the result, calling the virtual steps
 * along the way. The text of the digest field is also the record of success: empty means that the
 * request failed, and both the closing status message and the derived windows go by it.
 */
#include "windows/VentanaResumen.h"

#include "engine/FmxUtils.h"
#include "platform/CampoDeUnaLinea.h"
#include "platform/Dialogos.h"
#include "platform/Formatos.h"
#include "platform/Manejadores.h"
#include "windows/Rutas.h"
#include "windows/UMDI_Padre.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

void TVentanaResumen::Preparar(QAbstractButton *transformar, QAbstractButton *cerrar) {
    PrepararCampoDeUnaLinea(*txtOrigen);
    gbDatosEstadisticos->hide();
    InicializarEstadisticas();

    // The arrow keys toggle without a click, and a click on the chosen source toggles nothing.
    Enlazar(rdoFicheroOrigen, &QAbstractButton::toggled, this, &TVentanaResumen::rdoOrigenClick);
    // A click that changes the source fires both signals. The handler reads the button's state and
    // not the signal, so running twice does no harm.
    for (QAbstractButton *origen : {rdoFicheroOrigen, rdoCadenaOrigen})
        Enlazar(origen, &QAbstractButton::clicked, this, &TVentanaResumen::rdoOrigenClick);
    Enlazar(cmdExaminar, &QAbstractButton::clicked, this, &TVentanaResumen::cmdExaminarClick);
    Enlazar(txtOrigen, &QLineEdit::returnPressed, this, &TVentanaResumen::TransformarClick);
    Enlazar(transformar, &QAbstractButton::clicked, this, &TVentanaResumen::TransformarClick);
    Enlazar(cerrar, &QAbstractButton::clicked, this, &TVentanaResumen::CerrarClick);
}

void TVentanaResumen::FormClose() {
    MDI_Padre->MostrarEstado({});
    MDI_Padre->DeshabilitarVentanaSiEsLaUltima();
}

void TVentanaResumen::Alimentar(THash &hash, TStream *stream) {
    if (stream)
        hash.TransformarStream(stream);
    else
        hash.TransformarCadena(txtOrigen->text().toStdU16String());
}

bool TVentanaResumen::HayResumen() const {
    return !txtValorHash->text().isEmpty();
}

void TVentanaResumen::rdoOrigenClick() {
    txtOrigen->setFocus();
    cmdExaminar->setEnabled(rdoFicheroOrigen->isChecked());
}

void TVentanaResumen::cmdExaminarClick() {
    if (const auto nombre = ElegirFicheroAbrir(this))
        txtOrigen->setText(*nombre);
}

void TVentanaResumen::TransformarClick() {
    // Declared before the wait cursor and so destroyed after it: the normal cursor is back by the
    // time TerminarPeticion runs.
    const auto alTerminar = qScopeGuard([this] {
        MDI_Padre->MostrarEstado(HayResumen() ? "Visualización de los resultados"
                                              : "Proceso abortado");
        TerminarPeticion();
    });
    MDI_Padre->MostrarEstadoYa("Generando resumen...");
    const TCursorTemporal relojDeArena(Qt::WaitCursor);
    // Must precede every step that can fail, or HayResumen would take the previous digest for the
    // result of this request.
    txtValorHash->clear();
    txtValorHash->repaint();
    EmpezarPeticion();
    ProcesarEntrada();
}

void TVentanaResumen::CerrarClick() {
    close();
}

void TVentanaResumen::InicializarEstadisticas() {
    lblBytesProcesados->setText("0");
    lblTiempo->setText("0 ms");
    lblBytesPorSegundo->setText("0");
    gbDatosEstadisticos->repaint();
}

void TVentanaResumen::ProcesarEntrada() {
    InicializarEstadisticas();
    // The caption is compared anew at each request, so a window that is renamed changes algorithm
    // from its next request on.
    if (const auto fallo = CalcularResumen(windowTitle() == TituloDeMD5 ? IndiceMD5 : IndiceSHA1)) {
        gbDatosEstadisticos->hide();
        MostrarMensaje(this, TTipoMensaje::Error, *fallo);
    } else {
        MostrarEstadisticas();
    }
}

std::optional<QString> TVentanaResumen::CalcularResumen(int IndiceAlgoritmo) {
    // Stays empty for typed text, and Alimentar then gets a null pointer. It is declared before
    // the engine so that the stream outlives it.
    std::optional<TStreamFichero> stream;
    if (rdoFicheroOrigen->isChecked()) {
        const std::filesystem::path ruta = RutaDe(txtOrigen->text());
        if (!ExisteFichero(ruta))
            return QString::fromStdString(TextoFicheroInexistente(ruta));
        stream.emplace(ruta);
    }
    const std::unique_ptr<THash> hash = ClasesHash[IndiceAlgoritmo].Crear();

    // The clock covers feeding and finishing only, not the opening of the file or the display of
    // the result.
    TiempoInicio = TReloj::now();
    Alimentar(*hash, stream ? &*stream : nullptr);
    // An objection raised during feeding skips the finish, and the check below then returns it.
    if (!Objecion(*hash))
        hash->Finalizar();
    if (auto objecion = Objecion(*hash)) // The last blocks can raise one too.
        return objecion;
    TiempoFin = TReloj::now();

    // Comes before the digest is shown: if it throws, the field is still empty and the request
    // counts as failed.
    Recoger(*hash);
    NumBytesProcesados = hash->BytesProcesados();
    txtValorHash->setText(QString::fromStdString(hash->ResumenHex()).toUpper());
    txtValorHash->setCursorPosition(0);
    return std::nullopt;
}

void TVentanaResumen::MostrarEstadisticas() {
    lblBytesProcesados->setText(QString::number(NumBytesProcesados));
    // Whole milliseconds, rounded down: 1,500,000 bytes in 12.7 ms count as 12 ms, or 125,000,000
    // bytes per second. Below 1 ms the labels keep the zeros from InicializarEstadisticas, which
    // also avoids a division by zero.
    const auto duracion = std::chrono::floor<std::chrono::milliseconds>(TiempoFin - TiempoInicio);
    if (duracion.count() > 0) {
        const double segundos = std::chrono::duration<double>(duracion).count();
        lblTiempo->setText(QString::number(duracion.count()) + " ms");
        lblBytesPorSegundo->setText(
            ConDosDecimales(static_cast<double>(NumBytesProcesados) / segundos));
    }
    gbDatosEstadisticos->show();
}

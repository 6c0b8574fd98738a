/*
 * Lets the user choose a printer and its paper, and prints text on it row by row. One printer
 * object serves the dialogs and the jobs, so a confirmed choice carries over to the next. While
 * the dialog is up, a helper watches the application's events to propose the earlier paper, and
 * can afterwards put the earlier choice back. Printing measures the font on the device, has the
 * text cut into pages to match, and throws if the job cannot be sent.
 */
#include "platform/Impresora.h"

#include "platform/ColaImpresion.h"
#include "platform/Dialogos.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPainter>
#include <QPrinterInfo>

#include <algorithm>

namespace {

constexpr int ColumnasPorTabulador = 8;
constexpr double PuntosPorPulgada = 72;

/// Qt's print dialog falls back to the queue's default paper every time that it opens. While this
/// object lives, the dialog's properties start from the paper chosen before.
class TEleccionAnterior : public QObject {
public:
    // Name and paper are copied before the dialog can change them, while the printer itself is
    // held by reference and must outlive this object.
    explicit TEleccionAnterior(QPrinter &impresora)
        : Impresora(impresora), Nombre(impresora.printerName()), Papel(impresora.pageLayout()) {
        qApp->installEventFilter(this);
    }

    /// Whether the user has chosen neither another printer nor a paper.
    bool SigueVigente() const { return !PapelElegido && Impresora.printerName() == Nombre; }

    // The name goes first, because changing printer may adjust the page layout.
    void Restaurar() {
        Impresora.setPrinterName(Nombre);
        Impresora.setPageLayout(Papel);
    }

private:
    bool eventFilter(QObject *objeto, QEvent *evento) override {
        // The properties are built inside Qt's dialog, so their paper list is recognised by its
        // object name as it appears. The event is only observed and goes on its way.
        if (evento->type() == QEvent::Show && objeto->objectName() == "pageSizeCombo")
            if (auto *papeles = qobject_cast<QComboBox *>(objeto))
                Proponer(*papeles);
        return false;
    }

    void Proponer(QComboBox &papeles) {
        // Accepting the properties counts as choosing a paper, even if the proposed one was left
        // as it was.
        if (auto *propiedades = qobject_cast<QDialog *>(papeles.window()))
            connect(propiedades, &QDialog::accepted, this, [this] { PapelElegido = true; });
        for (int i = 0; SigueVigente() && i < papeles.count(); ++i)
            if (papeles.itemData(i).value<QPageSize>().key() == Papel.pageSize().key())
                papeles.setCurrentIndex(i);
    }

    QPrinter &Impresora;
    const QString Nombre;
    const QPageLayout Papel;
    bool PapelElegido = false;
};

} // namespace

QList<TPagina> ComponerPaginas(QStringView texto, int columnas, int filas) {
    // There is a last page from the start, so `last()` is valid at once and an empty text gives
    // one blank page.
    QList<TPagina> paginas(1);
    QString fila;
    // A full page is left only when another row needs room, so a form feed wastes no sheet.
    const auto terminarFila = [&] {
        // With two rows to a page, "a\nb\n\fc" fills the first page with a and b, and the form
        // feed opens the second for c. Opening it as soon as b was stored would leave a blank
        // sheet between them.
        if (paginas.last().size() >= filas)
            paginas.emplace_back();
        paginas.last() << std::exchange(fila, {});
    };

    for (const QChar caracter : texto) {
        if (caracter == '\n') {
            terminarFila();
        } else if (caracter == '\f') {
            if (!fila.isEmpty())
                terminarFila();
            paginas.emplace_back();
        } else if (caracter != '\r') {
            // A row wraps only when another character arrives, so a line of exactly `columnas`
            // characters followed by a line feed leaves no empty row.
            if (fila.size() >= columnas)
                terminarFila();
            // After five characters a tab adds three spaces; at a multiple of eight it adds eight.
            if (caracter == '\t')
                fila += QString(ColumnasPorTabulador - fila.size() % ColumnasPorTabulador, ' ');
            else
                fila += caracter;
        }
    }
    if (!fila.isEmpty())
        terminarFila();
    return paginas;
}

void TImpresora::Configurar(QWidget *duenyo) {
    Elegir(duenyo, "Configurar impresora", "Aceptar");
}

bool TImpresora::Confirmar(QWidget *duenyo) {
    return Elegir(duenyo, "Imprimir", "&Imprimir");
}

void TImpresora::Imprimir(QStringView texto, const QFont &fuente, int filasDeseadas) {
    QPrinter &impresora = Dispositivo();
    QPainter pintor;
    if (!pintor.begin(&impresora))
        throw std::runtime_error("No se puede iniciar la impresión.");
    pintor.setFont(fuente);

    const QFontMetricsF medidas(pintor.font(), &impresora);
    const QSizeF area = impresora.pageRect(QPrinter::DevicePixel).size();
    // The height of the font's body in device pixels: 10 points at 600 dots per inch are about 83.
    const double cuerpo = fuente.pointSizeF() * impresora.resolution() / PuntosPorPulgada;
    // For 66 rows on a height of 6600, with a spacing of 110 and a body of 83, rows are 6600 /
    // 66.5, about 99.2 high. The half row keeps rounding from losing the last one. If the body is
    // the larger value, fewer rows fit than desired.
    const double altoFila =
        std::max(cuerpo, std::min(medidas.lineSpacing(), area.height() / (filasDeseadas + 0.5)));
    const auto paginas =
        ComponerPaginas(texto, static_cast<int>(area.width() / medidas.horizontalAdvance('0')),
                        static_cast<int>(area.height() / altoFila));

    bool bien = true;
    for (qsizetype pagina = 0; bien && pagina < paginas.size(); ++pagina) {
        // Beginning to paint has already opened the first page, so only later ones ask for a new
        // one.
        bien = pagina == 0 || impresora.newPage();
        // Text is drawn from its baseline, so the first row goes one ascent below the top.
        double base = medidas.ascent();
        for (const QString &fila : paginas[pagina]) {
            pintor.drawText(QPointF(0, base), fila);
            base += altoFila;
        }
    }
    // The painter is ended even after a failed page, and the queue is asked only once the job is
    // closed and all its pages went well.
    if (!pintor.end() || !bien || !LaColaAceptoElTrabajo())
        throw std::runtime_error("No se ha podido enviar el trabajo a la impresora.");
}

bool TImpresora::Elegir(QWidget *duenyo, const QString &titulo, const QString &boton) {
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        throw std::runtime_error("No hay ninguna impresora instalada.");
    TEleccionAnterior anterior(Dispositivo());
    const bool confirmada = ElegirImpresora(duenyo, Dispositivo(), titulo, boton);
    // Confirming without a new choice restores too, since the dialog may have gone back to the
    // queue's default paper.
    if (!confirmada || anterior.SigueVigente())
        anterior.Restaurar();
    return confirmada;
}

QPrinter &TImpresora::Dispositivo() {
    if (!Actual) {
        Actual.emplace(QPrinter::HighResolution);
        Actual->setPageSize(QPrinterInfo(*Actual).defaultPageSize());
    }
    return *Actual;
}

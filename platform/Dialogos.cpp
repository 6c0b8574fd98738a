#include "platform/Dialogos.h"

#include "platform/Ayuda.h"
#include "platform/Disposicion.h"
#include "platform/Manejadores.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace {

QWidget *VentanaDe(QWidget *duenyo) {
    return duenyo ? duenyo->window() : nullptr;
}

// A dialog waits for the user, so it never shows the hourglass of the work that opened it.
bool Ejecutar(QDialog &dialogo) {
    std::optional<TCursorTemporal> flecha;
    if (QGuiApplication::overrideCursor())
        flecha.emplace(Qt::ArrowCursor);
    if (dialogo.parent()) // Blocks the frame with all its children, and leaves the help usable.
        dialogo.setWindowModality(Qt::WindowModal);
    return dialogo.exec() == QDialog::Accepted;
}

template <class TDialogo>
class TCaja : public TDialogo {
public:
    TCaja(QWidget *duenyo, TColocacion colocacion)
        : TDialogo(VentanaDe(duenyo)),
          ALaVista(colocacion == TColocacion::Apartada ? duenyo : nullptr) {
        if (duenyo)
            this->setProperty(PropiedadContextoAyuda, duenyo->property(PropiedadContextoAyuda));
    }

    bool CerradaSinResponder = false;

private:
    // Only now does a message box know its size.
    void showEvent(QShowEvent *evento) override {
        TDialogo::showEvent(evento);
        if (!ALaVista || evento->spontaneous())
            return;
        // The box has no decorations yet; they will be like those of its owner's window.
        const QMargins bordes = ALaVista->window()->windowHandle()->frameMargins();
        const QRect ocupado(ALaVista->mapToGlobal(QPoint()), ALaVista->size());
        const QPoint esquina =
            JuntoA(ocupado, this->size().grownBy(bordes), ALaVista->screen()->availableGeometry());
        this->setGeometry({esquina + QPoint(bordes.left(), bordes.top()), this->size()});
    }

    void closeEvent(QCloseEvent *evento) override {
        CerradaSinResponder = evento->spontaneous();
        TDialogo::closeEvent(evento);
    }

    const QWidget *ALaVista;
};

std::pair<QMessageBox::Icon, QString> IconoYTitulo(TTipoMensaje tipo) {
    switch (tipo) {
    case TTipoMensaje::Error:
        return {QMessageBox::Critical, "Error"};
    case TTipoMensaje::Aviso:
        return {QMessageBox::Warning, "Advertencia"};
    case TTipoMensaje::Informacion:
        return {QMessageBox::Information, "Información"};
    case TTipoMensaje::Confirmacion:
        return {QMessageBox::Question, "Confirmación"};
    case TTipoMensaje::Propio:
        break;
    }
    return {QMessageBox::NoIcon, QCoreApplication::applicationName()};
}

// A message may quote whatever the user pasted, and its box must still fit the screen.
QString Abreviar(const QString &texto) {
    constexpr qsizetype extremo = 300;
    return texto.size() > 2 * extremo + 1 ? texto.first(extremo) + "…" + texto.last(extremo)
                                          : texto;
}

// Qt would describe the kind of each file in the system's language.
class TTiposEnCastellano : public QFileIconProvider {
    QString type(const QFileInfo &fichero) const override {
        return fichero.isDir() ? "Carpeta" : ("Archivo " + fichero.suffix().toUpper()).trimmed();
    }
};

std::optional<QString> ElegirFichero(QWidget *duenyo, const TFiltroFicheros &filtro,
                                     const std::function<void(QFileDialog &)> &preparar) {
    TTiposEnCastellano tipos;
    QFileDialog dialogo(VentanaDe(duenyo));
    dialogo.setIconProvider(&tipos);
    dialogo.setViewMode(QFileDialog::List);
    dialogo.setOption(QFileDialog::HideNameFilterDetails);
    dialogo.setNameFilter(filtro.Descripcion + " (" + filtro.Patron + ")");
    preparar(dialogo);
    if (!Ejecutar(dialogo))
        return std::nullopt;
    return QDir::toNativeSeparators(dialogo.selectedFiles().constFirst());
}

} // namespace

QMessageBox::StandardButton MostrarMensaje(QWidget *duenyo, TTipoMensaje tipo, const QString &texto,
                                           QMessageBox::StandardButtons botones,
                                           TColocacion colocacion) {
    TCaja<QMessageBox> caja(duenyo, colocacion);
    const auto [icono, titulo] = IconoYTitulo(tipo);
    caja.setIcon(icono);
    caja.setWindowTitle(titulo);
    caja.setTextFormat(Qt::PlainText);
    caja.setText(Abreviar(texto));
    caja.setStandardButtons(botones);
    caja.setDefaultButton(botones.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    Ejecutar(caja);
    return caja.CerradaSinResponder ? QMessageBox::Cancel
                                    : caja.standardButton(caja.clickedButton());
}

QString PedirTexto(QWidget *duenyo, const QString &titulo, const QString &pregunta,
                   TColocacion colocacion) {
    TCaja<QInputDialog> caja(duenyo, colocacion);
    caja.setWindowTitle(titulo);
    caja.setLabelText(pregunta);
    // Wide enough for the title, which the window manager sets in a font of its own.
    caja.resize(2 * caja.fontMetrics().horizontalAdvance(titulo) + 40, caja.sizeHint().height());
    return Ejecutar(caja) ? caja.textValue() : QString();
}

std::optional<QString> ElegirFicheroAbrir(QWidget *duenyo) {
    return ElegirFichero(duenyo, {"Todos los archivos (*.*)", "*"}, [](QFileDialog &dialogo) {
        dialogo.setFileMode(QFileDialog::ExistingFile);
    });
}

std::optional<QString> ElegirFicheroGuardar(QWidget *duenyo, const TFiltroFicheros &filtro,
                                            const QString &extension, const QString &anterior) {
    return ElegirFichero(duenyo, filtro, [&](QFileDialog &dialogo) {
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setDefaultSuffix(extension);
        dialogo.selectFile(anterior);
    });
}

bool ElegirImpresora(QWidget *duenyo, QPrinter &impresora, const QString &titulo,
                     const QString &textoConfirmar) {
    QPrintDialog dialogo(&impresora, VentanaDe(duenyo));
    dialogo.setOptions(QPrintDialog::PrintShowPageSize);
    dialogo.setWindowTitle(titulo);
    if (const auto *botones = dialogo.findChild<QDialogButtonBox *>()) {
        botones->button(QDialogButtonBox::Ok)->setText(textoConfirmar);
        // The copies carry over from the last job, so the options that hold them start unfolded.
        for (QAbstractButton *boton : botones->buttons())
            if (botones->buttonRole(boton) == QDialogButtonBox::ResetRole)
                boton->click();
    }
    // On Unix, Qt offers a page range and a reverse order whatever the options say.
    for (const char *nombre : {"gbPrintRange", "reverse"})
        if (auto *control = dialogo.findChild<QWidget *>(nombre))
            control->setEnabled(false);
    return Ejecutar(dialogo);
}

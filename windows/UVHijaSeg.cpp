/*
 * Runs a digest request with tracing on, and shows, saves and prints the trace that the engine
 * leaves in a temporary file. The base class drives a request through the overrides here: a name
 * is settled, the engine is set up and fed, objections are raised, the trace is read into the
 * view, and the tab and buttons follow the outcome. The window keeps its file open for reading,
 * and compares that open file with whatever bears the name now before it reads, saves or deletes
 * it. The file goes when the window closes or is destroyed.
 */
#include "windows/UVHijaSeg.h"

#include "engine/Errores.h"
#include "engine/FmxUtils.h"
#include "platform/Dialogos.h"
#include "platform/Manejadores.h"
#include "ui_UVHijaSeg.h"
#include "windows/SalidaSeguimiento.h"
#include "windows/UMDI_Padre.h"

#include <QMenu>
#include <QRandomGenerator>

namespace {

enum TPestanya { PaginaDatos, PaginaSeguimiento };

/// Printing a trace of more bytes than this needs the user's consent.
constexpr std::int64_t TamanyoSinPreguntar = 32'000;

// A link that leads nowhere takes a name too.
bool NombreOcupado(const std::filesystem::path &ruta) {
    // Passing an error code keeps a failed query from throwing.
    std::error_code ignorado;
    return exists(symlink_status(ruta, ignorado));
}

} // namespace

// The counter rises before it is read, so the first trace window is number 1. The number and the
// directory are set before the body runs, because SortearNombre builds the path from both.
TVHijaSeg::TVHijaSeg()
    : TVentanaResumen(TituloMD5), Disenyo(std::make_unique<Ui::VHijaSeg>()),
      Numero(++MDI_Padre->NumSeguimientos), DirTemporal(MDI_Padre->DirTemporal) {
    FormCreate(*Disenyo);
    MostrarPestanya(false);
    CrearMenuEmergente();
    Enlazar(Disenyo->Guardar, &QPushButton::clicked, this, &TVHijaSeg::GuardarClick);
    Enlazar(Disenyo->Imprimir, &QPushButton::clicked, this, &TVHijaSeg::ImprimirClick);
    SortearNombre();
}

TVHijaSeg::~TVHijaSeg() {
    BorrarFicheroPropio();
}

void TVHijaSeg::FormActivate() {
    MDI_Padre->MostrarEstado("Realiza el seguimiento del proceso de generación del resumen");
    Disenyo->PageControl1->setCurrentIndex(PaginaDatos);
    // The buttons were disabled on deactivation; they come back only if a digest is still on
    // display.
    HabilitarSalidas(HayResumen());
    txtOrigen->setFocus();
}

void TVHijaSeg::FormDeactivate() {
    Disenyo->PageControl1->setCurrentIndex(PaginaDatos);
    HabilitarSalidas(false);
}

void TVHijaSeg::FormClose() {
    TVentanaResumen::FormClose();
    // The destructor does this too, for a window that goes without being closed. The second call
    // finds no file held and removes nothing.
    BorrarFicheroPropio();
}

void TVHijaSeg::GuardarClick() {
    const auto destino =
        ElegirFicheroGuardar(this, {"Archivo de texto (*.TXT)", "*.TXT"}, "txt", UltimoGuardado);
    if (!destino)
        return;
    // Remembered before the attempt, so the next dialog is offered the same path even if this save
    // fails.
    UltimoGuardado = *destino;
    // A file that is no longer ours is not copied: the first test fails and the user gets the same
    // error as for a failed write.
    if (!FicheroEsPropio() || !GuardarSeguimiento(RutaSeguimiento(), *destino))
        MostrarMensaje(this, TTipoMensaje::Error, "Error al intentar escribir el fichero.");
}

void TVHijaSeg::ImprimirClick() {
    const std::int64_t tamanyo =
        TamanyoFichero(RutaSeguimiento(), [this](const std::string &aviso) {
            MostrarMensaje(this, TTipoMensaje::Error, QString::fromStdString(aviso));
        });
    // The limit itself passes: 32000 bytes print without a question, 32001 need a yes.
    if (tamanyo > TamanyoSinPreguntar &&
        MostrarMensaje(this, TTipoMensaje::Aviso,
                       "ATENCIÓN: La salida generada por el seguimiento es muy extensa.\n"
                       "¿Desea imprimirla de todos modos?",
                       QMessageBox::Yes | QMessageBox::No) == QMessageBox::No)
        return;
    if (MDI_Padre->Impresora.Confirmar(this))
        MDI_Padre->Impresora.Imprimir(Paginar(LeerFicheroPropio()), QFont("Courier New", 12),
                                      FilasPorPagina);
}

void TVHijaSeg::Copiar1Click() {
    Disenyo->Seguimiento->copy();
}

void TVHijaSeg::Seleccionartodo1Click() {
    Disenyo->Seguimiento->selectAll();
}

void TVHijaSeg::EmpezarPeticion() {
    Disenyo->Seguimiento->clear();
    // Read once per request. The engine's setting and the caption in Recoger both use this copy,
    // so they agree with each other whatever the option shows later.
    SeguimientoPorPasos = Disenyo->NivelPasos->isChecked();
    // The name was free when it was drawn, but that may have been long ago.
    if (NombreOcupado(RutaSeguimiento()) && !FicheroEsPropio())
        SortearNombre();
}

// The engine's trace settings must be in place before the base class feeds it, since the feeding
// is what produces the trace.
void TVHijaSeg::Alimentar(THash &hash, TStream *stream) {
    hash.DirTemporal = DirTemporal;
    hash.NombreFichero = NombreFichTemporal;
    hash.SoloPrimerBloque = SeguimientoPorPasos;
    hash.ConSeguimiento = true;
    // Opens the new file while it is known to be the engine's. From here on FicheroEsPropio
    // recognises it, and the handle of an earlier request is released.
    hash.AlCrearFichero = [this] {
        FicheroPropio.emplace(RutaSeguimiento(), TFichero::TModo::Lectura);
    };
    TVentanaResumen::Alimentar(hash, stream);
}

// Asked twice per request, after feeding and after finishing, so it only reads the engine's flags
// and changes nothing.
std::optional<QString> TVHijaSeg::Objecion(const THash &hash) const {
    if (hash.SeguimientoExtenso)
        return "El seguimiento generado es demasiado extenso.\n"
               "Intente a procesar otro mensaje de menor tamaño.";
    if (!hash.FicheroAbierto)
        return QString("No hay espacio suficiente en disco para realizar seguimientos. "
                       "Libere espacio y vuelva a intentarlo. (%1 MB requeridos)")
            .arg(EspacioMinimoSeguimiento / 1'000'000);
    return std::nullopt;
}

void TVHijaSeg::Recoger(THash &hash) {
    // The trace is closed before it is read back, so that the view gets all of it.
    hash.CerrarSeguimiento();
    Disenyo->Seguimiento->setPlainText(LeerFicheroPropio());
    Disenyo->gbValorHash->setTitle(SeguimientoPorPasos ? "Valor Hash o Resumen (SÓLO primer bloque)"
                                                       : "Valor Hash o Resumen");
}

// The digest field was emptied at the start of the request, so a failed one hides the statistics
// and the trace tab and disables both outputs.
void TVHijaSeg::TerminarPeticion() {
    gbDatosEstadisticos->setVisible(HayResumen());
    MostrarPestanya(HayResumen());
    HabilitarSalidas(HayResumen());
}

void TVHijaSeg::CrearMenuEmergente() {
    QPlainTextEdit *vista = Disenyo->Seguimiento;
    auto *menu = new QMenu(vista);
    menu->setObjectName("PopupMenu1");
    menu->setFont(QApplication::font());
    menu->addAction(Disenyo->Copiar1);
    menu->addSeparator()->setObjectName("N2");
    menu->addAction(Disenyo->Seleccionartodo1);
    Enlazar(Disenyo->Copiar1, &QAction::triggered, this, &TVHijaSeg::Copiar1Click);
    Enlazar(Disenyo->Seleccionartodo1, &QAction::triggered, this,
            &TVHijaSeg::Seleccionartodo1Click);
    // A scroll area reports this position relative to its viewport, not to its frame, so the
    // viewport does the conversion to screen coordinates.
    connect(vista, &QWidget::customContextMenuRequested, menu,
            [=](QPoint sitio) { menu->popup(vista->viewport()->mapToGlobal(sitio)); });
}

void TVHijaSeg::MostrarPestanya(bool visible) {
    // The wheel and the arrow keys still reach a tab that is only hidden.
    Disenyo->PageControl1->setTabEnabled(PaginaSeguimiento, visible);
    Disenyo->PageControl1->setTabVisible(PaginaSeguimiento, visible);
}

void TVHijaSeg::HabilitarSalidas(bool habilitadas) {
    Disenyo->Guardar->setEnabled(habilitadas);
    Disenyo->Imprimir->setEnabled(habilitadas);
}

void TVHijaSeg::SortearNombre() {
    // The random number and the window number are joined as text: 4711 in window 2 gives
    // "47112.TMP". A name already in use is drawn again.
    do
        NombreFichTemporal = std::to_string(QRandomGenerator::global()->bounded(1'000'000)) +
                             std::to_string(Numero) + ".TMP";
    while (NombreOcupado(RutaSeguimiento()));
}

bool TVHijaSeg::FicheroEsPropio() const {
    return FicheroPropio && FicheroPropio->Es(RutaSeguimiento());
}

QString TVHijaSeg::LeerFicheroPropio() const {
    if (!FicheroEsPropio())
        FallarApertura(RutaSeguimiento());
    return LeerSeguimiento(RutaSeguimiento());
}

void TVHijaSeg::BorrarFicheroPropio() {
    std::error_code ignorado;
    // The test needs the open file to compare with, so the handle is let go only after the
    // removal.
    if (FicheroEsPropio())
        remove(RutaSeguimiento(), ignorado);
    FicheroPropio.reset();
}

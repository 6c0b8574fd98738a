/*
 * Runs the main frame: it binds menu commands and buttons to handlers, opens the child windows in
 * its area, and keeps the status bar and its clock. Qt's events for activation, resizing and
 * closing are passed on to `FormActivate`, `FormCanResize` and `FormClose`. Other windows reach
 * the frame through the global `MDI_Padre`, which is valid from the start of the constructor to
 * the end of the destructor.
 */
#include "windows/UMDI_Padre.h"

#include "platform/CarpetaTemporal.h"
#include "platform/Formatos.h"
#include "platform/Manejadores.h"
#include "ui_UMDI_Padre.h"
#include "windows/UAcercade.h"
#include "windows/UVHija.h"
#include "windows/UVHijaCumple.h"
#include "windows/UVHijaSeg.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

// The least width of the clock, in pixels.
constexpr int AnchoReloj = 70;

} // namespace

TMDI_Padre::TMDI_Padre() : Disenyo(std::make_unique<Ui::MDI_Padre>()) {
    MDI_Padre = this;
    Disenyo->setupUi(this);
    move(218, 132); // Of a layout's geometry, Qt applies only the size.
    Disenyo->Area->ListarEn(Disenyo->Ventana1);
    EnlazarOrdenes();

    Tiempo.setObjectName("Tiempo");
    Tiempo.setTimerType(Qt::PreciseTimer);
    // A tick is no command: the clock goes on under a box.
    connect(&Tiempo, &QTimer::timeout, this, [this] { Atender([this] { TiempoTimer(); }); });
    Tiempo.start(1s);
    FormCreate();
}

TMDI_Padre::~TMDI_Padre() {
    // The children may still reach for the frame, so they go while it is whole.
    delete Disenyo->Area;
    MDI_Padre = nullptr;
}

void TMDI_Padre::MostrarEstado(const QString &mensaje) {
    Disenyo->PanelEstado->setText(mensaje);
}

// Paints at once, for a message that must be seen before work that keeps the event loop from
// running.
void TMDI_Padre::MostrarEstadoYa(const QString &mensaje) {
    MostrarEstado(mensaje);
    Disenyo->BarraEstado->repaint();
}

// To be called while the closing child is still in the list: a size of 1 then means that no other
// will remain.
void TMDI_Padre::DeshabilitarVentanaSiEsLaUltima() {
    if (Disenyo->Area->subWindowList().size() == 1)
        HabilitarVentana(false);
}

void TMDI_Padre::EnlazarOrdenes() {
    // A command always has a menu option and may have a button as well. Both run the same handler,
    // so a new command needs just one row in the table.
    struct TOrden {
        void (TMDI_Padre::*Manejador)();
        QAction *Opcion;
        QToolButton *Boton = nullptr;
    };
    const Ui::MDI_Padre &d = *Disenyo;
    const TOrden ordenes[]{
        {&TMDI_Padre::Configuracindelaimpresora1Click, d.Configuracindelaimpresora1},
        {&TMDI_Padre::Salir1Click, d.Salir1},
        {&TMDI_Padre::MD51Click, d.MD51, d.BMD5},
        {&TMDI_Padre::SHA11Click, d.SHA11, d.BSHA1},
        {&TMDI_Padre::MD52Click, d.MD52, d.BMD5Seg},
        {&TMDI_Padre::SHA12Click, d.SHA12, d.BSHA1Seg},
        {&TMDI_Padre::Ataquedelcumpleaos1Click, d.Ataquedelcumpleaos1, d.BPCumple},
        {&TMDI_Padre::Cascada1Click, d.Cascada1},
        {&TMDI_Padre::Mosaicohorizontal1Click, d.Mosaicohorizontal1},
        {&TMDI_Padre::Mosaicovertical1Click, d.Mosaicovertical1},
        {&TMDI_Padre::Organizariconos1Click, d.Organizariconos1},
        {&TMDI_Padre::Minimizartodaslasventanas1Click, d.Minimizartodaslasventanas1},
        {&TMDI_Padre::Cerrartodaslasventanas1Click, d.Cerrartodaslasventanas1},
        {&TMDI_Padre::Ayuda2Click, d.Ayuda2, d.SpeedButton2},
        {&TMDI_Padre::AyudasobreAyuda1Click, d.AyudasobreAyuda1},
        {&TMDI_Padre::BusquedaenAyuda1Click, d.BusquedaenAyuda1, d.SpeedButton1},
        {&TMDI_Padre::Acercade1Click, d.Acercade1},
    };
    for (const TOrden &orden : ordenes) {
        Enlazar(orden.Opcion, &QAction::triggered, this, orden.Manejador);
        if (orden.Boton)
            Enlazar(orden.Boton, &QToolButton::clicked, this, orden.Manejador);
    }
}

void TMDI_Padre::FormCreate() {
    FormCanResize();
    MostrarEstado("Bienvenido a Quarnelis");
    HabilitarVentana(false);
    FormActivate(); // A window manager may let the user click without ever activating the frame.
}

void TMDI_Padre::FormActivate() {
    // Joining an empty name adds the final separator, so /tmp becomes /tmp/ and a file name can be
    // appended directly. Each activation of the frame overwrites the value.
    DirTemporal = CarpetaTemporal().filesystemAbsolutePath() / "";
}

void TMDI_Padre::FormCanResize() {
    // The clock grows where the locale's way of writing the time would be cut.
    const int anchoHora = fontMetrics().horizontalAdvance(HoraLarga(QTime(22, 0))) + 6;
    // In a frame 800 wide, a time of 50 pixels needs 56, so the clock keeps its 70 and the message
    // gets 730. A time of 90 needs 96 and leaves 704.
    const int anchoEstado = width() - std::max(AnchoReloj, anchoHora);
    const int alto = Disenyo->BarraEstado->maximumHeight();
    Disenyo->PanelEstado->setGeometry(0, 0, anchoEstado, alto);
    Disenyo->PanelReloj->setGeometry(anchoEstado, 0, width() - anchoEstado, alto);
}

void TMDI_Padre::FormClose() {
    Disenyo->Area->CerrarTodas();
    // Posted rather than called, so the close event is finished before the program leaves its
    // event loop.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void TMDI_Padre::TiempoTimer() {
    Disenyo->PanelReloj->setText(HoraLarga(QTime::currentTime()));
}

void TMDI_Padre::Configuracindelaimpresora1Click() {
    Impresora.Configurar(this);
}

void TMDI_Padre::Salir1Click() {
    // Goes through `closeEvent`, so this command and the frame's close box share one way out.
    close();
}

void TMDI_Padre::MD51Click() {
    AbrirVentana(std::make_unique<TVHija>(), TVHija::TituloMD5);
}

void TMDI_Padre::SHA11Click() {
    AbrirVentana(std::make_unique<TVHija>(), TVHija::TituloSHA1);
}

void TMDI_Padre::MD52Click() {
    AbrirVentana(std::make_unique<TVHijaSeg>(), TVHijaSeg::TituloMD5);
}

void TMDI_Padre::SHA12Click() {
    AbrirVentana(std::make_unique<TVHijaSeg>(), TVHijaSeg::TituloSHA1);
}

void TMDI_Padre::Ataquedelcumpleaos1Click() {
    // There is at most one birthday window, recognised by its title. If it is already open, the
    // command does nothing.
    if (std::ranges::none_of(Disenyo->Area->subWindowList(), [](const QWidget *hija) {
            return hija->windowTitle() == TVHijaCumple::Titulo;
        }))
        Disenyo->Area->Abrir(std::make_unique<TVHijaCumple>());
}

void TMDI_Padre::Cascada1Click() {
    Disenyo->Area->Cascada();
}

void TMDI_Padre::Mosaicohorizontal1Click() {
    Disenyo->Area->Mosaico(Qt::Horizontal);
}

void TMDI_Padre::Mosaicovertical1Click() {
    Disenyo->Area->Mosaico(Qt::Vertical);
}

void TMDI_Padre::Organizariconos1Click() {
    Disenyo->Area->OrganizarIconos();
}

void TMDI_Padre::Minimizartodaslasventanas1Click() {
    Disenyo->Area->MinimizarTodas();
}

void TMDI_Padre::Cerrartodaslasventanas1Click() {
    Disenyo->Area->CerrarTodas();
    HabilitarVentana(false);
}

void TMDI_Padre::Ayuda2Click() {
    Ayuda.MostrarContexto(ContextoContenidos);
}

void TMDI_Padre::AyudasobreAyuda1Click() {
    Ayuda.MostrarAyudaSobreAyuda();
}

void TMDI_Padre::BusquedaenAyuda1Click() {
    Ayuda.BuscarPalabraClave();
}

void TMDI_Padre::Acercade1Click() {
    (new TAcercade(this))->show();
}

void TMDI_Padre::AbrirVentana(std::unique_ptr<TVentanaHija> hija, const QString &titulo) {
    HabilitarVentana(true);
    // The title is all that sets an MD5 window apart from a SHA-1 one here, so it must be in place
    // before the area opens the window.
    hija->setWindowTitle(titulo);
    Disenyo->Area->Abrir(std::move(hija));
}

void TMDI_Padre::HabilitarVentana(bool habilitado) {
    Disenyo->Ventana1->setEnabled(habilitado);
}

void TMDI_Padre::changeEvent(QEvent *evento) {
    QMainWindow::changeEvent(evento);
    // The event also comes when the frame loses the activation, and then the folder is left as it
    // is.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        Atender([this] { FormActivate(); });
}

void TMDI_Padre::resizeEvent(QResizeEvent *evento) {
    QMainWindow::resizeEvent(evento);
    FormCanResize();
}

void TMDI_Padre::closeEvent(QCloseEvent *evento) {
    // The children are closed before the frame accepts the event, while all of it still works.
    Atender([this] { FormClose(); });
    QMainWindow::closeEvent(evento);
}

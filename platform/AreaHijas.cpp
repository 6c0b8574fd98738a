#include "platform/AreaHijas.h"

#include "platform/Disposicion.h"
#include "platform/Manejadores.h"

#include <QActionGroup>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>

namespace {

/// Gives an underlined letter to the active child's controls before the menu bar can take it.
class TLetrasSubrayadas : public QObject {
public:
    explicit TLetrasSubrayadas(TAreaHijas *area) : QObject(area), Area(area) {
        qApp->installEventFilter(this);
    }

private:
    bool eventFilter(QObject *destino, QEvent *evento) override {
        if (evento->type() != QEvent::ShortcutOverride && evento->type() != QEvent::KeyPress)
            return false;
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        const auto *widget = qobject_cast<QWidget *>(destino);
        const TVentanaHija *hija = Area->HijaActiva();
        if (tecla->modifiers() != Qt::AltModifier || tecla->key() < Qt::Key_A ||
            tecla->key() > Qt::Key_Z || !hija || !widget || widget->window() != hija->window())
            return false;

        const auto accion = hija->AccionDe(tecla->keyCombination());
        if (!accion)
            return false;
        if (evento->type() == QEvent::ShortcutOverride)
            evento->accept();
        else
            accion();
        return true;
    }

    const TAreaHijas *Area;
};

} // namespace

TAreaHijas::TAreaHijas(QWidget *padre) : QMdiArea(padre) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setActivationOrder(ActivationHistoryOrder);
    connect(this, &QMdiArea::subWindowActivated, this, &TAreaHijas::CambiarActiva);
    new TLetrasSubrayadas(this);
}

TAreaHijas::~TAreaHijas() {
    // Children that are still open die with the base class, which would report them to us.
    disconnect(this, &QMdiArea::subWindowActivated, this, nullptr);
}

void TAreaHijas::Abrir(std::unique_ptr<TVentanaHija> hija) {
    QMdiSubWindow *ventana = addSubWindow(hija.release());
    ventana->setFixedSize(ventana->sizeHint());
    ventana->move(0, 0);
    ventana->show();
    setActiveSubWindow(ventana);
}

void TAreaHijas::Cascada() {
    const int altoTitulo = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    Colocar(/*minimizadas=*/false, [=](const QList<QSize> &ventanas, QSize area) {
        return EnCascada(ventanas, area, altoTitulo);
    });
}

void TAreaHijas::Mosaico(Qt::Orientation orientacion) {
    Colocar(/*minimizadas=*/false, orientacion == Qt::Horizontal ? UnaSobreOtra : LadoALado);
}

void TAreaHijas::OrganizarIconos() {
    Colocar(/*minimizadas=*/true, EnFilasDeIconos);
}

void TAreaHijas::MinimizarTodas() {
    for (QMdiSubWindow *ventana : subWindowList(StackingOrder))
        ventana->showMinimized();
}

void TAreaHijas::CerrarTodas() {
    // The active one goes last, so that no other is activated only to be closed.
    for (QMdiSubWindow *ventana : subWindowList(ActivationHistoryOrder))
        ventana->close();
}

void TAreaHijas::ListarEn(QMenu *menu) {
    menu->addSeparator();
    auto *lista = new QActionGroup(menu);
    connect(menu, &QMenu::aboutToShow, this, [this, menu, lista] { RehacerLista(menu, lista); });
}

// Qt reports no active child whenever the frame loses the focus, and the same one on its return.
void TAreaHijas::CambiarActiva(QMdiSubWindow *ventana) {
    auto *nueva = qobject_cast<TVentanaHija *>(ventana);
    if (!nueva || nueva == Activa)
        return;
    TVentanaHija *anterior = std::exchange(Activa, nueva);
    if (anterior && !anterior->isHidden())
        Atender([anterior] { anterior->FormDeactivate(); });
    Atender([nueva] { nueva->FormActivate(); });
}

void TAreaHijas::Colocar(bool minimizadas, const TReparto &reparto) {
    // From back to front, so that each window shows from under the next.
    auto ventanas = subWindowList(StackingOrder);
    ventanas.removeIf(
        [=](QMdiSubWindow *ventana) { return ventana->isMinimized() != minimizadas; });
    QList<QSize> tamanyos;
    for (const QMdiSubWindow *ventana : ventanas)
        tamanyos << ventana->size();

    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    const QList<QPoint> esquinas = reparto(tamanyos, maximumViewportSize());
    for (qsizetype i = 0; i < ventanas.size(); ++i)
        ventanas[i]->move(esquinas[i]);
}

void TAreaHijas::RehacerLista(QMenu *menu, QActionGroup *lista) {
    qDeleteAll(lista->actions());
    int numero = 0;
    for (QMdiSubWindow *ventana : subWindowList()) {
        const QString formato = ++numero < 10 ? "&%1 %2" : "%1 %2";
        QAction *entrada = lista->addAction(formato.arg(numero).arg(ventana->windowTitle()));
        entrada->setCheckable(true);
        entrada->setChecked(ventana == Activa);
        connect(entrada, &QAction::triggered, ventana, [this, ventana] { Traer(ventana); });
    }
    menu->addActions(lista->actions());
}

void TAreaHijas::Traer(QMdiSubWindow *ventana) {
    if (ventana->isMinimized())
        ventana->showNormal();
    setActiveSubWindow(ventana);
    if (!viewport()->rect().contains(ventana->geometry())) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + ventana->x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() + ventana->y());
    }
    // It may have been active all along, with the keyboard on one of the frame's bars.
    Activa->RecuperarFoco();
}

#include "platform/Teclado.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QWindow>

namespace {

// AltGr comes as a modifier of its own, or as Ctrl+Alt.
bool EsCaracterConAlt(const QKeyEvent &tecla) {
    return (tecla.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier &&
           !tecla.text().isEmpty() && tecla.text().front().isPrint();
}

} // namespace

TTeclado::TTeclado() {
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget * /*anterior*/, QWidget *foco) { AlEnfocar(foco); });
}

bool TTeclado::eventFilter(QObject *destino, QEvent *evento) {
    const auto *widget = qobject_cast<QWidget *>(destino);
    if (!widget)
        return false;
    switch (evento->type()) {
    case QEvent::WindowActivate:
        if (widget->isWindow())
            AlActivar(*widget);
        return false;
    case QEvent::Hide:
        // Left to the window manager, two boxes that close together may leave the focus nowhere.
        if (widget->isModal() && widget->parentWidget() && !evento->spontaneous())
            widget->parentWidget()->activateWindow();
        return false;
    case QEvent::ShortcutOverride: // Comes just before the key itself.
    case QEvent::KeyRelease:
        Devolver(*widget->window());
        return false;
    case QEvent::KeyPress:
        return widget->testAttribute(Qt::WA_InputMethodEnabled) &&
               EsCaracterConAlt(*static_cast<QKeyEvent *>(evento));
    default:
        return false;
    }
}

void TTeclado::AlActivar(const QWidget &ventana) {
    // Qt 6.4 lets a click activate the window that a box blocks.
    QWidget *caja = QApplication::activeModalWidget();
    if (caja && ventana.windowHandle()->isAncestorOf(caja->windowHandle()))
        caja->activateWindow();
    else
        Devolver(ventana);
}

// Qt forgets the control when the frame is disabled, and on some ways out of the menu bar.
void TTeclado::Devolver(const QWidget &ventana) {
    const auto *barra = qobject_cast<QMenuBar *>(ventana.focusWidget());
    const bool sinDuenyo = !ventana.focusWidget() || (barra && !barra->activeAction());
    if (sinDuenyo && UltimoControl && UltimoControl->window() == &ventana)
        UltimoControl->setFocus();
}

void TTeclado::AlEnfocar(QWidget *foco) {
    // The menu bar only borrows the keyboard.
    if (!foco || !qobject_cast<QMainWindow *>(foco->window()) || qobject_cast<QMenuBar *>(foco))
        return;
    // From a control of a minimized child, this leads to the child's icon.
    while (!foco->isVisible() && foco->parentWidget())
        foco = foco->parentWidget();
    UltimoControl = foco;
    if (!foco->hasFocus())
        foco->setFocus();
}

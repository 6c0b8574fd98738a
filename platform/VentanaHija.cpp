#include "platform/VentanaHija.h"

#include "platform/Ayuda.h"
#include "platform/Manejadores.h"

#include <QFocusEvent>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>

#include <algorithm>

TVentanaHija::TVentanaHija()
    : QMdiSubWindow(nullptr, Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                 Qt::WindowCloseButtonHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    // The window cannot be resized, and one pinned on top would cover the active child.
    for (QAction *opcion : systemMenu()->actions())
        if (opcion->text() == QMdiSubWindow::tr("&Size") ||
            opcion->text() == QMdiSubWindow::tr("Stay on &Top"))
            systemMenu()->removeAction(opcion);
}

void TVentanaHija::Alojar(QWidget *cliente) {
    cliente->setFixedSize(cliente->size());
    setWidget(cliente);
    setObjectName(cliente->objectName());
    setProperty(PropiedadContextoAyuda, cliente->property(PropiedadContextoAyuda));
    setWindowIcon(QGuiApplication::windowIcon());
}

std::function<void()> TVentanaHija::AccionDe(const QKeySequence &atajo) const {
    // Where two controls underline one letter, a push button wins over a radio button.
    auto botones = findChildren<QAbstractButton *>();
    std::stable_partition(botones.begin(), botones.end(), [](QAbstractButton *boton) {
        return qobject_cast<QPushButton *>(boton);
    });
    for (QAbstractButton *boton : botones)
        if (boton->isVisible() && boton->isEnabled() && boton->shortcut() == atajo)
            return [boton] { boton->click(); };

    for (QTabBar *pestanyas : findChildren<QTabBar *>())
        for (int i = 0; pestanyas->isVisible() && i < pestanyas->count(); ++i)
            if (pestanyas->isTabVisible(i) &&
                QKeySequence::mnemonic(pestanyas->tabText(i)) == atajo)
                return [pestanyas, i] { pestanyas->setCurrentIndex(i); };
    return {};
}

void TVentanaHija::RecuperarFoco() {
    QWidget *anterior = widget()->focusWidget();
    if (anterior && anterior->isVisible())
        anterior->setFocus();
}

void TVentanaHija::closeEvent(QCloseEvent *evento) {
    Atender([this] { FormClose(); });
    QMdiSubWindow::closeEvent(evento);
}

// A click on a control that takes no focus gives it to the window, which hands it back.
void TVentanaHija::focusInEvent(QFocusEvent *evento) {
    QMdiSubWindow::focusInEvent(evento);
    if (evento->reason() == Qt::MouseFocusReason)
        RecuperarFoco();
}

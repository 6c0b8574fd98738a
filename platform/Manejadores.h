// How handlers run: each to its end before the next command, and with no exception unwinding
// through Qt.
#pragma once

#include <QCursor>
#include <QGuiApplication>

#include <functional>

/// Runs a handler. If an exception leaves it, the error box shows its message and life goes on.
void Atender(const std::function<void()> &manejador);

/// The same for a command, which is dropped if another handler is running or its window is
/// disabled: a button pressed by its letter reports the click later, when a box may be up.
void AtenderOrden(const QWidget &receptor, const std::function<void()> &manejador);

/// Runs a handler once the present event is over, with no command in between.
void AtenderAContinuacion(QObject *receptor, const std::function<void()> &manejador);

/// Whether the user is acting on the frame while a handler runs. Modality is not enough to stop
/// that: Qt lifts it before a box returns, and lets shortcuts through until the box has the focus.
bool InterrumpeUnManejador(const QObject &destino, const QEvent &evento);

/// Connects a signal to a method of `receptor`, as a command.
template <class TEmisor, class TSenyal, class TReceptor, class TMetodo>
void Enlazar(TEmisor *emisor, TSenyal senyal, TReceptor *receptor, TMetodo metodo) {
    QObject::connect(emisor, senyal, receptor,
                     [=] { AtenderOrden(*receptor, [=] { (receptor->*metodo)(); }); });
}

/// Gives the whole application a cursor until the end of the scope.
class TCursorTemporal {
public:
    explicit TCursorTemporal(Qt::CursorShape forma) { QGuiApplication::setOverrideCursor(forma); }
    TCursorTemporal(const TCursorTemporal &) = delete;
    TCursorTemporal &operator=(const TCursorTemporal &) = delete;
    ~TCursorTemporal() { QGuiApplication::restoreOverrideCursor(); }
};

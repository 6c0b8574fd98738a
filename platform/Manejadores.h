// How handlers run: no exception of theirs may unwind through Qt.
#pragma once

#include <QCursor>
#include <QGuiApplication>

#include <functional>

/// Runs a handler. If an exception leaves it, the error box shows its message and life goes on.
void Atender(const std::function<void()> &manejador);

/// Connects a signal to a method of `receptor`, through `Atender`.
template <class TEmisor, class TSenyal, class TReceptor, class TMetodo>
void Enlazar(TEmisor *emisor, TSenyal senyal, TReceptor *receptor, TMetodo metodo) {
    QObject::connect(emisor, senyal, receptor, [=] { Atender([=] { (receptor->*metodo)(); }); });
}

/// Gives the whole application a cursor until the end of the scope.
class TCursorTemporal {
public:
    explicit TCursorTemporal(Qt::CursorShape forma) { QGuiApplication::setOverrideCursor(forma); }
    TCursorTemporal(const TCursorTemporal &) = delete;
    TCursorTemporal &operator=(const TCursorTemporal &) = delete;
    ~TCursorTemporal() { QGuiApplication::restoreOverrideCursor(); }
};

/*
 * Runs handlers and turns the exceptions they throw into an error box. Each run holds a turn in
 * one shared counter; commands are dropped while it is above zero, and the event check reads it to
 * tell whether the user would interrupt. The turn lasts until the error box closes.
 */
#include "platform/Manejadores.h"

#include "platform/Dialogos.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <memory>

namespace {

/// A handler holds one until it ends.
class TTurno {
public:
    TTurno() { ++Cuantos; }
    TTurno(const TTurno &) = delete;
    TTurno &operator=(const TTurno &) = delete;
    ~TTurno() { --Cuantos; }

    static bool HayAlguno() { return Cuantos > 0; }

private:
    // A count and not a flag, because a deferred handler's turn overlaps that of the handler which
    // queued it.
    static inline int Cuantos = 0;
};

bool VieneDelUsuario(const QEvent &evento) {
    // Qt makes shortcut events itself, so they are not spontaneous and have to be known by type.
    return evento.type() == QEvent::Shortcut ||
           (evento.spontaneous() && (evento.isInputEvent() || evento.type() == QEvent::Close));
}

// The frame's menus and children are part of it; its boxes and the help are not.
bool EsDelMarco(const QObject *objeto) {
    for (; objeto && !qobject_cast<const QDialog *>(objeto); objeto = objeto->parent())
        if (qobject_cast<const QMainWindow *>(objeto))
            return true;
    return false;
}

} // namespace

void Atender(const std::function<void()> &manejador) {
    const TTurno turno;
    QString texto;
    try {
        manejador();
        return;
    } catch (const std::bad_alloc &) {
        texto = "No hay memoria suficiente.";
    } catch (const std::exception &error) {
        texto = QString::fromUtf8(error.what());
    }
    MostrarMensaje(QApplication::activeWindow(), TTipoMensaje::Error, texto);
}

void AtenderOrden(const QWidget &receptor, const std::function<void()> &manejador) {
    if (!TTurno::HayAlguno() && receptor.isEnabled())
        Atender(manejador);
}

void AtenderAContinuacion(QObject *receptor, const std::function<void()> &manejador) {
    // The turn is taken on queueing, not when the timer fires, which shuts out commands in
    // between. It is shared because a turn cannot be copied.
    QTimer::singleShot(0, receptor,
                       [manejador, turno = std::make_shared<TTurno>()] { Atender(manejador); });
}

bool InterrumpeUnManejador(const QObject &destino, const QEvent &evento) {
    return VieneDelUsuario(evento) && TTurno::HayAlguno() && EsDelMarco(&destino);
}

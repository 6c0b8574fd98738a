#include "platform/Manejadores.h"

#include "platform/Dialogos.h"

#include <QApplication>

void Atender(const std::function<void()> &manejador) {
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

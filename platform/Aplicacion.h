// The application object: Spanish throughout, and with the same measures on every desktop.
#pragma once

#include "platform/Teclado.h"
#include "platform/Traductor.h"

#include <QApplication>

class TAplicacion : public QApplication {
public:
    TAplicacion(int &argc, char **argv, const QString &titulo);

    bool notify(QObject *destino, QEvent *evento) override;

private:
    TTraductor Traductor;
    TTeclado Teclado;
};

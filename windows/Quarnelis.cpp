// The start of the program: the splash, then the frame until the user closes it.
#include "platform/Aplicacion.h"
#include "windows/UInicio.h"
#include "windows/UMDI_Padre.h"

int main(int argc, char **argv) {
    const TAplicacion aplicacion(argc, argv, "Quarnelis");
    QApplication::setWindowIcon(QIcon(":/iconos/quarnelis.svg"));
    QApplication::setDesktopFileName("quarnelis");

    TInicio Inicio;
    Inicio.Presentar();
    TMDI_Padre marco;
    Inicio.EsperarYCerrar();

    marco.showMaximized();
    return QApplication::exec();
}

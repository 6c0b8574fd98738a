// Runs the tests of the widgets with no display, away from the user's settings and printers.
#include "platform/Aplicacion.h"
#include "tests/soporte/Ficheros.h"

#include <gmock/gmock.h>

int main(int argc, char **argv) {
    testing::InitGoogleMock(&argc, argv);

    const TCarpeta casa;
    const auto pantalla = casa.Crear(
        "pantalla.json", R"({"screens": [{"name": "aula", "width": 1024, "height": 768}]})");
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + pantalla.string()).c_str());
    qputenv("XDG_CONFIG_HOME", casa.Ruta.c_str());
    qputenv("XDG_RUNTIME_DIR", casa.Ruta.c_str());
    qputenv("CUPS_SERVER", (casa / "sin-servidor").c_str());
    qputenv("LC_ALL", "C.UTF-8");

    const TAplicacion aplicacion(argc, argv, "Quarnelis");
    return RUN_ALL_TESTS();
}

// The fixture of the windows' tests: the real frame, a temporary folder of its own, and a user.
#pragma once

#include "platform/AreaHijas.h"
#include "tests/soporte/Ficheros.h"
#include "tests/soporte/Usuario.h"
#include "windows/UMDI_Padre.h"
#include "windows/UVHijaSeg.h"

#include <QFileDialog>
#include <QTest>

/// The component of this name. Throws if there is none.
template <class T = QWidget>
T &Hallar(const QObject &ventana, const char *nombre) {
    if (auto *componente = ventana.findChild<T *>(nombre))
        return *componente;
    throw std::runtime_error(std::string("no component named ") + nombre);
}

QString Texto(const QObject &ventana, const char *nombre);
QString NombreDe(const std::filesystem::path &ruta);

bool HayRelojDeArena();
/// Takes a file dialog to `carpeta`, and waits until it lists this many files.
bool MuestraFicheros(QFileDialog &dialogo, const std::filesystem::path &carpeta, int cuantos);

/// A click with the mouse, delivered as the window system would.
void Pulsar(const QObject &ventana, const char *nombre);
/// A key, delivered to whatever has the focus.
void Teclear(Qt::Key tecla, Qt::KeyboardModifiers modificadores = {});

void TransformarTexto(const QObject &ventana, const QString &texto);
void TransformarFichero(const QObject &ventana, const std::filesystem::path &fichero);

class TPruebaMarco : public testing::Test {
protected:
    TPruebaMarco();
    ~TPruebaMarco() override;

    /// Chooses a menu item.
    void Ordenar(const char *opcion) const;
    /// Presses a tool-bar button, and returns the window that it opens.
    TVentanaHija &Abrir(const char *boton) const;
    /// A trace window that has traced `texto`.
    TVHijaSeg &Seguir(const char *boton, const char *nivel, const QString &texto) const;
    /// Waits until the frame has the keyboard again.
    void VolverAlMarco() const;

    TAreaHijas &Area() const { return Hallar<TAreaHijas>(*Marco, "Area"); }
    QString Estado() const { return Texto(*Marco, "PanelEstado"); }
    bool VentanaHabilitado() const;

    /// The program's temporary folder.
    const TCarpeta Temporal;
    /// For the user's own files.
    const TCarpeta Documentos;
    TUsuario Usuario;
    std::unique_ptr<TMDI_Padre> Marco;
};

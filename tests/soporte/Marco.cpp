/*
 * Drives the real frame as a user would, finding components by name and sending clicks and keys
 * through the window system's route. The fixture sets the temporary folder and the locale before
 * it creates the frame, then waits for the keyboard, since Teclear writes to the active window.
 * Abrir, Seguir and Ordenar build on those helpers.
 */
#include "tests/soporte/Marco.h"

#include <QFileSystemModel>
#include <QLineEdit>
#include <QMenu>

QString Texto(const QObject &ventana, const char *nombre) {
    // Read as a property, so that labels, fields and panels all serve. One without text gives an
    // empty string.
    return Hallar(ventana, nombre).property("text").toString();
}

QString NombreDe(const std::filesystem::path &ruta) {
    return QString::fromStdString(ruta);
}

bool HayRelojDeArena() {
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

bool MuestraFicheros(QFileDialog &dialogo, const std::filesystem::path &carpeta, int cuantos) {
    dialogo.setDirectory(NombreDe(carpeta));
    const auto &modelo = *dialogo.findChild<QFileSystemModel *>();
    // The model lists folders in the background, so the count is reached only after a while.
    return QTest::qWaitFor(
        [&] { return modelo.rowCount(modelo.index(NombreDe(carpeta))) == cuantos; });
}

void Pulsar(const QObject &ventana, const char *nombre) {
    const QWidget &control = Hallar(ventana, nombre);
    // The click goes to the top-level window at the control's centre, so Qt decides which widget
    // receives it, as with a real mouse.
    QTest::mouseClick(control.window()->windowHandle(), Qt::LeftButton, {},
                      control.mapTo(control.window(), control.rect().center()));
}

void Teclear(Qt::Key tecla, Qt::KeyboardModifiers modificadores) {
    // An open menu takes the keys before the active window does.
    QWidget *menu = QApplication::activePopupWidget();
    QTest::keyClick((menu ? menu : QApplication::activeWindow())->windowHandle(), tecla,
                    modificadores);
}

void TransformarTexto(const QObject &ventana, const QString &texto) {
    Pulsar(ventana, "rdoCadenaOrigen");
    Hallar<QLineEdit>(ventana, "txtOrigen").setText(texto);
    Pulsar(ventana, "Transformar");
}

void TransformarFichero(const QObject &ventana, const std::filesystem::path &fichero) {
    Pulsar(ventana, "rdoFicheroOrigen");
    Hallar<QLineEdit>(ventana, "txtOrigen").setText(NombreDe(fichero));
    Pulsar(ventana, "Transformar");
}

TPruebaMarco::TPruebaMarco() {
    // Must come before the frame exists. Documentos does not end up inside Temporal, because the
    // base of the scratch folders was fixed when Temporal was made.
    qputenv("TMPDIR", Temporal.Ruta.c_str());
    QLocale::setDefault(QLocale::c());
    Marco = std::make_unique<TMDI_Padre>();
    Marco->setGeometry(0, 20, 1024, 740);
    Marco->show();
    VolverAlMarco();
}

TPruebaMarco::~TPruebaMarco() {
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the hourglass is still on";
    // Destroyed by hand while TMPDIR and the folders are still in place.
    Marco.reset();
    qunsetenv("TMPDIR");
}

void TPruebaMarco::Ordenar(const char *opcion) const {
    Hallar<QAction>(*Marco, opcion).trigger();
}

TVentanaHija &TPruebaMarco::Abrir(const char *boton) const {
    Pulsar(*Marco, boton);
    // The button must open a child window, since the active one is dereferenced unchecked.
    return *Area().HijaActiva();
}

TVHijaSeg &TPruebaMarco::Seguir(const char *boton, const char *nivel, const QString &texto) const {
    // The cast throws if the button opens another kind of window.
    auto &ventana = dynamic_cast<TVHijaSeg &>(Abrir(boton));
    Pulsar(ventana, nivel);
    TransformarTexto(ventana, texto);
    return ventana;
}

void TPruebaMarco::VolverAlMarco() const {
    Marco->activateWindow();
    EXPECT_TRUE(RecibeElTeclado(*Marco));
}

bool TPruebaMarco::VentanaHabilitado() const {
    return Hallar<QMenu>(*Marco, "Ventana1").menuAction()->isEnabled();
}

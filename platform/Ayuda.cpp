/*
 * Opens the help viewer on a topic, either by command or when F1 is pressed. An event filter on
 * the whole application catches the key, works out a context number from the widget concerned, and
 * shows the topic of that number. Commands and key share one viewer, created on demand.
 */
#include "platform/Ayuda.h"

#include "platform/Manejadores.h"
#include "platform/VisorAyuda.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace {

// Beside the executable in a build, and among the shared data once installed.
QString Localizar(const QString &fichero) {
    const QString programa = QCoreApplication::applicationDirPath();
    const QString datos = programa + "/../share/" + QCoreApplication::applicationName().toLower();
    for (const QDir carpeta : {programa, datos}) {
        // A name filter ignores case unless told otherwise, which opening the path directly would
        // not do on a case-sensitive file system.
        const QFileInfoList hallados = carpeta.entryInfoList({fichero}, QDir::Files);
        if (!hallados.isEmpty())
            return hallados.first().absoluteFilePath();
    }
    throw std::runtime_error("No se encuentra el fichero de ayuda \"" + fichero.toStdString() +
                             "\".");
}

int ContextoPropio(const QObject *objeto) {
    return objeto ? objeto->property(PropiedadContextoAyuda).toInt() : 0;
}

// That of the highlighted item of a menu, or else of the nearest widget that has one.
int ContextoDe(const QWidget *widget) {
    if (const auto *menu = qobject_cast<const QMenu *>(widget))
        if (const int contexto = ContextoPropio(menu->activeAction()))
            return contexto;
    // Moves the search to the menu under the highlighted title; a title without a menu leaves
    // null, and the result is 0.
    if (const auto *barra = qobject_cast<const QMenuBar *>(widget); barra && barra->activeAction())
        widget = barra->activeAction()->menu();
    for (; widget; widget = widget->parentWidget())
        if (const int contexto = ContextoPropio(widget))
            return contexto;
    return 0;
}

} // namespace

TAyuda::TAyuda(QString fichero) : Fichero(std::move(fichero)) {
    qApp->installEventFilter(this);
}

// Defined here because the unique_ptr needs the complete viewer type to destroy it.
TAyuda::~TAyuda() = default;

void TAyuda::MostrarContexto(int contexto) {
    Visor().MostrarTema(QString::number(contexto));
}

void TAyuda::MostrarAyudaSobreAyuda() {
    Visor().MostrarTema("ayuda");
}

void TAyuda::BuscarPalabraClave() {
    Visor().MostrarBusqueda();
}

TVisorAyuda &TAyuda::Visor() {
    // If locating or opening the file throws, the pointer stays empty and the next request tries
    // again.
    if (!Ventana)
        Ventana = std::make_unique<TVisorAyuda>(Localizar(Fichero));
    return *Ventana;
}

bool TAyuda::eventFilter(QObject *destino, QEvent *evento) {
    // Qt also passes the key press through the window object, which is not a widget, so this test
    // avoids answering it twice.
    if (evento->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent *>(evento)->key() != Qt::Key_F1 || !destino->isWidgetType())
        return false;
    const QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal->windowModality() == Qt::ApplicationModal) // It would block the viewer.
        return false;

    const auto *widget = static_cast<QWidget *>(destino);
    if (widget->window() == Ventana.get()) {
        Atender([this] { MostrarAyudaSobreAyuda(); });
        return true;
    }

    int contexto = ContextoDe(widget);
    // With no context at the keyboard's widget, the one under the mouse is tried.
    if (contexto == 0)
        contexto = ContextoDe(QApplication::widgetAt(QCursor::pos()));
    // Menus close only after the context has been read from their highlighted item; the loop is
    // needed because submenus may be open on top of others.
    while (QWidget *menu = QApplication::activePopupWidget())
        menu->close();
    Atender([&] { MostrarContexto(contexto != 0 ? contexto : ContextoContenidos); });
    return true;
}

/*
 * Draws random birthdays until one repeats, as many times as the user asks, and charts how many
 * draws each iteration took and their running mean. The first activation queues the loop; one pass
 * of it asks for a count, iterates, reports the mean and offers another run, and the window closes
 * when the user declines. The three series are the working data as well as the picture: Series1 is
 * searched for repeats and counted for the attempts, and Series2 yields the mean. They must
 * therefore be emptied at the right moments, Series1 before each iteration and all three before
 * each run.
 */
#include "windows/UVHijaCumple.h"

#include "platform/Formatos.h"
#include "platform/Grafica.h"
#include "platform/Manejadores.h"
#include "ui_UVHijaCumple.h"
#include "windows/UMDI_Padre.h"

#include <QScopeGuard>

#include <algorithm>

namespace {

constexpr int MaximoIteraciones = 5000;
constexpr QColor Rojo(255, 0, 0);
constexpr QColor Fucsia(255, 0, 255);
constexpr QColor Turquesa(0, 232, 232);
constexpr auto SiONo = QMessageBox::Yes | QMessageBox::No;

QString MesYDia(TCumpleanyos fecha) {
    return QString("(Mes-Dia): %1-%2").arg(fecha.Mes).arg(fecha.Dia);
}

// Gives the index of the point already drawn for this date, or nothing if the date is new. Points
// hold the day in X and the month in Y, so 14 March is looked up as (14, 3).
std::optional<std::size_t> Buscar(const TSerie &anotados, TCumpleanyos fecha) {
    const auto &puntos = anotados.Puntos();
    const auto igual = std::ranges::find_if(
        puntos, [=](const auto &punto) { return punto.X == fecha.Dia && punto.Y == fecha.Mes; });
    if (igual == puntos.end())
        return std::nullopt;
    return igual - puntos.begin();
}

} // namespace

TVHijaCumple::TVHijaCumple(std::function<TSorteo()> nuevoSorteo)
    : NuevoSorteo(std::move(nuevoSorteo)) {
    FormCreate();
}

void TVHijaCumple::FormCreate() {
    Ui::VHijaCumple disenyo;
    // Montar comes first, because the chart pointers read below are set by it. The layout object
    // is a local, and only the pointers copied into members outlast it.
    Montar(disenyo);
    setWindowTitle(Titulo);

    Pizarra = disenyo.Pizarra;
    Pizarra->Titulo = {"TABLA DE CUMPLEAÑOS"};
    Pizarra->EjeInferior = {.Titulo = "DIA", .Maximum = 31};
    Pizarra->EjeIzquierdo = {.Titulo = "MES", .Maximum = 12, .Increment = 1};
    Series1 = new TSerie(Pizarra, "Series1", TSerie::TForma::Cuadrados, Rojo);

    Coincidencias = disenyo.Coincidencias;
    Coincidencias->Titulo = {
        "", "NÚMERO DE INTENTOS POR ITERACIÓN HASTA CONSEGUIR UNA COINCIDENCIA Y SU MEDIA"};
    Coincidencias->EjeInferior = {.Titulo = "Iteración", .Maximum = 10};
    Coincidencias->EjeIzquierdo = {.Titulo = "Nº Intentos", .Maximum = 1, .Increment = 5};
    Series2 = new TSerie(Coincidencias, "Series2", TSerie::TForma::Cuadrados, Rojo);
    Series3 = new TSerie(Coincidencias, "Series3", TSerie::TForma::Linea, Turquesa);
}

// The run waits for the activation to end, so that it starts with the window on the screen.
void TVHijaCumple::FormActivate() {
    // The flag is raised when the run is queued, not when it starts, so a second activation in
    // between, or one during the run, queues nothing.
    if (!std::exchange(Simulando, true))
        AtenderAContinuacion(this, [this] { SimularHastaCerrar(); });
}

void TVHijaCumple::FormClose() {
    MDI_Padre->MostrarEstado({});
}

void TVHijaCumple::SimularHastaCerrar() {
    // The flag drops on every way out, an exception included. After the early return below, a
    // later activation can thus start the run that did not take place; on the normal path it stays
    // up until close() has returned.
    const auto alTerminar = qScopeGuard([this] { Simulando = false; });
    if (!widget()->isVisible()) // Closed or minimized in the meantime.
        return;
    while (Simular()) {
    }
    close();
}

bool TVHijaCumple::Simular() {
    MDI_Padre->MostrarEstado("Simula la paradoja del cumpleaños");
    // One source of dates serves the whole run and is passed on by reference, so successive
    // iterations continue its sequence instead of starting it again.
    TSorteo sortear = NuevoSorteo();
    for (TSerie *serie : {Series1, Series2, Series3})
        serie->Vaciar();

    MDI_Padre->MostrarEstado("Configuración de los parámetros de la simulación");
    const std::optional<int> iteraciones = PedirIteraciones();
    if (!iteraciones)
        return false;
    Coincidencias->EjeInferior.Maximum = *iteraciones;
    Coincidencias->EjeInferior.Increment = *iteraciones / 10;

    const bool completa = Iterar(*iteraciones, sortear, PreguntarQueVer(*iteraciones));
    MDI_Padre->MostrarEstado("Visualización de los resultados");
    // A run cancelled halfway has no mean to report, but the user is still offered another. Only
    // giving no number of iterations ends the loop without that question.
    if (completa)
        Mostrar(TTipoMensaje::Informacion,
                QString("Para lograr una coincidencia de cumpleaños en las %1 iteraciones "
                        "realizadas se necesitan de media %2 intentos.\n\n"
                        " IMPORTANTE: Si el número de iteraciones es alto, las gráficas tardarán "
                        "más de lo normal en dibujarse.")
                    .arg(*iteraciones)
                    .arg(EnFormatoGeneral(Media())),
                QMessageBox::Ok);
    return Mostrar(TTipoMensaje::Confirmacion, "¿Desea volver a realizar otra simulación?",
                   SiONo) == QMessageBox::Yes;
}

std::optional<int> TVHijaCumple::PedirIteraciones() {
    repaint();
    // Asks until the number is in range. Text that is not a number gets a message; a number out of
    // range, such as 0 or 5001, just brings the prompt back, which already states the limits. An
    // empty text gives up.
    for (;;) {
        const QString texto = PedirTexto(
            this, "Introduzca número de iteraciones",
            QString("ATENCIÓN: Debe introducir valores entre 1 y %1.").arg(MaximoIteraciones),
            TColocacion::Apartada);
        if (texto.isEmpty())
            return std::nullopt;
        const std::optional<int> valor = LeerEntero(texto);
        if (!valor)
            Mostrar(TTipoMensaje::Propio, "Valor introducido no válido", QMessageBox::Ok);
        else if (*valor >= 1 && *valor <= MaximoIteraciones)
            return valor;
    }
}

TVHijaCumple::TVisualizacion TVHijaCumple::PreguntarQueVer(int iteraciones) {
    const auto primera =
        Mostrar(TTipoMensaje::Propio,
                QString("¿Desea ver cada una de las %1 iteraciones?").arg(iteraciones), SiONo);
    if (primera == QMessageBox::No)
        return {};
    const auto segunda =
        Mostrar(TTipoMensaje::Propio,
                "¿Desea ver todos los cumpleaños hasta que se de una coincidencia?", SiONo);
    return {.Coincidencias = primera == QMessageBox::Yes,
            .Cumpleanyos = segunda == QMessageBox::Yes};
}

bool TVHijaCumple::Iterar(int iteraciones, TSorteo &sortear, TVisualizacion ver) {
    const TCursorTemporal relojDeArena(Qt::WaitCursor);
    for (int iteracion = 1; iteracion <= iteraciones; ++iteracion) {
        // Emptied at the start of an iteration and not at its end, so the birthdays of the last
        // one remain on the chart with the results.
        Series1->Vaciar();
        MDI_Padre->MostrarEstado("Generando cumpleaños hasta que se genere uno ya marcado");
        if (!BuscarCoincidencia(sortear, ver))
            return false;
        // The repeated date is not added to Series1, so the draw that hit it is counted here: 22
        // distinct birthdays and then a repeat make 23 attempts.
        Registrar(iteracion, static_cast<int>(Series1->Cuenta()) + 1);
    }
    return true;
}

// Draws until a date repeats (true) or the user cancels a box (false). Cancelling at the match
// itself also returns false, and that iteration is then not recorded.
bool TVHijaCumple::BuscarCoincidencia(TSorteo &sortear, TVisualizacion ver) {
    for (;;) {
        const TCumpleanyos fecha = sortear();
        if (const auto anterior = Buscar(*Series1, fecha)) {
            Series1->Colorear(*anterior, Fucsia);
            if (!ver.Coincidencias)
                return true;
            MDI_Padre->MostrarEstado("Cumpleaños ya marcado");
            return Anunciar("HAY COINCIDENCIA CON " + MesYDia(fecha) +
                            ", \npues ya estaba anotado.");
        }

        const std::size_t nuevo = Series1->Anyadir(fecha.Dia, fecha.Mes);
        if (ver.Cumpleanyos) {
            Series1->Colorear(nuevo, Fucsia);
            const bool seguir = Anunciar("Anotado cumpleaños " + MesYDia(fecha));
            // The highlight lasts only while the box is open. It is removed before the answer is
            // looked at, so a cancelled run does not leave the point marked as if it were a match.
            Series1->Colorear(nuevo, Rojo);
            if (!seguir)
                return false;
        }
    }
}

bool TVHijaCumple::Anunciar(const QString &texto) {
    return Mostrar(TTipoMensaje::Informacion, texto, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

void TVHijaCumple::Registrar(int iteracion, int intentos) {
    // The comparison must precede the addition below: afterwards the new value would be part of
    // the maximum, could never exceed it, and the axis would not grow.
    if (intentos > Series2->Maximo())
        Coincidencias->EjeIzquierdo.Maximum = intentos;
    Series2->Anyadir(iteracion, intentos);
    Series3->Anyadir(iteracion, Media());
}

// Needs at least one recorded iteration, or it would divide by zero. Registrar adds to Series2
// before it calls this: after 20 and 30 attempts, the second point of the mean is 25.
double TVHijaCumple::Media() const {
    return Series2->Total() / static_cast<double>(Series2->Cuenta());
}

// A box speaks of the charts, so they are brought up to date first and are left in view.
QMessageBox::StandardButton TVHijaCumple::Mostrar(TTipoMensaje tipo, const QString &texto,
                                                  QMessageBox::StandardButtons botones) {
    widget()->repaint();
    return MostrarMensaje(this, tipo, texto, botones, TColocacion::Apartada);
}

/*
 * Keeps a chart's points in order of X, with the maximum and total of Y, and has the chart
 * repainted after each change.
 */
#include "platform/Serie.h"

#include <algorithm>

TSerie::TSerie(QWidget *grafica, const QString &nombre, TForma forma, QColor color)
    : QObject(grafica), Forma(forma), Color(color), Grafica(grafica) {
    setObjectName(nombre);
}

std::size_t TSerie::Anyadir(double x, double y) {
    MaximoY = Datos.empty() ? y : std::max(MaximoY, y);
    TotalY += y;
    // Equal values go after those present: a new 2 among 1, 2, 2, 3 gets index 3.
    const auto sitio = std::ranges::upper_bound(Datos, x, {}, &TPunto::X);
    const std::size_t indice = sitio - Datos.begin();
    Datos.insert(sitio, {x, y, Color});
    Grafica->update();
    return indice;
}

void TSerie::Colorear(std::size_t indice, QColor color) {
    Datos.at(indice).Color = color;
    Grafica->update();
}

void TSerie::Vaciar() {
    Datos.clear();
    MaximoY = 0;
    TotalY = 0;
    Grafica->update();
}

// Where windows of a fixed size go. Plain geometry: every result is a top-left corner.
#pragma once

#include <QList>
#include <QRect>

// In the three arrangements, windows that do not fit draw closer together until they do: each
// stays inside the area, and shows a strip of itself from under the next one.
QList<QPoint> EnCascada(const QList<QSize> &ventanas, QSize area, int escalon);
QList<QPoint> UnaSobreOtra(const QList<QSize> &ventanas, QSize area);
QList<QPoint> LadoALado(const QList<QSize> &ventanas, QSize area);

/// Rows from the bottom-left corner upwards.
QList<QPoint> EnFilasDeIconos(const QList<QSize> &iconos, QSize area);

/// A place on the screen, next to `ocupado`, at which a box covers the least of it.
QPoint JuntoA(QRect ocupado, QSize caja, QRect pantalla);

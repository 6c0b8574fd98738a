/*
 * Places windows and boxes by arithmetic on rectangles alone. The three arrangements share one
 * walk, which lays corners out as if room were unlimited, notes the tightest ratio of room to
 * offset on each axis, and shrinks the offsets by it at the end. Icon rows are filled separately,
 * and the spot beside an occupied rectangle is the best of four candidates.
 */
#include "platform/Disposicion.h"

#include <algorithm>

namespace {

// `avance` gives the way from a window's corner to the next window's, where there is room.
QList<QPoint> Escalonar(const QList<QSize> &ventanas, QSize area, const auto &avance) {
    QList<QPoint> esquinas;
    QPoint esquina;
    double escalaX = 1;
    double escalaY = 1;
    for (const QSize ventana : ventanas) {
        // Three windows 200 wide, side by side in 500, start at 0, 200 and 400 with 300 to spare.
        // The third gives 300 / 400 = 0.75, so they end at 0, 150 and 300. A later window larger
        // than the area leaves no room and brings the scale to 0.
        const QSizeF holgura = (area - ventana).expandedTo({0, 0});
        if (esquina.x() > 0)
            escalaX = std::min(escalaX, holgura.width() / esquina.x());
        if (esquina.y() > 0)
            escalaY = std::min(escalaY, holgura.height() / esquina.y());
        esquinas << esquina;
        esquina += avance(ventana);
    }
    for (QPoint &punto : esquinas)
        punto = {qRound(punto.x() * escalaX), qRound(punto.y() * escalaY)};
    return esquinas;
}

QRect DentroDe(QRect pantalla, QRect caja) {
    // `right()` is the last pixel inside, hence the 1. The outer `max` wins when the box is wider
    // than the screen, so its left edge stays in view.
    caja.moveLeft(std::max(pantalla.x(), std::min(caja.x(), pantalla.right() + 1 - caja.width())));
    caja.moveTop(std::max(pantalla.y(), std::min(caja.y(), pantalla.bottom() + 1 - caja.height())));
    return caja;
}

} // namespace

QList<QPoint> EnCascada(const QList<QSize> &ventanas, QSize area, int escalon) {
    return Escalonar(ventanas, area, [=](QSize) { return QPoint(escalon, escalon); });
}

QList<QPoint> UnaSobreOtra(const QList<QSize> &ventanas, QSize area) {
    return Escalonar(ventanas, area, [](QSize ventana) { return QPoint(0, ventana.height()); });
}

QList<QPoint> LadoALado(const QList<QSize> &ventanas, QSize area) {
    return Escalonar(ventanas, area, [](QSize ventana) { return QPoint(ventana.width(), 0); });
}

QList<QPoint> EnFilasDeIconos(const QList<QSize> &iconos, QSize area) {
    QList<QPoint> esquinas;
    int izquierda = 0;
    int base = area.height();
    for (const QSize icono : iconos) {
        // An icon wider than the area still takes the row it starts, instead of leaving an empty
        // one.
        if (izquierda > 0 && izquierda + icono.width() > area.width()) {
            izquierda = 0;
            base -= icono.height();
        }
        esquinas << QPoint(izquierda, std::max(0, base - icono.height()));
        izquierda += icono.width();
    }
    return esquinas;
}

QPoint JuntoA(QRect ocupado, QSize caja, QRect pantalla) {
    constexpr int aire = 8;
    const QPoint centrada = ocupado.center() - QPoint(caja.width(), caja.height()) / 2;
    const auto en = [&](int x, int y) { return DentroDe(pantalla, {QPoint(x, y), caja}); };
    const auto tapado = [&](QRect sitio) {
        const QRect comun = sitio & ocupado;
        return comun.width() * comun.height();
    };
    const QRect debajo = en(centrada.x(), ocupado.bottom() + aire);
    const QRect derecha = en(ocupado.right() + aire, centrada.y());
    const QRect izquierda = en(ocupado.left() - aire - caja.width(), centrada.y());
    const QRect encima = en(centrada.x(), ocupado.top() - aire - caja.height());
    const auto tapaMenos = [&](QRect uno, QRect otro) { return tapado(uno) < tapado(otro); };
    // `min` keeps the first of equals, so the order of the list is the order of preference.
    return std::min({debajo, derecha, izquierda, encima}, tapaMenos).topLeft();
}

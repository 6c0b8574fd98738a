#include "platform/Grafica.h"

#include <QPainter>
#include <QPainterPath>
#include <qdrawutil.h>

#include <algorithm>

namespace {

constexpr QColor ColorPanel(192, 192, 192);
constexpr QColor ColorFondo(230, 230, 128);
constexpr QColor ColorParedes(183, 183, 183);
constexpr QColor ColorRejilla(200, 200, 112);
constexpr QColor ColorTrazo(48, 48, 48);

constexpr double Profundidad = 0.05;
constexpr int DesplazamientoVertical = -5;
constexpr int AltoLineaTitulo = 15;
/// Around the walls, without the title: room for the labels and titles of the axes.
constexpr QMargins Margenes(104, 14, 16, 32);
/// Between the walls and the ends of the axes, so that a point on an edge is whole.
constexpr QMargins Holgura(12, 9, 12, 9);
constexpr int LargoMarca = 4;

QFont Arial(int pixeles, QFont::Weight peso) {
    QFont fuente("Arial", -1, peso);
    fuente.setPixelSize(pixeles);
    return fuente;
}

// From 0 at the minimum to 1 at the maximum. An axis of one value has it in the middle.
double Fraccion(const TEje &eje, double valor) {
    const int recorrido = eje.Maximum - eje.Minimum;
    return recorrido > 0 ? (valor - eje.Minimum) / recorrido : 0.5;
}

/// One painting of a chart.
class TDibujo {
public:
    explicit TDibujo(TGrafica &grafica) : Grafica(grafica), Pintor(&grafica) {
        const int fondo = qRound(Profundidad * std::min(grafica.width(), grafica.height()));
        const int altoTitulo = AltoLineaTitulo * static_cast<int>(grafica.Titulo.size());
        const QRect caja = (grafica.rect() - Margenes)
                               .adjusted(0, altoTitulo, 0, 0)
                               .translated(0, DesplazamientoVertical);
        Frente = caja.adjusted(0, fondo, -fondo, 0);
        Fondo = caja.adjusted(fondo, 0, 0, -fondo);
        Datos = Fondo - Holgura;
    }

    void Pintar() {
        PintarPanel();
        PintarParedes();
        PintarEjes();
        PintarTitulos();
        for (const TSerie *serie : Grafica.findChildren<TSerie *>())
            serie->Forma == TSerie::TForma::Linea ? PintarLinea(*serie) : PintarCuadrados(*serie);
    }

private:
    double X(double valor) const {
        return Datos.left() + Fraccion(Grafica.EjeInferior, valor) * Datos.width();
    }
    double Y(double valor) const {
        return Datos.bottom() - Fraccion(Grafica.EjeIzquierdo, valor) * Datos.height();
    }
    QPointF Sitio(const TSerie::TPunto &punto) const { return {X(punto.X), Y(punto.Y)}; }

    void PintarPanel() {
        const QBrush relleno(ColorPanel);
        qDrawShadePanel(&Pintor, Grafica.rect(), Grafica.palette(), false, 1, &relleno);
    }

    void PintarParedes() {
        Pintor.setPen(ColorTrazo);
        Pintor.setBrush(ColorFondo);
        Pintor.drawRect(Fondo);
        Pintor.setBrush(ColorParedes);
        Pintor.drawPolygon(QPolygonF(
            {Frente.topLeft(), Fondo.topLeft(), Fondo.bottomLeft(), Frente.bottomLeft()}));
        Pintor.drawPolygon(QPolygonF(
            {Frente.bottomLeft(), Fondo.bottomLeft(), Fondo.bottomRight(), Frente.bottomRight()}));
    }

    // Labels line up with the back wall, where the points are, so no perspective misleads the eye.
    void PintarEjes() {
        Pintor.setFont(Arial(11, QFont::Normal));
        const QFontMetricsF medidas(Pintor.font());
        const double alto = medidas.height();
        const double ancho =
            medidas.horizontalAdvance(QString::number(Grafica.EjeInferior.Maximum));

        for (const int valor : ValoresRotulados(Grafica.EjeInferior, Datos.width(), ancho + 8)) {
            const double x = qRound(X(valor));
            const double y = Frente.bottom() + LargoMarca;
            PintarMarca({x, Fondo.top() + 1}, {x, Fondo.bottom()}, {x, y});
            Rotular({x, y + 1}, Qt::AlignHCenter | Qt::AlignTop, valor);
        }
        for (const int valor : ValoresRotulados(Grafica.EjeIzquierdo, Datos.height(), alto)) {
            const double x = Frente.left() - LargoMarca;
            const double y = qRound(Y(valor));
            PintarMarca({Fondo.right() - 1, y}, {Fondo.left(), y}, {x, y});
            Rotular({x - 3, y}, Qt::AlignRight | Qt::AlignVCenter, valor);
        }
    }

    // A grid line across the back wall, which goes on as a tick over the side wall.
    void PintarMarca(QPointF inicio, QPointF pared, QPointF fin) {
        Pintor.setPen(ColorRejilla);
        Pintor.drawLine(inicio, pared);
        Pintor.setPen(ColorTrazo);
        Pintor.drawLine(pared, fin);
    }

    void Rotular(QPointF ancla, Qt::Alignment alineacion, int valor) {
        Pintor.setPen(Qt::black);
        Pintor.drawText(QRectF(ancla, QSizeF(1, 1)),
                        static_cast<int>(alineacion | Qt::TextDontClip), QString::number(valor));
    }

    void PintarTitulos() {
        double y = Fondo.top() - AltoLineaTitulo * static_cast<double>(Grafica.Titulo.size()) + 4;
        for (const QString &linea : std::as_const(Grafica.Titulo)) {
            Titular({Fondo.center().x(), y}, linea, 13, Qt::white);
            y += AltoLineaTitulo;
        }
        Titular({Fondo.center().x(), Frente.bottom() + 26}, Grafica.EjeInferior.Titulo, 12,
                Qt::yellow);
        Titular({41, Fondo.center().y()}, Grafica.EjeIzquierdo.Titulo, 12, Qt::yellow);
    }

    // White and yellow need a dark outline to be read on silver.
    void Titular(QPointF centro, const QString &texto, int pixeles, QColor color) {
        const QFont fuente = Arial(pixeles, QFont::Bold);
        const QFontMetricsF medidas(fuente);
        QPainterPath letras;
        letras.addText(qRound(centro.x() - medidas.horizontalAdvance(texto) / 2),
                       qRound(centro.y() + medidas.capHeight() / 2), fuente, texto);
        Pintor.setRenderHint(QPainter::Antialiasing);
        Pintor.strokePath(letras,
                          QPen(ColorTrazo, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        Pintor.fillPath(letras, color);
        Pintor.setRenderHint(QPainter::Antialiasing, false);
    }

    void PintarCuadrados(const TSerie &serie) {
        // The squares shrink as the axis crowds them, so that a cloud still shows its density.
        const int valores = Grafica.EjeInferior.Maximum - Grafica.EjeInferior.Minimum + 1;
        const int radio = std::clamp(qRound(Datos.width() / valores), 1, 4);
        for (const TSerie::TPunto &punto : serie.Puntos()) {
            if (radio > 1)
                PintarCuadrado(punto, radio + 1, ColorTrazo);
            PintarCuadrado(punto, radio, punto.Color);
        }
        for (const TSerie::TPunto &punto : serie.Puntos())
            if (punto.Color != serie.Color) {
                PintarCuadrado(punto, radio + 5, Qt::black);
                PintarCuadrado(punto, radio + 4, Qt::white);
                PintarCuadrado(punto, radio + 2, punto.Color);
            }
    }

    void PintarCuadrado(const TSerie::TPunto &punto, int radio, QColor color) {
        const QPoint centro = Sitio(punto).toPoint();
        Pintor.fillRect(centro.x() - radio, centro.y() - radio, 2 * radio, 2 * radio, color);
    }

    void PintarLinea(const TSerie &serie) {
        // Points less than a pixel apart add nothing to the line but the time to stroke it.
        QPolygonF linea;
        for (const TSerie::TPunto &punto : serie.Puntos())
            if (linea.isEmpty() || (Sitio(punto) - linea.last()).manhattanLength() >= 1)
                linea << Sitio(punto);
        if (linea.size() == 1) // A lone value shows as a dash.
            linea = QPolygonF({linea[0] - QPointF(9, 0), linea[0] + QPointF(9, 0)});

        Pintor.setRenderHint(QPainter::Antialiasing);
        for (const auto &[color, grosor] : {std::pair(ColorTrazo, 4), std::pair(serie.Color, 2)}) {
            Pintor.setPen(QPen(color, grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            Pintor.drawPolyline(linea);
        }
        Pintor.setRenderHint(QPainter::Antialiasing, false);
    }

    const TGrafica &Grafica;
    QPainter Pintor;
    QRectF Frente;
    QRectF Fondo;
    /// From the minimum to the maximum of both axes.
    QRectF Datos;
};

// The first of 1, 2, 5, 10, 20, 50... times `paso` that is at least `minimo`.
int PasoRedondo(int paso, double minimo) {
    for (;; paso *= 10)
        for (const int factor : {1, 2, 5})
            if (paso * factor >= minimo)
                return paso * factor;
}

} // namespace

std::vector<int> ValoresRotulados(const TEje &eje, double longitud, double hueco) {
    const double distanciaMinima = hueco * (eje.Maximum - eje.Minimum) / std::max(longitud, 1.0);
    const int paso = PasoRedondo(std::max(eje.Increment, 1), distanciaMinima);

    std::vector<int> valores;
    for (int valor = eje.Minimum / paso * paso; valor <= eje.Maximum; valor += paso)
        if (valor >= eje.Minimum)
            valores.push_back(valor);

    // The two ends get a label too, where the regular ones leave room.
    const auto caben = [=](int menor, int mayor) {
        return mayor > menor && mayor - menor >= distanciaMinima;
    };
    if (valores.empty() || caben(eje.Minimum, valores.front()))
        valores.insert(valores.begin(), eje.Minimum);
    if (caben(valores.back(), eje.Maximum))
        valores.push_back(eje.Maximum);
    return valores;
}

void TGrafica::paintEvent(QPaintEvent * /*evento*/) {
    TDibujo(*this).Pintar();
}

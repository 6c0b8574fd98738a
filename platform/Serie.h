// The points of one series of a chart, in ascending order of X.
#pragma once

#include <QColor>
#include <QWidget>

#include <vector>

/// Every change asks the chart that owns the series to repaint.
class TSerie : public QObject {
    Q_OBJECT

public:
    enum class TForma { Cuadrados, Linea };

    struct TPunto {
        double X;
        double Y;
        QColor Color;
    };

    TSerie(QWidget *grafica, const QString &nombre, TForma forma, QColor color);

    /// Stores a point of the series' colour after those of equal X, and returns its index.
    std::size_t Anyadir(double x, double y);
    /// A square of another colour than the series' is drawn so that it stands out.
    void Colorear(std::size_t indice, QColor color);
    void Vaciar();

    const std::vector<TPunto> &Puntos() const { return Datos; }
    // Of the Y values; all three are 0 in an empty series.
    std::size_t Cuenta() const { return Datos.size(); }
    double Maximo() const { return MaximoY; }
    double Total() const { return TotalY; }

    const TForma Forma;
    const QColor Color;

private:
    QWidget *Grafica;
    std::vector<TPunto> Datos;
    double MaximoY = 0;
    double TotalY = 0;
};

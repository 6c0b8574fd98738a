// A chart with fixed axes of whole numbers, which draws the series that are its children.
#pragma once

#include "platform/Serie.h"

#include <QWidget>

struct TEje {
    QString Titulo;
    int Minimum = 1;
    int Maximum = 1;
    /// The step between labels, or 0 to leave it to the chart. A crowded axis takes a multiple.
    int Increment = 0;
};

/// The values to label on an axis of `longitud` pixels, none nearer than `hueco` to the next.
std::vector<int> ValoresRotulados(const TEje &eje, double longitud, double hueco);

/// Its title and axes are read at every painting.
class TGrafica : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    QStringList Titulo;
    TEje EjeInferior;
    TEje EjeIzquierdo;

private:
    void paintEvent(QPaintEvent *evento) override;
};

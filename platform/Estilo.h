// The program's look: Qt's Fusion, adapted to compact fixed layouts.
#pragma once

#include <QProxyStyle>

/// A group box carries its title on its frame, which leaves the whole inside to its controls.
class TEstilo : public QProxyStyle {
public:
    TEstilo() : QProxyStyle("Fusion") {}

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *opcion,
                         SubControl parte, const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *opcion,
                            QPainter *pintor, const QWidget *widget) const override;
    int styleHint(StyleHint pista, const QStyleOption *opcion, const QWidget *widget,
                  QStyleHintReturn *resultado) const override;
};

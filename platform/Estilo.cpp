/*
 * Draws group boxes with the title set into the top line of a rounded frame, fixes two hints for
 * dialog buttons, and leaves the rest to the base style. Painting asks the geometry override for
 * the title and frame rectangles, so a change there moves the drawing too.
 */
#include "platform/Estilo.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QStyleOption>

namespace {

constexpr int SangriaTitulo = 6;
constexpr int AireTitulo = 3;

} // namespace

QRect TEstilo::subControlRect(ComplexControl control, const QStyleOptionComplex *opcion,
                              SubControl parte, const QWidget *widget) const {
    if (const auto *grupo = qstyleoption_cast<const QStyleOptionGroupBox *>(opcion)) {
        // With the mnemonic flag, the ampersand that marks the shortcut letter adds no width.
        const QSize titulo = grupo->fontMetrics.size(Qt::TextShowMnemonic, grupo->text);
        if (parte == SC_GroupBoxLabel)
            return {QPoint(SangriaTitulo, 0), titulo + QSize(2 * AireTitulo, 0)};
        // The frame starts half a title down, so its top line runs level with the middle of the
        // letters: at 8 for a title 16 high.
        if (parte == SC_GroupBoxFrame)
            return grupo->rect.adjusted(0, titulo.height() / 2, 0, 0);
    }
    return QProxyStyle::subControlRect(control, opcion, parte, widget);
}

void TEstilo::drawComplexControl(ComplexControl control, const QStyleOptionComplex *opcion,
                                 QPainter *pintor, const QWidget *widget) const {
    const auto *grupo = qstyleoption_cast<const QStyleOptionGroupBox *>(opcion);
    if (!grupo) {
        QProxyStyle::drawComplexControl(control, opcion, pintor, widget);
        return;
    }

    const QRect titulo = subControlRect(control, grupo, SC_GroupBoxLabel, widget);
    const QRectF marco = subControlRect(control, grupo, SC_GroupBoxFrame, widget);
    pintor->save();
    drawItemText(pintor, titulo, Qt::AlignCenter | Qt::TextShowMnemonic, grupo->palette,
                 grupo->state.testFlag(State_Enabled), grupo->text, QPalette::WindowText);
    // The title is already painted, so cutting its rectangle out only opens the gap in the line.
    // Without a text the frame stays closed.
    if (!grupo->text.isEmpty())
        pintor->setClipRegion(QRegion(grupo->rect) - titulo);
    pintor->setRenderHint(QPainter::Antialiasing);
    pintor->setPen(grupo->palette.color(QPalette::Mid));
    // Half a pixel inwards, a pen one pixel wide falls on whole pixels and antialiasing does not
    // blur the straight sides.
    pintor->drawRoundedRect(marco.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    pintor->restore();
}

int TEstilo::styleHint(StyleHint pista, const QStyleOption *opcion, const QWidget *widget,
                       QStyleHintReturn *resultado) const {
    switch (pista) {
    case SH_DialogButtonLayout: // "Sí" before "No", whatever the desktop.
        return QDialogButtonBox::WinLayout;
    case SH_DialogButtonBox_ButtonsHaveIcons:
        return 0;
    default:
        return QProxyStyle::styleHint(pista, opcion, widget, resultado);
    }
}

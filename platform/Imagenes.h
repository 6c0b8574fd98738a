// Pictures that stay sharp on dense screens.
#pragma once

#include <QIcon>
#include <QImageReader>
#include <QLabel>

/// Shows a picture at its natural size, less the edges that do not fit. Through an icon, a drawing
/// is rendered at the screen's density, and a photograph gives way to its "@2x" twin.
inline void Ilustrar(QLabel *marco, const QString &imagen) {
    const QPixmap entera =
        QIcon(imagen).pixmap(QImageReader(imagen).size(), marco->devicePixelRatio());
    QRect visible(QPoint(), marco->size() * entera.devicePixelRatio());
    visible.moveCenter(entera.rect().center());
    marco->setPixmap(entera.copy(visible));
}

/*
 * Shows a fixed-size window in the middle of the screen and keeps the frame disabled meanwhile.
 * The constructor disables the frame as its last step, and `done` enables it again, so the two
 * must stay paired.
 */
#include "windows/UAcercade.h"

#include "platform/Imagenes.h"
#include "platform/Manejadores.h"
#include "ui_UAcercade.h"
#include "windows/UMDI_Padre.h"

#include <QKeyEvent>
#include <QScreen>

TAcercade::TAcercade(QWidget *marco)
    : QDialog(marco, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
    Ui::Acercade disenyo;
    disenyo.setupUi(this);
    Ilustrar(disenyo.Image1, ":/imagenes/llaves.jpg");
    Ilustrar(disenyo.Image2, ":/imagenes/logotipo.svg");
    Ilustrar(disenyo.Image3, ":/imagenes/emblema-resumen.svg");
    Ilustrar(disenyo.Image4, ":/imagenes/emblema-docencia.svg");
    setFixedSize(size());
    move(screen()->geometry().center() - rect().center());
    Enlazar(disenyo.BitBtn1, &QPushButton::clicked, this, &TAcercade::BitBtn1Click);
    FormCreate();
}

void TAcercade::done(int resultado) {
    // Enabled before this window goes, so that the frame can take the activation back.
    MDI_Padre->setEnabled(true);
    QDialog::done(resultado);
}

void TAcercade::FormCreate() {
    MDI_Padre->setEnabled(false);
    setEnabled(true); // It has just been disabled along with its parent.
    setModal(true);   // A disabled window's close box still works; a blocked one's does not.
}

void TAcercade::BitBtn1Click() {
    accept();
}

void TAcercade::keyPressEvent(QKeyEvent *evento) {
    // Escape is swallowed here, since `QDialog` would close the window on it.
    if (!evento->matches(QKeySequence::Cancel))
        QDialog::keyPressEvent(evento);
}

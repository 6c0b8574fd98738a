/*
 * Gives the shared digest window its layout and the caption that stands for MD5, and focuses the
 * source field on activation.
 */
#include "windows/UVHija.h"

#include "ui_UVHija.h"
#include "windows/UMDI_Padre.h"

TVHija::TVHija() : TVentanaResumen(TituloMD5) {
    Ui::VHija disenyo;
    FormCreate(disenyo);
}

void TVHija::FormActivate() {
    txtOrigen->setFocus();
    MDI_Padre->MostrarEstado("Calcula el resumen de un mensaje de cualquier longitud");
}

#include "platform/ColaImpresion.h"

#include <cups/cups.h>

// Handing over the job is the last thing that Qt asks of CUPS, so its status is still there.
bool LaColaAceptoElTrabajo() {
    return cupsLastError() < IPP_STATUS_REDIRECTION_OTHER_SITE;
}

// What Qt does not tell about the system's print queue.
#pragma once

/// Whether the queue took the job that has just been ended. Qt reports success either way.
bool LaColaAceptoElTrabajo();

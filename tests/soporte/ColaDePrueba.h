// A private CUPS server whose queues keep their jobs, so that a test can read what was printed.
#pragma once

#include "tests/soporte/Ficheros.h"

#include <QProcess>

/// While it lives, the process prints to its queues "Aula" and "Despacho".
class TColaDePrueba {
public:
    TColaDePrueba();
    TColaDePrueba(const TColaDePrueba &) = delete;
    TColaDePrueba &operator=(const TColaDePrueba &) = delete;
    ~TColaDePrueba();

    /// Runs a CUPS or PDF tool and returns its output. Throws if it fails.
    QString Ejecutar(const QString &programa, const QStringList &argumentos) const;
    /// The PDF that was spooled for a job; the first is number 1.
    QString Trabajo(int numero) const;
    /// The copies that a job asks for.
    int Copias(int numero) const;

private:
    const TCarpeta Carpeta;
    const QString Enchufe;
    QProcess Servidor;
};

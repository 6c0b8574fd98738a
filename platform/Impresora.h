// The application's current printer, and its text channel.
#pragma once

#include <QPrinter>
#include <QStringList>

#include <optional>

/// The rows of one page.
using TPagina = QStringList;

/// Lays text out as a line printer would: a tab stop every eight columns, a new row at a line feed
/// or at the right edge, a new page at a form feed or at the bottom.
QList<TPagina> ComponerPaginas(QStringView texto, int columnas, int filas);

/// `Configurar` and `Confirmar` throw if the system has no printer.
class TImpresora {
public:
    /// Lets the user choose the printer and paper that later jobs start from.
    void Configurar(QWidget *duenyo);
    /// The same just before a job. False if the user cancels.
    bool Confirmar(QWidget *duenyo);

    /// Prints `texto` on the confirmed printer, in a font of fixed pitch. Rows draw closer, short
    /// of touching, so that `filasDeseadas` fit on a page. Throws if the job fails.
    void Imprimir(QStringView texto, const QFont &fuente, int filasDeseadas);

private:
    bool Elegir(QWidget *duenyo, const QString &titulo, const QString &boton);
    QPrinter &Dispositivo();

    /// Made at first use, since asking for the queues can be slow.
    std::optional<QPrinter> Actual;
};

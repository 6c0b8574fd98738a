// The one place from which boxes and standard dialogs are opened. All of them are modal.
#pragma once

#include <QMessageBox>

#include <optional>

class QPrinter;

enum class TTipoMensaje { Error, Aviso, Informacion, Confirmacion, Propio };

enum class TColocacion {
    Centrada,
    /// Beside the owner, so that it stays in view, as far as the screen has room.
    Apartada,
};

/// Shows `texto` as plain text, and returns the button pressed. Enter presses Yes or OK, and
/// Escape presses No or Cancel; the close box always answers `Cancel`.
QMessageBox::StandardButton MostrarMensaje(QWidget *duenyo, TTipoMensaje tipo, const QString &texto,
                                           QMessageBox::StandardButtons botones = QMessageBox::Ok,
                                           TColocacion colocacion = TColocacion::Centrada);

/// The text typed, which is empty if the user cancels.
QString PedirTexto(QWidget *duenyo, const QString &titulo, const QString &pregunta,
                   TColocacion colocacion);

struct TFiltroFicheros {
    QString Descripcion;
    /// Matches whatever the letters' case.
    QString Patron;
};

std::optional<QString> ElegirFicheroAbrir(QWidget *duenyo);

/// Proposes `anterior`, adds `extension` to a name without one, and asks before overwriting.
std::optional<QString> ElegirFicheroGuardar(QWidget *duenyo, const TFiltroFicheros &filtro,
                                            const QString &extension, const QString &anterior);

/// Lets the user choose a printer, its paper and the copies. True if they confirm.
bool ElegirImpresora(QWidget *duenyo, QPrinter &impresora, const QString &titulo,
                     const QString &textoConfirmar);

// A user who answers the program's real boxes and dialogs from a script.
#pragma once

#include <QMessageBox>
#include <gmock/gmock.h>

#include <deque>
#include <functional>

/// Lets a failed check print a QString.
inline void PrintTo(const QString &texto, std::ostream *salida) {
    *salida << testing::PrintToString(texto.toStdString());
}

/// Script the answers first, then do what opens the dialogs. A dialog that the script lacks fails
/// the test, and so does an answer that is left over.
class TUsuario : public QObject {
public:
    /// Stands for the close box of the title bar.
    static constexpr auto Aspa = QMessageBox::Close;
    /// Stands for the Escape key.
    static constexpr auto Escape = QMessageBox::Escape;

    TUsuario();
    ~TUsuario() override;

    /// The next dialog is a `TDialogo`, which `accion` must close.
    template <class TDialogo>
    void Atiende(std::function<void(TDialogo &)> accion) {
        Guion.emplace_back([accion](QDialog &dialogo) {
            if (auto *esperado = qobject_cast<TDialogo *>(&dialogo))
                accion(*esperado);
            else
                Rechazar(dialogo);
        });
    }

    /// A message box with this text: the user has a look, then presses a button.
    void Responde(const testing::Matcher<std::string> &texto, QMessageBox::StandardButton boton,
                  const std::function<void(QMessageBox &)> &mirar = {});
    void AceptaError(const testing::Matcher<std::string> &texto);
    /// An input box.
    void Escribe(const QString &texto);
    /// A file dialog.
    void EligeFichero(const QString &nombre);
    void Cancela();

    /// Handles events until the whole script has been played.
    [[nodiscard]] bool Termina() const;

private:
    static void Rechazar(QDialog &dialogo);
    bool eventFilter(QObject *objeto, QEvent *evento) override;

    std::deque<std::function<void(QDialog &)>> Guion;
};

/// Waits until `ventana` is the active one.
[[nodiscard]] bool RecibeElTeclado(const QWidget &ventana);
void PulsarAspa(QWidget &ventana);

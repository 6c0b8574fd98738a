// Who has the keyboard, throughout the program.
#pragma once

#include <QPointer>
#include <QWidget>

/// A box on show has the keyboard, unless the user is in the help. Afterwards it returns to the
/// control that had it. A control that cannot be seen never has it, and Alt+key is never text.
class TTeclado : public QObject {
public:
    TTeclado();

private:
    bool eventFilter(QObject *destino, QEvent *evento) override;
    void AlActivar(const QWidget &ventana);
    void Devolver(const QWidget &ventana);
    void AlEnfocar(QWidget *foco);

    /// The frame's control that had the keyboard last.
    QPointer<QWidget> UltimoControl;
};

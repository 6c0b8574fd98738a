// The help commands, and F1 anywhere in the program.
#pragma once

#include <QWidget>

class TVisorAyuda;

/// The dynamic property that gives a widget or an action its help context.
inline constexpr char PropiedadContextoAyuda[] = "ContextoAyuda";
/// The contents, which also answer F1 where nothing else does.
inline constexpr int ContextoContenidos = 100;

/// The commands throw if the help file cannot be found or opened.
class TAyuda : public QObject {
public:
    /// `fichero` is a bare name: it is looked for, in any case of its letters, with the program.
    TAyuda(QString fichero, QWidget *marco);

    void MostrarContexto(int contexto);
    void MostrarAyudaSobreAyuda();
    void BuscarPalabraClave();

private:
    TVisorAyuda &Visor();
    bool eventFilter(QObject *destino, QEvent *evento) override;

    QString Fichero;
    QWidget *Marco;
    TVisorAyuda *VisorAbierto = nullptr;
};

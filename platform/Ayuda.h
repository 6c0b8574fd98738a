// The help commands, and F1 anywhere in the program.
#pragma once

#include <QObject>

#include <memory>

class TVisorAyuda;

/// The dynamic property that gives a widget or an action its help context.
inline constexpr char PropiedadContextoAyuda[] = "ContextoAyuda";
/// The contents, which also answer F1 where nothing else does.
inline constexpr int ContextoContenidos = 100;

/// The commands throw if the help file cannot be found or opened.
class TAyuda : public QObject {
public:
    /// `fichero` is a bare name: it is looked for, in any case of its letters, with the program.
    explicit TAyuda(QString fichero);
    ~TAyuda() override;

    void MostrarContexto(int contexto);
    void MostrarAyudaSobreAyuda();
    void BuscarPalabraClave();

private:
    TVisorAyuda &Visor();
    bool eventFilter(QObject *destino, QEvent *evento) override;

    QString Fichero;
    /// Made at first use. It belongs to no window, so that a box does not block it.
    std::unique_ptr<TVisorAyuda> Ventana;
};

// The window that shows a Qt Help file: its contents, its keywords and one topic at a time.
#pragma once

#include <QTemporaryDir>
#include <QWidget>

#include <memory>

class QHelpEngine;
class QLineEdit;
class QTabWidget;
class QTextBrowser;

class TVisorAyuda : public QWidget {
    Q_OBJECT

public:
    /// Throws if `fichero` cannot be opened.
    explicit TVisorAyuda(const QString &fichero);
    ~TVisorAyuda() override;

    /// Throws if the file has no topic with this identifier.
    void MostrarTema(const QString &identificador);
    void MostrarBusqueda();

private:
    QWidget *CrearContenido();
    QWidget *CrearBusqueda();
    QWidget *CrearLectura();
    void Presentar();
    void keyPressEvent(QKeyEvent *evento) override;

    /// Qt Help keeps its catalogue in a file, which we do not want to outlive the program.
    QTemporaryDir CarpetaCatalogo;
    std::unique_ptr<QHelpEngine> Motor;
    QTabWidget *Pestanyas = nullptr;
    QLineEdit *Palabra = nullptr;
    QTextBrowser *Tema = nullptr;
};

// The frame window: its menus and bars, and the state that its child windows share.
#pragma once

#include "platform/Ayuda.h"
#include "platform/Impresora.h"

#include <QMainWindow>
#include <QTimer>

#include <filesystem>
#include <memory>

class TVentanaHija;
namespace Ui {
class MDI_Padre;
}

inline constexpr char FicheroAyuda[] = "Quarnelis.HLP";

class TMDI_Padre : public QMainWindow {
public:
    TMDI_Padre();
    ~TMDI_Padre() override;

    void MostrarEstado(const QString &mensaje);
    /// For a message that must be seen before work that handles no events.
    void MostrarEstadoYa(const QString &mensaje);
    /// For a child that is closing: disables the window menu if it is the only one.
    void DeshabilitarVentanaSiEsLaUltima();

    /// The trace windows created so far.
    int NumSeguimientos = 0;
    std::filesystem::path DirTemporal;
    TImpresora Impresora;

private:
    void EnlazarOrdenes();
    void FormCreate();
    void FormActivate();
    void FormCanResize();
    void FormClose();
    void TiempoTimer();

    // A tool-bar button runs the handler of its menu item.
    void Configuracindelaimpresora1Click();
    void Salir1Click();
    void MD51Click();
    void SHA11Click();
    void MD52Click();
    void SHA12Click();
    void Ataquedelcumpleaos1Click();
    void Cascada1Click();
    void Mosaicohorizontal1Click();
    void Mosaicovertical1Click();
    void Organizariconos1Click();
    void Minimizartodaslasventanas1Click();
    void Cerrartodaslasventanas1Click();
    void Ayuda2Click();
    void AyudasobreAyuda1Click();
    void BusquedaenAyuda1Click();
    void Acercade1Click();

    void AbrirVentana(std::unique_ptr<TVentanaHija> hija, const QString &titulo);
    void HabilitarVentana(bool habilitado);

    void changeEvent(QEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

    const std::unique_ptr<Ui::MDI_Padre> Disenyo;
    TAyuda Ayuda{FicheroAyuda};
    QTimer Tiempo{this};
};

/// The one frame, for as long as it lives.
inline TMDI_Padre *MDI_Padre = nullptr;

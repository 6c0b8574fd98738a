// The birthday-paradox window. It runs simulations from its activation until the user has enough.
#pragma once

#include "platform/Dialogos.h"
#include "platform/VentanaHija.h"
#include "windows/Cumpleanyos.h"

class TGrafica;
class TSerie;

class TVHijaCumple : public TVentanaHija {
public:
    static constexpr char Titulo[] = "Simulación de la paradoja del cumpleaños";

    /// Every run takes its birthdays from a new result of `nuevoSorteo`.
    explicit TVHijaCumple(std::function<TSorteo()> nuevoSorteo = SorteoDelReloj);

private:
    /// What the user has asked to be shown, one box at a time.
    struct TVisualizacion {
        bool Coincidencias = false;
        bool Cumpleanyos = false;
    };

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;

    void SimularHastaCerrar();
    /// One run. True if the user wants another.
    bool Simular();
    std::optional<int> PedirIteraciones();
    TVisualizacion PreguntarQueVer(int iteraciones);
    // These three return false if the user cancels.
    bool Iterar(int iteraciones, TSorteo &sortear, TVisualizacion ver);
    bool BuscarCoincidencia(TSorteo &sortear, TVisualizacion ver);
    bool Anunciar(const QString &texto);
    void Registrar(int iteracion, int intentos);
    double Media() const;
    QMessageBox::StandardButton Mostrar(TTipoMensaje tipo, const QString &texto,
                                        QMessageBox::StandardButtons botones);

    const std::function<TSorteo()> NuevoSorteo;
    bool Simulando = false;
    TGrafica *Pizarra = nullptr;
    /// The distinct birthdays of the current iteration: X is the day, Y the month.
    TSerie *Series1 = nullptr;
    TGrafica *Coincidencias = nullptr;
    /// The attempts of each iteration.
    TSerie *Series2 = nullptr;
    /// The mean of the attempts up to each iteration.
    TSerie *Series3 = nullptr;
};

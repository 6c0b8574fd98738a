// The splash window.
#pragma once

#include <QWidget>

#include <chrono>

class TInicio : public QWidget {
public:
    using TInstante = std::chrono::steady_clock::time_point;

    TInicio();

    /// Returns once the window is painted on the screen, since no events will follow for a while.
    void Presentar();
    /// Sleeps out what is left of the splash's time.
    void EsperarYCerrar();

    /// When the clock's whole seconds have advanced by three: two to three seconds later.
    static TInstante FinDeLaEspera(TInstante inicio);

private:
    TInstante Presentada;
};

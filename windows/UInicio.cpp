/*
 * Shows the splash and keeps it up for a minimum time, whatever the program does meanwhile.
 * `Presentar` must come first, as it notes the instant from which `EsperarYCerrar` works out how
 * long to sleep.
 */
#include "windows/UInicio.h"

#include "platform/Imagenes.h"
#include "ui_UInicio.h"

#include <QDeadlineTimer>
#include <QScreen>
#include <QWindow>

#include <thread>

using namespace std::chrono_literals;

TInicio::TInicio()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    Ui::Inicio disenyo;
    disenyo.setupUi(this);
    Ilustrar(disenyo.Image1, ":/imagenes/inicio.jpg");
    setFixedSize(size());

    // The two halves of the name meet, and stay centred, whatever fonts the system has.
    disenyo.Label1->adjustSize();
    disenyo.Label3->adjustSize();
    const int base = disenyo.Label1->fontMetrics().ascent();
    // With a width of 400 and labels of 100 and 200, the first starts at 50. Its top is lowered by
    // the difference in ascent, so both share a baseline.
    disenyo.Label1->move((width() - disenyo.Label1->width() - disenyo.Label3->width()) / 2,
                         disenyo.Label3->fontMetrics().ascent() - base);
    disenyo.Label3->move(disenyo.Label1->geometry().right() + 2, 0);
}

void TInicio::Presentar() {
    move(screen()->geometry().center() - rect().center());
    show();
    // A window that nothing ever exposes must not keep the program from starting.
    for (const QDeadlineTimer plazo(1s); !windowHandle()->isExposed() && !plazo.hasExpired();) {
        std::this_thread::sleep_for(1ms);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    repaint();
    QGuiApplication::sync();
    Presentada = std::chrono::steady_clock::now();
}

void TInicio::EsperarYCerrar() {
    std::this_thread::sleep_until(FinDeLaEspera(Presentada));
    close();
}

TInicio::TInstante TInicio::FinDeLaEspera(TInstante inicio) {
    // Shown at 10.7 s, the splash ends at 13 s. If that has passed, the sleep returns at once.
    return std::chrono::floor<std::chrono::seconds>(inicio) + 3s;
}

// The birthday simulation: its draw, its dialogue and its charts.
#include "platform/Grafica.h"
#include "tests/soporte/Marco.h"
#include "windows/UVHijaCumple.h"

#include <QDate>
#include <QScreen>

#include <set>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

constexpr char VerTodos[] = "¿Desea ver todos los cumpleaños hasta que se de una coincidencia?";
constexpr char Repetir[] = "¿Desea volver a realizar otra simulación?";
// The number of iterations follows this prefix, so the whole text cannot be fixed here.
const auto VerIteraciones = StartsWith("¿Desea ver cada una de las ");

TEST(Sorteo, DaLas365FechasYLaMediaEsperada) {
    constexpr int iteraciones = 100'000;
    // A fixed seed makes the statistics below come out the same on each run.
    const TSorteo sortear = SorteoConSemilla(2026);
    std::set<QDate> fechas;
    double intentos = 0;
    double enFebrero = 0;
    for (int i = 0; i < iteraciones; ++i) {
        // dayOfYear() runs from 1 to 365 in 2001, so index 0 stays unused.
        std::array<bool, 366> vistos{};
        // The increment also runs after the draw that repeats, so the dates A, B, A count as 3
        // attempts.
        for (bool repetido = false; !repetido; ++intentos) {
            const TCumpleanyos sorteado = sortear();
            // 2001 is not a leap year, so a drawn February 29 would be an invalid date and stop
            // the test.
            const QDate fecha(2001, sorteado.Mes, sorteado.Dia);
            ASSERT_TRUE(fecha.isValid()) << sorteado.Mes << "-" << sorteado.Dia;
            fechas.insert(fecha);
            enFebrero += sorteado.Mes == 2 ? 1 : 0;
            repetido = std::exchange(vistos.at(fecha.dayOfYear()), true);
        }
    }
    EXPECT_EQ(fechas.size(), 365);
    // If every day were as likely, February would get 28/365, about 0.077, instead of 0.083, which
    // is well outside the margin.
    EXPECT_NEAR(enFebrero / intentos, 1.0 / 12, 0.001) << "every month is as likely, not every day";
    // The margin shrinks with the root of the number of iterations, like the error of a mean: here
    // 4 * 12.19 / 316.2, about 0.154.
    EXPECT_NEAR(intentos / iteraciones, 24.607, 4 * 12.19 / std::sqrt(iteraciones));
}

// The days of two independent draws may agree now and then, so the test fails only if all 50 pairs
// do, as they would with a shared seed.
TEST(Sorteo, DosSeguidosDifieren) {
    const TSorteo uno = SorteoDelReloj();
    const TSorteo otro = SorteoDelReloj();
    int iguales = 0;
    for (int i = 0; i < 50; ++i)
        iguales += uno().Dia == otro().Dia ? 1 : 0;
    EXPECT_LT(iguales, 50);
}

/// Birthdays that make each iteration take these attempts: December 31, 30, 29... and 31 again.
/// Past the last one, the draw throws.
TSorteo Amanyado(const std::vector<int> &intentos) {
    // Copies of the returned function share this queue, so a second simulation goes on where the
    // first one stopped.
    auto fechas = std::make_shared<std::deque<TCumpleanyos>>();
    // For 3 attempts, i % 2 gives 0, 1, 0 and so the days 31, 30, 31. A count must be from 2 to
    // 32: 1 would divide by zero, and 33 would reach day 0.
    for (const int cuantos : intentos)
        for (int i = 0; i < cuantos; ++i)
            fechas->push_back({12, 31 - i % (cuantos - 1)});
    return [fechas] {
        // Checked at each draw, so the cursor must be back in place after any dialog shown between
        // two draws.
        EXPECT_TRUE(HayRelojDeArena());
        if (fechas->empty())
            throw std::runtime_error("Sorteo agotado.");
        const TCumpleanyos fecha = fechas->front();
        fechas->pop_front();
        return fecha;
    };
}

class Cumpleanyos : public TPruebaMarco {
protected:
    // The answers must be scripted before this call. A failed assertion leaves this helper but not
    // the test that called it.
    void Simular(const std::vector<int> &intentos) {
        Area().Abrir(
            std::make_unique<TVHijaCumple>([sorteo = Amanyado(intentos)] { return sorteo; }));
        ASSERT_TRUE(Usuario.Termina());
    }

    TGrafica &Grafica(const char *nombre) const { return Hallar<TGrafica>(*Marco, nombre); }

    // A default QColor is invalid, which here means points of any colour.
    std::vector<std::pair<double, double>> Puntos(const char *serie, QColor color = {}) const {
        std::vector<std::pair<double, double>> puntos;
        for (const TSerie::TPunto &punto : Hallar<TSerie>(*Marco, serie).Puntos())
            if (!color.isValid() || punto.Color == color)
                puntos.emplace_back(punto.X, punto.Y);
        return puntos;
    }
    auto Fucsias() const { return Puntos("Series1", Qt::magenta); }

    /// The pixels of a colour that are on the screen now, without asking for a repaint.
    int EnPantalla(QColor color) const {
        // Taking the pixels from the screen reveals a chart that was changed but not repainted.
        // Colours must match exactly, so blended edges do not count.
        const QImage imagen = Marco->screen()->grabWindow(Marco->winId()).toImage();
        int pixeles = 0;
        for (int y = Area().y() + 50; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x)
                pixeles += imagen.pixelColor(x, y) == color ? 1 : 0;
        return pixeles;
    }

    void ComprobarCerrada() const {
        EXPECT_TRUE(Area().subWindowList().isEmpty());
        EXPECT_EQ(Estado(), "");
    }
};

TEST_F(Cumpleanyos, InsisteHastaTenerUnNumeroValido) {
    // Text that is not an integer gets a warning before the question returns. A leading blank is
    // refused too, and 2147483648 is one more than a 32-bit int holds.
    for (const char *invalido : {"abc", "12.5", " ", " 7", "0x10", "2147483648"}) {
        Usuario.Escribe(invalido);
        Usuario.Responde("Valor introducido no válido", QMessageBox::Ok);
    }
    // Integers outside 1 to 5000 bring the question back without a warning, so no answer is
    // scripted between them.
    for (const char *fueraDeRango : {"0", "-3", "5001"})
        Usuario.Escribe(fueraDeRango);
    Usuario.Escribe("+5000");
    Usuario.Responde("¿Desea ver cada una de las 5000 iteraciones?", QMessageBox::No);
    Usuario.Responde(HasSubstr("en las 5000 iteraciones"), QMessageBox::Ok, [&](QMessageBox &caja) {
        EXPECT_EQ(Puntos("Series2").size(), 5000);
        EXPECT_EQ(Fucsias().size(), 1);
        EXPECT_EQ(Grafica("Coincidencias").EjeInferior.Increment, 500);
        EXPECT_GT(EnPantalla(QColor(0, 232, 232)), 500) << "the mean shows above the points";
        const QWidget &hija = *Area().HijaActiva();
        // The child's rectangle is moved to screen coordinates, those of the box, to check that
        // the box leaves the charts uncovered.
        EXPECT_FALSE(caja.geometry().intersects({hija.mapToGlobal(QPoint()), hija.size()}));
    });
    Usuario.Responde(Repetir, TUsuario::Aspa);
    // Opened with the button and not through Simular(), so this run uses the program's own draw.
    Pulsar(*Marco, "BPCumple");
    ASSERT_TRUE(Usuario.Termina());
    ComprobarCerrada();
    EXPECT_FALSE(VentanaHabilitado());
}

TEST_F(Cumpleanyos, SinNumeroSeCierra) {
    Usuario.Escribe("");
    // The queue is empty, so a single draw would throw and bring up an error that the script
    // lacks.
    Simular({});
    ComprobarCerrada();
    Usuario.Cancela();
    Simular({});
    ComprobarCerrada();
}

TEST_F(Cumpleanyos, DaLaMediaYAjustaLosEjesEnCadaSimulacion) {
    // The mean is expected with a decimal comma, which depends on this locale.
    QLocale::setDefault(QLocale("es_ES"));
    const auto maximos = [&] {
        const TGrafica &grafica = Grafica("Coincidencias");
        return std::pair(grafica.EjeInferior.Maximum, grafica.EjeIzquierdo.Maximum);
    };
    Usuario.Escribe("2");
    Usuario.Responde(VerIteraciones, QMessageBox::No);
    Usuario.Responde(
        "Para lograr una coincidencia de cumpleaños en las 2 iteraciones realizadas se "
        "necesitan de media 24,5 intentos.\n\n IMPORTANTE: Si el número de iteraciones "
        "es alto, las gráficas tardarán más de lo normal en dibujarse.",
        QMessageBox::Ok, [&](auto &) {
            EXPECT_THAT(Puntos("Series2"), ElementsAre(Pair(1, 26), Pair(2, 23)));
            // The third series is the running mean: 26 after the first iteration, then (26 + 23) /
            // 2 = 24.5.
            EXPECT_THAT(Puntos("Series3"), ElementsAre(Pair(1, 26), Pair(2, 24.5)));
            EXPECT_THAT(maximos(), Pair(2, 26));
        });
    Usuario.Responde(Repetir, QMessageBox::Yes);
    Usuario.Escribe("1");
    // By this question the series are empty and the lower axis already fits 1 iteration, while the
    // left one keeps 26 until the new results bring it to 4.
    Usuario.Responde(VerIteraciones, QMessageBox::No, [&](auto &) {
        for (const char *serie : {"Series1", "Series2", "Series3"})
            EXPECT_THAT(Puntos(serie), IsEmpty());
        EXPECT_THAT(maximos(), Pair(1, 26));
    });
    Usuario.Responde(HasSubstr("de media 4 intentos."), QMessageBox::Ok,
                     [&](auto &) { EXPECT_THAT(maximos(), Pair(1, 4)); });
    Usuario.Responde(Repetir, QMessageBox::No);
    // The first simulation uses up 26 and 23, and the repeated one takes the 4.
    Simular({26, 23, 4});
    ComprobarCerrada();
}

TEST_F(Cumpleanyos, EnsenyaCadaCumpleanyosHastaQueSeCancela) {
    const auto resaltado = [&](int dia) {
        // The day is captured by value because the check runs during Simular(), when the parameter
        // no longer exists.
        return [this, dia](auto &) {
            EXPECT_THAT(Fucsias(), ElementsAre(Pair(dia, 12)));
            // The highlighted point is a square of 12 by 12 pixels, 144 in all. Day 31 of month 12
            // lies in the corner of the chart, where it could be cut off.
            EXPECT_EQ(EnPantalla(Qt::magenta), 12 * 12) << "whole, even in the corner";
        };
    };
    Usuario.Escribe("5");
    Usuario.Responde(VerIteraciones, QMessageBox::Yes);
    Usuario.Responde(VerTodos, QMessageBox::Yes);
    Usuario.Responde("Anotado cumpleaños (Mes-Dia): 12-31", QMessageBox::Ok, resaltado(31));
    Usuario.Responde("Anotado cumpleaños (Mes-Dia): 12-30", QMessageBox::Ok, resaltado(30));
    Usuario.Responde("HAY COINCIDENCIA CON (Mes-Dia): 12-31, \npues ya estaba anotado.",
                     QMessageBox::Ok, resaltado(31));
    // This is the first birthday of the second iteration. It stays on the chart in red, but the
    // cancelled iteration adds no point to the second series, and no mean is announced.
    Usuario.Responde(StartsWith("Anotado"), QMessageBox::Cancel);
    Usuario.Responde(Repetir, QMessageBox::No, [&](auto &) {
        EXPECT_THAT(Puntos("Series1", Qt::red), ElementsAre(Pair(31, 12)));
        EXPECT_THAT(Puntos("Series2"), ElementsAre(Pair(1, 3)));
    });
    Simular({3, 3});
}

TEST_F(Cumpleanyos, CancelarUnaCoincidenciaNoLaRegistra) {
    Usuario.Escribe("5");
    Usuario.Responde(VerIteraciones, QMessageBox::Yes);
    Usuario.Responde(VerTodos, QMessageBox::No);
    Usuario.Responde(StartsWith("HAY COINCIDENCIA"), QMessageBox::Ok,
                     [&](auto &) { EXPECT_EQ(Estado(), "Cumpleaños ya marcado"); });
    Usuario.Responde(StartsWith("HAY COINCIDENCIA"), QMessageBox::Cancel);
    Usuario.Responde(Repetir, QMessageBox::No, [&](auto &) {
        EXPECT_EQ(Estado(), "Visualización de los resultados");
        // The cancelled 9 does not count; with it the mean would have ended at 8.
        EXPECT_THAT(Puntos("Series3"), ElementsAre(Pair(1, 7)));
    });
    Simular({7, 9});
}

TEST_F(Cumpleanyos, ElAspaDeLaPrimeraPreguntaNoEsSiNiNo) {
    Usuario.Escribe("1");
    // The close box leads to the second question, as Yes does, but the coincidence then passes
    // without a box of its own.
    Usuario.Responde(VerIteraciones, TUsuario::Aspa);
    Usuario.Responde(VerTodos, QMessageBox::Yes);
    Usuario.Responde(StartsWith("Anotado"), QMessageBox::Ok);
    Usuario.Responde(HasSubstr("de media 2 intentos."), QMessageBox::Ok);
    Usuario.Responde(Repetir, TUsuario::Escape);
    Simular({2});
}

TEST_F(Cumpleanyos, UnErrorDevuelveElCursorYDejaLaVentanaAbierta) {
    Usuario.Escribe("2");
    Usuario.Responde(VerIteraciones, QMessageBox::No);
    Usuario.AceptaError("Sorteo agotado.");
    // The first iteration uses all 5 dates, so the sixth draw, in the second iteration, throws.
    Simular({5});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Neither the return of the focus nor the command starts a run; coming from another child does.
    VolverAlMarco();
    Ordenar("Ataquedelcumpleaos1");
    // Lets a run that was wrongly queued start now, when its first question would find no answer
    // in the script.
    QCoreApplication::processEvents();
    EXPECT_EQ(Area().subWindowList().size(), 1);
    Usuario.Cancela();
    // Closing the other child activates the simulation again, which asks its question and takes
    // the Cancel scripted above.
    Pulsar(Abrir("BMD5"), "Cerrar");
    ASSERT_TRUE(Usuario.Termina());
    ComprobarCerrada();
    EXPECT_TRUE(VentanaHabilitado());
}

} // namespace

// The platform's plain functions: formats, placing, page composition, axis labels and series.
#include "platform/Disposicion.h"
#include "platform/Formatos.h"
#include "platform/Grafica.h"
#include "platform/Impresora.h"
#include "tests/soporte/Usuario.h"

namespace {

using testing::ElementsAre;

TEST(Formatos, SiguenElLocaleSinAgruparDigitos) {
    const QLocale coma("es_ES");
    const QLocale punto("en_GB");
    EXPECT_EQ(ConDosDecimales(64000, punto), "64000.00");
    // Ten digits show that no thousands separator creeps in, and .126 rounds to 13 hundredths.
    EXPECT_EQ(ConDosDecimales(1234567890.126, coma), "1234567890,13");
    // A value below one loses the zero before its decimal separator.
    EXPECT_EQ(ConDosDecimales(0.5, coma), ",50");
    EXPECT_EQ(EnFormatoGeneral(24.5, coma), "24,5");
    EXPECT_EQ(EnFormatoGeneral(20, coma), "20");
    // The general format keeps 15 significant digits: two before the point and thirteen after it.
    EXPECT_EQ(EnFormatoGeneral(74.0 / 3, punto), "24.6666666666667");

    const QTime hora(21, 5, 9);
    EXPECT_EQ(HoraLarga(hora, coma), "21:05:09");
    EXPECT_EQ(HoraLarga(hora, QLocale::c()), "21:05:09");
    EXPECT_EQ(HoraLarga(hora, QLocale("fi_FI")), "21.05.09");
    // simplified() turns whatever kind of space the locale data puts before PM into a plain one.
    EXPECT_EQ(HoraLarga(hora, QLocale("en_US")).simplified(), "9:05:09 PM");
}

TEST(Disposicion, UnaCajaSeApartaPorDondeHaySitio) {
    const QRect ocupado(0, 70, 800, 480);
    const QSize caja(500, 150);
    // The occupied area ends at x 800 and y 550. The first screen has room only below (550 + 150 =
    // 700 of 768), the second only to the right (800 + 500 = 1300 of 1366).
    for (const QRect pantalla : {QRect(0, 0, 1024, 768), QRect(0, 0, 1366, 600)}) {
        const QRect sitio(JuntoA(ocupado, caja, pantalla), caja);
        EXPECT_TRUE(pantalla.contains(sitio));
        EXPECT_FALSE(sitio.intersects(ocupado));
    }
    // Here neither side has room, so the box may overlap but must still stay on the screen.
    const QRect diminuta(0, 0, 800, 600);
    EXPECT_TRUE(diminuta.contains(QRect(JuntoA(ocupado, caja, diminuta), caja)));
}

TEST(ComponerPaginas, SeComportaComoUnaImpresoraDeLineas) {
    // Pages are 10 columns by 2 lines, with tab stops every 8. A line of exactly 10 characters
    // adds no blank line, and a form feed after a full page adds no blank page. After "1\f" the
    // newline does count, so the second page starts with an empty line.
    const std::pair<QString, QList<TPagina>> casos[]{
        {"a\tb\r\n\tc", {{"a       b", "        c"}}}, {"0123456789AB\r\n", {{"0123456789", "AB"}}},
        {"0123456789\r\nA", {{"0123456789", "A"}}},    {"1\n2\n3\n", {{"1", "2"}, {"3"}}},
        {"1\n2\n\f3\n", {{"1", "2"}, {"3"}}},          {"1\f\n2", {{"1"}, {"", "2"}}}};
    for (const auto &[texto, paginas] : casos)
        EXPECT_EQ(ComponerPaginas(texto, 10, 2), paginas) << texto.toStdString();
}

TEST(Grafica, LosRotulosNuncaSeSolapan) {
    // With equal ends and a step of zero there must still be one label, with no endless loop or
    // division by zero.
    EXPECT_THAT(ValoresRotulados({"", 1, 1, 0}, 600, 20), ElementsAre(1));
    EXPECT_THAT(ValoresRotulados({"", 1, 3, 5}, 90, 13), ElementsAre(1, 3));
    // The maximum, 22, goes unlabelled: it would lie 2 * 90 / 21, about 8.6, from the label at 20,
    // less than the 13 required.
    EXPECT_THAT(ValoresRotulados({"", 1, 22, 5}, 90, 13), ElementsAre(1, 5, 10, 15, 20));

    const auto comprobar = [](const TEje &eje, double longitud, double hueco) {
        const auto valores = ValoresRotulados(eje, longitud, hueco);
        ASSERT_GE(valores.size(), 2) << eje.Maximum;
        // The axis starts at 1, so a difference in values is scaled by longitud / (Maximum - 1).
        // Callers must pass a maximum of at least 2.
        for (std::size_t i = 1; i < valores.size(); ++i)
            ASSERT_GE((valores[i] - valores[i - 1]) * longitud / (eje.Maximum - 1), hueco)
                << eje.Maximum;
    };
    // The integer division makes the step 0 below 10 iterations, so that case is covered too.
    for (int iteraciones = 2; iteraciones <= 5000; ++iteraciones)
        comprobar({"", 1, iteraciones, iteraciones / 10}, 630, 32);
    for (int intentos = 2; intentos <= 366; ++intentos)
        comprobar({"", 1, intentos, 5}, 86, 13);
}

TEST(Serie, OrdenaPorXYLlevaLasCuentas) {
    QWidget grafica;
    TSerie serie(&grafica, "", TSerie::TForma::Cuadrados, Qt::red);
    // Anyadir returns the index where the point landed. Order is by X alone: (2, 9) goes before
    // (5, 7), and (2, 4) goes after its equal (2, 9).
    EXPECT_EQ(serie.Anyadir(5, 7), 0);
    EXPECT_EQ(serie.Anyadir(2, 9), 0);
    EXPECT_EQ(serie.Anyadir(2, 4), 1);
    EXPECT_EQ(serie.Puntos()[1].Y, 4);
    // The maximum and the total are of the Y values: 7 + 9 + 4 = 20.
    EXPECT_EQ(std::tuple(serie.Cuenta(), serie.Maximo(), serie.Total()), std::tuple(3, 9, 20));
    serie.Vaciar();
    EXPECT_EQ(std::tuple(serie.Cuenta(), serie.Maximo(), serie.Total()), std::tuple(0, 0, 0));
}

} // namespace

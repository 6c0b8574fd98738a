/*
 * Draws birthdays from a seeded generator and reads whole numbers typed by the user.
 */
#include "windows/Cumpleanyos.h"

#include <QRegularExpression>

#include <array>
#include <chrono>
#include <random>

TSorteo SorteoConSemilla(std::uint64_t semilla) {
    // The generator lives inside the function object, so each call moves it on. A copy of the
    // object repeats the sequence from where it was copied.
    return [azar = std::mt19937_64(semilla)]() mutable {
        static constexpr std::array diasDelMes{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const int mes = std::uniform_int_distribution(1, 12)(azar);
        const int dia = std::uniform_int_distribution(1, diasDelMes[mes - 1])(azar);
        return TCumpleanyos{mes, dia};
    };
}

TSorteo SorteoDelReloj() {
    return SorteoConSemilla(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

std::optional<int> LeerEntero(const QString &texto) {
    // By itself `toInt` would also let blanks through.
    static const QRegularExpression entero(QRegularExpression::anchoredPattern("[+-]?[0-9]+"));
    // Stays false on overflow too: "2147483648" gives no value.
    bool cabe = false;
    const int valor = texto.toInt(&cabe);
    return cabe && entero.match(texto).hasMatch() ? std::optional(valor) : std::nullopt;
}

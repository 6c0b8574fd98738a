// Random birthdays, and the count of iterations that the user asks for.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

struct TCumpleanyos {
    int Mes;
    int Dia;
};

/// Gives a new birthday at every call.
using TSorteo = std::function<TCumpleanyos()>;

/// Draws a month and then one of its days, so the days of short months are a little likelier.
TSorteo SorteoConSemilla(std::uint64_t semilla);

/// Seeded finely enough that no two are alike.
TSorteo SorteoDelReloj();

/// An optional sign and decimal digits, within 32 bits.
std::optional<int> LeerEntero(const QString &texto);

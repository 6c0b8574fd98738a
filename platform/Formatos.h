// Numbers and times as the user's locale writes them. Digits are never grouped.
#pragma once

#include <QLocale>
#include <QTime>

/// Always two decimals, and no digit before the separator if the whole part is zero.
QString ConDosDecimales(double valor, const QLocale &locale = {});

/// At most 15 significant digits, without trailing zeros.
QString EnFormatoGeneral(double valor, const QLocale &locale = {});

/// Hours, minutes and seconds.
QString HoraLarga(QTime hora, const QLocale &locale = {});

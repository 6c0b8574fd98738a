#include "platform/Formatos.h"

#include <QRegularExpression>

QString ConDosDecimales(double valor, const QLocale &locale) {
    const QString texto = QString::number(valor, 'f', 2);
    return texto.sliced(texto.startsWith('0') ? 1 : 0).replace('.', locale.decimalPoint());
}

QString EnFormatoGeneral(double valor, const QLocale &locale) {
    return QString::number(valor, 'g', 15).replace('.', locale.decimalPoint());
}

QString HoraLarga(QTime hora, const QLocale &locale) {
    // Qt's long format spells out the time zone; its short one lacks only the seconds.
    static const QRegularExpression minutos("([:.])mm(?![:.]ss)");
    return locale.toString(hora,
                           locale.timeFormat(QLocale::ShortFormat).replace(minutos, "\\1mm\\1ss"));
}

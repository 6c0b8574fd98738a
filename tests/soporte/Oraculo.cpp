/*
 * Computes the digest with Qt's own hash, embedded null characters included.
 */
#include "tests/soporte/Oraculo.h"

std::string Oraculo(QCryptographicHash::Algorithm algoritmo, std::string_view mensaje) {
    return QCryptographicHash::hash(QByteArrayView(mensaje), algoritmo).toHex().toStdString();
}

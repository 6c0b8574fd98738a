// Digests by an implementation that shares nothing with ours, and a matcher for exceptions.
#pragma once

#include <QCryptographicHash>
#include <gmock/gmock.h>

#include <string>

/// Lower-case hexadecimal digits.
std::string Oraculo(QCryptographicHash::Algorithm algoritmo, std::string_view mensaje);

/// Matches a callable that throws a `TError` with this message.
template <class TError = std::exception>
auto Lanza(const testing::Matcher<std::string> &mensaje) {
    return testing::ThrowsMessage<TError>(mensaje);
}

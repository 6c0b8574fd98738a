/*
 * Installs a validator that rejects nothing, but rewrites the text in place before the field takes
 * it.
 */
#include "platform/CampoDeUnaLinea.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace {

class TSinSaltosDeLinea : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &texto, int &cursor) const override {
        while (texto.endsWith('\n') || texto.endsWith('\r'))
            texto.chop(1);
        // The pair goes first, so that "a\r\nb" gets one blank and not two.
        texto.replace("\r\n", " ").replace('\n', ' ').replace('\r', ' ');
        cursor = std::min(cursor, static_cast<int>(texto.size()));
        return Acceptable;
    }
};

} // namespace

void PrepararCampoDeUnaLinea(QLineEdit &campo) {
    campo.setMaxLength(std::numeric_limits<int>::max());
    campo.setValidator(new TSinSaltosDeLinea(&campo));
}

// Qt's own texts in Spanish, whatever the system's language.
#pragma once

#include <QTranslator>

/// Qt's Spanish catalogue, with the texts of the print dialogs that it lacks.
class TTraductor : public QTranslator {
public:
    TTraductor();

    QString translate(const char *contexto, const char *texto, const char *matiz,
                      int cantidad) const override;
};

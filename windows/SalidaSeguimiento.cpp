/*
 * Reads a finished trace back as text, copies it to a file of the user's choice and cuts it into
 * pages for the printer. The copy is made from the file's bytes and never goes through text, while
 * paging starts from the decoded text.
 */
#include "windows/SalidaSeguimiento.h"

#include "engine/Errores.h"
#include "engine/FmxUtils.h"
#include "engine/Windows1252.h"
#include "windows/Rutas.h"

#include <QSaveFile>
#include <QStringList>

namespace {

namespace fs = std::filesystem;

constexpr int FilasDeCabecera = 4;

// Saving renames a new file over the old one, which by itself would replace anything at all.
bool SePuedeReemplazar(const fs::path &destino, const fs::path &origen) {
    std::error_code ignorado;
    const fs::file_status estado = status(destino, ignorado);
    const auto escritura =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // A destination with no write permission at all is refused, and so is the trace itself, under
    // whatever name or link.
    return !exists(estado) ||
           (is_regular_file(estado) && (estado.permissions() & escritura) != fs::perms::none &&
            !equivalent(destino, origen, ignorado));
}

QString Cabecera(int pagina) {
    return QString("\r\n\r\n\t\t\t\t\tPágina %1\r\n\r\n").arg(pagina);
}

} // namespace

QString LeerSeguimiento(const fs::path &fichero) {
    return QString::fromStdU16String(DeWindows1252(ContenidoFichero(fichero)));
}

bool GuardarSeguimiento(const fs::path &fichero, const QString &destino) try {
    if (!SePuedeReemplazar(RutaDe(destino), fichero))
        return false;
    const std::string bytes = ContenidoFichero(fichero);
    QSaveFile copia(destino);
    // Left to `commit`, a failure to write out the buffer would go unnoticed.
    return copia.open(QIODevice::WriteOnly) &&
           copia.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) && copia.flush() &&
           copia.commit();
} catch (const TErrorEntradaSalida &) {
    return false;
}

QString Paginar(QString seguimiento) {
    // The pairs go first, or each \r\n would count as two line breaks.
    QStringList lineas = seguimiento.replace("\r\n", "\n").replace('\r', '\n').split('\n');
    // A break at the end leaves an empty piece behind it, which is no line.
    if (lineas.last().isEmpty())
        lineas.removeLast();

    int pagina = 1;
    int filas = FilasDeCabecera;
    QString texto = Cabecera(pagina);
    for (const QString &linea : std::as_const(lineas)) {
        texto += '\t' + linea + "\r\n";
        if (++filas == FilasPorPagina) {
            texto += '\f' + Cabecera(++pagina);
            filas = FilasDeCabecera;
        }
    }
    return texto;
}

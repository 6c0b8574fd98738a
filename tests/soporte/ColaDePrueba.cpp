/*
 * Runs a cupsd of its own on a socket in a scratch folder, with two queues that discard their
 * output, and points this process's CUPS calls at it. Printed documents stay in RequestRoot, where
 * Trabajo finds them, while Copias asks the server about a job. The order matters: settings,
 * server, socket, queues, and only then the client. The destructor undoes this before the folder
 * goes.
 */
#include "tests/soporte/ColaDePrueba.h"

#include <QStandardPaths>
#include <QTest>

#include <cups/cups.h>

namespace {

// The cupsFilter2 line accepts PDF as it is, with no filter program. Sizes are in points: A4 is
// 595 by 842, and its printable area leaves 18 at the sides (595 - 577) and 36 at top and bottom
// (842 - 806).
constexpr char Descripcion[] = R"(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "PRUEBA.PPD"
*Manufacturer: "Quarnelis"
*ModelName: "Prueba"
*NickName: "Prueba"
*cupsFilter2: "application/pdf application/pdf 0 -"
*OpenUI *PageSize: PickOne
*DefaultPageSize: Letter
*PageSize A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*DefaultImageableArea: Letter
*ImageableArea A4: "18 36 577 806"
*ImageableArea Letter: "18 36 594 756"
*DefaultPaperDimension: Letter
*PaperDimension A4: "595 842"
*PaperDimension Letter: "612 792"
)";

// The administration tools are not on an ordinary user's path.
QString Herramienta(const QString &nombre) {
    const QString enSbin = QStandardPaths::findExecutable(nombre, {"/usr/sbin"});
    // A bare name is left for QProcess to look up on the path.
    return enSbin.isEmpty() ? nombre : enSbin;
}

} // namespace

// Enchufe is built from Carpeta, so Carpeta must stay declared before it.
TColaDePrueba::TColaDePrueba() : Enchufe(QString::fromStdString(Carpeta / "cups.sock")) {
    // Each directive names an entry of the same name in the folder, as in "TempDir
    // <folder>/TempDir".
    const auto directiva = [this](const std::string &nombre) {
        return nombre + ' ' + (Carpeta / nombre).string() + '\n';
    };
    // Without FileDevice, the queues could not use file:/dev/null as their device.
    std::string ficheros = "FileDevice Yes\n";
    for (const char *carpeta : {"ServerRoot", "RequestRoot", "CacheDir", "StateDir", "TempDir"}) {
        // ServerRoot must exist before the settings are written into it below.
        create_directory(Carpeta / carpeta);
        ficheros += directiva(carpeta);
    }
    for (const char *fichero : {"AccessLog", "ErrorLog", "PageLog", "Printcap"})
        ficheros += directiva(fichero);
    // PreserveJobFiles keeps the documents after printing. The policy asks for no authentication,
    // so lpadmin works for an ordinary user.
    const std::string ajustes =
        "Listen " + Enchufe.toStdString() +
        "\nBrowsing No\nPreserveJobFiles Yes\n"
        "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n";

    // With -f the server stays in the foreground, so Servidor is the server itself and terminate()
    // reaches it.
    Servidor.start(Herramienta("cupsd"),
                   {"-f", "-c", Carpeta.Crear("ServerRoot/cupsd.conf", ajustes).c_str(), "-s",
                    Carpeta.Crear("ServerRoot/cups-files.conf", ficheros).c_str()});
    if (!QTest::qWaitFor([this] { return exists(Carpeta / "cups.sock"); }, 30'000))
        throw std::runtime_error(
            "cupsd did not start: " + Servidor.readAllStandardError().toStdString() +
            Leer(Carpeta / "ErrorLog"));

    const QString ppd = Carpeta.Crear("prueba.ppd", Descripcion).c_str();
    for (const char *cola : {"Aula", "Despacho"})
        Ejecutar("lpadmin", {"-p", cola, "-E", "-v", "file:/dev/null", "-P", ppd});
    Ejecutar("lpadmin", {"-d", "Aula"});
    // Child processes do not see this setting, hence the variable in Ejecutar.
    cupsSetServer(qPrintable(Enchufe));
}

// The server must have ended before Carpeta, destroyed after this body, removes the files it uses.
TColaDePrueba::~TColaDePrueba() {
    cupsSetServer(qgetenv("CUPS_SERVER"));
    Servidor.terminate();
    Servidor.waitForFinished();
}

QString TColaDePrueba::Ejecutar(const QString &programa, const QStringList &argumentos) const {
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("CUPS_SERVER", Enchufe);
    QProcess proceso;
    proceso.setProcessEnvironment(entorno);
    proceso.start(Herramienta(programa), argumentos);
    // waitForFinished also returns false if the program could not start.
    if (!proceso.waitForFinished() || proceso.exitCode() != 0)
        throw std::runtime_error(programa.toStdString() +
                                 " failed: " + proceso.readAllStandardError().toStdString());
    return proceso.readAllStandardOutput();
}

QString TColaDePrueba::Trabajo(int numero) const {
    // Job 1 is "d00001-001": five digits, then the number of the document within the job.
    return (Carpeta / "RequestRoot").c_str() + QString::asprintf("/d%05d-001", numero);
}

int TColaDePrueba::Copias(int numero) const {
    ipp_t *pregunta = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(pregunta, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr,
                 qPrintable(QString("ipp://localhost/jobs/%1").arg(numero)));
    // cupsDoRequest frees the request, so only the response needs an owner.
    const std::unique_ptr<ipp_t, void (*)(ipp_t *)> respuesta(
        cupsDoRequest(CUPS_HTTP_DEFAULT, pregunta, "/"), ippDelete);
    // A response without the attribute gives 0.
    return ippGetInteger(ippFindAttribute(respuesta.get(), "copies", IPP_TAG_INTEGER), 0);
}

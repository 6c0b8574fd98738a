/*
 * Implements `TFichero` on a POSIX descriptor, and turns failed calls into exceptions that name
 * the path. The constructor gets its descriptor from `Abrir` to read or from `Crear` to write;
 * both check the open file, and close it if they refuse it. The object then owns the descriptor,
 * and any lock taken on it, until `Cerrar` or the destructor.
 */
#include "engine/Fichero.h"

#include "engine/Errores.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int Cerrado = -1;
constexpr mode_t SoloElPropietario = S_IRUSR | S_IWUSR;
// Without O_NONBLOCK, opening a pipe would wait for its other end. Regular files ignore it.
constexpr int OpcionesComunes = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

// strerror speaks the system's language, and the user must read Spanish.
std::string Motivo(int error) {
    switch (error) {
    // While creating, a missing file is no error, so ENOENT points to the folder.
    case ENOENT:
    case ENOTDIR:
        return "la carpeta no existe";
    case EACCES:
    case EPERM:
        return "acceso denegado";
    case EROFS:
        return "el disco es de sólo lectura";
    case ENOSPC:
    case EDQUOT:
        return "no queda espacio en el disco";
    case EFBIG:
        return "el fichero es demasiado grande";
    case ELOOP:
        return "es un enlace simbólico";
    // `VaciarSiEsPropio` returns this for a file that it refuses to empty.
    case EEXIST:
        return "su nombre ya lo ocupa otro fichero";
    case EWOULDBLOCK:
        return "está en uso";
    case EIO:
        return "error de entrada/salida";
    default:
        return "error " + std::to_string(error) + " del sistema";
    }
}

// Repeats a call that a signal interrupted before it transferred anything.
template <class TLlamada>
ssize_t SinInterrupciones(TLlamada llamada) {
    ssize_t resultado = 0;
    do
        resultado = llamada();
    while (resultado < 0 && errno == EINTR);
    return resultado;
}

// Any other failure means that the file system has no locks, and we go on without one.
bool LoRetieneOtro(int descriptor, int cerrojo) {
    return flock(descriptor, cerrojo | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

int Abrir(const std::filesystem::path &ruta, bool enExclusiva) {
    const int descriptor = open(ruta.c_str(), O_RDONLY | OpcionesComunes);
    if (descriptor != Cerrado) {
        struct stat datos {};
        // A directory can also be opened for reading, so the type has to be checked.
        if (fstat(descriptor, &datos) == 0 && S_ISREG(datos.st_mode) &&
            !(enExclusiva && LoRetieneOtro(descriptor, LOCK_EX)))
            return descriptor;
        close(descriptor);
    }
    FallarApertura(ruta);
}

// Returns 0 or an error number. The checks are made on the open file, so that nobody can swap it
// between them and the emptying.
int VaciarSiEsPropio(int descriptor) {
    struct stat datos {};
    if (fstat(descriptor, &datos) != 0)
        return errno;
    // More than one link means that the file has another name, under which its contents would
    // vanish too.
    if (!S_ISREG(datos.st_mode) || datos.st_uid != geteuid() || datos.st_nlink != 1)
        return EEXIST;
    // A shared lock clashes with the exclusive one of `LecturaExclusiva`, but not with that of
    // another writer.
    if (LoRetieneOtro(descriptor, LOCK_SH))
        return EWOULDBLOCK;
    // The mode given to `open` applies only to new files, so an existing one is restricted here,
    // before anything is written to it.
    if (fchmod(descriptor, SoloElPropietario) != 0 || ftruncate(descriptor, 0) != 0)
        return errno;
    return 0;
}

int Crear(const std::filesystem::path &ruta) {
    // Without O_TRUNC, an existing file keeps its contents until `VaciarSiEsPropio` accepts it.
    const int descriptor =
        open(ruta.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | OpcionesComunes, SoloElPropietario);
    if (descriptor == Cerrado)
        FallarFichero("crear", ruta, Motivo(errno));
    if (const int error = VaciarSiEsPropio(descriptor)) {
        close(descriptor);
        FallarFichero("crear", ruta, Motivo(error));
    }
    return descriptor;
}

} // namespace

// `Ruta` must stay declared before `Descriptor`, whose initialiser reads it after the move.
TFichero::TFichero(std::filesystem::path ruta, TModo modo)
    : Ruta(std::move(ruta)),
      Descriptor(modo == TModo::CreacionPrivada ? Crear(Ruta)
                                                : Abrir(Ruta, modo == TModo::LecturaExclusiva)) {}

TFichero::~TFichero() {
    if (Descriptor != Cerrado)
        close(Descriptor);
}

// An empty `destino` also gives 0, just like the end of the file.
std::size_t TFichero::Leer(std::span<char> destino) {
    const ssize_t leidos =
        SinInterrupciones([&] { return read(Descriptor, destino.data(), destino.size()); });
    if (leidos < 0)
        FallarFichero("leer", Ruta, Motivo(errno));
    return leidos;
}

void TFichero::Escribir(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t escritos =
            SinInterrupciones([&] { return write(Descriptor, bytes.data(), bytes.size()); });
        if (escritos < 0)
            FallarFichero("escribir", Ruta, Motivo(errno));
        // The system may take only part: if it accepts 100 bytes of 128, the next turn offers the
        // other 28.
        bytes.remove_prefix(escritos);
    }
}

void TFichero::Cerrar() {
    // Forgets the descriptor before looking at the result, so that the destructor does not close
    // it again after a failure.
    if (close(std::exchange(Descriptor, Cerrado)) != 0)
        FallarFichero("cerrar", Ruta, Motivo(errno));
}

std::int64_t TFichero::Tamanyo() const {
    struct stat datos {};
    return fstat(Descriptor, &datos) == 0 ? datos.st_size : -1;
}

bool TFichero::Es(const std::filesystem::path &ruta) const {
    struct stat propio {};
    struct stat otro {};
    // Device and inode together identify a file. If either cannot be queried, the answer is false.
    return fstat(Descriptor, &propio) == 0 && stat(ruta.c_str(), &otro) == 0 &&
           propio.st_dev == otro.st_dev && propio.st_ino == otro.st_ino;
}

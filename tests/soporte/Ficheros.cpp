/*
 * Makes and removes scratch folders, reads and writes whole files, and lowers the process's file
 * size limit for a while. Both classes undo their work on destruction.
 */
#include "tests/soporte/Ficheros.h"

#include <csignal>
#include <fstream>
#include <sstream>

namespace {

std::filesystem::path CrearCarpeta() {
    // Asked once, since some tests point TMPDIR elsewhere.
    static const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::string nombre = base / "quarnelis-XXXXXX";
    // mkdtemp replaces the X's inside nombre itself.
    if (!mkdtemp(nombre.data()))
        throw std::runtime_error("cannot create " + nombre);
    return nombre;
}

} // namespace

TCarpeta::TCarpeta() : Ruta(CrearCarpeta()) {}

TCarpeta::~TCarpeta() {
    std::error_code ignorado;
    // The error code keeps a failed removal from throwing out of a destructor.
    remove_all(Ruta, ignorado);
}

std::filesystem::path TCarpeta::Crear(const std::filesystem::path &nombre,
                                      const std::string &contenido) const {
    // The temporary stream closes here, so the content is written before the path is returned.
    std::ofstream(Ruta / nombre, std::ios::binary) << contenido;
    return Ruta / nombre;
}

std::string Leer(const std::filesystem::path &fichero) {
    std::ostringstream contenido;
    contenido << std::ifstream(fichero, std::ios::binary).rdbuf();
    return contenido.str();
}

TLimiteDeEscritura::TLimiteDeEscritura(std::size_t bytes) {
    // Unless ignored, this signal would end the process instead of letting the write fail.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &Anterior);
    // Only the soft limit drops. The hard one is kept so that the destructor can raise it again.
    const rlimit limite{bytes, Anterior.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limite);
}

TLimiteDeEscritura::~TLimiteDeEscritura() {
    setrlimit(RLIMIT_FSIZE, &Anterior);
}

#include "bench/Medicion.h"

#include "engine/Fichero.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>

#include <sys/resource.h>

namespace {

bool TodoCumplido = true;

// The caller decides `cumplido`, since some targets are minimums and others maximums; `relacion`
// and `limite` are only printed.
void Exigir(const std::string &concepto, double valor, const char *unidad, const char *relacion,
            double limite, bool cumplido) {
    std::printf("  %-36s %9.2f %-3s  %s (%s %g)\n", concepto.c_str(), valor, unidad,
                cumplido ? "ok" : "MISSED", relacion, limite);
    TodoCumplido = TodoCumplido && cumplido;
}

TPrueba Rival(const std::string &orden, const std::filesystem::path &fichero,
              const std::string &resumen) {
    // The name travels in the environment, where the shell cannot mistake it for syntax.
    setenv("FICHERO", fichero.c_str(), 1);
    // Captures copies, because the trial runs after the arguments of this call may be gone.
    return [=] {
        std::array<char, 4096> salida{};
        const double tiempo = Cronometrar([&] {
            // `exec` puts the command in the shell's place. `pclose` runs as `tubo` leaves the
            // timed block, so the wait for the process to end counts too.
            const std::unique_ptr<FILE, int (*)(FILE *)> tubo(
                popen(("exec " + orden + " \"$FICHERO\"").c_str(), "r"), pclose);
            if (!tubo || !std::fgets(salida.data(), salida.size(), tubo.get()))
                throw std::runtime_error("cannot run " + orden);
        });
        // Searches the line instead of comparing it whole, because the tools print the file name
        // beside the digest.
        if (std::string_view(salida.data()).find(resumen) == std::string_view::npos)
            throw std::runtime_error(orden + " disagrees with " + resumen);
        return tiempo;
    };
}

} // namespace

// The steady clock is not moved by changes to the system's time.
double Cronometrar(const std::function<void()> &trabajo) {
    const auto inicio = std::chrono::steady_clock::now();
    trabajo();
    const auto duracion = std::chrono::steady_clock::now() - inicio;
    return std::chrono::duration<double, std::milli>(duracion).count();
}

// `vueltas` must be at least 1, or there is no middle element to read. With 7 rounds, the median
// is element 3 of the sorted times.
std::vector<double> Medianas(const std::vector<TPrueba> &pruebas, int vueltas) {
    std::vector<std::vector<double>> tiempos(pruebas.size());
    for (int vuelta = 0; vuelta < vueltas; ++vuelta)
        for (std::size_t i = 0; i < pruebas.size(); ++i)
            tiempos[i].push_back(pruebas[i]());

    std::vector<double> medianas;
    for (auto &serie : tiempos) {
        std::ranges::sort(serie);
        medianas.push_back(serie[serie.size() / 2]);
    }
    return medianas;
}

void CompararConRivales(const std::function<std::string()> &resumir,
                        const std::vector<std::string> &rivales,
                        const std::filesystem::path &fichero, double objetivo) {
    const std::string resumen = resumir();
    // Our own trial goes first, so the time of rival i is at i + 1.
    std::vector<TPrueba> pruebas{[&] { return Cronometrar(resumir); }};
    for (const std::string &orden : rivales)
        pruebas.push_back(Rival(orden, fichero, resumen));

    const auto tiempos = Medianas(pruebas, 7);
    Informar("Quarnelis", tiempos[0], "ms");
    for (std::size_t i = 0; i < rivales.size(); ++i)
        Informar(rivales[i], tiempos[i + 1], "ms");
    // `rivales` must not be empty. If we take 100 ms and the rivals 130 and 150, the ratio is 1.3.
    const double razon = *std::min_element(tiempos.begin() + 1, tiempos.end()) / tiempos[0];
    Exigir("speed against the fastest peer", razon, "x", "at least", objetivo, razon >= objetivo);
}

void CompararConSuelo(const std::function<void()> &seguir, const std::function<void()> &suelo) {
    const auto tiempos =
        Medianas({[&] { return Cronometrar(seguir); }, [&] { return Cronometrar(suelo); }}, 15);
    Informar("Quarnelis", tiempos[0], "ms");
    Informar("floor", tiempos[1], "ms");
    ExigirComoMucho("cost against the floor", tiempos[0] / tiempos[1], "x", 2);
}

void EscribirADesnudo(const std::filesystem::path &fichero, std::size_t bytes) {
    const std::string trozo(128, 'x');
    TFichero salida(fichero, TFichero::TModo::CreacionPrivada);
    // `substr` shortens the last piece: 300 bytes go out as 128, 128 and 44.
    for (std::size_t escritos = 0; escritos < bytes; escritos += trozo.size())
        salida.Escribir(std::string_view(trozo).substr(0, bytes - escritos));
    salida.Cerrar();
}

double PicoDeMemoriaEnMiB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    // Linux gives this peak in KiB. It never falls, so a baseline must be read before the work it
    // is compared with.
    return static_cast<double>(uso.ru_maxrss) / 1024;
}

void Informar(const std::string &concepto, double valor, const char *unidad) {
    std::printf("  %-36s %9.2f %s\n", concepto.c_str(), valor, unidad);
}

void ExigirComoMucho(const std::string &concepto, double valor, const char *unidad, double maximo) {
    Exigir(concepto, valor, unidad, "at most", maximo, valor <= maximo);
}

int EjecutarBanco(int argc, char **argv, void (*banco)(const std::filesystem::path &fichero)) {
    try {
        if (argc != 2)
            throw std::runtime_error("expected the name of a large file; see scripts/bench");
        banco(argv[1]);
        // 1 means that a target was missed, and 2 that the benchmark could not finish.
        return TodoCumplido ? 0 : 1;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 2;
    }
}

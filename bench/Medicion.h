// What the benchmarks share: their inputs, taking turns with the peers, and the table of results.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

/// The longest message that is traced whole, and the size of its SHA-1 trace at block level.
inline constexpr std::size_t MayorMensajeSeguido = 25'655;
inline constexpr std::size_t MayorSeguimiento = 2'208'049;

/// Does its work once, and returns the milliseconds that the part worth measuring took.
using TPrueba = std::function<double()>;

double Cronometrar(const std::function<void()> &trabajo);

/// Runs the trials in turn, so that all meet the same noise, and returns the median of each.
std::vector<double> Medianas(const std::vector<TPrueba> &pruebas, int vueltas);

inline const std::vector<std::string> RivalesMD5{"md5sum", "openssl md5"};
inline const std::vector<std::string> RivalesSHA1{"sha1sum", "openssl sha1"};

/// Reports how many times as fast as the fastest of the commands `rivales` we digest `fichero`.
/// `resumir` returns the digest in lower case, and every command must agree with it.
void CompararConRivales(const std::function<std::string()> &resumir,
                        const std::vector<std::string> &rivales,
                        const std::filesystem::path &fichero, double objetivo);

/// Reports the cost of a trace against the least that it could cost.
void CompararConSuelo(const std::function<void()> &seguir, const std::function<void()> &suelo);

/// The floor of a trace: writes `bytes` bytes to a file in pieces of 128.
void EscribirADesnudo(const std::filesystem::path &fichero, std::size_t bytes);

/// The most memory that this process has held so far.
double PicoDeMemoriaEnMiB();

void Informar(const std::string &concepto, double valor, const char *unidad);
void ExigirComoMucho(const std::string &concepto, double valor, const char *unidad, double maximo);

/// Runs a benchmark on the large file named by the only argument. The exit status is 0 only if
/// every target was met.
int EjecutarBanco(int argc, char **argv, void (*banco)(const std::filesystem::path &fichero));

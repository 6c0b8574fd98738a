// The trace window: a digest with the story of how it came about, to read, save or print.
#pragma once

#include "windows/VentanaResumen.h"

namespace Ui {
class VHijaSeg;
}

class TVHijaSeg : public TVentanaResumen {
public:
    static constexpr char TituloMD5[] = "Seguimiento del algoritmo MD5";
    static constexpr char TituloSHA1[] = "Seguimiento del algoritmo SHA-1";

    TVHijaSeg();
    ~TVHijaSeg() override;

    std::filesystem::path RutaSeguimiento() const { return DirTemporal / NombreFichTemporal; }

private:
    void FormActivate() override;
    void FormDeactivate() override;
    void FormClose() override;
    void GuardarClick();
    void ImprimirClick();
    void Copiar1Click();
    void Seleccionartodo1Click();

    void EmpezarPeticion() override;
    void Alimentar(THash &hash, TStream *stream) override;
    std::optional<QString> Objecion(const THash &hash) const override;
    void Recoger(THash &hash) override;
    void TerminarPeticion() override;

    void CrearMenuEmergente();
    void MostrarPestanya(bool visible);
    void HabilitarSalidas(bool habilitadas);
    void SortearNombre();
    bool FicheroEsPropio() const;
    QString LeerFicheroPropio() const;
    void BorrarFicheroPropio();

    const std::unique_ptr<Ui::VHijaSeg> Disenyo;
    /// This window's place among the trace windows created so far.
    const int Numero;
    const std::filesystem::path DirTemporal;
    std::string NombreFichTemporal;
    /// The file that our requests created, kept open to tell it from a later one of its name.
    std::optional<TFichero> FicheroPropio;
    bool SeguimientoPorPasos = false;
    QString UltimoGuardado;
};

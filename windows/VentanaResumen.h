// What the digest and trace windows share: the choice of a source, the road of a request from the
// click to the digest, and its statistics.
#pragma once

#include "engine/FuncionesHash.h"
#include "platform/VentanaHija.h"

#include <chrono>
#include <optional>

class QAbstractButton;
class QLabel;
class QLineEdit;

class TVentanaResumen : public TVentanaHija {
protected:
    /// The window computes MD5 while it bears this caption, and SHA-1 under any other.
    explicit TVentanaResumen(QString tituloMD5) : TituloDeMD5(std::move(tituloMD5)) {}

    /// Mounts a layout that has the shared components, and binds them.
    void FormCreate(auto &disenyo) {
        Montar(disenyo);
        rdoFicheroOrigen = disenyo.rdoFicheroOrigen;
        rdoCadenaOrigen = disenyo.rdoCadenaOrigen;
        cmdExaminar = disenyo.cmdExaminar;
        txtOrigen = disenyo.txtOrigen;
        txtValorHash = disenyo.txtValorHash;
        gbDatosEstadisticos = disenyo.gbDatosEstadisticos;
        lblTiempo = disenyo.lblTiempo;
        lblBytesProcesados = disenyo.lblBytesProcesados;
        lblBytesPorSegundo = disenyo.lblBytesPorSegundo;
        Preparar(disenyo.Transformar, disenyo.Cerrar);
    }

    void FormClose() override;

    // The points of a request at which a window may add to it.
    virtual void EmpezarPeticion() {}
    /// Hands the engine the stream, or the typed text if there is none.
    virtual void Alimentar(THash &hash, TStream *stream);
    /// Why the engine's result must not be shown, if there is a reason.
    virtual std::optional<QString> Objecion(const THash & /*hash*/) const { return std::nullopt; }
    /// The last step that can fail: the digest is shown only after it.
    virtual void Recoger(THash & /*hash*/) {}
    /// Runs on every path, an exception included.
    virtual void TerminarPeticion() {}

    bool HayResumen() const;

    QLineEdit *txtOrigen = nullptr;
    QWidget *gbDatosEstadisticos = nullptr;

private:
    using TReloj = std::chrono::steady_clock;

    void Preparar(QAbstractButton *transformar, QAbstractButton *cerrar);
    void rdoOrigenClick();
    void cmdExaminarClick();
    void TransformarClick();
    void CerrarClick();

    void InicializarEstadisticas();
    void ProcesarEntrada();
    /// Shows the digest, or returns why there is none.
    std::optional<QString> CalcularResumen(int IndiceAlgoritmo);
    void MostrarEstadisticas();

    const QString TituloDeMD5;
    QAbstractButton *rdoFicheroOrigen = nullptr;
    QAbstractButton *rdoCadenaOrigen = nullptr;
    QAbstractButton *cmdExaminar = nullptr;
    QLineEdit *txtValorHash = nullptr;
    QLabel *lblTiempo = nullptr;
    QLabel *lblBytesProcesados = nullptr;
    QLabel *lblBytesPorSegundo = nullptr;

    TReloj::time_point TiempoInicio;
    TReloj::time_point TiempoFin;
    std::int64_t NumBytesProcesados = 0;
};

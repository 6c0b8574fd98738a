// The area of the frame that holds the child windows, activates them and arranges them.
#pragma once

#include "platform/VentanaHija.h"

#include <QMdiArea>
#include <QPointer>

#include <memory>

class TAreaHijas : public QMdiArea {
    Q_OBJECT

public:
    explicit TAreaHijas(QWidget *padre = nullptr);
    ~TAreaHijas() override;

    /// Shows a window at the top-left corner, and makes it the active one.
    void Abrir(std::unique_ptr<TVentanaHija> hija);

    /// Unlike `activeSubWindow`, it does not depend on the program having the focus.
    TVentanaHija *HijaActiva() const { return Activa; }

    void Cascada();
    /// Horizontal tiles lie one above the other, and vertical ones side by side.
    void Mosaico(Qt::Orientation orientacion);
    void OrganizarIconos();
    void MinimizarTodas();
    void CerrarTodas();

    /// Ends `menu` with a list of the children, from which the user can activate one.
    void ListarEn(QMenu *menu);

private:
    using TReparto = std::function<QList<QPoint>(const QList<QSize> &, QSize area)>;

    void CambiarActiva(QMdiSubWindow *ventana);
    void Colocar(bool minimizadas, const TReparto &reparto);
    void RehacerLista(QMenu *menu, QActionGroup *lista);
    void Traer(QMdiSubWindow *ventana);

    QPointer<TVentanaHija> Activa;
};

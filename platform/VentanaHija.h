// A child window of fixed size, which frees itself when it closes.
#pragma once

#include <QMdiSubWindow>

#include <functional>

class TVentanaHija : public QMdiSubWindow {
    Q_OBJECT

public:
    /// The action of the visible, enabled control that underlines `atajo`, if there is one.
    std::function<void()> AccionDe(const QKeySequence &atajo) const;

protected:
    TVentanaHija();

    /// Fills the window with a layout made in Qt Designer, and takes its name and size from it.
    void Montar(auto &disenyo) {
        auto *cliente = new QWidget(this);
        disenyo.setupUi(cliente);
        Alojar(cliente);
    }

    /// These two run only when the active child really changes.
    virtual void FormActivate() = 0;
    virtual void FormDeactivate() {}
    virtual void FormClose() = 0;

private:
    friend class TAreaHijas;

    void Alojar(QWidget *cliente);
    /// Gives the keyboard back to the control that had it last.
    void RecuperarFoco();

    void closeEvent(QCloseEvent *evento) override;
    void focusInEvent(QFocusEvent *evento) override;
};

/*
 * Answers dialogs from inside their own event loops. Each request queues an action in Guion, and
 * the application-wide event filter runs the next one when a dialog is shown. Actions must
 * therefore be queued before the call that opens the dialog, and in order of opening. A dialog
 * with no action fails the test and is rejected, so that it cannot hang; an action with no dialog
 * fails it in the destructor.
 */
#include "tests/soporte/Usuario.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

TUsuario::TUsuario() {
    qApp->installEventFilter(this);
}

TUsuario::~TUsuario() {
    EXPECT_EQ(Guion.size(), 0) << "dialogs that never opened";
}

void TUsuario::Responde(const testing::Matcher<std::string> &texto,
                        QMessageBox::StandardButton boton,
                        const std::function<void(QMessageBox &)> &mirar) {
    // Captures by copy, because the action runs after this call has returned.
    Atiende<QMessageBox>([=](QMessageBox &caja) {
        EXPECT_THAT(caja.text().toStdString(), texto);
        if (mirar)
            mirar(caja);
        // Aspa and Escape are gestures, so they are tried before looking for a button. A button
        // that the box lacks ends in a failure.
        if (boton == Aspa)
            PulsarAspa(caja);
        else if (boton == Escape)
            QTest::keyClick(&caja, Qt::Key_Escape);
        else if (QAbstractButton *pulsado = caja.button(boton))
            QTest::mouseClick(pulsado, Qt::LeftButton);
        else
            Rechazar(caja);
    });
}

void TUsuario::AceptaError(const testing::Matcher<std::string> &texto) {
    Responde(texto, QMessageBox::Ok,
             [](QMessageBox &caja) { EXPECT_EQ(caja.icon(), QMessageBox::Critical); });
}

void TUsuario::Escribe(const QString &texto) {
    Atiende<QInputDialog>([=](QInputDialog &caja) {
        auto *campo = caja.findChild<QLineEdit *>();
        QTest::keyClicks(campo, texto);
        // Return accepts the dialog with the text just typed.
        QTest::keyClick(campo, Qt::Key_Return);
    });
}

void TUsuario::EligeFichero(const QString &nombre) {
    Atiende<QFileDialog>([=](QFileDialog &dialogo) {
        dialogo.findChild<QLineEdit *>("fileNameEdit")->setText(nombre);
        // accept() is protected in QFileDialog but public in QDialog. Being virtual, it still runs
        // the file dialog's version.
        static_cast<QDialog &>(dialogo).accept();
    });
}

void TUsuario::Cancela() {
    Atiende<QDialog>([](QDialog &dialogo) { dialogo.reject(); });
}

bool TUsuario::Termina() const {
    // Gives up after qWaitFor's default time and returns false if actions remain.
    return QTest::qWaitFor([this] { return Guion.empty(); });
}

void TUsuario::Rechazar(QDialog &dialogo) {
    const auto *caja = qobject_cast<QMessageBox *>(&dialogo);
    ADD_FAILURE() << "unexpected dialog: "
                  << (caja ? caja->text() : dialogo.windowTitle()).toStdString();
    dialogo.reject();
}

bool TUsuario::eventFilter(QObject *objeto, QEvent *evento) {
    // Only a dialog that runs its own event loop needs answering from inside it.
    auto *dialogo = evento->type() == QEvent::Show ? qobject_cast<QDialog *>(objeto) : nullptr;
    // Spontaneous events come from the window system, not from a call to show. The zero timer
    // waits until the dialog's loop is running, and is dropped if the dialog is destroyed first.
    if (dialogo && !evento->spontaneous() && dialogo->objectName() != "Acercade")
        QTimer::singleShot(0, dialogo, [this, dialogo] {
            EXPECT_TRUE(RecibeElTeclado(*dialogo));
            if (Guion.empty())
                return Rechazar(*dialogo);
            const auto accion = std::move(Guion.front());
            // Removed before it runs, since the action may itself open a dialog that needs the
            // next one.
            Guion.pop_front();
            accion(*dialogo);
        });
    // The event always goes on to the dialog.
    return false;
}

bool RecibeElTeclado(const QWidget &ventana) {
    // Activation arrives as an event, so it is waited for rather than read once.
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &ventana; });
}

void PulsarAspa(QWidget &ventana) {
    // Synchronous delivery handles the close before this function returns.
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
        ventana.windowHandle());
}

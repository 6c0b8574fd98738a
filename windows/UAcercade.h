// The about window. The frame takes no input while it is open.
#pragma once

#include <QDialog>

class TAcercade : public QDialog {
public:
    explicit TAcercade(QWidget *marco);

    /// Every way of closing the window ends here.
    void done(int resultado) override;

private:
    void FormCreate();
    void BitBtn1Click();
    void keyPressEvent(QKeyEvent *evento) override;
};

#pragma once
// The about box: title, version, legal-notice line and warning from the
// build settings, and the contact address, which opens a new mail.

#include <QDialog>

class QLabel;
class QPushButton;

namespace velistra {

class Etichetta;

class Frm_About : public QDialog {
    Q_OBJECT
  public:
    explicit Frm_About(QWidget* parent = nullptr);

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    // Centred on its owner, the window it stands above.
    void showEvent(QShowEvent* evento) override;

  private:
    void Frm_About_Form_Load();
    void Frm_About_cmdOK_Click();
    void SottolineaIndirizzo(bool sottolineato);

    QLabel* lblProductName = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* Lab_copy = nullptr;
    QLabel* Lab_Warning = nullptr;
    QWidget* Img_EMail = nullptr;
    Etichetta* Lab_EMail = nullptr;
    QPushButton* cmdOK = nullptr;
};

// Opens a new mail to the contact address with the desktop's mail program.
void ContattaAutore();

} // namespace velistra

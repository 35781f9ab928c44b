/*
 * A small fixed-size modal dialog that asks how a report should go out: as a print preview, to the
 * printer, or as CSV. The constructor places a group of three radio buttons and an OK/Mégsem pair
 * at fixed positions. valasztas reads the checked button back as a constant. NyomValaszt runs the
 * dialog and returns either that choice or Megsem.
 */
#include "reports/tfrm_nyomvalaszt.h"

#include "common/parbeszed.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Tfrm_NyomValaszt::Tfrm_NyomValaszt(QWidget* szulo) : QDialog(szulo) {
    setObjectName(QStringLiteral("frm_NyomValaszt"));
    Parbeszed::Rogzitett(this, QStringLiteral("Nyomtatás típusa"), QSize(209, 173));
    Parbeszed::AsztalKozepre(this);

    auto* csoport = new QGroupBox(QStringLiteral("Nyomtatás típusa"), this);
    csoport->setObjectName(QStringLiteral("rgTipus"));
    csoport->setGeometry(8, 8, 193, 117);
    auto* l = new QVBoxLayout(csoport);
    rbKep = new QRadioButton(QStringLiteral("Nyomtatási kép"), csoport);
    rbKep->setObjectName(QStringLiteral("rbKep"));
    rbNyomtatas = new QRadioButton(QStringLiteral("Nyomtatás"), csoport);
    rbNyomtatas->setObjectName(QStringLiteral("rbNyomtatas"));
    rbCsv = new QRadioButton(QStringLiteral("Excelbe (CSV)"), csoport);
    rbCsv->setObjectName(QStringLiteral("rbCsv"));
    for (QRadioButton* r : {rbKep, rbNyomtatas, rbCsv})
        l->addWidget(r);
    // Preview is preselected, so a user who only presses OK gets NyomtatasiKep.
    rbKep->setChecked(true);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(26, 136, 75, 25);
    btnOK->setDefault(true);
    btnMegsem = new QPushButton(QStringLiteral("Mégsem"), this);
    btnMegsem->setObjectName(QStringLiteral("btnMegsem"));
    btnMegsem->setGeometry(108, 136, 75, 25);
    // With auto-default off, Mégsem does not take over Enter when it has focus, so Enter still
    // accepts through OK.
    btnMegsem->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnMegsem, &QPushButton::clicked, this, &QDialog::reject);
}

// Print and CSV are tested in turn; every other state yields NyomtatasiKep.
int Tfrm_NyomValaszt::valasztas() const {
    if (rbNyomtatas->isChecked())
        return Nyomtatas;
    if (rbCsv->isChecked())
        return Csv;
    return NyomtatasiKep;
}

int NyomValaszt(QWidget* szulo) {
    Tfrm_NyomValaszt d(szulo);
    // The choice is read before the stack dialog is destroyed. Any rejection (Mégsem, Esc or
    // closing the window) returns Megsem.
    return d.exec() == QDialog::Accepted ? d.valasztas() : Tfrm_NyomValaszt::Megsem;
}

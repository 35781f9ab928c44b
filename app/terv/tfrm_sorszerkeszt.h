#pragma once

// The line dialog "Sor szerkesztés": one line of a plan, bound to a row of
// the main window's line table. The issue fields and the line's revision
// (its current mark, its history beneath) are shown only.

#include "app/terv/revizio.h"

#include <QDialog>

class QCheckBox;
class QDataWidgetMapper;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TablaModell;

class Tfrm_SorSzerkeszt : public QDialog {
    Q_OBJECT
public:
    // The widest note of a line.
    static constexpr int MegjegyzesHossz = 255;

    // Edits row `sor` of `tblSor` (a model on "terv_sor").
    Tfrm_SorSzerkeszt(TablaModell& tblSor, int sor, QWidget* szulo = nullptr);

    // Writes the editable fields into the line.
    void atad();
    // Shows the line's revision history, the latest first (Revizio::Tortenet);
    // a new line has none.
    void setTortenet(const QList<Revizio::Bejegyzes>& tortenet);

    QTabWidget* PageControl1;
    QWidget* tabReszletes;
    QWidget* tabMegjegyzes;
    QLineEdit* edtSor;
    QLineEdit* edtReszmuvelet;
    QLineEdit* edtRajzszam;
    QLineEdit* edtPausz;
    QLineEdit* edtIrata4;
    QLineEdit* edtIrata5;
    QLineEdit* edtDatTkiad;
    QLineEdit* edtTkiadva;
    QCheckBox* chkTbent;
    QLineEdit* edtDatLkiad;
    QLineEdit* edtLkiadva;
    QCheckBox* chkLbent;
    QLineEdit* edtRevizio;
    QTableWidget* lstRevizio; // date, revision, note, user
    QPlainTextEdit* memMegjegyzes;
    QPushButton* btnOK;
    QPushButton* btnMegsem;

private:
    QDataWidgetMapper* m_mapper;
};

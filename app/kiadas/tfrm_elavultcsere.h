#pragma once

// "Elavult példányok cseréje": the superseded copies of a plan (or of one
// holder) with their holders, each line's old revision and the current one;
// the user chooses one holder or all, and "Csere" exchanges them
// (Kiadas::ElavultCsere) after a question, prints an issue sheet for each
// holder of what was exchanged and tells what was passed over and why.

#include "app/kiadas/kiadas.h"

#include <QDialog>
#include <QList>

class Kapcsolat;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

class Tfrm_ElavultCsere : public QDialog {
    Q_OBJECT
public:
    // The superseded copies of holder `kinek` (empty: every holder) of plan
    // `terv` (0: every plan), read by the caller (ElavultPeldanyok::Olvas).
    Tfrm_ElavultCsere(Kapcsolat& k, int terv, const QString& kinek,
                      QList<ElavultPeldanyok::Peldany> peldanyok, QWidget* szulo = nullptr);

    // The copies of the holder chosen (all of them for every holder).
    QList<ElavultPeldanyok::Peldany> valasztottak() const;
    // What "Csere" did, by holder; empty before.
    const QList<Kiadas::Csere>& eredmeny() const { return m_eredmeny; }

    QLabel* lblCim;
    QComboBox* cbKinek;
    QTableWidget* lstSorok;
    QLabel* lblOsszeg;
    QPushButton* btnCsere;
    QPushButton* btnBezar;

private:
    void listaz();
    void csere();

    Kapcsolat& m_k;
    QList<ElavultPeldanyok::Peldany> m_peldanyok;
    QList<Kiadas::Csere> m_eredmeny;
};

// Reads the superseded copies of holder `kinek` (empty: every holder) of
// plan `terv` (0: every plan) and runs the dialog on them; without any it
// says so instead. True when copies were exchanged. Reading errors throw
// AdatbazisHiba.
bool ShowElavultCsere(Kapcsolat& k, int terv, const QString& kinek, QWidget* szulo = nullptr);

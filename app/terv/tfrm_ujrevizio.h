#pragma once

// The dialog "Új revízió": the new mark of the current line (the proposal
// for it given), its date and a note, and whether it goes to that line only
// or to every line of the plan marked for issue. It shows and hands back
// what was given; the store is Revizio::Uj (tervfolyamatok: UjRevizioAdas).

#include "app/terv/revizio.h"

#include <QDate>
#include <QDialog>
#include <QString>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Tfrm_UjRevizio : public QDialog {
    Q_OBJECT
public:
    // What the dialog shows of the line and its plan.
    struct Sor {
        int sor = 0;
        QString reszmuvelet;
        QString rajzszam;
        QString jelenlegi; // the line's current mark, empty: none recorded
        QString javaslat;  // the mark proposed (may be empty: the user types one)
        int jeloltek = 0;  // how many lines of the plan are marked for issue
        QDate ma;
    };

    explicit Tfrm_UjRevizio(const Sor& sor, QWidget* szulo = nullptr);

    // The mark, date and note as given (the user left to the caller).
    Revizio::UjRevizio adat() const;
    // Every marked line of the plan chosen, not the line alone.
    bool jeloltekre() const;

    QLabel* lblSor;
    QLineEdit* edtJelenlegi;
    QLineEdit* edtJel;
    QDateEdit* dtpDatum;
    QLineEdit* edtMegjegyzes;
    QRadioButton* rbSor;
    QRadioButton* rbJeloltek;
    QPushButton* btnOK;
    QPushButton* btnMegsem;
};

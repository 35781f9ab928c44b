#pragma once

// "Kintlévőségek személyenként": what is out now, grouped by holder, each
// holder with the count of items and the longest time out, each item with
// its plan, line, kind, issue date, authoriser and days out; items out for
// longer than the threshold are marked overdue, drawing sets whose revision
// is no longer their line's superseded, and each holder says how many
// superseded copies they hold; "Csak elavult" shows only those. Double
// click or Enter on an item closes the window on that plan and line;
// "Nyomtatás" gives what is shown as a report or as delimited text.
// "Elavult példányok cseréje" exchanges the superseded copies of the holder
// of the current row (all plans), after which the window is read again.

#include "app/kiadas/kintlevosegmodell.h"

#include <QDialog>

#include <optional>
#include <utility>

class Kapcsolat;
class QCheckBox;
class QLabel;
class QPushButton;
class QTreeView;

class Tfrm_Kintlevoseg : public QDialog {
    Q_OBJECT
public:
    // Reads what is out on `nap`; errors throw AdatbazisHiba.
    Tfrm_Kintlevoseg(Kapcsolat& k, int kuszob, const QDate& nap, QWidget* szulo = nullptr);

    // The plan and line chosen, once the window closed on an item.
    std::optional<std::pair<int, int>> valasztott() const { return m_valasztott; }
    // Closed after an exchange, to be read again.
    bool ujraolvasando() const { return m_ujraolvas; }

    QTreeView* lista;
    QPushButton* btnNyomtat;
    QPushButton* btnElavultCsere;
    Kintlevosegek::Modell* modell;
    QLabel* lblOsszegzes;
    QCheckBox* chkCsakElavult;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The holders unfolded, the summary and the current item after the
    // model was (re)filled; stands on the item `terv`, `sor`, `fajta` when
    // it is shown, else on the first.
    void kitolt(int terv = 0, int sor = 0, QChar fajta = {});
    void csakElavult(bool csak);
    void valaszt(const QModelIndex& i);
    // The output choice: the report (preview or printer) or the CSV.
    void nyomtat();
    // The exchange of the current holder's superseded copies; the window
    // closes to be read again when copies were exchanged.
    void elavultCsere();

    Kapcsolat& m_k;
    int m_kuszob;

    std::optional<std::pair<int, int>> m_valasztott;
    bool m_ujraolvas = false;
};

// Shows the window; the plan and line to stand on when one was chosen.
std::optional<std::pair<int, int>> ShowKintlevoseg(Kapcsolat& k, int kuszob,
                                                   QWidget* szulo = nullptr);

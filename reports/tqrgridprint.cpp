/*
 * Turns a table view into a report document. GridRiport first loads every row. It then builds a
 * page header with the title and one caption per visible column, in the grid's on-screen column
 * order, and adds a footer and one body band per visible row. Column widths are scaled from screen
 * pixels to 1/575 of the band width through GridEgyseg, with a 4-unit gap after each column.
 * TqrGridPrint builds the document and sends it either to the printer or to the preview.
 */
#include "reports/tqrgridprint.h"

#include "reports/oldalkeret.h"
#include "reports/riportkimenet.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

using Riport::Betu;
using Riport::Elem;
using Riport::Sav;

// A non-positive grid width yields 0 and avoids a division by zero. For example, a 100 px column
// in a 500 px grid gives 575*100/500 = 115 units.
int GridEgyseg(int oszlopSzel, int gridSzel) {
    if (gridSzel <= 0)
        return 0;
    return qRound(575.0 * oszlopSzel / gridSzel);
}

namespace {
// A printed column: the model column it reads, its left edge and width on the band (units times
// egyseg), and its horizontal alignment.
struct Oszlop {
    int logikai;
    double bal, szel;
    Qt::Alignment igazitas;
};

// Reduces a TextAlignmentRole value to left, centre or right. Right wins when both right and
// centre are set, and a missing value means left.
Qt::Alignment Vizszintes(const QVariant& v) {
    if (!v.isValid())
        return Qt::AlignLeft;
    const Qt::Alignment a = Qt::Alignment(v.toInt()) & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignRight)
        return Qt::AlignRight;
    if (a & Qt::AlignHCenter)
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}
} // namespace

Riport::Dokumentum GridRiport(QTableView* grid, const QString& cim, int betumeret) {
    QAbstractItemModel* m = grid->model();
    // A lazily loading model would otherwise print only the rows fetched so far.
    while (m->canFetchMore(QModelIndex()))
        m->fetchMore(QModelIndex());

    Riport::Dokumentum d;
    d.cim = cim;
    d.azonosito = QStringLiteral("qrGridPrint");

    d.fejlec.fajta = Riport::SavFajta::Fejlec;
    d.fejlec.magassag = 30.1;
    d.fejlec.ezustAlul = 2 * Riport::VekonyVonal;
    Oldalkeret::CimDoboz(d.fejlec, cim, Betu{QStringLiteral("Arial"), 16, true, false}, 49.3, 0.0,
                         20.2);

    // One unit is 1/575 of the band width, so 575 units span the whole band.
    const double egyseg = Riport::SavSzelesseg / 575.0;
    const int W = grid->width();
    QHeaderView* fej = grid->horizontalHeader();
    const Betu betu = Riport::Tahoma(betumeret);
    Betu dolt = betu;
    dolt.dolt = true;

    QList<Oszlop> oszlopok;
    int kezd = 0; // units
    for (int v = 0; v < fej->count(); ++v) {
        const int c = fej->logicalIndex(v);
        if (fej->isSectionHidden(c))
            continue;
        const int szel = GridEgyseg(fej->sectionSize(c), W);
        // The first row's cell alignment is preferred. The header's alignment is used only when
        // the model has no rows.
        QVariant a = m->rowCount() > 0 ? m->index(0, c).data(Qt::TextAlignmentRole)
                                       : m->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole);
        oszlopok.append({c, kezd * egyseg, szel * egyseg, Vizszintes(a)});
        // Each column starts after the previous one's width plus a 4-unit gap. With widths 115 and
        // 230, the second column starts at unit 119.
        kezd += szel + 4;
    }
    for (const Oszlop& o : oszlopok)
        d.fejlec.elemek << Elem::Szoveg(o.bal, 23.8, o.szel,
                                        m->headerData(o.logikai, Qt::Horizontal).toString(), dolt,
                                        o.igazitas);

    d.lablec = Oldalkeret::Lablec(cim, d.azonosito);

    const QLocale hely = grid->locale();
    QHeaderView* sorok = grid->verticalHeader();
    // One template for every row: the cells are its fields.
    Sav s;
    s.magassag = 6.6;
    s.ezustAlul = Riport::VekonyVonal;
    // Field i shows value i of ertekek, which is filled in the same order as oszlopok.
    for (int i = 0; i < oszlopok.size(); ++i)
        s.elemek << Elem::Mezo(oszlopok.at(i).bal, 1.3, oszlopok.at(i).szel, i, betu,
                               oszlopok.at(i).igazitas);
    const int db = m->rowCount();
    for (int v = 0; v < db; ++v) {
        // Going through the vertical header keeps the on-screen row order (for example after a
        // header sort), and hidden rows are skipped.
        const int r = sorok->logicalIndex(v);
        if (grid->isRowHidden(r))
            continue;
        // The one template is refilled for each row and appended as a copy, so stale values from
        // the previous row must be cleared.
        s.ertekek.clear();
        for (const Oszlop& o : oszlopok) {
            const QModelIndex ix = m->index(r, o.logikai);
            const QVariant ertek = ix.data(Qt::DisplayRole);
            // A styled delegate formats the value with the grid's locale, as it appears on screen.
            // Any other delegate falls back to the plain string.
            if (auto* del = qobject_cast<QStyledItemDelegate*>(grid->itemDelegateForIndex(ix)))
                s.ertekek << del->displayText(ertek, hely);
            else
                s.ertekek << ertek.toString();
        }
        d.torzs.append(s);
    }
    return d;
}

void TqrGridPrint(QTableView* grid, bool azonnal, const QString& cim, int betumeret) {
    const Riport::Dokumentum d = GridRiport(grid, cim, betumeret);
    if (azonnal)
        RiportKimenet::Nyomtat(d, grid);
    else
        RiportKimenet::Elonezet(d, grid);
}

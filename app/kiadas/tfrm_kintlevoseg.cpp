/*
 * Shows what is out, grouped by holder, in a two-level tree over Kintlevosegek::Modell, read once
 * in the constructor for the given day and threshold. kitolt runs after each fill or narrowing: it
 * unfolds every holder, counts items, overdue and superseded copies for the summary line, and
 * settles the current row. Choosing an item by double click or Enter records its plan and line and
 * accepts. The exchange of superseded copies instead closes the dialog with a flag, and
 * ShowKintlevoseg then builds a fresh dialog, so everything is read again. Printing offers either
 * the report or the same rows as delimited text.
 */
#include "app/kiadas/tfrm_kintlevoseg.h"

#include "app/kiadas/tfrm_elavultcsere.h"
#include "app/lekerdezes/szovegexport.h"
#include "app/lekerdezes/tfrm_hatarolt.h"
#include "common/ikonok.h"
#include "common/parbeszed.h"
#include "common/seged.h"
#include "data/motor/motorhiba.h"
#include "reports/kintlevoseglista.h"
#include "reports/riportkimenet.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>

Tfrm_Kintlevoseg::Tfrm_Kintlevoseg(Kapcsolat& k, int kuszob, const QDate& nap, QWidget* szulo)
    : QDialog(szulo), m_k(k), m_kuszob(kuszob) {
    setObjectName(QStringLiteral("frm_Kintlevoseg"));
    Parbeszed::Rogzitett(this, QStringLiteral("Kintlévőségek személyenként"), QSize(930, 520));

    // The data are read here; an AdatbazisHiba from Olvas leaves the constructor, so no
    // half-filled window is shown.
    modell = new Kintlevosegek::Modell(Kintlevosegek::Olvas(k, nap, kuszob), this);
    lista = new QTreeView(this);
    lista->setObjectName(QStringLiteral("lista"));
    lista->setUniformRowHeights(true);
    lista->setAlternatingRowColors(true);
    lista->setModel(modell);
    // Widths set, not measured: measuring every row of a large office's
    // items took seconds.
    const QList<int> szelessegek{135, 180, 35, 75, 95, 140, 70, 70, 60};
    // Nine widths, one per model column; OszlopDb and this list must stay the same length.
    for (int o = 0; o < Kintlevosegek::Modell::OszlopDb; ++o)
        lista->setColumnWidth(o, szelessegek.at(o));

    lblOsszegzes = new QLabel(this);
    lblOsszegzes->setObjectName(QStringLiteral("lblOsszegzes"));

    chkCsakElavult = new QCheckBox(QStringLiteral("Csak &elavult"), this);
    chkCsakElavult->setObjectName(QStringLiteral("chkCsakElavult"));
    chkCsakElavult->setToolTip(
        QStringLiteral("Csak azok a kint lévő tervrajzok, amelyeket a soruk azóta új "
                       "revízióval váltott fel"));
    connect(chkCsakElavult, &QCheckBox::toggled, this, &Tfrm_Kintlevoseg::csakElavult);

    auto* gombok = new QDialogButtonBox(this);
    btnNyomtat = gombok->addButton(QStringLiteral("Nyomtatás"), QDialogButtonBox::ActionRole);
    btnNyomtat->setObjectName(QStringLiteral("btnNyomtat"));
    btnNyomtat->setIcon(Ikon::Kep(Ikon::Nyomtato));
    btnNyomtat->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    btnNyomtat->setToolTip(QStringLiteral("Nyomtatás (Ctrl+P)"));
    // No button is auto-default, so Enter reaches keyPressEvent and chooses the current item
    // instead of pressing a button.
    btnNyomtat->setAutoDefault(false);
    connect(btnNyomtat, &QPushButton::clicked, this, &Tfrm_Kintlevoseg::nyomtat);
    btnElavultCsere = gombok->addButton(QStringLiteral("Elavult példányok cseréje"),
                                        QDialogButtonBox::ActionRole);
    btnElavultCsere->setObjectName(QStringLiteral("btnElavultCsere"));
    btnElavultCsere->setAutoDefault(false);
    connect(btnElavultCsere, &QPushButton::clicked, this, &Tfrm_Kintlevoseg::elavultCsere);
    QPushButton* bezar = gombok->addButton(QStringLiteral("Bezár"), QDialogButtonBox::RejectRole);
    bezar->setObjectName(QStringLiteral("btnBezar"));
    bezar->setAutoDefault(false);
    // Bezár has the reject role, so it closes through the box's rejected signal.
    connect(gombok, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* also = new QHBoxLayout;
    also->addWidget(chkCsakElavult);
    also->addStretch();
    also->addWidget(gombok);
    auto* elrendezes = new QVBoxLayout(this);
    elrendezes->addWidget(lista);
    elrendezes->addWidget(lblOsszegzes);
    elrendezes->addLayout(also);

    // A double click on a holder's row folds it (the view's own way).
    connect(lista, &QTreeView::doubleClicked, this, [this](const QModelIndex& i) {
        // Only items are chosen here. The tree already folds a holder's row on double click, and
        // valaszt would toggle it a second time and undo that.
        if (modell->tetel(i))
            valaszt(i);
    });
    kitolt();
    lista->setFocus();
}

void Tfrm_Kintlevoseg::kitolt(int terv, int sor, QChar fajta) {
    int tetelek = 0, lejartak = 0, elavultak = 0;
    QModelIndex ide;
    for (int r = 0; r < modell->rowCount(); ++r) {
        const QModelIndex fej = modell->index(r, 0);
        // A holder's row spans every column of the root level, so the name is not cut to the first
        // column's width.
        lista->setFirstColumnSpanned(r, {}, true);
        lista->setExpanded(fej, true);
        const QList<Kintlevosegek::Tetel>& l = modell->birtokosok().at(r).tetelek;
        for (int i = 0; i < l.size(); ++i) {
            const Kintlevosegek::Tetel& t = l.at(i);
            ++tetelek;
            // The flags are bool, so each adds 0 or 1.
            lejartak += t.lejart;
            elavultak += t.elavult;
            // The first match is kept, so the item stood on before narrowing becomes current again
            // when it is still listed.
            if (!ide.isValid() && t.terv == terv && t.sor == sor && t.fajta == fajta)
                ide = modell->index(i, 0, fej);
        }
    }
    // The empty message depends on the filter: with "Csak elavult" on it tells that no superseded
    // copy is out.
    if (tetelek == 0)
        lblOsszegzes->setText(modell->csakElavult() ? QStringLiteral("Nincs kint elavult példány.")
                                                    : QStringLiteral("Nincs kint semmi."));
    else
        lblOsszegzes->setText(QStringLiteral("%1 tétel %2 személynél; %3 napnál régebben kint "
                                             "(LEJÁRT): %4; elavult revízió (ELAVULT): %5")
                                  .arg(tetelek)
                                  .arg(modell->rowCount())
                                  .arg(m_kuszob)
                                  .arg(lejartak)
                                  .arg(elavultak));
    // Fallback: the first holder's first item, or the holder row itself when it has no items; with
    // no holders, nothing is made current.
    const QModelIndex elso = modell->index(0, 0);
    if (!ide.isValid() && elso.isValid())
        ide = modell->rowCount(elso) > 0 ? modell->index(0, 0, elso) : elso;
    if (ide.isValid())
        lista->setCurrentIndex(ide);
}

void Tfrm_Kintlevoseg::csakElavult(bool csak) {
    // The item stood on stays current when it is still shown.
    const Kintlevosegek::Tetel* t = modell->tetel(lista->currentIndex());
    const int terv = t ? t->terv : 0, sor = t ? t->sor : 0;
    const QChar fajta = t ? t->fajta : QChar();
    modell->setCsakElavult(csak);
    kitolt(terv, sor, fajta);
}

void Tfrm_Kintlevoseg::keyPressEvent(QKeyEvent* e) {
    // Enter chooses only when something is current; otherwise the dialog's own handling runs.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        lista->currentIndex().isValid()) {
        valaszt(lista->currentIndex());
        return;
    }
    QDialog::keyPressEvent(e);
}

void Tfrm_Kintlevoseg::valaszt(const QModelIndex& i) {
    const Kintlevosegek::Tetel* t = modell->tetel(i);
    if (!t) { // a holder's row folds and unfolds
        // Expansion belongs to the column-0 index of the row, whichever cell was hit.
        const QModelIndex fej = i.siblingAtColumn(0);
        lista->setExpanded(fej, !lista->isExpanded(fej));
        return;
    }
    // Only plan and line are handed back; the kind is not part of the result.
    m_valasztott = std::make_pair(t->terv, t->sor);
    accept();
}

void Tfrm_Kintlevoseg::nyomtat() {
    const QList<Kintlevosegek::Birtokos>& b = modell->birtokosok();
    // Two builders: the first makes the report from the holders as shown, the second the delimited
    // text.
    RiportKimenet::Valaszt(
        [&] {
            return TrptKintlevoseg::Lista(b, m_kuszob, modell->csakElavult(),
                                          Oldalkeret::TulajdonosOlvas(m_k));
        },
        [&] {
            // The rows as the report prints them, the holder and the count
            // of the holder's superseded copies in each.
            const QList<std::pair<const char*, OszlopFajta>> oszlopok{
                {"szemely", OszlopFajta::Szoveg},
                {"szemely_elavult", OszlopFajta::Egesz},
                {"tervszam", OszlopFajta::Szoveg},
                {"targy", OszlopFajta::Szoveg},
                {"sor", OszlopFajta::Egesz},
                {"fajta", OszlopFajta::Szoveg},
                {"kiadva", OszlopFajta::Datum},
                {"engedelyezo", OszlopFajta::Szoveg},
                {"napok", OszlopFajta::Egesz},
                {"kiadott_revizio", OszlopFajta::Szoveg},
                {"jelenlegi_revizio", OszlopFajta::Szoveg},
                {"elavult", OszlopFajta::Szoveg},
                {"lejart", OszlopFajta::Szoveg}};
            // One model column per oszlopok entry. The values below are listed in the same order,
            // so a column is added in both lists.
            QStandardItemModel sorok(0, int(oszlopok.size()));
            QStringList fejek;
            QList<OszlopFajta> fajtak;
            for (const auto& [nev, fajta] : oszlopok) {
                fejek << QString::fromLatin1(nev);
                fajtak << fajta;
            }
            sorok.setHorizontalHeaderLabels(fejek);
            const auto jel = [](bool igen) {
                return igen ? QStringLiteral("I") : QStringLiteral("N");
            };
            for (const Kintlevosegek::Birtokos& h : b)
                for (const Kintlevosegek::Tetel& t : h.tetelek) {
                    QList<QStandardItem*> sor;
                    for (const QVariant& v :
                         {QVariant(h.nev), QVariant(h.elavult), QVariant(t.tervszam),
                          QVariant(t.targy), QVariant(t.sor), QVariant(t.fajtaNev()),
                          QVariant(t.kiadva.toString(Qt::ISODate)), QVariant(t.engedelyezo),
                          QVariant(t.napok), QVariant(t.kiadottRevizio),
                          QVariant(t.jelenlegiRevizio), QVariant(jel(t.elavult)),
                          QVariant(jel(t.lejart))}) {
                        auto* e = new QStandardItem;
                        e->setData(v, Qt::DisplayRole);
                        sor << e;
                    }
                    sorok.appendRow(sor);
                }
            ModellForras forras(sorok, {}, fajtak);
            // The default file name offered for the export.
            ShowHatarolt(forras, QStringLiteral("Kintlevoseg.csv"), this);
        },
        this);
}

void Tfrm_Kintlevoseg::elavultCsere() {
    const QModelIndex i = lista->currentIndex();
    if (!i.isValid()) {
        Seged::HibaAblak(QStringLiteral("Nincs kiválasztott személy."), this);
        return;
    }
    // An item row stands for its holder: for item 2 under holder 3, i.parent().row() gives 3, and
    // a holder row gives its own row.
    const int sor = (i.parent().isValid() ? i.parent() : i).row();
    try {
        // Plan 0 means every plan, so all of this holder's superseded copies are offered.
        if (ShowElavultCsere(m_k, 0, modell->birtokosok().at(sor).nev, this)) {
            // Closing by reject leaves valasztott empty; the flag makes ShowKintlevoseg read the
            // window again instead of returning.
            m_ujraolvas = true;
            reject();
        }
    } catch (const AdatbazisHiba& h) {
        Seged::HibaAblak(h.uzenet(), this);
    }
}

std::optional<std::pair<int, int>> ShowKintlevoseg(Kapcsolat& k, int kuszob, QWidget* szulo) {
    // Each pass builds a new dialog with today's date, so an exchange shows fresh data. It loops
    // while the dialog asks to be read again, and returns a choice only when the dialog was
    // accepted.
    for (;;) {
        std::unique_ptr<Tfrm_Kintlevoseg> d;
        {
            // The hourglass covers only the reading in the constructor, not the time the user
            // spends in the window.
            const Seged::HomokOra varj;
            d = std::make_unique<Tfrm_Kintlevoseg>(k, kuszob, QDate::currentDate(), szulo);
        }
        const int eredmeny = d->exec();
        if (d->ujraolvasando())
            continue;
        if (eredmeny != QDialog::Accepted)
            return std::nullopt;
        return d->valasztott();
    }
}

/*
 * Offers the superseded copies that ElavultPeldanyok::Olvas read for exchange. The dialog keeps
 * the full list in m_peldanyok. The holder combo box filters that list through valasztottak, where
 * empty item data means every holder, and listaz redraws the table and the summary from the same
 * filter. csere asks for confirmation, runs Kiadas::ElavultCsere on the filtered copies, prints
 * one sheet for each holder with copies exchanged, shows the summary and closes. ShowElavultCsere
 * reads the copies first, skips the dialog when there are none, and reports whether anything was
 * exchanged.
 */
#include "app/kiadas/tfrm_elavultcsere.h"

#include "common/parbeszed.h"
#include "common/seged.h"
#include "data/ertekszoveg.h"
#include "data/kapcsolat.h"
#include "reports/trptkiadas.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>

namespace {
// The holders in the order of the list, each with the number of its copies.
QList<std::pair<QString, int>> Birtokosok(const QList<ElavultPeldanyok::Peldany>& l) {
    // Counts consecutive runs of the same holder, so A, A, B gives (A, 2) and (B, 1).
    QList<std::pair<QString, int>> b;
    for (const ElavultPeldanyok::Peldany& p : l) {
        if (b.isEmpty() || b.last().first != p.kinek)
            b << std::pair{p.kinek, 0};
        ++b.last().second;
    }
    return b;
}

QString Cim(Kapcsolat& k, int terv, const QString& kinek) {
    QString s;
    // Plan 0 adds no plan part, and neither does a plan number with no matching row.
    if (terv != 0) {
        QSqlQuery q = k.sql(QStringLiteral("SELECT Tervszam, Cim FROM terv WHERE Terv=:terv"),
                            {{QStringLiteral("terv"), terv}});
        if (q.next())
            s = QStringLiteral("Terv: %1 – %2")
                    .arg(q.value(0).toString().trimmed(), q.value(1).toString().trimmed());
    }
    // The parts are joined with ", " only when both are present; with neither, the title is empty.
    if (!kinek.trimmed().isEmpty())
        s += (s.isEmpty() ? QString() : QStringLiteral(", ")) +
             QStringLiteral("Személy: %1").arg(kinek.trimmed());
    return s;
}
} // namespace

Tfrm_ElavultCsere::Tfrm_ElavultCsere(Kapcsolat& k, int terv, const QString& kinek,
                                     QList<ElavultPeldanyok::Peldany> peldanyok, QWidget* szulo)
    : QDialog(szulo), m_k(k), m_peldanyok(std::move(peldanyok)) {
    setObjectName(QStringLiteral("frm_ElavultCsere"));
    Parbeszed::Rogzitett(this, QStringLiteral("Elavult példányok cseréje"), QSize(640, 372));

    lblCim = new QLabel(Cim(k, terv, kinek), this);
    lblCim->setObjectName(QStringLiteral("lblCim"));
    lblCim->setGeometry(8, 8, 624, 18);
    QFont felkover = lblCim->font();
    felkover.setBold(true);
    lblCim->setFont(felkover);

    auto* l = new QLabel(QStringLiteral("&kinek"), this);
    l->setGeometry(8, 37, 60, 16);
    cbKinek = new QComboBox(this);
    cbKinek->setObjectName(QStringLiteral("cbKinek"));
    cbKinek->setGeometry(72, 34, 320, 22);
    l->setBuddy(cbKinek);
    const auto birtokosok = Birtokosok(m_peldanyok);
    // The "everyone" item appears only with two or more holders, and its data is an empty string
    // that valasztottak reads as no filter. With one holder, the combo box holds just that holder.
    if (birtokosok.size() > 1)
        cbKinek->addItem(QStringLiteral("Mindenki (%1 példány, %2 személy)")
                             .arg(m_peldanyok.size())
                             .arg(birtokosok.size()),
                         QString());
    for (const auto& [nev, db] : birtokosok)
        cbKinek->addItem(QStringLiteral("%1 (%2 példány)").arg(nev).arg(db), nev);

    lstSorok = new QTableWidget(0, 7, this);
    lstSorok->setObjectName(QStringLiteral("lstSorok"));
    lstSorok->setGeometry(8, 64, 624, 232);
    lstSorok->setHorizontalHeaderLabels({QStringLiteral("kinek"), QStringLiteral("tervszám"),
                                         QStringLiteral("sor"), QStringLiteral("rajzszám"),
                                         QStringLiteral("revízió"), QStringLiteral("kiadva"),
                                         QStringLiteral("engedélyező")});
    lstSorok->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstSorok->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstSorok->setSelectionMode(QAbstractItemView::SingleSelection);
    lstSorok->horizontalHeader()->setSectionsClickable(false);
    lstSorok->horizontalHeader()->setStretchLastSection(true);
    lstSorok->verticalHeader()->setVisible(false);
    lstSorok->verticalHeader()->setDefaultSectionSize(18);
    // Six widths for seven columns: the last one stretches to the table's edge.
    int o = 0;
    for (int w : {120, 70, 32, 110, 65, 95})
        lstSorok->setColumnWidth(o++, w);

    lblOsszeg = new QLabel(this);
    lblOsszeg->setObjectName(QStringLiteral("lblOsszeg"));
    lblOsszeg->setGeometry(8, 302, 624, 32);
    lblOsszeg->setWordWrap(true);

    btnCsere = Parbeszed::Gomb(this, "btnCsere", QStringLiteral("Csere"), 476, 340);
    btnBezar = Parbeszed::Gomb(this, "btnBezar", QStringLiteral("Bezár"), 557, 340);
    btnCsere->setDefault(true);
    connect(cbKinek, &QComboBox::currentIndexChanged, this, &Tfrm_ElavultCsere::listaz);
    connect(btnCsere, &QPushButton::clicked, this, &Tfrm_ElavultCsere::csere);
    connect(btnBezar, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(cbKinek, lstSorok);
    setTabOrder(lstSorok, btnCsere);
    setTabOrder(btnCsere, btnBezar);
    // Called directly because the signal was connected after the items were added, so filling the
    // combo box drew nothing.
    listaz();
    cbKinek->setFocus();
}

QList<ElavultPeldanyok::Peldany> Tfrm_ElavultCsere::valasztottak() const {
    const QString kinek = cbKinek->currentData().toString();
    QList<ElavultPeldanyok::Peldany> l;
    for (const ElavultPeldanyok::Peldany& p : m_peldanyok)
        if (kinek.isEmpty() || p.kinek == kinek)
            l << p;
    return l;
}

void Tfrm_ElavultCsere::listaz() {
    const QList<ElavultPeldanyok::Peldany> l = valasztottak();
    lstSorok->setRowCount(0);
    for (const ElavultPeldanyok::Peldany& p : l) {
        const int r = lstSorok->rowCount();
        lstSorok->insertRow(r);
        const QStringList ertekek{
            p.kinek,
            p.tervszam.trimmed(),
            QStringLiteral("%1").arg(p.sor, 2, 10, QLatin1Char('0')),
            p.rajzszam.trimmed(),
            QStringLiteral("%1 → %2").arg(
                p.kiadottRevizio.isEmpty() ? QStringLiteral("(nincs)") : p.kiadottRevizio,
                p.jelenlegiRevizio.isEmpty() ? QStringLiteral("(nincs)") : p.jelenlegiRevizio),
            Ertek::Szoveg(p.kiadva, OszlopFajta::Datum),
            p.engedelyezo.trimmed()};
        for (int o = 0; o < ertekek.size(); ++o)
            lstSorok->setItem(r, o, new QTableWidgetItem(ertekek.at(o)));
    }
    // Counts holders with the same rule as Birtokosok: a new one each time the holder changes
    // along the list.
    int szemely = 0;
    QString elozo;
    for (const ElavultPeldanyok::Peldany& p : l)
        if (szemely == 0 || p.kinek != elozo) {
            ++szemely;
            elozo = p.kinek;
        }
    lblOsszeg->setText(
        QStringLiteral("Cserére: %1 elavult példány %2 személynél. A csere visszaveszi a régi "
                       "példányt és kiadja a sor jelenlegi revízióját ugyanannak, ugyanazzal az "
                       "engedélyezővel; személyenként kivételezési lap készül.")
            .arg(l.size())
            .arg(szemely));
    // With nothing listed there is nothing to exchange, so the button stays off.
    btnCsere->setEnabled(!l.isEmpty());
}

void Tfrm_ElavultCsere::csere() {
    const QList<ElavultPeldanyok::Peldany> l = valasztottak();
    if (l.isEmpty())
        return;
    // An empty filter asks about every copy, and a named holder is asked about by name with the
    // count.
    const QString kinek = cbKinek->currentData().toString();
    const QString kerdes =
        kinek.isEmpty()
            ? QStringLiteral("Kicseréli mind a(z) %1 elavult példányt a sorok jelenlegi "
                             "revíziójára?")
                  .arg(l.size())
            : QStringLiteral("Kicseréli %1 %2 elavult példányát a sorok jelenlegi revíziójára?")
                  .arg(kinek)
                  .arg(l.size());
    if (!Seged::KerdesAblak(kerdes, QStringLiteral("Megerősítés"), this))
        return;
    // The button is off during the walk and comes back only when ElavultCsere threw; after success
    // the dialog closes.
    btnCsere->setEnabled(false);
    try {
        // The hourglass lasts until the end of the try block, so only the exchange runs under it.
        const Seged::HomokOra varj;
        m_eredmeny = Kiadas::ElavultCsere(m_k, l);
    } catch (const AdatbazisHiba& h) {
        Seged::HibaAblak(h.uzenet(), this);
        btnCsere->setEnabled(true);
        return;
    }
    // One sheet for each holder of what was exchanged.
    for (const Kiadas::Csere& c : m_eredmeny) {
        // The report gets each new record's key with the revision taken back. Copies passed over
        // add no row, and a holder with nothing exchanged gets no sheet.
        QList<TrptKiadas::CsereSor> sorok;
        for (const Kiadas::CsereTetel& t : c.csereltek)
            sorok << TrptKiadas::CsereSor{t.ujKulcs, t.regiRevizio};
        if (sorok.isEmpty())
            continue;
        // A failed print is reported and the next holder's sheet still prints; the exchanges
        // already stored stay.
        try {
            PrintCsere(m_k, sorok, this);
        } catch (const AdatbazisHiba& h) {
            Seged::HibaAblak(h.uzenet(), this);
        }
    }
    Seged::UzenetAblak(Kiadas::CsereOsszegzes(m_eredmeny), this);
    // accept closes the dialog, and m_eredmeny stays readable through eredmeny() for
    // ShowElavultCsere.
    accept();
}

bool ShowElavultCsere(Kapcsolat& k, int terv, const QString& kinek, QWidget* szulo) {
    QList<ElavultPeldanyok::Peldany> l = ElavultPeldanyok::Olvas(k, kinek, terv);
    // The empty message names the plan when one was given, otherwise the holder.
    if (l.isEmpty()) {
        Seged::UzenetAblak(
            terv != 0 ? QStringLiteral("A terv kint lévő tervrajzai közt nincs elavult példány.")
                      : QStringLiteral("%1 kint lévő tervrajzai közt nincs elavult példány.")
                            .arg(kinek.trimmed()),
            szulo);
        return false;
    }
    Tfrm_ElavultCsere d(k, terv, kinek, std::move(l), szulo);
    d.exec();
    // True when any holder had a copy exchanged. Closing with Bezár, or every copy being passed
    // over, gives false.
    for (const Kiadas::Csere& c : d.eredmeny())
        if (!c.csereltek.isEmpty())
            return true;
    return false;
}

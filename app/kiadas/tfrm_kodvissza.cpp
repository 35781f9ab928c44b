/*
 * Takes back by code every item of an issue sheet that is still out, in a window built around a
 * scanner. A scan or a typed number ends with Enter in the code box. beolvas parses it with
 * LapKod::Ertelmez, reads the sheet, and mutat fills the table and keeps the sheet in m_lap. A bad
 * code or a failed read clears m_lap through urit, so F5 and the button, both of which run
 * visszavesz, act on the sheet that is on screen. After taking back, the sheet is read again so
 * the table shows the new states, and uzen reports the outcome in the message line.
 */
#include "app/kiadas/tfrm_kodvissza.h"

#include "app/kiadas/kiadas.h"
#include "common/parbeszed.h"
#include "common/seged.h"
#include "data/motor/motorhiba.h"

#include <QApplication>
#include <QColor>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Twelve headings; the table is made with exactly this many columns.
const QStringList Oszlopok{QStringLiteral("sorszám"),        QStringLiteral("tervszám"),
                           QStringLiteral("tárgy"),          QStringLiteral("sor"),
                           QStringLiteral("részművelet"),    QStringLiteral("fajta"),
                           QStringLiteral("kinek"),          QStringLiteral("kiadva"),
                           QStringLiteral("állapot"),        QStringLiteral("kiadott rev."),
                           QStringLiteral("jelenlegi rev."), QStringLiteral("érvényes-e?")};
// The columns of the revisions and of the verdict.
constexpr int OszlopJelenlegi = 10;
constexpr int OszlopErvenyes = 11;
// The red of superseded cells, the same as the error text colour in uzen.
const QColor ElavultSzin(0xb0, 0x00, 0x00);
} // namespace

Tfrm_KodVissza::Tfrm_KodVissza(Kapcsolat& k, QWidget* szulo) : QDialog(szulo), m_k(k) {
    setObjectName(QStringLiteral("frm_KodVissza"));
    Parbeszed::Rogzitett(this, QStringLiteral("Visszavétel kóddal"), QSize(1180, 420));

    edtKod = new QLineEdit(this);
    edtKod->setObjectName(QStringLiteral("edtKod"));
    Parbeszed::FokuszSzinez(edtKod);
    auto* felirat = new QLabel(QStringLiteral("A kivételezési lap &kódja:"), this);
    felirat->setBuddy(edtKod);
    auto* sor = new QHBoxLayout;
    sor->addWidget(felirat);
    sor->addWidget(edtKod, 1);

    lblLap = new QLabel(this);
    lblLap->setObjectName(QStringLiteral("lblLap"));
    lblLap->setWordWrap(true);

    tblTetelek = new QTableWidget(0, int(Oszlopok.size()), this);
    tblTetelek->setObjectName(QStringLiteral("tblTetelek"));
    tblTetelek->setHorizontalHeaderLabels(Oszlopok);
    tblTetelek->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblTetelek->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblTetelek->setFocusPolicy(Qt::NoFocus);
    tblTetelek->verticalHeader()->hide();
    tblTetelek->horizontalHeader()->setStretchLastSection(true);
    tblTetelek->setWordWrap(false);
    // Eleven widths for twelve columns; the last column stretches to fill the rest.
    const QList<int> szelessegek{60, 80, 100, 35, 125, 65, 100, 95, 160, 80, 90};
    for (int o = 0; o < szelessegek.size(); ++o)
        tblTetelek->setColumnWidth(o, szelessegek.at(o));

    lblUzenet = new QLabel(this);
    lblUzenet->setObjectName(QStringLiteral("lblUzenet"));
    lblUzenet->setWordWrap(true);

    auto* gombok = new QDialogButtonBox(this);
    btnVissza = gombok->addButton(QStringLiteral("Visszavétel (F5)"), QDialogButtonBox::ActionRole);
    btnVissza->setObjectName(QStringLiteral("btnVissza"));
    btnVissza->setToolTip(QStringLiteral("A lap minden kint lévő tételének visszavétele (F5)"));
    btnBezar = gombok->addButton(QStringLiteral("Bezár"), QDialogButtonBox::RejectRole);
    btnBezar->setObjectName(QStringLiteral("btnBezar"));
    // Enter belongs to the scanner: no button is pressed by it.
    for (QPushButton* b : {btnVissza, btnBezar}) {
        b->setAutoDefault(false);
        b->setDefault(false);
        // The buttons also take no focus, so clicking one leaves the cursor in the code box for
        // the next scan.
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(btnVissza, &QPushButton::clicked, this, &Tfrm_KodVissza::visszavesz);
    connect(gombok, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(edtKod, &QLineEdit::returnPressed, this, &Tfrm_KodVissza::beolvas);

    auto* elrendezes = new QVBoxLayout(this);
    elrendezes->addLayout(sor);
    elrendezes->addWidget(lblLap);
    elrendezes->addWidget(tblTetelek, 1);
    elrendezes->addWidget(lblUzenet);
    elrendezes->addWidget(gombok);
    // Starts with no sheet held, so Visszavétel stays disabled until a code is read.
    urit();
    edtKod->setFocus();
}

void Tfrm_KodVissza::urit() {
    // Dropping the sheet is what makes visszavesz refuse until a new code is read.
    m_lap.reset();
    tblTetelek->setRowCount(0);
    lblLap->setText(QStringLiteral("Olvassa be a kivételezési lap kódját, vagy írja be a kód "
                                   "alatti számot, és nyomjon Entert."));
    btnVissza->setEnabled(false);
}

void Tfrm_KodVissza::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    // F5 works wherever the keyboard is, and so does the button.
    case Qt::Key_F5:
        visszavesz();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Swallowed so that QDialog does not treat Enter as a press of a default button.
        return; // the box has handled it
    default:
        QDialog::keyPressEvent(e);
    }
}

void Tfrm_KodVissza::uzen(const QString& szoveg, bool hiba, bool csengo) {
    lblUzenet->setText(szoveg);
    lblUzenet->setStyleSheet(hiba ? QStringLiteral("color: #b00000; font-weight: bold")
                                  : QString());
    // A beep only with errors, and only when asked; the superseded-copy warning is red but silent.
    if (hiba && csengo)
        QApplication::beep();
}

void Tfrm_KodVissza::beolvas() {
    const QString beolvasott = edtKod->text();
    // The box is emptied before anything is checked, so the next scan starts clean even after a
    // failure.
    edtKod->clear();
    edtKod->setFocus();
    // Blank input changes nothing: the shown sheet and the message stay.
    if (beolvasott.trimmed().isEmpty())
        return;
    const std::optional<LapKod::Tartomany> kod = LapKod::Ertelmez(beolvasott);
    // Example: "00125" or "00125.00127" parse, as the message tells; anything else clears the
    // window.
    if (!kod) {
        // What was shown is not what the clerk holds now: F5 must not take
        // it back.
        urit();
        uzen(QStringLiteral("A beolvasott „%1” nem kivételezési lap kódja. A kód számjegyekből "
                            "áll, például 00125 vagy 00125.00127.")
                 .arg(beolvasott.trimmed()),
             true);
        return;
    }
    try {
        const Seged::HomokOra varj;
        // An unknown sheet comes as NincsLap and goes to the message line with a beep. A database
        // error opens an error box. Both clear the window first.
        const LapKod::Lap lap = LapKod::Olvas(m_k, *kod);
        mutat(lap);
        const int kint = lap.kint();
        const int elavult = lap.elavult();
        QString szoveg = kint == 0 ? QStringLiteral("A lapon nincs kint lévő tétel.")
                                   : QStringLiteral("Kint van %1 tétel: F5 visszaveszi.").arg(kint);
        // Superseded copies are told first and in red: the clerk must not
        // hand them back to be worked from. Nothing has been returned yet.
        if (elavult > 0)
            szoveg = QStringLiteral("A lapon %1 ELAVULT példány van. ").arg(elavult) + szoveg;
        uzen(szoveg, elavult > 0, false);
    } catch (const LapKod::NincsLap& h) {
        urit();
        uzen(h.uzenet(), true);
    } catch (const AdatbazisHiba& h) {
        urit();
        Seged::HibaAblak(h.uzenet(), this);
    }
}

void Tfrm_KodVissza::mutat(const LapKod::Lap& lap) {
    m_lap = lap;
    tblTetelek->setRowCount(int(lap.tetelek.size()));
    for (int r = 0; r < lap.tetelek.size(); ++r) {
        const LapKod::Tetel& t = lap.tetelek.at(r);
        // The first column shows the item's own key, formatted as a one-key range.
        const QStringList ertekek{LapKod::Szoveg({t.kulcs, t.kulcs}),
                                  t.tervszam,
                                  t.targy,
                                  t.sorSzoveg(),
                                  t.reszmuvelet,
                                  t.fajtaNev(),
                                  t.kinek,
                                  t.kiadvaSzoveg(),
                                  t.allapotSzoveg(),
                                  t.kiadottRevizio,
                                  t.jelenlegiRevizio,
                                  t.ervenyesSzoveg()};
        const bool elavult = t.regiRevizio();
        for (int o = 0; o < ertekek.size(); ++o) {
            auto* cella = new QTableWidgetItem(ertekek.at(o));
            // Items still out are bold. For a superseded item, the current revision and the
            // verdict are also red.
            const bool kiemelt = elavult && (o == OszlopJelenlegi || o == OszlopErvenyes);
            if (t.allapot == LapKod::Allapot::Kint || kiemelt) {
                QFont f = cella->font();
                f.setBold(true);
                cella->setFont(f);
            }
            if (kiemelt)
                cella->setForeground(ElavultSzin);
            // Word wrap is off, so the verdict text may be cut; the tooltip shows all of it.
            if (o == OszlopErvenyes)
                cella->setToolTip(ertekek.at(o));
            tblTetelek->setItem(r, o, cella);
        }
    }
    // The sheet line takes plan, subject, holder and date from the first item; a sheet with no
    // items gets a short line with just its code.
    const LapKod::Tetel* elso = lap.tetelek.isEmpty() ? nullptr : &lap.tetelek.first();
    lblLap->setText(
        elso ? QStringLiteral("Lap %1: %2 %3, %4 részére kiadva %5; %6 tétel, ebből kint %7.")
                   .arg(LapKod::Szoveg(lap.kod), elso->tervszam, elso->targy, elso->kinek,
                        elso->kiadvaSzoveg())
                   .arg(lap.tetelek.size())
                   .arg(lap.kint())
             : QStringLiteral("Lap %1: nincs tétele.").arg(LapKod::Szoveg(lap.kod)));
    // The button is enabled only while the sheet has something out.
    btnVissza->setEnabled(lap.kint() > 0);
}

void Tfrm_KodVissza::visszavesz() {
    edtKod->setFocus();
    // Guards F5, which is not tied to the button's enabled state.
    if (!m_lap || m_lap->kint() == 0) {
        uzen(QStringLiteral("Nincs visszavehető tétel: előbb olvassa be a lap kódját."), true);
        return;
    }
    Kiadas::LapVisszavetel e;
    try {
        const Seged::HomokOra varj;
        e = Kiadas::VisszaveszLap(m_k, *m_lap);
    } catch (const AdatbazisHiba& h) {
        Seged::HibaAblak(h.uzenet(), this);
    }
    try {
        // The sheet is read again by its code so the table shows the states after taking back.
        mutat(LapKod::Olvas(m_k, m_lap->kod));
    } catch (const PelvanoHiba& h) {
        uzen(h.uzenet(), true);
        return;
    }
    QString szoveg = QStringLiteral("%1 tétel visszavéve.").arg(e.visszaveve);
    // Items that could not be taken back are listed after the count, and the message turns red.
    if (!e.elutasitva.isEmpty())
        szoveg += QStringLiteral(" Nem vehető vissza: ") + e.elutasitva.join(QStringLiteral(" "));
    uzen(szoveg, !e.elutasitva.isEmpty());
}

void ShowKodVissza(Kapcsolat& k, QWidget* szulo) {
    // A modal window; it holds the connection only while exec runs.
    Tfrm_KodVissza d(k, szulo);
    d.exec();
}

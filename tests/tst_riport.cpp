// The report engine, the common page frame and the grid print: layouts
// checked as data, paging, cutting, and the printed PDF read back as text.

#include "app/torzs/tfrm_torzs.h"
#include "app/torzs/torzs.h"
#include "common/fajlparbeszed.h"
#include "common/uzenetteszt.h"
#include "data/kapcsolat.h"
#include "reports/oldalkeret.h"
#include "reports/riport.h"
#include "reports/riportkimenet.h"
#include "reports/tqrgridprint.h"
#include "tests/support/modalis.h"
#include "tests/support/tesztadat.h"
#include "tests/support/tesztkornyezet.h"
#include "tests/support/tesztrendszer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using Riport::Betu;
using Riport::Elem;

namespace {

// A grid of `sorok` rows of three columns: name, town, and a right-aligned
// number, 600 pixels wide with columns of 200, 150 and 100 pixels.
struct Racs {
    // modell is declared before nezet, so the view is destroyed first and never outlives the model
    // it shows.
    QStandardItemModel modell;
    QTableView nezet;
    // szelesseg is the view's own width; oszlopSzabaly sets it against the fixed 450 pixels of the
    // columns.
    explicit Racs(int sorok, int szelesseg = 600) {
        modell.setHorizontalHeaderLabels(
            {QStringLiteral("név"), QStringLiteral("város"), QStringLiteral("összeg")});
        for (int r = 0; r < sorok; ++r) {
            // Row r holds the amount r * 10 as text, aligned right through TextAlignmentRole;
            // gridReszlet expects that alignment to carry over into the print.
            auto* osszeg = new QStandardItem(QString::number(r * 10));
            osszeg->setData(int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
            // Names are padded to five digits, as in "Ügyfél 00034". This way a text search for
            // one row never also matches another, as "Ügyfél 3" would match "Ügyfél 34".
            modell.appendRow(
                {new QStandardItem(QStringLiteral("Ügyfél %1").arg(r, 5, 10, QLatin1Char('0'))),
                 new QStandardItem(QStringLiteral("Győr")), osszeg});
        }
        nezet.setModel(&modell);
        nezet.resize(szelesseg, 300);
        nezet.setColumnWidth(0, 200);
        nezet.setColumnWidth(1, 150);
        nezet.setColumnWidth(2, 100);
    }
};

// Returns the first text element whose text equals szoveg, or nullptr when there is none. The
// pointer points into elemek and is valid only while that list lives unchanged.
const Elem* SzovegElem(const QList<Elem>& elemek, const QString& szoveg) {
    for (const Elem& e : elemek)
        if (e.fajta == Riport::ElemFajta::Szoveg && e.szoveg == szoveg)
            return &e;
    return nullptr;
}

} // namespace

class TstRiport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lablec();
    void tulajdonosDoboz_data();
    void tulajdonosDoboz();
    void gridFejlec();
    void oszlopSzabaly_data();
    void oszlopSzabaly();
    void gridReszlet();
    void gridSorrendEsRejtes();
    void tordeles_data();
    void tordeles();
    void levagas_data();
    void levagas();
    void pdfVegigEr();
    void uresPdf();
    void ugyfelekNyomtat();
    void nincsNyomtato();
    void elonezetPdf();
    void nagyRiport();
    void csoportok();
    void csoportFejNemMaradEgyedul();
    void lapFejlecAzElsoRekorde();
    void hosszuTorzsVisszaolvas();
    void forrasbolLaponkent();
};

void TstRiport::initTestCase() {
    if (Teszt::SzerverHianyzik())
        return;
}

void TstRiport::init() {
    // Each test starts with message windows recorded instead of shown, so that nincsNyomtato and
    // elonezetPdf can inspect them.
    UzenetTeszt::bekapcsol();
}

void TstRiport::cleanup() {
    // Clears the print hook that ugyfelekNyomtat installs, so later tests reach the real output
    // again.
    RiportKimenet::setTesztKezelo({});
    UzenetTeszt::kikapcsol();
}

void TstRiport::lablec() {
    // A fixed time makes the expected date text reproducible. It is formatted with the same
    // QLocale call, so the result does not depend on the machine's locale.
    const QDateTime ido(QDate(2024, 3, 5), QTime(14, 7));
    const Riport::Sav s =
        Oldalkeret::Lablec(QStringLiteral("Ügyfelek"), QStringLiteral("qrX"), ido);
    // The footer is 14.6 mm high; the page counts in tordeles_data and lapFejlecAzElsoRekorde
    // subtract exactly this value.
    QCOMPARE(s.magassag, 14.6);
    QVERIFY(s.ezustFelul > 0);
    QCOMPARE(s.ezustAlul, 0.0);
    const Betu courier{QStringLiteral("Courier New"), 8, false, false};
    struct Vart {
        QString szoveg;
        double fent;
        Qt::Alignment igazitas;
        double bal, jobb; // -1: not checked
    };
    // For the right-aligned texts the check is that the right edge, bal + szel, falls on the band
    // width w.
    const double w = Riport::SavSzelesseg;
    const QList<Vart> vart{
        {QStringLiteral("Pelvano"), 1.3, Qt::AlignLeft, 0, -1},
        {QLocale().toString(ido, QLocale::ShortFormat), 1.3, Qt::AlignRight, -1, w},
        {QStringLiteral("Ügyfelek"), 5.3, Qt::AlignRight, -1, w},
        {QStringLiteral("oldal: "), 9.3, Qt::AlignLeft, 0, -1},
        {Oldalkeret::KeszitoWeb, 9.3, Qt::AlignHCenter, -1, -1},
        {QStringLiteral("qrX"), 9.3, Qt::AlignRight, -1, w},
    };
    QCOMPARE(s.elemek.size(), vart.size());
    for (const Vart& v : vart) {
        const Elem* e = SzovegElem(s.elemek, v.szoveg);
        QVERIFY2(e, qPrintable(v.szoveg));
        QCOMPARE(e->fent, v.fent);
        QCOMPARE(e->betu, courier);
        QCOMPARE(e->igazitas, v.igazitas);
        QCOMPARE(e->mag, Riport::SzovegMagassag);
        if (v.bal >= 0)
            QCOMPARE(e->bal, v.bal);
        if (v.jobb >= 0)
            QCOMPARE(e->bal + e->szel, v.jobb);
        // Only the page-number label carries the oldalszam flag.
        QCOMPARE(e->oldalszam, v.szoveg == QLatin1String("oldal: "));
    }
    const Elem* web = SzovegElem(s.elemek, Oldalkeret::KeszitoWeb);
    // The web text is centred: its midpoint lies at half the band width.
    QCOMPARE(web->bal + web->szel / 2, w / 2);
}

void TstRiport::tulajdonosDoboz_data() {
    QTest::addColumn<bool>("ures");
    QTest::newRow("owner record") << false;
    QTest::newRow("empty tulajdonos") << true;
}

void TstRiport::tulajdonosDoboz() {
    QFETCH(bool, ures);
    Teszt::AdatMappa mappa;
    Kapcsolat k;
    k.nyit(mappa.forras());
    // Emptying the table first leaves either exactly one owner row or none.
    k.sql(QStringLiteral("DELETE FROM tulajdonos"));
    if (!ures)
        k.sql(QStringLiteral("INSERT INTO tulajdonos (tulajdonos, varos, cim, telefon, mobil) "
                             "VALUES (:t, :v, :c, :f, :m)"),
              {{QStringLiteral("t"), QStringLiteral("Kőfal Tervező Kft.")},
               {QStringLiteral("v"), QStringLiteral("Szeged")},
               {QStringLiteral("c"), QStringLiteral("Tisza L. krt. 12.")},
               {QStringLiteral("f"), QStringLiteral("62/123-456")},
               {QStringLiteral("m"), QStringLiteral("30/999-9999")}});
    const Oldalkeret::Tulajdonos t = Oldalkeret::TulajdonosOlvas(k);
    Riport::Sav s;
    // Of the six tops, the first and the last are the two lines and the middle four are the four
    // text lines.
    Oldalkeret::TulajdonosDoboz(s, t, {1.3, 21.5, 2.6, 7.9, 11.9, 15.9});
    QCOMPARE(s.elemek.size(), 6);
    // The two lines, 49.3 mm from 140.2 mm, at the given tops.
    for (int i : {0, 5}) {
        const Elem& v = s.elemek.at(i);
        QCOMPARE(v.fajta, Riport::ElemFajta::Vonal);
        QCOMPARE(v.bal, 140.2);
        QCOMPARE(v.szel, 49.3);
        QCOMPARE(v.mag, 0.0);
        QCOMPARE(v.fent, i == 0 ? 1.3 : 21.5);
    }
    // With no owner row the box still has all six elements, and its four texts are empty.
    const QStringList szovegek =
        ures ? QStringList{QString(), QString(), QString(), QString()}
             : QStringList{QStringLiteral("Kőfal Tervező Kft."), QStringLiteral("Szeged"),
                           QStringLiteral("Tisza L. krt. 12."), QStringLiteral("62/123-456")};
    const QList<double> tetok{2.6, 7.9, 11.9, 15.9};
    for (int i = 0; i < 4; ++i) {
        const Elem& e = s.elemek.at(i + 1);
        QCOMPARE(e.szoveg, szovegek.at(i));
        QCOMPARE(e.fent, tetok.at(i));
        QCOMPARE(e.igazitas, Qt::AlignRight);
        QCOMPARE(e.bal + e.szel, Riport::SavSzelesseg);
        // Only the first line, the owner's name, is bold Tahoma; the other three are Arial.
        QCOMPARE(e.betu, i == 0 ? (Betu{QStringLiteral("Tahoma"), 10, true, false})
                                : (Betu{QStringLiteral("Arial"), 10, false, false}));
    }
}

void TstRiport::gridFejlec() {
    Racs r(3);
    // The last argument is the font size; gridReszlet and ugyfelekNyomtat find it again on the
    // body texts.
    const Riport::Dokumentum d = GridRiport(&r.nezet, QStringLiteral("Ügyfelek"), 8);
    QCOMPARE(d.cim, QStringLiteral("Ügyfelek"));
    QCOMPARE(d.azonosito, QStringLiteral("qrGridPrint"));
    // The header height of 30.1 mm is the value that tordeles_data subtracts from the 277 mm page.
    QCOMPARE(d.fejlec.magassag, 30.1);
    QCOMPARE(d.fejlec.ezustAlul, 2 * Riport::VekonyVonal);
    // Title between two lines 49.3 mm long at 0.0 and 20.2, Arial 16 bold.
    const Elem* cim = SzovegElem(d.fejlec.elemek, QStringLiteral("Ügyfelek"));
    QVERIFY(cim);
    QCOMPARE(cim->bal, 0.0);
    QCOMPARE(cim->fent, 1.3);
    QCOMPARE(cim->betu, (Betu{QStringLiteral("Arial"), 16, true, false}));
    QList<double> vonalak;
    for (const Elem& e : d.fejlec.elemek)
        if (e.fajta == Riport::ElemFajta::Vonal) {
            QCOMPARE(e.bal, 0.0);
            QCOMPARE(e.szel, 49.3);
            vonalak << e.fent;
        }
    QCOMPARE(vonalak, (QList<double>{0.0, 20.2}));
    // Headings: italic Tahoma 8 at 23.8 mm, the grid's alignment.
    const QStringList fejek{QStringLiteral("név"), QStringLiteral("város"),
                            QStringLiteral("összeg")};
    for (const QString& f : fejek) {
        const Elem* e = SzovegElem(d.fejlec.elemek, f);
        QVERIFY2(e, qPrintable(f));
        QCOMPARE(e->fent, 23.8);
        QCOMPARE(e->mag, 4.3);
        QCOMPARE(e->betu, (Betu{QStringLiteral("Tahoma"), 8, false, true}));
        QCOMPARE(e->igazitas, f == fejek.last() ? Qt::AlignRight : Qt::AlignLeft);
    }
    // No owner box in the grid print, and the common footer.
    QCOMPARE(d.fejlec.elemek.size(), 3 + 3);
    // The footer carries the document's azonosito, here qrGridPrint, in place of a report name.
    QVERIFY(SzovegElem(d.lablec.elemek, QStringLiteral("qrGridPrint")));
    QVERIFY(SzovegElem(d.lablec.elemek, QStringLiteral("Pelvano")));
}

void TstRiport::oszlopSzabaly_data() {
    QTest::addColumn<int>("racsSzel");
    QTest::addColumn<QList<int>>("egysegek"); // printed widths in units
    // Columns 200 + 150 + 100 = 450 pixels.
    QTest::newRow("grid as wide as its columns") << 450 << QList<int>{256, 192, 128};
    QTest::newRow("grid wider: free space at the right") << 900 << QList<int>{128, 96, 64};
    // At 300 pixels they grow to 383, 288 and 192 units, which together with the gaps is far past
    // the 575 units of the band.
    QTest::newRow("grid narrower: runs off the right edge") << 300 << QList<int>{383, 288, 192};
}

void TstRiport::oszlopSzabaly() {
    QFETCH(int, racsSzel);
    QFETCH(QList<int>, egysegek);
    Racs r(1, racsSzel);
    QCOMPARE(r.nezet.width(), racsSzel);
    const Riport::Dokumentum d = GridRiport(&r.nezet, QStringLiteral("T"), 8);
    // u turns one unit into band width, so 575 units span exactly SavSzelesseg.
    const double u = Riport::SavSzelesseg / 575.0;
    const QList<Elem>& reszlet = d.torzs.at(0).elemek;
    QCOMPARE(reszlet.size(), 3);
    int bal = 0;
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(GridEgyseg(QList<int>{200, 150, 100}.at(i), racsSzel), egysegek.at(i));
        QCOMPARE(reszlet.at(i).bal, bal * u);
        QCOMPARE(reszlet.at(i).szel, egysegek.at(i) * u);
        // Each column starts 4 units after the previous one ends: at 0, 260 and 456 in the
        // 450-pixel case.
        bal += egysegek.at(i) + 4;
    }
    // The right edge is the sum of the widths and the 4-unit gaps.
    const double jobbSzel = reszlet.last().bal + reszlet.last().szel;
    const int osszes = egysegek.at(0) + egysegek.at(1) + egysegek.at(2) + 8;
    QVERIFY(qAbs(jobbSzel - osszes * u) < 1e-9);
    // At exactly 450 pixels neither side is checked: 256 + 192 + 128 + 8 = 584 units is just over
    // 575.
    if (racsSzel > 450)
        QVERIFY(jobbSzel < Riport::SavSzelesseg);
    if (racsSzel < 450)
        QVERIFY(jobbSzel > Riport::SavSzelesseg);
}

void TstRiport::gridReszlet() {
    Racs r(2);
    const Riport::Dokumentum d = GridRiport(&r.nezet, QStringLiteral("T"), 9);
    // There is one detail band per grid row and no group bands.
    QCOMPARE(d.torzs.size(), 2);
    for (int sor = 0; sor < 2; ++sor) {
        const Riport::Sav& s = d.torzs.at(sor);
        QCOMPARE(s.fajta, Riport::SavFajta::Reszlet);
        QCOMPARE(s.magassag, 6.6);
        QVERIFY(s.ezustAlul > 0);
        QStringList szovegek;
        for (const Elem& e : s.elemek) {
            QCOMPARE(e.fent, 1.3);
            QCOMPARE(e.mag, 4.3);
            QCOMPARE(e.betu, (Betu{QStringLiteral("Tahoma"), 9, false, false}));
            QVERIFY(!e.tordel);
            // ElemSzoveg resolves each element against the band's own values.
            szovegek << Riport::ElemSzoveg(e, s.ertekek);
        }
        QCOMPARE(szovegek, (QStringList{QStringLiteral("Ügyfél 0000%1").arg(sor),
                                        QStringLiteral("Győr"), QString::number(sor * 10)}));
        QCOMPARE(s.elemek.at(2).igazitas, Qt::AlignRight);
        QCOMPARE(s.elemek.at(0).igazitas, Qt::AlignLeft);
    }
}

void TstRiport::gridSorrendEsRejtes() {
    // The view's order: a moved column, a hidden column, a hidden row, and
    // rows sorted through the model.
    Racs r(3);
    // After the renaming, sorting on the town column orders the rows Aba (amount 10), Győr (20),
    // Zánka (0).
    r.modell.item(1, 1)->setText(QStringLiteral("Aba"));
    r.modell.item(0, 1)->setText(QStringLiteral("Zánka"));
    r.modell.sort(1);
    r.nezet.horizontalHeader()->moveSection(2, 0); // összeg, név, város
    // Hidden by logical index: column 0 is név, wherever it has been moved.
    r.nezet.setColumnHidden(0, true);              // név
    // Row 1 after the sort is Győr, so the two printed rows are Aba and Zánka.
    r.nezet.setRowHidden(1, true);
    const Riport::Dokumentum d = GridRiport(&r.nezet, QStringLiteral("T"), 8);
    QStringList fejek;
    // Headings are picked out as the header elements at the 23.8 mm top that gridFejlec checks.
    for (const Elem& e : d.fejlec.elemek)
        if (e.fent == 23.8)
            fejek << e.szoveg;
    QCOMPARE(fejek, (QStringList{QStringLiteral("összeg"), QStringLiteral("város")}));
    QCOMPARE(d.torzs.size(), 2);
    const auto szoveg = [&](int sor, int oszlop) {
        const Riport::Sav s = d.torzs.at(sor);
        return Riport::ElemSzoveg(s.elemek.at(oszlop), s.ertekek);
    };
    QCOMPARE(szoveg(0, 0), QStringLiteral("10")); // Aba
    QCOMPARE(szoveg(0, 1), QStringLiteral("Aba"));
    QCOMPARE(szoveg(1, 1), QStringLiteral("Zánka"));
    // The first printed column starts at 0 even though its logical index is 2.
    QCOMPARE(d.torzs.at(0).elemek.at(0).bal, 0.0);
}

void TstRiport::tordeles_data() {
    QTest::addColumn<int>("sorok");
    QTest::addColumn<QList<int>>("lapSorok");
    // 277 - 30.1 - 14.6 = 232.3 mm for rows of 6.6 mm: 35 a page.
    QTest::newRow("empty") << 0 << QList<int>{0};
    QTest::newRow("one") << 1 << QList<int>{1};
    QTest::newRow("a page full") << 35 << QList<int>{35};
    QTest::newRow("one over") << 36 << QList<int>{35, 1};
    QTest::newRow("many") << 100 << QList<int>{35, 35, 30};
}

void TstRiport::tordeles() {
    QFETCH(int, sorok);
    QFETCH(QList<int>, lapSorok);
    Racs r(sorok);
    const Riport::Dokumentum d = GridRiport(&r.nezet, QStringLiteral("T"), 8);
    const QList<Riport::Lap> lapok = d.tordel();
    QList<int> db;
    int kov = 0;
    for (const Riport::Lap& l : lapok) {
        // Pages must cover the bands without gaps: each page starts where the previous one ended.
        QCOMPARE(l.elso, kov);
        kov += l.db;
        db << l.db;
    }
    QCOMPARE(db, lapSorok);
}

void TstRiport::levagas_data() {
    QTest::addColumn<QString>("szoveg");
    QTest::addColumn<double>("szel");
    QTest::addColumn<bool>("vagott");
    QTest::newRow("fits") << QStringLiteral("Győr") << 30.0 << false;
    QTest::newRow("too long") << QStringLiteral("Hosszú ügyfélnév Kft. Budapest") << 15.0 << true;
    QTest::newRow("no room") << QStringLiteral("Abc") << 0.1 << true;
}

void TstRiport::levagas() {
    QFETCH(QString, szoveg);
    QFETCH(double, szel);
    QFETCH(bool, vagott);
    const Betu b{QStringLiteral("Tahoma"), 8, false, false};
    // Levag returns a prefix of the text that fits in the width szel.
    const QString l = Riport::Levag(szoveg, b, szel);
    QVERIFY(szoveg.startsWith(l));
    QCOMPARE(l != szoveg, vagott);
    const QFontMetricsF fm(b.qfont());
    // The width is compared against szel * 100 in the font's metric units.
    QVERIFY(fm.horizontalAdvance(l) <= szel * 100);
    // When the text is cut, one more character must no longer fit, so the prefix is the longest
    // that fits. In "no room" this holds even when the prefix is empty.
    if (vagott && l.size() < szoveg.size())
        QVERIFY(fm.horizontalAdvance(szoveg.left(l.size() + 1)) > szel * 100);
}

void TstRiport::pdfVegigEr() {
    Racs r(40);
    r.modell.item(3, 0)->setText(QStringLiteral("Nagyon hosszú nevű ügyfél a keskeny oszlopban"));
    // Narrowing column 0 to 60 pixels makes the long name in row 3 wider than its printed cell.
    r.nezet.setColumnWidth(0, 60);
    QTemporaryDir dir;
    const QString fajl = dir.filePath(QStringLiteral("grid.pdf"));
    const Riport::Dokumentum d = GridRiport(&r.nezet, QStringLiteral("Ügyfelek"), 8);
    // Writing the PDF is checked even where the text tool is missing; only reading the text back
    // is skipped.
    QVERIFY(RiportKimenet::PdfIr(d, fajl));
    if (Teszt::EszkozHianyzik(QStringLiteral("pdftotext")))
        return;
    // 40 rows at 35 a page: rows 0–34 on page 1 and rows 35–39 on page 2.
    QCOMPARE(Teszt::PdfLapok(fajl), 2);
    for (int lap = 1; lap <= 2; ++lap) {
        const QString t = Teszt::PdfSzoveg(fajl, lap);
        // Header and footer on each page.
        QVERIFY2(t.contains(QStringLiteral("Ügyfelek")), qPrintable(t));
        QVERIFY(t.contains(QStringLiteral("összeg")));
        QVERIFY(t.contains(QStringLiteral("Pelvano")));
        QVERIFY(t.contains(QStringLiteral("qrGridPrint")));
        QVERIFY(t.contains(Oldalkeret::KeszitoWeb));
        // The \b keeps "oldal: 1" from matching a longer number that starts with the same digit.
        QVERIFY(t.contains(QRegularExpression(QStringLiteral("oldal: %1\\b").arg(lap))));
    }
    const QString elso = Teszt::PdfSzoveg(fajl, 1);
    QVERIFY(elso.contains(QStringLiteral("Ügyfél 00000")));
    QVERIFY(elso.contains(QStringLiteral("Ügyfél 00034")));
    QVERIFY(!elso.contains(QStringLiteral("Ügyfél 00035")));
    QVERIFY(Teszt::PdfSzoveg(fajl, 2).contains(QStringLiteral("Ügyfél 00039")));
    // The long name is cut at its column's width.
    QVERIFY(elso.contains(QStringLiteral("Nagyon")));
    QVERIFY(!elso.contains(QStringLiteral("oszlopban")));
    // The temporary directory is removed when the test ends, so when the named variable is set,
    // the PDF is copied to that path to be looked at by hand.
    if (qEnvironmentVariableIsSet("PELVANO_RIPORT_PDF"))
        QFile::copy(fajl, qEnvironmentVariable("PELVANO_RIPORT_PDF"));
}

void TstRiport::uresPdf() {
    Racs r(0);
    QTemporaryDir dir;
    const QString fajl = dir.filePath(QStringLiteral("ures.pdf"));
    QVERIFY(RiportKimenet::PdfIr(GridRiport(&r.nezet, QStringLiteral("Üres lista"), 8), fajl));
    if (Teszt::EszkozHianyzik(QStringLiteral("pdftotext")))
        return;
    // A grid with no rows still prints one page carrying the header, the headings and the footer.
    QCOMPARE(Teszt::PdfLapok(fajl), 1);
    const QString t = Teszt::PdfSzoveg(fajl);
    QVERIFY2(t.contains(QStringLiteral("Üres lista")), qPrintable(t));
    QVERIFY(t.contains(QStringLiteral("város")));
    QVERIFY(t.contains(QStringLiteral("oldal: 1")));
    QVERIFY(t.contains(QStringLiteral("qrGridPrint")));
}

void TstRiport::ugyfelekNyomtat() {
    // The client list's "Nyomtat" (Ctrl+P) previews the grid print of its
    // rows, titled "Ügyfelek", in size 8.
    Teszt::AdatMappa mappa;
    Kapcsolat k;
    k.nyit(mappa.forras());
    // Only the presence of both names is checked below, not their order.
    for (const QString& n : {QStringLiteral("Béla Bt."), QStringLiteral("Anna Kft.")})
        k.sql(QStringLiteral("INSERT INTO ugyfel (ugyfel_nev) VALUES (:n)"),
              {{QStringLiteral("n"), n}});
    QList<std::pair<Riport::Dokumentum, bool>> kapott;
    // The hook receives each document in place of the real output; for Ctrl+P its second argument
    // is expected to be false.
    RiportKimenet::setTesztKezelo([&kapott](const Riport::Dokumentum& d, bool azonnal) {
        kapott.append({d, azonnal});
    });
    // Should a preview window open in spite of the hook, nobody waits for it:
    // the test fails.
    auto lista = Teszt::Modalisban<Tfrm_Torzs>([](Tfrm_Torzs* w) {
        auto* racs = w->findChild<QTableView*>(QStringLiteral("DBGrid1"));
        QTest::keyClick(racs, Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(racs, Qt::Key_Escape);
    });
    ShowTorzs(TorzsFajta::Ugyfel, k, -1, false);
    // Exactly one document arrived, so the shortcut fired once.
    QCOMPARE(kapott.size(), 1);
    const Riport::Dokumentum& d = kapott.at(0).first;
    QCOMPARE(kapott.at(0).second, false);
    QCOMPARE(d.cim, QStringLiteral("Ügyfelek"));
    QCOMPARE(d.torzs.size(), 2);
    QStringList nevek;
    for (const Riport::Sav& s : d.torzs) {
        QCOMPARE(s.elemek.at(0).betu.meret, 8.0);
        for (const Elem& e : s.elemek)
            nevek << Riport::ElemSzoveg(e, s.ertekek);
    }
    QVERIFY2(nevek.contains(QStringLiteral("Anna Kft.")), qPrintable(nevek.join('|')));
    QVERIFY(nevek.contains(QStringLiteral("Béla Bt.")));
}

void TstRiport::nincsNyomtato() {
    // The test only makes sense without a default printer, so it skips otherwise.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("a printer is installed on this machine");
    Racs r(1);
    QVERIFY(!RiportKimenet::Nyomtat(GridRiport(&r.nezet, QStringLiteral("T"), 8)));
    // Exactly one error message with the fixed text is raised, and no other window.
    QCOMPARE(UzenetTeszt::ablakok().size(), 1);
    QCOMPARE(UzenetTeszt::ablakok().at(0).fajta, UzenetTeszt::Fajta::Hiba);
    QCOMPARE(UzenetTeszt::ablakok().at(0).szoveg, QStringLiteral("Nincs telepített nyomtató."));
}

void TstRiport::elonezetPdf() {
    // The preview window shows the pages and saves the report as PDF through
    // the save-file dialog.
    Racs r(100);
    const Riport::Dokumentum d = GridRiport(&r.nezet, QStringLiteral("Ügyfelek"), 8);
    Tfrm_Elonezet w(d);
    // 100 rows at 35 a page give 35, 35 and 30 rows, so 3 pages.
    QCOMPARE(w.lapok().size(), 3);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QWidget* lapNezet = w.findChild<QScrollArea*>()->widget();
    // The page view inside the scroll area is over three times as tall as it is wide, as three
    // pages stacked one under another would be.
    QVERIFY(lapNezet->height() > 3 * lapNezet->width());
    // When the named variable is set, a screenshot of the window is saved to that path.
    if (qEnvironmentVariableIsSet("PELVANO_ELONEZET_PNG"))
        w.grab().save(qEnvironmentVariable("PELVANO_ELONEZET_PNG"));
    QTemporaryDir dir;
    const QString fajl = dir.filePath(QStringLiteral("elonezet.pdf"));
    // In test mode the save answers with the path queued by kovetkezo, and each call is recorded
    // in hivasok.
    FajlParbeszed::tesztBekapcsol();
    FajlParbeszed::kovetkezo(fajl);
    w.findChild<QPushButton*>(QStringLiteral("btnPdf"))->click();
    QCOMPARE(FajlParbeszed::hivasok().size(), 1);
    // The suggested starting name is the document's azonosito with a .pdf ending.
    QCOMPARE(FajlParbeszed::hivasok().at(0).kezdo, QStringLiteral("qrGridPrint.pdf"));
    // Test mode is switched off before the possible early return below, so it cannot carry over
    // into other tests.
    FajlParbeszed::tesztKikapcsol();
    if (Teszt::EszkozHianyzik(QStringLiteral("pdftotext")))
        return;
    QCOMPARE(Teszt::PdfLapok(fajl), 3);
    QVERIFY(Teszt::PdfSzoveg(fajl, 3).contains(QStringLiteral("Ügyfél 00099")));
    // Saving raised no message window.
    QVERIFY(UzenetTeszt::ablakok().isEmpty());
}

void TstRiport::nagyRiport() {
    // 10,000 rows lay out and write in reasonable time.
    Racs r(10000);
    QElapsedTimer ido;
    ido.start();
    const Riport::Dokumentum d = GridRiport(&r.nezet, QStringLiteral("Nagy"), 8);
    // restart returns the layout time and starts the clock again for the writing.
    const qint64 elrendezes = ido.restart();
    QTemporaryDir dir;
    const QString fajl = dir.filePath(QStringLiteral("nagy.pdf"));
    QVERIFY(RiportKimenet::PdfIr(d, fajl));
    const qint64 iras = ido.elapsed();
    // The times are only logged, never asserted.
    qInfo("10000 rows: layout %lld ms, PDF %lld ms, %lld bytes", elrendezes, iras,
          QFileInfo(fajl).size());
    if (Teszt::EszkozHianyzik(QStringLiteral("pdftotext")))
        return;
    // 10000 / 35 = 285.7, so 286 pages; the last one holds rows 9975–9999.
    QCOMPARE(Teszt::PdfLapok(fajl), 286);
    QVERIFY(Teszt::PdfSzoveg(fajl, 286).contains(QStringLiteral("Ügyfél 09999")));
}

namespace {
// Builds a band template of the given height: a text element holding jel, then a Mezo element that
// Torzs reads as the record's first value.
Riport::Sav Sablon(double magassag, const QString& jel) {
    Riport::Sav s;
    s.magassag = magassag;
    s.elemek << Elem::Szoveg(0, 0, 20, jel, Betu{})
             << Elem::Mezo(20, 0, 40, 0, Betu{QStringLiteral("Tahoma"), 9, true, false});
    return s;
}

// The kind and record of every body band: "F:a1" for a group header of
// record a1, "R:" detail, "L:" group footer.
QStringList Torzs(const Riport::Dokumentum& d) {
    // Every band must have at least two elements, as the bands built from Sablon do.
    QStringList l;
    for (const Riport::Sav& s : d.torzs)
        l << s.elemek.first().szoveg + QLatin1Char(':') +
                 Riport::ElemSzoveg(s.elemek.at(1), s.ertekek);
    return l;
}
} // namespace

void TstRiport::csoportok() {
    Riport::Dokumentum d;
    Riport::TorzsEpito e(d, Sablon(6.6, QStringLiteral("R")), Sablon(20, QStringLiteral("F")),
                         Sablon(30, QStringLiteral("L")));
    // rekord takes the record's values and its group key.
    e.rekord({QStringLiteral("a1")}, QStringLiteral("1"));
    e.rekord({QStringLiteral("a2")}, QStringLiteral("1"));
    e.rekord({QStringLiteral("b1")}, QStringLiteral("2"));
    e.rekord({QStringLiteral("c1")}, QStringLiteral("1")); // the key changed: a new group
    e.vege();
    // Groups follow changes of the key between consecutive records, so key "1" after "2" opens a
    // third group. Each header shows its group's first record and each footer its last.
    QCOMPARE(Torzs(d), (QStringList{"F:a1", "R:a1", "R:a2", "L:a2", "F:b1", "R:b1", "L:b1", "F:c1",
                                    "R:c1", "L:c1"}));
    QCOMPARE(d.torzs.at(0).fajta, Riport::SavFajta::CsoportFej);
    QCOMPARE(d.torzs.at(1).fajta, Riport::SavFajta::Reszlet);
    QCOMPARE(d.torzs.at(3).fajta, Riport::SavFajta::CsoportLab);
    // The group header carries kovetkezovel; csoportFejNemMaradEgyedul checks the paging that
    // keeps a header together with the detail after it.
    QVERIFY(d.torzs.at(0).kovetkezovel);

    // Without group templates only details; no records, no bands.
    Riport::Dokumentum csak;
    // Built with only a detail template, the group keys produce no group bands.
    Riport::TorzsEpito r(csak, Sablon(6.6, QStringLiteral("R")));
    r.rekord({QStringLiteral("x")}, QStringLiteral("1"));
    r.rekord({QStringLiteral("y")}, QStringLiteral("2"));
    r.vege();
    QCOMPARE(Torzs(csak), (QStringList{"R:x", "R:y"}));
    Riport::Dokumentum ures;
    Riport::TorzsEpito u(ures, Sablon(6.6, QStringLiteral("R")), Sablon(20, QStringLiteral("F")),
                         Sablon(30, QStringLiteral("L")));
    u.vege();
    QVERIFY(ures.torzs.isEmpty());
    // Even with no bands the paging returns one page.
    QCOMPARE(ures.tordel().size(), 1);
}

void TstRiport::csoportFejNemMaradEgyedul() {
    // Room of 277 - 20 - 20 = 237 mm: a group header of 1 mm and 23 details
    // of 10 mm (231 mm); the next group's header would fit but its detail
    // would not.
    Riport::Dokumentum d;
    d.fejlec.magassag = 20;
    d.lablec.magassag = 20;
    // There is no footer template, so only a header stands before each group.
    Riport::TorzsEpito e(d, Sablon(10, QStringLiteral("R")), Sablon(1, QStringLiteral("F")));
    for (int i = 0; i < 23; ++i)
        e.rekord({QString::number(i)}, QStringLiteral("1"));
    e.rekord({QStringLiteral("x")}, QStringLiteral("2"));
    e.vege();
    // The bands are one header, 23 details, then the header and the detail of x.
    QCOMPARE(d.torzs.size(), 1 + 23 + 1 + 1);
    const QList<Riport::Lap> lapok = d.tordel();
    QCOMPARE(lapok.size(), 2);
    QCOMPARE(lapok.at(0).db, 24); // the first header and its 23 details
    // The second page starts at F:x. After 231 mm its header would end at 232 mm, but its detail
    // would end at 242, past 237, so the header moves over with the detail.
    QCOMPARE(Torzs(d).at(lapok.at(1).elso), QStringLiteral("F:x"));
    QCOMPARE(lapok.at(1).db, 2);
}

void TstRiport::lapFejlecAzElsoRekorde() {
    // A page header field prints the record at which the page starts.
    Riport::Dokumentum d;
    d.fejlec.magassag = 20;
    // The Mezo at 40 mm shows field 0 of the record at which the page starts.
    d.fejlec.elemek << Elem::Szoveg(0, 1.3, 30, QStringLiteral("sorszám"), Betu{})
                    << Elem::Mezo(40, 1.3, 30, 0, Betu{});
    d.lablec = Oldalkeret::Lablec(QStringLiteral("T"), QStringLiteral("qrT"));
    // (277 - 20 - 14.6) / 10 = 24 records a page.
    Riport::TorzsEpito e(d, Sablon(10, QStringLiteral("R")));
    for (int i = 1; i <= 50; ++i)
        e.rekord({QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'))});
    e.vege();
    const QList<Riport::Lap> lapok = d.tordel();
    QCOMPARE(lapok.size(), 3);
    // lapErtekek gives the values of the record at which a page starts.
    QCOMPARE(d.lapErtekek(lapok, 0), QStringList{QStringLiteral("00001")});
    QCOMPARE(d.lapErtekek(lapok, 1), QStringList{QStringLiteral("00025")});
    QCOMPARE(d.lapErtekek(lapok, 2), QStringList{QStringLiteral("00049")});
    QTemporaryDir dir;
    const QString fajl = dir.filePath(QStringLiteral("fej.pdf"));
    QVERIFY(RiportKimenet::PdfIr(d, fajl));
    if (Teszt::EszkozHianyzik(QStringLiteral("pdftotext")))
        return;
    for (int lap = 1; lap <= 3; ++lap) {
        // The first text line of each page is taken as the header line, and it must hold that
        // page's first record number.
        const QString elsoSor =
            Teszt::PdfSzoveg(fajl, lap).trimmed().section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(
            elsoSor.contains(QStringLiteral("%1").arg((lap - 1) * 24 + 1, 5, 10, QLatin1Char('0'))),
            qPrintable(elsoSor));
    }
}

void TstRiport::hosszuTorzsVisszaolvas() {
    // Some 18 MB of values: past what the body keeps in memory, so most are
    // read back from its temporary file; every band comes back as it went
    // in, in any order, groups and null values included.
    Riport::Dokumentum d;
    Riport::TorzsEpito e(d, Sablon(6.6, QStringLiteral("R")), Sablon(20, QStringLiteral("F")),
                         Sablon(3, QStringLiteral("L")));
    // Each record holds a padded number, a run of 1000–1096 copies of one character, a null
    // QString, and a text with non-ASCII characters. So length, encoding and null values all go
    // through the round trip.
    const auto Ertekek = [](int i) {
        return QStringList{QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')),
                           QString(1000 + i % 97, QChar(u'ő' + i % 3)), QString(),
                           QStringLiteral("Ügyfél %1 – Győr").arg(i)};
    };
    const int db = 4000;
    for (int i = 0; i < db; ++i)
        e.rekord(Ertekek(i), QString::number(i / 7));
    e.vege();
    // 4000 / 7 rounded up gives 572 groups, each adding a header and a footer: 5144 bands in all.
    const int csoportok = (db + 6) / 7;
    QCOMPARE(d.torzs.size(), db + 2 * csoportok);
    // Band of record i: its group's header, then the details, then the footer.
    const auto Sav = [](int i) { return i + 2 * (i / 7) + 1; };
    // The records are read out of order, so the reads jump back and forth through the body.
    for (int i : {3999, 0, 2500, 1, 2501, 1234, 3998, 7}) {
        const Riport::Sav s = d.torzs.at(Sav(i));
        QCOMPARE(s.fajta, Riport::SavFajta::Reszlet);
        QCOMPARE(s.ertekek, Ertekek(i));
        QCOMPARE(s.elemek.first().szoveg, QStringLiteral("R"));
    }
    // Sav(14) - 1 = 18 is the header of group 2, and Sav(13) + 1 = 17 is the footer of group 1.
    QCOMPARE(d.torzs.at(Sav(14) - 1).ertekek, Ertekek(14)); // header: its first record
    QCOMPARE(d.torzs.at(Sav(13) + 1).ertekek, Ertekek(13)); // footer: its last record
    QCOMPARE(d.torzs.at(Sav(14) - 1).fajta, Riport::SavFajta::CsoportFej);
    int i = 0;
    // A full pass in order must find the details in record order, with none lost or repeated.
    for (const Riport::Sav& s : d.torzs)
        if (s.fajta == Riport::SavFajta::Reszlet)
            QCOMPARE(s.ertekek.at(0), Ertekek(i++).at(0));
    QCOMPARE(i, db);
}

void TstRiport::forrasbolLaponkent() {
    // A body given as a source of records: the preview opens on its first
    // page having read only a part of them; the pages in the end and every
    // band are those of the same records filled in at once, and the source
    // is let go once it is read out.
    const int db = 20000;
    // olvasott is shared with the source lambda. This lets the test read how far the source got
    // and, through use_count, whether the body still holds the lambda.
    auto olvasott = std::make_shared<int>(0);
    Riport::Dokumentum lusta, teljes;
    // Both documents get the same header height and footer, so their paging can be compared.
    for (Riport::Dokumentum* d : {&lusta, &teljes}) {
        d->fejlec.magassag = 20;
        d->lablec = Oldalkeret::Lablec(QStringLiteral("T"), QStringLiteral("qrT"));
    }
    const auto Rekord = [](int i) {
        return QStringList{QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'))};
    };
    // Groups hold 30 records each.
    const auto Csoport = [](int i) { return QString::number(i / 30); };
    lusta.torzs.forras(Sablon(6.6, QStringLiteral("R")), Sablon(12, QStringLiteral("F")),
                       Sablon(4, QStringLiteral("L")),
                       [olvasott, Rekord, Csoport](QStringList& e, QString& cs) {
                           // Returning false ends the source; otherwise the next record and its
                           // key are filled in and the counter advances.
                           if (*olvasott == db)
                               return false;
                           e = Rekord(*olvasott);
                           cs = Csoport((*olvasott)++);
                           return true;
                       });
    // The same records are fed at once through TorzsEpito to give the expected result.
    Riport::TorzsEpito epito(teljes, Sablon(6.6, QStringLiteral("R")),
                             Sablon(12, QStringLiteral("F")), Sablon(4, QStringLiteral("L")));
    for (int i = 0; i < db; ++i)
        epito.rekord(Rekord(i), Csoport(i));
    epito.vege();
    {
        Tfrm_Elonezet w(lusta);
        QVERIFY(!w.lapok().isEmpty());
        // Building the window read only part of the source.
        QVERIFY2(*olvasott < db, qPrintable(QString::number(*olvasott)));
        QCOMPARE(lusta.lapErtekek(w.lapok(), 0), Rekord(0));
        // The window lays out the rest while it is open.
        w.show();
        // The window gets up to 20 s to finish laying out the rest.
        QTRY_VERIFY_WITH_TIMEOUT(w.kesz(), 20000);
        // The label shows the final page count.
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblOldalak"))->text(),
                 QStringLiteral("%1 oldal").arg(w.lapok().size()));
    }
    // After the window is gone, every record has been read.
    QCOMPARE(*olvasott, db);
    // Only the test's own pointer remains, so the body has released the source callback.
    QCOMPARE(olvasott.use_count(), 1);
    const QList<Riport::Lap> lapok = lusta.tordel(), vart = teljes.tordel();
    QCOMPARE(lapok.size(), vart.size());
    for (int l = 0; l < lapok.size(); ++l) {
        QCOMPARE(lapok.at(l).elso, vart.at(l).elso);
        QCOMPARE(lapok.at(l).db, vart.at(l).db);
    }
    // Every band, with its kind and first value, matches the fully built body.
    QCOMPARE(Torzs(lusta), Torzs(teljes));
}

QTEST_MAIN(TstRiport)
#include "tst_riport.moc"

// The detailed search: the pattern and the statement, letter case and
// accented letters, apostrophes, the order of the result, the dialog's pages
// and buttons, moving the register to the chosen plan, and plans found by
// the revision of one of their lines.

#include "app/foablak/tfrm_main.h"
#include "app/lekerdezes/keres.h"
#include "app/lekerdezes/tfrm_keres.h"
#include "app/terv/revizio.h"
#include "common/uzenetteszt.h"
#include "data/kapcsolat.h"
#include "data/tervlista.h"
#include "tests/support/modalis.h"
#include "tests/support/tesztadat.h"
#include "tests/support/tesztkornyezet.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <tuple>

namespace {

// Plans: T-01 client "KOVÁCS Kft.", T-02 designer "Kovács Anna" and client
// "kovácsné" (two matching columns), T-03 "O'Neil ház", T-04 nothing but its
// number "X", T-05 client "Szabó".
void Adatok(Kapcsolat& k) {
    // Client keys 1 to 3 are the ones the plan rows below refer to; "KOVÁCS Kft." and "kovácsné"
    // differ from the typed "kovács" only in letter case or suffix, so they exercise the
    // upper-casing of both sides.
    k.sql(QStringLiteral("INSERT INTO ugyfel (Ugyfel, Ugyfel_nev) VALUES (1, 'KOVÁCS Kft.'), "
                         "(2, 'kovácsné'), (3, 'Szabó')"));
    // Designer 1 belongs to T-02 alone, so T-02 matches "kovács" through two columns and must
    // still be listed once.
    k.sql(QStringLiteral("INSERT INTO tervezo (tervezo, tervezo_nev) VALUES (1, 'Kovács Anna')"));
    // Only T-03 has szur='I', which the filter steps in foablakbol rely on; plan 4 carries nothing
    // but its number 'X', so only the number can match it, and it sorts after 'T-05'; the doubled
    // quote stores the single apostrophe of "O'Neil ház".
    k.sql(QStringLiteral(
        "INSERT INTO terv (Terv, Tervszam, Cim, ugyfel, tervezo, szur, Levelezes) VALUES "
        "(1, 'T-01', 'Iskola', 1, NULL, 'N', 'N'), (2, 'T-02', 'Bolt', 2, 1, 'N', 'N'), "
        "(3, 'T-03', 'O''Neil ház', NULL, NULL, 'I', 'N'), (4, 'X', NULL, NULL, NULL, 'N', 'N'), "
        "(5, 'T-05', 'Garázs', 3, NULL, 'N', 'N')"));
}

// Returns the Tervszam of every result row in the model's own order, which is the ORDER BY of the
// search; it relies on the grid's model being a QSqlQueryModel.
QStringList Talalat(Tfrm_Keres& d) {
    auto* m = qobject_cast<QSqlQueryModel*>(d.DBGrid1->model());
    QStringList l;
    for (int r = 0; r < m->rowCount(); ++r)
        l << m->record(r).value(QStringLiteral("Tervszam")).toString();
    return l;
}

} // namespace

// Every test gets a fresh program environment and connection from init, with the same five plans,
// and cleanup fails the test if a message box was left unanswered.
class TstKeres : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void minta_data();
    void minta();
    void sqlSorok();
    void kereses_data();
    void kereses();
    void nincsTalalat();
    void foablakbol();
    void revizioSzerint_data();
    void revizioSzerint();

private:
    // Destroyed after m_k in cleanup, so the connection closes before the environment it was
    // opened on.
    std::unique_ptr<Teszt::ProgramKornyezet> m_prog;
    std::unique_ptr<Kapcsolat> m_k;
};

void TstKeres::initTestCase() {
    if (Teszt::SzerverHianyzik())
        return;
}

void TstKeres::init() {
    // Message capture is switched on before anything can show a box, so boxes are recorded instead
    // of blocking.
    UzenetTeszt::bekapcsol();
    m_prog = std::make_unique<Teszt::ProgramKornyezet>();
    m_k = std::make_unique<Kapcsolat>(QStringLiteral("keres"));
    m_k->nyit(m_prog->forras());
    Adatok(*m_k);
}

void TstKeres::cleanup() {
    // The connection goes first, then the environment, then the check that no recorded box waits
    // for an answer.
    m_k.reset();
    m_prog.reset();
    QCOMPARE(UzenetTeszt::megvalaszolatlan(), 0);
    UzenetTeszt::kikapcsol();
}

// Minta upper-cases the text, doubles each apostrophe and wraps it as '%…%'; LIKE wildcards typed
// by the user pass through, so "a_b%" becomes '%A_B%%' and empty text becomes '%%'.
void TstKeres::minta_data() {
    QTest::addColumn<QString>("szoveg");
    QTest::addColumn<QString>("minta");
    QTest::newRow("plain") << "ab"
                           << "'%AB%'";
    QTest::newRow("accented") << "kovácsné ő"
                              << "'%KOVÁCSNÉ Ő%'";
    QTest::newRow("apostrophe doubled") << "O'Neil"
                                        << "'%O''NEIL%'";
    QTest::newRow("empty") << ""
                           << "'%%'";
    QTest::newRow("wildcards stay") << "a_b%"
                                    << "'%A_B%%'";
}

void TstKeres::minta() {
    QFETCH(QString, szoveg);
    QFETCH(QString, minta);
    QCOMPARE(Keres::Minta(szoveg), minta);
}

void TstKeres::sqlSorok() {
    const QStringList s = Keres::Sql(QStringLiteral("ab"));
    QCOMPARE(s.size(), 18);
    // Passing "x" to the plan list shows that its first 16 lines do not depend on the argument;
    // the search adds only the WHERE line and its own ORDER BY.
    QCOMPARE(s.mid(0, 16), TervLista::Sql(QStringLiteral("x")).mid(0, 16));
    QCOMPARE(s.at(0), QStringLiteral("SELECT"));
    QCOMPARE(s.at(15), QStringLiteral("  LEFT OUTER JOIN tervszakasz ON (terv.tervszakasz = "
                                      "tervszakasz.tervszakasz)"));
    QVERIFY(s.at(16).startsWith(
        QStringLiteral("WHERE (UPPER(tervszam) LIKE '%AB%') OR (UPPER(cim) LIKE '%AB%') OR ")));
    QVERIFY(s.at(16).endsWith(QStringLiteral(" OR (UPPER(tervszakasz_nev) LIKE '%AB%')")));
    // The same pattern appears once per searched column, 11 times, joined by OR from tervszam to
    // tervszakasz_nev.
    QCOMPARE(s.at(16).count(QStringLiteral(" LIKE '%AB%')")), 11);
    QCOMPARE(s.at(17), QStringLiteral("ORDER BY terv.tervszam;"));
}

// Expected lists are in plan-number order; "t_0" matches every "T-0…" because _ stays a
// one-character wildcard, while "X" fails it.
void TstKeres::kereses_data() {
    QTest::addColumn<QString>("szoveg");
    QTest::addColumn<QStringList>("tervek");
    QTest::newRow("any letter case, accents included") << "kovÁcs" << QStringList{"T-01", "T-02"};
    QTest::newRow("upper-case text, lower-case data") << "KOVÁCSNÉ" << QStringList{"T-02"};
    QTest::newRow("apostrophe as typed") << "o'neil" << QStringList{"T-03"};
    QTest::newRow("empty text: every plan with a value")
        << "" << QStringList{"T-01", "T-02", "T-03", "T-05", "X"};
    QTest::newRow("underscore is a wildcard")
        << "t_0" << QStringList{"T-01", "T-02", "T-03", "T-05"};
}

void TstKeres::kereses() {
    QFETCH(QString, szoveg);
    QFETCH(QStringList, tervek);
    Tfrm_Keres d(*m_k);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(d.windowTitle(), QStringLiteral("Részletes keresése"));
    QTRY_VERIFY(d.edtKeres->hasFocus());
    QVERIFY(!d.btnMegvan->isEnabled());
    // Return in the edit box presses the default button, so no click on "Keres" is needed.
    QTest::keyClicks(d.edtKeres, szoveg);
    QTest::keyClick(d.edtKeres, Qt::Key_Return); // "Keres" is the default button
    QCOMPARE(Talalat(d), tervek);
    QCOMPARE(d.PageControl1->currentIndex(), 1);
    QVERIFY(d.btnMegvan->isEnabled());
    // The result shows plan number and subject only.
    int lathato = 0;
    // Of all the model's columns only the plan number and the subject stay visible.
    for (int i = 0; i < d.DBGrid1->model()->columnCount(); ++i)
        lathato += d.DBGrid1->isColumnHidden(i) ? 0 : 1;
    QCOMPARE(lathato, 2);
    // Choosing the second row by double click.
    if (tervek.size() > 1) {
        // The sibling of the current cell at row 1 is the second hit; the single click puts the
        // cursor row there before the double click chooses it.
        const QModelIndex ix = d.DBGrid1->currentIndex().siblingAtRow(1);
        d.DBGrid1->setCurrentIndex(ix);
        QTest::mouseClick(d.DBGrid1->viewport(), Qt::LeftButton, {},
                          d.DBGrid1->visualRect(ix).center());
        QTest::mouseDClick(d.DBGrid1->viewport(), Qt::LeftButton, {},
                           d.DBGrid1->visualRect(ix).center());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QSqlQuery q = m_k->sql(QStringLiteral("SELECT Terv FROM terv WHERE Tervszam=:t"),
                               {{QStringLiteral("t"), tervek.at(1)}});
        QVERIFY(q.next());
        // The chosen value is the plan's Terv key, not its number, so it is looked up from the
        // second expected Tervszam.
        QCOMPARE(d.valasztott(), q.value(0).toInt());
    }
}

void TstKeres::nincsTalalat() {
    Tfrm_Keres d(*m_k);
    // Before any search, a double click or "Megvan" chooses nothing.
    d.megvan();
    QCOMPARE(d.valasztott(), 0);
    QVERIFY(d.isHidden());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.edtKeres->setText(QStringLiteral("nincs ilyen"));
    d.btnKeres->click();
    // A search without hits shows exactly one box and leaves the dialog on the first page with
    // "Megvan" disabled.
    QCOMPARE(UzenetTeszt::ablakok().size(), 1);
    QCOMPARE(UzenetTeszt::ablakok().first().szoveg,
             QStringLiteral("Nincs ilyen sor, keresés sikertelen"));
    QCOMPARE(d.PageControl1->currentIndex(), 0);
    QVERIFY(!d.btnMegvan->isEnabled());
    // A search that finds, then one that does not: "Megvan" stays enabled,
    // the list is empty, and "Megvan" closes the dialog with the empty
    // choice.
    d.edtKeres->setText(QStringLiteral("garázs"));
    d.btnKeres->click();
    QVERIFY(d.btnMegvan->isEnabled());
    d.edtKeres->setText(QStringLiteral("semmi"));
    d.btnKeres->click();
    QVERIFY(d.btnMegvan->isEnabled());
    QVERIFY(Talalat(d).isEmpty());
    d.btnMegvan->click();
    QVERIFY(d.isHidden());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.valasztott(), 0);
}

void TstKeres::foablakbol() {
    // The test's own connection is closed before the main window opens, and all later checks go
    // through the window's Db1.
    m_k.reset();
    std::unique_ptr<Tfrm_Main> w = m_prog->foAblak();
    QVERIFY(w);
    QCOMPARE(w->Akcio(QStringLiteral("aKeresReszletes"))->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_T));
    // The search runs under the wait cursor.
    QList<bool> varakozik;
    // Opens the detailed search from the main window, searches for `szoveg`, records the dialog's
    // frame into `hely` if asked, and chooses the first hit with "Megvan".
    const auto valaszt = [&w, &varakozik](const QString& szoveg, QRect* hely = nullptr) {
        auto keres = Teszt::Modalisban<Tfrm_Keres>([&w, &varakozik, szoveg, hely](Tfrm_Keres* d) {
            if (hely)
                *hely = d->frameGeometry();
            d->edtKeres->setText(szoveg);
            // The watcher is called for each statement the window's connection runs and records
            // whether the wait cursor was on at that moment.
            w->Db1().setFigyelo([&varakozik](const QString&) {
                varakozik << (QApplication::overrideCursor() &&
                              QApplication::overrideCursor()->shape() == Qt::WaitCursor);
            });
            d->btnKeres->click();
            // Cleared before "Megvan", so the statements of moving the register do not count
            // toward the wait-cursor check.
            w->Db1().setFigyelo({});
            d->btnMegvan->click();
        });
        QVERIFY(Teszt::Indit(*w, QStringLiteral("aKeresReszletes")));
    };
    QRect hely;
    valaszt(QStringLiteral("szabó"), &hely);
    QCOMPARE(w->AktualisTerv(), 5);
    // At least one statement ran, every one under the wait cursor, and the cursor was restored
    // afterwards.
    QVERIFY(!varakozik.isEmpty());
    QVERIFY(!varakozik.contains(false));
    QVERIFY(!QApplication::overrideCursor());
    // The dialog sat on the main window's bottom right corner.
    QCOMPARE(hely.bottomRight(), w->frameGeometry().bottomRight());
    // With the filter on, a plan the list does not show moves nothing.
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aSzur")));
    QCOMPARE(w->AktualisTerv(), 3); // only T-03 is marked
    valaszt(QStringLiteral("iskola"));
    QCOMPARE(w->AktualisTerv(), 3);
    // A search that found, then one that found nothing: "Megvan" closes
    // the dialog and the register stays where it was.
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aSzur")));
    QVERIFY(w->TervKeres(5));
    // A search that finds, back to the first page, one that finds nothing, then "Megvan" on the
    // result page: the register must not move and only the failed search's box appears.
    auto ures = Teszt::Modalisban<Tfrm_Keres>([](Tfrm_Keres* d) {
        d->edtKeres->setText(QStringLiteral("bolt"));
        d->btnKeres->click();
        d->PageControl1->setCurrentIndex(0);
        d->edtKeres->setText(QStringLiteral("semmi ilyen"));
        d->btnKeres->click();
        d->PageControl1->setCurrentIndex(1);
        d->btnMegvan->click();
    });
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aKeresReszletes")));
    QCOMPARE(w->AktualisTerv(), 5);
    QCOMPARE(UzenetTeszt::ablakok().size(), 1);
    QCOMPARE(UzenetTeszt::ablakok().first().szoveg,
             QStringLiteral("Nincs ilyen sor, keresés sikertelen"));
}

// The revision is compared as a whole mark, upper-cased and trimmed, with % as a wildcard; "A"
// matches neither AA nor a line that moved on from A, and a blank revision leaves the text search
// alone.
void TstKeres::revizioSzerint_data() {
    QTest::addColumn<QString>("szoveg");
    QTest::addColumn<QString>("revizio");
    QTest::addColumn<QStringList>("tervek"); // empty: nothing found
    QTest::newRow("a mark: its plan alone, not AA, not a past A") << ""
                                                                  << "A" << QStringList{"T-01"};
    QTest::newRow("letter case and spaces do not count") << ""
                                                         << " a " << QStringList{"T-01"};
    QTest::newRow("two plans at B") << ""
                                    << "B" << QStringList{"T-01", "X"};
    QTest::newRow("the whole mark: 1 is not 01") << ""
                                                 << "1" << QStringList{};
    QTest::newRow("digits") << ""
                            << "01" << QStringList{"X"};
    QTest::newRow("wildcard for every P revision") << ""
                                                   << "p%" << QStringList{"T-03", "T-05"};
    QTest::newRow("the line's current mark, not its history") << ""
                                                              << "C" << QStringList{"T-05"};
    QTest::newRow("with text: both must match") << "kovács"
                                                << "B" << QStringList{"T-01"};
    QTest::newRow("with text matching another plan") << "garázs"
                                                     << "A" << QStringList{};
    QTest::newRow("apostrophe") << ""
                                << "A'" << QStringList{};
    QTest::newRow("blank revision: the text alone") << "kovács"
                                                    << "  " << QStringList{"T-01", "T-02"};
}

void TstKeres::revizioSzerint() {
    // Lines: T-01 at A and B; T-02 at AA; T-03 at P1; T-05 at P2, then C
    // (A once, now C, through the revision history); X at B and 01, and a
    // line without revision.
    QFETCH(QString, szoveg);
    QFETCH(QString, revizio);
    QFETCH(QStringList, tervek);
    // Each line is inserted bare, then given its revision; X's third line has an empty mark and
    // gets none.
    for (const auto& [terv, sor, jel] :
         {std::tuple{1, 1, "A"}, std::tuple{1, 2, "B"}, std::tuple{2, 1, "AA"},
          std::tuple{3, 1, "P1"}, std::tuple{5, 1, "P2"}, std::tuple{5, 2, "A"},
          std::tuple{4, 1, "B"}, std::tuple{4, 2, "01"}, std::tuple{4, 3, ""}}) {
        m_k->sql(QStringLiteral("INSERT INTO terv_sor (terv, sor, reszmuvelet, tbent, lbent) "
                                "VALUES (:t, :s, 'Rajz', 'I', 'I')"),
                 {{QStringLiteral("t"), terv}, {QStringLiteral("s"), sor}});
        if (*jel)
            Revizio::Uj(
                *m_k, terv, {sor},
                {QLatin1String(jel), QDate(2025, 3, 1), QString(), QStringLiteral("Teszt")});
    }
    // T-05's second line moves from A to C, so its current mark is C: "C" finds T-05 and "A" no
    // longer does.
    Revizio::Uj(*m_k, 5, {2}, {QStringLiteral("C"), QDate(2025, 4, 1), QString(), {}});

    Tfrm_Keres d(*m_k);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    Teszt::Gepel(d.edtKeres, szoveg);
    // The revision box's Return presses the same default button as the text box's.
    QTest::keyClicks(d.edtRevizio, revizio);
    QTest::keyClick(d.edtRevizio, Qt::Key_Return); // "Keres" is the default button
    QCOMPARE(Talalat(d), tervek);
    // No hit means one box and the first page; a hit means no box and the result page.
    if (tervek.isEmpty()) {
        QCOMPARE(UzenetTeszt::ablakok().size(), 1);
        QCOMPARE(UzenetTeszt::ablakok().first().szoveg,
                 QStringLiteral("Nincs ilyen sor, keresés sikertelen"));
        QCOMPARE(d.PageControl1->currentIndex(), 0);
    } else {
        QVERIFY(UzenetTeszt::ablakok().isEmpty());
        QCOMPARE(d.PageControl1->currentIndex(), 1);
    }
}

QTEST_MAIN(TstKeres)
#include "tst_keres.moc"

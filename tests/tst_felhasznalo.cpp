// User administration: the three messages, duplicate names, passwords kept
// as hashes and checked against what was typed, the edit dialog's boxes and
// keys, the list window's order, actions and deleting.

#include "app/felhasznalo/belepes.h"
#include "app/felhasznalo/felhasznalok.h"
#include "app/felhasznalo/tfrm_felhasznalo.h"
#include "app/felhasznalo/tfrm_felhasznaloszerkeszt.h"
#include "common/parbeszed.h"
#include "common/uzenetteszt.h"
#include "data/jelszo.h"
#include "data/kapcsolat.h"
#include "tests/support/modalis.h"
#include "tests/support/tesztadat.h"
#include "tests/support/tesztkornyezet.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

namespace {

// Checks a password through Belepes::JelszoEllenoriz on a local TBeall and copies it out only when
// a pointer is given, so callers that need only the result pass none.
bool Belep(Kapcsolat& k, const QString& nev, const QString& jelszo, TBeall* beall = nullptr) {
    TBeall b;
    const bool jo = Belepes(k).JelszoEllenoriz(nev, jelszo, b);
    if (beall)
        *beall = b;
    return jo;
}

// Runs `fv` on the edit dialog once it is shown.
[[nodiscard]] std::unique_ptr<Teszt::Modalis>
Szerkesztoben(std::function<void(Tfrm_FelhasznaloSzerkeszt*)> fv,
              Teszt::Nyitva nyitva = Teszt::Nyitva::Hiba) {
    // nyitva is passed on to Modalisban unchanged. Callers keep the result in a variable until the
    // action that opens the dialog has run, as listaAblak does.
    return Teszt::Modalisban<Tfrm_FelhasznaloSzerkeszt>(std::move(fv), nyitva);
}

} // namespace

// Each slot gets a fresh folder, a connection named felh, and the single added user anna next to
// the delivered rendszergazda that appears in the name lists.
class TstFelhasznalo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mentes_data();
    void mentes();
    void ujFelhasznaloBelephet();
    void atnevezesJelszoval();
    void szerkesztoAblak();
    void listaAblak();

private:
    std::unique_ptr<Teszt::AdatMappa> m_mappa;
    std::unique_ptr<Kapcsolat> m_k;
};

void TstFelhasznalo::initTestCase() {
    if (Teszt::SzerverHianyzik())
        return;
}

void TstFelhasznalo::init() {
    UzenetTeszt::bekapcsol();
    m_mappa = std::make_unique<Teszt::AdatMappa>();
    m_k = std::make_unique<Kapcsolat>(QStringLiteral("felh"));
    m_k->nyit(m_mappa->forras());
    // anna's password is stored as a hash of "titok". mentes compares it before and after every
    // refused save.
    m_k->sql(QStringLiteral("INSERT INTO felhasznalo (felhasznalo, jelszo) VALUES ('anna', :j)"),
             {{QStringLiteral("j"), Jelszo::Hash(QStringLiteral("titok"))}});
}

// Here the connection and the folder go before the check of unanswered boxes; capture stays on
// until the very end.
void TstFelhasznalo::cleanup() {
    m_k.reset();
    m_mappa.reset();
    QCOMPARE(UzenetTeszt::megvalaszolatlan(), 0);
    UzenetTeszt::kikapcsol();
}

// Input columns of Felhasznalok::Ment are the old name (empty for a new user), the name, the
// password, the confirmation and whether the password is new. The last column is the expected
// message, empty on success. An empty password, a taken name and a blank name give the
// missing-data message. A confirmation that differs, even only in letter case, gives the
// wrong-password message.
void TstFelhasznalo::mentes_data() {
    QTest::addColumn<QString>("regiNev");
    QTest::addColumn<QString>("nev");
    QTest::addColumn<QString>("jelszo");
    QTest::addColumn<QString>("megerosites");
    QTest::addColumn<bool>("jelszoUj");
    QTest::addColumn<QString>("uzenet");
    QTest::newRow("new user") << ""
                              << "béla"
                              << "Jelszó1"
                              << "Jelszó1" << true << "";
    QTest::newRow("no password") << ""
                                 << "béla"
                                 << ""
                                 << "" << true << "Hiányos adat megadás";
    QTest::newRow("confirmation differs") << ""
                                          << "béla"
                                          << "abc"
                                          << "abd" << true << "Hibás jelszó megadás";
    QTest::newRow("letter case counts") << ""
                                        << "béla"
                                        << "abc"
                                        << "ABC" << true << "Hibás jelszó megadás";
    QTest::newRow("name taken") << ""
                                << "anna"
                                << "x"
                                << "x" << true << "Hiányos adat megadás";
    // A rename that keeps a stored-looking text in the first box and leaves the confirmation empty
    // is refused as a wrong password.
    QTest::newRow("rename, password not retyped") << "anna"
                                                  << "anna2"
                                                  << "$argon2id$v=19$m=65"
                                                  << "" << false << "Hibás jelszó megadás";
    // A name of blanks only counts as no name.
    QTest::newRow("no name") << ""
                             << "  "
                             << "x"
                             << "x" << true << "Hiányos adat megadás";
}

// Whenever a message comes back, the list of names and anna's stored password must be exactly as
// before, so a refused save changes nothing. On success the stored value is a hash that matches
// the typed password and not its upper-case form.
void TstFelhasznalo::mentes() {
    QFETCH(QString, regiNev);
    QFETCH(QString, nev);
    QFETCH(QString, jelszo);
    QFETCH(QString, megerosites);
    QFETCH(bool, jelszoUj);
    QFETCH(QString, uzenet);
    const QStringList elotte = Felhasznalok::Nevek(*m_k);
    const QString annaElotte = Teszt::TaroltJelszo(*m_k, QStringLiteral("anna"));
    QCOMPARE(Felhasznalok::Ment(*m_k, {regiNev, nev, jelszo, megerosites, jelszoUj}), uzenet);
    if (!uzenet.isEmpty()) {
        QCOMPARE(Felhasznalok::Nevek(*m_k), elotte);
        QCOMPARE(Teszt::TaroltJelszo(*m_k, QStringLiteral("anna")), annaElotte);
        return;
    }
    // Stored as a hash of the typed password, never as plain text.
    const QString t = Teszt::TaroltJelszo(*m_k, nev);
    QVERIFY(Jelszo::HashE(t));
    QVERIFY(Jelszo::Egyezik(t, jelszo));
    QVERIFY(!Jelszo::Egyezik(t, jelszo.toUpper()));
}

// A saved user can log in at once. Both rights come back false even though b held true, because
// the new row grants neither.
void TstFelhasznalo::ujFelhasznaloBelephet() {
    QCOMPARE(Felhasznalok::Ment(*m_k, {QString(), QStringLiteral("Kovács Béla"),
                                       QStringLiteral("pw"), QStringLiteral("pw"), true}),
             QString());
    TBeall b;
    b.Rendszergazda = true;
    b.Iras = true;
    QVERIFY(Belep(*m_k, QStringLiteral("Kovács Béla"), QStringLiteral("pw"), &b));
    QVERIFY(!b.Rendszergazda);
    QVERIFY(!b.Iras);
    // The list in Hungarian order, letter case aside.
    QCOMPARE(Felhasznalok::Nevek(*m_k), (QStringList{"anna", "Kovács Béla", "rendszergazda"}));
}

void TstFelhasznalo::atnevezesJelszoval() {
    // Renamed with the password typed again in both boxes.
    QCOMPARE(Felhasznalok::Ment(*m_k, {QStringLiteral("anna"), QStringLiteral("Anna"),
                                       QStringLiteral("uj"), QStringLiteral("uj"), true}),
             QString());
    QCOMPARE(Teszt::TaroltJelszo(*m_k, QStringLiteral("anna")), QStringLiteral("<none>"));
    QVERIFY(Belep(*m_k, QStringLiteral("Anna"), QStringLiteral("uj")));
    UzenetTeszt::bekapcsol(); // the failed login below shows its box
    QVERIFY(!Belep(*m_k, QStringLiteral("Anna"), QStringLiteral("titok")));
    QCOMPARE(UzenetTeszt::ablakok().size(), 1);
}

// The edit dialog on anna starts with focus on the name, and Return walks to OK. OK with an empty
// confirmation gives the wrong-password message and keeps the dialog. A new password typed twice
// is saved and accepts the dialog, and showing the dialog again empties the confirmation.
void TstFelhasznalo::szerkesztoAblak() {
    Tfrm_FelhasznaloSzerkeszt d(*m_k, QStringLiteral("anna"),
                                Teszt::TaroltJelszo(*m_k, QStringLiteral("anna")));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(d.windowTitle(), QStringLiteral("Felhasználó adatainak szerkesztése"));
    QTRY_VERIFY(d.edtFelhasznalo->hasFocus());
    QCOMPARE(d.edtFelhasznalo->text(), QStringLiteral("anna"));
    QCOMPARE(d.edtJelszo->echoMode(), QLineEdit::Password);
    QCOMPARE(d.edtJelszo2->echoMode(), QLineEdit::Password);
    QVERIFY(d.edtJelszo2->text().isEmpty());
    QCOMPARE(Parbeszed::KarakterKorlatja(d.edtFelhasznalo), 20);
    // Enter moves along: name, password, confirmation, OK.
    QTest::keyClick(d.edtFelhasznalo, Qt::Key_Return);
    QTRY_VERIFY(d.edtJelszo->hasFocus());
    QTest::keyClick(d.edtJelszo, Qt::Key_Return);
    QTRY_VERIFY(d.edtJelszo2->hasFocus());
    QTest::keyClick(d.edtJelszo2, Qt::Key_Return);
    QTRY_VERIFY(d.btnOK->hasFocus());
    // OK without retyping: the boxes differ.
    d.btnOK->click();
    QCOMPARE(UzenetTeszt::ablakok().last().szoveg, QStringLiteral("Hibás jelszó megadás"));
    QVERIFY(d.isVisible());
    // A new password typed twice is saved.
    d.edtJelszo->clear();
    QTest::keyClicks(d.edtJelszo, QStringLiteral("masik"));
    d.edtJelszo2->setText(QStringLiteral("masik"));
    d.btnOK->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(Belep(*m_k, QStringLiteral("anna"), QStringLiteral("masik")));
    // Shown again: the confirmation box is empty.
    d.edtJelszo2->setText(QStringLiteral("maradt"));
    d.show();
    QVERIFY(d.edtJelszo2->text().isEmpty());
    d.hide();
}

// The list window's title, first heading, the Ins, F2 and Ctrl+Del shortcuts, and anna as the
// starting row.
void TstFelhasznalo::listaAblak() {
    Tfrm_Felhasznalo w(*m_k);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("Felhasználók adatai"));
    QCOMPARE(w.DBGrid1->model()->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("Felhasználó"));
    QCOMPARE(w.aUj->shortcut(), QKeySequence(Qt::Key_Insert));
    QCOMPARE(w.aSzerkeszt->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(w.aTorol->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    QCOMPARE(w.aUj->text(), QStringLiteral("Új Felhasználó"));
    QCOMPARE(w.aktualis(), QStringLiteral("anna"));

    // New user; a duplicate first, then "Mégsem" keeps nothing.
    auto duplikalt = Szerkesztoben(
        [](Tfrm_FelhasznaloSzerkeszt* d) {
            d->edtFelhasznalo->setText(QStringLiteral("anna"));
            d->edtJelszo->setText(QStringLiteral("x"));
            d->edtJelszo2->setText(QStringLiteral("x"));
            d->btnOK->click();
            QCOMPARE(UzenetTeszt::ablakok().last().szoveg, QStringLiteral("Hiányos adat megadás"));
        },
        Teszt::Nyitva::Megsem);
    // Triggering aUj opens the dialog that the waiter above handles. The duplicate anna is refused
    // with the missing-data message, the dialog is then closed with Mégsem, and the names stay as
    // they were.
    w.aUj->trigger();
    QCOMPARE(Felhasznalok::Nevek(*m_k), (QStringList{"anna", "rendszergazda"}));
    // The next new-user dialog starts with an empty name box even after the cancelled one. Saving
    // Ábel makes it the current row and brings the list to three rows.
    auto uj = Szerkesztoben([](Tfrm_FelhasznaloSzerkeszt* d) {
        QVERIFY(d->edtFelhasznalo->text().isEmpty());
        d->edtFelhasznalo->setText(QStringLiteral("Ábel"));
        d->edtJelszo->setText(QStringLiteral("y"));
        d->edtJelszo2->setText(QStringLiteral("y"));
        d->btnOK->click();
    });
    w.aUj->trigger();
    QCOMPARE(w.aktualis(), QStringLiteral("Ábel"));
    QCOMPARE(w.DBGrid1->model()->rowCount(), 3);

    // Enter in the grid edits the current user.
    QString szerkesztett;
    // The window must be active and the grid focused for the Return key to reach the grid.
    w.activateWindow();
    QTRY_VERIFY(w.isActiveWindow());
    w.DBGrid1->setFocus();
    QTRY_VERIFY(w.DBGrid1->hasFocus());
    auto szerkeszt = Szerkesztoben(
        [&](Tfrm_FelhasznaloSzerkeszt* d) { szerkesztett = d->edtFelhasznalo->text(); },
        Teszt::Nyitva::Megsem);
    // Return in the grid opens the edit dialog on the current row, which is Ábel.
    QTest::keyClick(w.DBGrid1, Qt::Key_Return);
    QCOMPARE(szerkesztett, QStringLiteral("Ábel"));

    // Deleting: "Nem" keeps, "Igen" deletes, even the last user.
    UzenetTeszt::valasz(false);
    w.aTorol->trigger();
    QCOMPARE(UzenetTeszt::ablakok().last().szoveg, QStringLiteral("Valóban töröljem a sort?"));
    QCOMPARE(UzenetTeszt::ablakok().last().cim, QStringLiteral("Megerősítés"));
    QCOMPARE(Felhasznalok::Nevek(*m_k).size(), 3);
    // Each trigger uses one queued yes; three of them delete all three users, the delivered
    // rendszergazda included.
    for (int i = 0; i < 3; ++i) {
        UzenetTeszt::valasz(true);
        w.aTorol->trigger();
    }
    QVERIFY(Felhasznalok::Nevek(*m_k).isEmpty());
    // On an empty list the question is asked and an error follows.
    UzenetTeszt::valasz(true);
    w.aTorol->trigger();
    QCOMPARE(UzenetTeszt::ablakok().last().szoveg, QStringLiteral("Nincs törölhető sor."));
}

QTEST_MAIN(TstFelhasznalo)
#include "tst_felhasznalo.moc"

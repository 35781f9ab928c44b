// A lost connection to the database server under a running program: the
// server restarted, the program's session ended by the administrator, the
// server staying away. The register, the issue dialog, the free SQL window
// and the maintenance tool say so in Hungarian, the next action connects
// again by itself and the lists are read again where they stood; an issue
// cut off is told whether it happened. The tests run a server of their own
// (scripts/pgszerver.sh), so that stopping it disturbs no other test.

#include "app/foablak/tfrm_main.h"
#include "app/kiadas/kiadas.h"
#include "app/kiadas/tfrm_kintlevoseg.h"
#include "app/kiadas/tfrm_kodvissza.h"
#include "app/kiadas/tfrm_levkiad.h"
#include "app/lekerdezes/szabadsql.h"
#include "app/lekerdezes/tfrm_sql.h"
#include "app/terv/tfrm_szerkeszt.h"
#include "common/uzenetteszt.h"
#include "data/kapcsolat.h"
#include "data/tablamodell.h"
#include "maint/karbantarto.h"
#include "tests/support/kijelzonaplo.h"
#include "tests/support/modalis.h"
#include "tests/support/tesztadat.h"
#include "tests/support/tesztkornyezet.h"
#include "tests/support/tesztrendszer.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <Qsci/qsciscintilla.h>
#include <QtTest>

namespace {

using Fajta = UzenetTeszt::Fajta;

const QString Megszakadt = QStringLiteral("A kapcsolat az adatbázis-szerverrel megszakadt");
const QString Elerhetetlen = QStringLiteral("Az adatbázis-szerver nem érhető el.");

} // namespace

class TstKapcsolat : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void szerverUjraindulAblakAlatt();
    void munkamenetBezarvaKiadasKozben();
    void munkamenetBezarvaKodosVisszavetelKozben();
    void szerverTavolMarad();
    void szabadSqlAblak();
    void karbantartoSzerverNelkul();

private:
    // The test's own server: stopped (its data kept) and started again.
    bool szerver(const QString& parancs);
    // Every session of the program's database ended, as an administrator
    // ends them (pg_terminate_backend).
    void munkamenetekVege();

    QTemporaryDir m_szerverMappa;
    QString m_szerver; // the connection string of the test's own server
    QByteArray m_eredetiSzerver;
    std::unique_ptr<Teszt::ProgramKornyezet> m_prog;
    QStringList m_kerdesek; // what the unreachable listener was asked
    QList<bool> m_valaszok;
};

bool TstKapcsolat::szerver(const QString& parancs) {
    QProcess p;
    Teszt::EszkozIndit(p, QStringLiteral("bash"),
                       {QStringLiteral(PELVANO_SOURCE_DIR "/scripts/pgszerver.sh"), parancs,
                        m_szerverMappa.path() + QStringLiteral("/pg")});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        qWarning() << p.readAllStandardError();
        return false;
    }
    if (parancs == QLatin1String("start"))
        m_szerver = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    return true;
}

void TstKapcsolat::initTestCase() {
    if (!Teszt::SzerverMotoron())
        QSKIP("a lost connection to a database server: the server variant");
    if (Teszt::SzerverHianyzik())
        return;
    // The test stops and starts its own server (scripts/pgszerver.sh).
    if (Teszt::EszkozHianyzik(QStringLiteral("bash")))
        return;
    QVERIFY(m_szerverMappa.isValid());
    // The server's own user (when the tests run as root) passes through.
    QFile::setPermissions(m_szerverMappa.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                              QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                              QFileDevice::ReadOther | QFileDevice::ExeOther);
    QVERIFY(szerver(QStringLiteral("start")));
    QVERIFY(m_szerver.contains(QStringLiteral("host=")));
    m_eredetiSzerver = qgetenv("PELVANO_TESZT_SZERVER");
    qputenv("PELVANO_TESZT_SZERVER", m_szerver.toUtf8());
    // Short tries, so that a server that stays away is soon told.
    Kapcsolat::setUjraProbalas(3, 100);
    Kapcsolat::setElerhetetlen([this](const QString& k) {
        m_kerdesek << k;
        return m_valaszok.isEmpty() ? false : m_valaszok.takeFirst();
    });
}

void TstKapcsolat::cleanupTestCase() {
    Kapcsolat::setElerhetetlen({});
    if (!m_szerver.isEmpty()) {
        qputenv("PELVANO_TESZT_SZERVER", m_eredetiSzerver);
        szerver(QStringLiteral("stop"));
    }
}

void TstKapcsolat::init() {
    UzenetTeszt::bekapcsol();
    m_kerdesek.clear();
    m_valaszok.clear();
    QVERIFY(szerver(QStringLiteral("start")));
    m_prog = std::make_unique<Teszt::ProgramKornyezet>();
    Kapcsolat k(QStringLiteral("adatok"));
    k.nyit(m_prog->forras());
    k.sql(QStringLiteral("INSERT INTO terv (Terv, Tervszam, Cim, szur, Levelezes) VALUES "
                         "(1, 'T-01', 'Óvoda', 'N', 'N'), (2, 'T-02', 'Bolt', 'N', 'N')"));
    k.sql(QStringLiteral("INSERT INTO terv_sor (terv, sor, reszmuvelet, tbent, lbent, kiadni) "
                         "VALUES (1, 1, 'Alaprajz', 'I', 'I', 'N'), (1, 2, 'Metszet', 'I', 'I', "
                         "'N'), (2, 1, 'Homlokzat', 'I', 'I', 'N')"));
}

void TstKapcsolat::cleanup() {
    QVERIFY(szerver(QStringLiteral("start")));
    m_prog.reset();
    QCOMPARE(UzenetTeszt::megvalaszolatlan(), 0);
    UzenetTeszt::kikapcsol();
}

void TstKapcsolat::munkamenetekVege() {
    Kapcsolat admin(QStringLiteral("admin"));
    admin.nyit(m_prog->forras());
    admin.sql(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE "
                             "datname = current_database() AND pid <> pg_backend_pid()"));
}

void TstKapcsolat::szerverUjraindulAblakAlatt() {
    // The register open on plan T-01; the server restarts.
    std::unique_ptr<Tfrm_Main> w = m_prog->foAblak();
    QVERIFY(w);
    QVERIFY(w->TervKeres(1));
    QVERIFY(szerver(QStringLiteral("leall")));
    QVERIFY(szerver(QStringLiteral("start")));

    // F2: the lost connection is told in Hungarian, nothing else; the
    // register reads its lists again on a new connection, still on T-01.
    auto semmi = Teszt::Modalis::Semmi();
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aSzerkeszt")));
    QCOMPARE(UzenetTeszt::ablakok().size(), 1);
    const QString elso = UzenetTeszt::ablakok().first().szoveg;
    QVERIFY2(elso.startsWith(Megszakadt), qPrintable(elso));
    QVERIFY2(!elso.contains(QStringLiteral("table"), Qt::CaseInsensitive), qPrintable(elso));
    QVERIFY2(!elso.contains(QStringLiteral("karbantartó")), qPrintable(elso));
    QCOMPARE(w->StatusPanel[4]->text(),
             QStringLiteral("Újra kapcsolódott az adatbázis-szerverhez."));
    QCOMPARE(w->AktualisTerv(), 1);
    QCOMPARE(w->TblSor->rowCount(), 2);
    semmi.reset();

    // F2 again: the plan's dialog opens on T-01.
    QString cim;
    auto dlg = Teszt::Modalisban<Tfrm_Szerkeszt>(
        [&](Tfrm_Szerkeszt* d) { cim = d->edtCim->text(); }, Teszt::Nyitva::Megsem);
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aSzerkeszt")));
    QVERIFY(dlg->latta());
    QCOMPARE(cim, QStringLiteral("Óvoda"));
    QCOMPARE(UzenetTeszt::ablakok().size(), 1);
    // Standing on the second line, the lists read again after the
    // reconnection keep it.
    w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(1, 1));
    QTest::qWait(300);
    QCOMPARE(w->AktualisTerv(), 1);
    QCOMPARE(w->AktualisSor(), 1);
    QCOMPARE(w->TblSor->ertek(1, QStringLiteral("reszmuvelet")).toString(),
             QStringLiteral("Metszet"));
    // Moving in the plan list reads the other plan's lines.
    QTest::keyClick(w->DBGrid1, Qt::Key_Down);
    QCOMPARE(w->AktualisTerv(), 2);
    QCOMPARE(w->TblSor->rowCount(), 1);
    QCOMPARE(w->TblSor->ertek(0, QStringLiteral("reszmuvelet")).toString(),
             QStringLiteral("Homlokzat"));
    QCOMPARE(UzenetTeszt::ablakok().size(), 1);
    QVERIFY(m_kerdesek.isEmpty());
}

void TstKapcsolat::munkamenetBezarvaKiadasKozben() {
    // The administrator ends the program's session while the issue dialog
    // is open: "Kiad" tells the lost connection and, read again after
    // connecting anew, that the issue did not happen; the next try issues.
    std::unique_ptr<Tfrm_Main> w = m_prog->foAblak();
    QVERIFY(w);
    QVERIFY(w->TervKeres(1));
    w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(0, 1));
    QStringList uzenetek;
    auto dlg = Teszt::Modalisban<Tfrm_LevKiad>(
        [&](Tfrm_LevKiad* d) {
            munkamenetekVege();
            const Tfrm_LevKiad::Lap& l = d->lap(KiadasFajta::Levelezes);
            l.kinek->setEditText(QStringLiteral("Fehér Judit"));
            l.kiad->click();
            for (const UzenetTeszt::Ablak& a : UzenetTeszt::ablakok())
                uzenetek << a.szoveg;
        },
        Teszt::Nyitva::Megsem);
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aLevKiad")));
    QVERIFY(dlg->latta());
    QCOMPARE(uzenetek.size(), 1);
    QVERIFY2(uzenetek.first().contains(Megszakadt), qPrintable(uzenetek.first()));
    QVERIFY2(uzenetek.first().contains(QStringLiteral(
                 "Újrakapcsolódás után a sort újra olvasva: a kiadás nem történt meg")),
             qPrintable(uzenetek.first()));
    Kapcsolat k(QStringLiteral("nez"));
    k.nyit(m_prog->forras());
    QCOMPARE(Teszt::Szam(k, QStringLiteral("SELECT count(*) FROM tervkiad")), 0);

    // The clerk issues again: it goes through on the new connection.
    auto ujra = Teszt::Modalisban<Tfrm_LevKiad>(
        [&](Tfrm_LevKiad* d) {
            const Tfrm_LevKiad::Lap& l = d->lap(KiadasFajta::Levelezes);
            l.kinek->setEditText(QStringLiteral("Fehér Judit"));
            l.kiad->click();
        },
        Teszt::Nyitva::Megsem);
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aLevKiad")));
    QVERIFY(ujra->latta());
    QCOMPARE(UzenetTeszt::ablakok().size(), 1);
    QCOMPARE(Teszt::Szam(k, QStringLiteral("SELECT count(*) FROM tervkiad WHERE kint='I' AND "
                                           "kinek='Fehér Judit'")),
             1);
    QCOMPARE(Teszt::Szam(k, QStringLiteral("SELECT count(*) FROM terv_sor WHERE terv=1 AND sor=1 "
                                           "AND lbent='N'")),
             1);
}

void TstKapcsolat::munkamenetBezarvaKodosVisszavetelKozben() {
    // The sheet scanned in "Visszavétel kóddal"; the administrator ends the
    // program's session; F5 tells the lost connection and that the return
    // did not happen, the sheet read again shows it out; F5 again returns.
    int kulcs = 0;
    {
        Kapcsolat k(QStringLiteral("kiado"));
        k.nyit(m_prog->forras());
        kulcs =
            Kiadas::Kiad(k, 1, 1, KiadasFajta::Tervrajz, {QStringLiteral("Bakó Gergely"), {}, {}});
    }
    std::unique_ptr<Tfrm_Main> w = m_prog->foAblak();
    QVERIFY(w);
    QStringList allapotok, uzenetek;
    auto ablak = Teszt::Modalisban<Tfrm_KodVissza>([&](Tfrm_KodVissza* d) {
        QTest::keyClicks(d->edtKod, LapKod::Szoveg({kulcs, kulcs}));
        QTest::keyClick(d->edtKod, Qt::Key_Return);
        allapotok << d->tblTetelek->item(0, 8)->text();
        munkamenetekVege();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        allapotok << d->tblTetelek->item(0, 8)->text();
        for (const UzenetTeszt::Ablak& a : UzenetTeszt::ablakok())
            uzenetek << a.szoveg;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        allapotok << d->tblTetelek->item(0, 8)->text() + QStringLiteral(" | ") +
                         d->lblUzenet->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aKodVissza")));
    QVERIFY(ablak->latta());
    QCOMPARE(uzenetek.size(), 1);
    QVERIFY2(uzenetek.first().startsWith(Megszakadt), qPrintable(uzenetek.first()));
    QVERIFY2(uzenetek.first().contains(QStringLiteral("a visszavétel nem történt meg")),
             qPrintable(uzenetek.first()));
    QCOMPARE(allapotok,
             (QStringList{"kint", "kint",
                          QStringLiteral("visszavéve ") +
                              QLocale().toString(QDate::currentDate(), QLocale::ShortFormat) +
                              QStringLiteral(" | 1 tétel visszavéve.")}));
}

void TstKapcsolat::szerverTavolMarad() {
    // The server stops and stays away. F2 tells the lost connection; the
    // register's reading anew finds no server and asks whether to try again
    // (yes, then no: one more box says why the lists could not be read).
    // Once the server is back, the next action goes through.
    std::unique_ptr<Tfrm_Main> w = m_prog->foAblak();
    QVERIFY(w);
    QVERIFY(w->TervKeres(1));
    QVERIFY(szerver(QStringLiteral("leall")));
    m_valaszok = {true, false};
    auto semmi = Teszt::Modalis::Semmi();
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aSzerkeszt")));
    QCOMPARE(UzenetTeszt::ablakok().size(), 2);
    QVERIFY2(UzenetTeszt::ablakok().first().szoveg.startsWith(Megszakadt),
             qPrintable(UzenetTeszt::ablakok().first().szoveg));
    QVERIFY2(UzenetTeszt::ablakok().last().szoveg.startsWith(Elerhetetlen),
             qPrintable(UzenetTeszt::ablakok().last().szoveg));
    QCOMPARE(m_kerdesek.size(), 2);
    for (const QString& k : m_kerdesek)
        QVERIFY2(k.startsWith(Elerhetetlen), qPrintable(k));
    semmi.reset();

    // The server is back: the next action connects again (the outstanding
    // items open), and the register returns to the plan it stood on.
    QVERIFY(szerver(QStringLiteral("start")));
    QTest::qWait(10); // the event loop between two actions
    auto kint = Teszt::Modalisban<Tfrm_Kintlevoseg>(
        [](Tfrm_Kintlevoseg* d) { QTest::keyClick(d, Qt::Key_Escape); });
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aKintlevoseg")));
    QVERIFY(kint->latta());
    QTRY_COMPARE(w->AktualisTerv(), 1);
    QCOMPARE(w->TblSor->rowCount(), 2);
    QString cim;
    auto dlg = Teszt::Modalisban<Tfrm_Szerkeszt>(
        [&](Tfrm_Szerkeszt* d) { cim = d->edtCim->text(); }, Teszt::Nyitva::Megsem);
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aSzerkeszt")));
    QCOMPARE(cim, QStringLiteral("Óvoda"));
    QCOMPARE(UzenetTeszt::ablakok().size(), 2);
    QCOMPARE(m_kerdesek.size(), 2);
}

void TstKapcsolat::szabadSqlAblak() {
    // The free SQL window open while the server restarts: a query reads
    // through a connection of its own and runs; a change, on the program's
    // connection, is told lost the first time and runs the second.
    std::unique_ptr<Tfrm_Main> w = m_prog->foAblak();
    QVERIFY(w);
    int sorok = -1;
    QStringList uzenetek;
    auto ablak = Teszt::Modalisban<Tfrm_SQL>(
        [&](Tfrm_SQL* d) {
            QVERIFY(szerver(QStringLiteral("leall")));
            QVERIFY(szerver(QStringLiteral("start")));
            d->Memo1->setText(QStringLiteral("SELECT Tervszam FROM terv ORDER BY 1"));
            d->aFuttat->trigger();
            sorok = d->DBGrid1->model()->rowCount();
            QCOMPARE(d->DBGrid1->model()->index(1, 0).data().toString(), QStringLiteral("T-02"));
            d->Memo1->setText(QStringLiteral("UPDATE terv SET Cim='Iskola' WHERE Terv=1"));
            d->aFuttat->trigger();
            d->aFuttat->trigger();
            for (const UzenetTeszt::Ablak& a : UzenetTeszt::ablakok())
                uzenetek << a.szoveg;
        },
        Teszt::Nyitva::Megsem);
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aSQL")));
    QVERIFY(ablak->latta());
    QCOMPARE(sorok, 2);
    QCOMPARE(uzenetek.size(), 2);
    QVERIFY2(uzenetek.first().startsWith(QStringLiteral("SQL hiba:\r\n") + Megszakadt),
             qPrintable(uzenetek.first()));
    QCOMPARE(uzenetek.last(), QStringLiteral("SQL futtatás kész."));
    Kapcsolat k(QStringLiteral("nez"));
    k.nyit(m_prog->forras());
    QCOMPARE(Teszt::Rekord(k, QStringLiteral("SELECT Cim FROM terv WHERE Terv=1"), {"Cim"}),
             QStringList{"Cim=Iskola"});
}

void TstKapcsolat::karbantartoSzerverNelkul() {
    // The maintenance tool on a server that is down says so in Hungarian.
    QVERIFY(szerver(QStringLiteral("leall")));
    Teszt::KijelzoNaplo n;
    Karbantarto karb(n);
    karb.setSzerver(m_prog->forras().szerver);
    try {
        karb.karbantartas(m_prog->forras().mappa);
        QFAIL("the maintenance ran without its server");
    } catch (const AdatbazisHiba& h) {
        QVERIFY2(h.uzenet().startsWith(Elerhetetlen), qPrintable(h.uzenet()));
    }
}

QTEST_MAIN(TstKapcsolat)
#include "tst_kapcsolat.moc"

// The maintenance tool: the rebuild of the twelve tables with their keys,
// indexes and key counters, its messages for a missing table, for rows that
// break a key and for a folder that a running Pelvano holds, the check of a
// damaged file; the version change on current, old, mixed-case and broken
// folders with the terv_sor mend and the revisions; the window, and the
// operations run from the command line.

#include "app/eszkozok/archivalas.h"
#include "app/foablak/tfrm_main.h"
#include "app/terv/revizio.h"
#include "common/uzenetteszt.h"
#include "data/adatmappa.h"
#include "data/elavultpeldanyok.h"
#include "data/kapcsolat.h"
#include "data/motor/adatzar.h"
#include "data/motor/mappazar.h"
#include "data/motor/sqlite/sqlitemotor.h"
#include "maint/karbantarto.h"
#include "maint/tfrm_upd.h"
#include "tests/support/kijelzonaplo.h"
#include "tests/support/tesztadat.h"
#include "tests/support/tesztkornyezet.h"
#include "tests/support/tesztrendszer.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QtTest>

namespace {

// Runs the sqlite3 tool on the file and gives one "name:pk" item per column, in declaration order.
// pk is 0 for a column outside the primary key and its 1-based place inside it, so a key on (terv,
// sor) reads "terv:1", "sor:2". A table with no columns gives empty output, which the split turns
// into a list holding one empty string.
QStringList Oszlopok(const QString& fajl, const QString& tabla) {
    return Teszt::Sqlite3Eszkoz(fajl, QStringLiteral("SELECT name || ':' || pk FROM "
                                                     "pragma_table_info('%1') ORDER BY cid")
                                          .arg(tabla))
        .split(QLatin1Char('\n'));
}

// Every table's rows, for comparing before and after.
QString Tartalom(const QString& fajl) {
    QString t;
    // Table names come from sqlite_master in name order, leaving out names that begin with
    // "sqlite", such as sqlite_sequence with its key counters. Each table's rows are ordered by
    // their first two columns, so two dumps of the same data give the same text whatever order the
    // rows were written in.
    for (const QString& tabla :
         Teszt::Sqlite3Eszkoz(fajl, QStringLiteral("SELECT name FROM sqlite_master WHERE "
                                                   "type='table' AND name NOT LIKE 'sqlite%' "
                                                   "ORDER BY name"))
             .split(QLatin1Char('\n')))
        t += tabla + QLatin1Char('\n') +
             Teszt::Sqlite3Eszkoz(fajl,
                                  QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1, 2").arg(tabla)) +
             QLatin1Char('\n');
    return t;
}

// Gives the type, name and SQL text of every schema object, ordered by type and name. Two equal
// results mean no table, index or trigger was added, dropped or redefined between them;
// valtozatlanVerziovaltas relies on this.
QString SemaSzoveg(const QString& fajl) {
    return Teszt::Sqlite3Eszkoz(fajl, QStringLiteral("SELECT type, name, sql FROM sqlite_master "
                                                     "ORDER BY type, name"));
}

// Only names beginning with "idx" are kept: the named indexes, not the automatic ones that SQLite
// makes for keys. SkipEmptyParts makes a file with no such index give an empty list rather than a
// list holding one empty string.
QStringList Indexek(const QString& fajl) {
    return Teszt::Sqlite3Eszkoz(fajl, QStringLiteral("SELECT name FROM sqlite_master WHERE "
                                                     "type='index' AND name LIKE 'idx%' ORDER "
                                                     "BY name"))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The named indexes expected after a rebuild or a version change, sorted by name just as Indexek
// and Teszt::NevIndexek return them. A comparison against it fails on any missing, extra or
// renamed index.
const QStringList NevIndexek{"idx_szakag_nev",    "idx_terv_sor_rev_sor", "idx_tervezo_nev",
                             "idx_tervfajta_nev", "idx_tervkiad_kint",    "idx_tervszakasz_nev",
                             "idx_tipus_nev",     "idx_ugyfel_nev"};

// The events of a maintenance run without errors, with `hibak` after the
// step of the table they belong to.
QStringList KarbantartasEsemenyek(const QMap<QString, QStringList>& hibak = {},
                                  const QStringList& vegen = {}) {
    // The list starts with the "max 13" event. Then each table of Karbantarto::Tablak() adds a
    // "lep" and its status line, and that table's errors follow straight after. For example, hibak
    // {"irsz.DB": {"x"}} puts "hiba x" right after "allapot Index készítés: irsz.DB".
    QStringList e{QStringLiteral("max 13")};
    for (const Karbantarto::Tabla& t : Karbantarto::Tablak()) {
        e << QStringLiteral("lep") << QStringLiteral("allapot Index készítés: ") + t.fajl;
        // QMap::value gives an empty list for a table that has no entry, so a table without errors
        // adds no event.
        for (const QString& h : hibak.value(t.fajl))
            e << QStringLiteral("hiba ") + h;
    }
    // Errors not tied to a table come after the last table's step and before the closing message.
    for (const QString& h : vegen)
        e << QStringLiteral("hiba ") + h;
    // The run ends with the closing message, then an empty status and "alap". Here the status
    // comes before "alap"; VerzioEsemenyek has the two in the reverse order.
    e << QStringLiteral("uzenet Indexek újraépítése kész.") << QStringLiteral("allapot ")
      << QStringLiteral("alap");
    return e;
}

// The expected events of a version change that goes through: "max 16", the table-making status and
// 15 "lep" steps, then the done message, "alap" and an empty status. No error appears between
// them, so any reported problem makes the comparison fail.
QStringList VerzioEsemenyek() {
    QStringList e{QStringLiteral("max 16"), QStringLiteral("allapot Táblák létrehozása")};
    for (int i = 0; i < 15; ++i)
        e << QStringLiteral("lep");
    e << QStringLiteral("uzenet Verzióváltás kész") << QStringLiteral("alap")
      << QStringLiteral("allapot ");
    return e;
}

// Works on the file through the sqlite3 tool, outside the program's connection, to age or damage a
// folder before a run. QVERIFY2 returns only from this helper. The failure is recorded, but the
// calling test carries on after it.
void Futtat(const QString& fajl, const QString& sql) {
    bool ok = false;
    const QString ki = Teszt::Sqlite3Eszkoz(fajl, sql, &ok);
    QVERIFY2(ok, qPrintable(ki));
}

// A plain session on a database of the test server, beside the tool's: it
// sees only what the tool has committed, and makes nothing of the system's.
class Munkamenet {
public:
    // A UUID in the name keeps several sessions apart in Qt's registry of named connections, so a
    // test can hold two at once. setConnectOptions receives the server's connection string.
    explicit Munkamenet(const QString& szerver)
        : m_nev(QStringLiteral("munkamenet-") + QUuid::createUuid().toString(QUuid::Id128)) {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_nev);
        d.setConnectOptions(szerver);
        // A failed open only warns. Later statements then return errors, which the tests'
        // comparisons show, instead of stopping the test here.
        if (!d.open())
            qWarning("no session on the test server: %s", qPrintable(d.lastError().text()));
    }
    // The database handle is fetched without opening it and stays a temporary. That way no
    // QSqlDatabase copy is alive when removeDatabase drops the name from the registry.
    ~Munkamenet() {
        QSqlDatabase::database(m_nev, false).close();
        QSqlDatabase::removeDatabase(m_nev);
    }
    // Runs a statement: empty, or the server's error.
    QString futtat(const QString& sql) {
        // Success gives an empty string, so tests check a statement with QCOMPARE against
        // QString() and see the server's error text when it fails.
        QSqlQuery q(QSqlDatabase::database(m_nev, false));
        return q.exec(sql) ? QString() : q.lastError().text();
    }
    // The first column of every row; a failed statement gives its error.
    QStringList sorok(const QString& sql) {
        // A failed statement gives a single "<hiba> ..." item instead of an empty list. A
        // comparison with the expected rows then fails and shows the server's message.
        QSqlQuery q(QSqlDatabase::database(m_nev, false));
        if (!q.exec(sql))
            return {QStringLiteral("<hiba> ") + q.lastError().text()};
        QStringList l;
        while (q.next())
            l << q.value(0).toString();
        return l;
    }
    // Gives the first row's first column. A failed statement gives "<hiba> ...", and a statement
    // with no rows gives an empty list; both read as 0.
    int szam(const QString& sql) { return sorok(sql).value(0).toInt(); }

    // The other sessions on the same database.
    int masok() {
        // Counts the sessions on the same database other than this one. After the tool is killed,
        // a value of 1 means only the holding session is left besides the watcher.
        return szam(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = "
                                   "current_database() AND pid <> pg_backend_pid()"));
    }
    // What the system has made in the database and committed.
    QStringList sajatok() {
        // Lists the tables of the current schema, and the functions and collations whose names
        // begin with "pelvano". The test's own teszt_var and teszt_ratesz functions do not match,
        // so an empty list means the killed tool committed nothing.
        return sorok(QStringLiteral(
            "SELECT 'table ' || tablename FROM pg_tables WHERE schemaname = current_schema() "
            "UNION ALL SELECT 'function ' || proname FROM pg_proc WHERE proname LIKE 'pelvano%' "
            "UNION ALL SELECT 'collation ' || collname FROM pg_collation WHERE collname LIKE "
            "'pelvano%' ORDER BY 1"));
    }

private:
    // The registry name made in the constructor; the destructor closes and removes the connection
    // under it.
    QString m_nev;
};

} // namespace

// Each private slot is one test case. init gives every case a fresh data folder. cleanup removes
// it and requires that every message box recorded during the case was answered.
class TstKarbantartas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mappaSzoveg_data();
    void mappaSzoveg();
    void ujraepites_data();
    void ujraepites();
    void hianyzoTabla();
    void kulcsotSertoSorok();
    void futoPelvanoMellett();
    void pelvanoNemIndulKarbantartasKozben();
    void serultAdatbazis();
    void nemLetezoMappa();

    void verziovaltasJelenlegiMappan();
    void verziovaltasRegiMappan();
    void verziovaltasTervNelkul();
    void verziovaltasRevizioElott();

    void motoronUjraepites();
    void motoronHasznalatban();
    void nemEgyezoNyitottRekordok();
    void adatbazisLetrehozas();
    void szerverreEsVissza();
    void szerverreMegszakitva();
    void adatbazisLetrehozasMegszakitva();
    void ablak();
    void parancssor();
    void uresAdatbazisFajl_data();
    void uresAdatbazisFajl();

private:
    // A version change that finds everything there and changes nothing.
    void valtozatlanVerziovaltas();

    // Made anew in init and released in cleanup before the message check. m_fajl holds the path of
    // its database file, which the sqlite3 tool helpers work on directly.
    std::unique_ptr<Teszt::AdatMappa> m_mappa;
    QString m_fajl;
};

void TstKarbantartas::initTestCase() {
    if (Teszt::SzerverHianyzik())
        return;
}

// Message boxes are recorded from the start of each case. cleanup counts the unanswered ones and
// then turns recording off.
void TstKarbantartas::init() {
    UzenetTeszt::bekapcsol();
    m_mappa = std::make_unique<Teszt::AdatMappa>();
    m_fajl = m_mappa->adatFajl();
}

void TstKarbantartas::cleanup() {
    m_mappa.reset();
    QCOMPARE(UzenetTeszt::megvalaszolatlan(), 0);
    UzenetTeszt::kikapcsol();
}

// The rows show that MappaSzoveg removes exactly one trailing separator, of either kind.
// "/a/Data//" keeps one slash, a path without a separator is unchanged, and the root "/" is left
// as it is.
void TstKarbantartas::mappaSzoveg_data() {
    QTest::addColumn<QString>("doboz");
    QTest::addColumn<QString>("mappa");
    QTest::newRow("slash") << "/a/Data/"
                           << "/a/Data";
    QTest::newRow("backslash") << "C:\\Pelvano\\Data\\"
                               << "C:\\Pelvano\\Data";
    QTest::newRow("none") << "/a/Data"
                          << "/a/Data";
    QTest::newRow("only one is taken") << "/a/Data//"
                                       << "/a/Data/";
    QTest::newRow("root") << "/"
                          << "/";
}

void TstKarbantartas::mappaSzoveg() {
    QFETCH(QString, doboz);
    QFETCH(QString, mappa);
    QCOMPARE(Karbantarto::MappaSzoveg(doboz), mappa);
}

// The same rebuild is given the folder both as written and with a "/" at its end, and it must
// succeed both times.
void TstKarbantartas::ujraepites_data() {
    QTest::addColumn<QString>("vege");
    QTest::newRow("as written") << "";
    QTest::newRow("trailing separator") << "/";
}

void TstKarbantartas::ujraepites() {
    PELVANO_CSAK_BEAGYAZOTT();
    QFETCH(QString, vege);
    {
        // The connection exists only inside this block. That way it is out of the way before the
        // sqlite3 tool drops indexes and the maintenance tool rebuilds the file.
        Kapcsolat k(QStringLiteral("elo"));
        k.nyit(m_mappa->utvonal());
        // Keys 1–300 are given here. Deleting those above 200 leaves 200 rows whose highest key is
        // 200, while 300 was given. Likewise terv keeps only key 1 after key 2 was given, so the
        // checks below show whether the rebuild kept the counters.
        for (int i = 1; i <= 300; ++i)
            k.sql(QStringLiteral("INSERT INTO ugyfel (Ugyfel_nev) VALUES ('Ügyfél %1')").arg(i));
        k.sql(
            QStringLiteral("INSERT INTO terv (Tervszam, szur) VALUES ('T-1', 'N'), ('T-2', 'N')"));
        k.sql(QStringLiteral("INSERT INTO terv_sor (terv, sor, reszmuvelet, kiadni) VALUES "
                             "(1, 1, 'első', 'N'), (1, 2, 'második', 'N'), (2, 1, 'x', 'N')"));
        // The highest keys are deleted: they must never be given again.
        k.sql(QStringLiteral("DELETE FROM ugyfel WHERE Ugyfel > 200"));
        k.sql(QStringLiteral("DELETE FROM terv WHERE Terv = 2"));
    }
    // Indexes lost or damaged before: the run makes them again.
    Futtat(m_fajl, QStringLiteral("DROP INDEX idx_ugyfel_nev; DROP INDEX idx_tipus_nev;"));
    // The content is taken after the indexes are dropped, so the comparison after the run concerns
    // rows only. Indexes are checked separately against NevIndexek.
    const QString elotte = Tartalom(m_fajl);
    // The column list with its key places is taken before the run, so the rebuild must keep both
    // the column order and the (terv, sor) key.
    const QStringList sorOszlopok = Oszlopok(m_fajl, QStringLiteral("terv_sor"));

    Teszt::KijelzoNaplo n;
    Karbantarto karb(n);
    // vege adds nothing or a trailing "/", so both spellings of the folder must give the same
    // clean run and events.
    QVERIFY(karb.karbantartas(m_mappa->utvonal() + vege));
    QCOMPARE(n.esemenyek, KarbantartasEsemenyek());

    QCOMPARE(Tartalom(m_fajl), elotte);
    QCOMPARE(Indexek(m_fajl), NevIndexek);
    QCOMPARE(Oszlopok(m_fajl, QStringLiteral("terv_sor")), sorOszlopok);
    QCOMPARE(Oszlopok(m_fajl, QStringLiteral("terv_sor")).mid(0, 2),
             (QStringList{"terv:1", "sor:2"}));
    // integrity_check must answer "ok", and freelist_count must be 0: after the rebuild the file
    // holds no unused pages.
    QCOMPARE(Teszt::Sqlite3Eszkoz(m_fajl, QStringLiteral("PRAGMA integrity_check")),
             QStringLiteral("ok"));
    QCOMPARE(Teszt::Sqlite3Eszkoz(m_fajl, QStringLiteral("PRAGMA freelist_count")),
             QStringLiteral("0"));

    // Keys go on from the highest ever given; the width rule still holds;
    // the key refuses a duplicate line.
    Kapcsolat k(QStringLiteral("utana"));
    k.nyit(m_mappa->utvonal());
    // A 120-character name is stored. The check below reads its length back as 100, so the width
    // rule cuts it to the column's width rather than refusing it.
    k.sql(QStringLiteral("INSERT INTO ugyfel (Ugyfel_nev) VALUES ('%1')").arg(QString(120, 'a')));
    k.sql(QStringLiteral("INSERT INTO terv (Tervszam, szur) VALUES ('T-3', 'N')"));
    // The subquery picks the row with the highest key, so the length read belongs to the row just
    // inserted, and the key shows 301 rather than 201.
    QSqlQuery q = k.sql(QStringLiteral("SELECT max(Ugyfel), length(Ugyfel_nev) FROM ugyfel "
                                       "WHERE Ugyfel = (SELECT max(Ugyfel) FROM ugyfel)"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 301);
    QCOMPARE(q.value(1).toInt(), 100);
    q = k.sql(QStringLiteral("SELECT max(Terv) FROM terv"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 3);
    // Line (1, 1) already exists, so the rebuilt (terv, sor) key must make the insert throw
    // AdatbazisHiba.
    QVERIFY_THROWS_EXCEPTION(
        AdatbazisHiba, k.sql(QStringLiteral("INSERT INTO terv_sor (terv, sor) VALUES (1, 1)")));
}

void TstKarbantartas::hianyzoTabla() {
    PELVANO_CSAK_BEAGYAZOTT();
    // Dropping irsz makes its step fail. Dropping idx_ugyfel_nev too shows that the tables after
    // the failing one are still rebuilt.
    Futtat(m_fajl, QStringLiteral("DROP TABLE irsz; DROP INDEX idx_ugyfel_nev;"));
    Teszt::KijelzoNaplo n;
    Karbantarto karb(n);
    // The run reports failure, yet it goes through every table. The expected list puts irsz.DB's
    // three-line error (the file, the engine's situation sentence and its own text) right after
    // that table's step.
    QVERIFY(!karb.karbantartas(m_mappa->utvonal()));
    QCOMPARE(n.esemenyek, KarbantartasEsemenyek({{QStringLiteral("irsz.DB"),
                                                  {QStringLiteral("Ismeretlen hiba: irsz.DB\r\n") +
                                                   HelyzetMondat(MotorHelyzet::NincsTabla) +
                                                   QStringLiteral("\r\nno such table: irsz")}}}));
    // The tables after it were rebuilt.
    QCOMPARE(Indexek(m_fajl), NevIndexek);
}

void TstKarbantartas::kulcsotSertoSorok() {
    PELVANO_CSAK_BEAGYAZOTT();
    // A terv_sor of an older folder that never had its key, with a line twice.
    Futtat(m_fajl, QStringLiteral("DROP TABLE terv_sor; CREATE TABLE terv_sor (terv INTEGER, "
                                  "sor INTEGER, reszmuvelet CHAR(100)); INSERT INTO terv_sor "
                                  "VALUES (1, 1, 'a'), (1, 1, 'b'), (1, 2, 'c');"));
    // The content of the duplicated rows is taken now, so a failed rebuild can be shown to leave
    // them all in place.
    const QString elotte = Tartalom(m_fajl);
    Teszt::KijelzoNaplo n;
    Karbantarto karb(n);
    // The duplicate (1, 1) breaks the key while the rows are copied into the work table
    // pelvano_ujraepites. That is why the error names that table and the check below looks for
    // "ujraepites" among the tables.
    QVERIFY(!karb.karbantartas(m_mappa->utvonal()));
    QCOMPARE(n.hibak(), (QStringList{QStringLiteral(
                            "hiba Ismeretlen hiba: terv_sor.DB\r\nUNIQUE constraint failed: "
                            "pelvano_ujraepites.terv, pelvano_ujraepites.sor")}));
    // Nothing of the table was lost, nothing half-made is left.
    QCOMPARE(Tartalom(m_fajl), elotte);
    QVERIFY(!Teszt::Sqlite3Eszkoz(m_fajl, QStringLiteral(".tables")).contains("ujraepites"));
}

void TstKarbantartas::futoPelvanoMellett() {
    PELVANO_CSAK_BEAGYAZOTT();
    Futtat(m_fajl, QStringLiteral("DROP INDEX idx_ugyfel_nev;"));
    QProcess pelvano;
    // The helper process takes the folder's lock and prints "zarva". Waiting for that output makes
    // sure the lock is held before the tool runs.
    pelvano.start(Teszt::TesztProgram(QStringLiteral("helper_zar")), {m_mappa->utvonal()});
    QVERIFY(pelvano.waitForReadyRead(10000));
    QCOMPARE(Teszt::Sorok(pelvano.readAll()), QStringLiteral("zarva\n"));

    Teszt::KijelzoNaplo n;
    Karbantarto karb(n);
    // The trailing "/" shows the tool still names the file with one separator and native slashes.
    // Each table's step gets the same "cannot delete" message.
    QVERIFY(!karb.karbantartas(m_mappa->utvonal() + QStringLiteral("/")));
    const QString uzenet =
        QStringLiteral("A következő file nem törölhető, valószínüleg használatban "
                       "van:\r\n") +
        QDir::toNativeSeparators(m_mappa->utvonal() + "/pelvano.sqlite");
    QMap<QString, QStringList> hibak;
    for (const Karbantarto::Tabla& t : Karbantarto::Tablak())
        hibak[t.fajl] = QStringList{uzenet};
    QCOMPARE(n.esemenyek, KarbantartasEsemenyek(hibak));
    QVERIFY(!Indexek(m_fajl).contains(QStringLiteral("idx_ugyfel_nev"))); // untouched

    // A Pelvano that crashed leaves no lock behind.
    pelvano.kill();
    QVERIFY(pelvano.waitForFinished(10000));
    Teszt::KijelzoNaplo n2;
    Karbantarto karb2(n2);
    QVERIFY(karb2.karbantartas(m_mappa->utvonal()));
    QCOMPARE(Indexek(m_fajl), NevIndexek);
}

void TstKarbantartas::pelvanoNemIndulKarbantartasKozben() {
    // Runs on both engines. The tool's exclusive lock must keep the main window from starting,
    // with a Hungarian message box naming the cause.
    Teszt::ProgramKornyezet prog;
    AdatZar eszkoz;
    QCOMPARE(eszkoz.zar(prog.forras(), AdatZar::Mod::Kizarolagos), AdatZar::Eredmeny::Kesz);
    Tfrm_Main fo;
    QVERIFY(!fo.Inditas());
    QCOMPARE(UzenetTeszt::ablakok().value(0).szoveg,
             QStringLiteral("Adatbázis megnyitása sikertelen\r\nA karbantartó program dolgozik "
                            "az adatbázison."));
    eszkoz.felold();
    // The recorded box is cleared, so the check at the end covers only the starts made after the
    // lock was released.
    UzenetTeszt::torol();
    Tfrm_Main fo2;
    QVERIFY(fo2.Inditas());
    // Two copies of Pelvano share the folder.
    Tfrm_Main fo3;
    // fo2 is still alive while fo3 starts. The program's own hold on the data is shared, so two
    // copies start without any message box.
    QVERIFY(fo3.Inditas());
    QCOMPARE(UzenetTeszt::ablakok(), {});
}

void TstKarbantartas::serultAdatbazis() {
    PELVANO_CSAK_BEAGYAZOTT();
    // A page of the issue log (a table the maintenance does not rebuild)
    // is overwritten.
    {
        Kapcsolat k(QStringLiteral("elo"));
        k.nyit(m_mappa->utvonal());
        // 400 rows, each with a 60-character note, make tervkiad span many pages, so its root page
        // becomes an interior page.
        for (int i = 0; i < 400; ++i)
            k.sql(QStringLiteral("INSERT INTO tervkiad (terv, sor, kinek, megjegyzes) VALUES "
                                 "(1, 1, 'valaki', '%1')")
                      .arg(QString(60, QLatin1Char('m'))));
    }
    const int lap = Teszt::Sqlite3Eszkoz(m_fajl, QStringLiteral("SELECT rootpage FROM "
                                                                "sqlite_master WHERE "
                                                                "name='tervkiad'"))
                        .toInt();
    // The root page must be above 1, because page 1 of an SQLite file holds the schema itself.
    QVERIFY(lap > 1);
    {
        QFile f(m_fajl);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The root page of a table this large is an interior page: its
        // child pointers now point nowhere.
        QVERIFY(f.seek(qint64(lap - 1) * 4096 + 12));
        f.write(QByteArray(64, '\xff'));
    }
    Teszt::KijelzoNaplo n;
    Karbantarto karb(n);
    // A damaged page must give exactly one "database damaged" error, and the run must still reach
    // its closing message, which the index check below orders against.
    QVERIFY(!karb.karbantartas(m_mappa->utvonal()));
    const QStringList hibak = n.hibak();
    QCOMPARE(hibak.size(), 1);
    QVERIFY2(hibak.at(0).startsWith(QStringLiteral("hiba Az adatbázis sérült:\r\n")),
             qPrintable(hibak.at(0)));
    // Shown before the closing message.
    QVERIFY(n.esemenyek.indexOf(hibak.at(0)) <
            n.esemenyek.indexOf(QStringLiteral("uzenet Indexek újraépítése kész.")));
}

void TstKarbantartas::nemLetezoMappa() {
    Teszt::KijelzoNaplo n;
    Karbantarto karb(n);
    // A missing subfolder and an empty folder name each give one "Nem létező adatbázis mappa."
    // error and return false; neither throws.
    QVERIFY(!karb.karbantartas(m_mappa->utvonal() + QStringLiteral("/nincs")));
    QVERIFY(!karb.verziovaltas(QString()));
    QCOMPARE(n.esemenyek,
             (QStringList{"hiba Nem létező adatbázis mappa.", "hiba Nem létező adatbázis mappa."}));
}

void TstKarbantartas::valtozatlanVerziovaltas() {
    // The schema and the content are taken before the run. An unchanged run must match both, as
    // well as the plain list of version-change events.
    const QString sema = SemaSzoveg(m_fajl);
    const QString tartalom = Tartalom(m_fajl);
    Teszt::KijelzoNaplo n;
    Karbantarto karb(n);
    QVERIFY(karb.verziovaltas(m_mappa->utvonal()));
    QCOMPARE(n.esemenyek, VerzioEsemenyek());
    QCOMPARE(SemaSzoveg(m_fajl), sema);
    QCOMPARE(Tartalom(m_fajl), tartalom);
}

void TstKarbantartas::verziovaltasJelenlegiMappan() {
    PELVANO_CSAK_BEAGYAZOTT();
    valtozatlanVerziovaltas();
}

void TstKarbantartas::verziovaltasRegiMappan() {
    PELVANO_CSAK_BEAGYAZOTT();
    // An older folder: terv without the six later columns, no terv_sor,
    // no szakag, and master lists in other letter cases.
    Futtat(m_fajl,
           QStringLiteral("DROP TABLE terv_sor; DROP TABLE szakag; DROP TABLE terv; "
                          "CREATE TABLE terv (Terv INTEGER PRIMARY KEY AUTOINCREMENT, "
                          "Tervszam CHAR(20), Cim CHAR(100), szur CHAR(1)); "
                          "INSERT INTO terv (Tervszam, Cim) VALUES ('R-1', 'régi terv'); "
                          "ALTER TABLE tervezo RENAME TO TERVEZO_X; ALTER TABLE TERVEZO_X RENAME "
                          "TO TerVezo; INSERT INTO TerVezo (tervezo_nev) VALUES ('Kovács');"));
    Teszt::KijelzoNaplo n;
    Karbantarto karb(n);
    // The old folder must give exactly the same events as a current one. Making the missing tables
    // and columns reports no extra step or message.
    QVERIFY(karb.verziovaltas(m_mappa->utvonal()));
    QCOMPARE(n.esemenyek, VerzioEsemenyek());

    const QStringList sorOszlopok = Oszlopok(m_fajl, QStringLiteral("terv_sor"));
    // The added kiadni and tervkiad columns are outside the key. The key stays on (terv, sor),
    // which the next check confirms.
    QVERIFY2(sorOszlopok.contains(QStringLiteral("kiadni:0")), qPrintable(sorOszlopok.join(',')));
    QVERIFY(sorOszlopok.contains(QStringLiteral("tervkiad:0")));
    QCOMPARE(sorOszlopok.mid(0, 2), (QStringList{"terv:1", "sor:2"}));
    // The four old columns keep their places, and the six later ones are appended after them in a
    // fixed order.
    QCOMPARE(Oszlopok(m_fajl, QStringLiteral("terv")),
             (QStringList{"Terv:1", "Tervszam:0", "Cim:0", "szur:0", "datum:0", "tervezo:0",
                          "szakag:0", "tervjel:0", "tervfajta:0", "tervszakasz:0"}));
    QVERIFY(Teszt::Sqlite3Eszkoz(m_fajl, QStringLiteral(".tables")).contains("szakag"));
    // The table in another case counted as there: not made again, its row kept.
    QCOMPARE(Teszt::Sqlite3Eszkoz(m_fajl, QStringLiteral("SELECT name || '|' || "
                                                         "(SELECT tervezo_nev FROM TerVezo) "
                                                         "FROM sqlite_master WHERE "
                                                         "lower(name)='tervezo'")),
             QStringLiteral("TerVezo|Kovács"));
    // The old plan's row is kept. Its new datum column is empty, which the query reads as 1 for
    // "IS NULL".
    QCOMPARE(Teszt::Sqlite3Eszkoz(m_fajl, QStringLiteral("SELECT Tervszam, Cim, datum IS NULL "
                                                         "FROM terv")),
             QStringLiteral("R-1|régi terv|1"));

    // A line of the new terv_sor can be issued and taken back: its log key
    // is stored. The width rule holds for the new columns.
    Kapcsolat k(QStringLiteral("utana"));
    k.nyit(m_mappa->utvonal());
    // 'NEM' is stored as 'N', since the width rule cuts it to one character, and the log key 7 is
    // kept. The check reads back "N|7".
    k.sql(QStringLiteral("INSERT INTO terv_sor (terv, sor, kiadni) VALUES (1, 1, 'NEM')"));
    k.sql(QStringLiteral("UPDATE terv_sor SET tervkiad = 7, tbent = 'N' WHERE terv = 1"));
    QCOMPARE(Teszt::Sqlite3Eszkoz(m_fajl, QStringLiteral("SELECT kiadni, tervkiad FROM terv_sor")),
             QStringLiteral("N|7"));

    // A second run changes nothing.
    valtozatlanVerziovaltas();
}

void TstKarbantartas::verziovaltasTervNelkul() {
    PELVANO_CSAK_BEAGYAZOTT();
    // The folder loses terv, terv_sor's kiadni column and the two length triggers of terv_sor, and
    // gains two lines. The version change must fill kiadni and then fail on the missing terv.
    Futtat(m_fajl, QStringLiteral("DROP TABLE terv; DROP TRIGGER pelvano_hossz_beszur_terv_sor; "
                                  "DROP TRIGGER pelvano_hossz_modosit_terv_sor; "
                                  "ALTER TABLE terv_sor DROP COLUMN kiadni; "
                                  "INSERT INTO terv_sor (terv, sor) VALUES (1, 1), (1, 2);"));
    Teszt::KijelzoNaplo n;
    Karbantarto karb(n);
    // The run throws AdatbazisHiba instead of returning false, and the done message never appears.
    QVERIFY_THROWS_EXCEPTION(AdatbazisHiba, karb.verziovaltas(m_mappa->utvonal()));
    QVERIFY(!n.esemenyek.contains(QStringLiteral("uzenet Verzióváltás kész")));
    // What ran before stays done: every line has kiadni 'N'.
    QCOMPARE(Teszt::Sqlite3Eszkoz(m_fajl, QStringLiteral("SELECT group_concat(kiadni) FROM "
                                                         "terv_sor")),
             QStringLiteral("N,N"));
    // A second run on the same folder fails at the same place. Its message joins the engine's
    // situation sentence and the engine's own text with "\r\n".
    try {
        Teszt::KijelzoNaplo n2;
        Karbantarto(n2).verziovaltas(m_mappa->utvonal());
        QFAIL("no error");
    } catch (const AdatbazisHiba& h) {
        QCOMPARE(h.uzenet(), HelyzetMondat(MotorHelyzet::NincsTabla) +
                                 QStringLiteral("\r\nno such table: terv.DB"));
    }
}

void TstKarbantartas::verziovaltasRevizioElott() {
    // A folder (or server database) of the structure before revisions, on
    // the engine of the run: lines and issue records without their
    // revision columns, no history table, no index of the open records.
    const Adatforras forras = m_mappa->forras();
    Kapcsolat k(QStringLiteral("elo"));
    k.nyit(forras);
    k.sql(QStringLiteral("INSERT INTO terv (Terv, Tervszam, Cim, szur) VALUES (1, 'T-01', 'Ház', "
                         "'N'), (2, 'T-02', NULL, 'N')"));
    k.sql(QStringLiteral("INSERT INTO terv_sor (terv, sor, reszmuvelet, rajzszam, tbent, lbent, "
                         "tervkiad, kiadni) VALUES (1, 1, 'alaprajz', 'R-1', 'N', 'I', 1, 'N'), "
                         "(1, 2, 'metszet', NULL, 'I', 'I', NULL, 'I'), (2, 1, 'homlokzat', "
                         "'R-9', 'I', 'N', 2, 'N')"));
    k.sql(QStringLiteral("INSERT INTO tervkiad (terv, sor, dat_kiad, kint, kinek, ezterv, "
                         "engedelyezo) VALUES (1, 1, '2024-03-05', 'I', 'Kiss', 'T', 'Főnök'), "
                         "(2, 1, '2024-03-06', 'I', 'Nagy', 'L', NULL), (1, 2, '2023-01-01', "
                         "'N', 'Kiss', 'T', NULL)"));
    if (forras.szerveren()) {
        k.sql(QStringLiteral("ALTER TABLE terv_sor DROP COLUMN revizio"));
        k.sql(QStringLiteral("ALTER TABLE tervkiad DROP COLUMN revizio"));
        k.sql(QStringLiteral("DROP TABLE terv_sor_rev"));
        k.sql(QStringLiteral("DROP INDEX idx_tervkiad_kint"));
        // On the server the connection is closed only after the drops, so the later nyit starts a
        // fresh session.
        k.zar();
    } else {
        // On the embedded engine the connection is closed before the sqlite3 tool changes the
        // file, so the program's connection is not open on it during the change.
        k.zar();
        Futtat(m_fajl, QStringLiteral("DROP TRIGGER pelvano_hossz_beszur_terv_sor; "
                                      "DROP TRIGGER pelvano_hossz_modosit_terv_sor; "
                                      "DROP TRIGGER pelvano_hossz_beszur_tervkiad; "
                                      "DROP TRIGGER pelvano_hossz_modosit_tervkiad; "
                                      "ALTER TABLE terv_sor DROP COLUMN revizio; "
                                      "ALTER TABLE tervkiad DROP COLUMN revizio; "
                                      "DROP TABLE terv_sor_rev; DROP INDEX idx_tervkiad_kint;"));
    }
    k.nyit(forras);
    // Before the run, the old structure is confirmed: no revizio column and no history table.
    QVERIFY(!k.oszlopok(QStringLiteral("terv_sor.DB")).contains(QStringLiteral("revizio")));
    QVERIFY(k.tablaNev(QStringLiteral("terv_sor_rev")).isEmpty());
    // What is there, every column of the schema (a missing one read as
    // empty) and every table (a missing one read as empty).
    const QStringList elotte = Teszt::Tartalom(k);
    k.zar();

    // The second pass runs on an already changed database. It must give the same events and leave
    // the content equal, so the change can be repeated.
    for (int futas = 1; futas <= 2; ++futas) {
        Teszt::KijelzoNaplo n;
        Karbantarto karb(n);
        // The tool is given the same server and folder as the source the connection used.
        karb.setSzerver(forras.szerver);
        QVERIFY(karb.verziovaltas(forras.mappa));
        QCOMPARE(n.esemenyek, VerzioEsemenyek());
        k.nyit(forras);
        for (const char* t : {"terv_sor.DB", "tervkiad.DB"})
            QVERIFY2(k.oszlopok(QString::fromLatin1(t))
                         .contains(QStringLiteral("revizio"), Qt::CaseInsensitive),
                     t);
        QVERIFY(!k.tablaNev(QStringLiteral("terv_sor_rev")).isEmpty());
        QCOMPARE(Teszt::NevIndexek(k), NevIndexek);
        // Nothing invented: every record as it was, the revisions empty.
        QCOMPARE(Teszt::Tartalom(k), elotte);
        k.zar();
    }

    // The register works on it: a new revision of a line that is out makes
    // its copy superseded.
    k.nyit(forras);
    Revizio::Uj(k, 1, {1}, {QStringLiteral("A"), QDate(2025, 1, 2), {}, QStringLiteral("anna")});
    QCOMPARE(Revizio::Tortenet(k, 1, 1).size(), 1);
    QCOMPARE(Teszt::Szam(k, QStringLiteral("SELECT count(*) FROM tervkiad WHERE kint = 'I' AND "
                                           "revizio IS NULL")),
             2);
}

void TstKarbantartas::motoronUjraepites() {
    // On the engine of the run, through the connection alone.
    const Adatforras forras = m_mappa->forras();
    Kapcsolat k(QStringLiteral("elo"));
    k.nyit(forras);
    // Keys 1–30 are given, and those above 20 are deleted. A new customer must get key 31, not 21.
    for (int i = 1; i <= 30; ++i)
        k.sql(QStringLiteral("INSERT INTO ugyfel (Ugyfel_nev) VALUES ('Ügyfél %1')").arg(i));
    k.sql(QStringLiteral("INSERT INTO terv_sor (terv, sor, reszmuvelet) VALUES (1, 1, 'a'), "
                         "(1, 2, 'b')"));
    k.sql(QStringLiteral("DELETE FROM ugyfel WHERE Ugyfel > 20"));
    k.sql(QStringLiteral("DROP INDEX idx_ugyfel_nev"));
    // The revision history with its highest key deleted and its index lost.
    k.sql(QStringLiteral("INSERT INTO terv_sor_rev (terv, sor, revizio) VALUES (1, 1, 'A'), "
                         "(1, 1, 'B'), (1, 2, 'A')"));
    k.sql(QStringLiteral("DELETE FROM terv_sor_rev WHERE terv_sor_rev = 3"));
    k.sql(QStringLiteral("DROP INDEX idx_terv_sor_rev_sor"));
    const QStringList elotte = Teszt::Tartalom(k);
    k.zar();

    Teszt::KijelzoNaplo n;
    Karbantarto karb(n);
    karb.setSzerver(forras.szerver);
    // The rebuild runs with the connection closed and must report no error on either engine.
    QVERIFY(karb.karbantartas(forras.mappa));
    QCOMPARE(n.esemenyek, KarbantartasEsemenyek());

    k.nyit(forras);
    QCOMPARE(Teszt::NevIndexek(k), NevIndexek);
    QCOMPARE(Teszt::Tartalom(k), elotte);
    k.sql(QStringLiteral("INSERT INTO terv_sor_rev (terv, sor, revizio) VALUES (1, 2, 'B')"));
    QCOMPARE(Teszt::Szam(k, QStringLiteral("SELECT max(terv_sor_rev) FROM terv_sor_rev")), 4);
    // A 120-character name comes back as 100 characters with key 31, so both the counter and the
    // width rule survive the rebuild.
    k.sql(QStringLiteral("INSERT INTO ugyfel (Ugyfel_nev) VALUES ('%1')").arg(QString(120, 'a')));
    QCOMPARE(Teszt::Szam(k, QStringLiteral("SELECT max(Ugyfel) FROM ugyfel")), 31);
    QCOMPARE(Teszt::Szam(k, QStringLiteral("SELECT length(Ugyfel_nev) FROM ugyfel WHERE "
                                           "Ugyfel = 31")),
             100);
    QCOMPARE(Teszt::Szam(k, QStringLiteral("SELECT count(*) FROM terv_sor")), 2);
    // The table still holds two lines, and the (terv, sor) key refuses a second (1, 1).
    QVERIFY_THROWS_EXCEPTION(
        AdatbazisHiba, k.sql(QStringLiteral("INSERT INTO terv_sor (terv, sor) VALUES (1, 1)")));
}

void TstKarbantartas::motoronHasznalatban() {
    // A running Pelvano holds the data: no table is touched, each step says
    // so, naming the database; once it has gone, the run goes through.
    const Adatforras forras = m_mappa->forras();
    {
        Kapcsolat k(QStringLiteral("elo"));
        k.nyit(forras);
        k.sql(QStringLiteral("DROP INDEX idx_ugyfel_nev"));
    }
    // A shared AdatZar lock stands for a running Pelvano holding the data. The tool must then
    // touch no table.
    auto pelvano = std::make_unique<AdatZar>();
    QCOMPARE(pelvano->zar(forras, AdatZar::Mod::Megosztott), AdatZar::Eredmeny::Kesz);
    Teszt::KijelzoNaplo n;
    Karbantarto karb(n);
    karb.setSzerver(forras.szerver);
    QVERIFY(!karb.karbantartas(forras.mappa));
    // The "cannot delete" message names the server's connection string on the server engine, and
    // the native path of pelvano.sqlite on the embedded one.
    const QString nev =
        forras.szerveren()
            ? forras.szerver
            : QDir::toNativeSeparators(forras.mappa + QStringLiteral("/pelvano.sqlite"));
    QMap<QString, QStringList> hibak;
    for (const Karbantarto::Tabla& t : Karbantarto::Tablak())
        hibak[t.fajl] = QStringList{
            QStringLiteral("A következő file nem törölhető, valószínüleg használatban van:\r\n") +
            nev};
    QCOMPARE(n.esemenyek, KarbantartasEsemenyek(hibak));
    {
        Kapcsolat k(QStringLiteral("nez"));
        k.nyit(forras);
        QVERIFY(!Teszt::NevIndexek(k).contains(QStringLiteral("idx_ugyfel_nev")));
    }
    // Releasing the lock lets a new run rebuild the index that was dropped earlier.
    pelvano.reset();
    Teszt::KijelzoNaplo n2;
    Karbantarto karb2(n2);
    karb2.setSzerver(forras.szerver);
    QVERIFY(karb2.karbantartas(forras.mappa));
    Kapcsolat k(QStringLiteral("utana"));
    k.nyit(forras);
    QCOMPARE(Teszt::NevIndexek(k), NevIndexek);
}

void TstKarbantartas::nemEgyezoNyitottRekordok() {
    // Open issue records that no line is out with are listed after the
    // rebuild, each with why; none of them is changed.
    const Adatforras forras = m_mappa->forras();
    Kapcsolat k(QStringLiteral("elo"));
    k.nyit(forras);
    k.sql(QStringLiteral("INSERT INTO terv (Terv, Tervszam) VALUES (1, 'T-01')"));
    // Line (1, 1) has its drawing out with record 10. Line (1, 2) has its drawing in, and its
    // correspondence copy out with record 16.
    k.sql(QStringLiteral("INSERT INTO terv_sor (terv, sor, tbent, lbent, tervkiad) VALUES "
                         "(1, 1, 'N', 'I', 10), (1, 2, 'I', 'N', 16)"));
    // Record 10 and record 16 match their lines, and record 14 is closed, so none of those three
    // is listed. Records 9, 11, 12 and 13 are listed: the line is out with another record, the
    // line is in, the line does not exist, and the plan does not exist.
    k.sql(QStringLiteral(
        "INSERT INTO tervkiad (tervkiad, terv, sor, dat_kiad, dat_vissza, kint, kinek, ezterv) "
        "VALUES (9, 1, 1, '2026-10-01', NULL, 'I', 'Régi', 'T'), "
        "(10, 1, 1, '2026-10-02', NULL, 'I', 'Fehér Judit', 'T'), "
        "(11, 1, 2, '2026-10-03', NULL, 'I', 'Bakó Gergely', 'T'), "
        "(12, 1, 5, '2026-10-04', NULL, 'I', '', 'L'), "
        "(13, 7, 1, '2026-10-05', NULL, 'I', 'Kiss Ádám', 'T'), "
        "(14, 1, 5, '2026-10-06', '2026-10-07', 'N', 'Vissza', 'T'), "
        "(16, 1, 2, '2026-10-08', NULL, 'I', 'Szabó Éva', 'L')"));
    const QList<QMap<QString, QVariant>> elotte =
        Teszt::Rekordok(k, QStringLiteral("SELECT * FROM tervkiad ORDER BY tervkiad"));
    k.zar();

    Teszt::KijelzoNaplo n;
    Karbantarto karb(n);
    karb.setSzerver(forras.szerver);
    QVERIFY(karb.karbantartas(forras.mappa));
    // Dates in the listing use the locale's short format, so the expected text follows the
    // machine's locale.
    const auto nap = [](int d) {
        return QLocale().toString(QDate(2026, 10, d), QLocale::ShortFormat);
    };
    QStringList vart = KarbantartasEsemenyek();
    // The listing is one message, placed just before the closing message. Keys are padded to five
    // digits, line numbers to two, and an empty recipient is shown as "(nincs megadva)".
    vart.insert(vart.indexOf(QStringLiteral("uzenet Indexek újraépítése kész.")),
                QStringLiteral("uzenet A kiadási naplóban 4 nyitott kiadás egyik sorral sem "
                               "egyezik (a karbantartás nem változtatta meg őket):\r\n"
                               "00009 – T-01, 01. sor, tervrajz, Régi, %1: a sor egy másik "
                               "kiadással van kint\r\n"
                               "00011 – T-01, 02. sor, tervrajz, Bakó Gergely, %2: a sor bent "
                               "van\r\n"
                               "00012 – T-01, 05. sor, levelezés, (nincs megadva), %3: nincs "
                               "ilyen sor\r\n"
                               "00013 – (törölt terv), 01. sor, tervrajz, Kiss Ádám, %4: a terve "
                               "nincs meg")
                    .arg(nap(1), nap(3), nap(4), nap(5)));
    QCOMPARE(n.esemenyek, vart);
    k.nyit(forras);
    // Every issue record, each column included, must equal the snapshot taken before the run: the
    // listing changes nothing.
    QCOMPARE(Teszt::Rekordok(k, QStringLiteral("SELECT * FROM tervkiad ORDER BY tervkiad")),
             elotte);
}

void TstKarbantartas::adatbazisLetrehozas() {
    if (!Teszt::SzerverMotoron())
        QSKIP("a server's database: the server variant");
    // An empty database: built with the delivered records; a second run
    // changes nothing and says so.
    Teszt::SzerverAdatbazis ures;
    // The tool is run as a separate process, so its output streams and exit code are checked as a
    // user would see them.
    const QString program = QStringLiteral(PELVANO_BIN_DIR "/Pelvano_Upd");
    QProcess p;
    p.start(program,
            {QStringLiteral("--server"), ures.szerver(), QStringLiteral("--adatbazis-letrehozas")});
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(Teszt::Sorok(p.readAllStandardError()), QString());
    QCOMPARE(Teszt::Sorok(p.readAllStandardOutput()), QStringLiteral("Az adatbázis elkészült.\n"));
    QCOMPARE(p.exitCode(), 0);
    {
        Kapcsolat k(QStringLiteral("uj"));
        k.nyit(Adatforras{QString(), ures.szerver()});
        // The new database must have 15 tables, the delivered postal codes, one row each in
        // beallit and tulajdonos, and a rendszergazda user with both flags set.
        QCOMPARE(k.tablak().size(), 15);
        QCOMPARE(Teszt::Szam(k, QStringLiteral("SELECT count(*) FROM irsz")), 3574);
        QCOMPARE(Teszt::Szam(k, QStringLiteral("SELECT count(*) FROM beallit")), 1);
        QCOMPARE(Teszt::Szam(k, QStringLiteral("SELECT count(*) FROM tulajdonos")), 1);
        QCOMPARE(Teszt::Rekord(k,
                               QStringLiteral("SELECT * FROM felhasznalo WHERE felhasznalo = "
                                              "'rendszergazda'"),
                               {QStringLiteral("rendszergazda"), QStringLiteral("iras")}),
                 (QStringList{"rendszergazda=I", "iras=I"}));
        QCOMPARE(Teszt::NevIndexek(k), NevIndexek);
        // One extra postal code is added, so the refused second run can be shown to have kept it:
        // the count must be 3575, not 3574.
        k.sql(QStringLiteral("INSERT INTO irsz (id, irsz, varos) VALUES (99999, '0000', 'x')"));
    }
    p.start(program,
            {QStringLiteral("--server"), ures.szerver(), QStringLiteral("--adatbazis-letrehozas")});
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(Teszt::Sorok(p.readAllStandardError()),
             QStringLiteral("Hiba: Az adatbázisban már vannak a Pelvano táblái; nem változott "
                            "semmi.\n"));
    Kapcsolat k(QStringLiteral("marad"));
    k.nyit(Adatforras{QString(), ures.szerver()});
    QCOMPARE(Teszt::Szam(k, QStringLiteral("SELECT count(*) FROM irsz")), 3575);

    // A server nobody listens on: the server's words, exit code 1.
    QTemporaryDir senki;
    // A host beginning with "/" is a socket folder to the PostgreSQL client. An empty temporary
    // folder with port 1 has nobody listening, and the server's error must name that folder.
    p.start(program, {QStringLiteral("--server"),
                      QStringLiteral("host=%1 port=1 dbname=x").arg(senki.path()),
                      QStringLiteral("--adatbazis-letrehozas")});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 1);
    const QString hiba = Teszt::Sorok(p.readAllStandardError());
    QVERIFY2(hiba.startsWith(QStringLiteral("Hiba: Adatbázis létrehozása sikertelen\n")) &&
                 hiba.contains(senki.path()),
             qPrintable(hiba));
}

void TstKarbantartas::szerverreEsVissza() {
    if (!Teszt::SzerverMotoron())
        QSKIP("a server's database: the server variant");
    // A data folder of the embedded engine with records of every kind:
    // accents, long texts, dates, nulls, deleted highest keys.
    QTemporaryDir mappa;
    Adatmappa::Keszit(mappa.path(), Teszt::IrszCsv());
    {
        Kapcsolat k(QStringLiteral("iroda"));
        k.nyit(mappa.path());
        // 12 customers are inserted through a bound parameter, and those above 10 are deleted, so
        // the highest key given (12) differs from the highest key held (10).
        for (int i = 1; i <= 12; ++i)
            k.sql(QStringLiteral("INSERT INTO ugyfel (Ugyfel_nev, Cim_irsz) VALUES (:n, '7400')"),
                  {{QStringLiteral("n"), QStringLiteral("Ügyfél Őrház %1").arg(i)}});
        k.sql(QStringLiteral("DELETE FROM ugyfel WHERE Ugyfel > 10"));
        k.sql(QStringLiteral("INSERT INTO terv (Tervszam, Cim, Ugyfel, datum, Megjegyzes, szur) "
                             "VALUES ('T-1', 'Árvíztűrő tükörfúrógép', 3, '2024-02-29', "
                             "'két\nsor', 'I'), ('T-2', NULL, NULL, NULL, NULL, 'N')"));
        k.sql(QStringLiteral("INSERT INTO terv_sor (terv, sor, reszmuvelet, dat_tkiad, tkiadva, "
                             "tbent, lbent, kiadni) VALUES (1, 1, 'alaprajz', '2024-03-05', "
                             "'Kiss', 'N', 'I', 'N'), (1, 2, 'metszet', NULL, NULL, 'I', 'I', "
                             "'N')"));
        k.sql(QStringLiteral("INSERT INTO tervkiad (terv, sor, dat_kiad, kint, kinek, ezterv) "
                             "VALUES (1, 1, '2024-03-05', 'I', 'Kiss', 'T')"));
        k.sql(QStringLiteral("INSERT INTO naplo (felhasznalo, datum) VALUES ('anna', "
                             "'2024-03-05 10:11:12')"));
        // Revisions: the line's, the copy's that went out, the history with
        // its highest key deleted.
        Revizio::Uj(k, 1, {1},
                    {QStringLiteral("A"), QDate(2024, 3, 1), QStringLiteral("első"),
                     QStringLiteral("anna")});
        k.sql(QStringLiteral("UPDATE tervkiad SET revizio = 'A' WHERE terv = 1"));
        Revizio::Uj(k, 1, {1, 2},
                    {QStringLiteral("B"), QDate(2024, 3, 9), QStringLiteral("új ív"),
                     QStringLiteral("béla")});
        Revizio::Uj(k, 1, {2}, {QStringLiteral("C"), QDate(2024, 3, 10), {}, {}});
        k.sql(QStringLiteral("DELETE FROM terv_sor_rev WHERE terv_sor_rev = 4"));
        // A column and a table the office made by hand go over too.
        k.sql(QStringLiteral("ALTER TABLE terv ADD Sajat CHAR(10)"));
        k.sql(QStringLiteral("UPDATE terv SET Sajat = 'saját' WHERE Terv = 1"));
        k.sql(QStringLiteral("CREATE TABLE Jegyzet (Sorszam INT, Szoveg CHAR(30), Osszeg DOUBLE, "
                             "Kep BLOB, Kesz BOOLEAN)"));
        k.sql(QStringLiteral("INSERT INTO Jegyzet VALUES (1, 'Ünnepi zárás', 12.5, X'414200', 1), "
                             "(2, NULL, NULL, NULL, NULL), (3, 'nyitott', 0, NULL, FALSE)"));
    }
    // The data file's hash is taken before the move, so the move can be shown to have only read
    // the folder.
    const QByteArray mappaElotte = Teszt::FajlHash(SqliteMotor::AdatFajl(mappa.path()));
    Teszt::SzerverAdatbazis szerver;
    const QString program = QStringLiteral(PELVANO_BIN_DIR "/Pelvano_Upd");
    QProcess p;
    p.start(program, {QStringLiteral("--server"), szerver.szerver(), QStringLiteral("--szerverre"),
                      mappa.path()});
    QVERIFY(p.waitForFinished(180000));
    QCOMPARE(Teszt::Sorok(p.readAllStandardError()), QString());
    const QString ki = Teszt::Sorok(p.readAllStandardOutput());
    QCOMPARE(p.exitCode(), 0);
    QVERIFY2(ki.contains(QStringLiteral("Áttöltés kész.\nterv: 2 rekord\nterv_sor: 2 rekord\n")),
             qPrintable(ki));
    QVERIFY2(ki.contains(QStringLiteral("\nirsz: 3574 rekord\n")), qPrintable(ki));
    QVERIFY2(ki.contains(QStringLiteral("\nJegyzet: 3 rekord\n")), qPrintable(ki));
    // The folder was only read.
    QCOMPARE(Teszt::FajlHash(SqliteMotor::AdatFajl(mappa.path())), mappaElotte);

    // Value by value the same; the key counters went over.
    Kapcsolat regi(QStringLiteral("regi"));
    regi.nyit(mappa.path());
    Kapcsolat uj(QStringLiteral("uj"));
    // The move must leave the old folder and the new server database with equal Teszt::Tartalom
    // lists. The blob's trailing zero byte is kept, and a text with a line break survives too.
    uj.nyit(Adatforras{mappa.path(), szerver.szerver()});
    const QStringList tartalom = Teszt::Tartalom(regi);
    QVERIFY(tartalom.contains(QStringLiteral("AB") + QChar(0) +
                              QStringLiteral("|1|12.5|1|Ünnepi zárás")));
    // The history row of line 1 at B and the lines' marks are in it.
    QVERIFY(std::any_of(tartalom.cbegin(), tartalom.cend(), [](const QString& s) {
        return s.startsWith(QStringLiteral("2|1|1|B|2024-03-09|új ív|béla|"));
    }));
    QVERIFY(std::any_of(tartalom.cbegin(), tartalom.cend(), [](const QString& s) {
        return s.startsWith(QStringLiteral("1|2|metszet|")) && s.endsWith(QStringLiteral("|N|C"));
    }));
    QCOMPARE(Teszt::Tartalom(uj), tartalom);
    QCOMPARE(ElavultPeldanyok::Olvas(uj).size(), 1);
    uj.sql(QStringLiteral("INSERT INTO terv_sor_rev (terv, sor, revizio) VALUES (1, 2, 'D')"));
    // Keys 1–4 were given and 4 was deleted, so the server's counter gives 5. The row is then
    // deleted again, so the archive below holds the same content as before.
    QCOMPARE(Teszt::Szam(uj, QStringLiteral("SELECT max(terv_sor_rev) FROM terv_sor_rev")), 5);
    uj.sql(QStringLiteral("DELETE FROM terv_sor_rev WHERE terv_sor_rev = 5"));
    // Truth values are the server's own.
    QCOMPARE(Teszt::Szam(uj, QStringLiteral("SELECT sum(Sorszam) FROM Jegyzet WHERE Kesz")), 1);
    QCOMPARE(Teszt::Szam(uj, QStringLiteral("SELECT sum(Sorszam) FROM Jegyzet WHERE NOT Kesz")), 3);
    QCOMPARE(Teszt::NevIndexek(uj), NevIndexek);
    uj.sql(QStringLiteral("INSERT INTO ugyfel (Ugyfel_nev) VALUES ('új')"));
    // Customer keys 11 and 12 were given before the move, so the server gives 13. The row is
    // deleted, leaving 10 customers.
    QCOMPARE(Teszt::Szam(uj, QStringLiteral("SELECT Ugyfel FROM ugyfel WHERE Ugyfel_nev = 'új'")),
             13);
    uj.sql(QStringLiteral("DELETE FROM ugyfel WHERE Ugyfel = 13"));

    // Back through the archive: the day's zip opens as a data folder and
    // holds the same.
    QTemporaryDir vissza;
    const QString zip = vissza.filePath(QStringLiteral("a.zip"));
    // The archive of the server database unpacks into a folder. That folder must hold the same
    // content and continue the counter: 12 were given in the folder and 13 on the server, so the
    // next key is 14.
    Archivalas::Keszit(uj.forras(), zip);
    QProcess unzip;
    Teszt::EszkozIndit(unzip, QStringLiteral("unzip"),
                       {QStringLiteral("-q"), zip, QStringLiteral("-d"), vissza.filePath("Data")});
    QVERIFY(unzip.waitForFinished(60000));
    QCOMPARE(unzip.exitCode(), 0);
    Kapcsolat visszaK(QStringLiteral("vissza"));
    visszaK.nyit(vissza.filePath("Data"));
    QCOMPARE(Teszt::Tartalom(visszaK), tartalom);
    visszaK.sql(QStringLiteral("INSERT INTO ugyfel (Ugyfel_nev) VALUES ('újra')"));
    QCOMPARE(Teszt::Szam(visszaK, QStringLiteral("SELECT max(Ugyfel) FROM ugyfel")), 14);

    // Into a database that is not empty: refused, nothing changed.
    p.start(program, {QStringLiteral("--server"), szerver.szerver(), QStringLiteral("--szerverre"),
                      mappa.path()});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(Teszt::Sorok(p.readAllStandardError())
                .startsWith(QStringLiteral("Hiba: A szerver adatbázisa nem üres")));
    // The refused second move must leave the server database as it was: still 10 customers.
    QCOMPARE(Teszt::Szam(uj, QStringLiteral("SELECT count(*) FROM ugyfel")), 10);

    // Records the server refuses (a date that is none; a line of old data
    // without its number, which the server's key does not take): reported
    // with the server's words, nothing is left on the server.
    struct Rossz {
        const char* sql;
        const char* szoveg;
    };
    for (const Rossz& r :
         {Rossz{"INSERT INTO terv (Tervszam, datum) VALUES ('rossz', 'nem dátum')", "nem dátum"},
          Rossz{"INSERT INTO terv_sor (terv, sor, reszmuvelet) VALUES (2, NULL, 'szám nélkül')",
                "\"sor\""}}) {
        // Each bad record goes into a copy of the folder's files, so the original folder stays
        // usable for the next case and is not changed by the bad insert.
        QTemporaryDir rosszMappa;
        for (const QFileInfo& f : QDir(mappa.path()).entryInfoList(QDir::Files))
            QVERIFY(QFile::copy(f.absoluteFilePath(), rosszMappa.filePath(f.fileName())));
        {
            Kapcsolat k(QStringLiteral("rossz"));
            k.nyit(rosszMappa.path());
            k.sql(QString::fromUtf8(r.sql));
        }
        Teszt::SzerverAdatbazis masik;
        p.start(program, {QStringLiteral("--server"), masik.szerver(),
                          QStringLiteral("--szerverre"), rosszMappa.path()});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 1);
        const QString hiba = Teszt::Sorok(p.readAllStandardError());
        QVERIFY2(hiba.startsWith(QStringLiteral("Hiba: Hiba az áttöltés közben:\n")) &&
                     hiba.contains(QString::fromUtf8(r.szoveg)),
                 qPrintable(hiba));
        Kapcsolat ures(QStringLiteral("ures"));
        ures.nyit(Adatforras{QString(), masik.szerver()}, true);
        // After a refused move, the fresh server database must have no table at all, so nothing of
        // the partly done move was committed.
        QCOMPARE(ures.tablak(), QStringList());
    }
}

void TstKarbantartas::szerverreMegszakitva() {
    if (!Teszt::SzerverMotoron())
        QSKIP("a server's database: the server variant");
    // A data folder with a table made by hand, which the move creates
    // last, after the records of every table of the schema.
    QTemporaryDir mappa;
    Adatmappa::Keszit(mappa.path(), Teszt::IrszCsv());
    {
        Kapcsolat k(QStringLiteral("iroda"));
        k.nyit(mappa.path());
        k.sql(QStringLiteral("INSERT INTO terv (Tervszam) VALUES ('T-1')"));
        k.sql(QStringLiteral("CREATE TABLE Jegyzet (Sorszam INT)"));
        k.sql(QStringLiteral("INSERT INTO Jegyzet VALUES (1)"));
    }
    Teszt::SzerverAdatbazis szerver;
    // Another session making a table of that name holds the name until it
    // ends: the move waits there, and is killed while it waits. (A third
    // one watches: a session sees the others' state as it was when its
    // transaction began.)
    Munkamenet tarto(szerver.szerver()), figyelo(szerver.szerver());
    QCOMPARE(tarto.futtat(QStringLiteral("BEGIN")), QString());
    // The holding session creates "jegyzet" inside an open transaction. Unquoted names fold to
    // lower case in PostgreSQL, so the tool's "CREATE TABLE Jegyzet" waits on the same name.
    QCOMPARE(tarto.futtat(QStringLiteral("CREATE TABLE jegyzet (x int)")), QString());
    const QString program = QStringLiteral(PELVANO_BIN_DIR "/Pelvano_Upd");
    QProcess p;
    p.start(program, {QStringLiteral("--server"), szerver.szerver(), QStringLiteral("--szerverre"),
                      mappa.path()});
    // The watcher polls for up to a minute until exactly one session waits on a lock with the
    // tool's CREATE TABLE, so the kill lands while the tool waits.
    QTRY_COMPARE_WITH_TIMEOUT(
        figyelo.szam(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = "
                                    "current_database() AND wait_event_type = 'Lock' AND query "
                                    "LIKE 'CREATE TABLE Jegyzet%'")),
        1, 60000);
    p.kill();
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::CrashExit);
    // The rollback frees the name, and the watcher then waits until only the holding session
    // remains besides itself.
    QCOMPARE(tarto.futtat(QStringLiteral("ROLLBACK")), QString());
    // The server ends the killed tool's session when it finds it gone.
    QTRY_COMPARE_WITH_TIMEOUT(figyelo.masok(), 1, 30000);
    // No table, function or collation was committed by the killed move, so the database is as
    // empty as before it.
    QCOMPARE(figyelo.sajatok(), QStringList());

    // A second move succeeds.
    p.start(program, {QStringLiteral("--server"), szerver.szerver(), QStringLiteral("--szerverre"),
                      mappa.path()});
    QVERIFY(p.waitForFinished(180000));
    QCOMPARE(Teszt::Sorok(p.readAllStandardError()), QString());
    const QString ki = Teszt::Sorok(p.readAllStandardOutput());
    QCOMPARE(p.exitCode(), 0);
    QVERIFY2(ki.contains(QStringLiteral("Áttöltés kész.\nterv: 1 rekord\n")) &&
                 ki.contains(QStringLiteral("\nJegyzet: 1 rekord\n")),
             qPrintable(ki));
}

void TstKarbantartas::adatbazisLetrehozasMegszakitva() {
    if (!Teszt::SzerverMotoron())
        QSKIP("a server's database: the server variant");
    Teszt::SzerverAdatbazis ures;
    // The postal codes wait for another session, which holds a lock that a
    // trigger of the server asks for on every row of irsz (put on the table
    // as soon as it is made): the tool is killed while it waits, the
    // schema and the other delivered records written.
    Munkamenet tarto(ures.szerver()), figyelo(ures.szerver());
    // The holding session keeps advisory lock 4711 for the whole session. The event trigger puts a
    // row trigger on irsz when that table is made, and each row inserted into irsz then asks for
    // the same key in shared mode. So the tool stops at its first postal code.
    for (const char* sql :
         {"SELECT pg_advisory_lock(4711)",
          "CREATE FUNCTION teszt_var() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN PERFORM "
          "pg_advisory_xact_lock_shared(4711); RETURN NEW; END$$",
          "CREATE FUNCTION teszt_ratesz() RETURNS event_trigger LANGUAGE plpgsql AS $$BEGIN IF "
          "EXISTS (SELECT 1 FROM pg_event_trigger_ddl_commands() WHERE object_identity = "
          "'public.irsz') THEN CREATE TRIGGER teszt_var BEFORE INSERT ON irsz FOR EACH ROW "
          "EXECUTE FUNCTION teszt_var(); END IF; END$$",
          "CREATE EVENT TRIGGER teszt_ratesz ON ddl_command_end WHEN TAG IN ('CREATE TABLE') "
          "EXECUTE FUNCTION teszt_ratesz()"})
        QCOMPARE(tarto.futtat(QString::fromLatin1(sql)), QString());
    const QString program = QStringLiteral(PELVANO_BIN_DIR "/Pelvano_Upd");
    QProcess p;
    p.start(program,
            {QStringLiteral("--server"), ures.szerver(), QStringLiteral("--adatbazis-letrehozas")});
    // The watcher waits until one session is waiting on an advisory lock, which is the tool stuck
    // on its first postal code.
    QTRY_COMPARE_WITH_TIMEOUT(
        figyelo.szam(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = "
                                    "current_database() AND wait_event = 'advisory'")),
        1, 60000);
    p.kill();
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::CrashExit);
    QCOMPARE(tarto.futtat(QStringLiteral("SELECT pg_advisory_unlock(4711)")), QString());
    QTRY_COMPARE_WITH_TIMEOUT(figyelo.masok(), 1, 30000);
    // After the kill and the unlock, sajatok must be empty: the schema and records already written
    // by the tool were not committed.
    QCOMPARE(figyelo.sajatok(), QStringList());

    // Built again, without the wait: whole.
    QCOMPARE(tarto.futtat(QStringLiteral("DROP EVENT TRIGGER teszt_ratesz")), QString());
    p.start(program,
            {QStringLiteral("--server"), ures.szerver(), QStringLiteral("--adatbazis-letrehozas")});
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(Teszt::Sorok(p.readAllStandardError()), QString());
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(figyelo.szam(QStringLiteral("SELECT count(*) FROM irsz")), 3574);
}

void TstKarbantartas::ablak() {
    Teszt::ProgramKornyezet prog;
    Tfrm_Upd a;
    // Inditas fills the window's fields from the program environment. The window is shown and
    // activated so the Tab order can be driven with real focus changes.
    a.Inditas();
    a.show();
    a.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&a));
    QCOMPARE(a.windowTitle(), QStringLiteral("Pelvano program adatbázis karbantartás V2.1.0.67"));
    QCOMPARE(a.size(), QSize(601, 262));
    QCOMPARE(a.edtMappa->text(), QDir::toNativeSeparators(prog.adatMappa()));
    QVERIFY(a.edtMappa->font().bold());
    QCOMPARE(a.memLeiras->toPlainText().split(QLatin1Char('\n')), Tfrm_Upd::Leiras);
    QCOMPARE(a.memLeiras->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(a.memLeiras->font().pointSize(), 9);
    QCOMPARE(a.memLeiras->focusPolicy(), Qt::NoFocus);
    QCOMPARE(a.ProgressBar1->minimum(), 1);

    // Keyboard order: folder, Karbantartás, Bezárás, Verzióváltás.
    a.edtMappa->setFocus();
    QStringList sorrend;
    // Four Tab presses starting from the folder box record the focus order: the folder box, then
    // the three buttons in their order.
    for (int i = 0; i < 4; ++i) {
        sorrend << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(sorrend,
             (QStringList{"edtMappa", "btnKarbantartas", "btnBezaras", "btnVerziovaltas"}));

    // A run through the button: the boxes, then bar and status line back;
    // first on the folder as the box shows it (the system's own separators),
    // then with a separator at its end.
    a.btnKarbantartas->click();
    QCOMPARE(UzenetTeszt::ablakok().size(), 1);
    QCOMPARE(UzenetTeszt::ablakok().at(0).szoveg, QStringLiteral("Indexek újraépítése kész."));
    UzenetTeszt::torol();
    // The second pair of runs uses the folder with a trailing "/". After them, the progress bar is
    // back at its minimum and the status line is empty.
    a.edtMappa->setText(prog.adatMappa() + QStringLiteral("/"));
    a.btnKarbantartas->click();
    a.btnVerziovaltas->click();
    QCOMPARE(UzenetTeszt::ablakok().size(), 2);
    QCOMPARE(UzenetTeszt::ablakok().at(0).szoveg, QStringLiteral("Indexek újraépítése kész."));
    QCOMPARE(UzenetTeszt::ablakok().at(1).szoveg, QStringLiteral("Verzióváltás kész"));
    QCOMPARE(a.ProgressBar1->value(), a.ProgressBar1->minimum());
    QCOMPARE(a.lblAllapot->text(), QString());

    UzenetTeszt::torol();
    a.edtMappa->setText(prog.adatMappa() + QStringLiteral("/nincs"));
    a.btnKarbantartas->click();
    // A missing folder gives one error box titled "Hiba", and that is the only box recorded.
    const UzenetTeszt::Ablak nincs{UzenetTeszt::Fajta::Hiba, QStringLiteral("Hiba"),
                                   QStringLiteral("Nem létező adatbázis mappa.")};
    QCOMPARE(UzenetTeszt::ablakok(), {nincs});

    // Without an INI file the Data folder of the program folder.
    QVERIFY(QFile::remove(QDir(prog.utvonal()).filePath(QStringLiteral("Pelvano.ini"))));
    a.Inditas();
    QCOMPARE(a.edtMappa->text(),
             QDir::toNativeSeparators(QDir(prog.utvonal()).filePath(QStringLiteral("Data"))));
    a.btnBezaras->click();
    QVERIFY(!a.isVisible());
}

void TstKarbantartas::parancssor() {
    const QString program = QStringLiteral(PELVANO_BIN_DIR "/Pelvano_Upd");
    struct Eset {
        QStringList arg;
        int kod;
        QString kimenet, hiba;
    };
    QString vart;
    // The expected output of a maintenance run is one status line per table of
    // Karbantarto::Tablak(), then the done line.
    for (const Karbantarto::Tabla& t : Karbantarto::Tablak())
        vart += QStringLiteral("Index készítés: ") + t.fajl + QLatin1Char('\n');
    vart += QStringLiteral("Indexek újraépítése kész.\n");
    // Exit codes: 0 for a run that goes through, 1 for a reported error on stderr, and 2 for an
    // unknown option, which prints the usage line.
    const QList<Eset> esetek{
        {{"--karbantartas", m_mappa->utvonal()}, 0, vart, {}},
        {{"--verziovaltas", m_mappa->utvonal() + "/"},
         0,
         "Táblák létrehozása\nVerzióváltás kész\n",
         {}},
        {{"--karbantartas", m_mappa->utvonal() + "/nincs"},
         1,
         {},
         "Hiba: Nem létező adatbázis mappa.\n"},
        {{"--mas"},
         2,
         {},
         "usage: Pelvano_Upd [--server \"...\"] "
         "[--karbantartas|--verziovaltas|--szerverre [folder]|--adatbazis-letrehozas]\n"},
    };
    // On the server the tool is told which one.
    const QString szerver = m_mappa->forras().szerver;
    // The --server pair goes in front of every case's arguments on the server engine. With no
    // server, the cases run on the folder alone.
    const QStringList szerverArg =
        szerver.isEmpty() ? QStringList() : QStringList{QStringLiteral("--server"), szerver};
    for (const Eset& e : esetek) {
        QProcess p;
        p.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        p.start(program, szerverArg + e.arg);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(Teszt::Sorok(p.readAllStandardOutput()), e.kimenet);
        QCOMPARE(Teszt::Sorok(p.readAllStandardError()), e.hiba);
        QCOMPARE(p.exitCode(), e.kod);
    }
    // The rest runs only on the embedded engine. Without a server, the two server operations each
    // exit with 1 and the NincsSzerver message.
    if (!szerver.isEmpty())
        return;
    // Without a server the server's operations say so (the program
    // folder's Pelvano.ini names none).
    for (const char* muvelet : {"--adatbazis-letrehozas", "--szerverre"}) {
        QProcess p;
        p.start(program, {QString::fromLatin1(muvelet)});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(Teszt::Sorok(p.readAllStandardError()),
                 QStringLiteral("Hiba: ") + Karbantarto::NincsSzerver + QLatin1Char('\n'));
    }
    // The engine's error of a folder without terv: reported, exit code 1.
    Futtat(m_fajl, QStringLiteral("DROP TABLE terv;"));
    QProcess p;
    // The version change on a folder without terv exits with 1. Its message, read through
    // Teszt::Sorok, has "\n" between the situation sentence and the engine's text.
    p.start(program, {"--verziovaltas", m_mappa->utvonal()});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(Teszt::Sorok(p.readAllStandardError()),
             QStringLiteral("Hiba: ") + HelyzetMondat(MotorHelyzet::NincsTabla) +
                 QStringLiteral("\nno such table: terv.DB\n"));
}

void TstKarbantartas::uresAdatbazisFajl_data() {
    QTest::addColumn<QString>("muvelet");
    QTest::newRow("maintenance") << "--karbantartas";
    QTest::newRow("version change") << "--verziovaltas";
}

void TstKarbantartas::uresAdatbazisFajl() {
    PELVANO_CSAK_BEAGYAZOTT();
    // A zero-byte database file is no database: refused before anything is
    // written, by both operations, and left as it was.
    QFETCH(QString, muvelet);
    QTemporaryDir dir;
    // A zero-byte pelvano.sqlite is made, and it is the only file in the folder.
    const QString fajl = dir.filePath(QStringLiteral("pelvano.sqlite"));
    QFile f(fajl);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QProcess p;
    p.start(QStringLiteral(PELVANO_BIN_DIR "/Pelvano_Upd"), {muvelet, dir.path()});
    QVERIFY(p.waitForFinished(60000));
    // Both operations refuse the file with exit code 1, naming it and its size of "0 bytes".
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(Teszt::Sorok(p.readAllStandardError()),
             QStringLiteral("Hiba: Az adatmappában lévő fájl nem Pelvano-adatbázis, vagy üres. "
                            "Ellenőrizze a Pelvano.ini adatmappáját, vagy állítsa vissza az "
                            "adatbázist egy archívumból.\n%1: 0 bytes\n")
                 .arg(QDir::toNativeSeparators(fajl)));
    QCOMPARE(QFileInfo(fajl).size(), 0);
    // Afterwards the file is still zero bytes and no other file, hidden ones included, has
    // appeared beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("pelvano.sqlite")});

    // Through the tool's own work as its window runs it.
    Teszt::KijelzoNaplo n;
    Karbantarto karb(n);
    // The same check is run in this process through Karbantarto. Both operations must throw
    // AdatbazisHiba with the "not a database" sentence, and the file must stay at zero bytes.
    try {
        if (muvelet == QLatin1String("--karbantartas"))
            karb.karbantartas(dir.path());
        else
            karb.verziovaltas(dir.path());
        QFAIL("no error");
    } catch (const AdatbazisHiba& h) {
        QVERIFY(h.uzenet().startsWith(HelyzetMondat(MotorHelyzet::NemAdatbazis)));
    }
    QCOMPARE(QFileInfo(fajl).size(), 0);
}

// Builds the test program's main, which creates the application object and runs every private slot
// in declaration order, with init and cleanup around each test.
QTEST_MAIN(TstKarbantartas)
#include "data/motor/motorok.h"
#include "tst_karbantartas.moc"

// The take-over of an old data folder by the version change: tables written
// here with the tests' own writer (several field types, Hungarian texts in
// windows-1250, a memo, an older terv, no terv_sor) come over value for
// value and are then brought to the current structure; the real files of
// the old engine come over record for record; a damaged file leaves no
// database and the old files untouched.

#include "common/hiba.h"
#include "data/kapcsolat.h"
#include "data/motor/sqlite/sqlitemotor.h"
#include "maint/atvetel.h"
#include "maint/karbantarto.h"
#include "maint/paradoxformatum.h"
#include "maint/paradoxtabla.h"
#include "tests/support/kijelzonaplo.h"
#include "tests/support/paradoxiro.h"
#include "tests/support/tesztadat.h"
#include "tests/support/tesztkornyezet.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QtTest>

namespace {

namespace PF = ParadoxFormatum;

// Writes a table of the old engine (and its memo file, when named): the
// records' values per field (QString in windows-1250, int, double, QDate,
// bool; null for empty).
void Ir(const QString& fajl, const QList<Teszt::ParadoxMezo>& mezok,
        const QList<QVariantList>& sorok, const QString& memoFajl = {}) {
    QVERIFY(Teszt::ParadoxIr(fajl, mezok, sorok, memoFajl));
}

QString Lekerdez(const QString& mappa, const QString& sql) {
    return Teszt::Sqlite3Eszkoz(SqliteMotor::AdatFajl(mappa), sql);
}

QMap<QString, QByteArray> Hashek(const QString& mappa) {
    QMap<QString, QByteArray> h;
    for (const QFileInfo& f : QDir(mappa).entryInfoList(QDir::Files))
        h.insert(f.fileName(), Teszt::FajlHash(f.absoluteFilePath()));
    return h;
}

} // namespace

class TstAtvetel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void regiMappa();
    void serultTablaNemHagyNyomot_data();
    void serultTablaNemHagyNyomot();
    void valodiFajlok();
    void szerverre();

private:
    void regiTablak();
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_mappa;
};

void TstAtvetel::initTestCase() {
    if (Teszt::SzerverHianyzik())
        return;
    ParadoxTabla::setOlvaso(QStringLiteral(PELVANO_BIN_DIR "/pelvano_paradox"));
}

void TstAtvetel::init() {
    // Taking an old folder over into its own data folder is the embedded
    // engine's; the server variant runs the move to the server alone.
    if (Teszt::SzerverMotoron() && qstrcmp(QTest::currentTestFunction(), "szerverre") != 0)
        QSKIP("the take-over into a data folder: the embedded variant");
    m_dir = std::make_unique<QTemporaryDir>();
    m_mappa = m_dir->path();
}

// An older office folder: terv without its six later columns and with a
// memo, clients with Hungarian names, the issue log with dates, a table the
// schema does not know; no terv_sor.
void TstAtvetel::regiTablak() {
    const QDir d(m_mappa);
    Ir(d.filePath("terv.DB"),
       {{"Terv", PF::AutoInc, 4},
        {"Tervszam", PF::Alpha, 20},
        {"Cim", PF::Alpha, 100},
        {"Ugyfel", PF::Long, 4},
        {"Helyszin", PF::Alpha, 25},
        {"Tipus", PF::Long, 4},
        {"Levelezes", PF::Alpha, 1},
        {"Megjegyzes", PF::MemoBlob, 20},
        {"szur", PF::Alpha, 1}},
       {{1, "2001/01", "Óvoda bővítése", 2, "Győr", 1, "N",
         QString(QStringLiteral("Hosszú megjegyzés, ékezetekkel: árvíztűrő tükörfúrógép. ")
                     .repeated(6)),
         "N"},
        {7, "2001/07", "Tetőtér-beépítés", 1, QVariant(), QVariant(), "I", "rövid", "N"},
        {3, "2001/03", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
         QVariant()}},
       d.filePath("terv.MB"));
    Ir(d.filePath("UGYFEL.DB"),
       {{"Ugyfel", PF::AutoInc, 4}, {"Ugyfel_nev", PF::Alpha, 100}, {"Cim_irsz", PF::Alpha, 5}},
       {{1, "Őrszentmiklósi Építő Kft.", "2166"}, {2, "Kiss Ödön és Fiai", QVariant()}});
    Ir(d.filePath("tervkiad.DB"),
       {{"tervkiad", PF::AutoInc, 4},
        {"terv", PF::Long, 4},
        {"sor", PF::Short, 2},
        {"dat_kiad", PF::Datum, 4},
        {"dat_vissza", PF::Datum, 4},
        {"kint", PF::Alpha, 1},
        {"kinek", PF::Alpha, 50}},
       {{1, 1, 2, QDate(2001, 3, 15), QDate(2001, 4, 2), "N", "Úszó Ágnes"},
        {2, 7, 1, QDate(2002, 12, 31), QVariant(), "I", "Bíró Tünde"}});
    Ir(d.filePath("jegyzet.db"),
       {{"Sorszam", PF::Short, 2}, {"Osszeg", PF::Number, 8}, {"Kesz", PF::Logical, 1}},
       {{1, 1234.5, true}, {2, QVariant(), false}});
}

void TstAtvetel::regiMappa() {
    regiTablak();
    const auto regiFajlok = Hashek(m_mappa);
    QVERIFY(Atvetel::Szukseges(m_mappa));
    Teszt::KijelzoNaplo n;
    Karbantarto karb(n);
    // The folder has no issue log of lines: the version change ends with
    // the engine's error only when terv is missing, not here.
    QVERIFY(karb.verziovaltas(m_mappa + QStringLiteral("/")));
    QCOMPARE(n.szovegek(),
             (QStringList{"allapot Átvétel: jegyzet.db", "allapot Átvétel: terv.DB",
                          "allapot Átvétel: tervkiad.DB", "allapot Átvétel: UGYFEL.DB",
                          "uzenet A régi adatbázis átvétele kész. Átvett rekordok:\r\n"
                          "jegyzet.db: 2\r\nterv.DB: 3\r\ntervkiad.DB: 2\r\nUGYFEL.DB: 2",
                          "allapot Táblák létrehozása", "uzenet Verzióváltás kész"}));
    // The old files were only read.
    auto utana = Hashek(m_mappa);
    utana.remove(QStringLiteral("pelvano.sqlite"));
    QCOMPARE(utana, regiFajlok);

    // Every value, keys as they were.
    const QString hosszu =
        QStringLiteral("Hosszú megjegyzés, ékezetekkel: árvíztűrő tükörfúrógép. ").repeated(6);
    QCOMPARE(Lekerdez(m_mappa, "SELECT Terv, Tervszam, Cim, Ugyfel, Helyszin, Tipus, Levelezes, "
                               "length(Megjegyzes), szur FROM terv ORDER BY Terv"),
             QStringLiteral("1|2001/01|Óvoda bővítése|2|Győr|1|N|%1|N\n"
                            "3|2001/03|||||||\n"
                            "7|2001/07|Tetőtér-beépítés|1|||I|5|N")
                 .arg(hosszu.size()));
    QCOMPARE(Lekerdez(m_mappa, "SELECT Megjegyzes FROM terv WHERE Terv=1"), hosszu.trimmed());
    QCOMPARE(Lekerdez(m_mappa, "SELECT Megjegyzes FROM terv WHERE Terv=7"),
             QStringLiteral("rövid"));
    QCOMPARE(Lekerdez(m_mappa, "SELECT Ugyfel, Ugyfel_nev, Cim_irsz IS NULL FROM ugyfel"),
             QStringLiteral("1|Őrszentmiklósi Építő Kft.|0\n2|Kiss Ödön és Fiai|1"));
    QCOMPARE(Lekerdez(m_mappa, "SELECT tervkiad, terv, sor, dat_kiad, dat_vissza, kint, kinek "
                               "FROM tervkiad"),
             QStringLiteral("1|1|2|2001-03-15|2001-04-02|N|Úszó Ágnes\n"
                            "2|7|1|2002-12-31||I|Bíró Tünde"));
    QCOMPARE(Lekerdez(m_mappa, "SELECT * FROM jegyzet"), QStringLiteral("1|1234.5|1\n2||0"));

    // Brought to the current structure: the six columns of terv, terv_sor
    // with its flag, log key and revision, the log with its revision, the
    // revision history; keys go on after the highest.
    QCOMPARE(Lekerdez(m_mappa, "SELECT group_concat(name) FROM pragma_table_info('terv')"),
             QStringLiteral("Terv,Tervszam,Cim,Ugyfel,Helyszin,Tipus,Levelezes,Megjegyzes,szur,"
                            "datum,tervezo,szakag,tervjel,tervfajta,tervszakasz"));
    QVERIFY(Lekerdez(m_mappa, "SELECT group_concat(name) FROM pragma_table_info('terv_sor')")
                .endsWith(QLatin1String("kiadni,tervkiad,revizio")));
    QVERIFY(Lekerdez(m_mappa, "SELECT group_concat(name) FROM pragma_table_info('tervkiad')")
                .endsWith(QLatin1String(",revizio")));
    QCOMPARE(Lekerdez(m_mappa, "SELECT count(*) FROM terv_sor_rev"), QStringLiteral("0"));
    QCOMPARE(Lekerdez(m_mappa, "SELECT count(*) FROM tervkiad WHERE revizio IS NULL"),
             QStringLiteral("2"));
    Kapcsolat k(QStringLiteral("utana"));
    k.nyit(m_mappa);
    k.sql(QStringLiteral("INSERT INTO terv (Tervszam) VALUES ('új')"));
    k.sql(QStringLiteral("INSERT INTO ugyfel (Ugyfel_nev) VALUES ('új')"));
    QCOMPARE(Lekerdez(m_mappa, "SELECT max(Terv) FROM terv"), QStringLiteral("8"));
    QCOMPARE(Lekerdez(m_mappa, "SELECT max(Ugyfel) FROM ugyfel"), QStringLiteral("3"));
    // The width rule holds for the tables taken over.
    k.sql(QStringLiteral("UPDATE terv SET Tervszam = '%1' WHERE Terv = 1").arg(QString(30, 'x')));
    QCOMPARE(Lekerdez(m_mappa, "SELECT length(Tervszam) FROM terv WHERE Terv=1"),
             QStringLiteral("20"));
    QVERIFY(!Atvetel::Szukseges(m_mappa));
}

void TstAtvetel::serultTablaNemHagyNyomot_data() {
    QTest::addColumn<QString>("eset");
    QTest::newRow("random bytes") << "szemet";
    QTest::newRow("truncated") << "csonka";
    QTest::newRow("memo file missing") << "mbNelkul";
}

void TstAtvetel::serultTablaNemHagyNyomot() {
    QFETCH(QString, eset);
    regiTablak();
    const QDir d(m_mappa);
    if (eset == QLatin1String("szemet")) {
        QFile f(d.filePath("tipus.DB"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(5000, '\x7f'));
    } else if (eset == QLatin1String("csonka")) {
        QFile f(d.filePath("tervkiad.DB"));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.resize(1500));
    } else {
        QVERIFY(QFile::remove(d.filePath("terv.MB")));
    }
    const auto elotte = Hashek(m_mappa);
    Teszt::KijelzoNaplo n;
    Karbantarto karb(n);
    QVERIFY(!karb.verziovaltas(m_mappa));
    const QStringList hibak = n.hibak();
    QCOMPARE(hibak.size(), 1);
    const QString fajl = eset == QLatin1String("szemet")   ? QStringLiteral("tipus.DB")
                         : eset == QLatin1String("csonka") ? QStringLiteral("tervkiad.DB")
                                                           : QStringLiteral("terv.DB");
    QVERIFY2(hibak.at(0).startsWith(QStringLiteral("hiba Hiba az átvétel közben:\r\n") + fajl +
                                    QStringLiteral(": ")),
             qPrintable(hibak.at(0)));
    QVERIFY(!n.esemenyek.contains(QStringLiteral("uzenet Verzióváltás kész")));
    // Nothing left behind, nothing of the old files changed.
    QCOMPARE(Hashek(m_mappa), elotte);
}

void TstAtvetel::valodiFajlok() {
    const QString forras = Teszt::FixtureMappa() + QStringLiteral("/paradox");
    if (Teszt::FixtureHianyzik(forras + QStringLiteral("/memo.db")))
        return;
    for (const QFileInfo& f : QDir(forras).entryInfoList(QDir::Files))
        if (f.suffix().compare(QLatin1String("md"), Qt::CaseInsensitive) != 0)
            QVERIFY(QFile::copy(f.absoluteFilePath(), QDir(m_mappa).filePath(f.fileName())));
    Teszt::KijelzoNaplo n;
    const auto darabok = Atvetel::Vegrehajt(m_mappa, n);
    QCOMPARE(darabok, (QList<QPair<QString, int>>{{"CUSTOMER.DB", 20},
                                                  {"date7.db", 5},
                                                  {"EMPLOYEE.DB", 21},
                                                  {"logical.db", 4},
                                                  {"long.db", 3},
                                                  {"memo.db", 2},
                                                  {"timestamp.db", 2}}));
    QCOMPARE(Lekerdez(m_mappa, "SELECT count(*), sum(length(Comments) > 110) FROM CUSTOMER"),
             QStringLiteral("20|4"));
    QCOMPARE(Lekerdez(m_mappa, "SELECT length(MEMO) FROM memo ORDER BY Id"),
             QStringLiteral("555\n12"));
    QCOMPARE(Lekerdez(m_mappa, "SELECT \"Employee Name\" FROM EMPLOYEE WHERE \"Store #\"='A' "
                               "AND \"Employee #\"=1"),
             QStringLiteral("Cynthia Elkins"));
    QCOMPARE(Lekerdez(m_mappa, "SELECT DATE, TIME FROM date7 ORDER BY rowid LIMIT 1"),
             QStringLiteral("2018-01-01|10:00:00"));
}

void TstAtvetel::szerverre() {
    if (!Teszt::SzerverMotoron())
        QSKIP("a server's database: the server variant");
    regiTablak();
    const auto elotte = Hashek(m_mappa);
    Teszt::SzerverAdatbazis szerver;
    Teszt::KijelzoNaplo n;
    Karbantarto karb(n);
    karb.setSzerver(szerver.szerver());
    const bool jo = karb.szerverre(m_mappa);
    QVERIFY2(n.hibak().isEmpty(), qPrintable(n.hibak().join(QLatin1Char('\n'))));
    QVERIFY(jo);
    const QString osszegzes = n.szovegek().filter(QStringLiteral("uzenet Áttöltés kész.")).value(0);
    for (const char* darab :
         {"\r\nterv: 3 rekord", "\r\nugyfel: 2 rekord", "\r\ntervkiad: 2 rekord",
          "\r\nterv_sor: 0 rekord", "\r\njegyzet: 2 rekord"})
        QVERIFY2(osszegzes.contains(QString::fromUtf8(darab)), qPrintable(osszegzes));
    // The old folder was only read: not even a database was made in it.
    QCOMPARE(Hashek(m_mappa), elotte);

    // The same records as the take-over into a data folder gives, the table
    // of the office's own (jegyzet) too.
    QTemporaryDir helyi;
    for (const QFileInfo& f : QDir(m_mappa).entryInfoList(QDir::Files))
        QVERIFY(QFile::copy(f.absoluteFilePath(), QDir(helyi.path()).filePath(f.fileName())));
    Teszt::KijelzoNaplo n2;
    Karbantarto helyiKarb(n2);
    QVERIFY(helyiKarb.verziovaltas(helyi.path()));
    Kapcsolat regi(QStringLiteral("regi"));
    regi.nyit(helyi.path());
    Kapcsolat uj(QStringLiteral("uj"));
    uj.nyit(Adatforras{m_mappa, szerver.szerver()});
    const QStringList tartalom = Teszt::Tartalom(regi);
    QVERIFY(tartalom.contains(QStringLiteral("1|1234.5|1")));
    // And the delivered settings record the old folder lacked (no login
    // asked for, as without it): the server's database counts as filled.
    QStringList vart = tartalom;
    const qsizetype beallit = vart.indexOf(QStringLiteral("== beallit (beallit,vanbelep)"));
    QVERIFY(beallit >= 0);
    vart.insert(beallit + 1, QStringLiteral("1|N"));
    QCOMPARE(Teszt::Tartalom(uj), vart);
    // Keys go on after the highest on the server too.
    uj.sql(QStringLiteral("INSERT INTO terv (Tervszam) VALUES ('új')"));
    QCOMPARE(Teszt::Szam(uj, QStringLiteral("SELECT max(Terv) FROM terv")), 8);
}

QTEST_MAIN(TstAtvetel)
#include "tst_atvetel.moc"

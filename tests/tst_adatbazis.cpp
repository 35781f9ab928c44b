// The data store: schema, keys, width rule, Unicode UPPER, Hungarian name
// order, the local dialect, several processes, damaged files, the delivered
// data folder.

#include "data/adatmappa.h"
#include "data/jelszo.h"
#include "data/kapcsolat.h"
#include "data/kiadasnaplo.h"
#include "data/motor/dialektus.h"
#include "data/motor/pg/pgmotor.h"
#include "data/motor/sqlbonto.h"
#include "data/motor/sqlite/sqlitemotor.h"
#include "data/tablamodell.h"
#include "data/tervlista.h"
#include "tests/support/tesztkornyezet.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The declared structure of a table in the words of the local dialect:
// "col TYPE" joined by "|", then " / PK(cols)".
QString szerkezetSzerveren(Kapcsolat& k, const QString& tabla);

// Maps the embedded engine's own words back to the local dialect. INTEGER becomes AUTOINC only for
// the first key column of a table whose CREATE text contains AUTOINCREMENT, and INT otherwise;
// TEXT becomes MEMO; CHAR(n), DATE and the other types stay as declared.
QString szerkezet(Kapcsolat& k, const QString& tabla) {
    if (k.forras().szerveren())
        return szerkezetSzerveren(k, tabla);
    QSqlQuery sql =
        k.sql(QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name=:n"),
              {{QStringLiteral("n"), tabla}});
    const QString letrehozo = sql.next() ? sql.value(0).toString() : QString();
    QSqlQuery q = k.sql(QStringLiteral("PRAGMA table_info(%1)").arg(tabla));
    QStringList oszlopok;
    QMap<int, QString> kulcs;
    while (q.next()) {
        const QString nev = q.value(1).toString();
        QString tipus = q.value(2).toString().toUpper();
        const int pk = q.value(5).toInt();
        // Terv, declared INTEGER with pk 1 in a table created with AUTOINCREMENT, gives Terv
        // AUTOINC. terv and sor of terv_sor, INTEGER with pk 1 and 2 in a table without it, give
        // INT.
        if (tipus == QLatin1String("INTEGER"))
            tipus = (pk == 1 && letrehozo.contains(QLatin1String("AUTOINCREMENT")))
                        ? QStringLiteral("AUTOINC")
                        : QStringLiteral("INT");
        else if (tipus == QLatin1String("TEXT"))
            tipus = QStringLiteral("MEMO");
        oszlopok << nev + QLatin1Char(' ') + tipus;
        // The QMap is ordered by pk, so values() lists the key columns in their order within the
        // key, whatever their order among the columns.
        if (pk > 0)
            kulcs[pk] = nev;
    }
    // For tipus this gives 'Tipus AUTOINC|Tipus_nev CHAR(30) / PK(Tipus)'; a table with no key
    // ends in ' / PK()'.
    return oszlopok.join(QLatin1Char('|')) + QStringLiteral(" / PK(") +
           kulcs.values().join(QLatin1Char(',')) + QLatin1Char(')');
}

// The same read from the server's catalog: a text column's width from its
// check, an identity column as AUTOINC.
QString szerkezetSzerveren(Kapcsolat& k, const QString& tabla) {
    // Widths by column name, taken from the table's CHECK constraints. A text column with no such
    // check reads as MEMO below.
    QMap<QString, QString> szelesseg;
    // For an unknown table to_regclass gives NULL, so the query returns no rows rather than an
    // error.
    QSqlQuery c = k.sql(QStringLiteral("SELECT pg_get_constraintdef(oid) FROM pg_constraint WHERE "
                                       "conrelid = to_regclass(:t) AND contype = 'c'"),
                        {{QStringLiteral("t"), tabla}});
    // Accepts the column with or without brackets, quotes and a ::text cast around it. A check
    // such as char_length(n) <= 20 gives column n with width 20.
    static const QRegularExpression szel(
        QStringLiteral(R"re(char_length\(\(?"?(\w+)"?\)?(?:::text)?\)\s*<=\s*(\d+))re"));
    while (c.next())
        if (const auto m = szel.match(c.value(0).toString()); m.hasMatch())
            szelesseg.insert(m.captured(1), m.captured(2));
    // current_schema() keeps out tables of the same name in other schemas. ordinal_position gives
    // the declared column order, which the expected strings follow.
    QSqlQuery q = k.sql(QStringLiteral("SELECT column_name, data_type, is_identity FROM "
                                       "information_schema.columns WHERE table_name = :t AND "
                                       "table_schema = current_schema() ORDER BY ordinal_position"),
                        {{QStringLiteral("t"), tabla}});
    QStringList oszlopok;
    while (q.next()) {
        const QString nev = q.value(0).toString();
        const QString tipus = q.value(1).toString();
        QString helyi;
        // Identity is tested first, so an integer identity column reads AUTOINC rather than INT.
        // smallint and integer both read INT, timestamp with any precision reads TIMESTAMP, and
        // any other type keeps the server's own name.
        if (q.value(2).toString() == QLatin1String("YES"))
            helyi = QStringLiteral("AUTOINC");
        else if (tipus == QLatin1String("integer") || tipus == QLatin1String("smallint"))
            helyi = QStringLiteral("INT");
        else if (tipus == QLatin1String("text"))
            helyi = szelesseg.contains(nev) ? QStringLiteral("CHAR(%1)").arg(szelesseg.value(nev))
                                            : QStringLiteral("MEMO");
        else if (tipus == QLatin1String("date"))
            helyi = QStringLiteral("DATE");
        else if (tipus.startsWith(QLatin1String("timestamp")))
            helyi = QStringLiteral("TIMESTAMP");
        else
            helyi = tipus;
        oszlopok << nev + QLatin1Char(' ') + helyi;
    }
    // array_position gives each attribute's place in indkey, so the key columns come in key order:
    // terv_sor reads PK(terv,sor).
    QSqlQuery pk = k.sql(
        QStringLiteral("SELECT a.attname FROM pg_index i JOIN pg_attribute a ON a.attrelid = "
                       "i.indrelid AND a.attnum = ANY(i.indkey) WHERE i.indrelid = to_regclass(:t) "
                       "AND i.indisprimary ORDER BY array_position(i.indkey, a.attnum)"),
        {{QStringLiteral("t"), tabla}});
    QStringList kulcs;
    while (pk.next())
        kulcs << pk.value(0).toString();
    return oszlopok.join(QLatin1Char('|')) + QStringLiteral(" / PK(") +
           kulcs.join(QLatin1Char(',')) + QLatin1Char(')');
}

} // namespace

// Each slot builds its own folder through Teszt::AdatMappa and opens a fresh Kapcsolat on it, so
// no test sees another's rows. Slots that branch on forras().szerveren() run against either
// engine; the slots that open the embedded file or its tool directly start with
// PELVANO_CSAK_BEAGYAZOTT.
class TstAdatbazis : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sema_data();
    void sema();
    void nevIndexek();
    void kulcsNemIsmetlodik();
    void szelessegVagas_data();
    void szelessegVagas();
    void szelessegKarakterenkent_data();
    void szelessegKarakterenkent();
    void unicodeUpper();
    void magyarNevSorrend();
    void dialektusForditas_data();
    void dialektusForditas();
    void szerverDialektus_data();
    void szerverDialektus();
    void magyarSorrendForditas_data();
    void magyarSorrendForditas();
    void magyarSorrendMotorban();
    void szerkezetValtoTabla_data();
    void szerkezetValtoTabla();
    void utasitasSzam_data();
    void utasitasSzam();
    void figyeloLatjaAMotorOlvasasait();
    void regiMappaFelhozasa();
    void programokLekerdezeseiFutnak_data();
    void programokLekerdezeseiFutnak();
    void tablaNevekKisNagybetu();
    void szurokEsKereses();
    void uresOszlopNull();
    void felhasznaloiSzovegVisszakaphato();
    void ketFolyamatEgyszerreIr();
    void serultVagyHianyzoAdatbazis_data();
    void serultVagyHianyzoAdatbazis();
    void szallitottAdatmappa();
    void szallitottAdatmappaNemIrodikFelul();
    void sqlite3EszkozOlvassa();
    void motorHibaMagyarul_data();
    void motorHibaMagyarul();
    void masikMunkaallomasraVar();
    void tranzakcioTranzakcioban();
};

void TstAdatbazis::initTestCase() {
    if (Teszt::SzerverHianyzik())
        return;
}

// Fifteen rows, one for every table that the count in sema expects. Each expected text is in the
// local dialect, the form both szerkezet readers produce.
void TstAdatbazis::sema_data() {
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("vart");
    QTest::newRow("terv")
        << "terv"
        << "Terv AUTOINC|Tervszam CHAR(20)|Cim CHAR(100)|Ugyfel INT|Helyszin CHAR(25)|"
           "Tipus INT|Levelezes CHAR(1)|Megjegyzes MEMO|datum DATE|tervezo INT|szakag INT|"
           "tervfajta INT|tervszakasz INT|tervjel CHAR(50)|szur CHAR(1) / PK(Terv)";
    QTest::newRow("terv_sor")
        << "terv_sor"
        << "terv INT|sor INT|reszmuvelet CHAR(100)|rajzszam CHAR(50)|pausz CHAR(50)|"
           "irata4 CHAR(50)|irata5 CHAR(50)|megjegyzes CHAR(255)|dat_tkiad DATE|"
           "dat_lkiad DATE|tkiadva CHAR(20)|lkiadva CHAR(20)|tbent CHAR(1)|lbent CHAR(1)|"
           "tervkiad INT|kiadni CHAR(1)|revizio CHAR(10) / PK(terv,sor)";
    QTest::newRow("tervkiad")
        << "tervkiad"
        << "tervkiad AUTOINC|terv INT|sor INT|dat_kiad DATE|dat_vissza DATE|kint CHAR(1)|"
           "kinek CHAR(50)|ezterv CHAR(1)|megjegyzes CHAR(255)|engedelyezo CHAR(75)|"
           "revizio CHAR(10) / PK(tervkiad)";
    QTest::newRow("terv_sor_rev")
        << "terv_sor_rev"
        << "terv_sor_rev AUTOINC|terv INT|sor INT|revizio CHAR(10)|datum DATE|"
           "megjegyzes CHAR(255)|felhasznalo CHAR(20)|rogzitve TIMESTAMP / PK(terv_sor_rev)";
    QTest::newRow("ugyfel")
        << "ugyfel"
        << "Ugyfel AUTOINC|Ugyfel_nev CHAR(100)|Telefon CHAR(20)|Fax CHAR(20)|Mobil CHAR(20)|"
           "Emil CHAR(100)|Honlap CHAR(100)|Kapcstarto CHAR(25)|Megjegyzes MEMO|"
           "Cim_irsz CHAR(5)|Cim_varos CHAR(25)|Cim_cim CHAR(100) / PK(Ugyfel)";
    QTest::newRow("tipus") << "tipus"
                           << "Tipus AUTOINC|Tipus_nev CHAR(30) / PK(Tipus)";
    QTest::newRow("tervezo") << "tervezo"
                             << "tervezo AUTOINC|tervezo_nev CHAR(50) / PK(tervezo)";
    QTest::newRow("szakag") << "szakag"
                            << "szakag AUTOINC|szakag_nev CHAR(50) / PK(szakag)";
    QTest::newRow("tervfajta") << "tervfajta"
                               << "tervfajta AUTOINC|tervfajta_nev CHAR(50) / PK(tervfajta)";
    QTest::newRow("tervszakasz")
        << "tervszakasz"
        << "tervszakasz AUTOINC|tervszakasz_nev CHAR(50) / PK(tervszakasz)";
    // Its key is a text column, so it reads CHAR(20) and not AUTOINC.
    QTest::newRow("felhasznalo")
        << "felhasznalo"
        << "felhasznalo CHAR(20)|felhasznalo_nev CHAR(20)|jelszo CHAR(128)|"
           "rendszergazda CHAR(1)|iras CHAR(1)|olvasas CHAR(1)|torzsszerkeszt CHAR(1) / "
           "PK(felhasznalo)";
    QTest::newRow("naplo")
        << "naplo"
        << "naplo AUTOINC|felhasznalo CHAR(20)|datum TIMESTAMP|sikeres CHAR(1) / PK(naplo)";
    QTest::newRow("beallit") << "beallit"
                             << "beallit AUTOINC|vanbelep CHAR(1) / PK(beallit)";
    // The key reads INT and not AUTOINC: on the embedded engine the CREATE text has no
    // AUTOINCREMENT, and on the server the column is no identity.
    QTest::newRow("irsz") << "irsz"
                          << "id INT|irsz CHAR(5)|varos CHAR(25) / PK(id)";
    QTest::newRow("tulajdonos")
        << "tulajdonos"
        << "tulajdonos CHAR(50)|telefon CHAR(25)|mobil CHAR(25)|fax CHAR(25)|irsz CHAR(5)|"
           "varos CHAR(25)|cim CHAR(50)|adoszam CHAR(11)|bankszamlaszam CHAR(24) / "
           "PK(tulajdonos)";
}

// A fresh folder for every row. The count of 15 fails if a table is added or lost, besides the
// check on the one table the row names.
void TstAdatbazis::sema() {
    QFETCH(QString, tabla);
    QFETCH(QString, vart);
    Teszt::AdatMappa m;
    Kapcsolat k;
    k.nyit(m.forras());
    QCOMPARE(k.tablak().size(), 15);
    QVERIFY(k.tablak().contains(tabla));
    // The server folds unquoted names to lower case.
    if (k.forras().szerveren())
        QCOMPARE(szerkezet(k, tabla).toLower(), vart.toLower());
    else
        QCOMPARE(szerkezet(k, tabla), vart);
}

// The six name indexes each cover one name column: on the embedded engine they must carry NOCASE,
// and on the server their column must have the pelvano_hu collation. The two plain indexes are
// checked by table and by column list on both engines.
void TstAdatbazis::nevIndexek() {
    Teszt::AdatMappa m;
    Kapcsolat k;
    k.nyit(m.forras());
    const QList<QPair<QString, QString>> vart{
        {"idx_ugyfel_nev", "ugyfel.Ugyfel_nev"},
        {"idx_tipus_nev", "tipus.Tipus_nev"},
        {"idx_tervezo_nev", "tervezo.tervezo_nev"},
        {"idx_szakag_nev", "szakag.szakag_nev"},
        {"idx_tervfajta_nev", "tervfajta.tervfajta_nev"},
        {"idx_tervszakasz_nev", "tervszakasz.tervszakasz_nev"}};
    // The indexes of other reads, over their columns in order.
    const QList<QPair<QString, QString>> sima{{"idx_terv_sor_rev_sor", "terv_sor_rev.terv,sor"},
                                              {"idx_tervkiad_kint", "tervkiad.kint,terv,sor"}};
    if (k.forras().szerveren()) {
        for (const auto& [index, hely] : sima) {
            QSqlQuery q = k.sql(QStringLiteral("SELECT tablename, indexdef FROM pg_indexes WHERE "
                                               "indexname = :n"),
                                {{QStringLiteral("n"), index}});
            QVERIFY2(q.next(), qPrintable(index));
            QCOMPARE(q.value(0).toString(), hely.section(QLatin1Char('.'), 0, 0));
            // indexdef ends with the column list in brackets, separated by ', '. So
            // 'tervkiad.kint,terv,sor' must end in '(kint, terv, sor)'.
            QVERIFY2(q.value(1).toString().endsWith(QStringLiteral("(%1)").arg(
                         hely.section(QLatin1Char('.'), 1, 1)
                             .replace(QLatin1Char(','), QStringLiteral(", ")))),
                     qPrintable(q.value(1).toString()));
        }
        // On the server: the same six, over columns in the Hungarian order.
        QSqlQuery db = k.sql(QStringLiteral("SELECT count(*) FROM pg_indexes WHERE schemaname = "
                                            "current_schema() AND indexname NOT LIKE '%_pkey'"));
        QVERIFY(db.next());
        // Names ending in pkey are the key indexes the server makes for itself. All the other
        // indexes must be exactly the eight listed, so an extra one fails the count.
        QCOMPARE(db.value(0).toInt(), vart.size() + sima.size());
        for (const auto& [index, hely] : vart) {
            QSqlQuery q = k.sql(QStringLiteral("SELECT tablename, indexdef FROM pg_indexes WHERE "
                                               "indexname = :n"),
                                {{QStringLiteral("n"), index}});
            QVERIFY2(q.next(), qPrintable(index));
            QCOMPARE(q.value(0).toString(), hely.section(QLatin1Char('.'), 0, 0));
            // Only the start of the column list is checked, with the name in lower case, since the
            // server stores unquoted names folded: idx_tipus_nev must show '(tipus_nev'.
            QVERIFY2(q.value(1).toString().contains(
                         QStringLiteral("(%1").arg(hely.section(QLatin1Char('.'), 1, 1).toLower())),
                     qPrintable(q.value(1).toString()));
            QSqlQuery c =
                k.sql(QStringLiteral("SELECT collation_name FROM "
                                     "information_schema.columns WHERE table_name = :t "
                                     "AND column_name = :o"),
                      {{QStringLiteral("t"), hely.section(QLatin1Char('.'), 0, 0)},
                       {QStringLiteral("o"), hely.section(QLatin1Char('.'), 1, 1).toLower()}});
            QVERIFY(c.next());
            // The collation is read from the column, not from the index, so the Hungarian order
            // must come from the column's own declaration.
            QCOMPARE(c.value(0).toString(), QStringLiteral("pelvano_hu"));
        }
        return;
    }
    for (const auto& [index, hely] : sima) {
        QSqlQuery q = k.sql(
            QStringLiteral("SELECT tbl_name FROM sqlite_master WHERE type='index' AND name=:n"),
            {{QStringLiteral("n"), index}});
        QVERIFY2(q.next(), qPrintable(index));
        QCOMPARE(q.value(0).toString(), hely.section(QLatin1Char('.'), 0, 0));
        QStringList oszlopok;
        // index_info lists the index's columns in order, with the name as the third field.
        QSqlQuery x = k.sql(QStringLiteral("PRAGMA index_info(%1)").arg(index));
        while (x.next())
            oszlopok << x.value(2).toString();
        QCOMPARE(oszlopok.join(QLatin1Char(',')), hely.section(QLatin1Char('.'), 1, 1));
    }
    // Indexes the engine makes for itself, for keys and UNIQUE, have no sql. Only indexes created
    // by a statement are counted, and there must be exactly eight.
    QSqlQuery db = k.sql(QStringLiteral(
        "SELECT count(*) FROM sqlite_master WHERE type='index' AND sql IS NOT NULL"));
    QVERIFY(db.next());
    QCOMPARE(db.value(0).toInt(), vart.size() + sima.size());
    for (const auto& [index, hely] : vart) {
        QSqlQuery q = k.sql(
            QStringLiteral("SELECT tbl_name FROM sqlite_master WHERE type='index' AND name=:n"),
            {{QStringLiteral("n"), index}});
        QVERIFY2(q.next(), qPrintable(index));
        QCOMPARE(q.value(0).toString(), hely.section(QLatin1Char('.'), 0, 0));
        // The first row of index_xinfo is the first key column: its name is the third field and
        // its collation the fifth. The collation is compared in capitals, so any case of NOCASE
        // passes.
        QSqlQuery x = k.sql(QStringLiteral("PRAGMA index_xinfo(%1)").arg(index));
        QVERIFY(x.next());
        QCOMPARE(x.value(2).toString(), hely.section(QLatin1Char('.'), 1, 1));
        QCOMPARE(x.value(4).toString().toUpper(), QStringLiteral("NOCASE"));
    }
}

// A key once given is not given again, even after its row is deleted. The three saves give 1, 2
// and 3; after 3 is deleted, the next save gives 4, not 3.
void TstAdatbazis::kulcsNemIsmetlodik() {
    Teszt::AdatMappa m;
    Kapcsolat k;
    k.nyit(m.forras());
    // Named with the file-like .db suffix, which TablaModell accepts as well as the bare table
    // name.
    TablaModell t(k, QStringLiteral("terv.db"));
    t.megnyit();
    for (int i = 0; i < 3; ++i) {
        const int sor = t.uj();
        t.beallit(sor, QStringLiteral("Tervszam"), QStringLiteral("T%1").arg(i));
        t.ment();
        QCOMPARE(t.utolsoKulcs(), qint64(i + 1));
    }
    k.sql(QStringLiteral("DELETE FROM terv WHERE Terv=3"));
    // Read again after the DELETE, which was sent around the model, so the new row starts from the
    // table's present state.
    t.megnyit();
    const int sor = t.uj();
    t.beallit(sor, QStringLiteral("Tervszam"), QStringLiteral("T-uj"));
    t.ment();
    QCOMPARE(t.utolsoKulcs(), qint64(4));
    // A table the maintenance tool creates keeps the rule as well.
    k.sql(QStringLiteral("INSERT INTO tervezo (tervezo_nev) VALUES ('a')"));
    k.sql(QStringLiteral("DELETE FROM tervezo"));
    k.sql(QStringLiteral("INSERT INTO tervezo (tervezo_nev) VALUES ('b')"));
    QSqlQuery q = k.sql(QStringLiteral("SELECT tervezo FROM tervezo"));
    QVERIFY(q.next());
    // The deleted row had key 1, so the second insert gets 2 and not 1 again.
    QCOMPARE(q.value(0).toInt(), 2);
    // A key stored explicitly (a take-over, a typed statement) moves the
    // counter on: the next key given is above it.
    k.sql(QStringLiteral("INSERT INTO terv (Terv, Tervszam) VALUES (40, 'kézi')"));
    k.sql(QStringLiteral("INSERT INTO terv (Tervszam) VALUES ('utána')"));
    QSqlQuery u = k.sql(QStringLiteral("SELECT Terv FROM terv WHERE Tervszam = 'utána'"));
    QVERIFY(u.next());
    // Terv holds 1, 2, 4 and 40 at this point, so the next row takes 41, not 5.
    QCOMPARE(u.value(0).toInt(), 41);
    // Several statements at once are refused on either engine, and nothing
    // of them runs.
    QVERIFY_THROWS_EXCEPTION(AdatbazisHiba,
                             k.sql(QStringLiteral("DELETE FROM terv; DELETE FROM tervezo")));
    // Five rows remain, with keys 1, 2, 4, 40 and 41, so neither DELETE of the refused pair ran.
    QSqlQuery maradt = k.sql(QStringLiteral("SELECT count(*) FROM terv"));
    QVERIFY(maradt.next());
    QCOMPARE(maradt.value(0).toInt(), 5);
}

// Each row stores the same over-long texts by one path: through the table model, either as a new
// row or as an edit of a saved row, or by a typed INSERT or UPDATE sent through Kapcsolat::sql.
void TstAdatbazis::szelessegVagas_data() {
    QTest::addColumn<QString>("ut"); // how the text is stored
    QTest::newRow("table model insert") << "modell-uj";
    QTest::newRow("table model edit") << "modell-modosit";
    QTest::newRow("typed INSERT") << "insert";
    QTest::newRow("typed UPDATE") << "update";
}

// On every path, Tervszam (CHAR(20)) must come back cut to its first 20 characters and tervjel
// (CHAR(50)) to its first 50. Nothing is refused.
void TstAdatbazis::szelessegVagas() {
    QFETCH(QString, ut);
    Teszt::AdatMappa m;
    Kapcsolat k;
    k.nyit(m.forras());
    // 30 accented letters: the width counts characters, not bytes.
    const QString hosszu = QString(30, QChar(0x0151)); // ő
    // 60 characters for the 50-wide tervjel, so the cut is checked at a second width too.
    const QString tervjel = QStringLiteral("x").repeated(60);
    if (ut == QLatin1String("modell-uj") || ut == QLatin1String("modell-modosit")) {
        TablaModell t(k, QStringLiteral("terv"));
        t.megnyit();
        int sor = t.uj();
        // A new row gets the long texts at once. The edit path first saves a short Tervszam and a
        // null tervjel, so only the later change brings the long values.
        t.beallit(sor, QStringLiteral("Tervszam"),
                  ut == QLatin1String("modell-uj") ? hosszu : QStringLiteral("rövid"));
        t.beallit(sor, QStringLiteral("tervjel"),
                  ut == QLatin1String("modell-uj") ? tervjel : QString());
        t.ment();
        if (ut == QLatin1String("modell-modosit")) {
            t.megnyit();
            // Row 0 is the only row, the one just saved and read back.
            t.beallit(0, QStringLiteral("Tervszam"), hosszu);
            t.beallit(0, QStringLiteral("tervjel"), tervjel);
            t.ment();
        }
    } else if (ut == QLatin1String("insert")) {
        // The texts are written into the statement itself, with a closing semicolon, so the cut
        // must hold for literal values and not only for bound ones.
        k.sql(QStringLiteral("INSERT INTO terv (Tervszam, tervjel) VALUES ('%1', '%2');")
                  .arg(hosszu, tervjel));
    } else {
        // The fresh folder gives its first row key 1, which the UPDATE below names.
        k.sql(QStringLiteral("INSERT INTO terv (Tervszam) VALUES ('a')"));
        k.sql(QStringLiteral("UPDATE terv SET Tervszam='%1', tervjel='%2' WHERE Terv=1;")
                  .arg(hosszu, tervjel));
    }
    QSqlQuery q = k.sql(QStringLiteral("SELECT Tervszam, tervjel, length(Tervszam) FROM terv"));
    QVERIFY(q.next());
    // hosszu.left(20) is 20 of ő, which is 40 bytes in UTF-8. A cut by bytes would keep 10
    // characters or split one; length() counts characters and must give 20.
    QCOMPARE(q.value(0).toString(), hosszu.left(20));
    QCOMPARE(q.value(1).toString(), tervjel.left(50));
    QCOMPARE(q.value(2).toInt(), 20);
}

void TstAdatbazis::szelessegKarakterenkent_data() {
    // Into Tervszam, CHAR(20): characters outside the Basic Multilingual
    // Plane count once at every boundary, and come back whole.
    QTest::addColumn<QString>("szoveg");
    QTest::addColumn<QString>("vart");
    const QString e = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString g = QString::fromUtf8("\xF0\x9D\x84\x9E"); // musical G clef
    // 19 a's leave one place. A character outside the plane takes two UTF-16 units but must count
    // as one: a19 + e is 20 characters and is kept whole, while a19 + 'b' + e is 21 and loses e
    // whole, never half of it.
    const QString a19(19, QLatin1Char('a'));
    QTest::newRow("emoji as 20th") << a19 + e << a19 + e;
    QTest::newRow("emoji as 20th, more after") << a19 + e + "bcd" << a19 + e;
    QTest::newRow("emoji as 21st") << a19 + "b" + e << a19 + "b";
    // Twenty such characters are 40 UTF-16 units but only 20 characters, so all of them are kept
    // and only g is cut.
    QTest::newRow("twenty emojis and one more") << e.repeated(20) + g << e.repeated(20);
    // 18 of ő, then g and e, make 20 characters, so only the x goes.
    QTest::newRow("mixed, accented") << QStringLiteral("ő").repeated(18) + g + e + "x"
                                     << QStringLiteral("ő").repeated(18) + g + e;
}

// The same text is stored twice, once through a bound parameter and once through the table model.
// Both rows must read back as vart.
void TstAdatbazis::szelessegKarakterenkent() {
    QFETCH(QString, szoveg);
    QFETCH(QString, vart);
    Teszt::AdatMappa m;
    Kapcsolat k;
    k.nyit(m.forras());
    k.sql(QStringLiteral("INSERT INTO terv (Tervszam) VALUES (:t)"),
          {{QStringLiteral("t"), szoveg}});
    TablaModell t(k, QStringLiteral("terv"));
    t.megnyit();
    t.beallit(t.uj(), QStringLiteral("Tervszam"), szoveg);
    t.ment();
    QSqlQuery q = k.sql(QStringLiteral("SELECT Tervszam FROM terv ORDER BY Terv"));
    for (int i = 0; i < 2; ++i) {
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), vart);
    }
    // Sound UTF-8 for the standard tool too.
    if (k.forras().szerveren())
        return;
    bool ok = false;
    // The expected text goes to the sqlite3 tool as the hex of its UTF-8 bytes, so the match is by
    // bytes. A count of 2 means both rows hold exactly those bytes, with no half-character at the
    // cut.
    QCOMPARE(Teszt::Sqlite3Eszkoz(m.adatFajl(),
                                  QStringLiteral("SELECT count(*) FROM terv WHERE Tervszam = "
                                                 "CAST(X'%1' AS TEXT)")
                                      .arg(QString::fromLatin1(vart.toUtf8().toHex())),
                                  &ok),
             QStringLiteral("2"));
    QVERIFY(ok);
}

void TstAdatbazis::unicodeUpper() {
    Teszt::AdatMappa m;
    Kapcsolat k;
    k.nyit(m.forras());
    // UPPER must raise the accented Hungarian letters, ő and ű among them. It keeps NULL as NULL
    // and returns a number's digits as text.
    QSqlQuery q =
        k.sql(QStringLiteral("SELECT UPPER('árvíztűrő tükörfúrógép'), upper(NULL), UPPER(12)"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP"));
    QVERIFY(q.value(1).isNull());
    QCOMPARE(q.value(2).toString(), QStringLiteral("12"));
    k.sql(QStringLiteral("INSERT INTO terv (Cim) VALUES ('Őrház felújítása')"));
    // An upper-case pattern finds the row only if UPPER also raises the accented letters of the
    // column.
    QSqlQuery l =
        k.sql(QStringLiteral("SELECT count(*) FROM terv WHERE UPPER(cim) LIKE '%ŐRHÁZ FELÚJ%'"));
    QVERIFY(l.next());
    QCOMPARE(l.value(0).toInt(), 1);

    // Every letter of the one- and two-byte sequences alone, every letter of
    // the first plane in runs, every ASCII character at every place of a
    // run of eight, and texts mixing them with longer ones and with capitals
    // that take more than one letter: the same as Qt's upper case.
    QStringList szovegek;
    QString mind;
    // Letters below 0x800 are those UTF-8 writes in one or two bytes. Each one is tried alone, and
    // all of them together in mind.
    for (char16_t c = 1; c < 0x800; ++c)
        if (QChar(c).isLetter()) {
            szovegek << QString(QChar(c));
            mind += QChar(c);
        }
    szovegek << mind;
    QString sor;
    // Letters from 0x800 to the end of the first plane take three bytes in UTF-8; surrogate units
    // are skipped since they are no characters. std::exchange hands on each full run of 200 and
    // starts an empty one. The last, shorter run stays in sor and is added below.
    for (char32_t c = 0x800; c < 0x10000; ++c)
        if (!QChar::isSurrogate(c) && QChar::isLetter(c)) {
            sor += QChar(char16_t(c));
            if (sor.size() == 200)
                szovegek << std::exchange(sor, QString());
        }
    QString ascii;
    // Every ASCII character from 1 to 0x7E. mid(i) for i from 0 to 7 starts the run at each of
    // eight places, both alone and followed by é and the whole run.
    for (char c = 1; c < 0x7F; ++c)
        ascii += QLatin1Char(c);
    for (int i = 0; i < 8; ++i)
        szovegek << ascii.mid(i) << ascii.mid(i) + QStringLiteral("é") + ascii;
    // Capitals such as SS for ß are longer than their letter, so the result can be longer than the
    // text. The empty QString ends the list.
    szovegek << sor << QStringLiteral("straße ŉ ﬁnom ǆ ǅ") // more than one letter
             << QStringLiteral("pályázat ∑ ħ ⅷ 😀 ǳ ő")     // three and four bytes
             << QStringLiteral("Tervező Kft. 2024/17 – é") << QString();
    // All results are gathered and compared at once, so a failure shows every differing text. Qt's
    // toUpper() is the measure the engine must match.
    QStringList vart, kapott;
    for (const QString& sz : szovegek) {
        QSqlQuery u = k.sql(QStringLiteral("SELECT UPPER(:s)"), {{QStringLiteral("s"), sz}});
        QVERIFY(u.next());
        kapott << u.value(0).toString();
        vart << sz.toUpper();
    }
    QCOMPARE(kapott, vart);
}

void TstAdatbazis::magyarNevSorrend() {
    Teszt::AdatMappa m;
    Kapcsolat k;
    k.nyit(m.forras());
    // Names that mix lower and upper case, accented and plain first letters, a C name before a Cs
    // name, and one surname in two cases.
    for (const char* n :
         {"Zoltán", "kovács", "Csaba", "Ábel", "Cecil", "Kovács", "Dávid", "Bence", "abel"})
        k.sql(QStringLiteral("INSERT INTO tervezo (tervezo_nev) VALUES (:n)"),
              {{QStringLiteral("n"), QString::fromUtf8(n)}});
    // The .DB suffix in capitals resolves to tervezo, as tablaNevekKisNagybetu checks.
    TablaModell t(k, QStringLiteral("tervezo.DB"));
    // Set before megnyit, so the read is made with the Hungarian name order.
    t.nevSorrend(QStringLiteral("tervezo_nev"));
    t.megnyit();
    QStringList nevek;
    for (int i = 0; i < t.rowCount(); ++i)
        nevek << t.ertek(i, QStringLiteral("tervezo_nev")).toString();
    // Upper and lower case together, á with the a's, Cs after C.
    const QString sorrend = nevek.join(QLatin1Char(','));
    // Only relative places are checked. The order among names equal but for case or accent is left
    // open, so the two spellings of the one surname only have to stand side by side.
    QVERIFY2(nevek.indexOf(QStringLiteral("Ábel")) < nevek.indexOf(QStringLiteral("Bence")),
             qPrintable(sorrend));
    QVERIFY2(nevek.indexOf(QStringLiteral("abel")) < nevek.indexOf(QStringLiteral("Bence")),
             qPrintable(sorrend));
    QVERIFY2(nevek.indexOf(QStringLiteral("Cecil")) < nevek.indexOf(QStringLiteral("Csaba")),
             qPrintable(sorrend));
    QVERIFY2(nevek.indexOf(QStringLiteral("Csaba")) < nevek.indexOf(QStringLiteral("Dávid")),
             qPrintable(sorrend));
    QVERIFY2(qAbs(nevek.indexOf(QStringLiteral("kovács")) -
                  nevek.indexOf(QStringLiteral("Kovács"))) == 1,
             qPrintable(sorrend));
    QCOMPARE(nevek.last(), QStringLiteral("Zoltán"));
}

// Pairs for Dialektus::SqliteSql. AUTOINC with its single-column key becomes INTEGER PRIMARY KEY
// AUTOINCREMENT, and the separate PRIMARY KEY clause goes. INT and SMALLINT become INTEGER, MEMO
// becomes TEXT, and ADD becomes ADD COLUMN; line breaks and the closing semicolon are dropped.
void TstAdatbazis::dialektusForditas_data() {
    QTest::addColumn<QString>("helyi");
    QTest::addColumn<QString>("sqlite");
    QTest::newRow("tervezo")
        << "CREATE TABLE tervezo(\n tervezo AUTOINC,\n tervezo_nev CHAR(50),\nPRIMARY KEY "
           "(tervezo));"
        << "CREATE TABLE tervezo (tervezo INTEGER PRIMARY KEY AUTOINCREMENT, tervezo_nev CHAR(50))";
    QTest::newRow("szakag")
        << "CREATE TABLE szakag(\n szakag AUTOINC,\n szakag_nev CHAR(50),\nPRIMARY KEY (szakag));"
        << "CREATE TABLE szakag (szakag INTEGER PRIMARY KEY AUTOINCREMENT, szakag_nev CHAR(50))";
    QTest::newRow("tervfajta") << "CREATE TABLE tervfajta(\n tervfajta AUTOINC,\n tervfajta_nev "
                                  "CHAR(50),\nPRIMARY KEY (tervfajta));"
                               << "CREATE TABLE tervfajta (tervfajta INTEGER PRIMARY KEY "
                                  "AUTOINCREMENT, tervfajta_nev CHAR(50))";
    QTest::newRow("tervszakasz") << "CREATE TABLE tervszakasz(\n tervszakasz AUTOINC,\n "
                                    "tervszakasz_nev CHAR(50),\nPRIMARY KEY (tervszakasz));"
                                 << "CREATE TABLE tervszakasz (tervszakasz INTEGER PRIMARY KEY "
                                    "AUTOINCREMENT, tervszakasz_nev CHAR(50))";
    // A two-column key keeps its PRIMARY KEY clause, since AUTOINCREMENT can stand only on a
    // single INTEGER key; the key list gets a space after its comma.
    QTest::newRow("terv_sor") << "CREATE TABLE terv_sor(\n terv INT,\n sor INT,\n reszmuvelet "
                                 "CHAR(100),\n rajzszam CHAR(50),\n pausz "
                                 "CHAR(50),\n irata4 CHAR(50),\n irata5 CHAR(50),\n megjegyzes "
                                 "CHAR(255),\n dat_tkiad DATE,\n dat_lkiad "
                                 "DATE,\n tkiadva CHAR(20),\n lkiadva CHAR(20),\n tbent CHAR(1),\n "
                                 "lbent CHAR(1),\nPRIMARY KEY (terv,sor));"
                              << "CREATE TABLE terv_sor (terv INTEGER, sor INTEGER, reszmuvelet "
                                 "CHAR(100), rajzszam CHAR(50), pausz "
                                 "CHAR(50), irata4 CHAR(50), irata5 CHAR(50), megjegyzes "
                                 "CHAR(255), dat_tkiad DATE, dat_lkiad DATE, "
                                 "tkiadva CHAR(20), lkiadva CHAR(20), tbent CHAR(1), lbent "
                                 "CHAR(1), PRIMARY KEY (terv, sor))";
    QTest::newRow("memo")
        << "create table x (a AUTOINC, b MEMO, c INT, primary key (a))"
        << "CREATE TABLE x (a INTEGER PRIMARY KEY AUTOINCREMENT, b TEXT, c INTEGER)";
    QTest::newRow("kiadni") << "ALTER TABLE terv_sor ADD kiadni CHAR(1);"
                            << "ALTER TABLE terv_sor ADD COLUMN kiadni CHAR(1)";
    QTest::newRow("tervkiad") << "ALTER TABLE terv_sor ADD tervkiad INT;"
                              << "ALTER TABLE terv_sor ADD COLUMN tervkiad INTEGER";
    QTest::newRow("datum") << "ALTER TABLE terv ADD datum DATE;"
                           << "ALTER TABLE terv ADD COLUMN datum DATE";
    QTest::newRow("tervezo col") << "ALTER TABLE terv ADD tervezo INT;"
                                 << "ALTER TABLE terv ADD COLUMN tervezo INTEGER";
    QTest::newRow("szakag col") << "ALTER TABLE terv ADD szakag INT;"
                                << "ALTER TABLE terv ADD COLUMN szakag INTEGER";
    QTest::newRow("tervjel col") << "ALTER TABLE terv ADD tervjel CHAR(50);"
                                 << "ALTER TABLE terv ADD COLUMN tervjel CHAR(50)";
    QTest::newRow("tervfajta col") << "ALTER TABLE terv ADD tervfajta INT;"
                                   << "ALTER TABLE terv ADD COLUMN tervfajta INTEGER";
    QTest::newRow("tervszakasz col") << "ALTER TABLE terv ADD tervszakasz INT;"
                                     << "ALTER TABLE terv ADD COLUMN tervszakasz INTEGER";
    // Statements other than CREATE and ALTER pass as written, with their semicolon.
    QTest::newRow("update unchanged") << "UPDATE terv_sor SET kiadni='N';"
                                      << "UPDATE terv_sor SET kiadni='N';";
    QTest::newRow("select unchanged") << "SELECT DISTINCT kinek FROM tervkiad ORDER BY 1;"
                                      << "SELECT DISTINCT kinek FROM tervkiad ORDER BY 1;";
    // VARCHAR, a plain CHAR, TIMESTAMP and NOT NULL pass unchanged; only SMALLINT and MEMO are
    // renamed.
    QTest::newRow("every type")
        << "CREATE TABLE t (a VARCHAR(5), b CHAR, c TIMESTAMP, d SMALLINT, e MEMO NOT NULL)"
        << "CREATE TABLE t (a VARCHAR(5), b CHAR, c TIMESTAMP, d INTEGER, e TEXT NOT NULL)";
    // A quoted name with the .db suffix becomes the bare table name, unquoted.
    QTest::newRow("quoted name with extension") << "CREATE TABLE \"terv.db\" (a INT)"
                                                << "CREATE TABLE terv (a INTEGER)";
}

void TstAdatbazis::dialektusForditas() {
    QFETCH(QString, helyi);
    QFETCH(QString, sqlite);
    QCOMPARE(Dialektus::SqliteSql(helyi), sqlite);
}

// An older folder: only terv (without the later columns), tervkiad and a
// few others. The structure statements of the maintenance tool bring it up
// to date; new text columns obey their widths at once.
void TstAdatbazis::szerverDialektus_data() {
    // Pairs for PgMotor::fordit. AUTOINC becomes an identity key, and every text type becomes text
    // with the pelvano_hu collation, plus a char_length check when it has a width. DATE stays, INT
    // stays integer, BLOB becomes bytea and TIMESTAMP becomes timestamp(0).
    QTest::addColumn<QString>("helyi");
    QTest::addColumn<QString>("szerver");
    QTest::newRow("types, key, width, collation")
        << "CREATE TABLE t (k AUTOINC, n CHAR(20), m MEMO, d DATE, i INT, b BLOB, PRIMARY KEY (k))"
        << "CREATE TABLE t (k integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY, n text COLLATE "
           "pelvano_hu CHECK (char_length(n) <= 20), m text COLLATE pelvano_hu, d date, i integer, "
           "b bytea)";
    QTest::newRow("column added") << "ALTER TABLE terv ADD tervjel CHAR(50);"
                                  << "ALTER TABLE terv ADD COLUMN tervjel text COLLATE pelvano_hu "
                                     "CHECK (char_length(tervjel) <= 50)";
    // UPPER becomes pelvano_upper and LIKE becomes ILIKE only outside quotes and comments, so the
    // text literal and the trailing comment keep their words.
    QTest::newRow("UPPER and LIKE, not in texts")
        << "SELECT * FROM terv WHERE UPPER(Cim) LIKE 'UPPER(X) LIKE%' -- like"
        << "SELECT * FROM terv WHERE pelvano_upper(Cim) ILIKE 'UPPER(X) LIKE%' -- like";
    // IMMEDIATE is dropped and the space before it stays.
    QTest::newRow("transaction") << "BEGIN IMMEDIATE"
                                 << "BEGIN ";
    // NOCASE after COLLATE becomes the Hungarian collation.
    QTest::newRow("name index") << "CREATE INDEX idx ON tipus (Tipus_nev COLLATE NOCASE);"
                                << "CREATE INDEX idx ON tipus (Tipus_nev COLLATE pelvano_hu);";
    // The embedded engine puts NULLs first when ascending and last when descending; the server
    // does the opposite. So each ORDER BY item without its own NULLS clause gets one, while 1
    // NULLS LAST keeps the one it has.
    QTest::newRow("nulls as the embedded engine orders them")
        << "SELECT a, b FROM t ORDER BY a, b DESC, 1 NULLS LAST LIMIT 5"
        << "SELECT a, b FROM t ORDER BY a NULLS FIRST, b DESC NULLS LAST, 1 NULLS LAST LIMIT 5";
    // An ORDER BY inside a subquery is left alone; only the outer one decides the order of the
    // rows read.
    QTest::newRow("an inner order stays") << "SELECT (SELECT max(x) FROM u ORDER BY x) FROM t"
                                          << "SELECT (SELECT max(x) FROM u ORDER BY x) FROM t";
    // The server folds unquoted names to lower case in result labels. So a bare or qualified
    // column of the outer list, written with capitals, gets a quoted label in its written case;
    // lower-case names, calls and items with their own AS are left alone.
    QTest::newRow("columns named as written")
        << "SELECT DISTINCT t.Tervszam, Cim, datum, count(*), Ugyfel AS u FROM terv t;"
        << "SELECT DISTINCT t.Tervszam AS \"Tervszam\", Cim AS \"Cim\", datum, count(*), Ugyfel "
           "AS u FROM terv t;";
    // Only the first list of a compound query is labelled, since it alone names the result's
    // columns. Quoted names and text literals already keep their case, and t.cim is in lower case
    // already.
    QTest::newRow("labels: quoted names kept, the first list only")
        << "SELECT 'Cim', \"Tervszam\", x.Tervszam, t.cim FROM terv x UNION SELECT Cim FROM terv"
        << "SELECT 'Cim', \"Tervszam\", x.Tervszam AS \"Tervszam\", t.cim FROM terv x UNION "
           "SELECT Cim FROM terv";
    QTest::newRow("labels: a list without FROM") << "SELECT Cim;"
                                                 << "SELECT Cim AS \"Cim\";";
    // The SELECT inside an INSERT names no result columns, so nothing in it is labelled.
    QTest::newRow("labels: not a query") << "INSERT INTO terv (Cim) SELECT Cim FROM terv"
                                         << "INSERT INTO terv (Cim) SELECT Cim FROM terv";
    // upper as a column name is left alone; only upper followed by a bracket, even after a space,
    // is the function.
    QTest::newRow("UPPER only as a function")
        << "SELECT upper FROM t WHERE upper (Cim) = 'A'"
        << "SELECT upper FROM t WHERE pelvano_upper (Cim) = 'A'";
    // Dollar quotes, square brackets, back quotes and block comments are each skipped whole.
    QTest::newRow("every kind of quote and comment left alone")
        << "SELECT $$UPPER(x) LIKE$$, [LIKE], `nocase` FROM t /* UPPER(x) */"
        << "SELECT $$UPPER(x) LIKE$$, [LIKE], `nocase` FROM t /* UPPER(x) */";
    // The comment between COLLATE and NOCASE is kept. The ascending item still gets NULLS FIRST.
    QTest::newRow("NOCASE after COLLATE and a comment")
        << "SELECT * FROM t ORDER BY a COLLATE /* kept */ NOCASE"
        << "SELECT * FROM t ORDER BY a COLLATE /* kept */ pelvano_hu NULLS FIRST";
    // Items given by place get the clause for their direction: 1 DESC gets NULLS LAST, while the
    // ascending 2 and 3 get NULLS FIRST.
    QTest::newRow("nulls of items by place")
        << "SELECT upper(Cim) AS c, kinek k, datum FROM tervkiad ORDER BY 2, 1 DESC, 3"
        << "SELECT pelvano_upper(Cim) AS c, kinek k, datum FROM tervkiad ORDER BY 2 NULLS FIRST, "
           "1 DESC NULLS LAST, 3 NULLS FIRST";
    // VARCHAR(5) is a text of width 5, and SMALLINT stays smallint on the server, where the
    // embedded engine makes it INTEGER.
    QTest::newRow("every type")
        << "CREATE TABLE t (a VARCHAR(5), b CHAR, c TIMESTAMP, d SMALLINT, e MEMO NOT NULL)"
        << "CREATE TABLE t (a text COLLATE pelvano_hu CHECK (char_length(a) <= 5), b text COLLATE "
           "pelvano_hu, c timestamp(0), d smallint, e text COLLATE pelvano_hu NOT NULL)";
    QTest::newRow("column of a small type") << "ALTER TABLE terv ADD COLUMN x SMALLINT;"
                                            << "ALTER TABLE terv ADD COLUMN x smallint";
}

void TstAdatbazis::szerverDialektus() {
    QFETCH(QString, helyi);
    QFETCH(QString, szerver);
    QCOMPARE(PgMotor().fordit(helyi), szerver);
}

// Pairs for SqliteMotor::fordit. A text column of the outer ORDER BY is wrapped in hu_kulcs, so
// the engine orders by the Hungarian key. An item given by place, or the order of a compound
// query, gets COLLATE HU instead, since a function around a number would order by a constant.
void TstAdatbazis::magyarSorrendForditas_data() {
    QTest::addColumn<QString>("helyi");
    QTest::addColumn<QString>("sqlite");
    QTest::newRow("looked-up name")
        << "SELECT terv.* FROM terv\nORDER BY tervezo.tervezo_nev;"
        << "SELECT terv.* FROM terv\nORDER BY hu_kulcs(tervezo.tervezo_nev);";
    QTest::newRow("plain column, descending, limit")
        << "SELECT * FROM terv ORDER BY Cim DESC, datum LIMIT 5"
        << "SELECT * FROM terv ORDER BY hu_kulcs(Cim) DESC, datum LIMIT 5";
    // A date and the integer key are not text, so they stay as they are.
    QTest::newRow("date and key stay") << "SELECT * FROM terv ORDER BY terv.datum, Terv"
                                       << "SELECT * FROM terv ORDER BY terv.datum, Terv";
    QTest::newRow("by place in the list") << "SELECT DISTINCT kinek FROM tervkiad ORDER BY 1;"
                                          << "SELECT DISTINCT kinek FROM tervkiad ORDER BY 1 "
                                             "COLLATE HU;";
    // Place 1 is the first column of tervkiad.*, the integer key, so it gets no collation.
    QTest::newRow("by place, a key") << "SELECT tervkiad.*, terv.cim FROM tervkiad ORDER BY 1;"
                                     << "SELECT tervkiad.*, terv.cim FROM tervkiad ORDER BY 1;";
    QTest::newRow("own collation kept") << "SELECT * FROM terv ORDER BY Cim COLLATE BINARY"
                                        << "SELECT * FROM terv ORDER BY Cim COLLATE BINARY";
    QTest::newRow("compound query")
        << "SELECT Cim FROM terv UNION SELECT ugyfel_nev FROM ugyfel ORDER BY Cim"
        << "SELECT Cim FROM terv UNION SELECT ugyfel_nev FROM ugyfel ORDER BY Cim COLLATE HU";
    QTest::newRow("inner order and text left alone")
        << "SELECT (SELECT Cim FROM terv ORDER BY Cim LIMIT 1), 'ORDER BY Cim' FROM terv"
        << "SELECT (SELECT Cim FROM terv ORDER BY Cim LIMIT 1), 'ORDER BY Cim' FROM terv";
    // A view's text is stored in the file's schema, where hu_kulcs, which the connection provides,
    // would be unknown to other programs that read the file.
    QTest::newRow("a view keeps no function") << "CREATE VIEW v AS SELECT * FROM terv ORDER BY Cim"
                                              << "CREATE VIEW v AS SELECT * FROM terv ORDER BY Cim";
    // The column of a table the engine does not know has no known type, so it stays as it is.
    QTest::newRow("unknown table") << "SELECT nev FROM proba ORDER BY nev"
                                   << "SELECT nev FROM proba ORDER BY nev";
    // Place 2 is kinek, a text, so it gets COLLATE HU. Place 1 is an expression, 3 a date and 4
    // lies beyond the list, so all three stay.
    QTest::newRow("by place: a name, an expression, a date, out of the list")
        << "SELECT upper(Cim) AS c, kinek k, datum FROM tervkiad ORDER BY 2, 1, 3, 4"
        << "SELECT upper(Cim) AS c, kinek k, datum FROM tervkiad ORDER BY 2 COLLATE HU, 1, 3, 4";
    // COLLATE HU goes before DESC, the order the engine's grammar asks for.
    QTest::newRow("by place, a column with a label, descending")
        << "SELECT Cim AS c FROM terv ORDER BY 1 DESC"
        << "SELECT Cim AS c FROM terv ORDER BY 1 COLLATE HU DESC";
    // After WITH, the outer query is ordered like any other; its own NULLS LAST stays after the
    // key function.
    QTest::newRow("a query of WITH, its own nulls")
        << "WITH x AS (SELECT Cim FROM terv) SELECT Cim FROM x ORDER BY Cim NULLS LAST"
        << "WITH x AS (SELECT Cim FROM terv) SELECT Cim FROM x ORDER BY hu_kulcs(Cim) NULLS LAST";
    QTest::newRow("lower case name, closing semicolon") << "SELECT * FROM terv ORDER BY cim;"
                                                        << "SELECT * FROM terv ORDER BY "
                                                           "hu_kulcs(cim);";
}

void TstAdatbazis::magyarSorrendForditas() {
    QFETCH(QString, helyi);
    QFETCH(QString, sqlite);
    QCOMPARE(SqliteMotor().fordit(helyi), sqlite);
}

void TstAdatbazis::magyarSorrendMotorban() {
    // Both ways of ordering give the master lists' order, in the engine.
    Teszt::AdatMappa m;
    Kapcsolat k;
    k.nyit(m.forras());
    const QStringList nevek{"Zoltán", "kovács", "Csaba", "Ábel", "Cecil", "Kovácsné", "abel"};
    for (const QString& n : nevek)
        k.sql(QStringLiteral("INSERT INTO tervkiad (kinek) VALUES (:n)"),
              {{QStringLiteral("n"), n}});
    const auto olvas = [&](const QString& sql) {
        QStringList l;
        QSqlQuery q = k.sql(sql);
        while (q.next())
            l << q.value(0).toString();
        return l;
    };
    const QStringList kulccsal = olvas(QStringLiteral("SELECT kinek FROM tervkiad ORDER BY kinek"));
    QCOMPARE(kulccsal.mid(2), (QStringList{"Cecil", "Csaba", "kovács", "Kovácsné", "Zoltán"}));
    QCOMPARE(QSet<QString>(kulccsal.begin(), kulccsal.begin() + 2),
             (QSet<QString>{"Ábel", "abel"}));
    const QStringList helySzerint =
        olvas(QStringLiteral("SELECT DISTINCT kinek FROM tervkiad ORDER BY 1"));
    QCOMPARE(helySzerint.mid(2), kulccsal.mid(2));
    QCOMPARE(olvas(QStringLiteral("SELECT kinek FROM tervkiad ORDER BY kinek DESC")).first(),
             QStringLiteral("Zoltán"));
    // The stored schema names no function of the connection.
    if (k.forras().szerveren())
        return;
    QCOMPARE(Teszt::Sqlite3Eszkoz(m.adatFajl(), QStringLiteral("PRAGMA integrity_check")),
             QStringLiteral("ok"));
}

// SzerkezetValtoTabla gives the bare table, in its written case, whose columns a CREATE TABLE or
// ADD COLUMN changes. A rename, an index, a drop or a query gives an empty name.
void TstAdatbazis::szerkezetValtoTabla_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("tabla");
    QTest::newRow("created, quoted with extension") << "CREATE TABLE \"terv.db\" (a INT)"
                                                    << "terv";
    QTest::newRow("created, lower case") << "create table X.DB(a INT)"
                                         << "X";
    QTest::newRow("column added") << "ALTER TABLE terv ADD COLUMN x SMALLINT;"
                                  << "terv";
    QTest::newRow("renamed") << "ALTER TABLE terv RENAME TO x"
                             << "";
    QTest::newRow("index") << "CREATE INDEX i ON terv (Cim)"
                           << "";
    QTest::newRow("dropped") << "DROP TABLE terv"
                             << "";
    QTest::newRow("query") << "SELECT * FROM terv"
                           << "";
}

void TstAdatbazis::szerkezetValtoTabla() {
    QFETCH(QString, sql);
    QFETCH(QString, tabla);
    QCOMPARE(Dialektus::SzerkezetValtoTabla(sql), tabla);
}

// SqlBonto::UtasitasSzam counts statements with something besides semicolons, white space and
// comments. A semicolon inside a text, a dollar quote, brackets, back quotes, double quotes or a
// comment splits nothing.
void TstAdatbazis::utasitasSzam_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("db");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("semicolons only") << ";;\n" << 0;
    QTest::newRow("comments only") << "/* ; */ ; -- x\n" << 0;
    QTest::newRow("one, closed twice") << "SELECT 1;;" << 1;
    QTest::newRow("two") << "SELECT 1; SELECT 2" << 2;
    QTest::newRow("semicolon in texts, names and comments")
        << "SELECT ';', $t$;$t$, [a;b], `c;d`, \"e;f\" -- ;\n;" << 1;
    QTest::newRow("after a line comment") << "SELECT 1 -- x\n; SELECT 2" << 2;
    // $1 is a parameter, not the start of a dollar quote, so the semicolon before it ends the
    // first statement.
    QTest::newRow("a parameter is no quote") << "SELECT $$ ; $$; $1" << 2;
    // The unclosed comment runs to the end, so its semicolon splits nothing and the one statement
    // before it counts.
    QTest::newRow("unclosed comment") << "SELECT \"a;b\" /* unclosed ;" << 1;
}

void TstAdatbazis::utasitasSzam() {
    QFETCH(QString, sql);
    QFETCH(int, db);
    QCOMPARE(SqlBonto::UtasitasSzam(sql), db);
}

void TstAdatbazis::figyeloLatjaAMotorOlvasasait() {
    // The domain's reads straight through the engine are seen as every
    // statement is: as written, and as sent after the dialect.
    Teszt::AdatMappa m;
    Kapcsolat k;
    k.nyit(m.forras());
    QList<Kapcsolat::Utasitas> latott;
    // Each statement reaches this listener once, with helyiSql as written and motorSql as sent
    // after the dialect.
    k.setUtasitasFigyelo([&latott](const Kapcsolat::Utasitas& u) { latott << u; });
    TervListaModell lista(k);
    // Opening the plan list ordered by customer name sends one read through the engine; the
    // dialect changes only its final ORDER BY.
    lista.nyit(QStringLiteral("ugyfel.ugyfel_nev"), false);
    const QString irt = TervLista::Sql(QStringLiteral("ugyfel.ugyfel_nev")).join(QLatin1Char('\n'));
    QCOMPARE(latott.size(), 1);
    QCOMPARE(latott.first().helyiSql, irt);
    // The name in the Hungarian order on the embedded engine, the nulls
    // first on the server; nothing else changed.
    QString kuldott = irt;
    // If irt did not end in this ORDER BY, replace would change nothing and the check below would
    // fail.
    kuldott.replace(QStringLiteral("ORDER BY ugyfel.ugyfel_nev;"),
                    k.forras().szerveren()
                        ? QStringLiteral("ORDER BY ugyfel.ugyfel_nev NULLS FIRST;")
                        : QStringLiteral("ORDER BY hu_kulcs(ugyfel.ugyfel_nev);"));
    QVERIFY(kuldott != irt);
    QCOMPARE(latott.first().motorSql, kuldott);

    // The issue log's three reads; the listener of the written text hears
    // them too.
    QStringList irtak;
    // This listener hears only the written text. It is cleared right after the log is opened, so
    // later statements are not collected.
    k.setFigyelo([&irtak](const QString& s) { irtak << s; });
    KiadasNaploModell(k).nyit(QLatin1Char('T'));
    k.setFigyelo({});
    QCOMPARE(irtak.size(), 3);
    // The first two reads are checked whole. The third depends on the given letter, so only its
    // start is checked.
    QCOMPARE(irtak.mid(0, 2), (QStringList{"SELECT terv FROM terv ORDER BY terv",
                                           "SELECT terv, sor FROM terv_sor ORDER BY terv, sor"}));
    QVERIFY2(irtak.at(2).startsWith(
                 QLatin1String("SELECT tervkiad, terv, sor, kint FROM tervkiad WHERE ")),
             qPrintable(irtak.at(2)));
    // The statement list still holds only the plan list's read, so the log's three reads reached
    // only the listener of the written text.
    QCOMPARE(latott.size(), 1);
}

void TstAdatbazis::regiMappaFelhozasa() {
    PELVANO_CSAK_BEAGYAZOTT();
    QTemporaryDir dir;
    {
        Kapcsolat k(QStringLiteral("regi"));
        k.letrehoz(SqliteMotor::AdatFajl(dir.path()));
        // Each string list is one statement written over several lines. The old terv has only five
        // columns; the steps below add the rest in the order the tool runs them.
        k.sql(QStringList{"CREATE TABLE terv(", " Terv AUTOINC,", " Tervszam CHAR(20),",
                          " Cim CHAR(100),", " Ugyfel INT,", " szur CHAR(1),",
                          "PRIMARY KEY (Terv));"});
        const QList<QStringList> lepesek{
            {"CREATE TABLE tervezo(", " tervezo AUTOINC,", " tervezo_nev CHAR(50),",
             "PRIMARY KEY (tervezo));"},
            {"CREATE TABLE terv_sor(", " terv INT,", " sor INT,", " reszmuvelet CHAR(100),",
             " rajzszam CHAR(50),", " pausz CHAR(50),", " irata4 CHAR(50),", " irata5 CHAR(50),",
             " megjegyzes CHAR(255),", " dat_tkiad DATE,", " dat_lkiad DATE,", " tkiadva CHAR(20),",
             " lkiadva CHAR(20),", " tbent CHAR(1),", " lbent CHAR(1),",
             "PRIMARY KEY (terv,sor));"},
            {"ALTER TABLE terv_sor ADD kiadni CHAR(1);"},
            {"UPDATE terv_sor SET kiadni='N';"},
            {"ALTER TABLE terv_sor ADD tervkiad INT;"},
            {"ALTER TABLE terv ADD datum DATE;"},
            {"ALTER TABLE terv ADD tervjel CHAR(50);"}};
        for (const QStringList& l : lepesek)
            k.sql(l);
        // Looked up by the file-like name in capitals, the column just added by ALTER is there at
        // once.
        QVERIFY(k.oszlopok(QStringLiteral("TERV_SOR.DB")).contains(QStringLiteral("tervkiad")));
        // 80 characters go into columns of width 50, and two letters into kiadni, the CHAR(1) that
        // ALTER added. Each value is cut to its width: 50, 50 and 'N'.
        k.sql(QStringLiteral("INSERT INTO tervezo (tervezo_nev) VALUES (:n)"),
              {{QStringLiteral("n"), QStringLiteral("n").repeated(80)}});
        k.sql(QStringLiteral("INSERT INTO terv (Tervszam, tervjel) VALUES ('x', :j)"),
              {{QStringLiteral("j"), QStringLiteral("j").repeated(80)}});
        k.sql(QStringLiteral("INSERT INTO terv_sor (terv, sor, kiadni) VALUES (1, 1, 'NN')"));
        QSqlQuery q =
            k.sql(QStringLiteral("SELECT length(tervezo_nev), (SELECT length(tervjel) FROM terv), "
                                 "(SELECT kiadni FROM terv_sor) FROM tervezo"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 50);
        QCOMPARE(q.value(1).toInt(), 50);
        QCOMPARE(q.value(2).toString(), QStringLiteral("N"));
        // A second run of a step fails with the engine's message and changes nothing.
        QVERIFY_THROWS_EXCEPTION(AdatbazisHiba,
                                 k.sql(QStringLiteral("ALTER TABLE terv ADD datum DATE;")));
    }
}

// Statements as the program's own screens send them, with their parameters and the number of rows
// each must return on the data the test stores. -1 marks a change, which is checked by the rows it
// affects.
void TstAdatbazis::programokLekerdezeseiFutnak_data() {
    QTest::addColumn<QStringList>("sorok");
    QTest::addColumn<QVariantMap>("param");
    QTest::addColumn<int>("sorokSzama");
    const QStringList fo{
        "SELECT",
        "  terv.*,",
        "  tipus.tipus_nev,",
        "  ugyfel.ugyfel_nev,",
        "  ugyfel.kapcstarto,",
        "  tervezo.tervezo_nev,",
        "  szakag.szakag_nev,",
        "  tervfajta.tervfajta_nev,",
        "  tervszakasz.tervszakasz_nev",
        "FROM terv",
        "  LEFT OUTER JOIN tipus ON (terv.tipus = tipus.tipus)",
        "  LEFT OUTER JOIN ugyfel ON (terv.ugyfel = ugyfel.ugyfel)",
        "  LEFT OUTER JOIN tervezo ON (terv.tervezo = tervezo.tervezo)",
        "  LEFT OUTER JOIN szakag ON (terv.szakag = szakag.szakag)",
        "  LEFT OUTER JOIN tervfajta ON (terv.tervfajta = tervfajta.tervfajta)",
        "  LEFT OUTER JOIN tervszakasz ON (terv.tervszakasz = tervszakasz.tervszakasz)"};
    // Two plans come back: the LEFT joins keep the one whose customer 99 has no ugyfel row and the
    // one with no designer.
    QTest::newRow("main query") << (fo + QStringList{"ORDER BY tervezo_nev;"}) << QVariantMap{}
                                << 2;
    // Only T-1 matches, through its designer's name, which starts with Á. It matches only if UPPER
    // raises the accented letter to meet the pattern's ÁB.
    QTest::newRow("detailed search")
        << (fo +
            QStringList{
                "WHERE (UPPER(tervszam) LIKE '%ÁB%') OR (UPPER(cim) LIKE '%ÁB%') OR "
                "(UPPER(helyszin) LIKE "
                "'%ÁB%') OR (UPPER(tervjel) LIKE '%ÁB%') OR (UPPER(tipus_nev) LIKE '%ÁB%') OR "
                "(UPPER(ugyfel_nev) LIKE '%ÁB%') OR (UPPER(kapcstarto) LIKE '%ÁB%') OR "
                "(UPPER(tervezo_nev) LIKE '%ÁB%') OR (UPPER(szakag_nev) LIKE '%ÁB%') OR "
                "(UPPER(tervfajta_nev) LIKE '%ÁB%') OR (UPPER(tervszakasz_nev) LIKE '%ÁB%')",
                "ORDER BY terv.tervszam;"})
        << QVariantMap{} << 1;
    // MAX over plan 1's one line gives one row.
    QTest::newRow("line numbering")
        << QStringList{"SELECT MAX(sor) AS maxsor FROM terv_sor WHERE terv=:pterv;"}
        << QVariantMap{{"pterv", 1}} << 1;
    QTest::newRow("marked lines") << QStringList{"SELECT terv_sor.*", "FROM terv_sor",
                                                 "WHERE (terv=:pterv) AND (kiadni='I')",
                                                 "ORDER BY sor;"}
                                  << QVariantMap{{"pterv", 1}} << 1;
    // One distinct recipient here, one distinct authoriser below.
    QTest::newRow("recipients") << QStringList{"SELECT DISTINCT kinek FROM tervkiad ORDER BY 1;"}
                                << QVariantMap{} << 1;
    QTest::newRow("authorisers")
        << QStringList{"SELECT DISTINCT engedelyezo FROM tervkiad ORDER BY 1;"} << QVariantMap{}
        << 1;
    // The issue names both a plan and a line that exist, so the inner joins keep it.
    QTest::newRow("issue log") << QStringList{"SELECT",
                                              " tervkiad.*,",
                                              " terv.tervszam,",
                                              " terv.cim,",
                                              " terv_sor.reszmuvelet",
                                              "FROM tervkiad",
                                              " INNER JOIN terv ON (tervkiad.terv = terv.terv)",
                                              " INNER JOIN terv_sor ON (tervkiad.terv = "
                                              "terv_sor.terv) AND (tervkiad.sor = terv_sor.sor)",
                                              "ORDER BY 1;"}
                               << QVariantMap{} << 1;
    QTest::newRow("mark one") << QStringList{"UPDATE terv SET szur='I' WHERE terv=1;"}
                              << QVariantMap{} << -1;
    QTest::newRow("mark none") << QStringList{"UPDATE terv SET szur='N';"} << QVariantMap{} << -1;
}

void TstAdatbazis::programokLekerdezeseiFutnak() {
    QFETCH(QStringList, sorok);
    QFETCH(QVariantMap, param);
    QFETCH(int, sorokSzama);
    Teszt::AdatMappa m;
    Kapcsolat k;
    k.nyit(m.forras());
    // Designer 1. Plan 1 with that designer and customer 99, which no ugyfel row has. Plan 2 with
    // neither. One marked line of plan 1, and one issue of that line.
    k.sql(QStringLiteral("INSERT INTO tervezo (tervezo_nev) VALUES ('Ábrahám')"));
    k.sql(QStringLiteral(
        "INSERT INTO terv (Tervszam, tervezo, ugyfel, szur) VALUES ('T-1', 1, 99, 'N')"));
    k.sql(QStringLiteral("INSERT INTO terv (Tervszam, szur) VALUES ('T-2', 'N')"));
    k.sql(QStringLiteral("INSERT INTO terv_sor (terv, sor, kiadni) VALUES (1, 1, 'I')"));
    k.sql(QStringLiteral(
        "INSERT INTO tervkiad (terv, sor, kinek, engedelyezo) VALUES (1, 1, 'Kiss', 'Nagy')"));
    QSqlQuery q = k.sql(sorok, param);
    // A change gives no rows to read. 'mark one' hits plan 1 and 'mark none' hits both plans, so
    // at least one row must be affected.
    if (sorokSzama < 0) {
        QVERIFY(q.numRowsAffected() >= 1);
        return;
    }
    int n = 0;
    while (q.next())
        ++n;
    QCOMPARE(n, sorokSzama);
}

void TstAdatbazis::tablaNevekKisNagybetu() {
    Teszt::AdatMappa m;
    Kapcsolat k;
    k.nyit(m.forras());
    // tablaNev drops the .db suffix, matches in any case and returns the stored name, or an empty
    // one for an unknown table. oszlopok and the table model throw for an unknown table instead.
    QCOMPARE(k.tablaNev(QStringLiteral("TERV.DB")), QStringLiteral("terv"));
    QCOMPARE(k.tablaNev(QStringLiteral("Szakag.db")), QStringLiteral("szakag"));
    QVERIFY(k.tablaNev(QStringLiteral("nincs.db")).isEmpty());
    QVERIFY(k.oszlopok(QStringLiteral("terv_sor.DB")).contains(QStringLiteral("kiadni")));
    QVERIFY_THROWS_EXCEPTION(AdatbazisHiba, k.oszlopok(QStringLiteral("nincs")));
    QVERIFY_THROWS_EXCEPTION(AdatbazisHiba, TablaModell(k, QStringLiteral("nincs.DB")));
    // Statements may name tables and columns in any case, and the model finds the column declared
    // Tervszam as tervszam.
    k.sql(QStringLiteral("INSERT INTO Terv (TERVSZAM) VALUES ('x')"));
    QSqlQuery q = k.sql(QStringLiteral("SELECT tervszam FROM TERV"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("x"));
    TablaModell t(k, QStringLiteral("TERV.DB"));
    t.megnyit();
    QCOMPARE(t.ertek(0, QStringLiteral("tervszam")).toString(), QStringLiteral("x"));
}

void TstAdatbazis::szurokEsKereses() {
    Teszt::AdatMappa m;
    Kapcsolat k;
    k.nyit(m.forras());
    // Three plans, of which only the second is marked I.
    for (int i = 1; i <= 3; ++i)
        k.sql(QStringLiteral("INSERT INTO terv (Tervszam, szur) VALUES (:t, :s)"),
              {{QStringLiteral("t"), QStringLiteral("Ábel-%1").arg(i)},
               {QStringLiteral("s"), i == 2 ? QStringLiteral("I") : QStringLiteral("N")}});
    // Four issues of plan 1: T and L alternate, and only the first two are out, so only the first
    // is both T and out.
    for (int i = 1; i <= 4; ++i)
        k.sql(QStringLiteral("INSERT INTO tervkiad (terv, ezterv, kint) VALUES (1, :e, :k)"),
              {{QStringLiteral("e"), i % 2 ? QStringLiteral("T") : QStringLiteral("L")},
               {QStringLiteral("k"), i <= 2 ? QStringLiteral("I") : QStringLiteral("N")}});
    // Lines inserted in reverse, so the model's key order is tested and not the order of
    // insertion.
    for (int s = 3; s >= 1; --s)
        k.sql(QStringLiteral("INSERT INTO terv_sor (terv, sor) VALUES (2, :s)"),
              {{QStringLiteral("s"), s}});

    TablaModell terv(k, QStringLiteral("terv.db"));
    terv.setFilter(QStringLiteral("szur='I'"));
    terv.megnyit();
    QCOMPARE(terv.rowCount(), 1);
    QCOMPARE(terv.ertek(0, QStringLiteral("Tervszam")).toString(), QStringLiteral("Ábel-2"));
    terv.setFilter(QString());
    terv.megnyit();
    // keres matches the whole value exactly, case included. Row 2 holds the third plan; the
    // lower-case á finds nothing.
    QCOMPARE(terv.keres(QStringLiteral("Tervszam"), QStringLiteral("Ábel-3")), 2);
    QCOMPARE(terv.keres(QStringLiteral("Tervszam"), QStringLiteral("ábel-3")), -1);
    // keresEleje matches the start of the value without regard to case, so the capitals find row
    // 0. Plain a is not the same letter as á, so it finds nothing.
    QCOMPARE(terv.keresEleje(QStringLiteral("Tervszam"), QStringLiteral("ÁBEL-")), 0);
    QCOMPARE(terv.keresEleje(QStringLiteral("Tervszam"), QStringLiteral("abel")), -1);

    TablaModell sor(k, QStringLiteral("terv_sor.DB"));
    sor.setFilter(QStringLiteral("terv=2"));
    sor.megnyit();
    QCOMPARE(sor.rowCount(), 3);
    for (int i = 0; i < 3; ++i) // key order
        QCOMPARE(sor.ertek(i, QStringLiteral("sor")).toInt(), i + 1);

    TablaModell kiad(k, QStringLiteral("tervkiad.DB"));
    kiad.setFilter(QStringLiteral("(ezterv='T') and (kint='I')"));
    kiad.megnyit();
    QCOMPARE(kiad.rowCount(), 1);
    // The filter is plain SQL over the key: keys 3 and 4 remain, and 3 comes first.
    kiad.setFilter(QStringLiteral("tervkiad>=3"));
    kiad.megnyit();
    QCOMPARE(kiad.rowCount(), 2);
    QCOMPARE(kiad.ertek(0, QStringLiteral("tervkiad")).toInt(), 3);
}

void TstAdatbazis::uresOszlopNull() {
    Teszt::AdatMappa m;
    Kapcsolat k;
    k.nyit(m.forras());
    k.sql(QStringLiteral("INSERT INTO terv (Tervszam) VALUES ('x')"));
    TablaModell t(k, QStringLiteral("terv"));
    t.megnyit();
    // An unset text column and an unset number column both read as null, not as an empty text or
    // 0. A row past the end reads null rather than failing.
    QVERIFY(t.ertek(0, QStringLiteral("tervjel")).isNull());
    QVERIFY(t.ertek(0, QStringLiteral("Ugyfel")).isNull());
    QVERIFY(t.ertek(5, QStringLiteral("tervjel")).isNull()); // past the end
    QSqlQuery q =
        k.sql(QStringLiteral("SELECT MAX(sor) AS maxsor FROM terv_sor WHERE terv=:pterv;"),
              {{QStringLiteral("pterv"), 7}});
    QVERIFY(q.next());
    // MAX over no rows still gives one row, holding NULL.
    QVERIFY(q.value(0).isNull());
}

void TstAdatbazis::felhasznaloiSzovegVisszakaphato() {
    Teszt::AdatMappa m;
    Kapcsolat k;
    k.nyit(m.forras());
    // Texts that would end or break a statement if written into its text: quotes, a separator, a
    // comment and LIKE wildcards. Also a backslash, control characters, accented letters, a
    // character outside the plane and a CR LF line end.
    const QStringList szovegek{
        QStringLiteral("'); DROP TABLE terv;--"), QStringLiteral("a'b\"c\\d%e_f"),
        QStringLiteral("\x01\x02\x7f\u00ff\u0151\U0001F600"), QStringLiteral("sor1\r\nsor2")};
    TablaModell t(k, QStringLiteral("terv"));
    t.megnyit();
    for (const QString& s : szovegek) {
        const int sor = t.uj();
        t.beallit(sor, QStringLiteral("Cim"), s);
        t.beallit(sor, QStringLiteral("Megjegyzes"), s);
        t.ment();
        // The one parameter c is bound to both columns.
        k.sql(QStringLiteral("INSERT INTO terv (Cim, Megjegyzes) VALUES (:c, :c)"),
              {{QStringLiteral("c"), s}});
    }
    // terv still exists, so the text with DROP TABLE was stored and not run.
    QVERIFY(k.tablak().contains(QStringLiteral("terv")));
    QSqlQuery q = k.sql(QStringLiteral("SELECT Cim, Megjegyzes FROM terv ORDER BY Terv"));
    // The rows come in pairs, first the model's and then the statement's, so row i holds text i /
    // 2.
    for (int i = 0; i < szovegek.size() * 2; ++i) {
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), szovegek.at(i / 2));
        QCOMPARE(q.value(1).toString(), szovegek.at(i / 2));
    }
}

void TstAdatbazis::ketFolyamatEgyszerreIr() {
    Teszt::AdatMappa m;
    // Two helper processes and this one each store 150 rows in the same folder at once.
    const int n = 150;
    QProcess a, b;
    a.start(Teszt::TesztProgram(QStringLiteral("helper_iro")),
            {m.utvonal(), QStringLiteral("A"), QString::number(n), m.forras().szerver});
    b.start(Teszt::TesztProgram(QStringLiteral("helper_iro")),
            {m.utvonal(), QStringLiteral("B"), QString::number(n), m.forras().szerver});
    // This process writes as well, with plain single statements.
    Kapcsolat k;
    k.nyit(m.forras());
    for (int i = 0; i < n; ++i)
        k.sql(QStringLiteral("INSERT INTO terv (Tervszam) VALUES (:t)"),
              {{QStringLiteral("t"), QStringLiteral("C-%1").arg(i)}});
    // Two minutes each, waited for only after this process's own writes are done.
    QVERIFY(a.waitForFinished(120000));
    QVERIFY(b.waitForFinished(120000));
    QCOMPARE(a.exitCode(), 0);
    QCOMPARE(b.exitCode(), 0);
    QSqlQuery q =
        k.sql(QStringLiteral("SELECT count(*), count(DISTINCT Tervszam), max(Terv) FROM terv"));
    QVERIFY(q.next());
    // 450 rows with 450 different plan numbers and a highest key of 450. So no row is lost or
    // stored twice, and, as keys are unique, none is skipped.
    QCOMPARE(q.value(0).toInt(), 3 * n);
    QCOMPARE(q.value(1).toInt(), 3 * n);
    QCOMPARE(q.value(2).toInt(), 3 * n);
}

// Each case, and the part of the engine's message the error must contain.
void TstAdatbazis::serultVagyHianyzoAdatbazis_data() {
    QTest::addColumn<QString>("eset");
    QTest::addColumn<QString>("uzenet");
    QTest::newRow("random bytes") << "szemet"
                                  << "file is not a database";
    QTest::newRow("no database file") << "hianyzik"
                                      << "unable to open database file";
    QTest::newRow("folder instead of file") << "mappa"
                                            << "unable to open database file";
    QTest::newRow("no data folder") << "nincsmappa"
                                    << "unable to open database file";
}

void TstAdatbazis::serultVagyHianyzoAdatbazis() {
    PELVANO_CSAK_BEAGYAZOTT();
    QFETCH(QString, eset);
    QFETCH(QString, uzenet);
    QTemporaryDir dir;
    QString mappa = dir.path();
    const QString fajl = SqliteMotor::AdatFajl(mappa);
    if (eset == QLatin1String("szemet")) {
        QFile f(fajl);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QByteArray b;
        // 8192 bytes from a fixed formula, the same in every run, put where the database file
        // should be.
        for (int i = 0; i < 8192; ++i)
            b.append(char((i * 7919 + 13) % 251));
        f.write(b);
    } else if (eset == QLatin1String("mappa")) {
        // mkpath makes a folder under the database file's own name.
        QVERIFY(QDir().mkpath(fajl));
    } else if (eset == QLatin1String("nincsmappa")) {
        // The folder given to nyit does not exist. fajl still names a file in the existing folder,
        // and that file stays missing.
        mappa += QStringLiteral("/nincs");
    }
    // A hash and a listing taken before opening: a failed open must neither change the file nor
    // create anything in the folder.
    const QByteArray elotte = Teszt::FajlHash(fajl);
    const QStringList tartalomElotte =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    Kapcsolat k;
    try {
        k.nyit(mappa);
        QFAIL("opened");
    } catch (const AdatbazisHiba& h) {
        QVERIFY2(h.uzenet().contains(uzenet), qPrintable(h.uzenet()));
    }
    // After the failure the connection is left closed.
    QVERIFY(!k.nyitva());
    QCOMPARE(Teszt::FajlHash(fajl), elotte);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), tartalomElotte);
}

void TstAdatbazis::szallitottAdatmappa() {
    Teszt::AdatMappa m(true);
    Kapcsolat k;
    k.nyit(m.forras());
    // The delivered postcode list: 3574 rows, and postcode 1011 is Budapest.
    QSqlQuery q = k.sql(QStringLiteral("SELECT count(*), min(id), max(id) FROM irsz"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 3574);
    QSqlQuery bp = k.sql(QStringLiteral("SELECT varos FROM irsz WHERE irsz='1011'"));
    QVERIFY(bp.next());
    QCOMPARE(bp.value(0).toString(), QStringLiteral("Budapest"));
    // One settings row, whose vanbelep is N.
    QSqlQuery b = k.sql(QStringLiteral("SELECT count(*), max(vanbelep) FROM beallit"));
    QVERIFY(b.next());
    QCOMPARE(b.value(0).toInt(), 1);
    QCOMPARE(b.value(1).toString(), QStringLiteral("N"));
    QSqlQuery t = k.sql(QStringLiteral("SELECT count(*), max(tulajdonos) FROM tulajdonos"));
    QVERIFY(t.next());
    QCOMPARE(t.value(0).toInt(), 1);
    QVERIFY(!t.value(1).toString().isEmpty());
    QSqlQuery f = k.sql(QStringLiteral(
        "SELECT jelszo, rendszergazda, iras FROM felhasznalo WHERE felhasznalo='rendszergazda'"));
    QVERIFY(f.next());
    // The administrator's stored password is a hash, not the text, and it matches the starting
    // password. The user may both administer and write.
    QVERIFY(Jelszo::HashE(f.value(0).toString()));
    QVERIFY(Jelszo::Egyezik(f.value(0).toString(), Adatmappa::KezdoJelszo));
    QCOMPARE(f.value(1).toString(), QStringLiteral("I"));
    QCOMPARE(f.value(2).toString(), QStringLiteral("I"));
    // Exactly one row has that user name.
    QVERIFY(!f.next());
}

void TstAdatbazis::szallitottAdatmappaNemIrodikFelul() {
    PELVANO_CSAK_BEAGYAZOTT();
    Teszt::AdatMappa m;
    {
        Kapcsolat k;
        k.nyit(m.forras());
        k.sql(QStringLiteral("INSERT INTO terv (Tervszam) VALUES ('megmarad')"));
    }
    // The connection's block has ended, so the tool below runs with no connection of this process
    // open on the file.
    const QByteArray elotte = Teszt::FajlHash(m.adatFajl());
    // The build step on a folder that already has its database.
    QProcess p;
    // The tool takes the folder and the postcode list. On a folder that already has its database
    // it must exit with 0 and change nothing.
    p.start(QStringLiteral(PELVANO_TOOLS_DIR "/pelvano_adatmappa"),
            {m.utvonal(), Teszt::IrszCsv()});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(Teszt::FajlHash(m.adatFajl()), elotte);
    // Only the database file is in the folder, hidden files included, so the tool left no side
    // files either.
    QCOMPARE(QDir(m.utvonal()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("pelvano.sqlite")});
    // On an empty folder it builds the delivered data folder.
    QTemporaryDir uj;
    // The Data folder does not exist yet. The tool must make it, with exactly one file in it.
    p.start(QStringLiteral(PELVANO_TOOLS_DIR "/pelvano_adatmappa"),
            {uj.path() + QStringLiteral("/Data"), Teszt::IrszCsv()});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(QFile::exists(uj.path() + QStringLiteral("/Data/pelvano.sqlite")));
    QCOMPARE(QDir(uj.path() + QStringLiteral("/Data")).entryList(QDir::Files | QDir::Hidden).size(),
             1);
}

void TstAdatbazis::sqlite3EszkozOlvassa() {
    PELVANO_CSAK_BEAGYAZOTT();
    Teszt::AdatMappa m(true);
    {
        Kapcsolat k;
        k.nyit(m.forras());
        k.sql(QStringLiteral("INSERT INTO terv (Tervszam, Cim) VALUES ('T-1', 'Őrház')"));
        k.sql(QStringLiteral("INSERT INTO tervezo (tervezo_nev) VALUES ('Ábel')"));
    }
    bool ok = false;
    // The standard tool opens the file and finds it sound after the program's writes.
    QCOMPARE(Teszt::Sqlite3Eszkoz(m.adatFajl(), QStringLiteral("PRAGMA integrity_check;"), &ok),
             QStringLiteral("ok"));
    QVERIFY(ok);
    // Writing through the tool keeps the width rule, and the tool can use
    // the name indexes.
    Teszt::Sqlite3Eszkoz(
        m.adatFajl(),
        QStringLiteral("UPDATE terv SET Tervszam='%1';").arg(QString(40, QLatin1Char('z'))), &ok);
    QVERIFY(ok);
    QCOMPARE(Teszt::Sqlite3Eszkoz(m.adatFajl(),
                                  QStringLiteral("SELECT length(Tervszam) FROM terv;"), &ok),
             QStringLiteral("20"));
    // NOCASE is named in the statement, the collation of the name index; the one name comes back
    // whole.
    QCOMPARE(
        Teszt::Sqlite3Eszkoz(
            m.adatFajl(),
            QStringLiteral("SELECT tervezo_nev FROM tervezo ORDER BY tervezo_nev COLLATE NOCASE;"),
            &ok),
        QStringLiteral("Ábel"));
    QVERIFY(ok);
}

void TstAdatbazis::motorHibaMagyarul_data() {
    // The statement (after a setting of the connection: no more pages than
    // the database has, or no writing), and the whole text of its error.
    QTest::addColumn<QString>("elotte");
    QTest::addColumn<QString>("utasitas");
    QTest::addColumn<QString>("szoveg");
    // Each Hungarian sentence ends with CR LF, and the engine's own text follows it.
    const QString tabla = u"Az utasítás olyan táblát említ, amely nincs az adatbázisban. "
                          u"Ellenőrizze a tábla nevét; ha a program saját táblája hiányzik, "
                          u"futtassa a karbantartó programot.\r\n"_s;
    const QString oszlop = u"Az utasítás olyan oszlopot említ, amely nincs a táblában. "
                           u"Ellenőrizze az oszlop nevét; ha a program saját oszlopa hiányzik, "
                           u"futtassa a karbantartó programot.\r\n"_s;
    QTest::newRow("missing table") << ""
                                   << "SELECT * FROM nincs" << tabla + "no such table: nincs";
    QTest::newRow("missing column") << ""
                                    << "SELECT nincs FROM terv" << oszlop + "no such column: nincs";
    QTest::newRow("column to insert missing")
        << ""
        << "INSERT INTO terv (nincs) VALUES (1)" << oszlop + "table terv has no column named nincs";
    QTest::newRow("read-only")
        << "PRAGMA query_only=1"
        << "UPDATE terv SET szur='I'"
        << u"Az adatbázis csak olvasható, ezért a változás nem tárolható. Ellenőrizze, hogy az "
           u"adatmappa és az adatbázisfájl írható-e.\r\nattempt to write a readonly database"_s;
    // LAPOK becomes the current page count, which leaves no room for a 900000-byte blob.
    QTest::newRow("disk full")
        << "PRAGMA max_page_count=LAPOK"
        << "INSERT INTO terv (Megjegyzes) VALUES (zeroblob(900000))"
        << u"Megtelt a lemez, ezért az adatbázisba nem írható több adat. Szabadítson fel helyet "
           u"a lemezen, majd próbálja újra.\r\ndatabase or disk is full"_s;
    QTest::newRow("two statements")
        << ""
        << "UPDATE terv SET szur='I'; UPDATE terv SET szur='N'"
        << u"Egyszerre csak egy SQL utasítás futtatható. Jelölje ki a futtatandó utasítást, vagy "
           u"futtassa őket egymás után.\r\n"_s;
    // Only spaces and line ends, so there is no statement: the sentence alone, with no engine
    // text.
    QTest::newRow("nothing to run") << ""
                                    << " \r\n " << u"Nincs futtatható SQL utasítás."_s;
    // Errors that have no sentence of their own come as the engine's text alone.
    QTest::newRow("other errors as the engine says")
        << ""
        << "SELEKT 1" << u"near \"SELEKT\": syntax error"_s;
}

void TstAdatbazis::motorHibaMagyarul() {
    PELVANO_CSAK_BEAGYAZOTT();
    QFETCH(QString, elotte);
    QFETCH(QString, utasitas);
    QFETCH(QString, szoveg);
    Teszt::AdatMappa m;
    Kapcsolat k;
    k.nyit(m.forras());
    if (!elotte.isEmpty()) {
        // The page count is read first; the setting's LAPOK is replaced by it.
        QSqlQuery q = k.sql(QStringLiteral("PRAGMA page_count"));
        QVERIFY(q.next());
        const QString lapok = q.value(0).toString();
        // The reading query is released before the setting runs, so none of it is still open.
        q = QSqlQuery();
        k.sql(elotte.replace(u"LAPOK"_s, lapok));
    }
    try {
        k.sql(utasitas);
        QFAIL("no error");
    } catch (const AdatbazisHiba& h) {
        // Two statements: the sentence, then the driver's own words.
        if (szoveg.endsWith(u"\r\n"_s))
            QVERIFY2(h.uzenet().startsWith(szoveg) && h.uzenet().size() > szoveg.size() &&
                         !h.uzenet().contains(u"not an error"_s),
                     qPrintable(h.uzenet()));
        else
            QCOMPARE(h.uzenet(), szoveg);
    }
    // A query typed by a user tells the same conditions.
    if (utasitas.startsWith(u"SELECT"_s)) {
        // eredmeny runs a typed query and olvas reads up to 10 rows from it. For the SELECT rows
        // the whole text is compared exactly, since their expected texts end with the engine's
        // words.
        try {
            k.eredmeny(utasitas)->olvas(10);
            QFAIL("no error");
        } catch (const AdatbazisHiba& h) {
            QCOMPARE(h.uzenet(), szoveg);
        }
    }
}

void TstAdatbazis::masikMunkaallomasraVar() {
    Teszt::AdatMappa m;
    Kapcsolat k;
    k.nyit(m.forras());
    int jelzesek = 0;
    // jelzesek counts each call Teszt::Varakozas makes of its callback.
    Teszt::Varakozas varakozas(5000, [&] { ++jelzesek; });

    // Nobody else: no waiting, nothing told.
    k.sql(u"INSERT INTO terv (Tervszam) VALUES ('elso')"_s);
    QCOMPARE(jelzesek, 0);

    // Held shorter than the wait: told at once, once, and the store succeeds.
    {
        // Another connection holds the database for 1000 ms, within the 5000 ms wait. tartja
        // confirms the hold before this process writes; each holder leaves one row named tarto, as
        // the final list shows.
        Teszt::MasikMunkaallomas masik(m.forras(), 1000);
        QVERIFY(masik.tartja());
        k.sql(u"INSERT INTO terv (Tervszam) VALUES ('masodik')"_s);
        QCOMPARE(jelzesek, 1);
        QVERIFY(masik.vege());
    }

    // Held longer: the wait ends with the Hungarian sentence and the engine's
    // text; nothing is stored.
    {
        // A 400 ms wait against a 4000 ms hold.
        Kapcsolat::setVarakozasIdo(400);
        Teszt::MasikMunkaallomas masik(m.forras(), 4000);
        QVERIFY(masik.tartja());
        QElapsedTimer ido;
        ido.start();
        try {
            k.sql(u"INSERT INTO terv (Tervszam) VALUES ('harmadik')"_s);
            QFAIL("stored");
        } catch (const AdatbazisHiba& h) {
            QCOMPARE(h.uzenet(), u"Az adatbázist most egy másik munkaállomás használja, ezért a "
                                 u"művelet nem sikerült. Várjon egy kicsit, majd próbálja "
                                 u"újra.\r\n"_s +
                                     Teszt::FoglaltSzoveg());
        }
        // At least the 400 ms wait, allowing 50 ms of timer slack, and well short of the 4000 ms
        // hold.
        QVERIFY(ido.elapsed() >= 350);
        QVERIFY(ido.elapsed() < 3500);
        // One notice for the waited statement, even though its wait ended in failure.
        QCOMPARE(jelzesek, 2);
        QVERIFY(masik.vege());
    }
    // Waiting inside a transaction: told once, and what the transaction
    // stored before and after the wait is all kept.
    Kapcsolat::setVarakozasIdo(5000);
    {
        // The wait is back at 5000 ms, longer than this 1000 ms hold, so the transaction's
        // statements wait and then succeed.
        Teszt::MasikMunkaallomas masik(m.forras(), 1000);
        QVERIFY(masik.tartja());
        Tranzakcio t(k);
        k.sql(u"INSERT INTO terv (Tervszam) VALUES ('negyedik')"_s);
        k.sql(u"UPDATE terv SET Cim = 'várt' WHERE Tervszam = 'negyedik'"_s);
        t.kesz();
        // One notice for the whole transaction, not one for each statement.
        QCOMPARE(jelzesek, 3);
        QVERIFY(masik.vege());
    }
    QSqlQuery q = k.sql(u"SELECT Tervszam FROM terv ORDER BY Terv"_s);
    QStringList tervek;
    while (q.next())
        tervek << q.value(0).toString();
    // The holders' rows stand in between: one after elso, and two after masodik from the second
    // and third holds. harmadik is absent.
    QCOMPARE(tervek, (QStringList{u"elso"_s, u"tarto"_s, u"masodik"_s, u"tarto"_s, u"tarto"_s,
                                  u"negyedik"_s}));
    q = k.sql(u"SELECT Cim FROM terv WHERE Tervszam = 'negyedik'"_s);
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), u"várt"_s);
}

void TstAdatbazis::tranzakcioTranzakcioban() {
    // A transaction begun inside another is a part of it: undone on its
    // own (after a statement of it failed, too) while the outer one goes
    // on, and kept only when the outer one is.
    const Teszt::AdatMappa m;
    // A named connection for the nested transactions.
    Kapcsolat k(u"tranzakciok"_s);
    k.nyit(m.forras());
    const auto tarol = [&k](const QString& tervszam) {
        k.sql(u"INSERT INTO terv (Tervszam) VALUES (:t)"_s, {{u"t"_s, tervszam}});
    };
    {
        // The inner block ends without kesz after a failed insert. Only bent is undone, and kint
        // stays pending in the outer transaction.
        Tranzakcio kulso(k);
        tarol(u"kint"_s);
        {
            Tranzakcio belso(k);
            tarol(u"bent"_s);
            QVERIFY_THROWS_EXCEPTION(AdatbazisHiba, k.sql(u"INSERT INTO nincs VALUES (1)"_s));
        }
        {
            // A second inner transaction, closed with kesz, keeps its row as part of the outer
            // one.
            Tranzakcio belso(k);
            tarol(u"megmarad"_s);
            belso.kesz();
        }
        tarol(u"utana"_s);
        kulso.kesz();
    }
    {
        // The outer transaction ends without kesz, so the inner row is undone with it even though
        // the inner one finished.
        Tranzakcio kulso(k);
        Tranzakcio belso(k);
        tarol(u"elvesz"_s);
        belso.kesz();
    }
    {
        // A plain transaction afterwards still stores its row, so the nesting was fully closed.
        Tranzakcio t(k);
        tarol(u"vegul"_s);
        t.kesz();
    }
    QSqlQuery q = k.sql(u"SELECT Tervszam FROM terv ORDER BY Terv"_s);
    QStringList tervek;
    while (q.next())
        tervek << q.value(0).toString();
    QCOMPARE(tervek, (QStringList{u"kint"_s, u"megmarad"_s, u"utana"_s, u"vegul"_s}));
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, without a GUI. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstAdatbazis)
#include "tst_adatbazis.moc"

// The old file engine's tables read from their bytes (maint/paradoxformatum):
// the real files of the old engine with their code page and auto-increment
// value, read in the tests' process exactly as pelvano_paradox gives them;
// every field type's values through the tests' own writer; the block
// chain followed as it goes, a chain that comes round again or leads out of
// the file ending with an error; damaged headers with their reasons; and
// every real file truncated and damaged at random, which either reads or
// gives a reason, in the process and through the program.

#include "maint/paradoxformatum.h"
#include "tests/support/paradoxiro.h"
#include "tests/support/tesztkornyezet.h"
#include "tests/support/tesztrendszer.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

namespace PF = ParadoxFormatum;

QString Fixture(const QString& nev) {
    return QDir(Teszt::FixtureMappa() + QStringLiteral("/paradox")).filePath(nev);
}

QByteArray Beolvas(const QString& fajl) {
    QFile f(fajl);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The real files: each table with its memo file ("" when none).
const QList<QPair<QString, QString>>& Tablak() {
    static const QList<QPair<QString, QString>> t{{"CUSTOMER.DB", "CUSTOMER.MB"},
                                                  {"EMPLOYEE.DB", ""},
                                                  {"date7.db", ""},
                                                  {"logical.db", ""},
                                                  {"long.db", ""},
                                                  {"memo.db", "memo.mb"},
                                                  {"timestamp.db", ""}};
    return t;
}

// The memo file of a real table; "" when none.
QString MemoNev(const QString& fajl) {
    for (const auto& t : Tablak())
        if (t.first == fajl)
            return t.second;
    return {};
}

QByteArray MemoBajtok(const QString& fajl) {
    const QString mb = MemoNev(fajl);
    return mb.isEmpty() ? QByteArray() : Beolvas(Fixture(mb));
}

QString B64(const QByteArray& b) {
    return QString::fromLatin1(b.toBase64());
}

QString Cp1250B64(const QString& s) {
    return B64(Teszt::Windows1250(s));
}

QByteArray Json(const QJsonObject& o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// What reading gives: the JSON, or "error: " and the reason.
QByteArray Eredmeny(const QByteArray& db, const QByteArray& mb) {
    QString hiba;
    const auto t = PF::Olvas(db, mb, &hiba);
    return t ? Json(*t) : QByteArray("error: ") + hiba.toUtf8();
}

// The same from pelvano_paradox on a file: its output, or its reason with
// exit code 1.
QByteArray Program(const QString& fajl) {
    QProcess p;
    p.start(QStringLiteral(PELVANO_BIN_DIR "/pelvano_paradox"), {fajl});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return "the program did not end normally";
    if (p.exitCode() == 1)
        return QByteArray("error: ") + p.readAllStandardError().trimmed();
    return p.exitCode() == 0 ? p.readAllStandardOutput()
                             : "exit code " + QByteArray::number(p.exitCode());
}

void Le16(QByteArray& b, qsizetype i, int v) {
    b[i] = char(v & 0xFF);
    b[i + 1] = char((v >> 8) & 0xFF);
}

// A table of `n` records (an auto-increment field and a text of 90 bytes)
// in blocks of 1 KiB: ten records a block.
QByteArray Sorszamok(int n) {
    QList<QVariantList> sorok;
    for (int i = 1; i <= n; ++i)
        sorok.append({i, QStringLiteral("sor %1").arg(i)});
    Teszt::ParadoxBeallitas b;
    b.blokkKb = 1;
    return Teszt::ParadoxKep({{"Id", PF::AutoInc, 4}, {"Nev", PF::Alpha, 90}}, sorok, b).db;
}

QList<int> Azonositok(const QJsonObject& t) {
    QList<int> a;
    for (const auto& s : t.value(QStringLiteral("sorok")).toArray())
        a.append(s.toArray().at(0).toInt());
    return a;
}

QList<int> Sorban(int tol, int ig) {
    QList<int> a;
    for (int i = tol; i <= ig; ++i)
        a.append(i);
    return a;
}

// A damaged copy: a few bytes changed, half of the changes in the header.
QByteArray Serult(const QByteArray& ep, QRandomGenerator& g) {
    QByteArray b = ep;
    const int valtozas = int(g.bounded(1, 9));
    for (int k = 0; k < valtozas; ++k) {
        const auto hely =
            qsizetype(g.bounded(qMin(b.size(), qsizetype(g.bounded(2) ? 0x800 : b.size()))));
        b[hely] = g.bounded(2) ? char(g.bounded(256)) : char(b.at(hely) ^ (1 << g.bounded(8)));
    }
    return b;
}

} // namespace

class TstParadoxFormatum : public QObject {
    Q_OBJECT

private slots:
    void valodiFajlok_data();
    void valodiFajlok();
    void ertekek_data();
    void ertekek();
    void blokkLanc_data();
    void blokkLanc();
    void fejlecHibak_data();
    void fejlecHibak();
    void csonkak_data();
    void csonkak();
    void veletlenSerulesek_data();
    void veletlenSerulesek();
};

void TstParadoxFormatum::valodiFajlok_data() {
    QTest::addColumn<QString>("fajl");
    QTest::addColumn<int>("kodlap");
    QTest::addColumn<int>("autoinc");
    QTest::addColumn<int>("verzio");
    QTest::addColumn<int>("sorok");
    // The whole records, where few.
    QTest::addColumn<QByteArray>("rekordok");
    QTest::newRow("CUSTOMER") << "CUSTOMER.DB" << 1252 << 44 << 12 << 20 << QByteArray();
    QTest::newRow("EMPLOYEE, version 3.0") << "EMPLOYEE.DB" << 0 << 3 << 3 << 21 << QByteArray();
    QTest::newRow("date7") << "date7.db" << 850 << 0 << 11 << 5
                           << QByteArray(R"([["2018-01-01","10:00:00"],["2018-02-01","10:30:00"],)"
                                         R"(["2018-01-02","09:25:25"],[null,"10:00:00"],)"
                                         R"(["2018-01-01",null]])");
    QTest::newRow("logical") << "logical.db" << 1252 << 0 << 11 << 4
                             << QByteArray("[[true],[false],[true],[true]]");
    QTest::newRow("long") << "long.db" << 850 << 3 << 11 << 3
                          << QByteArray("[[1,1],[2,2],[3,null]]");
    QTest::newRow("memo") << "memo.db" << 850 << 2 << 11 << 2 << QByteArray();
    QTest::newRow("timestamp") << "timestamp.db" << 850 << 0 << 11 << 2
                               << QByteArray(R"([[null],["2020-02-01 01:00:01"]])");
}

void TstParadoxFormatum::valodiFajlok() {
    QFETCH(QString, fajl);
    QFETCH(int, kodlap);
    QFETCH(int, autoinc);
    QFETCH(int, verzio);
    QFETCH(int, sorok);
    QFETCH(QByteArray, rekordok);
    if (Teszt::FixtureHianyzik(Fixture(fajl)))
        return;
    const QByteArray db = Beolvas(Fixture(fajl));
    const QByteArray mb = MemoBajtok(fajl);
    QString hiba;
    const auto f = PF::FejlecOlvas(db, &hiba);
    QVERIFY2(f, qPrintable(hiba));
    QCOMPARE(f->verzio, verzio);
    QCOMPARE(f->kodlap, kodlap);
    QCOMPARE(f->autoinc, autoinc);
    QCOMPARE(f->vanMemo(), !mb.isEmpty());
    const auto t = PF::Olvas(db, mb, &hiba);
    QVERIFY2(t, qPrintable(hiba));
    QCOMPARE(t->value(QStringLiteral("kodlap")).toInt(), kodlap);
    QCOMPARE(t->value(QStringLiteral("autoinc")).toInt(), autoinc);
    const QJsonArray s = t->value(QStringLiteral("sorok")).toArray();
    QCOMPARE(s.size(), sorok);
    if (!rekordok.isEmpty())
        QCOMPARE(QJsonDocument(s).toJson(QJsonDocument::Compact), rekordok);
    // The program gives exactly what is read here.
    QCOMPARE(Program(Fixture(fajl)), Json(*t));
}

void TstParadoxFormatum::ertekek_data() {
    QTest::addColumn<QVariantList>("be");
    QTest::addColumn<QJsonArray>("vart");
    const QString hosszu = QStringLiteral("Hosszú megjegyzés a memó állományban. ").repeated(3);
    QTest::newRow("negative and accented")
        << QVariantList{QStringLiteral("Árvíz  "),
                        QDate(2001, 3, 15),
                        -32767,
                        -2147483647,
                        -1234.56,
                        1e-300,
                        false,
                        QTime(23, 59, 59, 999),
                        QDateTime(QDate(2020, 2, 29), QTime(13, 14, 15)),
                        1,
                        QByteArray("\x00\x01\xff\x7f", 4),
                        QStringLiteral("rövid")}
        << QJsonArray{Cp1250B64(QStringLiteral("Árvíz  ")),
                      "2001-03-15",
                      -32767,
                      -2147483647,
                      -1234.56,
                      1e-300,
                      false,
                      "23:59:59",
                      "2020-02-29 13:14:15",
                      1,
                      B64(QByteArray("\x00\x01\xff\x7f", 4)),
                      Cp1250B64(QStringLiteral("rövid"))};
    QTest::newRow("largest, zero, the first day, a memo in the .MB")
        << QVariantList{QStringLiteral("1234567890"),
                        QDate(1, 1, 1),
                        32767,
                        2147483647,
                        0.0,
                        -0.5,
                        true,
                        QTime(0, 0),
                        QDateTime(QDate(1, 1, 1), QTime(0, 0)),
                        2147483647,
                        QByteArray("abcd"),
                        hosszu}
        << QJsonArray{Cp1250B64(QStringLiteral("1234567890")),
                      "0001-01-01",
                      32767,
                      2147483647,
                      0.0,
                      -0.5,
                      true,
                      "00:00:00",
                      "0001-01-01 00:00:00",
                      2147483647,
                      B64("abcd"),
                      Cp1250B64(hosszu)};
    QTest::newRow("the last day, a text cut at the field's length")
        << QVariantList{QStringLiteral("12345678901234"), QDate(9999, 12, 31)}
        << QJsonArray{Cp1250B64(QStringLiteral("1234567890")),
                      "9999-12-31",
                      {},
                      {},
                      {},
                      {},
                      {},
                      {},
                      {},
                      {},
                      {},
                      {}};
    // The smallest long has the bytes of an empty field.
    QTest::newRow("empty") << QVariantList{QVariant(), QVariant(), QVariant(), -2147483647 - 1}
                           << QJsonArray{{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
}

void TstParadoxFormatum::ertekek() {
    QFETCH(QVariantList, be);
    QFETCH(QJsonArray, vart);
    const QList<Teszt::ParadoxMezo> mezok{
        {"A", PF::Alpha, 10},   {"D", PF::Datum, 4},    {"S", PF::Short, 2},
        {"L", PF::Long, 4},     {"C", PF::Currency, 8}, {"N", PF::Number, 8},
        {"B", PF::Logical, 1},  {"T", PF::Ido, 4},      {"TS", PF::Timestamp, 8},
        {"AI", PF::AutoInc, 4}, {"BY", PF::Bajtok, 4},  {"M", PF::FmtMemoBlob, 15}};
    while (be.size() < mezok.size())
        be.append(QVariant());
    const Teszt::ParadoxFajlok f = Teszt::ParadoxKep(mezok, {be});
    QString hiba;
    const auto t = PF::Olvas(f.db, f.mb, &hiba);
    QVERIFY2(t, qPrintable(hiba));
    const QJsonArray m = t->value(QStringLiteral("mezok")).toArray();
    QCOMPARE(m.size(), mezok.size());
    for (qsizetype i = 0; i < mezok.size(); ++i) {
        QCOMPARE(m.at(i)[QStringLiteral("nev")].toString(), B64(mezok.at(i).nev));
        QCOMPARE(m.at(i)[QStringLiteral("tipus")].toInt(), int(mezok.at(i).tipus));
        QCOMPARE(m.at(i)[QStringLiteral("hossz")].toInt(), mezok.at(i).hossz);
    }
    const QJsonArray sor = t->value(QStringLiteral("sorok")).toArray().at(0).toArray();
    for (qsizetype i = 0; i < vart.size(); ++i)
        QVERIFY2(sor.at(i) == vart.at(i),
                 qPrintable(QStringLiteral("field %1: %2")
                                .arg(mezok.at(i).nev)
                                .arg(QString::fromUtf8(
                                    QJsonDocument(sor).toJson(QJsonDocument::Compact)))));
    QCOMPARE(t->value(QStringLiteral("kodlap")).toInt(), 1250);
}

void TstParadoxFormatum::blokkLanc_data() {
    // Changes of the 40-record table's blocks (four): {block, offset in
    // the block, word}; the header's record count; the records read in
    // order, or the error's start.
    QTest::addColumn<QList<QList<int>>>("valtozasok");
    QTest::addColumn<int>("rekordSzam");
    QTest::addColumn<QList<int>>("vart");
    QTest::addColumn<QString>("hiba");
    QTest::newRow("in order") << QList<QList<int>>{} << 40 << Sorban(1, 40) << QString();
    QTest::newRow("the chain's order, not the file's")
        << QList<QList<int>>{{1, 0, 3}, {3, 0, 2}, {2, 0, 4}} << 40
        << Sorban(1, 10) + Sorban(21, 30) + Sorban(11, 20) + Sorban(31, 40) << QString();
    QTest::newRow("an empty block passed over")
        << QList<QList<int>>{{2, 4, -94}} << 30 << Sorban(1, 10) + Sorban(21, 40) << QString();
    QTest::newRow("a block of three records")
        << QList<QList<int>>{{3, 4, 2 * 94}} << 33 << Sorban(1, 23) + Sorban(31, 40) << QString();
    QTest::newRow("a chain back to its start")
        << QList<QList<int>>{{4, 0, 1}} << 40 << QList<int>{} << "hibás blokklánc";
    QTest::newRow("a block pointing to itself")
        << QList<QList<int>>{{2, 0, 2}} << 40 << QList<int>{} << "hibás blokklánc";
    QTest::newRow("a block past the file's blocks")
        << QList<QList<int>>{{3, 0, 9}} << 40 << QList<int>{} << "hibás blokklánc";
    QTest::newRow("fewer records than counted")
        << QList<QList<int>>{} << 41 << QList<int>{} << "a blokkokban 40 rekord van";
    QTest::newRow("more records than counted")
        << QList<QList<int>>{} << 39 << QList<int>{} << "a blokkokban több rekord van";
    QTest::newRow("records past the block's end")
        << QList<QList<int>>{{1, 4, 10 * 94}} << 41 << QList<int>{} << "hibás blokk";
    QTest::newRow("an offset between records")
        << QList<QList<int>>{{1, 4, 9 * 94 + 1}} << 40 << QList<int>{} << "hibás blokk";
}

void TstParadoxFormatum::blokkLanc() {
    QFETCH(QList<QList<int>>, valtozasok);
    QFETCH(int, rekordSzam);
    QFETCH(QList<int>, vart);
    QFETCH(QString, hiba);
    QByteArray db = Sorszamok(40);
    QString h;
    const auto f = PF::FejlecOlvas(db, &h);
    QVERIFY2(f, qPrintable(h));
    QCOMPARE(f->rekordHossz, 94);
    QCOMPARE(f->blokkSzam, 4);
    for (const QList<int>& v : valtozasok)
        Le16(db, f->fejlecHossz + qsizetype(v.at(0) - 1) * 1024 + v.at(1), v.at(2));
    Le16(db, PF::Hely::RekordSzam, rekordSzam);
    const auto t = PF::Olvas(db, {}, &h);
    if (hiba.isEmpty()) {
        QVERIFY2(t, qPrintable(h));
        QCOMPARE(Azonositok(*t), vart);
    } else {
        QVERIFY(!t);
        QVERIFY2(h.startsWith(hiba), qPrintable(h));
    }
}

void TstParadoxFormatum::fejlecHibak_data() {
    // A byte of the header set; the error's start.
    QTest::addColumn<int>("hely");
    QTest::addColumn<int>("ertek");
    QTest::addColumn<QString>("hiba");
    using H = QString;
    const int leiras = PF::Hely::MezoLeiras4;
    QTest::newRow("version 2") << PF::Hely::Verzio << 2
                               << H("nem Paradox tábla: ismeretlen fájlverzió");
    QTest::newRow("version 13") << PF::Hely::Verzio << 13
                                << H("nem Paradox tábla: ismeretlen fájlverzió");
    QTest::newRow("primary index") << PF::Hely::FajlTipus << 1 << H("nem Paradox adattábla");
    QTest::newRow("encrypted") << PF::Hely::Titkositas4 << 0x5A << H("a tábla jelszóval védett");
    QTest::newRow("no fields") << PF::Hely::MezoSzam << 0 << H("nem Paradox tábla");
    QTest::newRow("no record size") << PF::Hely::RekordHossz << 0 << H("nem Paradox tábla");
    QTest::newRow("record size short") << PF::Hely::RekordHossz << 50 << H("hibás mezőleírás");
    QTest::newRow("block size 0") << PF::Hely::BlokkMeret << 0 << H("hibás blokkméret");
    QTest::newRow("block size 64 KiB") << PF::Hely::BlokkMeret << 64 << H("hibás blokkméret");
    QTest::newRow("header past the file")
        << PF::Hely::FejlecHossz + 1 << 0x70 << H("a fájl csonka");
    QTest::newRow("header too short for its fields")
        << PF::Hely::FejlecHossz + 1 << 0 << H("hibás mezőleírás: a fejléc túl rövid");
    QTest::newRow("a type not read")
        << leiras << 0x07 << H("a(z) 1. mező típusa ismeretlen (0x07)");
    QTest::newRow("a long of two bytes")
        << leiras + 1 << 2 << H("hibás mezőleírás: a(z) 1. mező hossza 2");
    QTest::newRow("a text of no bytes")
        << leiras + 3 << 0 << H("hibás mezőleírás: a(z) 2. mező hossza 0");
    QTest::newRow("a memo of 9 bytes")
        << leiras + 5 << 9 << H("hibás mezőleírás: a(z) 3. mező hossza 9");
    QTest::newRow("the first block past the file's blocks")
        << PF::Hely::ElsoBlokk << 2 << H("hibás blokklánc");
    QTest::newRow("no first block") << PF::Hely::ElsoBlokk << 0 << H("a blokkokban 0 rekord van");
}

void TstParadoxFormatum::fejlecHibak() {
    QFETCH(int, hely);
    QFETCH(int, ertek);
    QFETCH(QString, hiba);
    Teszt::ParadoxFajlok f =
        Teszt::ParadoxKep({{"Id", PF::Long, 4}, {"Nev", PF::Alpha, 20}, {"M", PF::MemoBlob, 30}},
                          {{1, QStringLiteral("egy"), QStringLiteral("rövid")},
                           {2, QStringLiteral("kettő"), QString(100, QLatin1Char('m'))}});
    QString h;
    QVERIFY2(PF::Olvas(f.db, f.mb, &h), qPrintable(h));
    f.db[hely] = char(ertek);
    QVERIFY(!PF::Olvas(f.db, f.mb, &h));
    QVERIFY2(h.startsWith(hiba), qPrintable(h));
}

void TstParadoxFormatum::csonkak_data() {
    QTest::addColumn<QString>("fajl");
    QTest::addColumn<qsizetype>("hossz");
    QTest::addColumn<bool>("olvashato");
    if (Teszt::FixtureHianyzik(Fixture(QStringLiteral("memo.db"))))
        return;
    for (const auto& t : Tablak()) {
        const QByteArray db = Beolvas(Fixture(t.first));
        QString h;
        const auto f = PF::FejlecOlvas(db, &h);
        QVERIFY2(f, qPrintable(h));
        const auto helyek = PF::RekordHelyek(db, *f, &h);
        QVERIFY2(helyek && !helyek->isEmpty(), qPrintable(h));
        const qsizetype leiras = f->verzio >= 5 ? PF::Hely::MezoLeiras4 : PF::Hely::MezoLeiras;
        const QList<QPair<const char*, qsizetype>> hosszak{
            {"empty", 0},
            {"inside the header", 0x30},
            {"inside the field descriptors", leiras + 1},
            {"inside the names",
             leiras + 6 * f->mezok.size() + 4 + PF::TablaNevHossz(f->verzio) + 2},
            {"the header's last byte missing", f->fejlecHossz - 1},
            {"inside the first block's header", f->fejlecHossz + 3},
            {"inside the first record", helyek->first() + 1},
            {"inside the last record", helyek->last() + f->rekordHossz - 1}};
        for (const auto& [nev, hossz] : hosszak)
            QTest::addRow("%s %s", qPrintable(t.first), nev) << t.first << hossz << false;
        // The unused end of the last block is not read.
        QTest::addRow("%s one byte short", qPrintable(t.first)) << t.first << db.size() - 1 << true;
    }
}

void TstParadoxFormatum::csonkak() {
    QFETCH(QString, fajl);
    QFETCH(qsizetype, hossz);
    QFETCH(bool, olvashato);
    const QByteArray db = Beolvas(Fixture(fajl));
    const QByteArray mb = MemoBajtok(fajl);
    // A copy of its own, so that a read past its end is caught.
    const QByteArray csonka(db.constData(), hossz);
    const QByteArray e = Eredmeny(csonka, mb);
    if (olvashato)
        QCOMPARE(e, Eredmeny(db, mb));
    else
        QVERIFY2(e.startsWith("error: ") && e.size() > 7, e.constData());
}

void TstParadoxFormatum::veletlenSerulesek_data() {
    QTest::addColumn<QString>("fajl");
    QTest::addColumn<QString>("memo");
    if (Teszt::FixtureHianyzik(Fixture(QStringLiteral("memo.db"))))
        return;
    for (const auto& t : Tablak())
        QTest::newRow(qPrintable(t.first)) << t.first << t.second;
}

// Each real file damaged 300 times (a fixed seed): each copy reads with a
// full row for every field, or gives a reason; the first few go through the
// program too, which gives the same.
void TstParadoxFormatum::veletlenSerulesek() {
    QFETCH(QString, fajl);
    QFETCH(QString, memo);
    const QByteArray db = Beolvas(Fixture(fajl));
    const QByteArray mb = memo.isEmpty() ? QByteArray() : Beolvas(Fixture(memo));
    QRandomGenerator g(20240613u + quint32(qHash(fajl)));
    QTemporaryDir ki;
    QVERIFY(ki.isValid());
    int olvasott = 0, hibas = 0;
    for (int k = 0; k < 300; ++k) {
        const QByteArray serult = Serult(db, g);
        QString hiba;
        const auto t = PF::Olvas(serult, mb, &hiba);
        if (t) {
            ++olvasott;
            const qsizetype mezok = t->value(QStringLiteral("mezok")).toArray().size();
            for (const auto& s : t->value(QStringLiteral("sorok")).toArray())
                QCOMPARE(s.toArray().size(), mezok);
        } else {
            ++hibas;
            QVERIFY(!hiba.isEmpty());
        }
        if (k < 4) {
            const QString nev = QDir(ki.path()).filePath(QStringLiteral("t%1_").arg(k) + fajl);
            QFile o(nev);
            QVERIFY(o.open(QIODevice::WriteOnly));
            o.write(serult);
            o.close();
            if (!memo.isEmpty())
                QVERIFY(QFile::copy(
                    Fixture(memo), QDir(ki.path()).filePath(QStringLiteral("t%1_").arg(k) + memo)));
            QCOMPARE(Program(nev), t ? Json(*t) : QByteArray("error: ") + hiba.toUtf8());
        }
    }
    // Damage in the data leaves a table readable, damage in the header
    // mostly not: both happen.
    QVERIFY2(olvasott > 0 && hibas > 0,
             qPrintable(QStringLiteral("%1 read, %2 errors").arg(olvasott).arg(hibas)));
    qInfo("%s: %d read, %d errors", qPrintable(fajl), olvasott, hibas);
}

QTEST_MAIN(TstParadoxFormatum)
#include "tst_paradoxformatum.moc"

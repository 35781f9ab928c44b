// Delimited text export: the plain format of SzovegExport, the dialog format
// with its choices, windows-1250 bytes, qualifiers doubled inside values (read
// back by a real CSV reader), failures, large exports and the dialog itself.

#include "app/lekerdezes/szovegexport.h"
#include "app/lekerdezes/tfrm_hatarolt.h"
#include "common/fajlparbeszed.h"
#include "common/hiba.h"
#include "common/uzenetteszt.h"
#include "data/kapcsolat.h"
#include "data/tervlista.h"
#include "tests/support/fajlhatar.h"
#include "tests/support/modalis.h"
#include "tests/support/tesztadat.h"
#include "tests/support/tesztkornyezet.h"
#include "tests/support/tesztrendszer.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <climits>
#include <functional>

using namespace SzovegExportFormatum;
using Ablak = UzenetTeszt::Ablak;
using Fajta = UzenetTeszt::Fajta;

namespace {

// Checks the delimited text export against fixed expected output. It tests value-to-text
// conversion and the windows-1250 encoding on their own, then the plain format that SzovegExport
// writes from a QSqlQuery, then the dialog format that HataroltSorok builds from model, query,
// reader and plan-list sources, and then the SorOlvaso reader's effect on transactions. Helper
// types build the sources: Tabla wraps a QStandardItemModel, GeneraltModell makes rows on demand
// and reports reads through figyelo, HibasForras throws at one row, and pythonCsv reads a written
// file back. Before each test, init opens a fresh data folder, connection and output folder, with
// message boxes and file dialogs in test mode; cleanup then requires every recorded message and
// queued file-dialog answer to be used up. The dialog tests find Tfrm_Hatarolt's widgets by object
// name and check files, message windows and button states; cp turns UTF-8 literals into the
// expected windows-1250 bytes.
QByteArray cp(const char* utf8) {
    return Cp1250(QString::fromUtf8(utf8));
}

// A table of text values with captions in the header and names given apart.
struct Tabla {
    // Holds the cells; forras reads from it, so the model must outlive the source.
    QStandardItemModel modell;
    // Declared after modell, so it is built after the model and destroyed before it.
    std::unique_ptr<ModellForras> forras;
    // The column count comes from nevek, while feliratok only set the header captions, so the two
    // lists are expected to be the same length. For example, Tabla({"a","b"}, {"A","B"},
    // {{1,"x"}}) gives one row of two text columns, whose header reads A and B.
    Tabla(const QStringList& nevek, const QStringList& feliratok, const QList<QVariantList>& sorok,
          QList<OszlopFajta> fajtak = {}) {
        // Set before any row is added so that a table with no rows still has its columns, and an
        // empty result still produces a heading line.
        modell.setColumnCount(int(nevek.size()));
        modell.setHorizontalHeaderLabels(feliratok);
        for (const QVariantList& s : sorok) {
            QList<QStandardItem*> elemek;
            for (const QVariant& v : s) {
                // Values are stored under EditRole as they are, so a QVariant() cell stays null.
                // appendRow hands each item to the model, which then owns it.
                auto* e = new QStandardItem;
                e->setData(v, Qt::EditRole);
                elemek.append(e);
            }
            modell.appendRow(elemek);
        }
        // When no kinds are given, every column is treated as text.
        if (fajtak.isEmpty())
            for (int i = 0; i < nevek.size(); ++i)
                fajtak.append(OszlopFajta::Szoveg);
        // The source is built only after the model is filled, from the names and the completed
        // list of kinds.
        forras = std::make_unique<ModellForras>(modell, nevek, fajtak);
    }
};

// A model that makes its values when asked, for large exports; `figyelo` is
// called with each row read.
class GeneraltModell : public QAbstractTableModel {
public:
    // Nothing is stored: each cell is computed in data(), so 200,000 rows cost no memory.
    GeneraltModell(int sorok, int oszlopok) : m_sorok(sorok), m_oszlopok(oszlopok) {}
    int rowCount(const QModelIndex& = QModelIndex()) const override { return m_sorok; }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return m_oszlopok; }
    // Column 0 returns the row number as an integer, and every other column returns text such as
    // "érték 3/1" for row 3, column 1. Roles other than Display and Edit give an empty QVariant.
    QVariant data(const QModelIndex& i, int role) const override {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        // Only reads of column 0 are reported, so each read of a row's first cell calls figyelo
        // once with that row.
        if (figyelo && i.column() == 0)
            figyelo(i.row());
        if (i.column() == 0)
            return i.row();
        return QStringLiteral("érték %1/%2").arg(i.row()).arg(i.column());
    }
    // The captions "oszlop0", "oszlop1", … become the heading line of the dialog format, as the
    // expected file in dialogMegallit shows.
    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        if (o == Qt::Horizontal && role == Qt::DisplayRole)
            return QStringLiteral("oszlop%1").arg(s);
        return {};
    }
    // Empty by default; a test may set it to record the highest row read, or to press a button
    // part of the way through an export.
    std::function<void(int)> figyelo;

private:
    int m_sorok;
    int m_oszlopok;
};

// A data set whose value fails at a given row.
class HibasForras : public ModellForras {
public:
    // The model is passed to ModellForras with its default names and kinds, and the row at which
    // to fail is kept.
    HibasForras(QAbstractItemModel& m, int hibasSor) : ModellForras(m), m_hibas(hibasSor) {}
    // The check is on the source's current row, so every column of that row throws, and rows
    // before it read normally.
    QVariant ertek(int oszlop) const override {
        if (sor() == m_hibas)
            throw PelvanoHiba(QStringLiteral("olvasási hiba"));
        return ModellForras::ertek(oszlop);
    }

private:
    int m_hibas;
};

// Reads the file with Python's csv module; the rows as lists of texts.
QList<QStringList> pythonCsv(const QString& fajl, const QString& hatarolo, const QString& jelolo) {
    // The file is opened as cp1250 with newline='' so that line breaks inside quoted values stay
    // part of the value. With strict=True, badly formed quoting stops the script with an error
    // instead of being read loosely. The delimiter and qualifier come in as arguments, so a tab or
    // an apostrophe needs no escaping in the script text.
    const QString program = QStringLiteral(
        "import csv, json, sys\n"
        "with open(sys.argv[1], encoding='cp1250', newline='') as f:\n"
        "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2], quotechar=sys.argv[3], "
        "strict=True))))\n");
    QProcess p;
    // The file name, separator and qualifier go to the script as sys.argv[1] to sys.argv[3].
    Teszt::EszkozIndit(p, QStringLiteral("python3"),
                       {QStringLiteral("-c"), program, fajl, hatarolo, jelolo});
    // On a timeout after 60 seconds or a non-zero exit, the error output is logged and an empty
    // list is returned, so the caller's row-count comparison fails.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning() << "python3:" << p.readAllStandardError();
        return {};
    }
    QList<QStringList> sorok;
    // The script prints one JSON array with one inner array of strings per record, and this
    // converts it back to a list of string lists.
    for (const QJsonValue s : QJsonDocument::fromJson(p.readAllStandardOutput()).array()) {
        QStringList l;
        for (const QJsonValue v : s.toArray())
            l.append(v.toString());
        sorok.append(l);
    }
    return sorok;
}

} // namespace

// Each slot that has a _data partner runs once per row of that table, with init before it and
// cleanup after it.
class TstSzovegExport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ertekSzoveg_data();
    void ertekSzoveg();
    void kodlap_data();
    void kodlap();
    void nyersMintSzoveg();
    void sima_data();
    void sima();
    void simaTablabol();
    void simaQueryAllapot();
    void simaFajlHiba();
    void simaHibasQuery();
    void hatarolt_data();
    void hatarolt();
    void hataroltOlvasobol_data();
    void hataroltOlvasobol();
    void tervListaMemoEsDatum();
    void csvOlvasoVisszaolvassa_data();
    void csvOlvasoVisszaolvassa();
    void irasHibaMeglevoFajlMarad();
    void nagyExport();
    void olvasoSorai_data();
    void olvasoSorai();
    void olvasoNemHagyTranzakciot_data();
    void olvasoNemHagyTranzakciot();
    void olvasoHivoTranzakciojaban();

    void dialogNyitas();
    void dialogEnterExportal();
    void dialogNincsFajlnev();
    void dialogHibasUtvonal();
    void dialogOlvasasiHibaNemIr();
    void dialogMegallit();
    void dialogTallozas();
    void dialogBezar();
    void dialogNagy();

private:
    // A fresh data folder per test; its forras() is what the connections open.
    std::unique_ptr<Teszt::AdatMappa> m_mappa;
    // The connection under test. Other connections opened in tests see only what it has committed.
    std::unique_ptr<Kapcsolat> m_k;
    // A new temporary folder per test holds the exported files, so one test's output cannot
    // satisfy another's checks.
    std::unique_ptr<QTemporaryDir> m_ki;
    // Builds a path inside the output folder, for example ki("a.csv").
    QString ki(const QString& nev) const { return m_ki->filePath(nev); }
};

// When SzerverHianyzik reports true, the default locale is left as it is.
void TstSzovegExport::initTestCase() {
    // The expected texts below, such as "1,5" and "2024. 03. 05.", depend on the Hungarian locale
    // set here.
    if (Teszt::SzerverHianyzik())
        return;
    // Dates, times and numbers as a Hungarian workstation writes them.
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
}

void TstSzovegExport::init() {
    // Test modes are switched on before anything can show a message box or a file dialog.
    UzenetTeszt::bekapcsol();
    FajlParbeszed::tesztBekapcsol();
    // The folder is created first because the connection opens its forras().
    m_mappa = std::make_unique<Teszt::AdatMappa>();
    m_k = std::make_unique<Kapcsolat>();
    m_k->nyit(m_mappa->forras());
    // Created last; every output path in the test goes through ki().
    m_ki = std::make_unique<QTemporaryDir>();
}

void TstSzovegExport::cleanup() {
    // These checks come first, so a test that left a message unanswered or a queued file-dialog
    // answer unused fails before anything is torn down.
    QCOMPARE(UzenetTeszt::megvalaszolatlan(), 0);
    QCOMPARE(FajlParbeszed::maradekValasz(), 0);
    // The connection is closed before the data folder it uses is removed.
    m_k.reset();
    m_mappa.reset();
    m_ki.reset();
    FajlParbeszed::tesztKikapcsol();
    UzenetTeszt::kikapcsol();
}

void TstSzovegExport::ertekSzoveg_data() {
    QTest::addColumn<QVariant>("ertek");
    QTest::addColumn<OszlopFajta>("fajta");
    QTest::addColumn<QString>("vart");
    const auto d = OszlopFajta::Datum;
    const auto di = OszlopFajta::DatumIdo;
    const auto t = OszlopFajta::Tort;
    const auto e = OszlopFajta::Egesz;
    const auto sz = OszlopFajta::Szoveg;
    // A null gives an empty text whatever the column's kind.
    QTest::newRow("null text") << QVariant() << sz << "";
    QTest::newRow("null date") << QVariant() << d << "";
    QTest::newRow("stored date") << QVariant("2024-03-05") << d << "2024. 03. 05.";
    QTest::newRow("QDate") << QVariant(QDate(1999, 12, 31)) << d << "1999. 12. 31.";
    QTest::newRow("date-time") << QVariant("2024-03-05 13:04:05") << di << "2024. 03. 05. 13:04:05";
    QTest::newRow("morning") << QVariant("2024-03-05 07:00:09") << di << "2024. 03. 05. 7:00:09";
    QTest::newRow("midnight") << QVariant("2024-03-05 00:00:00") << di << "2024. 03. 05.";
    QTest::newRow("date in date-time") << QVariant("2024-03-05") << di << "2024. 03. 05.";
    QTest::newRow("unreadable date") << QVariant("tavasz") << d << "tavasz";
    QTest::newRow("date-like text") << QVariant("2024-03-05") << sz << "2024-03-05";
    QTest::newRow("integer") << QVariant(qlonglong(-1234567890123)) << e << "-1234567890123";
    QTest::newRow("float") << QVariant(1.5) << t << "1,5";
    QTest::newRow("float sum") << QVariant(0.1 + 0.2) << t << "0,3";
    QTest::newRow("float 15 digits") << QVariant(2.0 / 3.0) << t << "0,666666666666667";
    QTest::newRow("float whole") << QVariant(3.0) << t << "3";
    QTest::newRow("float large") << QVariant(1e20) << t << "1E20";
    QTest::newRow("float small") << QVariant(1.5e-7) << t << "1,5E-7";
    QTest::newRow("memo whole") << QVariant("a\r\nb") << OszlopFajta::Memo << "a\r\nb";
}

// The conversion is checked on its own, with no file and no database involved.
void TstSzovegExport::ertekSzoveg() {
    QFETCH(QVariant, ertek);
    QFETCH(OszlopFajta, fajta);
    QFETCH(QString, vart);
    QCOMPARE(Szoveg(ertek, fajta), vart);
}

// Cases for Cp1250. ASCII, including separators and line breaks, passes unchanged. Each character
// outside the code page becomes one '?'; a surrogate pair counts as one character and gives one
// '?', and a lone surrogate also gives one '?'.
void TstSzovegExport::kodlap_data() {
    QTest::addColumn<QString>("szoveg");
    QTest::addColumn<QByteArray>("vart");
    QTest::newRow("ascii") << "Abc;|\t\r\n" << QByteArray("Abc;|\t\r\n");
    QTest::newRow("hungarian") << QString::fromUtf8("árvíztűrő TÜKÖRFÚRÓGÉP")
                               << QByteArray("\xe1rv\xedzt\xfbr\xf5 T\xdcK\xd6RF\xdaR\xd3G\xc9P");
    QTest::newRow("euro, dash, quotes")
        << QString::fromUtf8("€–„”") << QByteArray("\x80\x96\x84\x94");
    QTest::newRow("other scripts") << QString::fromUtf8("中文 Ωμέγα ñ") << QByteArray("?? ????? ?");
    QTest::newRow("pair of surrogates is one") << QString::fromUtf8("a😀b") << QByteArray("a?b");
    QTest::newRow("lone surrogate")
        << QString(QChar(0xD800)) + QLatin1Char('x') << QByteArray("?x");
    // Control characters are not filtered out.
    QTest::newRow("control 0x1A kept") << QString(QChar(0x1A)) << QByteArray("\x1a");
}

// Only the encoding is checked here; no file is written.
void TstSzovegExport::kodlap() {
    QFETCH(QString, szoveg);
    QFETCH(QByteArray, vart);
    QCOMPARE(Cp1250(szoveg), vart);
}

void TstSzovegExport::nyersMintSzoveg() {
    // A value as the engine holds it is written as its Qt value would be,
    // for every kind of column, clean UTF-8 or not.
    const QList<QByteArray> szovegek{QByteArray("árvíztűrő TÜKÖRFÚRÓGÉP"),
                                     QByteArray("€–„” 中文 Ωμέγα"),
                                     QByteArray("a😀b"),
                                     QByteArray("vége\xC3"),
                                     QByteArray("\xC0\x80túl hosszú"),
                                     QByteArray("\xED\xA0\x80"),
                                     QByteArray("\xF4\x90\x80\x80"),
                                     QByteArray("\xFFx"),
                                     QByteArray("2024-03-05"),
                                     QByteArray("2024-03-05 13:04:05"),
                                     QByteArray("2024-03-05 00:00:00"),
                                     QByteArray("tavasz"),
                                     QByteArray(" 12"),
                                     QByteArray("12"),
                                     QByteArray(""),
                                     QByteArray("a\0b", 3)};
    // The list starts with a default-constructed value, then adds integers (including the smallest
    // qint64) and floats.
    QList<NyersErtek> ertekek{NyersErtek{}};
    for (qint64 n : {qint64(0), qint64(-1234567890123), std::numeric_limits<qint64>::min()}) {
        NyersErtek e;
        e.fajta = NyersErtek::Fajta::Egesz;
        e.egesz = n;
        ertekek << e;
    }
    for (double d : {1.5, 2.0 / 3.0, 1e20}) {
        NyersErtek e;
        e.fajta = NyersErtek::Fajta::Tort;
        e.tort = d;
        ertekek << e;
    }
    // Every byte string is tried both as text and as raw bytes. Some of them are not valid UTF-8,
    // and "a\0b" is built with an explicit length so that its embedded zero counts.
    for (const QByteArray& b : szovegek)
        for (auto f : {NyersErtek::Fajta::Szoveg, NyersErtek::Fajta::Bajtok}) {
            NyersErtek e;
            e.fajta = f;
            // adat points into the buffer of an element of szovegek, which lives until the
            // function returns, so the pointers stay valid for both rounds.
            e.adat = b.constData();
            e.hossz = b.size();
            ertekek << e;
        }
    // One writer is used for every value, kind and round, so anything it keeps between calls
    // affects later results.
    NyersIro iro;
    for (int kor = 0; kor < 2; ++kor) // the second time from what the writer kept
        for (const NyersErtek& e : ertekek)
            for (OszlopFajta f :
                 {OszlopFajta::Szoveg, OszlopFajta::Egesz, OszlopFajta::Tort, OszlopFajta::Datum,
                  OszlopFajta::DatumIdo, OszlopFajta::Memo, OszlopFajta::Blob}) {
                // The leading "<" checks that hozzafuz appends after what the buffer already holds
                // rather than writing from its start.
                KiPuffer ki(4);
                ki.tesz("<", 1);
                iro.hozzafuz(ki, e, f);
                // The raw path must give, byte for byte, what the QVariant path gives: Szoveg of
                // the value's QVariant form, then Cp1250.
                const QByteArray vart = "<" + Cp1250(Szoveg(e.valtozo(), f));
                // On a mismatch, both byte strings are printed in hex so that invalid or
                // non-printing bytes can be seen.
                QVERIFY2(ki.adat() == vart,
                         qPrintable(QStringLiteral("%1 as %2: %3 instead of %4")
                                        .arg(e.valtozo().toString())
                                        .arg(int(f))
                                        .arg(QString::fromLatin1(ki.adat().toByteArray().toHex()))
                                        .arg(QString::fromLatin1(vart.toHex()))));
            }
}

// The plain format has a heading of column names, and every value, the last one included, is
// followed by the separator. Each line ends in CRLF. Nulls are empty, and numbers use a decimal
// comma. Nothing is quoted or escaped, so a separator or line break inside a value goes out as it
// is. For example, "two rows" gives "a|b|\r\n1|x|\r\n2||\r\n".
void TstSzovegExport::sima_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("hatarolo");
    QTest::addColumn<QByteArray>("vart");
    QTest::newRow("two rows") << "SELECT 1 AS a, 'x' AS b UNION ALL SELECT 2, NULL"
                              << "|" << QByteArray("a|b|\r\n1|x|\r\n2||\r\n");
    QTest::newRow("empty result") << "SELECT 1 AS a, 'x' AS b WHERE 1 = 0"
                                  << "|" << QByteArray("a|b|\r\n");
    QTest::newRow("longer separator") << "SELECT 1 AS a, 'x' AS b"
                                      << "<>" << QByteArray("a<>b<>\r\n1<>x<>\r\n");
    QTest::newRow("nothing escaped") << "SELECT 'a|b' AS x, 'k\"q''' AS y, 'sor1\r\nsor2' AS z"
                                     << "|" << QByteArray("x|y|z|\r\na|b|k\"q'|sor1\r\nsor2|\r\n");
    QTest::newRow("numbers") << "SELECT 7 AS e, 1.5 AS t, -0.25 AS n"
                             << ";" << QByteArray("e;t;n;\r\n7;1,5;-0,25;\r\n");
    QTest::newRow("large, negative, null")
        << "SELECT 9000000000 AS n, -3 AS m, NULL AS z, 2.5e3 AS e"
        << ";" << QByteArray("n;m;z;e;\r\n9000000000;-3;;2500;\r\n");
    // Characters outside windows-1250 each become a single '?', the emoji included; the column
    // name's accented letter and the euro sign are encoded.
    QTest::newRow("code page") << QString::fromUtf8("SELECT 'Ház 中 😀 €' AS \"név\"") << "|"
                               << QByteArray("n\xe9v|\r\nH\xe1z ? ? \x80|\r\n");
}

// SzovegExport takes the query, the file path and the separator, and writes the file itself.
void TstSzovegExport::sima() {
    QFETCH(QString, sql);
    QFETCH(QString, hatarolo);
    QFETCH(QByteArray, vart);
    QSqlQuery q = m_k->sql(sql);
    // The separator may be longer than one character, as the "<>" row shows.
    SzovegExport(q, ki(QStringLiteral("a.csv")), hatarolo);
    QCOMPARE(Teszt::FajlTartalom(ki(QStringLiteral("a.csv"))), vart);
    // A successful plain export shows no message window.
    QVERIFY(UzenetTeszt::ablakok().isEmpty());
}

void TstSzovegExport::simaTablabol() {
    // Kinds come from the schema: a stored date is text in the database.
    m_k->sql(QStringLiteral("INSERT INTO terv (Tervszam, Cim, Megjegyzes, datum) VALUES "
                            "('T-1', :c, :m, '2024-03-05')"),
             {{QStringLiteral("c"), QString::fromUtf8("Ház \"A\" épület")},
              {QStringLiteral("m"), QString::fromUtf8("első\r\nmásodik") + QString(3000, 'x')}});
    // The second log row is timed at midnight, so its date-time is written without a time.
    m_k->sql(QStringLiteral("INSERT INTO naplo (felhasznalo, datum, sikeres) VALUES "
                            "('kiss', '2024-03-05 13:04:05', 'I'), "
                            "('nagy', '2024-03-06 00:00:00', 'N')"));

    // The Cim value with quotes and the long Megjegyzes value with a line break are written whole
    // and unquoted, and the stored datum text is written as a date because of the column's kind.
    QSqlQuery q = m_k->sql(QStringLiteral("SELECT Tervszam, Cim, Megjegyzes, datum FROM terv"));
    SzovegExport(q, ki(QStringLiteral("t.csv")), QStringLiteral("|"));
    QCOMPARE(Teszt::FajlTartalom(ki(QStringLiteral("t.csv"))),
             cp("Tervszam|Cim|Megjegyzes|datum|\r\nT-1|Ház \"A\" épület|első\r\nmásodik") +
                 QByteArray(3000, 'x') + QByteArray("|2024. 03. 05.|\r\n"));

    // The date-time column is formatted from its kind: "13:04:05" is kept and the midnight value
    // shows only the date.
    QSqlQuery n = m_k->sql(QStringLiteral("SELECT * FROM naplo ORDER BY naplo"));
    SzovegExport(n, ki(QStringLiteral("n.csv")), QStringLiteral("|"));
    QCOMPARE(Teszt::FajlTartalom(ki(QStringLiteral("n.csv"))),
             QByteArray("naplo|felhasznalo|datum|sikeres|\r\n"
                        "1|kiss|2024. 03. 05. 13:04:05|I|\r\n"
                        "2|nagy|2024. 03. 06.|N|\r\n"));
}

// The export must leave the query where it found it, whatever its state, and must still write
// every row.
void TstSzovegExport::simaQueryAllapot() {
    const QString sql = QStringLiteral("SELECT 1 AS a UNION ALL SELECT 2 UNION ALL SELECT 3");
    const QByteArray vart("a;\r\n1;\r\n2;\r\n3;\r\n");

    // Open, on its second row.
    QSqlQuery nyitott = m_k->sql(sql);
    // Two calls to next() put the query on its second row, at index 1, before the export.
    QVERIFY(nyitott.next() && nyitott.next());
    SzovegExport(nyitott, ki(QStringLiteral("1.csv")), QStringLiteral(";"));
    QCOMPARE(Teszt::FajlTartalom(ki(QStringLiteral("1.csv"))), vart);
    QVERIFY(nyitott.isActive());
    QCOMPARE(nyitott.at(), 1);
    QCOMPARE(nyitott.value(0).toInt(), 2);

    // Open, before its first row.
    QSqlQuery elotte = m_k->sql(sql);
    // A query that has not been stepped yet is exported in full and stays before its first row.
    SzovegExport(elotte, ki(QStringLiteral("2.csv")), QStringLiteral(";"));
    QCOMPARE(Teszt::FajlTartalom(ki(QStringLiteral("2.csv"))), vart);
    QCOMPARE(elotte.at(), int(QSql::BeforeFirstRow));
    QVERIFY(elotte.next());
    QCOMPARE(elotte.value(0).toInt(), 1);

    // Forward only, on its first row.
    QSqlQuery elore = m_k->lekerdez(sql);
    // Even though a forward-only query cannot step back, the export still writes row 1. Afterwards
    // the query is still on row 0 with the value 1.
    QVERIFY(elore.isForwardOnly());
    QVERIFY(elore.next());
    SzovegExport(elore, ki(QStringLiteral("3.csv")), QStringLiteral(";"));
    QCOMPARE(Teszt::FajlTartalom(ki(QStringLiteral("3.csv"))), vart);
    QCOMPARE(elore.at(), 0);
    QCOMPARE(elore.value(0).toInt(), 1);

    // Closed: opened for the export and closed again.
    QSqlQuery zart(m_k->db());
    // Prepared but never run: the export executes it and closes it again, and the query does not
    // come back set to forward only.
    QVERIFY(zart.prepare(sql));
    SzovegExport(zart, ki(QStringLiteral("4.csv")), QStringLiteral(";"));
    QCOMPARE(Teszt::FajlTartalom(ki(QStringLiteral("4.csv"))), vart);
    QVERIFY(!zart.isActive());
    QVERIFY(!zart.isForwardOnly());
}

// A missing folder makes the open fail, which is reported in a message window rather than thrown.
void TstSzovegExport::simaFajlHiba() {
    QSqlQuery zart(m_k->db());
    QVERIFY(zart.prepare(QStringLiteral("SELECT 1 AS a")));
    const QString fajl = ki(QStringLiteral("nincs ilyen mappa/a.csv"));
    // zart is only prepared, so this also checks that the failed open leaves it inactive.
    SzovegExport(zart, fajl, QStringLiteral("|"));
    // There is exactly one error window. Its text starts with the fixed heading and CRLF and
    // carries more detail after it.
    QCOMPARE(UzenetTeszt::ablakok().size(), 1);
    const Ablak a = UzenetTeszt::ablakok().constFirst();
    QCOMPARE(a.fajta, Fajta::Hiba);
    QVERIFY2(a.szoveg.startsWith(QStringLiteral("File megnyitási hiba\r\n")), qPrintable(a.szoveg));
    QVERIFY(a.szoveg.size() > QStringLiteral("File megnyitási hiba\r\n").size());
    QVERIFY(!zart.isActive());
    // Nothing is created at the bad path.
    QVERIFY(!QFileInfo::exists(fajl));
}

// A query that cannot run throws AdatbazisHiba out of SzovegExport instead of showing a window,
// and no output file is left behind.
void TstSzovegExport::simaHibasQuery() {
    QSqlQuery q(m_k->db());
    q.prepare(QStringLiteral("SELECT nincs_ilyen FROM terv"));
    const QString fajl = ki(QStringLiteral("h.csv"));
    QVERIFY_THROWS_EXCEPTION(AdatbazisHiba, SzovegExport(q, fajl, QStringLiteral("|")));
    QVERIFY(!QFileInfo::exists(fajl));
    QVERIFY(UzenetTeszt::ablakok().isEmpty());
}

// In HataroltBeallitas, hatarolo is the separator and jelolo the qualifier, where an empty string
// means none. oszlopok ticks columns in order, and an empty list means all of them. The heading
// uses captions (A, B), not names. Every value, numbers and nulls included, is wrapped in the
// qualifier and followed by the separator.
void TstSzovegExport::hatarolt_data() {
    QTest::addColumn<QString>("hatarolo");
    QTest::addColumn<QString>("jelolo");
    QTest::addColumn<QList<bool>>("oszlopok");
    QTest::addColumn<QList<QVariantList>>("sorok");
    QTest::addColumn<QByteArray>("vart");
    // Row 2's null second column comes out as an empty qualified value: "\"2\";\"\";".
    const QList<QVariantList> ketSor{{1, "x"}, {2, QVariant()}};
    QTest::newRow("presets") << ";"
                             << "\"" << QList<bool>{} << ketSor
                             << QByteArray("\"A\";\"B\";\r\n\"1\";\"x\";\r\n\"2\";\"\";\r\n");
    QTest::newRow("tab, none") << "\t"
                               << "" << QList<bool>{} << ketSor
                               << QByteArray("A\tB\t\r\n1\tx\t\r\n2\t\t\r\n");
    QTest::newRow("comma, apostrophe")
        << ","
        << "'" << QList<bool>{} << ketSor << QByteArray("'A','B',\r\n'1','x',\r\n'2','',\r\n");
    // With no column ticked, each line is just CRLF: one for the heading and one per row, so three
    // in all.
    QTest::newRow("all unticked") << ";"
                                  << "\"" << QList<bool>{false, false} << ketSor
                                  << QByteArray("\r\n\r\n\r\n");
    QTest::newRow("first unticked") << ";"
                                    << "\"" << QList<bool>{false, true} << ketSor
                                    << QByteArray("\"B\";\r\n\"x\";\r\n\"\";\r\n");
    QTest::newRow("empty result") << ";"
                                  << "\"" << QList<bool>{} << QList<QVariantList>{}
                                  << QByteArray("\"A\";\"B\";\r\n");
    // A qualifier inside a value is doubled; the apostrophe row shows that the other quote
    // character is left alone.
    QTest::newRow("qualifier doubled")
        << ";"
        << "\"" << QList<bool>{} << QList<QVariantList>{{1, QString::fromUtf8("Ház \"A\" épület")}}
        << cp("\"A\";\"B\";\r\n\"1\";\"Ház \"\"A\"\" épület\";\r\n");
    QTest::newRow("apostrophe doubled")
        << ";"
        << "'" << QList<bool>{} << QList<QVariantList>{{1, "O'Brien \"x\""}}
        << QByteArray("'A';'B';\r\n'1';'O''Brien \"x\"';\r\n");
    // With no qualifier, a separator, a quote or a line break inside a value is written unchanged.
    QTest::newRow("none: nothing changes")
        << ";"
        << "" << QList<bool>{} << QList<QVariantList>{{1, "a;\"b\"\r\nc"}}
        << QByteArray("A;B;\r\n1;a;\"b\"\r\nc;\r\n");
}

// The first column is an integer and the second is text, so numbers are qualified like any other
// value.
void TstSzovegExport::hatarolt() {
    QFETCH(QString, hatarolo);
    QFETCH(QString, jelolo);
    QFETCH(QList<bool>, oszlopok);
    QFETCH(QList<QVariantList>, sorok);
    QFETCH(QByteArray, vart);
    Tabla t({QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("A"), QStringLiteral("B")},
            sorok, {OszlopFajta::Egesz, OszlopFajta::Szoveg});
    HataroltBeallitas b;
    b.hatarolo = hatarolo;
    b.jelolo = jelolo;
    b.oszlopok = oszlopok;
    // HataroltSorok returns the whole content as bytes; writing it to a file is left to the
    // caller.
    QCOMPARE(HataroltSorok(*t.forras, b), vart);
}

// '?' is included because it also stands for characters outside the code page, and the rows
// contain both a literal '?' and such characters. A two-character qualifier is included as well.
void TstSzovegExport::hataroltOlvasobol_data() {
    QTest::addColumn<QString>("jelolo");
    QTest::newRow("quote") << Idezojel;
    QTest::newRow("apostrophe") << Aposztrof;
    QTest::newRow("none") << QString();
    QTest::newRow("question mark") << QStringLiteral("?");
    QTest::newRow("two characters") << QStringLiteral("\"'");
}

void TstSzovegExport::hataroltOlvasobol() {
    // A SELECT read straight through the engine gives the lines a query
    // gives, qualifiers doubled alike, walked as often as the dialog walks.
    QFETCH(QString, jelolo);
    // One row carries quotes, apostrophes, an unencodable character, an emoji and a memo text; the
    // other row has nulls in the memo, date and place columns.
    m_k->sql(QStringLiteral("INSERT INTO terv (Tervszam, Cim, Megjegyzes, datum, Helyszin) VALUES "
                            "('T-1', :c, 'hosszú', '2024-03-05', 'x\"''y'), "
                            "('T-2', :d, NULL, NULL, NULL)"),
             {{QStringLiteral("c"), QString::fromUtf8("Ház \"A\" 'B' 中? 😀 \"'")},
              {QStringLiteral("d"), QString::fromUtf8("?\"?")}});
    const QString sql = QStringLiteral(
        "SELECT terv, Tervszam, Cim, Megjegyzes, datum, Helyszin, 7 AS hetes FROM terv ORDER BY 1");
    HataroltBeallitas b;
    b.jelolo = jelolo;
    // (A query kept whole: read forward only, the server's driver names no
    // column's table, and the memo would not be known as one.)
    QSqlQuery q = m_k->sql(sql);
    // The second argument maps column cim to the heading caption tárgy.
    QueryForras lekerdezes(q, {{QStringLiteral("cim"), QStringLiteral("tárgy")}});
    const QByteArray vart = HataroltSorok(lekerdezes, b);
    // The caption from the map appears in the heading.
    QVERIFY(vart.contains(Cp1250(QStringLiteral("tárgy"))));
    // The memo column is written as "BLOB" instead of its text.
    QVERIFY(vart.contains("BLOB") && !vart.contains(Cp1250(QStringLiteral("hosszú"))));
    // Same SQL and caption map, read by the engine's reader instead of a query.
    OlvasoForras olvaso(*m_k, sql, {{QStringLiteral("cim"), QStringLiteral("tárgy")}});
    // The second call checks that the reader source gives the same bytes when it is read again.
    QCOMPARE(HataroltSorok(olvaso, b), vart);
    QCOMPARE(HataroltSorok(olvaso, b), vart);
}

// The plan list's own source: columns named in the model, captions from TervLista::Cimke, memo
// written as BLOB and the type's name taken from the joined tipus row.
void TstSzovegExport::tervListaMemoEsDatum() {
    m_k->sql(QStringLiteral("INSERT INTO tipus (tipus_nev) VALUES ('Lakóház')"));
    m_k->sql(QStringLiteral("INSERT INTO terv (Tervszam, Cim, Tipus, Megjegyzes, datum, szur) "
                            "VALUES ('T-1', :c, 1, 'hosszú megjegyzés', '2024-03-05', 'I')"),
             {{QStringLiteral("c"), QString::fromUtf8("Ház \"A\" épület")}});
    m_k->sql(QStringLiteral("INSERT INTO terv (Tervszam, Cim) VALUES ('T-2', 'Iskola')"));
    // The model is opened ordered by tervszam, so T-1 comes before T-2.
    TervListaModell modell(*m_k);
    modell.nyit(QStringLiteral("tervszam"), false);
    // TervListaForras returns an owning pointer, used through -> below.
    auto forras = TervListaForras(modell);
    QCOMPARE(forras->oszlopSzam(), modell.columnCount());

    // Only a few columns, by name, so the test does not depend on the rest.
    const QStringList kell{QStringLiteral("tervszam"), QStringLiteral("cim"),
                           QStringLiteral("megjegyzes"), QStringLiteral("datum"),
                           QStringLiteral("tipus_nev")};
    // A column is ticked when its name, compared in lower case, is one of those listed in kell.
    HataroltBeallitas b;
    for (int i = 0; i < forras->oszlopSzam(); ++i)
        b.oszlopok.append(kell.contains(forras->nev(i).toLower()));
    const QByteArray eredmeny = HataroltSorok(*forras, b);
    // Split on '\n': the heading, two rows and the empty piece after the final CRLF make four
    // parts.
    const QList<QByteArray> sorok = eredmeny.split('\n');
    QCOMPARE(sorok.size(), 4); // three lines and the empty rest after the last
    // Captions of the list in the heading, in the result's column order.
    for (const QString& mezo : kell)
        QVERIFY2(sorok.at(0).contains(
                     Cp1250(QLatin1Char('"') + TervLista::Cimke(mezo) + QStringLiteral("\";"))),
                 qPrintable(mezo));
    // Quotes inside the title are doubled within the qualified value.
    QVERIFY(sorok.at(1).contains(cp("\"T-1\";\"Ház \"\"A\"\" épület\";")));
    QVERIFY(sorok.at(1).contains("\"BLOB\";"));
    QVERIFY(!sorok.at(1).contains(cp("hosszú")));
    QVERIFY(sorok.at(1).contains("\"2024. 03. 05.\";"));
    QVERIFY(sorok.at(1).contains(cp("\"Lakóház\";")));
    QVERIFY(sorok.at(2).contains("\"T-2\";\"Iskola\";"));
    QVERIFY(sorok.at(2).contains("\"BLOB\";"));
    // Five ticked columns give five separators per line; the title contains no ';', so the count
    // is exactly 5.
    QCOMPARE(sorok.at(1).count(';'), 5);
}

// The three separator and qualifier pairs are used both to write the file and to read it back.
void TstSzovegExport::csvOlvasoVisszaolvassa_data() {
    QTest::addColumn<QString>("hatarolo");
    QTest::addColumn<QString>("jelolo");
    QTest::newRow("semicolon, double quote") << ";"
                                             << "\"";
    QTest::newRow("comma, apostrophe") << ","
                                       << "'";
    QTest::newRow("tab, double quote") << "\t"
                                       << "\"";
}

void TstSzovegExport::csvOlvasoVisszaolvassa() {
    QFETCH(QString, hatarolo);
    QFETCH(QString, jelolo);
    // The values include separators of every kind inside values, both quote characters, lone CR
    // and LF as well as CRLF, 10,000 quotes in one value, and a null that reads back as an empty
    // string.
    const QList<QVariantList> ertekek{
        {QString::fromUtf8("Ház \"A\" épület"), "O'Brien", ""},
        {"a;b,c\td", "\"\"", "''"},
        {"sor1\r\nsor2", "sor1\nsor2\n", "\r"},
        {QString::fromUtf8("árvíztűrő tükörfúrógép €"), QString(10000, QLatin1Char('"')),
         QString(5000, 'x') + QStringLiteral("\";',\t\r\n") + QString(5000, 'y')},
        {QVariant(), " ", QString::fromUtf8("„idézet”")},
    };
    // The captions also contain quotes, a separator and an apostrophe, so the heading is checked
    // for doubling too.
    Tabla t({"a", "b", "c"}, {QString::fromUtf8("első \"oszlop\""), "b;c", "c'"}, ertekek);
    HataroltBeallitas b;
    b.hatarolo = hatarolo;
    b.jelolo = jelolo;
    const QString fajl = ki(QStringLiteral("vissza.csv"));
    // The file is written before python3 is checked, so the write itself is tested even where the
    // reader is missing.
    FajlIras(fajl, HataroltSorok(*t.forras, b));

    if (Teszt::EszkozHianyzik(QStringLiteral("python3")))
        return;
    // The reader runs with strict quoting, so a single undoubled qualifier would make it fail.
    const QList<QStringList> olvasott = pythonCsv(fajl, hatarolo, jelolo);
    // The heading plus one record per row: line breaks inside qualified values must not split
    // records.
    QCOMPARE(olvasott.size(), ertekek.size() + 1);
    // Every line ends with the separator: the reader sees one empty value more.
    QCOMPARE(olvasott.at(0),
             (QStringList{QString::fromUtf8("első \"oszlop\""), "b;c", "c'", QString()}));
    // A null value reads back as the empty string, because QVariant().toString() is empty.
    for (int i = 0; i < ertekek.size(); ++i) {
        QStringList vart;
        for (const QVariant& v : ertekek.at(i))
            vart.append(v.toString());
        // This is the empty field after the trailing separator.
        vart.append(QString());
        QCOMPARE(olvasott.at(i + 1), vart);
    }
}

// FajlIras either replaces a file completely or leaves it as it was, and leaves no other file
// behind when it fails.
void TstSzovegExport::irasHibaMeglevoFajlMarad() {
    const QString fajl = ki(QStringLiteral("meglevo.csv"));
    // Old content is written first so that any partial overwrite would show.
    QVERIFY(Teszt::FajlIr(fajl, "régi tartalom"));
    const QByteArray regi = Teszt::FajlTartalom(fajl);

    // A folder that does not exist.
    QVERIFY_THROWS_EXCEPTION(PelvanoHiba,
                             FajlIras(ki(QStringLiteral("nincs/a.csv")), QByteArray("x")));
    // The failed write does not create the missing folder.
    QVERIFY(!QFileInfo::exists(ki(QStringLiteral("nincs"))));

    // The size limit is set inside an inner block so that it is lifted again before the checks and
    // the final successful write.
    if (Teszt::FajlMeretHatar::Van()) {
        // The disk fills while writing: the file size limit makes the write
        // fail after part of the contents went out.
        QString hiba;
        {
            // A 64 KiB limit against a 1 MiB write makes the write fail after only part of the
            // data could be written.
            const Teszt::FajlMeretHatar hatar(64 * 1024);
            QVERIFY(hatar.ervenyes());
            // Only PelvanoHiba is caught; its message must not be empty.
            try {
                FajlIras(fajl, QByteArray(1024 * 1024, 'z'));
            } catch (const PelvanoHiba& e) {
                hiba = e.uzenet();
            }
        }
        QVERIFY2(!hiba.isEmpty(), "the write did not fail");
        // The old content is intact after the failed write.
        QCOMPARE(Teszt::FajlTartalom(fajl), regi);
        // The output folder holds only the original file, so nothing partly written is left beside
        // it.
        QCOMPARE(QDir(m_ki->path()).entryList(QDir::Files), QStringList{"meglevo.csv"});
    } else {
        qInfo("no file size limit on this system: the full disk is not tried");
    }

    // A successful write replaces the contents.
    FajlIras(fajl, QByteArray("új"));
    // A write that succeeds replaces the old content entirely.
    QCOMPARE(Teszt::FajlTartalom(fajl), QByteArray("új"));
}

void TstSzovegExport::nagyExport() {
    // 200,000 rows in both formats, the plain one straight from the engine.
    QElapsedTimer ido;
    // The timer is restarted between the two exports, so each one is timed separately.
    ido.start();
    // Prepared and not yet run, as a caller hands a query over to be read.
    QSqlQuery q(m_k->db());
    // Forward only, so the export cannot rely on going back over the result.
    q.setForwardOnly(true);
    // A recursive query makes rows 1 to 200,000. i / 4.0 gives fractions: 0,75 for i = 3, and
    // 50000 with no decimals for i = 200,000.
    QVERIFY(q.prepare(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200000) "
        "SELECT i AS sorszam, 'tervszám ' || i AS nev, i / 4.0 AS tort FROM n")));
    // The query is given to the export prepared but not yet run.
    SzovegExport(q, ki(QStringLiteral("sima.csv")), QStringLiteral("|"));
    const qint64 sima = ido.restart();
    const QByteArray s = Teszt::FajlTartalom(ki(QStringLiteral("sima.csv")));
    // 200,001 line ends: the heading and 200,000 rows.
    QCOMPARE(s.count('\n'), 200001);
    QVERIFY(s.endsWith(cp("200000|tervszám 200000|50000|\r\n")));
    QVERIFY(s.contains(cp("\r\n3|tervszám 3|0,75|\r\n")));

    GeneraltModell m(200000, 6);
    int legnagyobbOlvasott = -1;
    // Records the highest row whose first column was read, to show that every row was reached.
    m.figyelo = [&](int sor) { legnagyobbOlvasott = std::max(legnagyobbOlvasott, sor); };
    ModellForras forras(m);
    int lepesek = 0;
    // Default settings give the semicolon and the double quote, as the expected last line shows.
    // The progress callback stores k + 1 and returns true, and the export runs to the last row.
    FajlIras(ki(QStringLiteral("hat.csv")), HataroltSorok(forras, HataroltBeallitas(), [&](int k) {
                 lepesek = k + 1;
                 return true;
             }));
    const qint64 hatarolt = ido.elapsed();
    // A final count of 200,000 means the last call came with k = 199,999.
    QCOMPARE(lepesek, 200000);
    QCOMPARE(legnagyobbOlvasott, 199999);
    const QByteArray h = Teszt::FajlTartalom(ki(QStringLiteral("hat.csv")));
    QCOMPARE(h.count('\n'), 200001);
    QVERIFY(h.endsWith(cp("\"199999\";\"érték 199999/1\";\"érték 199999/2\";\"érték "
                          "199999/3\";\"érték 199999/4\";\"érték 199999/5\";\r\n")));
    qInfo("plain: %lld ms, dialog format: %lld ms", sima, hatarolt);
    // Both limits are 30 seconds on the elapsed wall-clock time.
    QVERIFY(sima < 30000);
    QVERIFY(hatarolt < 30000);
}

// --- Reading straight through the engine

namespace {

// Rows 1..db of two columns, i and "sor i".
QString SorokSql(int db) {
    // Builds SQL for rows 1 to db. The final WHERE matters for db = 0: the recursive part's first
    // row is 1 and the recursion stops at once, so without the filter one row would still come
    // out.
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i "
                          "< %1) SELECT i, 'sor ' || i AS nev FROM n WHERE i <= %1")
        .arg(db);
}

// Reads at most `legfeljebb` further rows of SorokSql; false (and a
// failure reported) when a row is not the next number.
bool SorokatOlvas(SorOlvaso& o, int& olvasott, int legfeljebb = INT_MAX) {
    // The limit is tested before kovetkezo, so with legfeljebb = 3 no fourth row is fetched.
    // olvasott is passed by reference, so a later call continues the numbering.
    for (int i = 0; i < legfeljebb && o.kovetkezo(); ++i) {
        ++olvasott;
        const NyersErtek e = o.ertek(0);
        // Column 0 must read as an integer equal to the running count, and column 1 as the text
        // "sor n" for the same n.
        if (e.fajta != NyersErtek::Fajta::Egesz || e.egesz != olvasott ||
            o.ertek(1).valtozo().toString() != QStringLiteral("sor %1").arg(olvasott)) {
            qWarning() << "row" << olvasott << "reads" << e.valtozo() << o.ertek(1).valtozo();
            return false;
        }
    }
    // True when the limit or the end of the rows is reached with every row as expected.
    return true;
}

// Writes one log row for nev through the given connection.
void NaplobaIr(Kapcsolat& k, const QString& nev) {
    k.sql(QStringLiteral("INSERT INTO naplo (felhasznalo, datum, sikeres) VALUES (:f, "
                         "'2024-03-05 13:04:05', 'I')"),
          {{QStringLiteral("f"), nev}});
}

// Counts the log rows for nev as that connection sees them, or -1 if the count query gives no row.
int NaploSzam(Kapcsolat& k, const QString& nev) {
    QSqlQuery q = k.sql(QStringLiteral("SELECT count(*) FROM naplo WHERE felhasznalo = :f"),
                        {{QStringLiteral("f"), nev}});
    // -1 is kept apart from a real count of zero.
    return q.next() ? q.value(0).toInt() : -1;
}

} // namespace

// Row counts of none, one and many, for a reader read to its end.
void TstSzovegExport::olvasoSorai_data() {
    QTest::addColumn<int>("db");
    for (int db : {0, 1, 25003})
        QTest::addRow("%d", db) << db;
}

void TstSzovegExport::olvasoSorai() {
    QFETCH(int, db);
    // The reader is created for the SQL text directly, with no QSqlQuery in between.
    const std::unique_ptr<SorOlvaso> o = m_k->olvaso(SorokSql(db));
    // nevek gives the result's column names in order.
    QCOMPARE(o->nevek(), (QStringList{QStringLiteral("i"), QStringLiteral("nev")}));
    int olvasott = 0;
    // Every row must come in order with the expected values.
    QVERIFY(SorokatOlvas(*o, olvasott));
    QCOMPARE(olvasott, db);
    // Past the end, kovetkezo stays false.
    QVERIFY(!o->kovetkezo());
    // Past the end, a value reads as Null.
    QCOMPARE(o->ertek(0).fajta, NyersErtek::Fajta::Null);
}

void TstSzovegExport::olvasoNemHagyTranzakciot_data() {
    QTest::addColumn<QString>("eset");
    for (const char* eset : {"read to its end", "left while reading", "ended by an error",
                             "beside a query being read"})
        QTest::newRow(eset) << QString::fromLatin1(eset);
}

void TstSzovegExport::olvasoNemHagyTranzakciot() {
    // However a reader ends, what the connection writes afterwards (and
    // what it wrote while the reader was open) is committed: another
    // workstation sees it.
    QFETCH(QString, eset);
    // A second connection on the same data only sees what the first one has committed.
    Kapcsolat masik(QStringLiteral("masik"));
    masik.nyit(m_mappa->forras());
    // Declared outside the branches so that in most cases the reader is still alive when the final
    // write is made.
    std::unique_ptr<SorOlvaso> o;
    QSqlQuery folyo;
    int olvasott = 0;
    // The reader is read to its end and left open while the connection writes afterwards.
    if (eset == QLatin1String("read to its end")) {
        o = m_k->olvaso(SorokSql(25003));
        QVERIFY(SorokatOlvas(*o, olvasott));
        QCOMPARE(olvasott, 25003); // the reader itself still there
    } else if (eset == QLatin1String("left while reading")) {
        // After three of many rows, the connection writes while the reader is still open.
        o = m_k->olvaso(SorokSql(25003));
        QVERIFY(SorokatOlvas(*o, olvasott, 3));
        NaplobaIr(*m_k, QStringLiteral("közben"));
        // Dropping the reader part of the way through must not take the earlier write back with
        // it.
        o.reset();
        QCOMPARE(NaploSzam(masik, QStringLiteral("közben")), 1);
    } else if (eset == QLatin1String("ended by an error")) {
        // The third row's value overflows on either engine.
        o = m_k->olvaso(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                       "FROM n WHERE i < 5) SELECT abs(CASE WHEN i = 3 THEN "
                                       "-9223372036854775807 - 1 ELSE i END) AS a FROM n"));
        // The overflow is thrown as AdatbazisHiba from kovetkezo. Reaching the end without an
        // error fails the test.
        try {
            while (o->kovetkezo())
                ++olvasott;
            QFAIL("no error");
        } catch (const AdatbazisHiba& h) {
            QVERIFY(!h.uzenet().isEmpty());
        }
        // Fewer than three rows are counted, so the error is allowed to come before the third row
        // is handed out.
        QVERIFY(olvasott < 3);
        // After the error, the reader reports no more rows.
        QVERIFY(!o->kovetkezo());
    } else {
        // An ordinary forward-only query is left open on its first row while a separate reader is
        // read in full beside it.
        folyo = m_k->lekerdez(SorokSql(25003));
        QVERIFY(folyo.next());
        o = m_k->olvaso(SorokSql(10));
        QVERIFY(SorokatOlvas(*o, olvasott));
        QCOMPARE(olvasott, 10);
    }
    // Whatever the case, a later write by this connection must be visible to the other connection
    // at once.
    NaplobaIr(*m_k, QStringLiteral("utána"));
    QCOMPARE(NaploSzam(masik, QStringLiteral("utána")), 1);
}

void TstSzovegExport::olvasoHivoTranzakciojaban() {
    // A reader inside the caller's transaction sees what the transaction
    // wrote, and leaves it open and sound: the caller's rollback takes back
    // what was written before and after the reading.
    Kapcsolat masik(QStringLiteral("masik"));
    // The second connection is opened before the transaction starts, on the same data.
    masik.nyit(m_mappa->forras());
    {
        // Tranzakcio lasts until the end of the block; the checks after the block show that it is
        // rolled back there, since both rows are gone.
        Tranzakcio t(*m_k);
        NaplobaIr(*m_k, QStringLiteral("előtte"));
        // The reader sees the uncommitted row: exactly one, then the end.
        std::unique_ptr<SorOlvaso> o = m_k->olvaso(
            QStringLiteral("SELECT felhasznalo FROM naplo WHERE felhasznalo = 'előtte'"));
        QVERIFY(o->kovetkezo());
        QVERIFY(!o->kovetkezo());
        // Assigning a new reader destroys the previous one first.
        o = m_k->olvaso(SorokSql(25003));
        int olvasott = 0;
        // Left after three rows, then dropped, while the transaction is still open.
        QVERIFY(SorokatOlvas(*o, olvasott, 3));
        o.reset();
        NaplobaIr(*m_k, QStringLiteral("utána"));
        // The transaction is still usable after the reader: it sees its own new row.
        QCOMPARE(NaploSzam(*m_k, QStringLiteral("utána")), 1);
        // The other connection sees nothing uncommitted.
        QCOMPARE(NaploSzam(masik, QStringLiteral("előtte")), 0);
    }
    // Both the row written before the reading and the one written after it are gone.
    QCOMPARE(NaploSzam(*m_k, QStringLiteral("előtte")), 0);
    QCOMPARE(NaploSzam(*m_k, QStringLiteral("utána")), 0);
}

// --- The dialog

void TstSzovegExport::dialogNyitas() {
    // A table of two columns whose names (a, b) differ from their captions (A, B), so the list can
    // show which is used.
    Tabla t({"a", "b"}, {"A", "B"}, {{1, "x"}});
    Tfrm_Hatarolt d(*t.forras, QStringLiteral("lista.csv"));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(d.windowTitle(), QStringLiteral("Határolt szöveg export"));
    // The exact dialog size is checked as a fixed value.
    QCOMPARE(d.size(), QSize(482, 207));
    auto* lista = Teszt::Gyerek<QListWidget>(&d, "lstOszlopok");
    QCOMPARE(lista->count(), 2);
    QCOMPARE(lista->item(0)->text(), QStringLiteral("a")); // names, not captions
    QCOMPARE(lista->item(1)->checkState(), Qt::Checked);
    QCOMPARE(lista->item(0)->checkState(), Qt::Checked);
    // The defaults are the semicolon and the double quote.
    QVERIFY(Teszt::Gyerek<QRadioButton>(&d, "rbPontosvesszo")->isChecked());
    QVERIFY(Teszt::Gyerek<QRadioButton>(&d, "rbIdezojel")->isChecked());
    QCOMPARE(Teszt::Gyerek<QRadioButton>(&d, "rbIdezojel")->text(),
             QStringLiteral("Idézőjel (\")"));
    auto* fajl = Teszt::Gyerek<QLineEdit>(&d, "edtFilenev");
    QCOMPARE(fajl->text(), QStringLiteral("lista.csv"));
    // The file name field has focus when the dialog opens.
    QCOMPARE(QApplication::focusWidget(), fajl);
    QCOMPARE(fajl->palette().color(QPalette::Base), QColor(166, 202, 240));
    // Stop is enabled only while an export is running.
    QVERIFY(!Teszt::Gyerek<QPushButton>(&d, "btnMegallit")->isEnabled());
    // Export is the default button, so Return in a field starts the export.
    QVERIFY(Teszt::Gyerek<QPushButton>(&d, "btnExport")->isDefault());
}

void TstSzovegExport::dialogEnterExportal() {
    Tabla t({"a", "b"}, {"A", "B"}, {{1, "x"}, {2, QVariant()}},
            {OszlopFajta::Egesz, OszlopFajta::Szoveg});
    const QString fajl = ki(QStringLiteral("lista.csv"));
    QVERIFY(Teszt::FajlIr(fajl, "régi"));
    // The target file already exists with other content, which the export overwrites.
    Tfrm_Hatarolt d(*t.forras, fajl);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Tab separator with no qualifier.
    Teszt::Gyerek<QRadioButton>(&d, "rbTabulator")->setChecked(true);
    Teszt::Gyerek<QRadioButton>(&d, "rbSemmi")->setChecked(true);
    auto* fajlMezo = Teszt::Gyerek<QLineEdit>(&d, "edtFilenev");
    fajlMezo->setFocus();
    // Return in the file name field presses the default Export button.
    QTest::keyClick(fajlMezo, Qt::Key_Return);
    QCOMPARE(Teszt::FajlTartalom(fajl), QByteArray("A\tB\t\r\n1\tx\t\r\n2\t\t\r\n"));
    // On success, one information window names the file and the export is done.
    QCOMPARE(UzenetTeszt::ablakok(), (QList<Ablak>{{Fajta::Uzenet, QStringLiteral("Üzenet"),
                                                    fajl + QStringLiteral(" file export kész.")}}));
    // After the export, the dialog stays open with its progress reset to 0 and Stop disabled
    // again.
    QVERIFY(d.isVisible());
    QCOMPARE(Teszt::Gyerek<QProgressBar>(&d, "pbHaladas")->value(), 0);
    QVERIFY(!Teszt::Gyerek<QPushButton>(&d, "btnMegallit")->isEnabled());

    // Once more, with one column unticked; the file is replaced.
    UzenetTeszt::torol();
    // The first column is unticked, with comma and apostrophe chosen, so only column B is written.
    Teszt::Gyerek<QListWidget>(&d, "lstOszlopok")->item(0)->setCheckState(Qt::Unchecked);
    Teszt::Gyerek<QRadioButton>(&d, "rbVesszo")->setChecked(true);
    Teszt::Gyerek<QRadioButton>(&d, "rbAposztrof")->setChecked(true);
    QTest::mouseClick(Teszt::Gyerek<QPushButton>(&d, "btnExport"), Qt::LeftButton);
    // The second export replaces the whole file instead of appending to it.
    QCOMPARE(Teszt::FajlTartalom(fajl), QByteArray("'B',\r\n'x',\r\n'',\r\n"));
    QCOMPARE(UzenetTeszt::ablakok().size(), 1);
}

void TstSzovegExport::dialogNincsFajlnev() {
    Tabla t({"a"}, {"A"}, {{1}});
    // An empty file name.
    Tfrm_Hatarolt d(*t.forras, QString());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTest::mouseClick(Teszt::Gyerek<QPushButton>(&d, "btnExport"), Qt::LeftButton);
    // An error window is shown, focus goes back to the file name field, and nothing is written.
    QCOMPARE(UzenetTeszt::ablakok(), (QList<Ablak>{{Fajta::Hiba, QStringLiteral("Hiba"),
                                                    QStringLiteral("Nincs filenév megadva.")}}));
    QCOMPARE(QApplication::focusWidget(), Teszt::Gyerek<QLineEdit>(&d, "edtFilenev"));
    QVERIFY(QDir(m_ki->path()).entryList(QDir::Files).isEmpty());
}

void TstSzovegExport::dialogHibasUtvonal() {
    Tabla t({"a"}, {"A"}, {{1}});
    // A path in a missing folder, the output folder itself, and a name with a zero character in
    // it.
    QStringList rosszak{ki(QStringLiteral("nincs/a.csv")),
                        m_ki->path(), // a folder
                        ki(QStringLiteral("nul\0l.csv"))};
    // A character the system forbids in a name (Windows' "*<>?|).
    const QString tiltott = Teszt::TiltottFajlnevKarakterek();
    // One more path for each character the system forbids in file names.
    for (QChar c : tiltott)
        rosszak << ki(QStringLiteral("tiltott ") + c + QStringLiteral(" jel.csv"));
    Tfrm_Hatarolt d(*t.forras, QString());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Each bad path must give exactly one error window, starting "Hiba: " and with more text,
    // while the dialog stays open and Stop ends up disabled.
    for (const QString& rossz : rosszak) {
        // The recorded windows are cleared, so the size check counts only this path's window.
        UzenetTeszt::torol();
        Teszt::Gyerek<QLineEdit>(&d, "edtFilenev")->setText(rossz);
        QTest::mouseClick(Teszt::Gyerek<QPushButton>(&d, "btnExport"), Qt::LeftButton);
        QCOMPARE(UzenetTeszt::ablakok().size(), 1);
        const Ablak a = UzenetTeszt::ablakok().constFirst();
        QVERIFY2(a.fajta == Fajta::Hiba, qPrintable(rossz + QStringLiteral(": ") + a.szoveg));
        QVERIFY2(a.szoveg.startsWith(QStringLiteral("Hiba: ")) && a.szoveg.size() > 6,
                 qPrintable(a.szoveg));
        QVERIFY(d.isVisible());
        QVERIFY(!Teszt::Gyerek<QPushButton>(&d, "btnMegallit")->isEnabled());
    }
    // None of the attempts left a file in the output folder.
    QVERIFY(QDir(m_ki->path()).entryList(QDir::Files).isEmpty());

    // Odd but valid characters make a correct file (the quotation mark is
    // one where the system allows it).
    UzenetTeszt::torol();
    // Characters the system forbids are removed from the name; the rest, quotes and a non-Latin
    // character included, must work in a file name.
    QString nev = QString::fromUtf8("név ;'\"&$ 中 #1.csv");
    for (QChar c : tiltott)
        nev.remove(c);
    const QString furcsa = ki(nev);
    Teszt::Gyerek<QLineEdit>(&d, "edtFilenev")->setText(furcsa);
    QTest::mouseClick(Teszt::Gyerek<QPushButton>(&d, "btnExport"), Qt::LeftButton);
    // The name's odd characters do not affect the content: one column, qualified, with the heading
    // A.
    QCOMPARE(Teszt::FajlTartalom(furcsa), QByteArray("\"A\";\r\n\"1\";\r\n"));
}

void TstSzovegExport::dialogOlvasasiHibaNemIr() {
    QStandardItemModel m(10, 1);
    for (int i = 0; i < 10; ++i)
        m.setItem(i, 0, new QStandardItem(QString::number(i)));
    // Reading fails at the row given as 5 of 10.
    HibasForras forras(m, 5);
    const QString fajl = ki(QStringLiteral("meglevo.csv"));
    // The old content lets the test show that the file is not touched.
    QVERIFY(Teszt::FajlIr(fajl, "régi"));
    Tfrm_Hatarolt d(forras, fajl);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTest::mouseClick(Teszt::Gyerek<QPushButton>(&d, "btnExport"), Qt::LeftButton);
    // The exception's text is shown after "Hiba: ".
    QCOMPARE(UzenetTeszt::ablakok(), (QList<Ablak>{{Fajta::Hiba, QStringLiteral("Hiba"),
                                                    QStringLiteral("Hiba: olvasási hiba")}}));
    // A read failure leaves the existing file as it was: no partial result is written.
    QCOMPARE(Teszt::FajlTartalom(fajl), QByteArray("régi"));
    // Stop is disabled again after the failure.
    QVERIFY(!Teszt::Gyerek<QPushButton>(&d, "btnMegallit")->isEnabled());
}

void TstSzovegExport::dialogMegallit() {
    GeneraltModell m(1000, 2);
    ModellForras forras(m);
    const QString fajl = ki(QStringLiteral("meg.csv"));
    // 1,000 generated rows of two columns.
    Tfrm_Hatarolt d(forras, fajl);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    auto* megallit = Teszt::Gyerek<QPushButton>(&d, "btnMegallit");
    auto* haladas = Teszt::Gyerek<QProgressBar>(&d, "pbHaladas");
    // These record the dialog's state at the moment Stop is pressed.
    bool engedelyezve = false;
    int maximum = -1;
    int ertekMegallitaskor = -1;
    // The user presses "Megállít" while the fourth row is being read.
    m.figyelo = [&](int sor) {
        // Only the read of row 3, the fourth row, triggers the click.
        if (sor != 3)
            return;
        engedelyezve = megallit->isEnabled();
        maximum = haladas->maximum();
        ertekMegallitaskor = haladas->value();
        // The click is made from inside the export, through the model's read callback.
        QTest::mouseClick(megallit, Qt::LeftButton);
    };
    // Export and the Stop click inside it both complete before mouseClick returns.
    QTest::mouseClick(Teszt::Gyerek<QPushButton>(&d, "btnExport"), Qt::LeftButton);
    // While the export runs, Stop is enabled and the progress bar's maximum equals the row count.
    QVERIFY(engedelyezve);
    QCOMPARE(maximum, 1000);
    // The progress value is 4 when row 3 is being read.
    QCOMPARE(ertekMegallitaskor, 4);
    // The row being read when Stop is pressed is still written in full, and no rows follow it: the
    // heading plus rows 0 to 3.
    QCOMPARE(Teszt::FajlTartalom(fajl), cp("\"oszlop0\";\"oszlop1\";\r\n"
                                           "\"0\";\"érték 0/1\";\r\n\"1\";\"érték 1/1\";\r\n"
                                           "\"2\";\"érték 2/1\";\r\n\"3\";\"érték 3/1\";\r\n"));
    // A stopped export still reports the file as done.
    QCOMPARE(UzenetTeszt::ablakok(), (QList<Ablak>{{Fajta::Uzenet, QStringLiteral("Üzenet"),
                                                    fajl + QStringLiteral(" file export kész.")}}));
    // Stop is disabled again once the export ends.
    QVERIFY(!megallit->isEnabled());

    // The next export runs to the end.
    m.figyelo = nullptr;
    // Clearing the window from the stopped run leaves cleanup only this run's window to account
    // for.
    UzenetTeszt::torol();
    QTest::mouseClick(Teszt::Gyerek<QPushButton>(&d, "btnExport"), Qt::LeftButton);
    // A stop does not carry over: 1,000 rows plus the heading.
    QCOMPARE(Teszt::FajlTartalom(fajl).count('\n'), 1001);
}

void TstSzovegExport::dialogTallozas() {
    Tabla t({"a"}, {"A"}, {{1}});
    Tfrm_Hatarolt d(*t.forras, QStringLiteral("lista.csv"));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    auto* fajl = Teszt::Gyerek<QLineEdit>(&d, "edtFilenev");
    auto* tallozas = Teszt::Gyerek<QToolButton>(&d, "btnTallozas");

    // A queued nullopt answers the next file dialog as cancelled.
    FajlParbeszed::kovetkezo(std::nullopt);
    // A cancelled browse leaves the field's text unchanged.
    QTest::mouseClick(tallozas, Qt::LeftButton);
    QCOMPARE(fajl->text(), QStringLiteral("lista.csv"));

    // A queued path is taken as the chosen file.
    FajlParbeszed::kovetkezo(QStringLiteral("/valahol/masik.csv"));
    QTest::mouseClick(tallozas, Qt::LeftButton);
    QCOMPARE(fajl->text(), QStringLiteral("/valahol/masik.csv"));

    // Both browse calls are recorded, with the arguments the dialog passed.
    const QList<FajlParbeszed::Hivas> h = FajlParbeszed::hivasok();
    QCOMPARE(h.size(), 2);
    // The file dialog starts from the field's current text.
    QCOMPARE(h.at(0).kezdo, QStringLiteral("lista.csv"));
    QCOMPARE(h.at(0).alapKiterjesztes, QStringLiteral("csv"));
    // The filters are given as description|pattern pairs joined by '|'.
    QCOMPARE(h.at(0).szurok,
             QStringLiteral("CSV állományok (*.csv)|*.csv|Text állományok (*.txt)|*.txt|"
                            "Minden állomány (*.*)|*.*"));
    // QtSzuro turns them into Qt's ";;"-separated form, keeping the descriptions and dropping the
    // separate patterns.
    QCOMPARE(FajlParbeszed::QtSzuro(h.at(0).szurok),
             QStringLiteral("CSV állományok (*.csv);;Text állományok (*.txt);;"
                            "Minden állomány (*.*)"));
}

void TstSzovegExport::dialogBezar() {
    Tabla t({"a"}, {"A"}, {{1}});
    bool bezarta = false;
    // The handler runs on the Tfrm_Hatarolt once it is shown modally; the returned object is kept
    // in a variable until the test ends.
    auto escape = Teszt::Modalisban<Tfrm_Hatarolt>([&](Tfrm_Hatarolt* d) {
        // Escape pressed on the column list closes the dialog.
        QTest::keyClick(Teszt::Gyerek<QListWidget>(d, "lstOszlopok"), Qt::Key_Escape);
        bezarta = !d->isVisible();
    });
    // ShowHatarolt shows the dialog modally and returns once the handler has closed it.
    ShowHatarolt(*t.forras, QStringLiteral("x.csv"));
    QVERIFY(bezarta);

    // A second handler closes the next dialog with the Bezar button.
    auto gomb = Teszt::Modalisban<Tfrm_Hatarolt>([&](Tfrm_Hatarolt* d) {
        QTest::mouseClick(Teszt::Gyerek<QPushButton>(d, "btnBezar"), Qt::LeftButton);
    });
    ShowHatarolt(*t.forras, QStringLiteral("x.csv"));
    // Closing the dialog neither exports nor shows a message.
    QVERIFY(UzenetTeszt::ablakok().isEmpty());
}

void TstSzovegExport::dialogNagy() {
    // Through the dialog itself, pending input processed between rows.
    GeneraltModell m(200000, 4);
    // 200,000 rows of four columns, read through the dialog with its progress bar and its Stop
    // button.
    ModellForras forras(m);
    const QString fajl = ki(QStringLiteral("nagy.csv"));
    Tfrm_Hatarolt d(forras, fajl);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QElapsedTimer ido;
    ido.start();
    // The whole export runs inside this click, so the timer measures it.
    QTest::mouseClick(Teszt::Gyerek<QPushButton>(&d, "btnExport"), Qt::LeftButton);
    qInfo("dialog, 200000 rows: %lld ms", ido.elapsed());
    // The limit is a minute multiplied by the environment's time factor.
    QVERIFY(ido.elapsed() < 60000 * Teszt::IdoSzorzo());
    // Every row is written, even though input is processed between rows.
    QCOMPARE(Teszt::FajlTartalom(fajl).count('\n'), 200001);
    QCOMPARE(UzenetTeszt::ablakok().size(), 1);
}

// QTEST_MAIN creates the application object that the dialog tests need and runs every slot.
QTEST_MAIN(TstSzovegExport)
#include "tst_szovegexport.moc"

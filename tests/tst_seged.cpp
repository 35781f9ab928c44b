// The shared helper routines: conversions, the program folder, the general
// error text, the message boxes (recorded and real) and the input dialog.

#include "common/bevitelablak.h"
#include "common/hiba.h"
#include "common/parbeszed.h"
#include "common/rendszer.h"
#include "common/seged.h"
#include "common/uzenetteszt.h"
#include "tests/support/modalis.h"
#include "tests/support/tesztadat.h"
#include "tests/support/tesztrendszer.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// A key as the user presses it: to the control that has the focus.
void billentyu(QWidget* ablak, Qt::Key kulcs) {
    // When no control in the window has the focus, the key goes to the window itself, so a box
    // that focused nothing still receives Return or Escape.
    QWidget* cel = ablak->focusWidget() ? ablak->focusWidget() : ablak;
    QTest::keyClick(cel, kulcs);
}

// Turns dialog units into pixels: with d == 4 a unit is a quarter of the average character width,
// and any other d uses the height in eighths. For example, n = 180 and d = 4 with a width of 7
// gives 180 * 7 / 4 = 315. With n = 14, d = 8 and a height of 15 it gives 26.25, which qRound
// makes 26.
int egyseg(int n, int d, QSize betu) {
    return qRound(double(n) * (d == 4 ? betu.width() : betu.height()) / d);
}

// A folder's name with the letters the program folder has on this system:
// lower case where the file system ignores letter case (Windows), as it is
// elsewhere.
QString RendszerBetui(const QString& mappa) {
    return Rendszer::KisbetusFajlrendszer() ? mappa.toLower() : mappa;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the rows for the slot of
// the same name, which reads them with QFETCH.
class TstSeged : public QObject {
    Q_OBJECT

private slots:
    // Each test starts with an empty record of boxes. Tests that call bekapcsol leave the
    // recording on, so cleanup's kikapcsol lets later tests such as valodiDobozok reach the boxes
    // a person sees.
    void init() { UzenetTeszt::torol(); }
    void cleanup() { UzenetTeszt::kikapcsol(); }

    void varSzoveg_data();
    void varSzoveg();
    void varEgesz_data();
    void varEgesz();
    void varEgeszHibas_data();
    void varEgeszHibas();
    void adatbazisUresOszlop();

    void programMappaSzamit_data();
    void programMappaSzamit();
    void programMappaNagybetusMappaban();
    void programMappaEgyszerEsBeallitva();

    void altalanosHibaSzoveg_data();
    void altalanosHibaSzoveg();

    void tesztModRogzit();
    void tesztModValaszok();
    void tesztModValaszNelkul();

    void valodiDobozok_data();
    void valodiDobozok();
    void kerdesAblakEscape();

    void atlagBetumeret();
    void bevitelAblak_data();
    void bevitelAblak();
    void bevitelAblak256Karakter();
    void bevitelAblakElrendezes_data();
    void bevitelAblakElrendezes();
    void homokOraMuveletVegeig();
    void karakterek_data();
    void karakterek();
    void karakterKorlatosMezo();
};

void TstSeged::varSzoveg_data() {
    QTest::addColumn<QVariant>("ertek");
    QTest::addColumn<QString>("vart");
    // An invalid variant, null variants of two types and an empty string all give a null QString.
    // Numbers come back as their text.
    QTest::newRow("érvénytelen") << QVariant() << QString();
    // This is a null QVariant whose type is QString. It is distinct from the empty-string row
    // below, and both are expected to give QString().
    QTest::newRow("null szöveg") << QVariant(QMetaType::fromType<QString>()) << QString();
    QTest::newRow("null egész") << QVariant(QMetaType::fromType<int>()) << QString();
    QTest::newRow("üres szöveg") << QVariant(QString("")) << QString();
    QTest::newRow("szöveg") << QVariant(QString("Kovács Ödön")) << QString("Kovács Ödön");
    QTest::newRow("egész") << QVariant(-42) << QString("-42");
    QTest::newRow("tört") << QVariant(1.5) << QString("1.5");
}

void TstSeged::varSzoveg() {
    QFETCH(QVariant, ertek);
    QFETCH(QString, vart);
    QCOMPARE(Seged::VarSzoveg(ertek), vart);
}

void TstSeged::varEgesz_data() {
    QTest::addColumn<QVariant>("ertek");
    QTest::addColumn<int>("vart");
    // Every empty or null input gives 0 rather than an error.
    QTest::newRow("érvénytelen") << QVariant() << 0;
    QTest::newRow("null egész") << QVariant(QMetaType::fromType<int>()) << 0;
    QTest::newRow("null szöveg") << QVariant(QMetaType::fromType<QString>()) << 0;
    QTest::newRow("üres szöveg") << QVariant(QString("")) << 0;
    QTest::newRow("egész") << QVariant(1234) << 1234;
    QTest::newRow("negatív") << QVariant(-7) << -7;
    QTest::newRow("legnagyobb") << QVariant(2147483647) << 2147483647;
    // The smallest int, held in a 64-bit variant, still fits exactly and is accepted. Together
    // with the "legnagyobb" row it marks both ends of the range.
    QTest::newRow("64 bites kicsi") << QVariant(qlonglong(-2147483648LL)) << int(-2147483648LL);
    QTest::newRow("tört lefelé") << QVariant(2.4) << 2;
    QTest::newRow("tört felfelé") << QVariant(2.6) << 3;
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3, not the even neighbour 2.
    QTest::newRow("fél") << QVariant(2.5) << 3;
    QTest::newRow("negatív fél") << QVariant(-2.5) << -3;
    QTest::newRow("szám szöveg") << QVariant(QString("17")) << 17;
    // Text is trimmed before it is read, so "  -17 " gives -17.
    QTest::newRow("szóközök") << QVariant(QString("  -17 ")) << -17;
    // Text with a decimal point is read as a number and rounded, so "4.6" gives 5. A comma is
    // rejected (see "vessző" in the error table).
    QTest::newRow("tört szöveg") << QVariant(QString("4.6")) << 5;
    QTest::newRow("bájtok") << QVariant(QByteArray("88")) << 88;
}

void TstSeged::varEgesz() {
    QFETCH(QVariant, ertek);
    QFETCH(int, vart);
    QCOMPARE(Seged::VarEgesz(ertek), vart);
}

void TstSeged::varEgeszHibas_data() {
    QTest::addColumn<QVariant>("ertek");
    // resz only has to appear somewhere in the error message. Rows built from text expect the
    // value in quotes, and rows built from numbers or dates expect it without quotes.
    QTest::addColumn<QString>("resz");
    QTest::newRow("betűk") << QVariant(QString("abc")) << QString("'abc'");
    QTest::newRow("szám és betű") << QVariant(QString("12abc")) << QString("'12abc'");
    QTest::newRow("vessző") << QVariant(QString("4,5")) << QString("'4,5'");
    // 3000000000 exceeds the int maximum 2147483647, so this in-range-looking text must fail. The
    // check needs only the digits to be present.
    QTest::newRow("túl nagy szöveg") << QVariant(QString("3000000000")) << QString("3000000000");
    // 1 << 40 is 1099511627776, far above the int range.
    QTest::newRow("túl nagy 64 bites") << QVariant(qlonglong(1) << 40) << QString("1099511627776");
    QTest::newRow("túl nagy tört") << QVariant(3e9) << QString("3e+09");
    QTest::newRow("nem szám") << QVariant(QString("nan")) << QString("'nan'");
    QTest::newRow("végtelen") << QVariant(qInf()) << QString("inf");
    // A date has no integer value; the message is expected to show it in ISO form.
    QTest::newRow("dátum") << QVariant(QDate(2024, 3, 1)) << QString("2024-03-01");
}

// The row passes only if VarEgesz throws PelvanoHiba. A returned value fails the test, and the
// message shows that value.
void TstSeged::varEgeszHibas() {
    QFETCH(QVariant, ertek);
    QFETCH(QString, resz);
    try {
        const qint32 eredmeny = Seged::VarEgesz(ertek);
        QFAIL(qPrintable(QString("no error, result %1").arg(eredmeny)));
    } catch (const PelvanoHiba& hiba) {
        QVERIFY2(hiba.uzenet().contains(resz), qPrintable(hiba.uzenet()));
    }
}

// Values as the database driver hands them over, empty columns included.
void TstSeged::adatbazisUresOszlop() {
    {
        // A named connection keeps the default one untouched. The inner block ends db and q before
        // removeDatabase, which Qt wants once no object still uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tst_seged");
        // SQLite's ":memory:" name keeps the table in memory, so nothing is written to disk.
        db.setDatabaseName(":memory:");
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("CREATE TABLE t (szam INTEGER, nev TEXT, ar REAL)"));
        QVERIFY(q.exec("INSERT INTO t VALUES (NULL, NULL, NULL)"));
        QVERIFY(q.exec("INSERT INTO t VALUES (12, 'Áron', 2.5)"));
        // Ordering by rowid makes the all-NULL row come first, matching the checks below.
        QVERIFY(q.exec("SELECT szam, nev, ar FROM t ORDER BY rowid"));
        QVERIFY(q.next());
        // SQL NULLs arrive as null QVariants. An INTEGER, TEXT or REAL NULL gives 0, an empty
        // string and 0 respectively.
        QCOMPARE(Seged::VarEgesz(q.value(0)), 0);
        QCOMPARE(Seged::VarSzoveg(q.value(1)), QString());
        QCOMPARE(Seged::VarEgesz(q.value(2)), 0);
        QVERIFY(q.next());
        QCOMPARE(Seged::VarEgesz(q.value(0)), 12);
        QCOMPARE(Seged::VarSzoveg(q.value(1)), QString("Áron"));
        // The REAL value 2.5 goes through the same half-away-from-zero rounding, giving 3.
        QCOMPARE(Seged::VarEgesz(q.value(2)), 3);
    }
    QSqlDatabase::removeDatabase("tst_seged");
}

void TstSeged::programMappaSzamit_data() {
    QTest::addColumn<QString>("fajl");
    QTest::addColumn<bool>("kisbetus");
    QTest::addColumn<QString>("vart");
    // The kisbetus column is passed straight to ProgramMappaSzamit. This tests the Linux and
    // Windows rules on any host.
    QTest::newRow("linux, nagybetűk maradnak")
        << "/opt/Pelvano/Bin/Pelvano" << false << "/opt/Pelvano/Bin";
    QTest::newRow("linux, ékezetes nagybetűk maradnak")
        << "/home/Ákos/ŐSZI TERVEK/Pelvano" << false << "/home/Ákos/ŐSZI TERVEK";
    // Dropping the file name from "/Pelvano" leaves an empty folder, not "/".
    QTest::newRow("linux, gyökér") << "/Pelvano" << false << "";
    // Without the flag a backslash is an ordinary name character and is kept.
    QTest::newRow("linux, visszaperjel a névben")
        << "/opt/Régi\\Mappa/Pelvano" << false << "/opt/Régi\\Mappa";
    // With the flag, backslashes become slashes, the file name is dropped and the rest is
    // lower-cased: "C:\\Programok\\Iroda\\Pelvano.exe" gives "c:/programok/iroda".
    QTest::newRow("windows") << "C:\\Programok\\Iroda\\Pelvano.exe" << true << "c:/programok/iroda";
    QTest::newRow("windows, ékezetes nagybetűk")
        << "C:\\ÁRVÍZTŰRŐ Tükörfúrógép\\Pelvano.exe" << true << "c:/árvíztűrő tükörfúrógép";
    // A file at a drive root leaves just "d:", with no trailing slash.
    QTest::newRow("windows, meghajtó gyökere") << "D:\\Pelvano.exe" << true << "d:";
    QTest::newRow("windows, perjelek")
        << "C:/Program Files/Pelvano/Pelvano.exe" << true << "c:/program files/pelvano";
    // The leading double backslash of a network path becomes "//".
    QTest::newRow("windows, hálózati mappa")
        << "\\\\Szerver\\Megosztás\\Pelvano.exe" << true << "//szerver/megosztás";
    // It is the flag, not the form of the path, that chooses lower case.
    QTest::newRow("kisbetűs rendszer, perjeles út")
        << "/opt/ÉPÍTÉSZ/Pelvano" << true << "/opt/építész";
}

void TstSeged::programMappaSzamit() {
    QFETCH(QString, fajl);
    QFETCH(bool, kisbetus);
    QFETCH(QString, vart);
    const QString mappa = Seged::ProgramMappaSzamit(fajl, kisbetus);
    QCOMPARE(mappa, vart);
    // No result ends with a separator. This lets a "/" plus a name join without doubling it, as
    // the ProgramUtvonal results further down expect.
    QVERIFY(!mappa.endsWith('/') && !mappa.endsWith('\\'));
}

// The program itself, copied into a folder whose name has capital and
// accented letters, names that folder as it is, in lower case where the file
// system ignores letter case (main() prints ProgramMappa when
// PELVANO_PROGRAMMAPPA_KIIR is set).
void TstSeged::programMappaNagybetusMappaban() {
    // The temporary folder and everything copied into it go away when tmp leaves scope.
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // mkpath creates both levels, and the upper one has capitals and accented letters.
    const QString mappa = tmp.filePath("Tervtár ÁRVÍZ/Bin");
    QVERIFY(QDir().mkpath(mappa));
    const QString program = mappa + u'/' + Teszt::ProgramFajlNev("Pelvano_proba");
    // The copy is this very test program. Its main() prints ProgramMappa and exits when
    // PELVANO_PROGRAMMAPPA_KIIR is set.
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
    // Where Qt's paths are named beside the test programs (qt.conf of the
    // Windows build), the copy gets them too.
    const QString qtConf = QCoreApplication::applicationDirPath() + QStringLiteral("/qt.conf");
    if (QFile::exists(qtConf))
        QVERIFY(QFile::copy(qtConf, mappa + QStringLiteral("/qt.conf")));

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PELVANO_PROGRAMMAPPA_KIIR", "1");
    // The offscreen platform lets the child's QApplication start without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(program, {});
    // The child gets 30 seconds before the test gives up.
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    const QString kiirt = QString::fromUtf8(p.readAllStandardOutput());
    // main() writes no newline, so the whole output must equal the folder. canonicalFilePath
    // resolves links in the temporary path before the letter case is adjusted.
    QCOMPARE(kiirt, RendszerBetui(QFileInfo(mappa).canonicalFilePath()));
    // The printed path must name an existing folder, including on a system where it was
    // lower-cased.
    QVERIFY(QFileInfo(kiirt).isDir());
}

void TstSeged::programMappaEgyszerEsBeallitva() {
    // Without a setting, ProgramMappa is expected to be the running test program's own folder,
    // with letters as RendszerBetui gives them.
    const QString sajat =
        RendszerBetui(QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
    QCOMPARE(Seged::ProgramMappa(), sajat);
    QCOMPARE(Seged::ProgramUtvonal("Pelvano.ini"), sajat + "/Pelvano.ini");

    // After ProgramMappaBeallit, both ProgramMappa and ProgramUtvonal use the folder exactly as
    // given, with no lower-casing.
    Seged::ProgramMappaBeallit("/tmp/Próba");
    QCOMPARE(Seged::ProgramMappa(), QString("/tmp/Próba"));
    QCOMPARE(Seged::ProgramUtvonal("Data"), QString("/tmp/Próba/Data"));
    // Puts back the test program's own folder so later code sees the usual value.
    Seged::ProgramMappaBeallit(sajat);
}

void TstSeged::altalanosHibaSzoveg_data() {
    QTest::addColumn<QString>("uzenet");
    QTest::addColumn<QString>("vart");
    // AltalanosHibaSzoveg adds a period after a final letter (accented or not), a digit, "?" or
    // "/". It leaves text ending in ".", "!", "-", ")", a line break or a space unchanged, and
    // empty text stays empty.
    QTest::newRow("betű") << "Nem sikerült"
                          << "Nem sikerült.";
    QTest::newRow("ékezetes betű") << "Hibás érték ő"
                                   << "Hibás érték ő.";
    QTest::newRow("számjegy") << "Hibakód 5"
                              << "Hibakód 5.";
    QTest::newRow("már pont") << "Kész."
                              << "Kész.";
    QTest::newRow("kérdőjel a pont után jön") << "Miért?"
                                              << "Miért?.";
    QTest::newRow("perjel a pont után jön") << "a/"
                                            << "a/.";
    QTest::newRow("felkiáltójel") << "Hiba!"
                                  << "Hiba!";
    QTest::newRow("kötőjel") << "a-"
                             << "a-";
    QTest::newRow("zárójel") << "(belső)"
                             << "(belső)";
    QTest::newRow("sortörés") << "SQL hiba:\r\n"
                              << "SQL hiba:\r\n";
    QTest::newRow("szóköz") << "vége "
                            << "vége ";
    QTest::newRow("üres") << ""
                          << "";
}

void TstSeged::altalanosHibaSzoveg() {
    QFETCH(QString, uzenet);
    QFETCH(QString, vart);
    QCOMPARE(Seged::AltalanosHibaSzoveg(uzenet), vart);
}

void TstSeged::tesztModRogzit() {
    using F = UzenetTeszt::Fajta;
    UzenetTeszt::bekapcsol();
    // The program title starts as "Pelvano" and is used as the title of AltalanosHiba boxes.
    QCOMPARE(Seged::ProgramCim(), QString("Pelvano"));
    Seged::HibaAblak("Hiányos adat megadás");
    Seged::UzenetAblak("SQL futtatás kész.");
    Seged::AltalanosHiba("Nincs ilyen tábla");
    // The title in force at each call is recorded. The second AltalanosHiba therefore carries the
    // changed title, and the last line puts the title back.
    Seged::ProgramCimBeallit("Pelvano - adatbázis karbantartás");
    Seged::AltalanosHiba("Zárolt rekord");
    Seged::ProgramCimBeallit("Pelvano");

    // Each recorded box keeps its kind, title and text. HibaAblak and UzenetAblak use fixed
    // titles, and AltalanosHiba's text gains its period.
    const QList<UzenetTeszt::Ablak> vart{
        {F::Hiba, "Hiba", "Hiányos adat megadás"},
        {F::Uzenet, "Üzenet", "SQL futtatás kész."},
        {F::Altalanos, "Pelvano", "Nincs ilyen tábla."},
        {F::Altalanos, "Pelvano - adatbázis karbantartás", "Zárolt rekord."},
    };
    QCOMPARE(UzenetTeszt::ablakok(), vart);
    // These boxes need no answer, so none is counted as unanswered.
    QCOMPARE(UzenetTeszt::megvalaszolatlan(), 0);
}

void TstSeged::tesztModValaszok() {
    using F = UzenetTeszt::Fajta;
    UzenetTeszt::bekapcsol();
    // Answers are queued in order: valasz for KerdesAblak and bevitel for BevitelAblak.
    // std::nullopt makes BevitelAblak return false and leave the string as it was.
    UzenetTeszt::valasz(true);
    UzenetTeszt::valasz(false);
    UzenetTeszt::bevitel(QString("titok"));
    UzenetTeszt::bevitel(std::nullopt);

    QCOMPARE(Seged::KerdesAblak("Valóban töröljem a sort?", "Megerősítés"), true);
    QCOMPARE(Seged::KerdesAblak("Még egyet?", "Megerősítés"), false);
    QString jelszo = "régi";
    QVERIFY(Seged::BevitelAblak("Jelszó megadása", "Add meg az új jelszót", jelszo));
    QCOMPARE(jelszo, QString("titok"));
    QVERIFY(!Seged::BevitelAblak("Jelszó megadása", "Add meg az új jelszót", jelszo));
    QCOMPARE(jelszo, QString("titok"));

    const QList<UzenetTeszt::Ablak> vart{
        {F::Kerdes, "Megerősítés", "Valóban töröljem a sort?"},
        {F::Kerdes, "Megerősítés", "Még egyet?"},
        {F::Bevitel, "Jelszó megadása", "Add meg az új jelszót"},
        {F::Bevitel, "Jelszó megadása", "Add meg az új jelszót"},
    };
    QCOMPARE(UzenetTeszt::ablakok(), vart);
    // Every queued answer was used and every question got one.
    QCOMPARE(UzenetTeszt::maradekValasz(), 0);
    QCOMPARE(UzenetTeszt::megvalaszolatlan(), 0);
}

void TstSeged::tesztModValaszNelkul() {
    UzenetTeszt::bekapcsol();
    // With nothing queued, each question logs a warning naming the function and the text.
    // ignoreMessage requires that warning to appear and keeps it out of the log.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("KerdesAblak without a queued answer.*Töröljem"));
    QCOMPARE(Seged::KerdesAblak("Töröljem?", "Megerősítés"), false);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("BevitelAblak without a queued answer.*Név"));
    QString ertek = "marad";
    // An unanswered input box returns false and does not touch the caller's string.
    QCOMPARE(Seged::BevitelAblak("Cím", "Név", ertek), false);
    QCOMPARE(ertek, QString("marad"));
    // Both unanswered questions are counted and still recorded as boxes.
    QCOMPARE(UzenetTeszt::megvalaszolatlan(), 2);
    QCOMPARE(UzenetTeszt::ablakok().size(), 2);
}

void TstSeged::valodiDobozok_data() {
    // melyik picks the branch of the switch in valodiDobozok. Icon and buttons are compared as
    // ints.
    QTest::addColumn<int>("melyik");
    QTest::addColumn<QString>("vartCim");
    QTest::addColumn<int>("vartIkon");
    QTest::addColumn<QString>("vartSzoveg");
    QTest::addColumn<int>("vartGombok");
    // The error text keeps its "\r\n" line break exactly as given.
    QTest::newRow("HibaAblak") << 0 << "Hiba" << int(QMessageBox::Critical)
                               << "Adatbázis megnyitása sikertelen\r\nnincs ilyen"
                               << int(QMessageBox::Ok);
    QTest::newRow("UzenetAblak") << 1 << "Üzenet" << int(QMessageBox::Information)
                                 << "Archív állomány kész." << int(QMessageBox::Ok);
    QTest::newRow("KerdesAblak Enter")
        << 2 << "Megerősítés" << int(QMessageBox::Question) << "Valóban töröljem a sort?"
        << int(QMessageBox::Yes | QMessageBox::No);
    QTest::newRow("AltalanosHiba")
        << 3 << "Pelvano" << int(QMessageBox::Critical) << "Zárolt rekord." << int(QMessageBox::Ok);
}

// The boxes that a person sees, answered by Enter.
void TstSeged::valodiDobozok() {
    QFETCH(int, melyik);
    QFETCH(QString, vartCim);
    QFETCH(int, vartIkon);
    QFETCH(QString, vartSzoveg);
    QFETCH(int, vartGombok);

    QString cim, szoveg;
    int ikon = -1, gombok = -1;
    QAbstractButton* alapGomb = nullptr;
    QAbstractButton* igenGomb = nullptr;
    // The handler reads the message box's title, text, icon, buttons and default button before
    // pressing Return. Any other window only gets the key.
    const auto kezelo = Teszt::Modalisban<QWidget>([&](QWidget* ablak) {
        if (auto* doboz = qobject_cast<QMessageBox*>(ablak)) {
            cim = doboz->windowTitle();
            szoveg = doboz->text();
            ikon = doboz->icon();
            gombok = int(doboz->standardButtons());
            alapGomb = doboz->defaultButton();
            igenGomb = doboz->button(QMessageBox::Yes);
        }
        // Return triggers the default button: OK for the error and information boxes, Yes for the
        // question.
        billentyu(ablak, Qt::Key_Return);
    });
    switch (melyik) {
    case 0:
        Seged::HibaAblak("Adatbázis megnyitása sikertelen\r\nnincs ilyen");
        break;
    case 1:
        Seged::UzenetAblak("Archív állomány kész.");
        break;
    case 2:
        QCOMPARE(Seged::KerdesAblak("Valóban töröljem a sort?", "Megerősítés"), true);
        // Yes must be the default button, which is why Return gives true. The two pointers are
        // only compared, never used after the box closes.
        QVERIFY(alapGomb && alapGomb == igenGomb);
        break;
    case 3:
        Seged::AltalanosHiba("Zárolt rekord");
        break;
    }
    QCOMPARE(cim, vartCim);
    QCOMPARE(szoveg, vartSzoveg);
    QCOMPARE(ikon, vartIkon);
    QCOMPARE(gombok, vartGombok);
    // Each helper returns only after its box has closed, so no modal window remains.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TstSeged::kerdesAblakEscape() {
    const auto kezelo =
        Teszt::Modalisban<QWidget>([](QWidget* ablak) { billentyu(ablak, Qt::Key_Escape); });
    // Escape closes the question with false, the same result as No.
    QCOMPARE(Seged::KerdesAblak("Valóban töröljem a sort?", "Megerősítés"), false);
}

void TstSeged::atlagBetumeret() {
    QFont betu = QApplication::font();
    for (int pont : {8, 13, 30}) {
        betu.setPointSize(pont);
        const QSize meret = Seged::AtlagBetumeret(betu);
        const QFontMetrics fm(betu);
        // The reference width is the advance of the 52 letters A-Z and a-z.
        const int teljes =
            fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        // The width is the average with the remainder dropped.
        QVERIFY(meret.width() * 52 <= teljes);
        // These bounds hold only for the truncated average. For example, a total of 370 gives 370
        // / 52 = 7.1, so 7: then 7 * 52 = 364 <= 370 < 416 = 8 * 52.
        QVERIFY(teljes < (meret.width() + 1) * 52);
        // The height is the font's full line height.
        QCOMPARE(meret.height(), fm.height());
    }
}

// These are the ways the input dialog can be closed. They are stored as int in the data table.
enum Lezaras { OkGomb, Enter, Escape, MegsemGomb };

void TstSeged::bevitelAblak_data() {
    QTest::addColumn<QString>("kezdo");
    QTest::addColumn<bool>("torol");
    QTest::addColumn<QString>("gepelni");
    QTest::addColumn<int>("lezaras");
    QTest::addColumn<bool>("vartEredmeny");
    QTest::addColumn<QString>("vartErtek");
    // The initial text opens fully selected, so typing replaces it, and Backspace alone empties
    // the field. OK with an empty field still gives true and "". Escape and Mégsem give false and
    // keep the old value even after typing.
    QTest::newRow("OK gomb, változatlan") << "régi" << false << "" << int(OkGomb) << true << "régi";
    QTest::newRow("a gépelés felülírja a kijelölt szöveget")
        << "régi" << false << "új jelszó" << int(Enter) << true << "új jelszó";
    QTest::newRow("OK üres mezővel") << "régi" << true << "" << int(OkGomb) << true << "";
    QTest::newRow("Escape") << "régi" << false << "más" << int(Escape) << false << "régi";
    QTest::newRow("Mégsem") << "régi" << false << "más" << int(MegsemGomb) << false << "régi";
}

void TstSeged::bevitelAblak() {
    QFETCH(QString, kezdo);
    QFETCH(bool, torol);
    QFETCH(QString, gepelni);
    QFETCH(int, lezaras);
    QFETCH(bool, vartEredmeny);
    QFETCH(QString, vartErtek);

    QString cim, kijelolt;
    const auto kezelo = Teszt::Modalisban<QWidget>([&](QWidget* ablak) {
        // Any other modal window is closed so that it does not stay open and block the test.
        auto* dlg = qobject_cast<BevitelAblakDialog*>(ablak);
        if (!dlg) {
            ablak->close();
            return;
        }
        cim = dlg->windowTitle();
        // This is read before typing. The check at the end needs the whole initial text to be
        // selected.
        kijelolt = dlg->szovegMezo()->selectedText();
        if (torol)
            QTest::keyClick(dlg->szovegMezo(), Qt::Key_Backspace);
        if (!gepelni.isEmpty())
            Teszt::Gepel(dlg->szovegMezo(), gepelni);
        switch (lezaras) {
        case OkGomb:
            QTest::mouseClick(dlg->okGomb(), Qt::LeftButton);
            break;
        case MegsemGomb:
            QTest::mouseClick(dlg->megsemGomb(), Qt::LeftButton);
            break;
        case Enter:
            billentyu(dlg, Qt::Key_Return);
            break;
        case Escape:
            billentyu(dlg, Qt::Key_Escape);
            break;
        }
    });
    QString ertek = kezdo;
    QCOMPARE(Seged::BevitelAblak("Jelszó megadása", "Add meg az új jelszót", ertek), vartEredmeny);
    QCOMPARE(ertek, vartErtek);
    QCOMPARE(cim, QString("Jelszó megadása"));
    QCOMPARE(kijelolt, kezdo);
}

void TstSeged::bevitelAblak256Karakter() {
    int hosszGepeles = -1;
    const auto kezelo = Teszt::Modalisban<QWidget>([&](QWidget* ablak) {
        auto* dlg = qobject_cast<BevitelAblakDialog*>(ablak);
        if (!dlg) {
            ablak->close();
            return;
        }
        Teszt::Gepel(dlg->szovegMezo(), QString(255, 'a'));
        // With 255 characters already in the field, the 256th key is refused, so the length stays
        // 255 and the returned value holds only the a's.
        QTest::keyClick(dlg->szovegMezo(), Qt::Key_B);
        hosszGepeles = int(dlg->szovegMezo()->text().size());
        billentyu(dlg, Qt::Key_Return);
    });
    QString ertek;
    QVERIFY(Seged::BevitelAblak("Cím", "Kérdés", ertek));
    QCOMPARE(hosszGepeles, 255);
    QCOMPARE(ertek, QString(255, 'a'));
}

void TstSeged::bevitelAblakElrendezes_data() {
    QTest::addColumn<int>("pont");
    QTest::addColumn<QString>("kerdes");
    // pont 0 keeps the application font, and 20 enlarges it. The long prompt must wrap onto
    // several lines.
    QTest::newRow("alap betű") << 0 << "Add meg az új jelszót";
    QTest::newRow("nagy betű") << 20 << "Add meg az új jelszót";
    QTest::newRow("hosszú kérdés")
        << 0
        << "Ez egy nagyon hosszú kérdés, amely biztosan nem fér el egy sorban, ezért a "
           "párbeszédablak több sorba tördeli, és a szövegmező lejjebb kerül tőle.";
}

// The layout follows the dialog font's average character size.
void TstSeged::bevitelAblakElrendezes() {
    QFETCH(int, pont);
    QFETCH(QString, kerdes);
    const QFont eredeti = QApplication::font();
    if (pont > 0) {
        QFont nagy = eredeti;
        nagy.setPointSize(pont);
        // The larger font is in force only while the dialog is built. The check below needs the
        // dialog to keep it after the application font is put back.
        QApplication::setFont(nagy);
    }
    BevitelAblakDialog dlg("Cím", kerdes, "érték");
    QApplication::setFont(eredeti);

    const QSize b = Seged::AtlagBetumeret(dlg.font());
    if (pont > 0)
        QVERIFY(b.height() > Seged::AtlagBetumeret(eredeti).height());
    const QLabel* cimke = dlg.kerdesCimke();
    const QLineEdit* mezo = dlg.szovegMezo();
    const QPushButton* ok = dlg.okGomb();
    const QPushButton* megsem = dlg.megsemGomb();

    // The width is 180 horizontal units, for example 315 pixels with an average width of 7. Equal
    // minimum and maximum sizes mean the dialog cannot be resized.
    QCOMPARE(dlg.width(), egyseg(180, 4, b));
    QCOMPARE(dlg.minimumSize(), dlg.maximumSize());
    // The prompt starts 8 units in and 8 units down. With the width limit of 164 units that leaves
    // 8 units on the right: 8 + 164 + 8 = 180.
    QCOMPARE(cimke->pos(), QPoint(egyseg(8, 4, b), egyseg(8, 8, b)));
    QVERIFY(cimke->width() <= egyseg(164, 4, b));
    // The whole prompt is visible.
    QVERIFY(cimke->wordWrap());
    // The label is at least as tall as its wrapped text needs at its width, so no line is cut off.
    QVERIFY(cimke->heightForWidth(cimke->width()) <= cimke->height());
    QCOMPARE(mezo->x(), cimke->x());
    // The gaps are in pixels, not units: 5 above the field, 15 above the buttons (gombFelso) and
    // 13 below them.
    QCOMPARE(mezo->y(), cimke->y() + cimke->height() + 5);
    QCOMPARE(mezo->width(), egyseg(164, 4, b));
    // The field accepts at most 255 characters, shows the given value and does not hide what is
    // typed.
    QCOMPARE(Parbeszed::KarakterKorlatja(mezo), 255);
    QCOMPARE(mezo->text(), QString("érték"));
    QCOMPARE(mezo->echoMode(), QLineEdit::Normal);
    const QSize gomb(egyseg(50, 4, b), egyseg(14, 8, b));
    const int gombFelso = mezo->y() + mezo->height() + 15;
    // Both buttons are 50 by 14 units. OK spans 38 to 88 and Mégsem 92 to 142, a gap of 4 units,
    // and OK is the default.
    QCOMPARE(ok->geometry(), QRect(QPoint(egyseg(38, 4, b), gombFelso), gomb));
    QCOMPARE(megsem->geometry(), QRect(QPoint(egyseg(92, 4, b), gombFelso), gomb));
    QCOMPARE(ok->text(), QString("OK"));
    QCOMPARE(megsem->text(), QString("Mégsem"));
    QVERIFY(ok->isDefault());
    QCOMPARE(dlg.height(), megsem->y() + megsem->height() + 13);
    // A prompt over 100 characters is checked to wrap onto at least two lines.
    if (kerdes.size() > 100)
        QVERIFY(cimke->height() >= 2 * QFontMetrics(cimke->font()).height());
}

void TstSeged::homokOraMuveletVegeig() {
    // HomokOraMuveletVegeig sets a wait cursor that lasts until the event loop runs again. A call
    // while it is already shown adds no second cursor, so one processEvents removes it.
    QVERIFY(!QApplication::overrideCursor());
    Seged::HomokOraMuveletVegeig();
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // A second wait in the same operation adds nothing to take away.
    Seged::HomokOraMuveletVegeig();
    QCoreApplication::processEvents();
    QVERIFY(!QApplication::overrideCursor());
    // The next operation's wait shows it again.
    Seged::HomokOraMuveletVegeig();
    QVERIFY(QApplication::overrideCursor());
    QCoreApplication::processEvents();
    QVERIFY(!QApplication::overrideCursor());
}

void TstSeged::karakterek_data() {
    QTest::addColumn<QString>("szoveg");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("eleje");
    QTest::addColumn<int>("szam");
    const QString e = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units
    // Counts are in characters, not UTF-16 units. "ab" + e + "c" is 5 units but 4 characters, and
    // its first 3 characters are "ab" + e, 4 units.
    QTest::newRow("plain") << "abc" << 2 << "ab" << 3;
    QTest::newRow("emoji last of n") << "ab" + e + "c" << 3 << "ab" + e << 4;
    QTest::newRow("emoji after n") << "abc" + e << 3 << "abc" << 4;
    QTest::newRow("emojis only") << e + e + e << 2 << e + e << 3;
    QTest::newRow("accented") << "őűá" << 2 << "őű" << 3;
    // An n past the end gives the whole text, and 0 gives an empty string.
    QTest::newRow("n beyond the end") << "a" + e << 10 << "a" + e << 2;
    QTest::newRow("nothing") << "a" + e << 0 << "" << 2;
}

void TstSeged::karakterek() {
    QFETCH(QString, szoveg);
    QFETCH(int, n);
    QFETCH(QString, eleje);
    QFETCH(int, szam);
    QCOMPARE(Seged::KarakterSzam(szoveg), szam);
    QCOMPARE(Seged::KarakterEleje(szoveg, n), eleje);
}

void TstSeged::karakterKorlatosMezo() {
    // A box of 5 characters: typing and pasting count characters, an emoji
    // fits as the fifth, nothing is ever split.
    const QString e = QString::fromUtf8("\xF0\x9F\x98\x80");
    QLineEdit m;
    Parbeszed::KarakterKorlat(&m, 5);
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    QTest::keyClicks(&m, QStringLiteral("abcd"));
    // The key event carries both UTF-16 units of the character at once, the way one typed
    // character arrives.
    QKeyEvent le(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, e);
    QApplication::sendEvent(&m, &le);
    QCOMPARE(m.text(), "abcd" + e);
    // At 5 characters the box is full, and a further key changes nothing.
    QTest::keyClicks(&m, QStringLiteral("x"));
    QCOMPARE(m.text(), "abcd" + e);
    // Typed in the middle of a full box: refused.
    m.setCursorPosition(2);
    QTest::keyClicks(&m, QStringLiteral("y"));
    QCOMPARE(m.text(), "abcd" + e);
    // From a box of four, one emoji fits as the fifth character, a second
    // one does not.
    m.setText(QStringLiteral("abcd"));
    QApplication::sendEvent(&m, &le);
    // The second identical event would be a sixth character and is refused.
    QApplication::sendEvent(&m, &le);
    QCOMPARE(m.text(), "abcd" + e);
    // Pasted: what fits is taken at the cursor, the rest left out.
    m.setText(QStringLiteral("ab"));
    m.setCursorPosition(1);
    // Of the four pasted characters three fit beside "ab", making 5. The cursor counts UTF-16
    // units: 1 + 3 * 2 = 7.
    m.insert(e + e + e + e);
    QCOMPARE(m.text(), "a" + e + e + e + "b");
    QCOMPARE(m.cursorPosition(), 7);
    // A longer text set by the program keeps its first characters.
    m.setText("abcd" + e + "z");
    // The sixth character "z" is dropped, and the two-unit character is kept whole.
    QCOMPARE(m.text(), "abcd" + e);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // When this variable is set, the program only prints ProgramMappa, with no newline, and exits
    // with 0; programMappaNagybetusMappaban runs a copy this way. The QApplication is built before
    // this check, so the copy has one too.
    if (qEnvironmentVariableIsSet("PELVANO_PROGRAMMAPPA_KIIR")) {
        QTextStream(stdout) << Seged::ProgramMappa();
        return 0;
    }
    TstSeged teszt;
    // This records the source folder for Qt Test's data-file lookups before the tests run.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&teszt, argc, argv);
}

#include "tst_seged.moc"

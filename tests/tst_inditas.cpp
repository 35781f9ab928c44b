// Start-up of Pelvano: program sub-folders, Pelvano.ini, the connection, the
// login switch, the main window's placement, splash, hints and the close.

#include "app/felhasznalo/tfrm_login.h"
#include "app/foablak/ablakhely.h"
#include "app/foablak/inditas.h"
#include "app/foablak/tfrm_logo.h"
#include "app/foablak/tfrm_main.h"
#include "common/alkalmazas.h"
#include "common/seged.h"
#include "common/uzenetteszt.h"
#include "data/adatmappa.h"
#include "data/kapcsolat.h"
#include "data/motor/adatzar.h"
#include "data/motor/mappazar.h"
#include "data/motor/motorhiba.h"
#include "data/tablamodell.h"
#include "tests/support/modalis.h"
#include "tests/support/tesztadat.h"
#include "tests/support/tesztkornyezet.h"
#include "tests/support/tesztrendszer.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStatusTipEvent>
#include <QTableView>
#include <QToolTip>
#include <QtTest>

using Ablak = UzenetTeszt::Ablak;
using Fajta = UzenetTeszt::Fajta;

namespace {

// The entries of an INI file as "section/key=value", in file order.
QStringList iniBejegyzesek(const QString& f) {
    // A missing or unreadable file gives the single entry "<nincs>", so a comparison against the
    // expected entries fails and shows that marker instead of passing on an empty list.
    QFile file(f);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<nincs>")};
    QStringList l;
    QString szakasz;
    // The raw bytes are split on '\n' only; trimmed() then drops a trailing '\r', so files with
    // either line ending give the same entries.
    for (const QByteArray& nyers : file.readAll().split('\n')) {
        const QString sor = QString::fromUtf8(nyers).trimmed();
        // A header loses its first and last character, so "[Screen]" gives "Screen". The section
        // is kept exactly as written, so "[database]" gives "database/...". Lines without '=' are
        // dropped, and so are comment lines such as "; saját megjegyzés". Keys before any header
        // get an empty section, as in "/key=value".
        if (sor.startsWith(QLatin1Char('[')))
            szakasz = sor.mid(1, sor.size() - 2);
        else if (sor.contains(QLatin1Char('=')))
            l << szakasz + QLatin1Char('/') + sor;
    }
    return l;
}

// This is the primary screen's work area, without panels. The full-screen size is expected to
// reach its right and bottom edges from the origin. For example, a work area of (64, 0, 1216, 900)
// gives 64 + 1216 = 1280 by 0 + 900 = 900.
QRect munkaterulet() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

// Each slot runs against a new temporary program folder made by init(). Message boxes are recorded
// by UzenetTeszt instead of being shown. cleanup() fails any test that left a recorded box
// unanswered.
class TstInditas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void elsoInditasIniNelkul();
    void adatMappaValasztas_data();
    void adatMappaValasztas();
    void letezoAdatmappa();
    void relativAdatmappa();
    void ablakHelyeIniBol();
    void teljesKepernyo();
    void teljesKepernyoHelye_data();
    void teljesKepernyoHelye();
    void helyMentese_data();
    void helyMentese();
    void helyMenteseHiba();
    void kapcsolodasiHiba_data();
    void kapcsolodasiHiba();
    void szerverNemErheto();
    void hianyzoTabla_data();
    void hianyzoTabla();
    void almappaNemHozhatoLetre();
    void kapcsolodasEsZar();
    void szallitottRekordokNelkul_data();
    void szallitottRekordokNelkul();
    void belepesMegsem();
    void belepesSikeres();
    void belepesNemKell_data();
    void belepesNemKell();
    void szemetesIni();
    void hintEsTippSzin();
    void sorokKovetikEsGorgo();
    void nyitokep();
    void nyitokepAblakkalMegy();
    void inditProgramot();

private:
    // Builds a path inside the current test's temporary program folder. A nested name such as
    // "Data/pelvano.sqlite" gives a file below a sub-folder.
    QString prog(const QString& nev) const { return m_prog->path() + QLatin1Char('/') + nev; }
    void adatmappa(const QString& mappa) { Adatmappa::Keszit(mappa, QString()); }
    // Opens its own connection, named "elokeszit", and runs one statement. The Kapcsolat is local,
    // so it ends with the call and does not outlive the setup.
    void sql(const QString& mappa, const QString& s) {
        Kapcsolat k(QStringLiteral("elokeszit"));
        k.nyit(mappa);
        k.sql(s);
    }

    // There is one folder per test. Resetting it in cleanup() removes the folder and everything
    // the test wrote into it.
    std::unique_ptr<QTemporaryDir> m_prog;
};

void TstInditas::initTestCase() {
    if (Teszt::SzerverHianyzik())
        return;
}

// The program folder is pointed at the fresh temporary folder before the test body runs. The Data,
// Help and Archiv folders and Pelvano.ini of one test therefore never reach the next test.
void TstInditas::init() {
    m_prog = std::make_unique<QTemporaryDir>();
    Seged::ProgramMappaBeallit(m_prog->path());
    UzenetTeszt::bekapcsol();
}

void TstInditas::cleanup() {
    QCOMPARE(UzenetTeszt::megvalaszolatlan(), 0);
    UzenetTeszt::kikapcsol();
    m_prog.reset();
}

// No Pelvano.ini exists, and a data folder sits at the default Data path.
void TstInditas::elsoInditasIniNelkul() {
    adatmappa(prog(QStringLiteral("Data")));
    {
        Tfrm_Main w;
        // Start-up still succeeds. The only trace of the missing INI is the one error box checked
        // below.
        QVERIFY(w.Inditas());
        QCOMPARE(
            UzenetTeszt::ablakok(),
            (QList<Ablak>{
                {Fajta::Hiba, QStringLiteral("Hiba"),
                 QStringLiteral("Nem létező adatbázis mappa, alapértelmezés visszaállítva.")}}));
        // These are the defaults used without an INI: the Data folder, full screen, and the
        // rendszergazda user with both rights.
        QCOMPARE(w.Beall().AdatUtvonal, prog(QStringLiteral("Data")));
        QVERIFY(w.Beall().TeljesKepernyo);
        QCOMPARE(w.Beall().FelhasznaloNev, QStringLiteral("rendszergazda"));
        QVERIFY(w.Beall().Rendszergazda && w.Beall().Iras);
        for (const char* m : {"Data", "Help", "Archiv"})
            QVERIFY(QFileInfo(prog(QString::fromLatin1(m))).isDir());
        QCOMPARE(w.windowTitle(), QStringLiteral("Pelvano"));
        QCOMPARE(w.Panel3->text(), QStringLiteral("Pelvano V2.1.0.67"));
        QCOMPARE(w.StatusPanel[2]->text(), QStringLiteral("Sorrend: Tervszám"));
        QCOMPARE(w.lblSorrend->text(), QStringLiteral("Tervszám"));
        // Starting does not write the INI. It appears only after close(), further down.
        QVERIFY(!QFile::exists(prog(QStringLiteral("Pelvano.ini"))));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect m = munkaterulet();
        QCOMPARE(w.pos(), QPoint(0, 0));
        // In full screen the window covers the desktop from (0, 0) to the work area's right and
        // bottom edges, so a panel at the left or top is covered too.
        QCOMPARE(w.size(), QSize(m.x() + m.width(), m.y() + m.height()));
        w.close();
        const QStringList vart{QStringLiteral("Database/Path=") + prog(QStringLiteral("Data")),
                               QStringLiteral("Screen/FullScreen=1"),
                               QStringLiteral("Screen/Left=0"),
                               QStringLiteral("Screen/Top=0"),
                               QStringLiteral("Screen/Height=%1").arg(m.y() + m.height()),
                               QStringLiteral("Screen/Width=%1").arg(m.x() + m.width())};
        // The expected entries fix the order of the file: Database first, then Screen with
        // FullScreen, Left, Top, Height and Width.
        QCOMPARE(iniBejegyzesek(prog(QStringLiteral("Pelvano.ini"))), vart);
    }
    // The next start finds its data folder and says nothing.
    UzenetTeszt::torol();
    // The first window is destroyed by the end of the block. This second start therefore reads the
    // INI that the first one wrote on closing.
    Tfrm_Main w2;
    QVERIFY(w2.Inditas());
    QVERIFY(UzenetTeszt::ablakok().isEmpty());
}

void TstInditas::letezoAdatmappa() {
    QTemporaryDir masik;
    adatmappa(masik.path());
    // The section and key are written in lower case here and are still honoured, which shows that
    // the names are read without regard to case.
    QVERIFY(Teszt::FajlIr(prog(QStringLiteral("Pelvano.ini")),
                          QStringLiteral("[database]\npath=%1\n").arg(masik.path()).toUtf8()));
    Tfrm_Main w;
    QVERIFY(w.Inditas());
    QVERIFY(UzenetTeszt::ablakok().isEmpty());
    QCOMPARE(w.Db1().mappa(), masik.path());
    // The default Data folder is still created, but it stays empty because the database lives in
    // the named folder.
    QVERIFY(QFileInfo(prog(QStringLiteral("Data"))).isDir());
    QVERIFY(QDir(prog(QStringLiteral("Data"))).isEmpty());
}

void TstInditas::relativAdatmappa() {
    // An installed or unpacked program folder names its data folder
    // relative to itself: found from any working folder, and kept relative
    // when the program writes Pelvano.ini on closing.
    adatmappa(prog(QStringLiteral("Adat")));
    QVERIFY(Teszt::FajlIr(prog(QStringLiteral("Pelvano.ini")), "[Database]\nPath=Adat\n"));
    QTemporaryDir munka;
    // The working folder is restored below, before munka goes out of scope. Later tests therefore
    // do not run inside a removed folder.
    const QString elozo = QDir::currentPath();
    QDir::setCurrent(munka.path());
    {
        Tfrm_Main w;
        QVERIFY(w.Inditas());
        QVERIFY(UzenetTeszt::ablakok().isEmpty());
        QCOMPARE(w.Db1().mappa(), prog(QStringLiteral("Adat")));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.close();
    }
    QDir::setCurrent(elozo);
    // first() works because the Database section is written before Screen.
    QCOMPARE(iniBejegyzesek(prog(QStringLiteral("Pelvano.ini"))).first(),
             QStringLiteral("Database/Path=Adat"));
}

void TstInditas::ablakHelyeIniBol() {
    adatmappa(prog(QStringLiteral("Data")));
    // The INI holds a comment line, a foreign section, and Database after Screen. It checks that
    // rewriting keeps what the program does not own.
    QVERIFY(Teszt::FajlIr(
        prog(QStringLiteral("Pelvano.ini")),
        QStringLiteral(
            "; saját megjegyzés\n[Screen]\nFullScreen=0\nLeft=10\nTop=10\nHeight=550\nWidth=770\n"
            "[Egyeb]\nkulcs=érték\n[Database]\nPath=%1\n")
            .arg(prog(QStringLiteral("Data")))
            .toUtf8()));
    {
        Tfrm_Main w;
        QVERIFY(w.Inditas());
        QVERIFY(!w.Beall().TeljesKepernyo);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.pos(), QPoint(10, 10));
        // Width and Height give the size inside the frame, and Left and Top give the corner.
        QCOMPARE(w.size(), QSize(770, 550));
        // The window is moved and resized before closing, so the saved values must come from the
        // window at close and not from what was read.
        w.move(30, 40);
        w.resize(700, 500);
        w.close();
    }
    QFile f(prog(QStringLiteral("Pelvano.ini")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString tartalom = QString::fromUtf8(f.readAll());
    // The comment line stays at the top, and the foreign section stays unchanged.
    QVERIFY(tartalom.startsWith(QStringLiteral("; saját megjegyzés\n")));
    QVERIFY(tartalom.contains(QStringLiteral("[Egyeb]\nkulcs=érték\n")));
    const QStringList e = iniBejegyzesek(prog(QStringLiteral("Pelvano.ini")));
    for (const char* v : {"Screen/FullScreen=0", "Screen/Left=30", "Screen/Top=40",
                          "Screen/Height=500", "Screen/Width=700", "Egyeb/kulcs=érték"})
        QVERIFY2(e.contains(QString::fromUtf8(v)), v);
    // The count is 5 Screen keys + Egyeb/kulcs + Database/Path = 7. No key is written twice.
    QCOMPARE(e.size(), 7);
}

void TstInditas::teljesKepernyo() {
    adatmappa(prog(QStringLiteral("Data")));
    // With FullScreen=1, the Left, Top, Height and Width values in the file (5, 6, 100, 200) are
    // not used.
    QVERIFY(Teszt::FajlIr(
        prog(QStringLiteral("Pelvano.ini")),
        QStringLiteral(
            "[Database]\nPath=%1\n[Screen]\nFullScreen=1\nLeft=5\nTop=6\nHeight=100\nWidth=200\n")
            .arg(prog(QStringLiteral("Data")))
            .toUtf8()));
    Tfrm_Main w;
    QVERIFY(w.Inditas());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect m = munkaterulet();
    w.close();
    const QStringList e = iniBejegyzesek(prog(QStringLiteral("Pelvano.ini")));
    // mid(1) skips the Database/Path entry, which comes first. The saved place is recomputed from
    // the work area, not copied from the file.
    QCOMPARE(e.mid(1), (QStringList{QStringLiteral("Screen/FullScreen=1"),
                                    QStringLiteral("Screen/Left=0"), QStringLiteral("Screen/Top=0"),
                                    QStringLiteral("Screen/Height=%1").arg(m.y() + m.height()),
                                    QStringLiteral("Screen/Width=%1").arg(m.x() + m.width())}));
}

void TstInditas::teljesKepernyoHelye_data() {
    QTest::addColumn<QRect>("munka");
    QTest::addColumn<QRect>("hely");
    // Each row pairs a work area with the full-screen rectangle. For "screen right of another",
    // the right edge is 1280 + 1920 = 3200 and the bottom is 1050. For a bottom panel, the height
    // stays at 860.
    QTest::newRow("whole screen") << QRect(0, 0, 1280, 900) << QRect(0, 0, 1280, 900);
    QTest::newRow("panel at the left") << QRect(64, 0, 1216, 900) << QRect(0, 0, 1280, 900);
    QTest::newRow("panel at the top") << QRect(0, 27, 1280, 873) << QRect(0, 0, 1280, 900);
    QTest::newRow("panel at the bottom") << QRect(0, 0, 1280, 860) << QRect(0, 0, 1280, 860);
    QTest::newRow("screen right of another")
        << QRect(1280, 0, 1920, 1050) << QRect(0, 0, 3200, 1050);
}

void TstInditas::teljesKepernyoHelye() {
    // From the desktop's origin to the work area's right and bottom edges.
    QFETCH(QRect, munka);
    QFETCH(QRect, hely);
    QCOMPARE(AblakHely::TeljesKepernyo(munka), hely);
    // The INI's place: the frame's corner and the size inside it.
    IniErtekek e;
    QCOMPARE(AblakHely::Ini(e), QRect(10, 10, 770, 550));
    // A negative Left is taken as it is and is not clamped to the screen.
    e.Left = -4;
    e.Top = 7;
    e.Width = 1000;
    e.Height = 600;
    QCOMPARE(AblakHely::Ini(e), QRect(-4, 7, 1000, 600));
}

void TstInditas::helyMentese_data() {
    // [Database] Path as the INI named it, the folder in use (relative to
    // the program folder here), the Path written back.
    QTest::addColumn<QString>("iniPath");
    QTest::addColumn<QString>("hasznalt");
    QTest::addColumn<QString>("irt");
    // A relative Path is written back relative only while it still names the folder in use.
    // Otherwise, and when nothing was named, the absolute folder is written. An absolute Path
    // stays absolute.
    QTest::newRow("relative, still in use") << "Adat"
                                            << "Adat"
                                            << "Adat";
    QTest::newRow("relative, another in use") << "Adat"
                                              << "Data"
                                              << "<prog>/Data";
    QTest::newRow("absolute, still in use") << "<prog>/Adat"
                                            << "Adat"
                                            << "<prog>/Adat";
    QTest::newRow("none named") << ""
                                << "Data"
                                << "<prog>/Data";
}

void TstInditas::helyMentese() {
    QFETCH(QString, iniPath);
    QFETCH(QString, hasznalt);
    QFETCH(QString, irt);
    // Replaces the "<prog>" placeholder in the row data with the real temporary folder, which is
    // known only at run time.
    const auto utvonal = [this](QString p) {
        return p.replace(QStringLiteral("<prog>"), m_prog->path());
    };
    // The Server value contains '=', so the test checks that everything after the first '=' is
    // kept. Archiv stays first, Path is added after Server, and Screen is appended.
    QVERIFY(Teszt::FajlIr(prog(QStringLiteral("Pelvano.ini")),
                          "; a comment\n[Archiv]\nNapi=1\n[Database]\nServer=host=szerver\n"));
    // An empty return means the save succeeded. helyMenteseHiba shows that a failure returns the
    // message text instead.
    QCOMPARE(AblakHely::Ment(utvonal(iniPath), prog(hasznalt), false, QRect(-3, 20, 900, 640)),
             QString());
    QCOMPARE(iniBejegyzesek(prog(QStringLiteral("Pelvano.ini"))),
             (QStringList{QStringLiteral("Archiv/Napi=1"),
                          QStringLiteral("Database/Server=host=szerver"),
                          QStringLiteral("Database/Path=") + utvonal(irt),
                          QStringLiteral("Screen/FullScreen=0"), QStringLiteral("Screen/Left=-3"),
                          QStringLiteral("Screen/Top=20"), QStringLiteral("Screen/Height=640"),
                          QStringLiteral("Screen/Width=900")}));
    // With full screen set, the passed rectangle (0, 0, 10, 10) does not matter here; only
    // FullScreen=1 is checked.
    QVERIFY(AblakHely::Ment(utvonal(iniPath), prog(hasznalt), true, QRect(0, 0, 10, 10)).isEmpty());
    QVERIFY(iniBejegyzesek(prog(QStringLiteral("Pelvano.ini")))
                .contains(QStringLiteral("Screen/FullScreen=1")));
}

void TstInditas::helyMenteseHiba() {
    // A folder where Pelvano.ini should be: the box names the file and the
    // reason, and the folder stays.
    QVERIFY(QDir().mkpath(prog(QStringLiteral("Pelvano.ini"))));
    const QString hiba =
        AblakHely::Ment(QStringLiteral("Data"), prog(QStringLiteral("Data")), true, QRect());
    // The text starts with the fixed sentence and the native path, then "\r\n", then the system's
    // reason. The check below requires the reason to be non-empty.
    const QString eleje = QStringLiteral("A beállítások mentése nem sikerült: %1\r\n")
                              .arg(QDir::toNativeSeparators(prog(QStringLiteral("Pelvano.ini"))));
    QVERIFY2(hiba.startsWith(eleje) && hiba.size() > eleje.size(), qPrintable(hiba));
    QVERIFY(QFileInfo(prog(QStringLiteral("Pelvano.ini"))).isDir());
}

void TstInditas::adatMappaValasztas_data() {
    // Rows: "van" becomes an existing temporary folder, an empty value means no entry, and any
    // other value is used as a path that does not exist.
    QTest::addColumn<QString>("ini"); // "" none, "van" an existing folder, else a path
    QTest::addColumn<bool>("visszaallitva");
    QTest::newRow("named folder") << "van" << false;
    QTest::newRow("no entry") << "" << true;
    QTest::newRow("missing folder") << "/nincs/ilyen/mappa" << true;
}

void TstInditas::adatMappaValasztas() {
    QFETCH(QString, ini);
    QFETCH(bool, visszaallitva);
    QTemporaryDir masik;
    IniErtekek e;
    e.Path = ini == QLatin1String("van") ? masik.path() : ini;
    // The flag starts as the opposite of the expected result. This way the test sees whether
    // AdatMappa sets it, both when it falls back and when it does not.
    bool vissza = !visszaallitva;
    const QString mappa = Inditas::AdatMappa(e, &vissza);
    QCOMPARE(vissza, visszaallitva);
    // The fallback is the program folder's Data, whether or not that folder exists yet.
    QCOMPARE(mappa, visszaallitva ? prog(QStringLiteral("Data")) : masik.path());
    // The sub-folders are made, and left as they are when there.
    Inditas::MappakLetrehoz();
    Inditas::MappakLetrehoz();
    for (const char* n : {"Data", "Help", "Archiv"})
        QVERIFY(QFileInfo(prog(QString::fromLatin1(n))).isDir());
}

// Stands for the empty database file's path in the expected texts.
#define PELVANO_NULLA_FAJL "<empty file>"

void TstInditas::kapcsolodasiHiba_data() {
    QTest::addColumn<QString>("eset");
    QTest::addColumn<QString>("motorUzenet");
    // Each row gives a database file state and the expected text after the fixed sentence: a file
    // with the wrong header, no file at all, or a zero-length file.
    QTest::newRow("not a database")
        << "szemet" << HelyzetMondat(MotorHelyzet::NemAdatbazis) + "\r\nfile is not a database";
    QTest::newRow("no database in the folder")
        << "ures" << HelyzetMondat(MotorHelyzet::NemNyithato) + "\r\nunable to open database file";
    QTest::newRow("empty database file")
        << "nulla" << HelyzetMondat(MotorHelyzet::NemAdatbazis) + "\r\n" + PELVANO_NULLA_FAJL;
}

void TstInditas::kapcsolodasiHiba() {
    QFETCH(QString, eset);
    QFETCH(QString, motorUzenet);
    // The Data folder exists but is not built as a data folder, so only what the row writes is in
    // it.
    QVERIFY(QDir().mkpath(prog(QStringLiteral("Data"))));
    const QString fajl = prog(QStringLiteral("Data/pelvano.sqlite"));
    if (eset == QLatin1String("szemet"))
        QVERIFY(
            Teszt::FajlIr(fajl, QByteArray("SQLite format 2\0", 16) + QByteArray(5000, '\xa5')));
    if (eset == QLatin1String("nulla"))
        QVERIFY(Teszt::FajlIr(fajl, QByteArray()));
    // The placeholder becomes the file's native path followed by ": 0 bytes", so the expected text
    // names the file being opened.
    motorUzenet.replace(QLatin1String(PELVANO_NULLA_FAJL),
                        QDir::toNativeSeparators(fajl) + QStringLiteral(": 0 bytes"));
    QVERIFY(Teszt::FajlIr(
        prog(QStringLiteral("Pelvano.ini")),
        QStringLiteral("[Database]\nPath=%1\n").arg(prog(QStringLiteral("Data"))).toUtf8()));
    // Hashes are taken before start-up to prove that a failed start changes neither the INI nor
    // the database file.
    const QByteArray iniElotte = Teszt::FajlHash(prog(QStringLiteral("Pelvano.ini")));
    const QByteArray elotte = Teszt::FajlHash(fajl);
    {
        Tfrm_Main w;
        QVERIFY(!w.Inditas());
        w.close();
    }
    QCOMPARE(UzenetTeszt::ablakok(),
             (QList<Ablak>{{Fajta::Hiba, QStringLiteral("Hiba"),
                            QStringLiteral("Adatbázis megnyitása sikertelen\r\n") + motorUzenet}}));
    QCOMPARE(Teszt::FajlHash(fajl), elotte);
    // No lock, journal or other file is left behind. In the "ures" case no database file is
    // created either.
    QCOMPARE(QDir(prog(QStringLiteral("Data"))).entryList(QDir::Files | QDir::Hidden),
             eset != QLatin1String("ures") ? QStringList{QStringLiteral("pelvano.sqlite")}
                                           : QStringList{});
    // The window closed after a failed start does not write its place into the INI.
    QCOMPARE(Teszt::FajlHash(prog(QStringLiteral("Pelvano.ini"))), iniElotte);
}

void TstInditas::szerverNemErheto() {
    // Pelvano.ini names a server nobody listens on: the server's words after
    // the program's, the program ends, the INI stays as it was.
    const QString data = prog(QStringLiteral("Data"));
    adatmappa(data);
    QTemporaryDir ures;
    // The host is an empty temporary folder and the port is 1, so no server answers.
    // connect_timeout caps the wait at five seconds. The folder path must then appear in the
    // server's words.
    QVERIFY(Teszt::FajlIr(prog(QStringLiteral("Pelvano.ini")),
                          QStringLiteral("[Database]\nPath=%1\nServer=host=%2 port=1 dbname=iroda "
                                         "connect_timeout=5\n")
                              .arg(data, ures.path())
                              .toUtf8()));
    const QByteArray iniElotte = Teszt::FajlHash(prog(QStringLiteral("Pelvano.ini")));
    {
        Tfrm_Main w;
        QVERIFY(!w.Inditas());
        w.close();
    }
    const QList<Ablak> a = UzenetTeszt::ablakok();
    QCOMPARE(a.size(), 1);
    QCOMPARE(a.first().fajta, Fajta::Hiba);
    QVERIFY2(a.first().szoveg.startsWith(QStringLiteral("Adatbázis megnyitása sikertelen\r\n")),
             qPrintable(a.first().szoveg));
    QVERIFY2(a.first().szoveg.contains(ures.path()), qPrintable(a.first().szoveg));
    QCOMPARE(Teszt::FajlHash(prog(QStringLiteral("Pelvano.ini"))), iniElotte);
    // The data folder is not locked by a program that did not start.
    QVERIFY(!QFile::exists(QDir(data).filePath(MappaZar::FajlNev())));
}

void TstInditas::hianyzoTabla_data() {
    QTest::addColumn<QString>("tabla");
    for (const char* t : {"beallit", "terv", "terv_sor", "tervezo", "ugyfel"})
        QTest::newRow(t) << QString::fromLatin1(t);
}

// The data folder is built whole, then one required table is dropped with a separate connection.
void TstInditas::hianyzoTabla() {
    QFETCH(QString, tabla);
    const QString data = prog(QStringLiteral("Data"));
    adatmappa(data);
    sql(data, QStringLiteral("DROP TABLE ") + tabla);
    const QByteArray elotte = Teszt::FajlHash(prog(QStringLiteral("Data/pelvano.sqlite")));
    {
        Tfrm_Main w;
        QVERIFY(!w.Inditas());
        w.close();
    }
    const QList<Ablak> a = UzenetTeszt::ablakok();
    QCOMPARE(a.size(), 2); // the missing INI's message, then the engine's error
    // The engine's error is shown as a general box, not as the opening error.
    QCOMPARE(a[1].fajta, Fajta::Altalanos);
    QVERIFY2(a[1].szoveg.contains(QStringLiteral("no such table: ") + tabla),
             qPrintable(a[1].szoveg));
    // A failed start neither recreates the table nor changes the file, and no INI is written.
    QCOMPARE(Teszt::FajlHash(prog(QStringLiteral("Data/pelvano.sqlite"))), elotte);
    QVERIFY(!QFile::exists(prog(QStringLiteral("Pelvano.ini"))));
    Kapcsolat k(QStringLiteral("ellenoriz"));
    k.nyit(data);
    QVERIFY(!k.tablak().contains(tabla));
}

void TstInditas::almappaNemHozhatoLetre() {
    adatmappa(prog(QStringLiteral("Data")));
    // A plain file named Help stands where the sub-folder must go, so creating that folder fails.
    QVERIFY(Teszt::FajlIr(prog(QStringLiteral("Help")), "not a folder"));
    Tfrm_Main w;
    QVERIFY(!w.Inditas());
    QCOMPARE(UzenetTeszt::ablakok().size(), 1);
    QCOMPARE(UzenetTeszt::ablakok().first().fajta, Fajta::Altalanos);
    QVERIFY(UzenetTeszt::ablakok().first().szoveg.contains(QStringLiteral("Help")));
    // Archiv comes after Help, so its absence shows that folder creation stops at the first
    // failure.
    QVERIFY(!QFileInfo::exists(prog(QStringLiteral("Archiv"))));
}

void TstInditas::kapcsolodasEsZar() {
    // On the engine of the run: a data folder's lock file, or the server's
    // advisory lock.
    const Teszt::AdatMappa adat;
    // The source is either a data folder or a server connection, depending on how the test run is
    // set up.
    const Adatforras forras = adat.forras();
    Kapcsolat db(QStringLiteral("inditas"));
    AdatZar zar;

    // The maintenance tool holds the data: refused, nothing left open.
    {
        // The exclusive lock is held only inside this block. Its end frees the lock for the
        // connection made after it.
        AdatZar eszkoz;
        QCOMPARE(eszkoz.zar(forras, AdatZar::Mod::Kizarolagos), AdatZar::Eredmeny::Kesz);
        try {
            Inditas::Kapcsolodik(db, zar, forras);
            QFAIL("no error");
        } catch (const AdatbazisHiba& h) {
            QCOMPARE(h.uzenet(), QStringLiteral("A karbantartó program dolgozik az adatbázison."));
        }
        // A refused start leaves neither an open connection nor a lock behind.
        QVERIFY(!db.nyitva());
        QVERIFY(!zar.zarva());
    }

    // Connected and held shared: a second program may share it, the tool may
    // not take it; once the program lets go, the tool may.
    Inditas::Kapcsolodik(db, zar, forras);
    QVERIFY(db.nyitva());
    QCOMPARE(db.mappa(), forras.mappa);
    QVERIFY(zar.zarva());
    AdatZar masik;
    // Two shared holders may coexist.
    QCOMPARE(masik.zar(forras, AdatZar::Mod::Megosztott), AdatZar::Eredmeny::Kesz);
    masik.felold();
    // The exclusive lock is refused while zar still holds its shared lock, and granted once zar
    // lets go.
    QCOMPARE(masik.zar(forras, AdatZar::Mod::Kizarolagos), AdatZar::Eredmeny::Foglalt);
    zar.felold();
    QCOMPARE(masik.zar(forras, AdatZar::Mod::Kizarolagos), AdatZar::Eredmeny::Kesz);
    masik.felold();

    // Let go means at once: the tool started the moment a program ends finds
    // the lock free, time after time.
    for (int i = 0; i < 20; ++i) {
        AdatZar program;
        QCOMPARE(program.zar(forras, AdatZar::Mod::Megosztott), AdatZar::Eredmeny::Kesz);
        program.felold();
        QCOMPARE(masik.zar(forras, AdatZar::Mod::Kizarolagos), AdatZar::Eredmeny::Kesz);
        masik.felold();
    }

    // A folder without a database: the error, and no lock file left in it.
    if (forras.szerveren())
        return;
    const QString ures = prog(QStringLiteral("ures"));
    QVERIFY(QDir().mkpath(ures));
    // The source here is a folder with an empty server value, so it is opened as a data folder.
    QVERIFY_THROWS_EXCEPTION(AdatbazisHiba, Inditas::Kapcsolodik(db, zar, {ures, {}}));
    QVERIFY(!db.nyitva());
    // Even hidden files count, so a lock file left by the failed attempt would show up.
    QCOMPARE(QDir(ures).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

void TstInditas::szallitottRekordokNelkul_data() {
    QTest::addColumn<QStringList>("torolt");
    QTest::addColumn<bool>("szerverenElutasitva");
    // Only the case with both delivered records deleted is refused, and only on a server. A single
    // deletion always starts.
    QTest::newRow("neither") << QStringList{"beallit", "tulajdonos"} << true;
    QTest::newRow("no settings") << QStringList{"beallit"} << false;
    QTest::newRow("no owner") << QStringList{"tulajdonos"} << false;
}

void TstInditas::szallitottRekordokNelkul() {
    // A server database with the tables but without the delivered records
    // was never filled to its end: refused, naming the tool that fills it.
    // A data folder is built whole or not at all; it starts as it is, as
    // does a database from which a user deleted one of the two records.
    QFETCH(QStringList, torolt);
    QFETCH(bool, szerverenElutasitva);
    // A fresh test database, built whole, that the rows then empty partly.
    const Teszt::AdatMappa adat;
    {
        Kapcsolat k(QStringLiteral("elokeszit"));
        k.nyit(adat.forras());
        for (const QString& t : torolt)
            k.sql(QStringLiteral("DELETE FROM ") + t);
    }
    const QString szerver = adat.forras().szerver;
    // The Server line is added only on a server run. A folder run therefore writes only the Path.
    QVERIFY(Teszt::FajlIr(
        prog(QStringLiteral("Pelvano.ini")),
        QStringLiteral("[Database]\nPath=%1\n").arg(adat.utvonal()).toUtf8() +
            (szerver.isEmpty() ? QByteArray() : ("Server=" + szerver + "\n").toUtf8())));
    // For example, "no owner" on a server gives false && ... = false, so it starts. "neither" on a
    // folder run has an empty server, so it starts too.
    const bool elutasitva = szerverenElutasitva && !szerver.isEmpty();
    {
        Tfrm_Main w;
        QCOMPARE(w.Inditas(), !elutasitva);
        w.close();
    }
    QList<Ablak> vart;
    if (elutasitva)
        vart << Ablak{Fajta::Hiba, QStringLiteral("Hiba"),
                      QStringLiteral("Adatbázis megnyitása sikertelen\r\nA szerver adatbázisának "
                                     "feltöltése nem fejeződött be: megvannak benne a Pelvano "
                                     "táblái, de hiányzik belőlük a beállítások és a tulajdonos "
                                     "szállított rekordja. Töltse fel újra egy üres adatbázisba a "
                                     "Pelvano_Upd programmal (--adatbazis-letrehozas vagy "
                                     "--szerverre).")};
    QCOMPARE(UzenetTeszt::ablakok(), vart);
}

void TstInditas::belepesMegsem() {
    const QString data = prog(QStringLiteral("Data"));
    adatmappa(data);
    // vanbelep 'I' turns the login dialog on at start-up.
    sql(data, QStringLiteral("UPDATE beallit SET vanbelep='I'"));
    QVERIFY(Teszt::FajlIr(prog(QStringLiteral("Pelvano.ini")),
                          QStringLiteral("[Database]\nPath=%1\n").arg(data).toUtf8()));
    const QByteArray iniElotte = Teszt::FajlHash(prog(QStringLiteral("Pelvano.ini")));
    // When the login dialog opens modally, this presses its cancel button. login records whether
    // the dialog appeared.
    auto login = Teszt::Modalisban<Tfrm_Login>([](Tfrm_Login* d) { d->btnMegsem->click(); });
    {
        Tfrm_Main w;
        QVERIFY(!w.Inditas());
        // Cancelling ends start-up before the main window is shown.
        QVERIFY(!w.isVisible());
        w.close();
    }
    QVERIFY(login->latta());
    QCOMPARE(Teszt::FajlHash(prog(QStringLiteral("Pelvano.ini"))), iniElotte);
    Kapcsolat k(QStringLiteral("ellenoriz"));
    k.nyit(data);
    // Cancelling writes no row into naplo.
    QSqlQuery q = k.sql(QStringLiteral("SELECT count(*) FROM naplo"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 0);
}

void TstInditas::belepesSikeres() {
    const QString data = prog(QStringLiteral("Data"));
    adatmappa(data);
    sql(data, QStringLiteral("UPDATE beallit SET vanbelep='I'"));
    // A user without admin or write rights ('N', 'N'), whose rights must reach the settings after
    // logging in.
    sql(data, QStringLiteral("INSERT INTO felhasznalo (felhasznalo, jelszo, rendszergazda, iras) "
                             "VALUES ('olvaso', 'jelszo1', 'N', 'N')"));
    QVERIFY(Teszt::FajlIr(prog(QStringLiteral("Pelvano.ini")),
                          QStringLiteral("[Database]\nPath=%1\n").arg(data).toUtf8()));
    auto login = Teszt::Modalisban<Tfrm_Login>([](Tfrm_Login* d) {
        d->edtFelhasznalo->setText(QStringLiteral("olvaso"));
        d->edtJelszo->setText(QStringLiteral("jelszo1"));
        d->btnOK->click();
    });
    Tfrm_Main w;
    QVERIFY(w.Inditas());
    QCOMPARE(w.Beall().FelhasznaloNev, QStringLiteral("olvaso"));
    QVERIFY(!w.Beall().Rendszergazda);
    QVERIFY(!w.Beall().Iras);
}

void TstInditas::belepesNemKell_data() {
    QTest::addColumn<QString>("vanbelep");
    // Each row is a value that must not ask for login: 'N', NULL, a lower-case 'i', or no settings
    // record at all.
    QTest::newRow("N") << "'N'";
    QTest::newRow("empty") << "NULL";
    QTest::newRow("lower-case i") << "'i'";
    QTest::newRow("no record") << "<torol>";
}

void TstInditas::belepesNemKell() {
    QFETCH(QString, vanbelep);
    const QString data = prog(QStringLiteral("Data"));
    adatmappa(data);
    // The row's text goes straight into the SQL, so 'N' and 'i' carry their own quotes and NULL
    // has none.
    sql(data, vanbelep == QLatin1String("<torol>")
                  ? QStringLiteral("DELETE FROM beallit")
                  : QStringLiteral("UPDATE beallit SET vanbelep=") + vanbelep);
    QVERIFY(Teszt::FajlIr(prog(QStringLiteral("Pelvano.ini")),
                          QStringLiteral("[Database]\nPath=%1\n").arg(data).toUtf8()));
    // Should a login dialog appear after all, it is closed so that the test
    // fails instead of hanging.
    auto dialogus = Teszt::Modalis::Semmi();
    Tfrm_Main w;
    QVERIFY(w.Inditas());
    QVERIFY(!dialogus->latta());
    // Without login, the user is rendszergazda with full rights.
    QVERIFY(!w.Beall().Belepes);
    QCOMPARE(w.Beall().FelhasznaloNev, QStringLiteral("rendszergazda"));
    QVERIFY(w.Beall().Rendszergazda && w.Beall().Iras);
}

void TstInditas::szemetesIni() {
    adatmappa(prog(QStringLiteral("Data")));
    // The explicit length keeps the leading zero byte, which would otherwise end the string. The
    // text holds broken headers, non-numeric and overflowing numbers, and bytes that are not text.
    QByteArray szemet(
        "\x00\x01\xff\xfe[[[Screen\n=\n[Screen]\nFullScreen=igen\nLeft=99999999999999999999\n"
        "Top=12abc\nHeight=\nWidth=-\n\x80\x81\x82=\x83\n",
        90);
    // A 20000-character line without '=' is followed by a very long Path that names no existing
    // folder.
    szemet += QByteArray(20000, 'x') + "\n[Database]\nPath=" + QByteArray(5000, '\xc3') + "\n";
    QVERIFY(Teszt::FajlIr(prog(QStringLiteral("Pelvano.ini")), szemet));
    Tfrm_Main w;
    QVERIFY(w.Inditas());
    QCOMPARE(UzenetTeszt::ablakok().size(), 1); // the data folder fell back to Data
    QCOMPARE(w.Beall().AdatUtvonal, prog(QStringLiteral("Data")));
    // A FullScreen value that is not a number leaves the default, which is full screen.
    QVERIFY(w.Beall().TeljesKepernyo);
    // Before show() the window has the default place from AblakHely::Ini, not any of the broken
    // values.
    QCOMPARE(w.pos(), QPoint(10, 10));
    QCOMPARE(w.size(), QSize(770, 550));
}

void TstInditas::hintEsTippSzin() {
    adatmappa(prog(QStringLiteral("Data")));
    Tfrm_Main w;
    QVERIFY(w.Inditas());
    // A status tip sent to the main window appears in panel 1 with two leading spaces.
    QStatusTipEvent tipp(QStringLiteral("Új terv"));
    QApplication::sendEvent(&w, &tipp);
    QCOMPARE(w.StatusPanel[1]->text(), QStringLiteral("  Új terv"));
    // An empty tip clears the panel, so an old hint does not stay.
    QStatusTipEvent ures{QString()};
    QApplication::sendEvent(&w, &ures);
    QCOMPARE(w.StatusPanel[1]->text(), QString());
    // Start-up sets the tooltip background colour for the whole application.
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(255, 218, 181));
}

void TstInditas::sorokKovetikEsGorgo() {
    const QString data = prog(QStringLiteral("Data"));
    adatmappa(data);
    {
        Kapcsolat k(QStringLiteral("elokeszit"));
        k.nyit(data);
        // B-2 is inserted first and A-1 second, so they get keys 1 and 2. The terv_sor rows refer
        // to those keys: two lines for key 2 and one for key 1.
        k.sql(QStringLiteral("INSERT INTO terv (Tervszam) VALUES ('B-2')"));
        k.sql(QStringLiteral("INSERT INTO terv (Tervszam) VALUES ('A-1')"));
        k.sql(QStringLiteral("INSERT INTO terv_sor (terv, sor, reszmuvelet) VALUES (2, 1, 'a1'), "
                             "(2, 2, 'a2'), (1, 1, 'b1')"));
    }
    Tfrm_Main w;
    QVERIFY(w.Inditas());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Ordered by plan number: A-1 (key 2) first, with its two lines.
    QCOMPARE(w.AktualisTerv(), 2);
    QCOMPARE(w.TblSor->rowCount(), 2);
    QCOMPARE(w.TblSor->ertek(0, QStringLiteral("reszmuvelet")).toString(), QStringLiteral("a1"));
    // One wheel notch backwards over the plan grid moves one row down.
    QWidget* vp = w.DBGrid1->viewport();
    const QPoint hely(10, 10);
    // An angleDelta of -120 on the vertical axis is one notch backwards, and it is sent to the
    // grid's viewport, where wheel events arrive.
    QWheelEvent gorgo(QPointF(hely), QPointF(vp->mapToGlobal(hely)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(vp, &gorgo);
    QCOMPARE(w.AktualisTerv(), 1);
    QCOMPARE(w.TblSor->rowCount(), 1);
    QCOMPARE(w.TblSor->ertek(0, QStringLiteral("reszmuvelet")).toString(), QStringLiteral("b1"));
}

void TstInditas::nyitokep() {
    adatmappa(prog(QStringLiteral("Data")));
    Tfrm_Main w;
    QVERIFY(w.Inditas());
    auto logok = [] {
        QSet<Tfrm_Logo*> l;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* logo = qobject_cast<Tfrm_Logo*>(t))
                l.insert(logo);
        return l;
    };
    // Splash windows that already exist are collected before show(), so only the one opened by
    // showing is counted.
    const QSet<Tfrm_Logo*> elotte = logok();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QSet<Tfrm_Logo*> uj = logok() - elotte;
    QCOMPARE(uj.size(), 1);
    Tfrm_Logo* logo = *uj.begin();
    QVERIFY(logo);
    QCOMPARE(logo->size(), QSize(400, 240));
    QVERIFY(logo->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(logo->windowFlags() & Qt::FramelessWindowHint);
    // The mask shapes the window, leaving the corner outside it.
    QVERIFY(!logo->mask().isEmpty());
    QVERIFY(!logo->mask().contains(QPoint(0, 0)));         // the grey corner is transparent
    QVERIFY(logo->mask().contains(QPoint(200, 100)));      // the drawing board is not
    QVERIFY(QApplication::activeModalWidget() == nullptr); // blocks nothing
    QPointer<Tfrm_Logo> figyelt(logo);
    // The splash must still exist after three seconds and be gone within the following three.
    QTest::qWait(3000);
    QVERIFY(figyelt);
    QTRY_VERIFY_WITH_TIMEOUT(!figyelt, 3000);
}

// The program ending within the splash's seconds: the splash goes with the
// main window instead of being left over.
void TstInditas::nyitokepAblakkalMegy() {
    // The QPointer outlives the window. It becomes null when the splash is deleted, which shows
    // the splash is destroyed together with the main window.
    adatmappa(prog(QStringLiteral("Data")));
    QPointer<Tfrm_Logo> logo;
    {
        Tfrm_Main w;
        QVERIFY(w.Inditas());
        const QList<QWidget*> elotte = QApplication::topLevelWidgets();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* l = qobject_cast<Tfrm_Logo*>(t); l && !elotte.contains(t))
                logo = l;
        QVERIFY(logo);
        QVERIFY(logo->isVisible());
    }
    QVERIFY(!logo);
}

void TstInditas::inditProgramot() {
    // A program is started in the program folder and not waited for.
    const QString jel = prog(QStringLiteral("lefutott.txt"));
    // The program waits two seconds, then writes where it runs into lefutott.txt.
    const QString program = prog(Teszt::ProgramFajlNev(QStringLiteral("hosszu program")));
    QVERIFY(QFile::copy(Teszt::TesztProgram(Teszt::ProgramFajlNev(QStringLiteral("helper_indul"))),
                        program));
    // Owner read, write and execute rights are set so the copy can be run under its new name,
    // which contains a space.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QElapsedTimer ido;
    ido.start();
    Tfrm_Main::Indit(program);
    // The helper waits two seconds before writing, so returning in under 1.5 seconds shows that
    // Indit does not wait for it.
    QVERIFY(ido.elapsed() < 1500);
    QVERIFY(!QFile::exists(jel));
    // Up to ten seconds for the helper to write a non-empty lefutott.txt.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(jel) && QFileInfo(jel).size() > 0, 10000);
    QFile f(jel);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Both sides use the canonical path, so a temporary folder reached through a symbolic link
    // still compares equal.
    QCOMPARE(QString::fromUtf8(f.readAll()).trimmed(), QDir(m_prog->path()).canonicalPath());
    // A target nobody can open is not reported.
    Tfrm_Main::Indit(prog(QStringLiteral("nincs ilyen.htm")));
    QVERIFY(UzenetTeszt::ablakok().isEmpty());
}

int main(int argc, char** argv) {
    // The application object is built here instead of by QTEST_MAIN so it can be set up before the
    // tests run.
    SegedAlkalmazas app(argc, argv);
    app.setGorgoBillentyu(true);
    // The title set here is what the main window shows, which elsoInditasIniNelkul checks as
    // "Pelvano".
    Seged::ProgramCimBeallit(QStringLiteral("Pelvano"));
    TstInditas teszt;
    // Records the source folder so QFINDTESTDATA can find files next to this test.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&teszt, argc, argv);
}

#include "tst_inditas.moc"

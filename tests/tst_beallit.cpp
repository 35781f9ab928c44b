// The settings dialog and the INI action: OK keeps the data folder and the
// full-screen choice for the next start and stores the shared login switch,
// Mégsem changes nothing, the folder browse dialog, the running connection
// untouched; the INI file handed to the desktop.

#include "app/eszkozok/tfrm_beallit.h"
#include "app/foablak/tfrm_main.h"
#include "app/kozos/tbeall.h"
#include "common/fajlparbeszed.h"
#include "common/inifajl.h"
#include "common/seged.h"
#include "common/uzenetteszt.h"
#include "data/kapcsolat.h"
#include "tests/support/modalis.h"
#include "tests/support/tesztkornyezet.h"
#include "tests/support/urlfogo.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolButton>
#include <QtTest>

// Tests the settings dialog and the INI action against a program environment that each test builds
// afresh. The modal Tfrm_Beallit is answered by the lambda given to Teszt::Modalisban, and the
// test then checks the TBeall struct, the shared login switch held in the beallit table through
// the connection, and the INI written when the main window closes. init turns the message and
// file-dialog test modes on before the environment is built. cleanup drops the environment and
// then fails the test if a queued browse answer was never used or a message went unanswered.
class TstBeallit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void okMindentMegtart();
    void megsemSemmitSemValtoztat();
    void tallozasMegsem();
    void uresBeallitTabla();
    void iniSzerkesztes();

private:
    std::unique_ptr<Teszt::ProgramKornyezet> m_prog;
};

void TstBeallit::initTestCase() {
    if (Teszt::SzerverHianyzik())
        return;
}

void TstBeallit::init() {
    UzenetTeszt::bekapcsol();
    FajlParbeszed::tesztBekapcsol();
    m_prog = std::make_unique<Teszt::ProgramKornyezet>();
}

// The environment is reset before the leftover checks, so whatever its teardown asks is counted
// too.
void TstBeallit::cleanup() {
    m_prog.reset();
    QCOMPARE(FajlParbeszed::maradekValasz(), 0);
    FajlParbeszed::tesztKikapcsol();
    QCOMPARE(UzenetTeszt::megvalaszolatlan(), 0);
    UzenetTeszt::kikapcsol();
}

void TstBeallit::okMindentMegtart() {
    const QString uj = m_prog->utvonal() + QStringLiteral("/Masik");
    {
        std::unique_ptr<Tfrm_Main> w = m_prog->foAblak();
        QVERIFY(w);
        QCOMPARE(w->Akcio(QStringLiteral("aBeallit"))->shortcut(),
                 QKeySequence(Qt::ALT | Qt::Key_Return));
        // Queues the answer that btnTallozas's browse dialog takes; if the click never happens,
        // cleanup finds it left over.
        FajlParbeszed::kovetkezo(uj);
        auto modalis = Teszt::Modalisban<Tfrm_Beallit>([](Tfrm_Beallit* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Beállítások"));
            QVERIFY(!d->chkTeljesKepernyo->isChecked()); // the INI says window mode
            QVERIFY(!d->chkBelepes->isChecked());
            d->btnTallozas->click();
            d->chkTeljesKepernyo->setChecked(true);
            d->chkBelepes->setChecked(true);
            d->btnOK->click();
        });
        // The action opens the dialog, and the lambda set up above answers it while Indit runs;
        // the file-dialog calls are checked only after it returns.
        QVERIFY(Teszt::Indit(*w, QStringLiteral("aBeallit")));
        QCOMPARE(FajlParbeszed::hivasok().size(), 1);
        QCOMPARE(FajlParbeszed::hivasok().first().cim, QStringLiteral("Adatbázis útvonal"));
        QCOMPARE(FajlParbeszed::hivasok().first().kezdo, m_prog->adatMappa());
        QCOMPARE(w->Beall().AdatUtvonal, uj);
        QVERIFY(w->Beall().TeljesKepernyo);
        // The running program stays on its folder; the switch is shared.
        QCOMPARE(QDir(w->Db1().mappa()).absolutePath(), QDir(m_prog->adatMappa()).absolutePath());
        QVERIFY(Beallitas::VanBelep(w->Db1()));
        w->close();
    }
    // The close wrote the new folder for the next start.
    IniFajl ini(Seged::ProgramUtvonal(QStringLiteral("Pelvano.ini")));
    QCOMPARE(ini.szoveg(QStringLiteral("Database"), QStringLiteral("Path")), uj);
    QVERIFY(ini.logikai(QStringLiteral("Screen"), QStringLiteral("FullScreen"), false));
}

void TstBeallit::megsemSemmitSemValtoztat() {
    Kapcsolat k(QStringLiteral("beallit"));
    k.nyit(m_prog->forras());
    TBeall b;
    b.AdatUtvonal = QStringLiteral("C:/regi");
    b.TeljesKepernyo = false;
    auto megsem = Teszt::Modalisban<Tfrm_Beallit>([](Tfrm_Beallit* d) {
        d->edtAdatUtvonal->setText(QStringLiteral("D:/uj"));
        d->chkTeljesKepernyo->setChecked(true);
        d->chkBelepes->setChecked(true);
        d->btnMegsem->click();
    });
    // Beallitasok opens the dialog on k and b; with Mégsem clicked, b keeps its path and
    // full-screen flag and the switch stays off.
    Beallitasok(k, b);
    QCOMPARE(b.AdatUtvonal, QStringLiteral("C:/regi"));
    QVERIFY(!b.TeljesKepernyo);
    QVERIFY(!Beallitas::VanBelep(k));
    // OK with the switch cleared after it was on.
    Beallitas::VanBelepMent(k, true);
    auto ok = Teszt::Modalisban<Tfrm_Beallit>([](Tfrm_Beallit* d) {
        QVERIFY(d->chkBelepes->isChecked());
        d->chkBelepes->setChecked(false);
        d->edtAdatUtvonal->setText(QStringLiteral("nem létező mappa"));
        d->btnOK->click();
    });
    Beallitasok(k, b);
    QVERIFY(!Beallitas::VanBelep(k));
    QCOMPARE(b.AdatUtvonal, QStringLiteral("nem létező mappa")); // taken as typed
}

void TstBeallit::tallozasMegsem() {
    Tfrm_Beallit d;
    d.edtAdatUtvonal->setText(QStringLiteral("/marad"));
    // An empty answer makes the browse dialog come back cancelled, and the field keeps what was
    // typed.
    FajlParbeszed::kovetkezo(std::nullopt);
    d.btnTallozas->click();
    QCOMPARE(d.edtAdatUtvonal->text(), QStringLiteral("/marad"));
}

void TstBeallit::uresBeallitTabla() {
    Kapcsolat k(QStringLiteral("beallit"));
    k.nyit(m_prog->forras());
    // With the table emptied, VanBelep reads false; VanBelepMent must then create the row, and the
    // count shows exactly one row, not a duplicate.
    k.sql(QStringLiteral("DELETE FROM beallit"));
    QVERIFY(!Beallitas::VanBelep(k));
    Beallitas::VanBelepMent(k, true);
    QVERIFY(Beallitas::VanBelep(k));
    QSqlQuery q = k.sql(QStringLiteral("SELECT count(*) FROM beallit"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 1);
}

void TstBeallit::iniSzerkesztes() {
    std::unique_ptr<Tfrm_Main> w = m_prog->foAblak();
    QVERIFY(w);
    // UrlFogo collects what is handed to the desktop services; exactly one URL is expected, the
    // INI's absolute path next to the program.
    UrlFogo fogo;
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aINI")));
    QCOMPARE(fogo.urlek.size(), 1);
    QCOMPARE(fogo.urlek.first().toLocalFile(),
             QFileInfo(Seged::ProgramUtvonal(QStringLiteral("Pelvano.ini"))).absoluteFilePath());
}

QTEST_MAIN(TstBeallit)
#include "tst_beallit.moc"

// Issue and return of drawing sets and correspondence: what an issue writes
// and in which order, both kinds out at once, the cut texts, the flag tested
// again inside the transaction, failures leaving nothing half done, the
// group-issue mark, the issue dialog, the actions of the register window,
// two workstations at once, the issue sheet, the revision each copy went
// out as with the copies a newer revision superseded, and the scan telling
// a copy superseded.

#include "app/foablak/tfrm_main.h"
#include "app/kiadas/kiadas.h"
#include "app/kiadas/tfrm_csopkiad.h"
#include "app/kiadas/tfrm_elavultcsere.h"
#include "app/kiadas/tfrm_kiadbongeszo.h"
#include "app/kiadas/tfrm_kintlevoseg.h"
#include "app/kiadas/tfrm_kodvissza.h"
#include "app/kiadas/tfrm_levkiad.h"
#include "app/kiadas/trptkiadott.h"
#include "app/lekerdezes/szovegexport.h"
#include "app/lekerdezes/tfrm_hatarolt.h"
#include "app/terv/revizio.h"
#include "app/terv/tfrm_ujrevizio.h"
#include "common/parbeszed.h"
#include "common/uzenetteszt.h"
#include "data/elavultpeldanyok.h"
#include "data/kapcsolat.h"
#include "data/kiadasnaplo.h"
#include "data/kintlevosegek.h"
#include "data/lapkod.h"
#include "data/tablamodell.h"
#include "data/tervlista.h"
#include "reports/oldalkeret.h"
#include "reports/riportkimenet.h"
#include "reports/tfrm_nyomvalaszt.h"
#include "reports/trptkiadas.h"
#include "tests/support/kimenetvalaszto.h"
#include "tests/support/tesztadat.h"
#include "tests/support/tesztkornyezet.h"
#include "tests/support/tesztrendszer.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeView>
#include <QtTest>

namespace {

const QString Ma = DatumSzoveg(QDate::currentDate());

QStringList SorAdat(Kapcsolat& k, int terv, int sor) {
    return Teszt::Rekord(
        k, QStringLiteral("SELECT * FROM terv_sor WHERE terv=%1 AND sor=%2").arg(terv).arg(sor),
        {"tbent", "dat_tkiad", "tkiadva", "lbent", "dat_lkiad", "lkiadva", "tervkiad", "kiadni"});
}

QStringList NaploAdat(Kapcsolat& k, int kulcs) {
    return Teszt::Rekord(k, QStringLiteral("SELECT * FROM tervkiad WHERE tervkiad=%1").arg(kulcs),
                         {"terv", "sor", "dat_kiad", "dat_vissza", "kint", "kinek", "ezterv",
                          "megjegyzes", "engedelyezo"});
}

// Plan 1 "T-01" (subject "Óvoda") with lines 1 to 4, both kinds in; plan 2
// "T-02" without lines; plan 3 "T-03" with line 1.
void Adatok(Kapcsolat& k) {
    k.sql(QStringLiteral("INSERT INTO terv (Terv, Tervszam, Cim, szur, Levelezes) VALUES "
                         "(1, 'T-01', 'Óvoda', 'N', 'N'), (2, 'T-02', 'Bolt', 'N', 'N'), "
                         "(3, 'T-03', 'Garázs', 'N', 'N')"));
    for (int s = 1; s <= 4; ++s)
        k.sql(
            QStringLiteral("INSERT INTO terv_sor (terv, sor, reszmuvelet, rajzszam, tbent, lbent, "
                           "kiadni) VALUES (1, :s, :r, :z, 'I', 'I', 'N')"),
            {{QStringLiteral("s"), s},
             {QStringLiteral("r"), QStringLiteral("Részművelet %1").arg(s)},
             {QStringLiteral("z"), QStringLiteral("R-%1").arg(s)}});
    k.sql(QStringLiteral("INSERT INTO terv_sor (terv, sor, reszmuvelet, tbent, lbent) VALUES "
                         "(3, 1, 'Tető', 'I', 'I')"));
}

// A new revision `jel` on lines of a plan, as "Új revízió" stores it.
void RevizioAd(Kapcsolat& k, int terv, const QList<int>& sorok, const QString& jel) {
    Revizio::Uj(k, terv, sorok, {jel, QDate::currentDate(), QString(), QStringLiteral("anna")});
}

KiadasAdat Adat(const QString& kinek = QStringLiteral("Nagy Péter")) {
    return {kinek, QStringLiteral("Kovács főmérnök"), QStringLiteral("sürgős\r\n")};
}

// The holders and items of the outstanding items window as it shows them:
// a holder's heading, then its items as "plan|line|kind|days|superseded|
// overdue".
QStringList KintlevosegSorok(Tfrm_Kintlevoseg* d) {
    using M = Kintlevosegek::Modell;
    QStringList sorok;
    QAbstractItemModel* m = d->lista->model();
    for (int i = 0; i < m->rowCount(); ++i) {
        const QModelIndex fej = m->index(i, 0);
        sorok << fej.data().toString();
        for (int j = 0; j < m->rowCount(fej); ++j) {
            QStringList e;
            for (int o : {M::Tervszam, M::Sor, M::Fajta, M::Napok, M::Elavult, M::Lejart})
                e << m->index(j, o, fej).data().toString();
            sorok << e.join(QLatin1Char('|'));
        }
    }
    return sorok;
}

// Runs `fv` on the issue dialog once it is shown.
[[nodiscard]] std::unique_ptr<Teszt::Modalis>
DialogusAlatt(std::function<void(Tfrm_LevKiad*)> fv, Teszt::Nyitva nyitva = Teszt::Nyitva::Hiba) {
    return Teszt::Modalisban<Tfrm_LevKiad>(std::move(fv), nyitva);
}

} // namespace

class TstKiadas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void kiadasIrasSorrend_data();
    void kiadasIrasSorrend();
    void lekerdezesek();
    void megjegyzes_data();
    void megjegyzes();
    void levagottSzovegek();
    void mindketFajtaKint();
    void visszavetelNyitottRekordNelkul();
    void jelzoEgyebTartalom();
    void felbehagyottKiadasNincs_data();
    void felbehagyottKiadasNincs();
    void ujraEllenorzesKiadaskor();
    void jeloles();
    void valasztoListak();
    void dialogusBezarKiadNelkul();
    void dialogusKiadUtan();
    void dialogusMasikGepKiadta();
    void foablakAkciok();
    void sorNelkuliTerv_data();
    void sorNelkuliTerv();
    void csoportKiadas();
    void csoportKiadasSemmitNemAdKi();
    void csoportFoablakbol();
    void ketMunkaallomas();
    void bongeszo();
    void kintlevosegek();
    void kintlevosegekTervlistaSorrendben_data();
    void kintlevosegekTervlistaSorrendben();
    void kintlevosegAblak();
    void kintlevosegTetelre_data();
    void kintlevosegTetelre();
    void kintlevosegNyomtatas_data();
    void kintlevosegNyomtatas();
    void kintlevosegElavult();
    void bongeszoLetezoSorai_data();
    void bongeszoLetezoSorai();
    void kiadottRiport_data();
    void kiadottRiport();
    void kiadottFoablakbol_data();
    void kiadottFoablakbol();
    void kivetelezesiLapEgyTetel();
    void kivetelezesiLapCsoportok();
    void kivetelezesiLapPdf();
    void lapKodErtelmez_data();
    void lapKodErtelmez();
    void kivetelezesiLapKod_data();
    void kivetelezesiLapKod();
    void lapTetelei();
    void lapVisszavetel();
    void lapToroltTerv();
    void kodVisszaAblak();
    void sorTorlesUtaniVisszavetel();
    void sorTorlesKintLevoPapirral();
    void kiadasRevizioval();
    void elavultPeldanyok();
    void kivetelezesiLapRevizio();
    void elavultCsere();
    void elavultCsereKihagyva_data();
    void elavultCsereKihagyva();
    void elavultCsereFoglalt();
    void csereLapok();
    void elavultCsereAblakbol();
    void elavultCsereKintlevosegbol();
    void elavultSzokozokEsUresek();
    void lapErvenyesseg_data();
    void lapErvenyesseg();
    void lapEgyLekerdezes();
    void kodVisszaElavult();
    void revizioUgyintezoSorrendjeben();

private:
    // A group issue of lines 1, 2 and 4 of plan 1 to "Nagy Péter".
    LapKod::Tartomany CsoportKiadas();

    std::unique_ptr<Teszt::ProgramKornyezet> m_prog;
    std::unique_ptr<Kapcsolat> m_k;
    QList<Riport::Dokumentum> m_riportok;
};

void TstKiadas::initTestCase() {
    if (Teszt::SzerverHianyzik())
        return;
}

void TstKiadas::init() {
    UzenetTeszt::bekapcsol();
    m_prog = std::make_unique<Teszt::ProgramKornyezet>();
    m_k = std::make_unique<Kapcsolat>(QStringLiteral("kiadas"));
    m_k->nyit(m_prog->forras());
    Adatok(*m_k);
    RiportKimenet::setTesztKezelo([this](const Riport::Dokumentum& d, bool) { m_riportok << d; });
}

void TstKiadas::cleanup() {
    RiportKimenet::setTesztKezelo({});
    m_riportok.clear();
    m_k.reset();
    m_prog.reset();
    QCOMPARE(UzenetTeszt::megvalaszolatlan(), 0);
    UzenetTeszt::kikapcsol();
}

void TstKiadas::kiadasIrasSorrend_data() {
    QTest::addColumn<bool>("terv");
    QTest::newRow("drawing set") << true;
    QTest::newRow("correspondence") << false;
}

void TstKiadas::kiadasIrasSorrend() {
    QFETCH(bool, terv);
    const KiadasFajta f = terv ? KiadasFajta::Tervrajz : KiadasFajta::Levelezes;
    m_k->sql(QStringLiteral("UPDATE terv_sor SET kiadni='I' WHERE terv=1 AND sor=2"));
    QStringList irasok;
    m_k->setFigyelo([&irasok](const QString& s) {
        // The writes; the transaction's own statements left out.
        if (s.startsWith(QLatin1String("UPDATE")) || s.startsWith(QLatin1String("INSERT")) ||
            s.startsWith(QLatin1String("DELETE")))
            irasok << s.section(QLatin1Char(' '), 0, 2);
    });
    const int kulcs = Kiadas::Kiad(*m_k, 1, 2, f, Adat());
    m_k->setFigyelo({});
    QCOMPARE(irasok,
             (QStringList{"UPDATE terv_sor SET", "INSERT INTO tervkiad", "UPDATE terv_sor SET"}));
    QVERIFY(kulcs > 0);
    QCOMPARE(NaploAdat(*m_k, kulcs),
             (QStringList{"terv=1", "sor=2", "dat_kiad=" + Ma, "dat_vissza=-", "kint=I",
                          "kinek=Nagy Péter", terv ? "ezterv=T" : "ezterv=L",
                          "megjegyzes=sürgős\r\n", "engedelyezo=Kovács főmérnök"}));
    const QString k = QString::number(kulcs);
    QCOMPARE(SorAdat(*m_k, 1, 2),
             terv
                 ? (QStringList{"tbent=N", "dat_tkiad=" + Ma, "tkiadva=Nagy Péter", "lbent=I",
                                "dat_lkiad=-", "lkiadva=-", "tervkiad=" + k, "kiadni=N"})
                 : (QStringList{"tbent=I", "dat_tkiad=-", "tkiadva=-", "lbent=N", "dat_lkiad=" + Ma,
                                "lkiadva=Nagy Péter", "tervkiad=" + k, "kiadni=I"}));

    // The return: the line in again, its record stamped, tervkiad kept.
    QCOMPARE(Kiadas::Visszavesz(*m_k, 1, 2, f), kulcs);
    QCOMPARE(NaploAdat(*m_k, kulcs).mid(2, 3),
             (QStringList{"dat_kiad=" + Ma, "dat_vissza=" + Ma, "kint=N"}));
    QCOMPARE(SorAdat(*m_k, 1, 2),
             (QStringList{"tbent=I", "dat_tkiad=-", "tkiadva=-", "lbent=I", "dat_lkiad=-",
                          "lkiadva=-", "tervkiad=" + k, terv ? "kiadni=N" : "kiadni=I"}));
    // Issued again and returned: refused while in.
    try {
        Kiadas::Visszavesz(*m_k, 1, 2, f);
        QFAIL("a return of a kind that is in was accepted");
    } catch (const KiadasElutasitva& h) {
        QCOMPARE(h.uzenet(), terv ? QStringLiteral("A tervrajz még nincs kiadva.")
                                  : QStringLiteral("A levelezés még nincs kiadva."));
    }
}

void TstKiadas::lekerdezesek() {
    // The statement texts as the office's other tools know them.
    QCOMPARE(Kiadas::NaploSql(),
             (QStringList{"SELECT", " tervkiad.*,", " terv.tervszam,", " terv.cim,",
                          " terv_sor.reszmuvelet", "FROM tervkiad",
                          " INNER JOIN terv ON (tervkiad.terv = terv.terv)",
                          " INNER JOIN terv_sor ON (tervkiad.terv = terv_sor.terv) AND "
                          "(tervkiad.sor = terv_sor.sor)",
                          "ORDER BY 1;"}));
    QCOMPARE(Kiadas::JeloltSorokSql(),
             (QStringList{"SELECT terv_sor.*", "FROM terv_sor",
                          "WHERE (terv=:pterv) AND (kiadni='I')", "ORDER BY sor;"}));
    QStringList sql;
    m_k->setFigyelo([&sql](const QString& s) { sql << s; });
    Kiadas::Cimzettek(*m_k);
    Kiadas::Engedelyezok(*m_k);
    m_k->setFigyelo({});
    QCOMPARE(sql, (QStringList{"SELECT DISTINCT kinek FROM tervkiad ORDER BY 1;",
                               "SELECT DISTINCT engedelyezo FROM tervkiad ORDER BY 1;"}));
}

void TstKiadas::megjegyzes_data() {
    QTest::addColumn<QString>("doboz");
    QTest::addColumn<QString>("tarolt");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("one line") << "a"
                              << "a\r\n";
    QTest::newRow("two lines") << "a\nb"
                               << "a\r\nb\r\n";
    QTest::newRow("closing break") << "a\n"
                                   << "a\r\n";
    QTest::newRow("empty line inside") << "a\n\nb"
                                       << "a\r\n\r\nb\r\n";
}

void TstKiadas::megjegyzes() {
    QFETCH(QString, doboz);
    QFETCH(QString, tarolt);
    QCOMPARE(Kiadas::Megjegyzes(doboz), tarolt);
}

void TstKiadas::levagottSzovegek() {
    const QString kinek = QStringLiteral("Árvíztűrő Tükörfúrógép Kft. 30"); // 30 characters
    QCOMPARE(kinek.size(), 30);
    const KiadasAdat a{kinek, QString(80, QLatin1Char('e')), QString(300, QLatin1Char('m'))};
    const int kulcs = Kiadas::Kiad(*m_k, 1, 1, KiadasFajta::Tervrajz, a);
    const QStringList n = NaploAdat(*m_k, kulcs);
    QCOMPARE(n.at(5), QStringLiteral("kinek=") + kinek.left(20));
    QCOMPARE(n.at(7), QStringLiteral("megjegyzes=") + QString(255, QLatin1Char('m')));
    QCOMPARE(n.at(8), QStringLiteral("engedelyezo=") + QString(75, QLatin1Char('e')));
    QCOMPARE(SorAdat(*m_k, 1, 1).at(2), QStringLiteral("tkiadva=") + kinek.left(20));

    // Characters outside the Basic Multilingual Plane count once and are
    // never split: an emoji as the 20th character stays whole, as the 21st
    // it goes whole.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    for (const auto& [adott, vart] :
         {std::pair{QString(19, QLatin1Char('a')) + emoji + QStringLiteral("b"),
                    QString(19, QLatin1Char('a')) + emoji},
          std::pair{QString(20, QLatin1Char('a')) + emoji, QString(20, QLatin1Char('a'))}}) {
        const int k = Kiadas::Kiad(*m_k, 1, 2, KiadasFajta::Levelezes,
                                   {adott, QString(74, QLatin1Char('e')) + emoji + emoji, {}});
        const QStringList sor = NaploAdat(*m_k, k);
        QCOMPARE(sor.at(5), QStringLiteral("kinek=") + vart);
        QCOMPARE(sor.at(8), QStringLiteral("engedelyezo=") + QString(74, QLatin1Char('e')) + emoji);
        Kiadas::Visszavesz(*m_k, 1, 2, KiadasFajta::Levelezes);
    }
}

void TstKiadas::mindketFajtaKint() {
    // The drawing set goes out first, the correspondence later: the line's
    // tervkiad names the later record. Each return stamps its own record.
    const int t = Kiadas::Kiad(*m_k, 1, 3, KiadasFajta::Tervrajz, Adat(QStringLiteral("Anna")));
    const int l = Kiadas::Kiad(*m_k, 1, 3, KiadasFajta::Levelezes, Adat(QStringLiteral("Béla")));
    QVERIFY(l > t);
    QCOMPARE(SorAdat(*m_k, 1, 3).at(6), QStringLiteral("tervkiad=%1").arg(l));
    QCOMPARE(Kiadas::Visszavesz(*m_k, 1, 3, KiadasFajta::Tervrajz), t);
    QCOMPARE(NaploAdat(*m_k, t).at(4), QStringLiteral("kint=N"));
    QCOMPARE(NaploAdat(*m_k, l).at(4), QStringLiteral("kint=I"));
    QCOMPARE(NaploAdat(*m_k, l).at(3), QStringLiteral("dat_vissza=-"));
    QCOMPARE(SorAdat(*m_k, 1, 3).mid(0, 6),
             (QStringList{"tbent=I", "dat_tkiad=-", "tkiadva=-", "lbent=N", "dat_lkiad=" + Ma,
                          "lkiadva=Béla"}));
    QCOMPARE(Kiadas::Visszavesz(*m_k, 1, 3, KiadasFajta::Levelezes), l);
    QCOMPARE(NaploAdat(*m_k, l).at(4), QStringLiteral("kint=N"));
    QCOMPARE(Teszt::Szam(*m_k, QStringLiteral("SELECT count(*) FROM tervkiad WHERE kint='I'")), 0);
}

void TstKiadas::visszavetelNyitottRekordNelkul() {
    // Out on the line, but the log has no open record of the kind (an older
    // closed one and an open one of the other kind): the line is reset and
    // no record changes.
    m_k->sql(QStringLiteral(
        "INSERT INTO tervkiad (tervkiad, terv, sor, dat_kiad, dat_vissza, kint, kinek, ezterv) "
        "VALUES (7, 1, 4, '2024-01-01', '2024-01-05', 'N', 'X', 'T'), "
        "(8, 1, 4, '2024-02-01', NULL, 'I', 'Y', 'L')"));
    m_k->sql(QStringLiteral("UPDATE terv_sor SET tbent='N', dat_tkiad='2024-03-01', tkiadva='Z', "
                            "tervkiad=8 WHERE terv=1 AND sor=4"));
    const QStringList elotte7 = NaploAdat(*m_k, 7), elotte8 = NaploAdat(*m_k, 8);
    QCOMPARE(Kiadas::Visszavesz(*m_k, 1, 4, KiadasFajta::Tervrajz), 0);
    QCOMPARE(NaploAdat(*m_k, 7), elotte7);
    QCOMPARE(NaploAdat(*m_k, 8), elotte8);
    QCOMPARE(SorAdat(*m_k, 1, 4).mid(0, 3), (QStringList{"tbent=I", "dat_tkiad=-", "tkiadva=-"}));
}

void TstKiadas::jelzoEgyebTartalom() {
    // Only 'N' refuses an issue and only 'I' a return; an empty flag passes.
    m_k->sql(QStringLiteral("UPDATE terv_sor SET tbent=NULL WHERE terv=1 AND sor=1"));
    const int kulcs = Kiadas::Kiad(*m_k, 1, 1, KiadasFajta::Tervrajz, Adat());
    QVERIFY(kulcs > 0);
    m_k->sql(QStringLiteral("UPDATE terv_sor SET tbent='' WHERE terv=1 AND sor=1"));
    QCOMPARE(Kiadas::Visszavesz(*m_k, 1, 1, KiadasFajta::Tervrajz), kulcs);
}

void TstKiadas::felbehagyottKiadasNincs_data() {
    QTest::addColumn<QString>("hibasLepes"); // the statement the engine refuses
    QTest::addColumn<bool>("kiadas");
    QTest::newRow("issue: the log record") << "INSERT ON tervkiad" << true;
    QTest::newRow("issue: the line's key") << "UPDATE OF tervkiad ON terv_sor" << true;
    QTest::newRow("return: stamping the record") << "UPDATE ON tervkiad" << false;
}

void TstKiadas::felbehagyottKiadasNincs() {
    QFETCH(QString, hibasLepes);
    QFETCH(bool, kiadas);
    const int elozo = kiadas ? 0 : Kiadas::Kiad(*m_k, 1, 2, KiadasFajta::Tervrajz, Adat());
    const QStringList sorElotte = SorAdat(*m_k, 1, 2);
    const int naploElotte = Teszt::Szam(*m_k, QStringLiteral("SELECT count(*) FROM tervkiad"));
    const QStringList rekordElotte = elozo ? NaploAdat(*m_k, elozo) : QStringList();
    Teszt::Tiltas tiltas(*m_k, hibasLepes, QStringLiteral("a lemez megtelt"));
    try {
        if (kiadas)
            Kiadas::Kiad(*m_k, 1, 2, KiadasFajta::Tervrajz, Adat());
        else
            Kiadas::Visszavesz(*m_k, 1, 2, KiadasFajta::Tervrajz);
        QFAIL("the failure was not reported");
    } catch (const AdatbazisHiba& h) {
        QVERIFY2(h.uzenet().contains(QStringLiteral("a lemez megtelt")), qPrintable(h.uzenet()));
    }
    // Nothing of it stored.
    QCOMPARE(SorAdat(*m_k, 1, 2), sorElotte);
    QCOMPARE(Teszt::Szam(*m_k, QStringLiteral("SELECT count(*) FROM tervkiad")), naploElotte);
    if (elozo)
        QCOMPARE(NaploAdat(*m_k, elozo), rekordElotte);
    // The connection is usable afterwards.
    tiltas.vege();
    if (kiadas)
        QVERIFY(Kiadas::Kiad(*m_k, 1, 2, KiadasFajta::Tervrajz, Adat()) > 0);
    else
        QCOMPARE(Kiadas::Visszavesz(*m_k, 1, 2, KiadasFajta::Tervrajz), elozo);
}

void TstKiadas::ujraEllenorzesKiadaskor() {
    // Another workstation issued the line after this one looked at it.
    Kapcsolat masik(QStringLiteral("masik"));
    masik.nyit(m_prog->forras());
    const int elso = Kiadas::Kiad(masik, 1, 1, KiadasFajta::Levelezes, Adat());
    try {
        Kiadas::Kiad(*m_k, 1, 1, KiadasFajta::Levelezes, Adat(QStringLiteral("Más")));
        QFAIL("the second issue was stored");
    } catch (const KiadasElutasitva& h) {
        QCOMPARE(h.uzenet(), QStringLiteral("A levelezés már kiadásra került."));
    }
    QCOMPARE(Teszt::Szam(*m_k, QStringLiteral("SELECT count(*) FROM tervkiad")), 1);
    QCOMPARE(SorAdat(*m_k, 1, 1).at(5), QStringLiteral("lkiadva=Nagy Péter"));
    QCOMPARE(SorAdat(*m_k, 1, 1).at(6), QStringLiteral("tervkiad=%1").arg(elso));
}

void TstKiadas::jeloles() {
    const auto kiadni = [this](int sor) { return SorAdat(*m_k, 1, sor).at(7); };
    Kiadas::JelolValt(*m_k, 1, 1);
    QCOMPARE(kiadni(1), QStringLiteral("kiadni=I"));
    Kiadas::JelolValt(*m_k, 1, 1);
    QCOMPARE(kiadni(1), QStringLiteral("kiadni=N"));
    // An empty mark counts as unmarked.
    m_k->sql(QStringLiteral("UPDATE terv_sor SET kiadni=NULL WHERE terv=1 AND sor=3"));
    Kiadas::JelolValt(*m_k, 1, 3);
    QCOMPARE(kiadni(3), QStringLiteral("kiadni=I"));
    // Correspondence out, drawing set in: allowed; drawing set out: refused.
    Kiadas::Kiad(*m_k, 1, 2, KiadasFajta::Levelezes, Adat());
    Kiadas::JelolValt(*m_k, 1, 2);
    QCOMPARE(kiadni(2), QStringLiteral("kiadni=I"));
    Kiadas::Kiad(*m_k, 1, 4, KiadasFajta::Tervrajz, Adat());
    try {
        Kiadas::JelolValt(*m_k, 1, 4);
        QFAIL("marked while out");
    } catch (const KiadasElutasitva& h) {
        QCOMPARE(h.uzenet(), QStringLiteral("A tervrajz már kiadásra került."));
    }
    QCOMPARE(kiadni(4), QStringLiteral("kiadni=N"));
}

void TstKiadas::valasztoListak() {
    QVERIFY(Kiadas::Cimzettek(*m_k).isEmpty());
    Kiadas::Kiad(*m_k, 1, 1, KiadasFajta::Tervrajz, {"Zoltán", "Éva", ""});
    Kiadas::Kiad(*m_k, 1, 2, KiadasFajta::Levelezes, {"Anna", "Béla", ""});
    Kiadas::Kiad(*m_k, 1, 3, KiadasFajta::Tervrajz, {"Anna", "", ""});
    QCOMPARE(Kiadas::Cimzettek(*m_k), (QStringList{"Anna", "Zoltán"}));
    QCOMPARE(Kiadas::Engedelyezok(*m_k).size(), 3); // the empty one too
    Tfrm_LevKiad d(*m_k, 1, 4, KiadasFajta::Levelezes);
    for (KiadasFajta f : {KiadasFajta::Tervrajz, KiadasFajta::Levelezes}) {
        QComboBox* c = d.lap(f).kinek;
        QStringList elemek;
        for (int i = 0; i < c->count(); ++i)
            elemek << c->itemText(i);
        QCOMPARE(elemek, (QStringList{"Anna", "Zoltán"}));
        QCOMPARE(d.lap(f).engedelyezo->count(), 3);
    }
}

void TstKiadas::dialogusBezarKiadNelkul() {
    Tfrm_LevKiad d(*m_k, 1, 2, KiadasFajta::Tervrajz);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(d.windowTitle(), QStringLiteral("Tervrajz/Levelezés kiadás"));
    // One tab: the drawing set's, showing the line as it will be.
    QVERIFY(d.PageControl->isTabVisible(0));
    QVERIFY(!d.PageControl->isTabVisible(1));
    QCOMPARE(d.PageControl->tabText(0), QStringLiteral("Tervrajz"));
    const Tfrm_LevKiad::Lap& l = d.lap(KiadasFajta::Tervrajz);
    QCOMPARE(l.sor->text(), QStringLiteral("02"));
    QVERIFY(l.sor->font().bold());
    QCOMPARE(l.reszmuvelet->text(), QStringLiteral("Részművelet 2"));
    QVERIFY(!l.bent->isChecked());
    QCOMPARE(l.kiadva->text(), QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    QVERIFY(l.reszmuvelet->isReadOnly());
    QVERIFY(!l.nyomtat->isEnabled());
    QVERIFY(l.kiad->isEnabled());
    // Tab order: recipient, authoriser, note, Kiad, Nyomtat, Bezár.
    QTRY_VERIFY(l.kinek->hasFocus());
    // The focus colour on the box being edited, the window colour elsewhere.
    QCOMPARE(l.kinek->lineEdit()->palette().color(QPalette::Base), Parbeszed::FokuszSzin);
    QVERIFY(l.engedelyezo->lineEdit()->palette().color(QPalette::Base) != Parbeszed::FokuszSzin);
    QTest::keyClicks(l.kinek->lineEdit(), QStringLiteral("Valaki"));
    QTest::keyClick(l.kinek->lineEdit(), Qt::Key_Return);
    QTRY_VERIFY(l.engedelyezo->hasFocus());
    QTest::keyClick(l.engedelyezo->lineEdit(), Qt::Key_Return);
    QTRY_VERIFY(l.megjegyzes->hasFocus());
    // Enter in the note is a new line.
    QTest::keyClicks(l.megjegyzes, QStringLiteral("egy"));
    QTest::keyClick(l.megjegyzes, Qt::Key_Return);
    QVERIFY(l.megjegyzes->hasFocus());
    QCOMPARE(l.megjegyzes->toPlainText(), QStringLiteral("egy\n"));
    QTest::keyClick(l.megjegyzes, Qt::Key_Tab);
    QTRY_VERIFY(l.kiad->hasFocus());
    QTest::mouseClick(l.bezar, Qt::LeftButton);
    QVERIFY(!d.isVisible());
    // Nothing stored.
    QCOMPARE(SorAdat(*m_k, 1, 2),
             (QStringList{"tbent=I", "dat_tkiad=-", "tkiadva=-", "lbent=I", "dat_lkiad=-",
                          "lkiadva=-", "tervkiad=-", "kiadni=N"}));
    QCOMPARE(Teszt::Szam(*m_k, QStringLiteral("SELECT count(*) FROM tervkiad")), 0);
}

void TstKiadas::dialogusKiadUtan() {
    Tfrm_LevKiad d(*m_k, 3, 1, KiadasFajta::Levelezes);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QVERIFY(d.PageControl->isTabVisible(1));
    QVERIFY(!d.PageControl->isTabVisible(0));
    const Tfrm_LevKiad::Lap& l = d.lap(KiadasFajta::Levelezes);
    QCOMPARE(l.bent->text(), QStringLiteral("ti. bent"));
    l.kinek->setEditText(QStringLiteral("Szabó Éva"));
    l.engedelyezo->setEditText(QStringLiteral("Igazgató"));
    l.megjegyzes->setPlainText(QStringLiteral("első\nmásodik"));
    QTest::mouseClick(l.kiad, Qt::LeftButton);
    QVERIFY(!l.kiad->isEnabled());
    QVERIFY(l.nyomtat->isEnabled());
    QVERIFY(d.kulcs() > 0);
    QCOMPARE(NaploAdat(*m_k, d.kulcs()),
             (QStringList{"terv=3", "sor=1", "dat_kiad=" + Ma, "dat_vissza=-", "kint=I",
                          "kinek=Szabó Éva", "ezterv=L", "megjegyzes=első\r\nmásodik\r\n",
                          "engedelyezo=Igazgató"}));
    // A recipient typed after "Kiad" is not stored.
    l.kinek->setEditText(QStringLiteral("Utólag"));
    QTest::mouseClick(l.nyomtat, Qt::LeftButton);
    QTest::mouseClick(l.nyomtat, Qt::LeftButton);
    QCOMPARE(m_riportok.size(), 2);
    QCOMPARE(m_riportok.first().lapErtekek(m_riportok.first().tordel(), 0).value(0),
             QStringLiteral("%1").arg(d.kulcs(), 5, 10, QLatin1Char('0')));
    d.reject();
    QCOMPARE(SorAdat(*m_k, 3, 1).at(5), QStringLiteral("lkiadva=Szabó Éva"));
    QCOMPARE(Teszt::Szam(*m_k, QStringLiteral("SELECT count(*) FROM tervkiad")), 1);
}

void TstKiadas::dialogusMasikGepKiadta() {
    Tfrm_LevKiad d(*m_k, 1, 1, KiadasFajta::Tervrajz);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    {
        Kapcsolat masik(QStringLiteral("masik"));
        masik.nyit(m_prog->forras());
        Kiadas::Kiad(masik, 1, 1, KiadasFajta::Tervrajz, Adat(QStringLiteral("Elsőként")));
    }
    UzenetTeszt::valasz(true);
    QTest::mouseClick(d.lap(KiadasFajta::Tervrajz).kiad, Qt::LeftButton);
    QCOMPARE(UzenetTeszt::ablakok().size(), 1);
    QCOMPARE(UzenetTeszt::ablakok().first().szoveg,
             QStringLiteral("A tervrajz már kiadásra került."));
    QVERIFY(d.isVisible());
    QCOMPARE(d.kulcs(), 0);
    QVERIFY(!d.lap(KiadasFajta::Tervrajz).nyomtat->isEnabled());
    QCOMPARE(Teszt::Szam(*m_k, QStringLiteral("SELECT count(*) FROM tervkiad")), 1);
    QCOMPARE(SorAdat(*m_k, 1, 1).at(2), QStringLiteral("tkiadva=Elsőként"));
}

void TstKiadas::foablakAkciok() {
    m_k.reset();
    std::unique_ptr<Tfrm_Main> w = m_prog->foAblak();
    QVERIFY(w);
    Kapcsolat& k = w->Db1();
    QVERIFY(w->TervKeres(1));
    QCOMPARE(w->TblSor->rowCount(), 4);
    w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(1, 1)); // line 2
    QCOMPARE(w->AktualisSor(), 1);
    QCOMPARE(w->Akcio(QStringLiteral("aTervKiad"))->shortcut(), QKeySequence(Qt::Key_F8));

    // The drawing issue marks the line before the dialog opens; closing the
    // dialog without "Kiad" leaves it marked.
    QString kiadniDialogAlatt;
    auto bezarva = DialogusAlatt([&](Tfrm_LevKiad*) { kiadniDialogAlatt = SorAdat(k, 1, 2).at(7); },
                                 Teszt::Nyitva::Megsem);
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aTervKiad")));
    QCOMPARE(kiadniDialogAlatt, QStringLiteral("kiadni=I"));
    QCOMPARE(SorAdat(k, 1, 2).at(7), QStringLiteral("kiadni=I"));
    QCOMPARE(SorAdat(k, 1, 2).at(0), QStringLiteral("tbent=I"));

    // Issue through the dialog: the line grid shows it at once.
    auto kiadva = DialogusAlatt(
        [](Tfrm_LevKiad* d) {
            const Tfrm_LevKiad::Lap& l = d->lap(KiadasFajta::Tervrajz);
            l.kinek->setEditText(QStringLiteral("Kiss Ádám"));
            l.kiad->click();
        },
        Teszt::Nyitva::Megsem);
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aTervKiad")));
    QCOMPARE(w->AktualisSor(), 1);
    QCOMPARE(w->TblSor->ertek(1, QStringLiteral("tkiadva")).toString(),
             QStringLiteral("Kiss Ádám"));
    QCOMPARE(SorAdat(k, 1, 2).at(7), QStringLiteral("kiadni=N"));

    // Issued again: refused at once, no dialog.
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aTervKiad")));
    QCOMPARE(UzenetTeszt::ablakok().last().szoveg,
             QStringLiteral("A tervrajz már kiadásra került."));

    // Return: "no" changes nothing, "yes" returns.
    UzenetTeszt::valasz(false);
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aTervVissza")));
    QCOMPARE(UzenetTeszt::ablakok().last().szoveg,
             QStringLiteral("Valóban visszaérkezett a tervrajz?"));
    QCOMPARE(UzenetTeszt::ablakok().last().cim, QStringLiteral("Megerősítés"));
    QCOMPARE(SorAdat(k, 1, 2).at(0), QStringLiteral("tbent=N"));
    UzenetTeszt::valasz(true);
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aTervVissza")));
    QCOMPARE(SorAdat(k, 1, 2).at(0), QStringLiteral("tbent=I"));
    QVERIFY(w->TblSor->ertek(1, QStringLiteral("tkiadva")).isNull());

    // Correspondence: not out yet; the mark is left alone by its issue.
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aLevVissza")));
    QCOMPARE(UzenetTeszt::ablakok().last().szoveg, QStringLiteral("A levelezés még nincs kiadva."));
    auto levelezes =
        DialogusAlatt([](Tfrm_LevKiad* d) { d->lap(KiadasFajta::Levelezes).kiad->click(); },
                      Teszt::Nyitva::Megsem);
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aLevKiad")));
    QCOMPARE(SorAdat(k, 1, 2).at(3), QStringLiteral("lbent=N"));
    QCOMPARE(SorAdat(k, 1, 2).at(7), QStringLiteral("kiadni=N"));
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aLevKiad")));
    QCOMPARE(UzenetTeszt::ablakok().last().szoveg,
             QStringLiteral("A levelezés már kiadásra került."));

    // The mark toggles from the window.
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aKiadJelol")));
    QCOMPARE(SorAdat(k, 1, 2).at(7), QStringLiteral("kiadni=I"));
    QCOMPARE(w->TblSor->ertek(1, QStringLiteral("kiadni")).toString(), QStringLiteral("I"));
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aKiadJelol")));
    QCOMPARE(SorAdat(k, 1, 2).at(7), QStringLiteral("kiadni=N"));
}

void TstKiadas::sorNelkuliTerv_data() {
    QTest::addColumn<QString>("akcio");
    for (const char* a : {"aTervKiad", "aTervVissza", "aLevKiad", "aLevVissza", "aKiadJelol"})
        QTest::newRow(a) << a;
}

void TstKiadas::sorNelkuliTerv() {
    QFETCH(QString, akcio);
    m_k.reset();
    std::unique_ptr<Tfrm_Main> w = m_prog->foAblak();
    QVERIFY(w);
    QVERIFY(w->TervKeres(2));
    QCOMPARE(w->TblSor->rowCount(), 0);
    const int sorok = Teszt::Szam(w->Db1(), QStringLiteral("SELECT count(*) FROM terv_sor"));
    QVERIFY(Teszt::Indit(*w, akcio));
    QCOMPARE(UzenetTeszt::ablakok().size(), 1);
    QCOMPARE(UzenetTeszt::ablakok().first().szoveg,
             QStringLiteral("A tervnek nincs kiválasztott sora."));
    QCOMPARE(Teszt::Szam(w->Db1(), QStringLiteral("SELECT count(*) FROM terv_sor")), sorok);
    QCOMPARE(Teszt::Szam(w->Db1(), QStringLiteral("SELECT count(*) FROM tervkiad")), 0);
}

void TstKiadas::csoportKiadas() {
    for (int sor : {1, 2, 4})
        Kiadas::JelolValt(*m_k, 1, sor);
    m_k->sql(QStringLiteral("UPDATE terv_sor SET kiadni='I' WHERE terv=3")); // another plan
    const QStringList harmadik = SorAdat(*m_k, 1, 3);
    Tfrm_CsopKiad d(*m_k, 1);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(d.windowTitle(), QStringLiteral("Több tétel kiadása"));
    QTRY_VERIFY(d.cbEngedelyezo->lineEdit()->hasFocus() || d.cbEngedelyezo->hasFocus());
    QCOMPARE(d.lstSorok->rowCount(), 3);
    QStringList lista;
    for (int r = 0; r < 3; ++r)
        lista << d.lstSorok->item(r, 0)->text() + QLatin1Char('/') + d.lstSorok->item(r, 2)->text();
    QCOMPARE(lista, (QStringList{"1/R-1", "2/R-2", "4/R-4"}));
    QVERIFY(!d.btnNyomtat->isEnabled());
    const QString kinek = QStringLiteral("Tervező Iroda Budapest Kft. 30");
    d.cbKinek->setEditText(kinek);
    d.cbEngedelyezo->setEditText(QStringLiteral("Igazgató"));
    d.memMegjegyzes->setPlainText(QStringLiteral("három sor"));
    QTest::mouseClick(d.btnKiad, Qt::LeftButton);
    QVERIFY(!d.btnKiad->isEnabled());
    QVERIFY(d.btnNyomtat->isEnabled());
    QSqlQuery q = m_k->sql(QStringLiteral("SELECT tervkiad, sor FROM tervkiad ORDER BY tervkiad"));
    QList<int> kulcsok, sorok;
    while (q.next()) {
        kulcsok << q.value(0).toInt();
        sorok << q.value(1).toInt();
    }
    QCOMPARE(sorok, (QList<int>{1, 2, 4}));
    QCOMPARE(d.kulcs(), kulcsok.first());
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(NaploAdat(*m_k, kulcsok.at(i)),
                 (QStringList{"terv=1", QStringLiteral("sor=%1").arg(sorok.at(i)), "dat_kiad=" + Ma,
                              "dat_vissza=-", "kint=I", "kinek=" + kinek.left(20), "ezterv=T",
                              "megjegyzes=három sor\r\n", "engedelyezo=Igazgató"}));
        QCOMPARE(SorAdat(*m_k, 1, sorok.at(i)),
                 (QStringList{"tbent=N", "dat_tkiad=" + Ma, "tkiadva=" + kinek.left(20), "lbent=I",
                              "dat_lkiad=-", "lkiadva=-",
                              QStringLiteral("tervkiad=%1").arg(kulcsok.at(i)), "kiadni=N"}));
    }
    QCOMPARE(SorAdat(*m_k, 1, 3), harmadik);
    QCOMPARE(SorAdat(*m_k, 3, 1).at(0), QStringLiteral("tbent=I"));
    // The sheet of the group: one group, three lines.
    QTest::mouseClick(d.btnNyomtat, Qt::LeftButton);
    QCOMPARE(m_riportok.size(), 1);
    QCOMPARE(m_riportok.first().torzs.size(), 5);
}

void TstKiadas::csoportKiadasSemmitNemAdKi() {
    // Nothing marked: "Kiad" issues nothing and there is nothing to print.
    {
        Tfrm_CsopKiad d(*m_k, 1);
        QCOMPARE(d.lstSorok->rowCount(), 0);
        d.btnKiad->click();
        QCOMPARE(d.kulcs(), 0);
        QVERIFY(!d.btnNyomtat->isEnabled());
    }
    // A marked line whose drawing set is already out is passed over.
    const int kint = Kiadas::Kiad(*m_k, 1, 2, KiadasFajta::Tervrajz, Adat());
    m_k->sql(QStringLiteral("UPDATE terv_sor SET kiadni='I' WHERE terv=1 AND sor IN (2, 3)"));
    Tfrm_CsopKiad d(*m_k, 1);
    QCOMPARE(d.lstSorok->rowCount(), 2);
    d.btnKiad->click();
    QCOMPARE(Teszt::Szam(*m_k, QStringLiteral("SELECT count(*) FROM tervkiad")), 2);
    QCOMPARE(SorAdat(*m_k, 1, 2).at(6), QStringLiteral("tervkiad=%1").arg(kint));
    QCOMPARE(Teszt::Szam(
                 *m_k, QStringLiteral("SELECT sor FROM tervkiad WHERE tervkiad=%1").arg(d.kulcs())),
             3);
    QVERIFY(d.btnNyomtat->isEnabled());
}

void TstKiadas::csoportFoablakbol() {
    m_k.reset();
    std::unique_ptr<Tfrm_Main> w = m_prog->foAblak();
    QVERIFY(w);
    QVERIFY(w->TervKeres(1));
    w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(0, 1));
    QCOMPARE(w->Akcio(QStringLiteral("aTervKiadOsszes"))->shortcut(),
             QKeySequence(Qt::SHIFT | Qt::Key_F8));
    // A line marked by a single issue dialog closed without "Kiad" is issued
    // by the next group issue.
    auto bezarva = DialogusAlatt([](Tfrm_LevKiad*) {}, Teszt::Nyitva::Megsem);
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aTervKiad")));
    auto csoport = Teszt::Modalisban<Tfrm_CsopKiad>([](Tfrm_CsopKiad* d) {
        QCOMPARE(d->lstSorok->rowCount(), 1);
        d->cbKinek->setEditText(QStringLiteral("Csoport"));
        d->btnKiad->click();
        d->reject();
    });
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aTervKiadOsszes")));
    QCOMPARE(SorAdat(w->Db1(), 1, 1).mid(0, 3),
             (QStringList{"tbent=N", "dat_tkiad=" + Ma, "tkiadva=Csoport"}));
    QCOMPARE(w->TblSor->ertek(0, QStringLiteral("tkiadva")).toString(), QStringLiteral("Csoport"));
    // Afterwards the line grid stands on the plan's last line.
    QCOMPARE(w->AktualisSor(), 3);
}

void TstKiadas::ketMunkaallomas() {
    // Two workstations issue and return the drawing sets and correspondence
    // of the same four lines at the same time.
    const int korok = 300;
    QProcess a, b;
    for (auto [p, mag] : {std::pair{&a, "11"}, std::pair{&b, "22"}})
        p->start(Teszt::TesztProgram(QStringLiteral("helper_kiado")),
                 {m_prog->adatMappa(), QStringLiteral("1"), QStringLiteral("4"),
                  QString::number(korok), QLatin1String(mag), m_prog->forras().szerver});
    QVERIFY(a.waitForFinished(240000));
    QVERIFY(b.waitForFinished(240000));
    QCOMPARE(a.exitCode(), 0);
    QCOMPARE(b.exitCode(), 0);
    int kiadva = 0, vissza = 0, elutasitva = 0;
    for (QProcess* p : {&a, &b}) {
        const QStringList s =
            QString::fromLatin1(p->readAllStandardOutput()).split(QLatin1Char(' '));
        QCOMPARE(s.size(), 3);
        kiadva += s.at(0).toInt();
        vissza += s.at(1).toInt();
        elutasitva += s.at(2).trimmed().toInt();
    }
    QCOMPARE(kiadva + vissza + elutasitva, 2 * korok);
    QVERIFY(kiadva > 20);
    // Every issue is one record; every return stamped exactly one.
    QCOMPARE(Teszt::Szam(*m_k, QStringLiteral("SELECT count(*) FROM tervkiad")), kiadva);
    QCOMPARE(Teszt::Szam(*m_k, QStringLiteral("SELECT count(DISTINCT tervkiad) FROM tervkiad")),
             kiadva);
    QCOMPARE(Teszt::Szam(*m_k, QStringLiteral("SELECT count(*) FROM tervkiad WHERE kint='N'")),
             vissza);
    // Each kind of each line is out exactly when one open record of it exists,
    // and the line names that record's recipient.
    for (int sor = 1; sor <= 4; ++sor)
        for (KiadasFajta f : {KiadasFajta::Tervrajz, KiadasFajta::Levelezes}) {
            const KiadasMezok& m = Mezok(f);
            QSqlQuery q = m_k->sql(QStringLiteral("SELECT %1, %2 FROM terv_sor WHERE terv=1 AND "
                                                  "sor=%3")
                                       .arg(m.bent, m.kinel)
                                       .arg(sor));
            QVERIFY(q.next());
            const bool kint = q.value(0).toString() == QLatin1String("N");
            QSqlQuery n = m_k->sql(QStringLiteral("SELECT count(*), max(kinek) FROM tervkiad "
                                                  "WHERE terv=1 AND sor=%1 AND ezterv='%2' AND "
                                                  "kint='I'")
                                       .arg(sor)
                                       .arg(m.ezterv));
            QVERIFY(n.next());
            QCOMPARE(n.value(0).toInt(), kint ? 1 : 0);
            if (kint)
                QCOMPARE(q.value(1).toString(), n.value(1).toString());
        }
}

void TstKiadas::kivetelezesiLapEgyTetel() {
    m_k->sql(QStringLiteral("DELETE FROM tulajdonos"));
    m_k->kulcsSzamlalo(QStringLiteral("tervkiad"), 124);
    const int kulcs = Kiadas::Kiad(*m_k, 1, 3, KiadasFajta::Tervrajz,
                                   {"Nagy Péter", "Kovács főmérnök", "első sor\r\nmásodik\r\n"});
    QCOMPARE(kulcs, 125);
    const QDateTime ido(QDate(2025, 1, 2), QTime(10, 0));
    const Riport::Dokumentum d = TrptKiadas::Lap(
        *m_k, {kulcs, kulcs}, Oldalkeret::Tulajdonos{"Iroda", "Pécs", "Fő u. 1.", "1"}, ido);
    QCOMPARE(d.azonosito, QStringLiteral("qrLista"));
    QCOMPARE(d.cim, QStringLiteral("Lista nyomtatás"));
    // Group header, one detail, group footer.
    QCOMPARE(d.torzs.size(), 3);
    QCOMPARE(d.torzs.at(0).fajta, Riport::SavFajta::CsoportFej);
    QCOMPARE(d.torzs.at(1).fajta, Riport::SavFajta::Reszlet);
    QCOMPARE(d.torzs.at(2).fajta, Riport::SavFajta::CsoportLab);
    const auto szovegek = [](const Riport::Sav& s) {
        QStringList l;
        for (const Riport::Elem& e : s.elemek)
            if (e.fajta == Riport::ElemFajta::Szoveg)
                l << Riport::ElemSzoveg(e, s.ertekek);
        return l;
    };
    const QString datum = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    QCOMPARE(szovegek(d.torzs.at(0)),
             (QStringList{"tervet igénylő", "Nagy Péter", "engedélyező", "Kovács főmérnök",
                          "tervszám", "T-01", "tárgy", "Óvoda"}));
    QCOMPARE(szovegek(d.torzs.at(1)),
             (QStringList{"részművelet", "03", "Részművelet 3", "rajzszám", "R-3"}));
    QCOMPARE(szovegek(d.torzs.at(2)), (QStringList{"tervdokumentáció azonosítása", "megjegyzés",
                                                   "első sor\r\nmásodik\r\n", "dátum", datum}));
    const QList<Riport::Lap> lapok = d.tordel();
    QCOMPARE(lapok.size(), 1);
    QCOMPARE(d.lapErtekek(lapok, 0).mid(0, 2), (QStringList{"00125", datum}));
    // Band heights and the page header's and footer's fixed parts.
    QCOMPARE(d.fejlec.magassag, 23.5);
    QCOMPARE(d.torzs.at(0).magassag, 22.5);
    QCOMPARE(d.torzs.at(1).magassag, 11.9);
    QCOMPARE(d.torzs.at(2).magassag, 67.5);
    QCOMPARE(d.lablec.magassag, 74.1);
    // The band is a copy made by at(): kept while the pointer into it is.
    const Riport::Sav csoportLab = d.torzs.at(2);
    const Riport::Elem* jegyzet = nullptr;
    for (const Riport::Elem& e : csoportLab.elemek)
        if (e.mezo >= 0 && e.fent == 25.1)
            jegyzet = &e;
    QVERIFY(jegyzet && jegyzet->tordel);
    QCOMPARE(jegyzet->mag, 29.4);
    QCOMPARE(jegyzet->szel, 143.2);
    const QStringList lab = szovegek(d.lablec);
    for (const char* s : {"Kiadás", "Visszavételezés", "Engedélyező", "Pelvanos", "Átadó",
                          "Visszavét dátuma: 200...........................", "qrLista",
                          "Lista nyomtatás", "Pelvano"})
        QVERIFY2(lab.contains(QString::fromUtf8(s)), s);
    int keretek = 0;
    for (const Riport::Elem& e : d.lablec.elemek)
        if (e.fajta == Riport::ElemFajta::Keret) {
            ++keretek;
            QCOMPARE(e.fent, 1.3);
            QCOMPARE(e.mag, 53.2);
        }
    QCOMPARE(keretek, 2);
}

void TstKiadas::kivetelezesiLapCsoportok() {
    // A group issue of lines 1, 2 and 4 of plan 1, then a record of plan 3
    // written after it, and a record whose line was deleted.
    int elso = 0;
    for (int sor : {1, 2, 4}) {
        const int k = Kiadas::Kiad(*m_k, 1, sor, KiadasFajta::Tervrajz, Adat());
        if (!elso)
            elso = k;
    }
    Kiadas::Kiad(*m_k, 3, 1, KiadasFajta::Levelezes, Adat(QStringLiteral("Más")));
    Kiadas::Kiad(*m_k, 1, 3, KiadasFajta::Tervrajz, Adat());
    m_k->sql(QStringLiteral("DELETE FROM terv_sor WHERE terv=1 AND sor=3"));
    const Riport::Dokumentum d = TrptKiadas::Lap(*m_k, {elso, elso}, {});
    QStringList vaz;
    for (const Riport::Sav& s : d.torzs)
        vaz << QString::number(int(s.fajta)) + QLatin1Char(':') +
                   (s.ertekek.size() > 6 ? s.ertekek.at(6) : QString());
    const auto f = QString::number(int(Riport::SavFajta::CsoportFej));
    const auto r = QString::number(int(Riport::SavFajta::Reszlet));
    const auto l = QString::number(int(Riport::SavFajta::CsoportLab));
    QCOMPARE(vaz, (QStringList{f + ":01", r + ":01", r + ":02", r + ":04", l + ":04", f + ":01",
                               r + ":01", l + ":01"}));
    QCOMPARE(d.torzs.at(5).ertekek.at(4), QStringLiteral("T-03"));
    // From a key past the log's end: no record, still one page.
    const Riport::Dokumentum ures = TrptKiadas::Lap(*m_k, {100000, 100000}, {});
    QVERIFY(ures.torzs.isEmpty());
    QCOMPARE(ures.tordel().size(), 1);
}

void TstKiadas::kivetelezesiLapPdf() {
    const int kulcs = Kiadas::Kiad(*m_k, 1, 2, KiadasFajta::Tervrajz,
                                   {"Nagy Péter", "Kovács főmérnök", "Vissza péntekig.\r\n"});
    const Riport::Dokumentum d =
        TrptKiadas::Lap(*m_k, {kulcs, kulcs}, Oldalkeret::TulajdonosOlvas(*m_k));
    QTemporaryDir dir;
    const QString fajl = dir.filePath(QStringLiteral("lap.pdf"));
    QVERIFY(RiportKimenet::PdfIr(d, fajl));
    if (Teszt::EszkozHianyzik(QStringLiteral("pdftotext")))
        return;
    const QString t = Teszt::PdfSzoveg(fajl);
    for (const QString& s :
         {QStringLiteral("Tervkivételezési lap"),
          QStringLiteral("%1").arg(kulcs, 5, 10, QLatin1Char('0')),
          QStringLiteral("tervet igénylő"), QStringLiteral("Nagy Péter"), QStringLiteral("T-01"),
          QStringLiteral("Óvoda"), QStringLiteral("Részművelet 2"),
          QStringLiteral("Vissza péntekig."), QStringLiteral("Pelvanos aláírása"),
          QStringLiteral("Visszavételezés"), QStringLiteral("Átadó"), QStringLiteral("qrLista"),
          QStringLiteral("oldal: 1")})
        QVERIFY2(t.contains(s), qPrintable(s + QLatin1Char('\n') + t));
}

namespace {
// The log of the browser and report tests: drawing sets of lines 1 (issued
// without a revision and returned) and 2 (out at revision B, the line at C
// since), correspondence of line 3 (out), and a drawing set of plan 3's line
// that is then deleted, and one of a plan that is gone. Returns the keys.
QList<int> Naplo(Kapcsolat& k) {
    QList<int> kulcsok;
    kulcsok << Kiadas::Kiad(k, 1, 1, KiadasFajta::Tervrajz, {"Anna", "", "első\r\n"});
    Kiadas::Visszavesz(k, 1, 1, KiadasFajta::Tervrajz);
    RevizioAd(k, 1, {2, 3}, QStringLiteral("B"));
    kulcsok << Kiadas::Kiad(k, 1, 2, KiadasFajta::Tervrajz, {"Béla", "", "második\r\n"});
    RevizioAd(k, 1, {2}, QStringLiteral("C"));
    kulcsok << Kiadas::Kiad(k, 1, 3, KiadasFajta::Levelezes, {"Cecil", "", ""});
    kulcsok << Kiadas::Kiad(k, 3, 1, KiadasFajta::Tervrajz, {"Dénes", "", ""});
    k.sql(QStringLiteral("DELETE FROM terv_sor WHERE terv=3"));
    // A line and its issue whose plan is gone.
    k.sql(QStringLiteral("INSERT INTO terv_sor (terv, sor, reszmuvelet) VALUES (99, 1, 'árva')"));
    k.sql(QStringLiteral("INSERT INTO tervkiad (terv, sor, dat_kiad, kint, kinek, ezterv) VALUES "
                         "(99, 1, '2024-01-01', 'I', 'Árva', 'T')"));
    return kulcsok;
}

QStringList Oszlop(QAbstractItemModel* m, int oszlop) {
    QStringList l;
    for (int r = 0; r < m->rowCount(); ++r)
        l << m->index(r, oszlop).data().toString();
    return l;
}

// Answers the next output choice with the option; the export dialog that
// may follow writes `fajl`.
[[nodiscard]] Teszt::KimenetValasztas Kimenet(int opcio, const QString& fajl = QString(),
                                              QString* javasolt = nullptr) {
    return Teszt::Kimenet(opcio, [=](Tfrm_Hatarolt* h) {
        auto* e = h->findChild<QLineEdit*>(QStringLiteral("edtFilenev"));
        if (javasolt)
            *javasolt = e->text();
        e->setText(fajl);
        h->exportIndit();
        h->reject();
    });
}
} // namespace

void TstKiadas::bongeszoLetezoSorai_data() {
    QTest::addColumn<int>("tavoliTerv"); // a plan key far from the others (0: none)
    QTest::newRow("keys close together") << 0;
    QTest::newRow("a key far away") << 2000000000;
}

void TstKiadas::bongeszoLetezoSorai() {
    // The browser lists a record exactly when its plan and its line exist,
    // whatever the keys and line numbers: low and high line numbers, one
    // below zero, a missing line beside existing ones, a missing plan.
    QFETCH(int, tavoliTerv);
    QList<int> tervek{1000, 1001, 1003};
    if (tavoliTerv)
        tervek << tavoliTerv;
    for (int t : tervek)
        m_k->sql(QStringLiteral("INSERT INTO terv (Terv, Tervszam, szur) VALUES (%1, 'K-%1', 'N')")
                     .arg(t));
    const QList<int> sorok{0, 1, 62, 63, 64, 1000, -1};
    for (int t : tervek)
        for (int s : sorok)
            if (!(t == 1001 && s == 62))
                m_k->sql(QStringLiteral("INSERT INTO terv_sor (terv, sor, reszmuvelet) VALUES "
                                        "(%1, %2, 'r')")
                             .arg(t)
                             .arg(s));
    m_k->sql(QStringLiteral("INSERT INTO terv_sor (terv, sor, reszmuvelet) VALUES (1002, 1, 'r')"));
    for (int t : tervek + QList<int>{1002, 999, 1004})
        for (int s : sorok + QList<int>{2, 61, 65})
            m_k->sql(QStringLiteral("INSERT INTO tervkiad (terv, sor, dat_kiad, kint, kinek, "
                                    "ezterv) VALUES (%1, %2, '2024-01-01', 'I', 'x', 'T')")
                         .arg(t)
                         .arg(s));
    QSqlQuery q = m_k->sql(QStringLiteral(
        "SELECT tervkiad FROM tervkiad k WHERE ezterv='T' AND EXISTS (SELECT 1 FROM terv WHERE "
        "terv=k.terv) AND EXISTS (SELECT 1 FROM terv_sor s WHERE s.terv=k.terv AND s.sor=k.sor) "
        "ORDER BY tervkiad"));
    QList<int> vart;
    while (q.next())
        vart << q.value(0).toInt();
    QCOMPARE(vart.size(), tervek.size() * sorok.size() - 1);
    KiadasNaploModell m(*m_k);
    m.nyit(QLatin1Char('T'));
    QList<int> kapott;
    for (int r = 0; r < m.rowCount(); ++r)
        kapott << m.ertek(r, QStringLiteral("tervkiad")).toInt();
    QCOMPARE(kapott, vart);
}

void TstKiadas::kintlevosegek() {
    // Nothing out: no holder.
    const QDate ma(2026, 12, 11);
    QVERIFY(Kintlevosegek::Olvas(*m_k, ma, 30).isEmpty());
    // A holder with both kinds out, holders whose names order the Hungarian
    // way (c before cs), the threshold's edge (30 days: not yet overdue, 31:
    // overdue), and an item issued and taken back (not listed).
    Kiadas::Kiad(*m_k, 1, 1, KiadasFajta::Tervrajz, {"Csaba Ádám", "Főmérnök", ""},
                 ma.addDays(-30));
    Kiadas::Kiad(*m_k, 1, 2, KiadasFajta::Tervrajz, {"Cukor Dénes", "Igazgató", ""},
                 ma.addDays(-31));
    Kiadas::Kiad(*m_k, 1, 2, KiadasFajta::Levelezes, {"Csaba Ádám", "Igazgató", ""},
                 ma.addDays(-2));
    Kiadas::Kiad(*m_k, 3, 1, KiadasFajta::Levelezes, {"Ábel Béla", "", ""}, ma);
    Kiadas::Kiad(*m_k, 1, 3, KiadasFajta::Tervrajz, {"Zoltán", "", ""}, ma.addDays(-90));
    Kiadas::Visszavesz(*m_k, 1, 3, KiadasFajta::Tervrajz, ma.addDays(-80));
    const QList<Kintlevosegek::Birtokos> l = Kintlevosegek::Olvas(*m_k, ma, 30);
    QStringList nevek;
    for (const Kintlevosegek::Birtokos& b : l)
        nevek << b.nev;
    QCOMPARE(nevek, (QStringList{"Ábel Béla", "Cukor Dénes", "Csaba Ádám"}));
    const Kintlevosegek::Birtokos& csaba = l.at(2);
    QCOMPARE(csaba.tetelek.size(), 2);
    QCOMPARE(csaba.leghosszabb, 30);
    const Kintlevosegek::Tetel& rajz = csaba.tetelek.at(0); // the longest out first
    QCOMPARE(rajz.fajtaNev(), QStringLiteral("tervrajz"));
    QCOMPARE(rajz.tervszam, QStringLiteral("T-01"));
    QCOMPARE(rajz.targy, QStringLiteral("Óvoda"));
    QCOMPARE(rajz.sor, 1);
    QCOMPARE(rajz.reszmuvelet, QStringLiteral("Részművelet 1"));
    QCOMPARE(rajz.kiadva, ma.addDays(-30));
    QCOMPARE(rajz.engedelyezo, QStringLiteral("Főmérnök"));
    QCOMPARE(rajz.napok, 30);
    QVERIFY(!rajz.lejart);
    const Kintlevosegek::Tetel& level = csaba.tetelek.at(1);
    QCOMPARE(level.fajtaNev(), QStringLiteral("levelezés"));
    QCOMPARE(level.sor, 2);
    QCOMPARE(level.napok, 2);
    QCOMPARE(l.at(1).tetelek.size(), 1);
    QCOMPARE(l.at(1).tetelek.at(0).napok, 31);
    QVERIFY(l.at(1).tetelek.at(0).lejart);
    QCOMPARE(l.at(0).tetelek.at(0).napok, 0);
    QCOMPARE(l.at(0).tetelek.at(0).tervszam, QStringLiteral("T-03"));
    // A plan deleted with its line out: nothing left to list.
    m_k->sql(QStringLiteral("DELETE FROM terv WHERE Terv=3"));
    QCOMPARE(Kintlevosegek::Olvas(*m_k, ma, 30).size(), 2);
}

// The holders of what is out follow the order of the plan list ordered by
// a name: the one Hungarian order of names, kept by the program and by the
// engine alike.
void TstKiadas::kintlevosegekTervlistaSorrendben_data() {
    QTest::addColumn<QStringList>("nevek"); // in the order expected
    QTest::newRow("á with the a's") << QStringList{"Ábel", "Adél", "Ágnes", "Anna"};
    QTest::newRow("cs, gy, zs after c, g, z")
        << QStringList{"Cukor", "Csaba", "Gábor", "Gyula", "Zoltán", "Zsolt"};
    QTest::newRow("ö and ő after o and ó")
        << QStringList{"Olga", "Ottó", "Óvári", "Ödön", "Őze", "Pál"};
    QTest::newRow("letter case does not count")
        << QStringList{"bálint", "BARNA", "béla", "Bence", "CECIL", "cukor"};
    QTest::newRow("digits one by one, before letters")
        << QStringList{"1. sz.", "10. sz. irattár", "2. sz. irattár", "Anna"};
}

void TstKiadas::kintlevosegekTervlistaSorrendben() {
    QFETCH(QStringList, nevek);
    const QDate ma(2026, 12, 11);
    // Stored last name first, each the client of a plan of its own and the
    // holder of its line's drawing set.
    for (qsizetype i = nevek.size() - 1; i >= 0; --i) {
        const int terv = 100 + int(i);
        m_k->sql(QStringLiteral("INSERT INTO ugyfel (Ugyfel_nev) VALUES (:n)"),
                 {{QStringLiteral("n"), nevek.at(i)}});
        m_k->sql(QStringLiteral("INSERT INTO terv (Terv, Tervszam, Ugyfel, szur, Levelezes) "
                                "VALUES (:t, :sz, :u, 'N', 'N')"),
                 {{QStringLiteral("t"), terv},
                  {QStringLiteral("sz"), QStringLiteral("N-%1").arg(terv)},
                  {QStringLiteral("u"), int(m_k->utolsoKulcs())}});
        m_k->sql(QStringLiteral("INSERT INTO terv_sor (terv, sor, reszmuvelet, tbent, lbent) "
                                "VALUES (:t, 1, 'r', 'I', 'I')"),
                 {{QStringLiteral("t"), terv}});
        Kiadas::Kiad(*m_k, terv, 1, KiadasFajta::Tervrajz, Adat(nevek.at(i)), ma.addDays(-1));
    }
    TervListaModell lista(*m_k);
    lista.nyit(QStringLiteral("ugyfel.ugyfel_nev"), false);
    QStringList tervlista;
    for (int r = 0; r < lista.rowCount(); ++r)
        if (const QString n = lista.ertek(r, QStringLiteral("ugyfel_nev")).toString();
            nevek.contains(n))
            tervlista << n;
    QStringList birtokosok;
    for (const Kintlevosegek::Birtokos& b : Kintlevosegek::Olvas(*m_k, ma, 30))
        birtokosok << b.nev;
    QCOMPARE(tervlista, nevek);
    QCOMPARE(birtokosok, nevek);
}

void TstKiadas::kintlevosegAblak() {
    // From the "Nyomtatások" menu: the holders and their items as the window
    // shows them; Enter on an item closes it on that plan and line.
    const QDate ma = QDate::currentDate();
    Kiadas::Kiad(*m_k, 1, 3, KiadasFajta::Tervrajz, {"Béla", "Főnök", ""}, ma.addDays(-45));
    Kiadas::Kiad(*m_k, 1, 2, KiadasFajta::Levelezes, {"Anna", "", ""}, ma.addDays(-3));
    Kiadas::Kiad(*m_k, 3, 1, KiadasFajta::Tervrajz, {"Anna", "", ""}, ma.addDays(-10));
    std::unique_ptr<Tfrm_Main> w = m_prog->foAblak();
    QVERIFY(w);
    QAction* a = w->Akcio(QStringLiteral("aKintlevoseg"));
    QCOMPARE(a->text(), QStringLiteral("Kintlévőségek személyenként"));
    QCOMPARE(a->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    for (QAction* masik : w->findChildren<QAction*>())
        if (masik != a)
            QVERIFY2(masik->shortcut() != a->shortcut(), qPrintable(masik->text()));
    QVERIFY(w->TervKeres(2));
    QStringList sorok;
    QString osszegzes;
    auto ablak = Teszt::Modalisban<Tfrm_Kintlevoseg>([&](Tfrm_Kintlevoseg* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Kintlévőségek személyenként"));
        QAbstractItemModel* m = d->lista->model();
        QAbstractItemModelTester proba(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (int i = 0; i < m->rowCount(); ++i)
            QVERIFY(d->lista->isExpanded(m->index(i, 0)));
        sorok = KintlevosegSorok(d);
        osszegzes = d->lblOsszegzes->text();
        // Béla's drawing set: down to the second holder's item, Enter.
        d->lista->setCurrentIndex(m->index(0, 0, m->index(1, 0)));
        QTest::keyClick(d->lista, Qt::Key_Return);
    });
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aKintlevoseg")));
    QCOMPARE(sorok,
             (QStringList{"Anna — 2 tétel, a leghosszabb 10 napja kint", "T-03|01|tervrajz|10||",
                          "T-01|02|levelezés|3||", "Béla — 1 tétel, a leghosszabb 45 napja kint",
                          "T-01|03|tervrajz|45||LEJÁRT"}));
    QCOMPARE(osszegzes, QStringLiteral("3 tétel 2 személynél; 30 napnál régebben kint (LEJÁRT): "
                                       "1; elavult revízió (ELAVULT): 0"));
    QCOMPARE(w->AktualisTerv(), 1);
    QCOMPARE(w->TblSor->ertek(w->AktualisSor(), QStringLiteral("sor")).toInt(), 3);
}

void TstKiadas::kintlevosegTetelre_data() {
    // Which plans are marked (the register filtered to them; none: not
    // filtered), the plan the register stands on, what another workstation
    // does while the window is open, and where Enter on the item of plan 1,
    // line 3 (plan 4, line 1 when added) leaves the register.
    QTest::addColumn<QString>("jeloltek");
    QTest::addColumn<int>("kezdoTerv");
    QTest::addColumn<QString>("kozben");
    QTest::addColumn<bool>("szurveMarad");
    QTest::addColumn<int>("vartTerv");
    QTest::addColumn<int>("vartSor");
    QTest::addColumn<QString>("uzenet");
    QTest::newRow("the filter hides the plan: it goes off")
        << "3" << 3 << "" << false << 1 << 3 << QString();
    QTest::newRow("the filter shows the plan: it stays on")
        << "1,3" << 3 << "" << true << 1 << 3 << QString();
    QTest::newRow("a plan added since the register was read")
        << "" << 3 << "new plan" << false << 4 << 1 << QString();
    QTest::newRow("the plan deleted meanwhile: the filter stays, a box says why")
        << "3" << 3 << "plan deleted" << true << 3 << 0
        << QStringLiteral("A tétel terve már nincs a nyilvántartásban.");
    QTest::newRow("the line deleted meanwhile, its plan current: a box says why")
        << "1,3" << 1 << "line deleted" << true << 1 << 0
        << QStringLiteral("A tétel sora már nincs a terv sorai között.");
}

void TstKiadas::kintlevosegTetelre() {
    // Enter on an item takes the register to its plan and line, whatever
    // the filter shows, or tells why it cannot.
    QFETCH(QString, jeloltek);
    QFETCH(int, kezdoTerv);
    QFETCH(QString, kozben);
    QFETCH(bool, szurveMarad);
    QFETCH(int, vartTerv);
    QFETCH(int, vartSor);
    QFETCH(QString, uzenet);
    const QDate ma = QDate::currentDate();
    Kiadas::Kiad(*m_k, 1, 3, KiadasFajta::Tervrajz, {"Béla", "", ""}, ma.addDays(-5));
    Kiadas::Kiad(*m_k, 3, 1, KiadasFajta::Tervrajz, {"Anna", "", ""}, ma.addDays(-2));
    if (!jeloltek.isEmpty())
        m_k->sql(QStringLiteral("UPDATE terv SET szur='I' WHERE terv IN (%1)").arg(jeloltek));
    std::unique_ptr<Tfrm_Main> w = m_prog->foAblak();
    QVERIFY(w);
    QAction* szur = w->Akcio(QStringLiteral("aSzur"));
    if (!jeloltek.isEmpty())
        QVERIFY(Teszt::Indit(*w, QStringLiteral("aSzur")));
    QVERIFY(w->TervKeres(kezdoTerv));
    if (kozben == QLatin1String("new plan")) {
        m_k->sql(QStringLiteral("INSERT INTO terv (Terv, Tervszam, Cim, szur, Levelezes) VALUES "
                                "(4, 'T-04', 'Tanya', 'N', 'N')"));
        m_k->sql(QStringLiteral("INSERT INTO terv_sor (terv, sor, reszmuvelet, tbent, lbent) "
                                "VALUES (4, 1, 'Pajta', 'I', 'I')"));
        Kiadas::Kiad(*m_k, 4, 1, KiadasFajta::Tervrajz, {"Béla", "", ""}, ma);
    }
    const int keresett = kozben == QLatin1String("new plan") ? 4 : 1;
    auto ablak = Teszt::Modalisban<Tfrm_Kintlevoseg>([&](Tfrm_Kintlevoseg* d) {
        if (kozben == QLatin1String("plan deleted"))
            m_k->sql(QStringLiteral("DELETE FROM terv WHERE terv=1"));
        else if (kozben == QLatin1String("line deleted"))
            m_k->sql(QStringLiteral("DELETE FROM terv_sor WHERE terv=1 AND sor=3"));
        QAbstractItemModel* m = d->lista->model();
        for (int i = 0; i < m->rowCount(); ++i)
            for (int j = 0; j < m->rowCount(m->index(i, 0)); ++j) {
                const QModelIndex t = m->index(j, 0, m->index(i, 0));
                if (d->modell->tetel(t)->terv == keresett)
                    d->lista->setCurrentIndex(t);
            }
        QCOMPARE(d->modell->tetel(d->lista->currentIndex())->terv, keresett);
        QTest::keyClick(d->lista, Qt::Key_Return);
    });
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aKintlevoseg")));
    QCOMPARE(szur->isChecked(), szurveMarad);
    QCOMPARE(w->StatusPanel[3]->text(), szurveMarad ? QStringLiteral("Szűrve") : QString());
    QCOMPARE(w->AktualisTerv(), vartTerv);
    if (vartSor > 0)
        QCOMPARE(w->TblSor->ertek(w->AktualisSor(), QStringLiteral("sor")).toInt(), vartSor);
    QStringList ablakok;
    for (const UzenetTeszt::Ablak& a : UzenetTeszt::ablakok())
        ablakok << a.szoveg;
    QCOMPARE(ablakok, uzenet.isEmpty() ? QStringList() : QStringList{uzenet});
}

void TstKiadas::kintlevosegNyomtatas_data() {
    // What "Nyomtatás" gives, every holder or only the superseded copies:
    // the report's bands (a holder's heading, then the items; dates as
    // {d<days ago>}, in the short date format), the line of the heading that
    // tells what is listed, and the CSV's rows.
    QTest::addColumn<bool>("csakElavult");
    QTest::addColumn<QStringList>("savok");
    QTest::addColumn<QString>("fejlec");
    QTest::addColumn<QStringList>("csv");
    const QString annaElavult =
        R"("Anna";"1";"T-01";"Óvoda";"1";"tervrajz";"{d5}";"";"5";"A";"B";"I";"N")";
    QTest::newRow("every holder")
        << false
        << QStringList{"Anna — 2 tétel, a leghosszabb 5 napja kint, ebből 1 ELAVULT",
                       "T-01|Óvoda|01|tervrajz|{d5}||5|ELAVULT|",
                       "T-01|Óvoda|02|levelezés|{d3}||3||",
                       "Béla — 1 tétel, a leghosszabb 45 napja kint",
                       "T-01|Óvoda|03|tervrajz|{d45}|Főnök|45||LEJÁRT"}
        << "LEJÁRT: 30 napnál régebben kint"
        << QStringList{
               annaElavult,
               R"("Anna";"1";"T-01";"Óvoda";"2";"levelezés";"{d3}";"";"3";"";"";"N";"N")",
               R"("Béla";"0";"T-01";"Óvoda";"3";"tervrajz";"{d45}";"Főnök";"45";"";"";"N";"I")"};
    QTest::newRow("only the superseded")
        << true
        << QStringList{"Anna — 1 tétel, a leghosszabb 5 napja kint, ebből 1 ELAVULT",
                       "T-01|Óvoda|01|tervrajz|{d5}||5|ELAVULT|"}
        << "Csak az elavult példányok; LEJÁRT: 30 napnál régebben kint" << QStringList{annaElavult};
}

void TstKiadas::kintlevosegNyomtatas() {
    // "Nyomtatás" in the window: the report with a group for each holder,
    // the superseded and the overdue items marked; the CSV of the same rows.
    QFETCH(bool, csakElavult);
    QFETCH(QStringList, savok);
    QFETCH(QString, fejlec);
    QFETCH(QStringList, csv);
    const QDate ma = QDate::currentDate();
    RevizioAd(*m_k, 1, {1}, QStringLiteral("A"));
    Kiadas::Kiad(*m_k, 1, 3, KiadasFajta::Tervrajz, {"Béla", "Főnök", ""}, ma.addDays(-45));
    Kiadas::Kiad(*m_k, 1, 2, KiadasFajta::Levelezes, {"Anna", "", ""}, ma.addDays(-3));
    Kiadas::Kiad(*m_k, 1, 1, KiadasFajta::Tervrajz, {"Anna", "", ""}, ma.addDays(-5));
    RevizioAd(*m_k, 1, {1}, QStringLiteral("B"));
    const auto datumok = [&](QString s) {
        for (int n : {3, 5, 45})
            s.replace(QStringLiteral("{d%1}").arg(n),
                      QLocale().toString(ma.addDays(-n), QLocale::ShortFormat));
        return s;
    };
    Tfrm_Kintlevoseg d(*m_k, 30, ma);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.chkCsakElavult->setChecked(csakElavult);
    QCOMPARE(d.btnNyomtat->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    {
        const auto kep = Kimenet(0);
        d.btnNyomtat->click();
    }
    QCOMPARE(m_riportok.size(), 1);
    const Riport::Dokumentum& r = m_riportok.first();
    QStringList kapott;
    const Riport::Elem* jel = nullptr;
    for (const Riport::Sav& sav : r.torzs) {
        QStringList e;
        for (const Riport::Elem& el : sav.elemek) {
            e << Riport::ElemSzoveg(el, sav.ertekek);
            if (e.last() == QLatin1String("ELAVULT"))
                jel = &el;
        }
        kapott << e.join(QLatin1Char('|'));
    }
    for (QString& s : savok)
        s = datumok(s);
    QCOMPARE(kapott, savok);
    QCOMPARE(r.torzs.at(0).fajta, Riport::SavFajta::CsoportFej);
    // The mark in bold, as the window shows it, and explained above.
    QVERIFY(jel);
    QVERIFY(jel->betu.felkover);
    QStringList fejSzovegek;
    for (const Riport::Elem& el : r.fejlec.elemek)
        fejSzovegek << el.szoveg;
    QVERIFY2(fejSzovegek.contains(fejlec), qPrintable(fejSzovegek.join(QLatin1Char('\n'))));
    QVERIFY(fejSzovegek.contains(QStringLiteral("ELAVULT: a kiadott revízió már nem a soré")));

    // As printed: the holder's count and the mark in its own column,
    // whole, before the overdue one.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("k.pdf"));
    QVERIFY(RiportKimenet::PdfIr(r, pdf));
    if (!Teszt::EszkozHianyzik(QStringLiteral("pdftotext"))) {
        const QString t = Teszt::PdfSzoveg(pdf);
        QVERIFY2(t.contains(savok.first()), qPrintable(t));
        static const QRegularExpression elavultSor(
            QStringLiteral("T-01\\s+Óvoda\\s+01\\s+tervrajz\\s+.+\\s5\\s+ELAVULT\\s*$"),
            QRegularExpression::MultilineOption);
        QVERIFY2(t.contains(elavultSor), qPrintable(t));
        QCOMPARE(t.contains(QStringLiteral("LEJÁRT\n")), !csakElavult);
    }

    const QString fajl = dir.filePath(QStringLiteral("k.csv"));
    QString javasolt;
    {
        const auto export_ = Kimenet(2, fajl, &javasolt);
        d.btnNyomtat->click();
    }
    QCOMPARE(javasolt, QStringLiteral("Kintlevoseg.csv"));
    QFile f(fajl);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QList<QByteArray> sorok = f.readAll().split('\n');
    QCOMPARE(sorok.size(), 1 + csv.size() + 1);
    QCOMPARE(sorok.first(), QByteArray("\"szemely\";\"szemely_elavult\";\"tervszam\";\"targy\";"
                                       "\"sor\";\"fajta\";\"kiadva\";\"engedelyezo\";\"napok\";"
                                       "\"kiadott_revizio\";\"jelenlegi_revizio\";\"elavult\";"
                                       "\"lejart\";\r"));
    for (int i = 0; i < csv.size(); ++i)
        QCOMPARE(sorok.at(1 + i),
                 SzovegExportFormatum::Cp1250(datumok(csv.at(i)) + QStringLiteral(";\r")));
}

void TstKiadas::kintlevosegElavult() {
    // A clerk's day: lines 01 and 02 of T-01 at revision A go out to Nagy
    // Péter (02 long ago), line 03's correspondence and T-03's drawing set
    // to Kiss Anna. Line 01 gets revision B: Ctrl+K marks his copy of 01
    // superseded, "Csak elavult" shows it alone; back in the office it is
    // no longer listed; line 02 moved to B and back to A is current again.
    RevizioAd(*m_k, 1, {1, 2}, QStringLiteral("A"));
    const QDate ma = QDate::currentDate();
    Kiadas::Kiad(*m_k, 1, 1, KiadasFajta::Tervrajz, Adat(), ma.addDays(-3));
    Kiadas::Kiad(*m_k, 1, 2, KiadasFajta::Tervrajz, Adat(), ma.addDays(-40));
    Kiadas::Kiad(*m_k, 1, 3, KiadasFajta::Levelezes, Adat(QStringLiteral("Kiss Anna")),
                 ma.addDays(-1));
    Kiadas::Kiad(*m_k, 3, 1, KiadasFajta::Tervrajz, Adat(QStringLiteral("Kiss Anna")), ma);
    m_k.reset();
    std::unique_ptr<Tfrm_Main> w = m_prog->foAblak();
    QVERIFY(w);
    Kapcsolat& k = w->Db1();
    RevizioAd(k, 1, {1}, QStringLiteral("B"));

    // What Ctrl+K shows, then with "Csak elavult" ticked (Alt+E); the items
    // shown bold, and the item current after the tick (standing on the
    // first superseded one before it).
    struct Kep {
        QStringList mind, elavult;
        QString osszegzes, elavultOsszegzes;
        QStringList felkover;
        QString aktualis;
    };
    const auto nez = [&] {
        Kep kep;
        auto ablak = Teszt::Modalisban<Tfrm_Kintlevoseg>([&](Tfrm_Kintlevoseg* d) {
            using M = Kintlevosegek::Modell;
            kep.mind = KintlevosegSorok(d);
            kep.osszegzes = d->lblOsszegzes->text();
            QAbstractItemModel* m = d->lista->model();
            QModelIndex elsoElavult;
            for (int i = 0; i < m->rowCount(); ++i)
                for (int j = 0; j < m->rowCount(m->index(i, 0)); ++j) {
                    const QModelIndex e = m->index(j, M::Elavult, m->index(i, 0));
                    if (e.data(Qt::FontRole).value<QFont>().bold())
                        kep.felkover << m->index(j, M::Sor, m->index(i, 0)).data().toString() +
                                            QLatin1Char(' ') + e.data().toString();
                    if (!elsoElavult.isValid() && !e.data().toString().isEmpty())
                        elsoElavult = e.siblingAtColumn(0);
                }
            if (elsoElavult.isValid())
                d->lista->setCurrentIndex(elsoElavult);
            const auto aktualis = [d] {
                const Kintlevosegek::Tetel* t = d->modell->tetel(d->lista->currentIndex());
                return t ? QStringLiteral("%1/%2").arg(t->tervszam).arg(t->sor) : QString();
            };
            QCOMPARE(d->chkCsakElavult->text(), QStringLiteral("Csak &elavult"));
            QVERIFY(!d->chkCsakElavult->isChecked());
            // The box's letter clicks it (after the button's short press).
            QTest::keyClick(d, Qt::Key_E, Qt::AltModifier);
            QTRY_VERIFY(d->chkCsakElavult->isChecked());
            kep.elavult = KintlevosegSorok(d);
            kep.elavultOsszegzes = d->lblOsszegzes->text();
            kep.aktualis = aktualis();
            for (int i = 0; i < m->rowCount(); ++i)
                QVERIFY(d->lista->isExpanded(m->index(i, 0)));
            // Unticked: every holder again, still on the same item.
            QTest::keyClick(d, Qt::Key_E, Qt::AltModifier);
            QTRY_VERIFY(!d->chkCsakElavult->isChecked());
            QCOMPARE(KintlevosegSorok(d), kep.mind);
            QCOMPARE(d->lblOsszegzes->text(), kep.osszegzes);
            kep.aktualis += QLatin1Char(' ') + aktualis();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        if (!Teszt::Indit(*w, QStringLiteral("aKintlevoseg")))
            kep.osszegzes = QStringLiteral("nem nyílt meg");
        return kep;
    };
    const QString kiss = QStringLiteral("Kiss Anna — 2 tétel, a leghosszabb 1 napja kint");
    const QStringList kissTetelei{"T-01|03|levelezés|1||", "T-03|01|tervrajz|0||"};
    const QString nincs = QStringLiteral("Nincs kint elavult példány.");

    Kep kep = nez();
    QCOMPARE(kep.mind,
             QStringList{kiss} + kissTetelei +
                 QStringList({"Nagy Péter — 2 tétel, a leghosszabb 40 napja kint, ebből 1 ELAVULT",
                              "T-01|02|tervrajz|40||LEJÁRT", "T-01|01|tervrajz|3|ELAVULT|"}));
    QCOMPARE(kep.osszegzes, QStringLiteral("4 tétel 2 személynél; 30 napnál régebben kint "
                                           "(LEJÁRT): 1; elavult revízió (ELAVULT): 1"));
    QCOMPARE(kep.felkover, (QStringList{"02 ", "01 ELAVULT"}));
    QCOMPARE(kep.elavult,
             (QStringList{"Nagy Péter — 1 tétel, a leghosszabb 3 napja kint, ebből 1 ELAVULT",
                          "T-01|01|tervrajz|3|ELAVULT|"}));
    QCOMPARE(kep.elavultOsszegzes, QStringLiteral("1 tétel 1 személynél; 30 napnál régebben kint "
                                                  "(LEJÁRT): 0; elavult revízió (ELAVULT): 1"));
    QCOMPARE(kep.aktualis, QStringLiteral("T-01/1 T-01/1"));

    // Line 01's copy comes back (Ctrl+F8 on it): nothing superseded.
    QVERIFY(w->TervKeres(1));
    for (int r = 0; r < w->TblSor->rowCount(); ++r)
        if (w->TblSor->ertek(r, QStringLiteral("sor")).toInt() == 1)
            w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(r, 1));
    QCOMPARE(w->TblSor->ertek(w->AktualisSor(), QStringLiteral("sor")).toInt(), 1);
    UzenetTeszt::valasz(true);
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aTervVissza")));
    const QStringList nagy{"Nagy Péter — 1 tétel, a leghosszabb 40 napja kint",
                           "T-01|02|tervrajz|40||LEJÁRT"};
    kep = nez();
    QCOMPARE(kep.mind, QStringList{kiss} + kissTetelei + nagy);
    QVERIFY(kep.elavult.isEmpty());
    QCOMPARE(kep.elavultOsszegzes, nincs);

    // Line 02 moves to B: its copy out at A is superseded (and overdue);
    // moved back to A, the copy is current again.
    RevizioAd(k, 1, {2}, QStringLiteral("B"));
    kep = nez();
    QCOMPARE(kep.elavult,
             (QStringList{"Nagy Péter — 1 tétel, a leghosszabb 40 napja kint, ebből 1 ELAVULT",
                          "T-01|02|tervrajz|40|ELAVULT|LEJÁRT"}));
    QCOMPARE(kep.felkover, QStringList{"02 ELAVULT"});
    RevizioAd(k, 1, {2}, QStringLiteral("A"));
    kep = nez();
    QCOMPARE(kep.mind, QStringList{kiss} + kissTetelei + nagy);
    QCOMPARE(kep.elavultOsszegzes, nincs);
}

void TstKiadas::bongeszo() {
    const QList<int> k = Naplo(*m_k);
    Tfrm_KiadBongeszo b(*m_k, QLatin1Char('T'));
    QAbstractItemModelTester modellProba(b.Qry,
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QCOMPARE(b.windowTitle(), QStringLiteral("Kiadások böngésző: Tervek"));
    QStringList cimek;
    for (int i = 0; i < b.Qry->columnCount(); ++i)
        cimek << b.Qry->headerData(i, Qt::Horizontal).toString();
    QCOMPARE(cimek, (QStringList{"tervszám", "sor", "rev.", "tárgy", "részművelet", "kiadás",
                                 "visszavét", "kinek"}));
    QCOMPARE(b.Qry->szuro().szoveg(), QStringLiteral("(ezterv='T')"));
    // In issue order; the record of the deleted line is not listed, the
    // correspondence never.
    QCOMPARE(Oszlop(b.Qry, 7), (QStringList{"Anna", "Béla"}));
    const QString ma = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    QCOMPARE(b.Qry->index(0, 6).data().toString(), ma);
    QCOMPARE(b.Qry->index(1, 6).data().toString(), QString());
    QCOMPARE(b.Qry->index(1, 4).data().toString(), QStringLiteral("Részművelet 2"));
    // The revision each copy went out as, not the line's now (C): none
    // for Anna's, B for Béla's; the column shown beside the line number.
    QCOMPARE(Oszlop(b.Qry, 2), (QStringList{"", "B"}));
    QVERIFY(!b.DBGrid1->isColumnHidden(2));
    QCOMPARE(b.DBGrid1->horizontalHeader()->visualIndex(2), 2);
    QCOMPARE(b.memMegjegyzes->toPlainText(), QStringLiteral("első\n"));
    b.DBGrid1->setCurrentIndex(b.Qry->index(1, 0));
    QCOMPARE(b.memMegjegyzes->toPlainText(), QStringLiteral("második\n"));
    // A record written after the window opened is not shown by a switch.
    Kiadas::Kiad(*m_k, 1, 4, KiadasFajta::Tervrajz, {"Később", "", ""});
    QCOMPARE(b.aSzur->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F3));
    b.aSzur->trigger();
    QVERIFY(b.aSzur->isChecked());
    QCOMPARE(b.Qry->szuro().szoveg(), QStringLiteral("(ezterv='T') and (kint='I')"));
    QCOMPARE(Oszlop(b.Qry, 7), (QStringList{"Béla"}));
    QCOMPARE(Oszlop(b.Qry, 2), (QStringList{"B"}));
    QCOMPARE(b.memMegjegyzes->toPlainText(), QStringLiteral("második\n"));
    // Printing hands over the kind and the narrowing.
    const auto kep = Kimenet(0);
    b.aNyomtat->trigger();
    QCOMPARE(m_riportok.size(), 1);
    QCOMPARE(m_riportok.first().torzs.size(), 2); // Béla, Később
    b.aSzur->trigger();
    QCOMPARE(Oszlop(b.Qry, 7), (QStringList{"Anna", "Béla"}));
    // The correspondence browser: no revision to show.
    Tfrm_KiadBongeszo l(*m_k, QLatin1Char('L'));
    QCOMPARE(l.windowTitle(), QStringLiteral("Kiadások böngésző: Levelezés"));
    QCOMPARE(Oszlop(l.Qry, 7), (QStringList{"Cecil"}));
    QVERIFY(l.DBGrid1->isColumnHidden(2));
    Q_UNUSED(k);
}

void TstKiadas::kiadottRiport_data() {
    QTest::addColumn<QString>("fajta");
    QTest::addColumn<bool>("csakKint");
    QTest::addColumn<QString>("cim");
    QTest::addColumn<QString>("alcim");
    QTest::addColumn<QStringList>("kinek");
    // Each record's second line: number, revision it went out as (drawing
    // sets), sub-task.
    QTest::addColumn<QStringList>("masodikSor");
    QTest::newRow("Terv kiadások") << "T" << false << "Kiadott tervek"
                                   << "Tervek" << QStringList{"Anna", "Béla"}
                                   << QStringList{"1||Részművelet 1", "2|rev. B|Részművelet 2"};
    QTest::newRow("Kintlévő tervek")
        << "T" << true << "Kiadott tervek"
        << "Tervek" << QStringList{"Béla"} << QStringList{"2|rev. B|Részművelet 2"};
    QTest::newRow("Levelezés kiadások")
        << "L" << false << "Kiadott levelezés"
        << "Levelezés" << QStringList{"Cecil"} << QStringList{"3|Részművelet 3"};
    QTest::newRow("Kintlévő levelezések")
        << "L" << true << "Kiadott levelezés"
        << "Levelezés" << QStringList{"Cecil"} << QStringList{"3|Részművelet 3"};
}

void TstKiadas::kiadottRiport() {
    QFETCH(QString, fajta);
    QFETCH(bool, csakKint);
    QFETCH(QString, cim);
    QFETCH(QString, alcim);
    QFETCH(QStringList, kinek);
    QFETCH(QStringList, masodikSor);
    // An empty log first: one page, no entry.
    const KiadasSzuro szuro{fajta.at(0), csakKint};
    const Riport::Dokumentum ures = TrptKiadott::Lista(*m_k, szuro, {});
    QVERIFY(ures.torzs.isEmpty());
    QCOMPARE(ures.tordel().size(), 1);

    Naplo(*m_k);
    const Riport::Dokumentum d = TrptKiadott::Lista(*m_k, szuro, {});
    QCOMPARE(d.azonosito, QStringLiteral("qrLista"));
    QCOMPARE(d.cim, QStringLiteral("Lista nyomtatás"));
    QCOMPARE(d.fejlec.magassag, 28.8);
    const auto keres = [](const Riport::Sav& s, const QString& szoveg) -> const Riport::Elem* {
        for (const Riport::Elem& e : s.elemek)
            if (e.fajta == Riport::ElemFajta::Szoveg && Riport::ElemSzoveg(e, s.ertekek) == szoveg)
                return &e;
        return nullptr;
    };
    const Riport::Elem* c = keres(d.fejlec, cim);
    QVERIFY(c);
    QCOMPARE(c->betu, (Riport::Betu{"Tahoma", 16, true, false}));
    const Riport::Elem* a = keres(d.fejlec, alcim);
    QVERIFY(a);
    QCOMPARE(a->fent, 9.3);
    QCOMPARE(a->betu, (Riport::Betu{"Tahoma", 10, false, true}));
    for (const auto& [szoveg, bal, szel] :
         {std::tuple{"tervszám", 0.0, 18.9}, std::tuple{"tárgy", 19.8, 73.1},
          std::tuple{"kiadva", 95.2, 18.9}, std::tuple{"visszaérk", 154.8, 34.7}}) {
        const Riport::Elem* e = keres(d.fejlec, QString::fromUtf8(szoveg));
        QVERIFY2(e, szoveg);
        QCOMPARE(e->bal, bal);
        QCOMPARE(e->szel, szel);
        QCOMPARE(e->fent, 22.5);
    }
    QStringList kapott;
    for (const Riport::Sav& s : d.torzs)
        kapott << s.ertekek.at(3);
    QCOMPARE(kapott, kinek);
    // The positions of a detail's values.
    const Riport::Sav& s = d.torzs.first();
    QCOMPARE(s.magassag, 11.9);
    const QString ma = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    const Riport::Elem* sor = nullptr;
    for (const Riport::Elem& e : s.elemek)
        if (e.fent == 6.6 && e.bal == 2.6)
            sor = &e;
    QVERIFY(sor);
    QCOMPARE(Riport::ElemSzoveg(*sor, s.ertekek), QString::fromLatin1(fajta == "L" ? "3"
                                                                      : csakKint   ? "2"
                                                                                   : "1"));
    QCOMPARE(keres(s, QStringLiteral("T-01"))->bal, 0.0);
    QCOMPARE(keres(s, QStringLiteral("Óvoda"))->szel, 73.1);
    QCOMPARE(keres(s, ma)->bal, 95.2);
    QCOMPARE(keres(s, kinek.first())->bal, 115.1);
    // The second lines, left to right.
    QStringList masodik;
    for (const Riport::Sav& sav : d.torzs) {
        QList<const Riport::Elem*> l;
        for (const Riport::Elem& e : sav.elemek)
            if (e.fent == 6.6)
                l << &e;
        std::sort(l.begin(), l.end(), [](auto* x, auto* y) { return x->bal < y->bal; });
        QStringList e;
        for (const Riport::Elem* el : l)
            e << Riport::ElemSzoveg(*el, sav.ertekek);
        masodik << e.join(QLatin1Char('|'));
    }
    QCOMPARE(masodik, masodikSor);
    // As printed: the revision whole on the paper, beside the line's number.
    QTemporaryDir dir;
    const QString fajl = dir.filePath(QStringLiteral("kiadott.pdf"));
    QVERIFY(RiportKimenet::PdfIr(d, fajl));
    if (Teszt::EszkozHianyzik(QStringLiteral("pdftotext")))
        return;
    const QString t = Teszt::PdfSzoveg(fajl);
    static const QRegularExpression revSor(
        QStringLiteral("^\\s*2\\s+rev\\. B\\s+Részművelet 2\\s*$"),
        QRegularExpression::MultilineOption);
    QCOMPARE(t.contains(revSor), fajta == QLatin1String("T"));
    QVERIFY2(fajta == QLatin1String("T") || !t.contains(QLatin1String("rev.")), qPrintable(t));
}

void TstKiadas::kiadottFoablakbol_data() {
    QTest::addColumn<QString>("akcio");
    QTest::addColumn<int>("sorok");
    QTest::addColumn<QStringList>("revizio"); // each record's in the CSV
    QTest::newRow("aTKiad") << "aTKiad" << 2 << QStringList{"", "B"};
    QTest::newRow("aTKiadva") << "aTKiadva" << 1 << QStringList{"B"};
    QTest::newRow("aLKiad") << "aLKiad" << 1 << QStringList{""};
    QTest::newRow("aLKiadva") << "aLKiadva" << 1 << QStringList{""};
}

void TstKiadas::kiadottFoablakbol() {
    QFETCH(QString, akcio);
    QFETCH(int, sorok);
    QFETCH(QStringList, revizio);
    Naplo(*m_k);
    // One line of text per record (the notes' line breaks stay out).
    m_k->sql(QStringLiteral("UPDATE tervkiad SET megjegyzes=NULL"));
    m_k.reset();
    std::unique_ptr<Tfrm_Main> w = m_prog->foAblak();
    QVERIFY(w);
    // The preview and the delimited text hold the same records.
    const auto kep = Kimenet(0);
    QVERIFY(Teszt::Indit(*w, akcio));
    QCOMPARE(m_riportok.size(), 1);
    QCOMPARE(m_riportok.first().torzs.size(), sorok);
    QTemporaryDir dir;
    const QString fajl = dir.filePath(QStringLiteral("ki.csv"));
    QString javasolt;
    const auto export_ = Kimenet(2, fajl, &javasolt);
    QVERIFY(Teszt::Indit(*w, akcio));
    QCOMPARE(javasolt, QStringLiteral("Kintlevo.csv"));
    QFile f(fajl);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> csv = f.readAll().split('\n');
    QCOMPARE(csv.size(), 1 + sorok + 1);
    // The columns the issue browser shows are headed as it heads them; the
    // others by their names.
    QCOMPARE(csv.first(), SzovegExportFormatum::Cp1250(QStringLiteral(
                              "\"tervkiad\";\"terv\";\"sor\";\"kiadás\";\"visszavét\";"
                              "\"kint\";\"kinek\";\"ezterv\";\"megjegyzes\";\"engedelyezo\";"
                              "\"rev.\";\"tervszám\";\"tárgy\";\"részművelet\";\r")));
    for (int i = 0; i < sorok; ++i) {
        QVERIFY(csv.at(1 + i).contains(
            SzovegExportFormatum::Cp1250(m_riportok.first().torzs.at(i).ertekek.at(3))));
        // The revision the copy went out as, filled for a drawing set.
        QCOMPARE(QString::fromLatin1(csv.at(1 + i).split(';').at(10)).remove(QLatin1Char('"')),
                 revizio.at(i));
    }
    // Cancelled: nothing.
    const auto megsem = Teszt::Kimenet(-1);
    QVERIFY(Teszt::Indit(*w, akcio));
    QCOMPARE(m_riportok.size(), 1);
}

LapKod::Tartomany TstKiadas::CsoportKiadas() {
    for (int sor : {1, 2, 4})
        Kiadas::Jelol(*m_k, 1, sor, true);
    LapKod::Tartomany t;
    if (Kiadas::CsoportKiad(*m_k, 1, Adat(), t) != 3)
        return {};
    return t;
}

void TstKiadas::lapKodErtelmez_data() {
    QTest::addColumn<QString>("beolvasott");
    QTest::addColumn<int>("elso");
    QTest::addColumn<int>("utolso"); // 0: not a code
    QTest::newRow("one key") << "00125" << 125 << 125;
    QTest::newRow("spaces and CR around") << " 00125\r" << 125 << 125;
    QTest::newRow("range") << "00125.00127" << 125 << 127;
    QTest::newRow("typed with a dash") << "125-127" << 125 << 127;
    QTest::newRow("typed with a slash") << "125/127" << 125 << 127;
    QTest::newRow("US scanner on a Hungarian keyboard")
        << QString::fromUtf8("öö125.öö127") << 125 << 127;
    QTest::newRow("capital Ö") << QString::fromUtf8("1Ö") << 10 << 10;
    QTest::newRow("long keys") << "1234567.1234569" << 1234567 << 1234569;
    QTest::newRow("empty") << "" << 0 << 0;
    QTest::newRow("letters") << "abc" << 0 << 0;
    QTest::newRow("digits and letters") << "125a" << 0 << 0;
    QTest::newRow("key zero") << "00000" << 0 << 0;
    QTest::newRow("open range") << "00125." << 0 << 0;
    QTest::newRow("three keys") << "1.2.3" << 0 << 0;
    QTest::newRow("last below first") << "00127.00125" << 0 << 0;
    QTest::newRow("beyond an int") << "9999999999" << 0 << 0;
    QTest::newRow("sign") << "-125" << 0 << 0;
}

void TstKiadas::lapKodErtelmez() {
    QFETCH(QString, beolvasott);
    QFETCH(int, elso);
    QFETCH(int, utolso);
    const std::optional<LapKod::Tartomany> t = LapKod::Ertelmez(beolvasott);
    if (utolso == 0) {
        QVERIFY(!t);
        return;
    }
    QVERIFY(t);
    QCOMPARE(t->elso, elso);
    QCOMPARE(t->utolso, utolso);
    // The printed text reads back as the same keys.
    QCOMPARE(LapKod::Ertelmez(LapKod::Szoveg(*t)), t);
}

void TstKiadas::kivetelezesiLapKod_data() {
    QTest::addColumn<int>("szamlalo"); // the log's key counter before the issue
    QTest::addColumn<bool>("csoport");
    QTest::addColumn<QString>("kod");
    QTest::newRow("single issue") << 124 << false << "00125";
    QTest::newRow("group issue") << 124 << true << "00125.00127";
    QTest::newRow("seven-digit keys") << 1234566 << true << "1234567.1234569";
}

void TstKiadas::kivetelezesiLapKod() {
    // The sheet's page header carries the code of its keys in free space:
    // nothing that was there is covered; printed and scanned back by a
    // decoder, the code reads as printed beneath it.
    QFETCH(int, szamlalo);
    QFETCH(bool, csoport);
    QFETCH(QString, kod);
    m_k->kulcsSzamlalo(QStringLiteral("tervkiad"), szamlalo);
    LapKod::Tartomany t;
    if (csoport) {
        t = CsoportKiadas();
    } else {
        t.elso = t.utolso = Kiadas::Kiad(*m_k, 1, 3, KiadasFajta::Tervrajz, Adat());
    }
    QCOMPARE(LapKod::Szoveg(t), kod);
    const Riport::Dokumentum d = TrptKiadas::Lap(
        *m_k, t,
        Oldalkeret::Tulajdonos{"Kovács és Társa Tervező Iroda Kft.", "Székesfehérvár",
                               "Hosszú utca 123.", "+36 22 123 4567"});

    // Where each header element paints, in mm; texts by their width in
    // their font, a value field by its whole box (the date is as wide as
    // the workstation's date format makes it: "2026. 12. 13." in Hungarian).
    const auto hely = [&](const Riport::Elem& e) {
        if (e.fajta != Riport::ElemFajta::Szoveg || e.mezo >= 0)
            return QRectF(e.bal, e.fent, qMax(e.szel, 0.01), qMax(e.mag, 0.01));
        const QString szoveg = Riport::ElemSzoveg(e, d.lapErtekek(d.tordel(), 0).isEmpty()
                                                         ? QStringList{"00000"}
                                                         : d.lapErtekek(d.tordel(), 0));
        const double w = QFontMetricsF(e.betu.qfont()).horizontalAdvance(szoveg) / 100.0;
        double bal = e.bal;
        if (e.igazitas & Qt::AlignRight)
            bal = e.bal + e.szel - w;
        else if (e.igazitas & Qt::AlignHCenter)
            bal = e.bal + (e.szel - w) / 2;
        return QRectF(bal, e.fent, w, e.mag);
    };
    QList<QRectF> kodHelyek, tobbi;
    for (const Riport::Elem& e : d.fejlec.elemek) {
        const bool kodElem = e.fajta == Riport::ElemFajta::Kod || e.szoveg == kod;
        (kodElem ? kodHelyek : tobbi) << hely(e);
        if (e.fajta == Riport::ElemFajta::Kod)
            QCOMPARE(e.szoveg, kod);
    }
    QCOMPARE(kodHelyek.size(), 2); // the code and its digits
    for (const QRectF& k : kodHelyek) {
        QVERIFY(QRectF(0, 0, Riport::SavSzelesseg, d.fejlec.magassag).contains(k));
        for (const QRectF& m : tobbi)
            QVERIFY2(!k.intersects(m), qPrintable(QStringLiteral("%1,%2 %3x%4 covers %5,%6 %7x%8")
                                                      .arg(k.x())
                                                      .arg(k.y())
                                                      .arg(k.width())
                                                      .arg(k.height())
                                                      .arg(m.x())
                                                      .arg(m.y())
                                                      .arg(m.width())
                                                      .arg(m.height())));
    }

    // The first page at 300 dpi, read by zbarimg.
    const double pxPerMm = 300 / 25.4;
    QImage kep(qRound(Riport::LapSzelesseg * pxPerMm), qRound(Riport::LapMagassag * pxPerMm),
               QImage::Format_RGB32);
    kep.fill(Qt::white);
    {
        QPainter p(&kep);
        p.setRenderHint(QPainter::Antialiasing);
        Riport::FestLap(p, pxPerMm, d, d.tordel(), 0);
    }
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("lap.png"));
    QVERIFY(kep.save(png));
    if (Teszt::EszkozHianyzik(QStringLiteral("zbarimg")))
        return;
    QProcess zbar;
    Teszt::EszkozIndit(zbar, QStringLiteral("zbarimg"),
                       {QStringLiteral("--raw"), QStringLiteral("-q"), png});
    QVERIFY2(zbar.waitForFinished(60000), "zbarimg (zbar-tools) did not run");
    QCOMPARE(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), kod);
}

void TstKiadas::lapTetelei() {
    // The records a code names: its issue's records between its keys, the
    // records of other issues written meanwhile left out, each with where
    // it stands now.
    const QDate ma = QDate::currentDate();
    const int k1 = Kiadas::Kiad(*m_k, 1, 1, KiadasFajta::Tervrajz, Adat(), ma);
    Kiadas::Kiad(*m_k, 1, 3, KiadasFajta::Tervrajz, Adat(QStringLiteral("Más")), ma);
    Kiadas::Kiad(*m_k, 3, 1, KiadasFajta::Tervrajz, Adat(), ma);
    Kiadas::Kiad(*m_k, 1, 1, KiadasFajta::Levelezes, Adat(), ma);
    const int k2 = Kiadas::Kiad(*m_k, 1, 2, KiadasFajta::Tervrajz, Adat(), ma);
    const int k4 = Kiadas::Kiad(*m_k, 1, 4, KiadasFajta::Tervrajz, Adat(), ma);
    Kiadas::Visszavesz(*m_k, 1, 2, KiadasFajta::Tervrajz, ma);
    const auto allapotok = [&](const LapKod::Lap& lap) {
        QStringList l;
        for (const LapKod::Tetel& t : lap.tetelek)
            l << QStringLiteral("%1 %2 %3 %4")
                     .arg(t.kulcs == k1   ? "k1"
                          : t.kulcs == k2 ? "k2"
                          : t.kulcs == k4 ? "k4"
                                          : "?")
                     .arg(t.sorSzoveg(), t.fajtaNev(), t.allapotSzoveg());
        return l;
    };
    const QString vissza =
        QStringLiteral("visszavéve ") + QLocale().toString(ma, QLocale::ShortFormat);
    LapKod::Lap lap = LapKod::Olvas(*m_k, {k1, k4});
    QCOMPARE(allapotok(lap), (QStringList{"k1 01 tervrajz kint", "k2 02 tervrajz " + vissza,
                                          "k4 04 tervrajz kint"}));
    QCOMPARE(lap.kint(), 2);
    const LapKod::Tetel& t = lap.tetelek.first();
    QCOMPARE(t.tervszam, QStringLiteral("T-01"));
    QCOMPARE(t.targy, QStringLiteral("Óvoda"));
    QCOMPARE(t.reszmuvelet, QStringLiteral("Részművelet 1"));
    QCOMPARE(t.kinek, QStringLiteral("Nagy Péter"));
    QCOMPARE(t.kiadva, ma);
    // One key: that record alone.
    QCOMPARE(allapotok(LapKod::Olvas(*m_k, {k4, k4})), QStringList{"k4 04 tervrajz kint"});

    // Line 4 deleted; line 1 with a newer open record written beside the
    // sheet's (as the old program's files may hold): not out with this sheet.
    m_k->sql(QStringLiteral("DELETE FROM terv_sor WHERE terv=1 AND sor=4"));
    m_k->sql(QStringLiteral("INSERT INTO tervkiad (terv, sor, dat_kiad, kint, kinek, ezterv) "
                            "VALUES (1, 1, :d, 'I', 'Más', 'T')"),
             {{QStringLiteral("d"), DatumSzoveg(ma)}});
    lap = LapKod::Olvas(*m_k, {k1, k4});
    QCOMPARE(allapotok(lap),
             (QStringList{"k1 01 tervrajz nincs kint ezzel a lappal", "k2 02 tervrajz " + vissza,
                          "k4 04 tervrajz a sor törölve"}));
    QCOMPARE(lap.kint(), 0);
    // Its return is refused and changes nothing.
    const QStringList elotte = SorAdat(*m_k, 1, 1);
    try {
        Kiadas::VisszaveszRekord(*m_k, k1, ma);
        QFAIL("returned a record the line is not out with");
    } catch (const KiadasElutasitva& h) {
        QVERIFY2(h.uzenet().contains(QStringLiteral("már nincs kint")), qPrintable(h.uzenet()));
    }
    QCOMPARE(SorAdat(*m_k, 1, 1), elotte);
    QCOMPARE(NaploAdat(*m_k, k1).at(4), QStringLiteral("kint=I"));

    // No record of the code's first key.
    try {
        LapKod::Olvas(*m_k, {99999, 99999});
        QFAIL("read a sheet that does not exist");
    } catch (const LapKod::NincsLap& h) {
        QCOMPARE(h.uzenet(), QStringLiteral("Nincs 99999 sorszámú kivételezési lap."));
    }
}

void TstKiadas::lapVisszavetel() {
    // Taking back a partly returned group issue: what is out is returned
    // record by record exactly as the return action returns it; a record
    // returned at another workstation since the sheet was read is refused.
    const QDate ma = QDate::currentDate();
    const LapKod::Tartomany t = CsoportKiadas();
    QVERIFY(t.elso > 0);
    Kiadas::Visszavesz(*m_k, 1, 2, KiadasFajta::Tervrajz, ma);
    const LapKod::Lap lap = LapKod::Olvas(*m_k, t);
    QCOMPARE(lap.kint(), 2);
    // Line 4 comes back at the other workstation meanwhile.
    Kiadas::Visszavesz(*m_k, 1, 4, KiadasFajta::Tervrajz, ma);

    QStringList irasok;
    m_k->setFigyelo([&irasok](const QString& s) {
        if (s.startsWith(QLatin1String("UPDATE")) || s.startsWith(QLatin1String("INSERT")) ||
            s.startsWith(QLatin1String("DELETE")))
            irasok << s;
    });
    const Kiadas::LapVisszavetel e = Kiadas::VisszaveszLap(*m_k, lap, ma);
    m_k->setFigyelo({});
    QCOMPARE(e.visszaveve, 1);
    QCOMPARE(e.elutasitva,
             QStringList{LapKod::Szoveg({t.utolso, t.utolso}) + ": A tervrajz még nincs kiadva."});
    // The same writes as the return action's on the same line.
    Kiadas::Kiad(*m_k, 1, 1, KiadasFajta::Tervrajz, Adat(), ma);
    QStringList muvelet;
    m_k->setFigyelo([&muvelet](const QString& s) {
        if (s.startsWith(QLatin1String("UPDATE")) || s.startsWith(QLatin1String("INSERT")) ||
            s.startsWith(QLatin1String("DELETE")))
            muvelet << s;
    });
    Kiadas::Visszavesz(*m_k, 1, 1, KiadasFajta::Tervrajz, ma);
    m_k->setFigyelo({});
    QCOMPARE(irasok, muvelet);
    QCOMPARE(NaploAdat(*m_k, t.elso).mid(3, 2), (QStringList{"dat_vissza=" + Ma, "kint=N"}));
    for (int sor : {1, 2, 4})
        QCOMPARE(SorAdat(*m_k, 1, sor).mid(0, 3),
                 (QStringList{"tbent=I", "dat_tkiad=-", "tkiadva=-"}));
    const LapKod::Lap utana = LapKod::Olvas(*m_k, t);
    QCOMPARE(utana.kint(), 0);
    QCOMPARE(Kiadas::VisszaveszLap(*m_k, utana, ma).visszaveve, 0);
}

void TstKiadas::lapToroltTerv() {
    // The code of a sheet whose plan has been deleted: a message, nothing
    // returned.
    const int kulcs = Kiadas::Kiad(*m_k, 3, 1, KiadasFajta::Levelezes, Adat());
    m_k->sql(QStringLiteral("DELETE FROM terv WHERE Terv=3"));
    const QStringList sor = SorAdat(*m_k, 3, 1);
    try {
        LapKod::Olvas(*m_k, {kulcs, kulcs});
        QFAIL("read the sheet of a deleted plan");
    } catch (const LapKod::NincsLap& h) {
        QCOMPARE(h.uzenet(), QStringLiteral("A %1 sorszámú lap terve törölve van; a lap tételei "
                                            "nem vehetők vissza.")
                                 .arg(LapKod::Szoveg({kulcs, kulcs})));
    }
    QCOMPARE(SorAdat(*m_k, 3, 1), sor);
}

void TstKiadas::kodVisszaAblak() {
    // The clerk's way, from the main window: a misread scan, the sheet of a
    // partly returned group issue scanned as a US-layout scanner types it on
    // a Hungarian keyboard, F5, the same sheet again, F5 again, an unknown
    // sheet; the box empty and focused after every scan.
    const LapKod::Tartomany t = CsoportKiadas();
    QVERIFY(t.elso > 0);
    Kiadas::Visszavesz(*m_k, 1, 2, KiadasFajta::Tervrajz);
    std::unique_ptr<Tfrm_Main> w = m_prog->foAblak();
    QVERIFY(w);
    QAction* a = w->Akcio(QStringLiteral("aKodVissza"));
    QCOMPARE(a->text(), QStringLiteral("Visszavétel kóddal"));
    QCOMPARE(a->statusTip(), a->text());
    QVERIFY(!a->icon().isNull());
    QCOMPARE(a->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F8));
    for (QAction* masik : w->findChildren<QAction*>())
        if (masik != a)
            QVERIFY2(masik->shortcut() != a->shortcut(), qPrintable(masik->text()));
    QVERIFY(w->TervKeres(1));

    const QString kod = LapKod::Szoveg(t);
    const QString ma = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    QStringList lepesek;
    auto ablak = Teszt::Modalisban<Tfrm_KodVissza>([&](Tfrm_KodVissza* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Visszavétel kóddal"));
        QCOMPARE(QApplication::focusWidget(), d->edtKod);
        const auto allapot = [&] {
            QStringList l;
            for (int r = 0; r < d->tblTetelek->rowCount(); ++r)
                l << d->tblTetelek->item(r, 3)->text() + QLatin1Char(' ') +
                         d->tblTetelek->item(r, 8)->text();
            return QStringLiteral("%1 | %2 | %3")
                .arg(l.join(QStringLiteral(", ")), d->lblUzenet->text(),
                     QApplication::focusWidget() == d->edtKod && d->edtKod->text().isEmpty()
                         ? QStringLiteral("kész")
                         : QStringLiteral("nem kész"));
        };
        const auto olvas = [&](const QString& beolvasott) {
            // A key for each character, as the scanner types them, then
            // Enter.
            for (const QChar c : beolvasott) {
                if (c.unicode() < 128)
                    QTest::keyClick(QApplication::focusWidget(), char(c.unicode()));
                else
                    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                                        QString(c), Qt::NoModifier);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            lepesek << allapot();
        };
        const auto f5 = [&] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
            lepesek << allapot();
        };
        olvas(QStringLiteral("0012?"));
        olvas(QString(kod).replace(QLatin1Char('0'), QChar(0x00F6)));
        QVERIFY(d->lblLap->text().contains(QStringLiteral("T-01")));
        QCOMPARE(d->tblTetelek->item(0, 0)->text(), LapKod::Szoveg({t.elso, t.elso}));
        f5();
        olvas(kod);
        f5();
        olvas(QStringLiteral("99999"));
        // Nothing shown after a failed scan: F5 takes nothing back.
        QVERIFY(!d->btnVissza->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aKodVissza")));
    const QString vissza = QStringLiteral("visszavéve ") + ma;
    QCOMPARE(
        lepesek,
        (QStringList{
            QStringLiteral(" | A beolvasott „0012?” nem kivételezési lap kódja. A kód "
                           "számjegyekből áll, például 00125 vagy 00125.00127. | kész"),
            "01 kint, 02 " + vissza + ", 04 kint | Kint van 2 tétel: F5 visszaveszi. | kész",
            "01 " + vissza + ", 02 " + vissza + ", 04 " + vissza + " | 2 tétel visszavéve. | kész",
            "01 " + vissza + ", 02 " + vissza + ", 04 " + vissza +
                " | A lapon nincs kint lévő tétel. | kész",
            "01 " + vissza + ", 02 " + vissza + ", 04 " + vissza +
                " | Nincs visszavehető tétel: előbb olvassa be a lap kódját. | kész",
            QStringLiteral(" | Nincs 99999 sorszámú kivételezési lap. | kész")}));
    // The register shows the lines in again.
    for (int r = 0; r < w->TblSor->rowCount(); ++r)
        QCOMPARE(w->TblSor->ertek(r, QStringLiteral("tbent")).toString(), QStringLiteral("I"));
    for (int sor : {1, 2, 4})
        QCOMPARE(SorAdat(*m_k, 1, sor).at(0), QStringLiteral("tbent=I"));
}

void TstKiadas::sorTorlesUtaniVisszavetel() {
    // Plan T-01, lines 01 to 04. Line 02's drawing set is out with Fehér
    // Judit and its correspondence with Szabó Éva (issued later: the line's
    // tervkiad names it); line 03's correspondence with Kiss Ádám and, later,
    // its drawing set with Bakó Gergely, 40 days ago. Line 01 is deleted at
    // the register window: every return, the outstanding items and the scan
    // of the sheets still find each person's own paper.
    const QDate ma = QDate::currentDate();
    const int feher = Kiadas::Kiad(*m_k, 1, 2, KiadasFajta::Tervrajz,
                                   {QStringLiteral("Fehér Judit"), {}, {}}, ma.addDays(-5));
    const int szabo = Kiadas::Kiad(*m_k, 1, 2, KiadasFajta::Levelezes,
                                   {QStringLiteral("Szabó Éva"), {}, {}}, ma.addDays(-4));
    const int kiss = Kiadas::Kiad(*m_k, 1, 3, KiadasFajta::Levelezes,
                                  {QStringLiteral("Kiss Ádám"), {}, {}}, ma.addDays(-41));
    const int bako = Kiadas::Kiad(*m_k, 1, 3, KiadasFajta::Tervrajz,
                                  {QStringLiteral("Bakó Gergely"), {}, {}}, ma.addDays(-40));
    m_k.reset();
    std::unique_ptr<Tfrm_Main> w = m_prog->foAblak();
    QVERIFY(w);
    Kapcsolat& k = w->Db1();
    QVERIFY(w->TervKeres(1));
    const auto sorra = [&](int sor) {
        for (int r = 0; r < w->TblSor->rowCount(); ++r)
            if (w->TblSor->ertek(r, QStringLiteral("sor")).toInt() == sor)
                w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(r, 1));
        QCOMPARE(w->TblSor->ertek(w->AktualisSor(), QStringLiteral("sor")).toInt(), sor);
    };
    // A record's line number and whether it is out.
    const auto nyitva = [&](int kulcs) {
        const QStringList r = NaploAdat(k, kulcs);
        return QStringList{r.at(1), r.at(4)};
    };

    // Line 01 has nothing out: the usual question.
    sorra(1);
    UzenetTeszt::valasz(true);
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aTorol2")));
    QCOMPARE(UzenetTeszt::ablakok().last().szoveg, QStringLiteral("Valóban töröljem a sort?"));
    QCOMPARE(w->TblSor->rowCount(), 3);
    // The open records went with their lines.
    QCOMPARE(nyitva(feher), (QStringList{"sor=1", "kint=I"}));
    QCOMPARE(nyitva(szabo), (QStringList{"sor=1", "kint=I"}));
    QCOMPARE(nyitva(kiss), (QStringList{"sor=2", "kint=I"}));
    QCOMPARE(nyitva(bako), (QStringList{"sor=2", "kint=I"}));

    // The outstanding items: each person with their own paper, Bakó's
    // overdue.
    QStringList kint;
    auto ablak = Teszt::Modalisban<Tfrm_Kintlevoseg>([&](Tfrm_Kintlevoseg* d) {
        kint = KintlevosegSorok(d);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aKintlevoseg")));
    QCOMPARE(
        kint,
        (QStringList{
            "Bakó Gergely — 1 tétel, a leghosszabb 40 napja kint", "T-01|02|tervrajz|40||LEJÁRT",
            "Fehér Judit — 1 tétel, a leghosszabb 5 napja kint", "T-01|01|tervrajz|5||",
            "Kiss Ádám — 1 tétel, a leghosszabb 41 napja kint", "T-01|02|levelezés|41||LEJÁRT",
            "Szabó Éva — 1 tétel, a leghosszabb 4 napja kint", "T-01|01|levelezés|4||"}));

    // Fehér's sheet scanned: her line, and F5 takes back her drawing set only.
    QStringList lapon;
    auto kod = Teszt::Modalisban<Tfrm_KodVissza>([&](Tfrm_KodVissza* d) {
        QTest::keyClicks(d->edtKod, LapKod::Szoveg({feher, feher}));
        QTest::keyClick(d->edtKod, Qt::Key_Return);
        for (int r = 0; r < d->tblTetelek->rowCount(); ++r)
            lapon << d->tblTetelek->item(r, 3)->text() + QLatin1Char(' ') +
                         d->tblTetelek->item(r, 8)->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aKodVissza")));
    QCOMPARE(lapon, QStringList{"01 kint"});
    QCOMPARE(nyitva(feher), (QStringList{"sor=1", "kint=N"}));
    QCOMPARE(SorAdat(k, 1, 1).mid(0, 1), QStringList{"tbent=I"});
    QCOMPARE(nyitva(bako), (QStringList{"sor=2", "kint=I"}));
    QCOMPARE(SorAdat(k, 1, 2).mid(0, 3),
             (QStringList{"tbent=N", "dat_tkiad=" + DatumSzoveg(ma.addDays(-40)),
                          "tkiadva=Bakó Gergely"}));

    // Ctrl+F8 on Bakó's line stamps Bakó's record; Ctrl+F9 on each line its
    // own correspondence (line 02's by its number: its tervkiad names the
    // drawing set's record).
    sorra(2);
    UzenetTeszt::valasz(true);
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aTervVissza")));
    QCOMPARE(nyitva(bako), (QStringList{"sor=2", "kint=N"}));
    UzenetTeszt::valasz(true);
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aLevVissza")));
    QCOMPARE(nyitva(kiss), (QStringList{"sor=2", "kint=N"}));
    QCOMPARE(nyitva(szabo), (QStringList{"sor=1", "kint=I"}));
    sorra(1);
    UzenetTeszt::valasz(true);
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aLevVissza")));
    QCOMPARE(nyitva(szabo), (QStringList{"sor=1", "kint=N"}));
    QCOMPARE(Teszt::Szam(k, QStringLiteral("SELECT count(*) FROM tervkiad WHERE kint='I'")), 0);
    QCOMPARE(Teszt::Szam(k, QStringLiteral("SELECT count(*) FROM terv_sor WHERE tbent='N' OR "
                                           "lbent='N'")),
             0);
    // The issue browser's "kint" view agrees: nothing of T-01 is out.
    KiadasNaploModell naplo(k);
    for (QChar f : {QLatin1Char('T'), QLatin1Char('L')}) {
        naplo.nyit(f);
        naplo.setCsakKint(true);
        QCOMPARE(naplo.rowCount(), 0);
    }
}

void TstKiadas::sorTorlesKintLevoPapirral() {
    // A line whose paper is out: the question names it first; "no" changes
    // nothing; "yes" deletes the line and closes its issues, and the next
    // line's open record takes its number.
    const QDate ma = QDate::currentDate();
    const int t2 = Kiadas::Kiad(*m_k, 1, 2, KiadasFajta::Tervrajz,
                                {QStringLiteral("Fehér Judit"), {}, {}}, QDate(2026, 11, 3));
    const int l2 = Kiadas::Kiad(*m_k, 1, 2, KiadasFajta::Levelezes, {QString(), {}, {}}, ma);
    const int t3 = Kiadas::Kiad(*m_k, 1, 3, KiadasFajta::Tervrajz,
                                {QStringLiteral("Bakó Gergely"), {}, {}}, ma);
    m_k.reset();
    std::unique_ptr<Tfrm_Main> w = m_prog->foAblak();
    QVERIFY(w);
    Kapcsolat& k = w->Db1();
    QVERIFY(w->TervKeres(1));
    w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(1, 1)); // line 02
    const QList<QStringList> elotte{NaploAdat(k, t2), NaploAdat(k, l2), NaploAdat(k, t3)};
    const QString kerdes =
        QStringLiteral("A sor tervrajza kint van: Fehér Judit, %1 óta.\r\nA sor levelezése kint "
                       "van: (nincs megadva), %2 óta.\r\nHa törli a sort, a napló a mai nappal "
                       "visszavettnek jegyzi.\r\nValóban töröljem a sort?")
            .arg(QLocale().toString(QDate(2026, 11, 3), QLocale::ShortFormat),
                 QLocale().toString(ma, QLocale::ShortFormat));
    UzenetTeszt::valasz(false);
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aTorol2")));
    QCOMPARE(UzenetTeszt::ablakok().last().szoveg, kerdes);
    QCOMPARE(UzenetTeszt::ablakok().last().cim, QStringLiteral("Megerősítés"));
    QCOMPARE(w->TblSor->rowCount(), 4);
    QCOMPARE((QList<QStringList>{NaploAdat(k, t2), NaploAdat(k, l2), NaploAdat(k, t3)}), elotte);

    UzenetTeszt::valasz(true);
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aTorol2")));
    QCOMPARE(UzenetTeszt::ablakok().last().szoveg, kerdes);
    QCOMPARE(w->TblSor->rowCount(), 3);
    // Its records closed today, their other fields as they were.
    for (int i : {0, 1}) {
        QStringList vart = elotte[i];
        vart[3] = "dat_vissza=" + Ma;
        vart[4] = QStringLiteral("kint=N");
        QCOMPARE(NaploAdat(k, i == 0 ? t2 : l2), vart);
    }
    QCOMPARE(NaploAdat(k, t3).mid(1, 1) + NaploAdat(k, t3).mid(4, 1),
             (QStringList{"sor=2", "kint=I"}));
    // Line 02 is now Bakó's, and its return finds Bakó's record.
    QCOMPARE(SorAdat(k, 1, 2).at(2), QStringLiteral("tkiadva=Bakó Gergely"));
    QCOMPARE(Kiadas::Visszavesz(k, 1, 2, KiadasFajta::Tervrajz), t3);
}

namespace {

QString Naplorevizio(Kapcsolat& k, int kulcs) {
    QSqlQuery q =
        k.sql(QStringLiteral("SELECT revizio FROM tervkiad WHERE tervkiad=%1").arg(kulcs));
    return !q.next()             ? QStringLiteral("<none>")
           : q.value(0).isNull() ? QStringLiteral("<null>")
                                 : q.value(0).toString();
}

// The superseded copies as "key|line|holder|issued→current".
QStringList Elavultak(Kapcsolat& k, const QString& kinek = {}, int terv = 0) {
    QStringList l;
    for (const ElavultPeldanyok::Peldany& p : ElavultPeldanyok::Olvas(k, kinek, terv))
        l << QStringLiteral("%1|%2/%3|%4|%5→%6")
                 .arg(p.kulcs)
                 .arg(p.tervszam)
                 .arg(p.sor)
                 .arg(p.kinek, p.kiadottRevizio, p.jelenlegiRevizio);
    return l;
}

// The outstanding items of drawing sets as "holder|line|issued|current|mark",
// and per holder "holder: n superseded".
QStringList KintlevoRevizioi(Kapcsolat& k) {
    QStringList l;
    for (const Kintlevosegek::Birtokos& b : Kintlevosegek::Olvas(k, QDate::currentDate(), 30)) {
        l << QStringLiteral("%1: %2 elavult").arg(b.nev).arg(b.elavult);
        for (const Kintlevosegek::Tetel& t : b.tetelek)
            l << QStringLiteral("%1|%2/%3|%4|%5|%6|%7")
                     .arg(b.nev, t.tervszam)
                     .arg(t.sor)
                     .arg(QString(t.fajta), t.kiadottRevizio, t.jelenlegiRevizio)
                     .arg(t.elavult ? QStringLiteral("ELAVULT") : QStringLiteral("-"));
    }
    return l;
}

} // namespace

void TstKiadas::kiadasRevizioval() {
    RevizioAd(*m_k, 1, {1, 2}, QStringLiteral("A"));
    // A drawing set goes out at its line's revision; correspondence has
    // none; a line without a revision issues as before, with none.
    const int t1 = Kiadas::Kiad(*m_k, 1, 1, KiadasFajta::Tervrajz, Adat());
    const int l1 = Kiadas::Kiad(*m_k, 1, 1, KiadasFajta::Levelezes, Adat());
    const int t3 = Kiadas::Kiad(*m_k, 1, 3, KiadasFajta::Tervrajz, Adat());
    QCOMPARE(Naplorevizio(*m_k, t1), QStringLiteral("A"));
    QCOMPARE(Naplorevizio(*m_k, l1), QStringLiteral("<null>"));
    QCOMPARE(Naplorevizio(*m_k, t3), QStringLiteral("<null>"));
    QVERIFY(Elavultak(*m_k).isEmpty());
    // The group issue: each line at its own revision.
    RevizioAd(*m_k, 1, {4}, QStringLiteral("P2"));
    for (int s : {2, 4})
        Kiadas::Jelol(*m_k, 1, s, true);
    LapKod::Tartomany kulcsok;
    QCOMPARE(Kiadas::CsoportKiad(*m_k, 1, Adat(QStringLiteral("Kiss Anna")), kulcsok), 2);
    QCOMPARE(Naplorevizio(*m_k, kulcsok.elso), QStringLiteral("A"));
    QCOMPARE(Naplorevizio(*m_k, kulcsok.utolso), QStringLiteral("P2"));
    QCOMPARE(KintlevoRevizioi(*m_k),
             (QStringList{"Kiss Anna: 0 elavult", "Kiss Anna|T-01/2|T|A|A|-",
                          "Kiss Anna|T-01/4|T|P2|P2|-", "Nagy Péter: 0 elavult",
                          "Nagy Péter|T-01/1|T|A|A|-", "Nagy Péter|T-01/1|L|||-",
                          "Nagy Péter|T-01/3|T|||-"}));
}

void TstKiadas::elavultPeldanyok() {
    RevizioAd(*m_k, 1, {1, 2}, QStringLiteral("A"));
    const int t1 = Kiadas::Kiad(*m_k, 1, 1, KiadasFajta::Tervrajz, Adat());
    const int l1 = Kiadas::Kiad(*m_k, 1, 1, KiadasFajta::Levelezes, Adat());
    const int t2 =
        Kiadas::Kiad(*m_k, 1, 2, KiadasFajta::Tervrajz, Adat(QStringLiteral("Kiss Anna")));
    const int t3 = Kiadas::Kiad(*m_k, 3, 1, KiadasFajta::Tervrajz, Adat());
    QVERIFY(Elavultak(*m_k).isEmpty());

    // Line 1 moves to B: its drawing set out at A is superseded, its
    // correspondence is not.
    RevizioAd(*m_k, 1, {1}, QStringLiteral("B"));
    const QString e1 = QStringLiteral("%1|T-01/1|Nagy Péter|A→B").arg(t1);
    QCOMPARE(Elavultak(*m_k), QStringList{e1});
    QCOMPARE(KintlevoRevizioi(*m_k),
             (QStringList{"Kiss Anna: 0 elavult", "Kiss Anna|T-01/2|T|A|A|-",
                          "Nagy Péter: 1 elavult", "Nagy Péter|T-01/1|T|A|B|ELAVULT",
                          "Nagy Péter|T-01/1|L|||-", "Nagy Péter|T-03/1|T|||-"}));
    // By holder and by plan.
    QCOMPARE(Elavultak(*m_k, QStringLiteral("Nagy Péter")), QStringList{e1});
    QCOMPARE(Elavultak(*m_k, QStringLiteral(" Nagy Péter ")), QStringList{e1});
    QVERIFY(Elavultak(*m_k, QStringLiteral("Kiss Anna")).isEmpty());
    QCOMPARE(Elavultak(*m_k, {}, 1), QStringList{e1});
    QVERIFY(Elavultak(*m_k, {}, 3).isEmpty());
    QVERIFY(Elavultak(*m_k, QStringLiteral("Kiss Anna"), 1).isEmpty());

    // Line 2 moves to B as well: the whole office in the order of the
    // holders' names.
    RevizioAd(*m_k, 1, {2}, QStringLiteral("B"));
    const QString e2 = QStringLiteral("%1|T-01/2|Kiss Anna|A→B").arg(t2);
    QCOMPARE(Elavultak(*m_k), (QStringList{e2, e1}));
    // And back to A: the copy out at A is current again.
    RevizioAd(*m_k, 1, {2}, QStringLiteral("A"));
    QCOMPARE(Elavultak(*m_k), QStringList{e1});

    // Returned: gone from the list; issued again at B: current.
    QCOMPARE(Kiadas::Visszavesz(*m_k, 1, 1, KiadasFajta::Tervrajz), t1);
    QVERIFY(Elavultak(*m_k).isEmpty());
    const int t1b = Kiadas::Kiad(*m_k, 1, 1, KiadasFajta::Tervrajz, Adat());
    QCOMPARE(Naplorevizio(*m_k, t1b), QStringLiteral("B"));
    QVERIFY(Elavultak(*m_k).isEmpty());
    // A line that gets its first revision while its copy without one is
    // out: that copy is superseded.
    RevizioAd(*m_k, 3, {1}, QStringLiteral("A"));
    QCOMPARE(Elavultak(*m_k), QStringList{QStringLiteral("%1|T-03/1|Nagy Péter|→A").arg(t3)});
    Q_UNUSED(l1);
}

namespace {

// Lines 1, 2 and 3 of plan 1 out at revision A (1 and 2 to Nagy Péter, 3 to
// Kiss Anna with another authoriser), then moved on to B.
struct ElavultAlap {
    int t1 = 0, t2 = 0, t3 = 0;
};
ElavultAlap ElavultKiadasok(Kapcsolat& k) {
    RevizioAd(k, 1, {1, 2, 3}, QStringLiteral("A"));
    ElavultAlap a;
    a.t1 = Kiadas::Kiad(k, 1, 1, KiadasFajta::Tervrajz, Adat());
    a.t2 = Kiadas::Kiad(k, 1, 2, KiadasFajta::Tervrajz, Adat());
    a.t3 = Kiadas::Kiad(k, 1, 3, KiadasFajta::Tervrajz,
                        {QStringLiteral("Kiss Anna"), QStringLiteral("Szabó Éva"), {}});
    RevizioAd(k, 1, {1, 2, 3}, QStringLiteral("B"));
    return a;
}

// What an exchange did, as "holder: line old→new" and "holder: line skipped: why".
QStringList CsereSorok(const QList<Kiadas::Csere>& l) {
    QStringList s;
    for (const Kiadas::Csere& c : l) {
        for (const Kiadas::CsereTetel& t : c.csereltek)
            s << QStringLiteral("%1: %2/%3 %4→%5")
                     .arg(c.kinek, t.tervszam)
                     .arg(t.sor)
                     .arg(t.regiRevizio, t.ujRevizio);
        for (const Kiadas::CsereKihagyva& k : c.kihagyottak)
            s << QStringLiteral("%1: %2/%3 kihagyva: %4")
                     .arg(c.kinek, k.peldany.tervszam)
                     .arg(k.peldany.sor)
                     .arg(k.ok);
    }
    return s;
}

// The texts of a band of a report.
QStringList SavSzovegek(const Riport::Sav& s) {
    QStringList l;
    for (const Riport::Elem& e : s.elemek)
        if (e.fajta == Riport::ElemFajta::Szoveg)
            l << Riport::ElemSzoveg(e, s.ertekek);
    return l;
}

// The drawing numbers an issue sheet prints, line by line ("03 R-3  rev. B").
QStringList LapRajzszamai(const Riport::Dokumentum& d) {
    QStringList l;
    for (const Riport::Sav& s : d.torzs)
        if (s.fajta == Riport::SavFajta::Reszlet) {
            const QStringList t = SavSzovegek(s);
            l << t.at(1) + QLatin1Char(' ') + t.at(4);
        }
    return l;
}

// The code an issue sheet carries.
QString LapKodja(const Riport::Dokumentum& d) {
    for (const Riport::Elem& e : d.fejlec.elemek)
        if (e.fajta == Riport::ElemFajta::Kod)
            return e.szoveg;
    return {};
}

// Everything stored of line `sor` of plan 1 and of its log records.
QStringList SorEsNaploja(Kapcsolat& k, int sor) {
    QStringList l = SorAdat(k, 1, sor);
    QSqlQuery q =
        k.sql(QStringLiteral("SELECT tervkiad FROM tervkiad WHERE terv=1 AND sor=%1 ORDER BY 1")
                  .arg(sor));
    while (q.next())
        l << NaploAdat(k, q.value(0).toInt()) << Naplorevizio(k, q.value(0).toInt());
    return l;
}

} // namespace

void TstKiadas::kivetelezesiLapRevizio() {
    // The issue sheet prints the revision each copy went out as beside its
    // drawing number, nothing added without one; single and group issue.
    RevizioAd(*m_k, 1, {1}, QStringLiteral("A"));
    RevizioAd(*m_k, 1, {3}, QStringLiteral("01"));
    RevizioAd(*m_k, 1, {4}, QStringLiteral("P2"));
    RevizioAd(*m_k, 3, {1}, QStringLiteral("B"));
    const int egy = Kiadas::Kiad(*m_k, 1, 3, KiadasFajta::Tervrajz, Adat());
    QCOMPARE(LapRajzszamai(TrptKiadas::Lap(*m_k, {egy, egy}, {})),
             QStringList{QStringLiteral("03 R-3  rev. 01")});
    // Correspondence has no revision; a line without a drawing number
    // prints its revision alone.
    const int lev = Kiadas::Kiad(*m_k, 1, 1, KiadasFajta::Levelezes, Adat());
    const int tervSor = Kiadas::Kiad(*m_k, 3, 1, KiadasFajta::Tervrajz, Adat());
    QCOMPARE(LapRajzszamai(TrptKiadas::Lap(*m_k, {lev, lev}, {})),
             (QStringList{"01 R-1", "01 rev. B"}));
    QCOMPARE(LapRajzszamai(TrptKiadas::Lap(*m_k, {tervSor, tervSor}, {})),
             QStringList{"01 rev. B"});
    // The group issue: each line with its own, line 2 without any.
    m_k->sql(QStringLiteral("UPDATE tervkiad SET kint='N'"));
    m_k->sql(QStringLiteral("UPDATE terv_sor SET tbent='I', lbent='I'"));
    const LapKod::Tartomany t = CsoportKiadas();
    QVERIFY(t.elso > 0);
    const Riport::Dokumentum d = TrptKiadas::Lap(*m_k, t, {});
    QCOMPARE(LapRajzszamai(d), (QStringList{"01 R-1  rev. A", "02 R-2", "04 R-4  rev. P2"}));
    // The drawing number stands beneath the sub-task, inside the band.
    const Riport::Sav reszlet = d.torzs.at(1);
    QCOMPARE(SavSzovegek(reszlet),
             (QStringList{"részművelet", "01", "Részművelet 1", "rajzszám", "R-1  rev. A"}));
    for (const Riport::Elem& e : reszlet.elemek)
        QVERIFY(e.fent + e.mag <= reszlet.magassag);
    // Marks as older data may hold them.
    QCOMPARE(TrptKiadas::RajzszamRevizio(QStringLiteral("12-A-03 "), QStringLiteral("B   ")),
             QStringLiteral("12-A-03  rev. B"));
    QCOMPARE(TrptKiadas::RajzszamRevizio(QStringLiteral("12-A-03"), QStringLiteral("  ")),
             QStringLiteral("12-A-03"));
    QCOMPARE(TrptKiadas::RajzszamRevizio(QStringLiteral("12-A-03"), QString(), QStringLiteral("A")),
             QStringLiteral("12-A-03  rev. (nincs) → A"));
}

void TstKiadas::elavultCsere() {
    const ElavultAlap a = ElavultKiadasok(*m_k);
    const QList<ElavultPeldanyok::Peldany> lista = ElavultPeldanyok::Olvas(*m_k, {}, 1);
    QCOMPARE(lista.size(), 3);
    // Line 2 comes back at the counter after the list was read.
    Kiadas::Visszavesz(*m_k, 1, 2, KiadasFajta::Tervrajz);
    const QStringList sor2 = SorEsNaploja(*m_k, 2);
    const QDate nap(2031, 5, 6);
    const QString napSzoveg = DatumSzoveg(nap);
    QStringList irasok;
    m_k->setFigyelo([&irasok](const QString& s) {
        if (s.startsWith(QLatin1String("UPDATE")) || s.startsWith(QLatin1String("INSERT")) ||
            s.startsWith(QLatin1String("DELETE")))
            irasok << s.section(QLatin1Char(' '), 0, 2);
    });
    const QList<Kiadas::Csere> e = Kiadas::ElavultCsere(*m_k, lista, nap);
    m_k->setFigyelo({});
    QCOMPARE(CsereSorok(e),
             (QStringList{"Kiss Anna: T-01/3 A→B", "Nagy Péter: T-01/1 A→B",
                          "Nagy Péter: T-01/2 kihagyva: A tervrajz időközben visszajött."}));
    // Each line exchanged with the writes of a return and then of an issue.
    const QStringList egySor{"UPDATE terv_sor SET", "UPDATE tervkiad SET", "UPDATE terv_sor SET",
                             "INSERT INTO tervkiad", "UPDATE terv_sor SET"};
    QCOMPARE(irasok, egySor + egySor);

    // The old copy returned on the day, the new one out to the same holder
    // with the same authoriser at the current revision, the line naming it.
    for (const auto& [regi, csere, kinek, engedelyezo] :
         {std::tuple{a.t1, e.at(1).csereltek.at(0), QStringLiteral("Nagy Péter"),
                     QStringLiteral("Kovács főmérnök")},
          std::tuple{a.t3, e.at(0).csereltek.at(0), QStringLiteral("Kiss Anna"),
                     QStringLiteral("Szabó Éva")}}) {
        QCOMPARE(csere.regiKulcs, regi);
        QVERIFY(csere.ujKulcs > a.t3);
        QCOMPARE(NaploAdat(*m_k, regi).mid(3, 2),
                 (QStringList{"dat_vissza=" + napSzoveg, "kint=N"}));
        QCOMPARE(
            NaploAdat(*m_k, csere.ujKulcs),
            (QStringList{"terv=1", "sor=" + QString::number(csere.sor), "dat_kiad=" + napSzoveg,
                         "dat_vissza=-", "kint=I", "kinek=" + kinek, "ezterv=T",
                         "megjegyzes=Elavult példány cseréje\r\n", "engedelyezo=" + engedelyezo}));
        QCOMPARE(Naplorevizio(*m_k, csere.ujKulcs), QStringLiteral("B"));
        QCOMPARE(SorAdat(*m_k, 1, csere.sor),
                 (QStringList{"tbent=N", "dat_tkiad=" + napSzoveg, "tkiadva=" + kinek, "lbent=I",
                              "dat_lkiad=-", "lkiadva=-",
                              "tervkiad=" + QString::number(csere.ujKulcs), "kiadni=N"}));
    }
    // The line passed over: nothing of it changed.
    QCOMPARE(SorEsNaploja(*m_k, 2), sor2);
    QVERIFY(Elavultak(*m_k).isEmpty());
    QCOMPARE(Kiadas::CsereOsszegzes(e),
             QStringLiteral("Kicserélve 2 példány:\r\n"
                            "Kiss Anna – T-01, 03. sor, R-3: A → B\r\n"
                            "Nagy Péter – T-01, 01. sor, R-1: A → B\r\n\r\n"
                            "Kihagyva 1 példány:\r\n"
                            "Nagy Péter – T-01, 02. sor, R-2: A tervrajz időközben visszajött."));
    // Nothing superseded any more: an exchange does nothing.
    QVERIFY(Kiadas::ElavultCsere(*m_k, QString(), 1).isEmpty());
}

void TstKiadas::elavultCsereKihagyva_data() {
    QTest::addColumn<int>("eset");
    QTest::addColumn<QString>("ok");
    QTest::newRow("returned") << 0 << "A tervrajz időközben visszajött.";
    QTest::newRow("returned and issued again")
        << 1 << "A sor tervrajza időközben másik kiadással van kint.";
    QTest::newRow("revision moved again")
        << 2 << "A sor revíziója időközben ismét változott: B helyett C.";
    QTest::newRow("revision back to the copy's")
        << 3 << "A példány időközben már nem elavult: a sor revíziója ismét A.";
    QTest::newRow("line deleted") << 4 << "A sor időközben törlődött.";
    QTest::newRow("record closed by hand") << 5 << "A példány kiadása időközben lezárult.";
}

void TstKiadas::elavultCsereKihagyva() {
    // A line that changed after the list was read is passed over with the
    // reason and nothing of it stored; the other line of the same holder is
    // exchanged.
    QFETCH(int, eset);
    QFETCH(QString, ok);
    ElavultKiadasok(*m_k);
    const QList<ElavultPeldanyok::Peldany> lista =
        ElavultPeldanyok::Olvas(*m_k, QStringLiteral("Nagy Péter"), 1);
    QCOMPARE(lista.size(), 2);
    switch (eset) {
    case 0:
        Kiadas::Visszavesz(*m_k, 1, 2, KiadasFajta::Tervrajz);
        break;
    case 1:
        Kiadas::Visszavesz(*m_k, 1, 2, KiadasFajta::Tervrajz);
        Kiadas::Kiad(*m_k, 1, 2, KiadasFajta::Tervrajz, Adat(QStringLiteral("Más")));
        break;
    case 2:
        RevizioAd(*m_k, 1, {2}, QStringLiteral("C"));
        break;
    case 3:
        RevizioAd(*m_k, 1, {2}, QStringLiteral("A"));
        break;
    case 4:
        m_k->sql(QStringLiteral("DELETE FROM terv_sor WHERE terv=1 AND sor=2"));
        break;
    default:
        m_k->sql(QStringLiteral("UPDATE tervkiad SET kint='N' WHERE terv=1 AND sor=2"));
        break;
    }
    const QStringList sor2 = SorEsNaploja(*m_k, 2);
    const int naplo = Teszt::Szam(*m_k, QStringLiteral("SELECT count(*) FROM tervkiad"));
    const QList<Kiadas::Csere> e = Kiadas::ElavultCsere(*m_k, lista);
    QCOMPARE(CsereSorok(e),
             (QStringList{"Nagy Péter: T-01/1 A→B", "Nagy Péter: T-01/2 kihagyva: " + ok}));
    QCOMPARE(SorEsNaploja(*m_k, 2), sor2);
    QCOMPARE(Teszt::Szam(*m_k, QStringLiteral("SELECT count(*) FROM tervkiad")), naplo + 1);
    QCOMPARE(Naplorevizio(*m_k, e.first().csereltek.first().ujKulcs), QStringLiteral("B"));
}

void TstKiadas::elavultCsereFoglalt() {
    // While another workstation holds the database every line is passed
    // over with the engine's sentence, nothing stored; once it let go the
    // same list is exchanged.
    const ElavultAlap a = ElavultKiadasok(*m_k);
    const QList<ElavultPeldanyok::Peldany> lista = ElavultPeldanyok::Olvas(*m_k, {}, 1);
    const int naplo = Teszt::Szam(*m_k, QStringLiteral("SELECT count(*) FROM tervkiad"));
    {
        const Teszt::Varakozas varakozas(300, [] {});
        Teszt::MasikMunkaallomas masik(m_prog->forras(), 3000);
        QVERIFY(masik.tartja());
        const QList<Kiadas::Csere> e = Kiadas::ElavultCsere(*m_k, lista);
        QCOMPARE(e.size(), 2);
        int kihagyva = 0;
        for (const Kiadas::Csere& c : e) {
            QVERIFY(c.csereltek.isEmpty());
            for (const Kiadas::CsereKihagyva& k : c.kihagyottak) {
                ++kihagyva;
                QVERIFY2(k.ok.startsWith(QStringLiteral("Az adatbázist most egy másik "
                                                        "munkaállomás használja")),
                         qPrintable(k.ok));
            }
        }
        QCOMPARE(kihagyva, 3);
        QVERIFY(masik.vege());
    }
    QCOMPARE(Teszt::Szam(*m_k, QStringLiteral("SELECT count(*) FROM tervkiad")), naplo);
    QCOMPARE(NaploAdat(*m_k, a.t1).at(4), QStringLiteral("kint=I"));
    QCOMPARE(
        CsereSorok(Kiadas::ElavultCsere(*m_k, lista)),
        (QStringList{"Kiss Anna: T-01/3 A→B", "Nagy Péter: T-01/1 A→B", "Nagy Péter: T-01/2 A→B"}));
}

void TstKiadas::csereLapok() {
    // Nagy Péter holds superseded copies of two plans, of plan 1 with two
    // authorisers: a sheet for each issue among them, each line old → new,
    // each sheet's code naming exactly the records it lists.
    ElavultKiadasok(*m_k);
    RevizioAd(*m_k, 1, {4}, QStringLiteral("A"));
    Kiadas::Kiad(*m_k, 1, 4, KiadasFajta::Tervrajz,
                 {QStringLiteral("Nagy Péter"), QStringLiteral("Tóth Ede"), {}});
    Kiadas::Kiad(*m_k, 3, 1, KiadasFajta::Tervrajz, Adat());
    RevizioAd(*m_k, 1, {4}, QStringLiteral("B"));
    RevizioAd(*m_k, 3, {1}, QStringLiteral("A"));
    const QList<Kiadas::Csere> e =
        Kiadas::ElavultCsere(*m_k, QStringLiteral("Nagy Péter"), 0, QDate(2031, 5, 6));
    QCOMPARE(e.size(), 1);
    QCOMPARE(e.first().csereltek.size(), 4);
    QList<TrptKiadas::CsereSor> sorok;
    for (const Kiadas::CsereTetel& t : e.first().csereltek)
        sorok << TrptKiadas::CsereSor{t.ujKulcs, t.regiRevizio};
    // Kiss Anna's exchange afterwards is on none of his sheets.
    Kiadas::ElavultCsere(*m_k, QStringLiteral("Kiss Anna"), 0);
    const QList<Riport::Dokumentum> lapok = TrptKiadas::CsereLapok(*m_k, sorok, {});
    QCOMPARE(lapok.size(), 3);
    QStringList tartalom;
    for (const Riport::Dokumentum& d : lapok) {
        QCOMPARE(d.torzs.first().fajta, Riport::SavFajta::CsoportFej);
        const QStringList fej = SavSzovegek(d.torzs.first());
        tartalom << fej.at(1) + QLatin1Char('|') + fej.at(3) + QLatin1Char('|') + fej.at(5) +
                        QLatin1Char('|') + LapRajzszamai(d).join(QLatin1Char('|'));
        const QStringList lab = SavSzovegek(d.torzs.at(d.torzs.size() - 1));
        QCOMPARE(lab.at(2), QStringLiteral("Elavult példány cseréje\r\n"));
        QCOMPARE(lab.at(4), QLocale().toString(QDate(2031, 5, 6), QLocale::ShortFormat));
        // Scanned back, the code names the records the sheet lists.
        const std::optional<LapKod::Tartomany> kod = LapKod::Ertelmez(LapKodja(d));
        QVERIFY(kod);
        QStringList szamok, olvasott;
        for (const Riport::Sav& s : d.torzs)
            if (s.fajta == Riport::SavFajta::Reszlet)
                szamok << s.ertekek.at(0);
        for (const LapKod::Tetel& t : LapKod::Olvas(*m_k, *kod).tetelek)
            olvasott << LapKod::Szoveg({t.kulcs, t.kulcs});
        QCOMPARE(olvasott, szamok);
    }
    QCOMPARE(tartalom,
             (QStringList{"Nagy Péter|Kovács főmérnök|T-01|01 R-1  rev. A → B|02 R-2  rev. A → B",
                          "Nagy Péter|Tóth Ede|T-01|04 R-4  rev. A → B",
                          "Nagy Péter|Kovács főmérnök|T-03|01 rev. (nincs) → A"}));
    QVERIFY(TrptKiadas::CsereLapok(*m_k, {}, {}).isEmpty());
}

void TstKiadas::elavultCsereAblakbol() {
    // At the counter: line 1 went out to Nagy Péter and line 2 to Kiss Anna
    // at A, the lines get revision B, and the exchange of the plan's
    // superseded copies runs from the main window for everybody.
    RevizioAd(*m_k, 1, {1, 2}, QStringLiteral("A"));
    Kiadas::Kiad(*m_k, 1, 1, KiadasFajta::Tervrajz, Adat());
    Kiadas::Kiad(*m_k, 1, 2, KiadasFajta::Tervrajz, Adat(QStringLiteral("Kiss Anna")));
    Revizio::Uj(*m_k, 1, {1, 2},
                {QStringLiteral("B"), QDate::currentDate(), QStringLiteral("új alaprajz"),
                 QStringLiteral("anna")});
    m_k.reset();
    std::unique_ptr<Tfrm_Main> w = m_prog->foAblak();
    QVERIFY(w);
    QAction* akcio = w->Akcio(QStringLiteral("aElavultCsere"));
    QVERIFY(akcio);
    QCOMPARE(akcio->text(), QStringLiteral("Elavult példányok cseréje"));

    // A plan without superseded copies says so.
    QVERIFY(w->TervKeres(2));
    {
        const auto semmi = Teszt::Modalis::Semmi();
        QVERIFY(Teszt::Indit(*w, QStringLiteral("aElavultCsere")));
        QVERIFY(!semmi->latta());
    }
    QCOMPARE(UzenetTeszt::ablakok().size(), 1);
    QCOMPARE(UzenetTeszt::ablakok().first().szoveg,
             QStringLiteral("A terv kint lévő tervrajzai közt nincs elavult példány."));
    UzenetTeszt::torol();

    QVERIFY(w->TervKeres(1));
    w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(1, 1));
    auto ablak = Teszt::Modalisban<Tfrm_ElavultCsere>([](Tfrm_ElavultCsere* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Elavult példányok cseréje"));
        QCOMPARE(d->lblCim->text(), QStringLiteral("Terv: T-01 – Óvoda"));
        QCOMPARE(d->cbKinek->count(), 3);
        QCOMPARE(d->cbKinek->itemText(0), QStringLiteral("Mindenki (2 példány, 2 személy)"));
        QCOMPARE(d->cbKinek->itemText(1), QStringLiteral("Kiss Anna (1 példány)"));
        // One holder chosen shows that holder's lines.
        d->cbKinek->setCurrentIndex(2);
        QCOMPARE(d->lstSorok->rowCount(), 1);
        QCOMPARE(d->lstSorok->item(0, 0)->text(), QStringLiteral("Nagy Péter"));
        QCOMPARE(d->lstSorok->item(0, 4)->text(), QStringLiteral("A → B"));
        d->cbKinek->setCurrentIndex(0);
        QCOMPARE(d->lstSorok->rowCount(), 2);
        UzenetTeszt::valasz(true);
        d->btnCsere->click();
        QVERIFY(!d->isVisible());
    });
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aElavultCsere")));
    QVERIFY(ablak->latta());
    const QList<UzenetTeszt::Ablak> ablakok = UzenetTeszt::ablakok();
    QCOMPARE(ablakok.size(), 2);
    QCOMPARE(ablakok.at(0).szoveg,
             QStringLiteral("Kicseréli mind a(z) 2 elavult példányt a sorok jelenlegi "
                            "revíziójára?"));
    QCOMPARE(ablakok.at(1).szoveg, QStringLiteral("Kicserélve 2 példány:\r\n"
                                                  "Kiss Anna – T-01, 02. sor, R-2: A → B\r\n"
                                                  "Nagy Péter – T-01, 01. sor, R-1: A → B"));
    // A sheet for each holder, through the issue sheet's output.
    QCOMPARE(m_riportok.size(), 2);
    QCOMPARE(LapRajzszamai(m_riportok.at(0)), QStringList{"02 R-2  rev. A → B"});
    QCOMPARE(SavSzovegek(m_riportok.at(0).torzs.first()).at(1), QStringLiteral("Kiss Anna"));
    QCOMPARE(LapRajzszamai(m_riportok.at(1)), QStringList{"01 R-1  rev. A → B"});
    // Both lines out at B with their holders; the grid read again, on its line.
    Kapcsolat& k = w->Db1();
    for (const auto& [sor, kinek] :
         {std::pair{1, QStringLiteral("Nagy Péter")}, std::pair{2, QStringLiteral("Kiss Anna")}}) {
        const QStringList s = SorAdat(k, 1, sor);
        QCOMPARE(s.at(0), QStringLiteral("tbent=N"));
        QCOMPARE(s.at(2), "tkiadva=" + kinek);
        QCOMPARE(Naplorevizio(k, s.at(6).section(QLatin1Char('='), 1).toInt()),
                 QStringLiteral("B"));
    }
    QVERIFY(Elavultak(k).isEmpty());
    QCOMPARE(w->AktualisSor(), 1);
    QCOMPARE(w->TblSor->ertek(0, QStringLiteral("tervkiad")).toString(),
             SorAdat(k, 1, 1).at(6).section(QLatin1Char('='), 1));
}

void TstKiadas::elavultCsereKintlevosegbol() {
    // The outstanding items window exchanges the current holder's
    // superseded copies of every plan, then shows the items read again.
    const ElavultAlap a = ElavultKiadasok(*m_k);
    RevizioAd(*m_k, 3, {1}, QStringLiteral("A"));
    Kiadas::Kiad(*m_k, 3, 1, KiadasFajta::Tervrajz, Adat());
    RevizioAd(*m_k, 3, {1}, QStringLiteral("B"));
    Tfrm_Kintlevoseg d(*m_k, 30, QDate::currentDate());
    QCOMPARE(d.btnElavultCsere->text(), QStringLiteral("Elavult példányok cseréje"));
    // Nagy Péter's second item is current.
    const QModelIndex nagy = d.modell->index(1, 0);
    QVERIFY(d.modell->data(nagy).toString().startsWith(QStringLiteral("Nagy Péter")));
    d.lista->setCurrentIndex(d.modell->index(1, 0, nagy));
    auto csere = Teszt::Modalisban<Tfrm_ElavultCsere>([](Tfrm_ElavultCsere* c) {
        QCOMPARE(c->lblCim->text(), QStringLiteral("Személy: Nagy Péter"));
        QCOMPARE(c->cbKinek->count(), 1);
        QCOMPARE(c->lstSorok->rowCount(), 3);
        UzenetTeszt::valasz(true);
        c->btnCsere->click();
    });
    d.btnElavultCsere->click();
    QVERIFY(csere->latta());
    QVERIFY(d.ujraolvasando());
    QCOMPARE(Elavultak(*m_k), QStringList{QStringLiteral("%1|T-01/3|Kiss Anna|A→B").arg(a.t3)});
    // Two sheets: plan 1 and plan 3.
    QCOMPARE(m_riportok.size(), 2);
    UzenetTeszt::torol();
}

void TstKiadas::elavultSzokozokEsUresek() {
    // Marks as older data or another program may have left them: no mark
    // and an empty one are the same, trailing spaces do not count, letter
    // case does.
    Kiadas::Kiad(*m_k, 1, 1, KiadasFajta::Tervrajz, Adat());
    Kiadas::Kiad(*m_k, 1, 2, KiadasFajta::Tervrajz, Adat());
    Kiadas::Kiad(*m_k, 1, 3, KiadasFajta::Tervrajz, Adat());
    const int t4 = Kiadas::Kiad(*m_k, 1, 4, KiadasFajta::Tervrajz, Adat());
    m_k->sql(QStringLiteral("UPDATE terv_sor SET revizio = CASE sor WHEN 1 THEN '' WHEN 2 THEN "
                            "'B' WHEN 3 THEN NULL ELSE 'b' END WHERE terv = 1"));
    m_k->sql(QStringLiteral("UPDATE tervkiad SET revizio = CASE sor WHEN 1 THEN NULL WHEN 2 THEN "
                            "'B  ' WHEN 3 THEN '' ELSE 'B' END WHERE terv = 1"));
    QCOMPARE(Elavultak(*m_k), QStringList{QStringLiteral("%1|T-01/4|Nagy Péter|B→b").arg(t4)});
    QCOMPARE(KintlevoRevizioi(*m_k),
             (QStringList{"Nagy Péter: 1 elavult", "Nagy Péter|T-01/1|T|||-",
                          "Nagy Péter|T-01/2|T|B|B|-", "Nagy Péter|T-01/3|T|||-",
                          "Nagy Péter|T-01/4|T|B|b|ELAVULT"}));
    QVERIFY(ElavultPeldanyok::Elavult(QStringLiteral("A"), QStringLiteral("B")));
    QVERIFY(!ElavultPeldanyok::Elavult(QString(), QStringLiteral("")));
    QVERIFY(!ElavultPeldanyok::Elavult(QStringLiteral("C "), QStringLiteral("C")));
}

void TstKiadas::lapErvenyesseg_data() {
    // The line's mark when its paper goes out and afterwards ("<null>": no
    // mark at all), what happens then, and what the scan tells: issued and
    // current revision, the verdict.
    QTest::addColumn<QString>("kiadaskor");
    QTest::addColumn<QString>("utana");
    QTest::addColumn<QString>("esemeny"); // "kint", "vissza" (returned), "torolve" (line deleted)
    QTest::addColumn<bool>("levelezes");
    QTest::addColumn<QStringList>("vart");
    QTest::addColumn<bool>("elavult");
    QTest::newRow("same mark") << "A"
                               << "A"
                               << "kint" << false << QStringList{"A", "A", "érvényes"} << false;
    QTest::newRow("a newer mark") << "A"
                                  << "B"
                                  << "kint" << false
                                  << QStringList{"A", "B", "ELAVULT (jelenlegi: B)"} << true;
    QTest::newRow("both without") << "<null>"
                                  << "<null>"
                                  << "kint" << false << QStringList{"", "", "érvényes"} << false;
    QTest::newRow("empty and none") << ""
                                    << "<null>"
                                    << "kint" << false << QStringList{"", "", "érvényes"} << false;
    QTest::newRow("issued without, line now at A")
        << "<null>"
        << "A"
        << "kint" << false << QStringList{"", "A", "ELAVULT (jelenlegi: A)"} << true;
    QTest::newRow("the line's mark taken away")
        << "A"
        << ""
        << "kint" << false << QStringList{"A", "", "ELAVULT (jelenlegi: nincs)"} << true;
    QTest::newRow("trailing spaces")
        << "A  "
        << "A"
        << "kint" << false << QStringList{"A", "A", "érvényes"} << false;
    QTest::newRow("returned") << "A"
                              << "A"
                              << "vissza" << false << QStringList{"A", "A", "visszavéve"} << false;
    QTest::newRow("returned, its paper superseded since")
        << "A"
        << "B"
        << "vissza" << false << QStringList{"A", "B", "visszavéve; ELAVULT (jelenlegi: B)"}
        << false;
    QTest::newRow("correspondence has no revision")
        << "A"
        << "B"
        << "kint" << true << QStringList{"", "", "érvényes"} << false;
    QTest::newRow("line deleted") << "A"
                                  << "B"
                                  << "torolve" << false << QStringList{"A", "", "a sor törölve"}
                                  << false;
}

void TstKiadas::lapErvenyesseg() {
    // The scan's reading of one record: the revisions and the verdict, by
    // the same rule as the list of superseded copies; reading writes nothing.
    QFETCH(QString, kiadaskor);
    QFETCH(QString, utana);
    QFETCH(QString, esemeny);
    QFETCH(bool, levelezes);
    QFETCH(QStringList, vart);
    QFETCH(bool, elavult);
    const KiadasFajta f = levelezes ? KiadasFajta::Levelezes : KiadasFajta::Tervrajz;
    const auto jelol = [&](const QString& jel) {
        m_k->sql(QStringLiteral("UPDATE terv_sor SET revizio = %1 WHERE terv = 1 AND sor = 2")
                     .arg(jel == QLatin1String("<null>")
                              ? QStringLiteral("NULL")
                              : QLatin1Char('\'') + jel + QLatin1Char('\'')));
    };
    jelol(kiadaskor);
    const int kulcs = Kiadas::Kiad(*m_k, 1, 2, f, Adat());
    jelol(utana);
    if (esemeny == QLatin1String("vissza"))
        QCOMPARE(Kiadas::Visszavesz(*m_k, 1, 2, f), kulcs);
    else if (esemeny == QLatin1String("torolve"))
        m_k->sql(QStringLiteral("DELETE FROM terv_sor WHERE terv = 1 AND sor = 2"));
    if (vart.at(2).startsWith(QStringLiteral("visszavéve")))
        vart[2].insert(int(QStringLiteral("visszavéve").size()),
                       QLatin1Char(' ') +
                           QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));

    QStringList irasok;
    m_k->setFigyelo([&irasok](const QString& s) {
        if (!s.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
            irasok << s;
    });
    const LapKod::Lap lap = LapKod::Olvas(*m_k, {kulcs, kulcs});
    m_k->setFigyelo({});
    QCOMPARE(irasok, QStringList());
    QCOMPARE(lap.tetelek.size(), 1);
    const LapKod::Tetel& t = lap.tetelek.first();
    QCOMPARE((QStringList{t.kiadottRevizio, t.jelenlegiRevizio, t.ervenyesSzoveg()}), vart);
    QCOMPARE(t.elavult(), elavult);
    QCOMPARE(lap.elavult(), elavult ? 1 : 0);
    // The list of superseded copies says the same of it.
    QStringList kulcsok;
    for (const ElavultPeldanyok::Peldany& p : ElavultPeldanyok::Olvas(*m_k))
        kulcsok << QString::number(p.kulcs);
    QCOMPARE(kulcsok, elavult ? QStringList{QString::number(kulcs)} : QStringList());
}

void TstKiadas::lapEgyLekerdezes() {
    // A sheet of three records is read with as many statements as a sheet
    // of one: the revisions come with the records, not record by record.
    RevizioAd(*m_k, 1, {1, 2, 4}, QStringLiteral("A"));
    const LapKod::Tartomany csoport = CsoportKiadas();
    QVERIFY(csoport.utolso > csoport.elso);
    const int egy = Kiadas::Kiad(*m_k, 1, 3, KiadasFajta::Tervrajz, Adat());
    RevizioAd(*m_k, 1, {2}, QStringLiteral("B"));
    const auto utasitasok = [&](const LapKod::Tartomany& t, int& elavult) {
        int n = 0;
        m_k->setFigyelo([&n](const QString&) { ++n; });
        const LapKod::Lap lap = LapKod::Olvas(*m_k, t);
        m_k->setFigyelo({});
        elavult = lap.elavult();
        return n;
    };
    int elavultCsoport = 0, elavultEgy = 0;
    const int n3 = utasitasok(csoport, elavultCsoport);
    const int n1 = utasitasok({egy, egy}, elavultEgy);
    QVERIFY(n1 > 0);
    QCOMPARE(n3, n1);
    QCOMPARE(elavultCsoport, 1);
    QCOMPARE(elavultEgy, 0);
}

void TstKiadas::kodVisszaElavult() {
    // The clerk's way: lines 01 and 02 are at revision A; they go out to
    // Nagy Péter in one group issue from the register window and the issue
    // sheet is printed. Line 01 then gets revision B. Scanning the sheet
    // tells line 01's copy superseded and line 02's valid, and writes
    // nothing; F5 then takes both back as before.
    RevizioAd(*m_k, 1, {1, 2}, QStringLiteral("A"));
    m_k.reset();
    std::unique_ptr<Tfrm_Main> w = m_prog->foAblak();
    QVERIFY(w);
    Kapcsolat& k = w->Db1();
    QVERIFY(w->TervKeres(1));
    for (int r : {0, 1}) {
        w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(r, 1));
        QVERIFY(Teszt::Indit(*w, QStringLiteral("aKiadJelol")));
    }
    auto csoport = Teszt::Modalisban<Tfrm_CsopKiad>([](Tfrm_CsopKiad* d) {
        QCOMPARE(d->lstSorok->rowCount(), 2);
        d->cbKinek->setEditText(QStringLiteral("Nagy Péter"));
        d->btnKiad->click();
        d->btnNyomtat->click();
        d->reject();
    });
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aTervKiadOsszes")));
    QCOMPARE(m_riportok.size(), 1);
    const QString kod = LapKodja(m_riportok.first());
    QVERIFY(LapKod::Ertelmez(kod));

    Revizio::Uj(k, 1, {1},
                {QStringLiteral("B"), QDate::currentDate(), QStringLiteral("új alaprajz"),
                 QStringLiteral("anna")});
    const auto tablak = [&k] {
        QStringList l;
        for (const char* t : {"tervkiad", "terv_sor"})
            for (const QMap<QString, QVariant>& r :
                 Teszt::Rekordok(k, QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(t))) {
                QStringList e;
                for (auto it = r.begin(); it != r.end(); ++it)
                    e << it.key() + QLatin1Char('=') + it.value().toString();
                l << e.join(QLatin1Char('|'));
            }
        return l;
    };
    const QStringList elotte = tablak();
    const QString ma = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);

    QStringList beolvasva, visszaveve;
    QString uzenetStilus;
    bool piros = false, felkover = false, ervenyesPiros = true, kesz = false, latszik = false;
    QStringList utanaTablak;
    auto ablak = Teszt::Modalisban<Tfrm_KodVissza>([&](Tfrm_KodVissza* d) {
        const auto sorok = [d] {
            QStringList l;
            for (int r = 0; r < d->tblTetelek->rowCount(); ++r) {
                QStringList e;
                for (int o : {3, 8, 9, 10, 11})
                    e << d->tblTetelek->item(r, o)->text();
                l << e.join(QLatin1Char('|'));
            }
            return l << d->lblUzenet->text();
        };
        QCOMPARE(d->tblTetelek->horizontalHeaderItem(9)->text(), QStringLiteral("kiadott rev."));
        QCOMPARE(d->tblTetelek->horizontalHeaderItem(10)->text(), QStringLiteral("jelenlegi rev."));
        QCOMPARE(d->tblTetelek->horizontalHeaderItem(11)->text(), QStringLiteral("érvényes-e?"));
        QTest::keyClicks(d->edtKod, kod);
        QTest::keyClick(d->edtKod, Qt::Key_Return);
        beolvasva = sorok();
        uzenetStilus = d->lblUzenet->styleSheet();
        piros = d->tblTetelek->item(0, 11)->foreground().color() == QColor(0xb0, 0, 0);
        felkover = d->tblTetelek->item(0, 11)->font().bold();
        ervenyesPiros = d->tblTetelek->item(1, 11)->foreground().color() == QColor(0xb0, 0, 0);
        kesz = QApplication::focusWidget() == d->edtKod && d->edtKod->text().isEmpty() &&
               d->btnVissza->isEnabled();
        // The verdict is seen whole without scrolling.
        const QTableWidgetItem* itelet = d->tblTetelek->item(0, 11);
        latszik = d->tblTetelek->columnViewportPosition(11) +
                      QFontMetrics(itelet->font()).horizontalAdvance(itelet->text()) + 8 <=
                  d->tblTetelek->viewport()->width();
        utanaTablak = tablak();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        visszaveve = sorok();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aKodVissza")));
    QCOMPARE(beolvasva, (QStringList{"01|kint|A|B|ELAVULT (jelenlegi: B)", "02|kint|A|A|érvényes",
                                     "A lapon 1 ELAVULT példány van. Kint van 2 tétel: F5 "
                                     "visszaveszi."}));
    QVERIFY2(uzenetStilus.contains(QStringLiteral("#b00000")), qPrintable(uzenetStilus));
    QVERIFY(piros);
    QVERIFY(felkover);
    QVERIFY(!ervenyesPiros);
    QVERIFY(kesz);
    QVERIFY(latszik);
    // The scan changed nothing.
    QCOMPARE(utanaTablak, elotte);
    // F5: both back, as the return does it; line 01's paper is still of an
    // older revision.
    const QString vissza = QStringLiteral("visszavéve ") + ma;
    QCOMPARE(visszaveve,
             (QStringList{"01|" + vissza + "|A|B|" + vissza + "; ELAVULT (jelenlegi: B)",
                          "02|" + vissza + "|A|A|" + vissza, "2 tétel visszavéve."}));
    for (int sor : {1, 2})
        QCOMPARE(SorAdat(k, 1, sor).mid(0, 3),
                 (QStringList{"tbent=I", "dat_tkiad=-", "tkiadva=-"}));
    QCOMPARE(Teszt::Szam(k, QStringLiteral("SELECT count(*) FROM tervkiad WHERE kint='I'")), 0);
    QVERIFY(ElavultPeldanyok::Olvas(k).isEmpty());
}

void TstKiadas::revizioUgyintezoSorrendjeben() {
    // A clerk's morning through the windows: line 01 of T-01 (at A) goes
    // out to Nagy Péter with its sheet; the drawing is revised ("Új
    // revízió", its proposal B taken); Ctrl+K shows his copy superseded;
    // the exchange takes it back, issues B and prints the new sheet; the
    // old sheet scanned at the desk says ELAVULT, the new one érvényes.
    RevizioAd(*m_k, 1, {1}, QStringLiteral("A"));
    m_k.reset();
    std::unique_ptr<Tfrm_Main> w = m_prog->foAblak();
    QVERIFY(w);
    Kapcsolat& k = w->Db1();
    QVERIFY(w->TervKeres(1));
    w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(0, 1));
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aKiadJelol")));
    auto csoport = Teszt::Modalisban<Tfrm_CsopKiad>([](Tfrm_CsopKiad* d) {
        d->cbKinek->setEditText(QStringLiteral("Nagy Péter"));
        d->btnKiad->click();
        d->btnNyomtat->click();
        d->reject();
    });
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aTervKiadOsszes")));
    QCOMPARE(m_riportok.size(), 1);
    const QString regiLap = LapKodja(m_riportok.first());
    QVERIFY(LapKod::Ertelmez(regiLap));

    // "Új revízió" on the line that is out.
    w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(0, 1));
    QString jelenlegi, javaslat;
    auto rev = Teszt::Modalisban<Tfrm_UjRevizio>([&](Tfrm_UjRevizio* d) {
        jelenlegi = d->edtJelenlegi->text();
        javaslat = d->edtJel->text();
        d->edtMegjegyzes->setText(QStringLiteral("új alaprajz"));
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aUjRevizio")));
    QVERIFY(rev->latta());
    QCOMPARE((QStringList{jelenlegi, javaslat}), (QStringList{"A", "B"}));
    QCOMPARE(w->TblSor->ertek(w->AktualisSor(), QStringLiteral("sor")).toInt(), 1);
    QCOMPARE(w->TblSor->ertek(w->AktualisSor(), QStringLiteral("revizio")).toString().trimmed(),
             QStringLiteral("B"));

    // Ctrl+K: his copy is superseded.
    QStringList kint;
    auto kintAblak = Teszt::Modalisban<Tfrm_Kintlevoseg>([&](Tfrm_Kintlevoseg* d) {
        kint = KintlevosegSorok(d);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aKintlevoseg")));
    QCOMPARE(kint, (QStringList{"Nagy Péter — 1 tétel, a leghosszabb 0 napja kint, ebből 1 ELAVULT",
                                "T-01|01|tervrajz|0|ELAVULT|"}));

    // The exchange on the plan: his copy of A back, B out, its sheet printed.
    QStringList csereSorok;
    auto csere = Teszt::Modalisban<Tfrm_ElavultCsere>([&](Tfrm_ElavultCsere* d) {
        for (int r = 0; r < d->lstSorok->rowCount(); ++r)
            csereSorok << d->lstSorok->item(r, 0)->text() + QLatin1Char('|') +
                              d->lstSorok->item(r, 4)->text();
        UzenetTeszt::valasz(true);
        d->btnCsere->click();
    });
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aElavultCsere")));
    QVERIFY(csere->latta());
    QCOMPARE(csereSorok, QStringList{QStringLiteral("Nagy Péter|A → B")});
    QCOMPARE(m_riportok.size(), 2);
    const QString ujLap = LapKodja(m_riportok.last());
    QVERIFY(LapKod::Ertelmez(ujLap));
    QVERIFY(ujLap != regiLap);
    QCOMPARE(Teszt::Szam(k, QStringLiteral("SELECT count(*) FROM tervkiad WHERE kint='I' AND "
                                           "revizio='B' AND kinek='Nagy Péter'")),
             1);
    QVERIFY(ElavultPeldanyok::Olvas(k).isEmpty());
    UzenetTeszt::torol();

    // At the desk: the old sheet, then the new one.
    const QString ma = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    QStringList beolvasva;
    auto kodAblak = Teszt::Modalisban<Tfrm_KodVissza>([&](Tfrm_KodVissza* d) {
        for (const QString& kod : {regiLap, ujLap}) {
            QTest::keyClicks(d->edtKod, kod);
            QTest::keyClick(d->edtKod, Qt::Key_Return);
            QCOMPARE(d->tblTetelek->rowCount(), 1);
            beolvasva << d->tblTetelek->item(0, 9)->text() + QLatin1Char('|') +
                             d->tblTetelek->item(0, 10)->text() + QLatin1Char('|') +
                             d->tblTetelek->item(0, 11)->text();
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aKodVissza")));
    QVERIFY(kodAblak->latta());
    QCOMPARE(beolvasva,
             (QStringList{"A|B|visszavéve " + ma + "; ELAVULT (jelenlegi: B)", "B|B|érvényes"}));
}

QTEST_MAIN(TstKiadas)
#include "tst_kiadas.moc"

// The register window: plan list order, quick search, counter, lines of the
// current plan, markers, column widths, actions and menus, filter marking.

#include "app/foablak/akciok.h"
#include "app/foablak/racs.h"
#include "app/foablak/tfrm_main.h"
#include "app/terv/mezokotes.h"
#include "app/terv/revizio.h"
#include "app/terv/tfrm_sorszerkeszt.h"
#include "app/terv/tfrm_szerkeszt.h"
#include "app/terv/tfrm_ujrevizio.h"
#include "common/alkalmazas.h"
#include "common/seged.h"
#include "common/uzenetteszt.h"
#include "data/adatmappa.h"
#include "data/kapcsolat.h"
#include "data/tablamodell.h"
#include "data/tervlista.h"
#include "tests/support/modalis.h"
#include "tests/support/tesztadat.h"
#include "tests/support/tesztkornyezet.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

// Designers 1..5, plans 1..8 with lines; plan 7's designer (key 99) does
// not exist.
void adatok(Kapcsolat& k) {
    // Designer keys follow this insertion order. The mixed letter case and accented initials feed
    // the Hungarian ordering checks.
    for (const char* n : {"Kovács Anna", "Ábel Ödön", "kovács Béla", "Zsigmond Éva", "Csonka Pál"})
        k.sql(QStringLiteral("INSERT INTO tervezo (tervezo_nev) VALUES (:n)"),
              {{QStringLiteral("n"), QString::fromUtf8(n)}});
    struct T {
        const char* szam;
        const char* cim;
        int tervezo;
        const char* datum;
    };
    // Plan keys follow this order: T-05 is 1, T-02 is 2, T-08 is 3, T-01 is 4, T-04 is 5, T-03 is
    // 6, T-07 is 7, T-06 is 8. Ordered by plan number the keys read 4, 2, 6, 5, 1, 8, 7, 3, so
    // T-01 is row 1 and T-05 is row 5, the counter values the tests expect. Every plan starts
    // unmarked (szur N).
    const QList<T> tervek{
        {"T-05", "Óvoda bővítése", 1, "2024-03-01"}, {"T-02", "Bolt", 2, "2023-01-15"},
        {"T-08", "Garázs", 3, "2022-06-30"},         {"T-01", "Ház", 4, "2025-02-02"},
        {"T-04", "Iskola", 5, "2021-09-09"},         {"T-03", "Áruház", 1, "2020-12-12"},
        {"T-07", "Tanya", 99, "2019-05-05"},         {"T-06", "Csarnok", 1, "2018-08-08"}};
    for (const T& t : tervek)
        k.sql(QStringLiteral("INSERT INTO terv (Tervszam, Cim, tervezo, datum, szur, Levelezes) "
                             "VALUES (:s, :c, :t, :d, 'N', 'N')"),
              {{QStringLiteral("s"), QString::fromUtf8(t.szam)},
               {QStringLiteral("c"), QString::fromUtf8(t.cim)},
               {QStringLiteral("t"), t.tervezo},
               {QStringLiteral("d"), QString::fromUtf8(t.datum)}});
    // Plan 1 (T-05) has three lines, plan 2 (T-02) one marked for issue.
    for (int s = 1; s <= 3; ++s)
        k.sql(QStringLiteral("INSERT INTO terv_sor (terv, sor, reszmuvelet, tbent, lbent) VALUES "
                             "(1, :s, :r, 'I', 'I')"),
              {{QStringLiteral("s"), s}, {QStringLiteral("r"), QStringLiteral("rész %1").arg(s)}});
    k.sql(QStringLiteral(
        "INSERT INTO terv_sor (terv, sor, reszmuvelet, kiadni) VALUES (2, 1, 'egy', 'I')"));
}

// One action as the structure below lists it: object name, caption,
// shortcuts, the hints when they are not the caption, a picture, a check
// mark.
QString akcioSor(const QAction* a) {
    // An action with no object name prints as "?", as the first item of ToolBar2 does in
    // akciokEsMenuk.
    QString s = a->objectName().isEmpty() ? QStringLiteral("?") : a->objectName();
    s += QStringLiteral(" \"%1\"").arg(a->text());
    QStringList billentyuk;
    // PortableText gives the same key names on every platform, e.g. Ctrl+Shift+Del.
    for (const QKeySequence& b : a->shortcuts())
        billentyuk << b.toString(QKeySequence::PortableText);
    if (!billentyuk.isEmpty())
        s += QLatin1Char(' ') + billentyuk.join(QLatin1Char(','));
    // The tips are printed only when they differ from the caption. Under the rule akciokEsMenuk
    // checks they add nothing, so any difference shows up in the structure text.
    if (a->toolTip() != a->text())
        s += QStringLiteral(" tipp=\"%1\"").arg(a->toolTip());
    if (a->statusTip() != a->text())
        s += QStringLiteral(" sugo=\"%1\"").arg(a->statusTip());
    if (!a->icon().isNull())
        s += QStringLiteral(" ikon");
    if (a->isCheckable())
        s += QStringLiteral(" pipa");
    return s;
}

// A menu's items, one a line, sub-menus indented below their title.
void menuSzerkezet(const QMenu* m, const QString& behuz, QStringList& l) {
    for (const QAction* a : m->actions()) {
        if (a->isSeparator()) {
            l << behuz + QStringLiteral("-");
        } else if (a->menu()) {
            l << behuz + QStringLiteral("almenü \"%1\"").arg(a->text());
            menuSzerkezet(a->menu(), behuz + QStringLiteral("  "), l);
        } else {
            l << behuz + akcioSor(a);
        }
    }
}

// What the user finds in the main window's menus, toolbars and pop-up
// menus, in order: the window's actions (their shortcuts work anywhere in
// it), the menu bar, the central area's toolbars and panels from the top
// (with a toolbar's drop-down menus and widgets), the grids' pop-up menus,
// the order of the Tab key and the status bar's panels.
QStringList ablakSzerkezet(Tfrm_Main* w) {
    QStringList l;
    l << QStringLiteral("ablak:");
    for (const QAction* a : w->actions())
        l << QStringLiteral("  ") + akcioSor(a);
    for (const QAction* m : w->menuBar()->actions()) {
        l << QStringLiteral("menü \"%1\"").arg(m->text());
        menuSzerkezet(m->menu(), QStringLiteral("  "), l);
    }
    // Walks the central widget's layout from the top. Any item that is not a toolbar is listed as
    // a panel by its object name.
    const QLayout* elrendezes = w->centralWidget()->layout();
    for (int i = 0; i < elrendezes->count(); ++i) {
        QWidget* elem = elrendezes->itemAt(i)->widget();
        auto* tar = qobject_cast<QToolBar*>(elem);
        if (!tar) {
            l << QStringLiteral("panel %1").arg(elem->objectName());
            continue;
        }
        l << QStringLiteral("eszköztár %1 %2x%3%4")
                 .arg(tar->objectName())
                 .arg(tar->iconSize().width())
                 .arg(tar->iconSize().height())
                 .arg(tar->toolButtonStyle() == Qt::ToolButtonIconOnly
                          ? QStringLiteral(" csak ikon")
                          : QString());
        // Each toolbar item is a separator, a widget that is not a tool button (listed as a
        // field), or a tool button with its action. A tool button's drop-down is printed with
        // "(nyíllal)" when it opens from the button's arrow.
        for (QAction* a : tar->actions()) {
            QWidget* gomb = tar->widgetForAction(a);
            auto* eszkozGomb = qobject_cast<QToolButton*>(gomb);
            if (a->isSeparator()) {
                l << QStringLiteral("  -");
            } else if (!eszkozGomb) {
                l << QStringLiteral("  mező %1").arg(gomb->objectName());
            } else {
                l << QStringLiteral("  ") + akcioSor(a);
                if (eszkozGomb->menu()) {
                    QString legordulo = QStringLiteral("    legördülő");
                    if (!eszkozGomb->menu()->objectName().isEmpty())
                        legordulo += QLatin1Char(' ') + eszkozGomb->menu()->objectName();
                    if (eszkozGomb->popupMode() == QToolButton::MenuButtonPopup)
                        legordulo += QStringLiteral(" (nyíllal)");
                    l << legordulo;
                    menuSzerkezet(eszkozGomb->menu(), QStringLiteral("      "), l);
                }
            }
        }
    }
    // Only menus that are direct children of a grid count as its pop-up menus.
    for (QTableView* racs : {w->DBGrid1, w->DBGrid2})
        for (const QMenu* m : racs->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
            l << QStringLiteral("felugró %1 (%2)").arg(m->objectName(), racs->objectName());
            menuSzerkezet(m, QStringLiteral("  "), l);
        }
    // The order in which Tab walks the window's widgets.
    QStringList tab;
    // The focus chain is circular, so the walk ends on coming back to the window. Widgets without
    // Tab focus or hidden within the window are skipped, and unnamed ones are listed by class
    // name.
    for (QWidget* x = w->nextInFocusChain(); x != w; x = x->nextInFocusChain())
        if ((x->focusPolicy() & Qt::TabFocus) && x->isVisibleTo(w))
            tab << (x->objectName().isEmpty() ? QString::fromLatin1(x->metaObject()->className())
                                              : x->objectName());
    l << QStringLiteral("tab: ") + tab.join(QLatin1Char(' '));
    for (const QLabel* p : w->statusBar()->findChildren<QLabel*>()) {
        // A panel of fixed width prints that width; one that may grow prints its minimum followed
        // by "-".
        if (p->objectName().startsWith(QLatin1String("StatusPanel")))
            l << QStringLiteral("állapotsor %1 %2")
                     .arg(p->objectName())
                     .arg(p->minimumWidth() == p->maximumWidth()
                              ? QString::number(p->minimumWidth())
                              : QStringLiteral("%1-").arg(p->minimumWidth()));
    }
    return l;
}

// Captions only, "-" for separators; used where texts alone matter.
QStringList menuSzovegek(QMenu* m) {
    QStringList l;
    for (QAction* a : m->actions())
        l << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return l;
}

} // namespace

// QtTest runs init and cleanup around each slot. A window exists only after a slot calls ablak, so
// a test can set data up first or build a second window.
class TstFoablak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void inditasUtan();
    void rendezesCimkattintassal();
    void rendezesMagyarul();
    void gyorsKereses();
    void gyorsKeresesDatumSzerint();
    void szamlaloEsSorok();
    void toroltTorzsUresNev();
    void jeloloOszlopok();
    void oszlopSzelessegSzabaly_data();
    void oszlopSzelessegSzabaly();
    void ablakOszlopSzelessegek();
    void akciokEsMenuk();
    void billentyukEgyediek();
    void ablakSzerkezete();
    void enterEsDuplaKattintas();
    void szuresJelolesBillentyukkel();
    void szuresTorzsbol();
    void szuresMegszuntetSzurveBekapcsolva();
    void elutasitottJelolesUtanIsVanLista();
    void keresoMezoFokusz();
    void tervesSorBillentyukkel();
    void ujRevizioBillentyuvel();
    void ujRevizioSorNelkul();
    void asztalKozepen_data();
    void asztalKozepen();

private:
    Tfrm_Main* ablak();

    std::unique_ptr<Teszt::ProgramKornyezet> m_prog;
    std::unique_ptr<Tfrm_Main> m_w;
    // Qt's checks of the plan list and of the grids' models.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_modellProbak;
    // Data-changing statements issued through the window's connection since ablak or the last
    // clear; the tests compare their exact text.
    QStringList m_sql;
};

void TstFoablak::initTestCase() {
    if (Teszt::SzerverHianyzik())
        return;
}

// The data are written on a separate connection before any window opens. The window reads them on
// its first query, and that connection closes when init returns.
void TstFoablak::init() {
    m_prog = std::make_unique<Teszt::ProgramKornyezet>();
    UzenetTeszt::bekapcsol();
    Kapcsolat k(QStringLiteral("elokeszit"));
    k.nyit(m_prog->forras());
    adatok(k);
}

// The model checks go before the window whose models they watch. The message check runs while
// capture is still on, and the program environment goes last.
void TstFoablak::cleanup() {
    m_modellProbak.clear();
    m_w.reset();
    QCOMPARE(UzenetTeszt::megvalaszolatlan(), 0);
    UzenetTeszt::kikapcsol();
    m_prog.reset();
    m_sql.clear();
}

// Returns null when the environment gives no window, which every test checks with QVERIFY. The
// plan list and both grid models are watched by QAbstractItemModelTester reporting through QtTest,
// so a model breaking its contract fails the running test.
Tfrm_Main* TstFoablak::ablak() {
    m_w = m_prog->foAblak();
    if (!m_w)
        return nullptr;
    for (QAbstractItemModel* m : {static_cast<QAbstractItemModel*>(m_w->Qry.get()),
                                  m_w->DBGrid1->model(), m_w->DBGrid2->model()})
        m_modellProbak.push_back(std::make_unique<QAbstractItemModelTester>(
            m, QAbstractItemModelTester::FailureReportingMode::QtTest));
    // The statements that change data (the list's own reads left out).
    m_w->Db1().setFigyelo([this](const QString& s) {
        // Statements starting with SELECT are dropped, so the list's own reloads never show in
        // m_sql.
        if (!s.startsWith(QLatin1String("SELECT")))
            m_sql << s;
    });
    return m_w.get();
}

// At start the list is ordered by plan number, and the sort label and status panel say so. The
// counter shows 8 plans at row 1, which is T-01 with key 4, and both grids carry their headings.
void TstFoablak::inditasUtan() {
    Tfrm_Main* w = ablak();
    QVERIFY(w);
    QCOMPARE(w->Qry->sql().last(), QStringLiteral("ORDER BY tervszam;"));
    QCOMPARE(w->lblSorrend->text(), QStringLiteral("Tervszám"));
    QCOMPARE(w->StatusPanel[2]->text(), QStringLiteral("Sorrend: Tervszám"));
    QCOMPARE(w->StatusPanel[0]->text(), QStringLiteral(" 8 / 1"));
    QCOMPARE(w->AktualisTerv(), 4); // T-01
    QStringList cimek, sorCimek;
    for (int i = 0; i < w->DBGrid1->model()->columnCount(); ++i)
        cimek << w->DBGrid1->model()->headerData(i, Qt::Horizontal).toString();
    for (int i = 0; i < w->DBGrid2->model()->columnCount(); ++i)
        sorCimek << w->DBGrid2->model()->headerData(i, Qt::Horizontal).toString();
    QCOMPARE(cimek, (QStringList{"!", "tervszám", "dátum", "tervező", "tárgy", "szakág", "tervjel",
                                 "terv.fajta", "terv.szakasz", "ügyfél"}));
    QCOMPARE(sorCimek,
             (QStringList{"!", "sor", "részművelet", "rajzszám", "rev.", "pausz", "irat A4",
                          "irat A3", "terv kiadva", "terv kinél", "ti. kiadva", "ti.kinél"}));
    // The pointing-hand cursor over the plan grid's headings goes with ordering by a heading
    // click.
    QCOMPARE(w->DBGrid1->horizontalHeader()->cursor().shape(), Qt::PointingHandCursor);
    QTRY_VERIFY(w->DBGrid1->hasFocus());
}

// Clicking the tárgy heading (column 4) orders by Cim and keeps the current plan, here key 5. The
// counter follows the plan to its new row, sorKulcsa(5) + 1, since the counter counts from 1.
void TstFoablak::rendezesCimkattintassal() {
    Tfrm_Main* w = ablak();
    QVERIFY(w);
    QVERIFY(w->TervKeres(5)); // T-04 Iskola
    // The list is read in its new order under the wait cursor.
    QList<bool> varakozik;
    // Each reset of the plan list during the click is recorded with whether the wait cursor was
    // set. There must be at least one reset, every one under the wait cursor, and no override
    // cursor left afterwards.
    const QMetaObject::Connection figyel =
        connect(w->Qry.get(), &QAbstractItemModel::modelReset, this, [&varakozik] {
            varakozik << (QApplication::overrideCursor() &&
                          QApplication::overrideCursor()->shape() == Qt::WaitCursor);
        });
    const int targy = 4;
    QTest::mouseClick(
        w->DBGrid1->horizontalHeader()->viewport(), Qt::LeftButton, {},
        QPoint(w->DBGrid1->horizontalHeader()->sectionViewportPosition(targy) + 5, 5));
    disconnect(figyel);
    QVERIFY(!varakozik.isEmpty());
    QVERIFY(!varakozik.contains(false));
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(w->Qry->sql().last(), QStringLiteral("ORDER BY Cim;"));
    QCOMPARE(w->AktualisTerv(), 5);
    QCOMPARE(w->StatusPanel[2]->text(), QStringLiteral("Sorrend: tárgy"));
    QCOMPARE(w->lblSorrend->text(), QStringLiteral("tárgy"));
    QCOMPARE(w->StatusPanel[0]->text(), QStringLiteral(" 8 / %1").arg(w->Qry->sorKulcsa(5) + 1));
    // The designer's name orders through the looked-up column.
    w->Rendez(QStringLiteral("tervezo_nev"), QStringLiteral("tervező"));
    QCOMPARE(w->AktualisTerv(), 5);
    QVERIFY(w->Qry->ertek(0, QStringLiteral("tervezo_nev"))
                .isNull()); // the missing designer sorts first
}

void TstFoablak::rendezesMagyarul() {
    // Ordered by a text column through its heading, the list follows the
    // master lists' order: Á with A, upper and lower case together, Cs
    // after C; the quick search finds in that order.
    Tfrm_Main* w = ablak();
    QVERIFY(w);
    // Clicks the heading whose text equals mezo, then checks the sort label took that text.
    const auto rendez = [w](const QString& mezo) {
        QHeaderView* fej = w->DBGrid1->horizontalHeader();
        for (int i = 0; i < w->DBGrid1->model()->columnCount(); ++i)
            if (w->DBGrid1->model()->headerData(i, Qt::Horizontal).toString() == mezo)
                QTest::mouseClick(fej->viewport(), Qt::LeftButton, {},
                                  QPoint(fej->sectionViewportPosition(i) + 5, 5));
        QCOMPARE(w->lblSorrend->text(), mezo);
    };
    const auto oszlop = [w](const QString& mezo) {
        QStringList l;
        for (int i = 0; i < w->Qry->rowCount(); ++i)
            l << w->Qry->ertek(i, mezo).toString();
        return l;
    };
    rendez(QStringLiteral("tárgy"));
    QCOMPARE(oszlop(QStringLiteral("Cim")),
             (QStringList{"Áruház", "Bolt", "Csarnok", "Garázs", "Ház", "Iskola", "Óvoda bővítése",
                          "Tanya"}));
    w->Edit1->setFocus();
    // The search box moves the grid to the first title in the current order that begins with the
    // typed text.
    QTest::keyClicks(w->Edit1, QStringLiteral("cs"));
    QCOMPARE(w->Qry->ertek(w->DBGrid1->currentIndex().row(), QStringLiteral("Cim")).toString(),
             QStringLiteral("Csarnok"));
    w->Edit1->clear();

    rendez(QStringLiteral("tervező"));
    QStringList nevek = oszlop(QStringLiteral("tervezo_nev"));
    QCOMPARE(nevek.first(), QString()); // the missing designer
    // The missing designer's null name is removed, and each name is kept once because designer 1
    // has several plans.
    nevek.removeFirst();
    nevek.removeDuplicates();
    QCOMPARE(nevek, (QStringList{"Ábel Ödön", "Csonka Pál", "Kovács Anna", "kovács Béla",
                                 "Zsigmond Éva"}));
    // The designers' master list shows them in the same order.
    TablaModell torzs(w->Db1(), QStringLiteral("tervezo"));
    torzs.nevSorrend(QStringLiteral("tervezo_nev"));
    torzs.megnyit();
    QStringList torzsNevek;
    for (int i = 0; i < torzs.rowCount(); ++i)
        torzsNevek << torzs.ertek(i, QStringLiteral("tervezo_nev")).toString();
    QCOMPARE(torzsNevek, nevek);
    QTest::keyClicks(w->Edit1, QStringLiteral("kov"));
    QCOMPARE(
        w->Qry->ertek(w->DBGrid1->currentIndex().row(), QStringLiteral("tervezo_nev")).toString(),
        QStringLiteral("Kovács Anna"));
}

// Ordered by designer name, "ko" lands on the first row whose name begins with it in either case.
// Typing "x" as well matches nothing and leaves the plan where it was.
void TstFoablak::gyorsKereses() {
    Tfrm_Main* w = ablak();
    QVERIFY(w);
    w->Rendez(QStringLiteral("tervezo_nev"), QStringLiteral("tervező"));
    w->Edit1->setFocus();
    QTest::keyClicks(w->Edit1, QStringLiteral("ko"));
    const int sor = w->DBGrid1->currentIndex().row();
    QVERIFY(w->Qry->ertek(sor, QStringLiteral("tervezo_nev"))
                .toString()
                .startsWith(QStringLiteral("Ko"), Qt::CaseInsensitive));
    // The first in the list's order with that beginning.
    for (int i = 0; i < sor; ++i)
        QVERIFY(!w->Qry->ertek(i, QStringLiteral("tervezo_nev"))
                     .toString()
                     .startsWith(QStringLiteral("ko"), Qt::CaseInsensitive));
    const int kulcs = w->AktualisTerv();
    QTest::keyClicks(w->Edit1, QStringLiteral("x"));
    QCOMPARE(w->AktualisTerv(), kulcs);
    // Emptying the box does not move the list.
    w->Edit1->clear();
    QCOMPARE(w->AktualisTerv(), kulcs);
    // With the filter on the search sees only marked plans.
    w->SzurBeallit(QStringLiteral("terv=4"), QStringLiteral("I"));
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aSzur")));
    QCOMPARE(w->Qry->rowCount(), 1);
    QTest::keyClicks(w->Edit1, QStringLiteral("ko"));
    QCOMPARE(w->AktualisTerv(), 4);
}

// Ordered by date, typing "20" does not move the list. Ordered by title, "á" finds Áruház, so the
// search uses the current order's column and matches accented letters.
void TstFoablak::gyorsKeresesDatumSzerint() {
    Tfrm_Main* w = ablak();
    QVERIFY(w);
    w->Rendez(QStringLiteral("datum"), QStringLiteral("dátum"));
    const int kulcs = w->AktualisTerv();
    QTest::keyClicks(w->Edit1, QStringLiteral("20"));
    QCOMPARE(w->AktualisTerv(), kulcs);
    w->Rendez(QStringLiteral("Cim"), QStringLiteral("tárgy"));
    w->Edit1->setText(QStringLiteral("á"));
    QCOMPARE(w->Qry->ertek(w->DBGrid1->currentIndex().row(), QStringLiteral("Cim")).toString(),
             QStringLiteral("Áruház"));
}

// T-05 stands at row 5 of 8. The line grid is filtered to its key and shows three lines, numbered
// with two digits.
void TstFoablak::szamlaloEsSorok() {
    Tfrm_Main* w = ablak();
    QVERIFY(w);
    QVERIFY(w->TervKeres(1)); // T-05, three lines
    QCOMPARE(w->StatusPanel[0]->text(), QStringLiteral(" 8 / 5"));
    QCOMPARE(w->TblSor->filter(), QStringLiteral("terv=1"));
    QCOMPARE(w->DBGrid2->model()->rowCount(), 3);
    const auto* kj = static_cast<QStyledItemDelegate*>(w->DBGrid2->itemDelegateForColumn(1));
    QStringList szamok;
    for (int i = 0; i < 3; ++i)
        szamok << kj->displayText(w->DBGrid2->model()->index(i, 1).data(), QLocale());
    QCOMPARE(szamok, (QStringList{"01", "02", "03"}));
    QCOMPARE(w->AktualisSor(), 0);
    // One wheel notch over the line grid moves one line.
    QWidget* vp = w->DBGrid2->viewport();
    // A vertical delta of -120 is one notch downwards. Over the line grid it moves the current
    // line from 0 to 1.
    QWheelEvent gorgo(QPointF(5, 5), QPointF(vp->mapToGlobal(QPoint(5, 5))), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(vp, &gorgo);
    QCOMPARE(w->AktualisSor(), 1);
    // A plan without lines.
    QVERIFY(w->TervKeres(3));
    // A plan with no lines leaves an empty line grid and AktualisSor at -1.
    QCOMPARE(w->DBGrid2->model()->rowCount(), 0);
    QCOMPARE(w->AktualisSor(), -1);
    // Keyboard moves follow as well.
    w->DBGrid1->setFocus();
    // Ctrl+Home goes to row 1 (T-01, key 4), and the line grid's filter follows it.
    QTest::keyClick(w->DBGrid1, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(w->StatusPanel[0]->text(), QStringLiteral(" 8 / 1"));
    QCOMPARE(w->TblSor->filter(), QStringLiteral("terv=4"));
}

// After designer 1 is deleted and the list reopened on plan 1, all 8 plans are still listed. Plan
// 1's designer name reads null while its title is intact.
void TstFoablak::toroltTorzsUresNev() {
    Tfrm_Main* w = ablak();
    QVERIFY(w);
    w->Db1().sql(QStringLiteral("DELETE FROM tervezo WHERE tervezo=1"));
    w->QryUjranyit(1);
    QCOMPARE(w->Qry->rowCount(), 8);
    QCOMPARE(w->AktualisTerv(), 1);
    const int sor = w->DBGrid1->currentIndex().row();
    QVERIFY(w->Qry->ertek(sor, QStringLiteral("tervezo_nev")).isNull());
    QCOMPARE(w->Qry->ertek(sor, QStringLiteral("Cim")).toString(),
             QStringLiteral("Óvoda bővítése"));
}

// Plan 2 is unmarked (N) while its line is marked for issue (I). The marker cells draw only a
// picture, and the plan number is drawn in bold.
void TstFoablak::jeloloOszlopok() {
    Tfrm_Main* w = ablak();
    QVERIFY(w);
    QVERIFY(w->TervKeres(2));
    QCOMPARE(w->DBGrid1->model()->index(w->DBGrid1->currentIndex().row(), 0).data().toString(),
             QStringLiteral("N"));
    QCOMPARE(w->DBGrid2->model()->index(0, 0).data().toString(), QStringLiteral("I"));
    // The marker cells show no text, only their picture.
    const auto* d = static_cast<QStyledItemDelegate*>(w->DBGrid1->itemDelegateForColumn(0));
    QCOMPARE(d->displayText(QStringLiteral("I"), QLocale()), QString());
    // Plan number in bold, dates in the short date format.
    QStyleOptionViewItem o;
    static_cast<RacsDelegate*>(w->DBGrid1->itemDelegateForColumn(1))
        ->initStyleOption(&o, w->DBGrid1->model()->index(0, 1));
    QVERIFY(o.font.bold());
    // Dates are shown in the short date format; this case pins the exact text.
    QCOMPARE(RacsDelegate::Szoveg(RacsDelegate::Fajta::Datum, QStringLiteral("2024-03-01")),
             QStringLiteral("2024. 03. 01."));
}

void TstFoablak::oszlopSzelessegSzabaly_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("levonas");
    QTest::addColumn<QList<int>>("szazadok");
    QTest::addColumn<QList<int>>("vart");
    QTest::newRow("plan grid") << 1057 << 57 << QList<int>{8, 8, 12, 25}
                               << QList<int>{80, 80, 120, 250};
    QTest::newRow("halfway to even, down")
        << 107 << 57 << QList<int>{25, 9} << QList<int>{12, 4}; // 12.5, 4.5
    QTest::newRow("halfway to even, up")
        << 207 << 57 << QList<int>{9, 25} << QList<int>{14, 38}; // 13.5, 37.5
    QTest::newRow("not halfway") << 230 << 55 << QList<int>{4, 8} << QList<int>{7, 14}; // 7.0, 14.0
    QTest::newRow("narrow window") << 40 << 57 << QList<int>{25} << QList<int>{0};
}

void TstFoablak::oszlopSzelessegSzabaly() {
    QFETCH(int, w);
    QFETCH(int, levonas);
    QFETCH(QList<int>, szazadok);
    QFETCH(QList<int>, vart);
    QCOMPARE(OszlopSzelessegek(w, levonas, szazadok), vart);
}

void TstFoablak::ablakOszlopSzelessegek() {
    Tfrm_Main* w = ablak();
    QVERIFY(w);
    w->resize(1057, 700);
    // Widths are computed from the frame width, not the client width; the marker columns stay 18
    // pixels wide.
    const int W = w->frameGeometry().width();
    QCOMPARE(w->DBGrid1->columnWidth(0), 18);
    QCOMPARE(w->DBGrid1->columnWidth(4), OszlopSzelessegek(W, 57, {25}).first());
    QCOMPARE(w->DBGrid2->columnWidth(0), 18);
    QCOMPARE(w->DBGrid2->columnWidth(2), OszlopSzelessegek(W, 55, {21}).first());
    QCOMPARE(w->DBGrid2->columnWidth(4), OszlopSzelessegek(W, 55, {4}).first()); // rev.
    // The line grid's columns fit the window as they did before the
    // revision's column came.
    int osszes = 0;
    for (const int sz : Racs::Szazadok(Racs::SorOszlopok()))
        osszes += sz;
    QCOMPARE(osszes, 98);
    // A dragged width stays until the next resize, also across moves.
    w->DBGrid2->setColumnWidth(2, 33);
    QVERIFY(w->TervKeres(1));
    QCOMPARE(w->DBGrid2->columnWidth(2), 33);
}

// Every action listed in Akciok::Leirasok exists on the window and is enabled. Its tooltip and
// status tip equal its caption, and it has a picture when the table says so. After that come the
// shortcuts, the menus, the pop-up menus and the toolbars, checked by text.
void TstFoablak::akciokEsMenuk() {
    Tfrm_Main* w = ablak();
    QVERIFY(w);
    for (const AkcioLeiras& l : Akciok::Leirasok()) {
        QAction* a = w->Akcio(QLatin1String(l.nev));
        QVERIFY2(a, l.nev);
        QCOMPARE(a->toolTip(), a->text());
        QCOMPARE(a->statusTip(), a->text());
        QVERIFY(a->isEnabled());
        if (l.ikon)
            QVERIFY2(!a->icon().isNull(), l.nev);
    }
    const QList<QPair<const char*, QString>> billentyuk{{"aUj", "Ins"},
                                                        {"aSzerkeszt", "F2"},
                                                        {"aTorol", "Ctrl+Del"},
                                                        {"aUj2", "Shift+Ins"},
                                                        {"aSzerkeszt2", "Shift+F2"},
                                                        {"aTorol2", "Ctrl+Shift+Del"},
                                                        {"aUjRevizio", "Ctrl+R"},
                                                        {"aTervKiad", "F8"},
                                                        {"aTervKiadOsszes", "Shift+F8"},
                                                        {"aKiadJelol", "F7"},
                                                        {"aTervVissza", "Ctrl+F8"},
                                                        {"aLevKiad", "F9"},
                                                        {"aLevVissza", "Ctrl+F9"},
                                                        {"aKeres", "Ctrl+F"},
                                                        {"aKeresReszletes", "Ctrl+T"},
                                                        {"aSzurJelol", "F3"},
                                                        {"aSzur", "Ctrl+F3"},
                                                        {"aSzurMegszuntet", "Shift+F3"},
                                                        {"aNyomtat", "Ctrl+P"},
                                                        {"aNyomAdatlap", "Ctrl+Shift+P"},
                                                        {"aBeallit", "Alt+Return"},
                                                        {"aSugo", "F1"}};
    for (const auto& [nev, b] : billentyuk)
        QCOMPARE(w->Akcio(QLatin1String(nev))->shortcut().toString(), b);
    QStringList menuk;
    for (QAction* a : w->menuBar()->actions())
        menuk << a->text();
    QCOMPARE(menuk, (QStringList{"Rekordok", "Keresés", "Törzsadatok", "Nyomtatások", "Rendszer",
                                 "Súgó"}));
    QCOMPARE(menuSzovegek(w->menuBar()->actions().at(0)->menu()),
             (QStringList{"Új", "Szerkeszt", "Töröl", "-", "Új sor", "Sor szerkesztés",
                          "Sor törlése", "Új revízió", "-", "Tervrajz kiadás", "Tervrajz visszajön",
                          "-", "Tervirat kiadás", "Tervirat visszajön", "-", "Visszavétel kóddal",
                          "Elavult példányok cseréje", "-", "Bezár"}));
    QCOMPARE(menuSzovegek(w->menuBar()->actions().at(5)->menu()),
             (QStringList{"Súgó", "-", "Fontos információk", "Levélküldés Sorvaninak",
                          "Sorvani honlapja", "Újdonságok", "-", "Névjegy"}));
    auto* tervMenu = w->DBGrid1->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
    QVERIFY(tervMenu);
    QCOMPARE(menuSzovegek(tervMenu),
             (QStringList{"Új", "Szerkeszt", "Töröl", "-", "Szűrés", "Részletes keresés", "-",
                          "Egyszerű lista nyomtatás", "Adatlap nyomtatás"}));
    // Index 4 of the plan pop-up is the Szűrés sub-menu. The drop-down of ToolBar2's filter button
    // must offer the same items.
    QCOMPARE(menuSzovegek(tervMenu->actions().at(4)->menu()),
             (QStringList{"Szűrésre jelöl", "Szűrés", "Szűrésre jelölések megszűntetése", "-",
                          "Tervező", "Szakág", "Terv fajta", "Terv szakasz", "Ügyfél"}));
    auto* sorMenu = w->DBGrid2->findChild<QMenu*>(QStringLiteral("PopupMenu2"));
    QVERIFY(sorMenu);
    QCOMPARE(menuSzovegek(sorMenu),
             (QStringList{"Új sor", "Sor szerkesztés", "Sor törlése", "Új revízió", "-",
                          "Kiadásra jelöl", "Tervrajz kiadás", "Tervrajz kiadás (összes)",
                          "Tervrajz visszajön", "-", "Tervirat kiadás", "Tervirat visszajön"}));
    // The toolbars, and the two drop-down buttons.
    auto eszkozok = [w](const char* nev) {
        QStringList l;
        for (QAction* a : w->findChild<QToolBar*>(QLatin1String(nev))->actions())
            l << (a->isSeparator()            ? QStringLiteral("-")
                  : a->objectName().isEmpty() ? QStringLiteral("?")
                                              : a->objectName());
        return l;
    };
    QCOMPARE(eszkozok("ToolBar1"), (QStringList{"aBeallit", "-", "aSugo", "aHonlap", "aLevel",
                                                "aUjdonsag", "-", "aBezar"}));
    QCOMPARE(eszkozok("ToolBar2"),
             (QStringList{"?", "-", "aKeres", "aKeresReszletes", "-", "aSzurJelol", "-", "aUj",
                          "aSzerkeszt", "aTorol", "-", "aNyomtat"}));
    QCOMPARE(eszkozok("ToolBar3"),
             (QStringList{"aUj2", "aSzerkeszt2", "aTorol2", "aUjRevizio", "-", "aTervKiad",
                          "aKiadJelol", "aTervVissza", "-", "aLevKiad", "aLevVissza"}));
    auto* tar2 = w->findChild<QToolBar*>(QStringLiteral("ToolBar2"));
    auto* szuroGomb =
        qobject_cast<QToolButton*>(tar2->widgetForAction(w->Akcio(QStringLiteral("aSzurJelol"))));
    QVERIFY(szuroGomb && szuroGomb->menu());
    QCOMPARE(menuSzovegek(szuroGomb->menu()), menuSzovegek(tervMenu->actions().at(4)->menu()));
}

void TstFoablak::billentyukEgyediek() {
    // No key of the window does two things: every shortcut of every action
    // the window holds (the table's and any other) belongs to that one
    // action alone.
    Tfrm_Main* w = ablak();
    QVERIFY(w);
    QHash<QString, QString> kie;
    int billentyuk = 0;
    for (const QAction* a : w->findChildren<QAction*>())
        for (const QKeySequence& b : a->shortcuts()) {
            const QString kulcs = b.toString(QKeySequence::PortableText);
            QVERIFY2(
                !kie.contains(kulcs),
                qPrintable(
                    QStringLiteral("%1: %2 and %3").arg(kulcs, kie.value(kulcs), a->objectName())));
            kie.insert(kulcs, a->objectName());
            ++billentyuk;
        }
    // Every shortcut of the action table was seen, each on its own action.
    int tablaban = 0;
    for (const AkcioLeiras& l : Akciok::Leirasok())
        if (!l.billentyu.isEmpty()) {
            ++tablaban;
            QCOMPARE(kie.value(l.billentyu.toString(QKeySequence::PortableText)),
                     QLatin1String(l.nev));
        }
    // Equal counts also mean that no action outside the table holds a shortcut.
    QCOMPARE(billentyuk, tablaban);
}

void TstFoablak::ablakSzerkezete() {
    // The whole of what the menus, toolbars, pop-up menus and status bar
    // offer, against the text the window is known to show.
    Tfrm_Main* w = ablak();
    QVERIFY(w);
    // The expected text is read from the source tree; empty lines and lines starting with # are
    // left out.
    QFile f(QStringLiteral(PELVANO_SOURCE_DIR "/tests/foablak_szerkezet.txt"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QStringList vart;
    for (const QString& sor : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (!sor.isEmpty() && !sor.startsWith(QLatin1Char('#')))
            vart << sor;
    const QStringList van = ablakSzerkezet(w);
    // Items are compared one by one first, so a failure names the first differing item, counted
    // from 1. The size check then catches extra or missing items at the end.
    for (qsizetype i = 0; i < qMin(van.size(), vart.size()); ++i)
        QVERIFY2(van.at(i) == vart.at(i),
                 qPrintable(QStringLiteral("item %1: \"%2\", expected \"%3\"")
                                .arg(i + 1)
                                .arg(van.at(i), vart.at(i))));
    QCOMPARE(van.size(), vart.size());
    // Each grid's pop-up menu opens at its right click.
    for (QTableView* racs : {w->DBGrid1, w->DBGrid2}) {
        auto* menu = racs->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(menu && !menu->isVisible());
        // Emits the signal a right click would, at a point inside the grid.
        emit racs->customContextMenuRequested(QPoint(5, 5));
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
    }
}

void TstFoablak::enterEsDuplaKattintas() {
    Tfrm_Main* w = ablak();
    QVERIFY(w);
    // Stand-ins for the dialogs: the actions are only counted here.
    QAction* szerk = w->Akcio(QStringLiteral("aSzerkeszt"));
    QAction* szerk2 = w->Akcio(QStringLiteral("aSzerkeszt2"));
    // Disconnecting every slot of the two actions keeps their dialogs from opening while the spies
    // still count the triggers.
    szerk->disconnect();
    szerk2->disconnect();
    QSignalSpy terv(szerk, &QAction::triggered);
    QSignalSpy sor(szerk2, &QAction::triggered);
    w->DBGrid1->setFocus();
    QTest::keyClick(w->DBGrid1, Qt::Key_Return);
    QCOMPARE(terv.count(), 1);
    const QPoint hely = w->DBGrid1->visualRect(w->DBGrid1->model()->index(1, 2)).center();
    // The single click selects the cell, and the double click that follows is the trigger counted,
    // bringing the count to 2.
    QTest::mouseClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, hely);
    QTest::mouseDClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, hely);
    QCOMPARE(terv.count(), 2);
    QVERIFY(w->TervKeres(1));
    w->DBGrid2->setFocus();
    QTest::keyClick(w->DBGrid2, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(w->DBGrid2, Qt::Key_Return);
    QCOMPARE(sor.count(), 1); // the keypad Enter with its modifier is not the grid's Enter
}

// F3 toggles the current plan's mark with one UPDATE. It marks 3, 5 and 1, unmarks 3 and marks 6,
// so m_sql[3] is the unmark and plans 5, 1 and 6 end up marked.
void TstFoablak::szuresJelolesBillentyukkel() {
    Tfrm_Main* w = ablak();
    QVERIFY(w);
    QVERIFY(w->TervKeres(3));
    w->DBGrid1->setFocus();
    QTest::keyClick(w, Qt::Key_F3);
    QCOMPARE(m_sql, (QStringList{"UPDATE terv SET szur='I' WHERE terv=3;"}));
    QCOMPARE(w->AktualisTerv(), 3);
    QCOMPARE(w->DBGrid1->model()->index(w->DBGrid1->currentIndex().row(), 0).data().toString(),
             QStringLiteral("I"));
    QVERIFY(w->TervKeres(5));
    QTest::keyClick(w, Qt::Key_F3);
    QVERIFY(w->TervKeres(1));
    QTest::keyClick(w, Qt::Key_F3);
    QVERIFY(w->TervKeres(3));
    QTest::keyClick(w, Qt::Key_F3); // unmarks
    QVERIFY(w->TervKeres(6));
    QTest::keyClick(w, Qt::Key_F3);
    QCOMPARE(m_sql.at(3), QStringLiteral("UPDATE terv SET szur='N' WHERE terv=3;"));
    // Ctrl+F3: only the three marked plans.
    QTest::keyClick(w, Qt::Key_F3, Qt::ControlModifier);
    QVERIFY(w->Akcio(QStringLiteral("aSzur"))->isChecked());
    QCOMPARE(w->StatusPanel[3]->text(), QStringLiteral("Szűrve"));
    QCOMPARE(w->Qry->rowCount(), 3);
    QCOMPARE(w->StatusPanel[0]->text(), QStringLiteral(" 3 / 1"));
    QCOMPARE(w->Qry->sql().last(), QStringLiteral("ORDER BY tervszam;"));
    // Unmarking with the filter on: the plan leaves and the list stands on its first plan.
    QVERIFY(w->TervKeres(5));
    // Unmarking plan 5 while the filter is on drops it from the list.
    QTest::keyClick(w, Qt::Key_F3);
    QCOMPARE(w->Qry->rowCount(), 2);
    QCOMPARE(w->DBGrid1->currentIndex().row(), 0);
    QTest::keyClick(w, Qt::Key_F3, Qt::ControlModifier);
    QVERIFY(!w->Akcio(QStringLiteral("aSzur"))->isChecked());
    QCOMPARE(w->StatusPanel[3]->text(), QString());
    QCOMPARE(w->Qry->rowCount(), 8);
    // Marks survive a new start, with the filter off.
    m_w.reset();
    Tfrm_Main* w2 = ablak();
    QVERIFY(w2);
    QVERIFY(!w2->Akcio(QStringLiteral("aSzur"))->isChecked());
    QCOMPARE(w2->Qry->rowCount(), 8);
    int jeloltek = 0;
    for (int i = 0; i < 8; ++i)
        jeloltek += w2->Qry->ertek(i, QStringLiteral("szur")).toString() == QLatin1String("I");
    QCOMPARE(jeloltek, 2);
}

// Marking from a master list: the chooser is called with the list's kind and -1, and the returned
// key marks every plan with that value in one UPDATE. Designer 1 adds plans 1, 6 and 8 and leaves
// plan 2's earlier mark. A return of -1 writes nothing.
void TstFoablak::szuresTorzsbol() {
    Tfrm_Main* w = ablak();
    QVERIFY(w);
    w->SzurBeallit(QStringLiteral("terv=2"), QStringLiteral("I"));
    m_sql.clear();
    QList<QPair<TorzsFajta, int>> hivasok;
    int valasz = 1;
    // The chooser set here answers instead of a master-list dialog and records each call.
    w->setTorzsValaszto([&](TorzsFajta f, int kulcs) {
        hivasok.append({f, kulcs});
        return valasz;
    });
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aSzurTervezo")));
    QCOMPARE(hivasok, (QList<QPair<TorzsFajta, int>>{{TorzsFajta::Tervezo, -1}}));
    QCOMPARE(m_sql, (QStringList{"UPDATE terv SET szur='I' WHERE tervezo=1;"}));
    QSqlQuery q =
        w->Db1().sql(QStringLiteral("SELECT Terv FROM terv WHERE szur='I' ORDER BY Terv"));
    QList<int> jeloltek;
    while (q.next())
        jeloltek << q.value(0).toInt();
    QCOMPARE(jeloltek, (QList<int>{1, 2, 6, 8})); // designer 1's plans, and plan 2 marked before
    // Closed without accepting: nothing changes.
    valasz = -1;
    m_sql.clear();
    for (const char* a :
         {"aSzurTervezo", "aSzurSzakag", "aSzurTervFajta", "aSzurTervSzakasz", "aSzurUgyfel"})
        QVERIFY(Teszt::Indit(*w, QLatin1String(a)));
    QVERIFY(m_sql.isEmpty());
    valasz = 7;
    const QList<QPair<const char*, QString>> tobbi{
        {"aSzurSzakag", "UPDATE terv SET szur='I' WHERE szakag=7;"},
        {"aSzurTervFajta", "UPDATE terv SET szur='I' WHERE tervfajta=7;"},
        {"aSzurTervSzakasz", "UPDATE terv SET szur='I' WHERE tervszakasz=7;"},
        {"aSzurUgyfel", "UPDATE terv SET szur='I' WHERE ugyfel=7;"}};
    for (const auto& [a, s] : tobbi) {
        m_sql.clear();
        QVERIFY(Teszt::Indit(*w, QLatin1String(a)));
        QCOMPARE(m_sql, QStringList{s});
    }
}

// Shift+F3 clears every mark with one UPDATE without a WHERE, turns the filter off and reloads all
// 8 plans.
void TstFoablak::szuresMegszuntetSzurveBekapcsolva() {
    Tfrm_Main* w = ablak();
    QVERIFY(w);
    w->SzurBeallit(QStringLiteral("tervezo=1"), QStringLiteral("I"));
    QTest::keyClick(w, Qt::Key_F3, Qt::ControlModifier);
    QCOMPARE(w->Qry->rowCount(), 3);
    QVERIFY(w->TervKeres(6));
    m_sql.clear();
    QTest::keyClick(w, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(m_sql, (QStringList{"UPDATE terv SET szur='N';"}));
    QVERIFY(!w->Akcio(QStringLiteral("aSzur"))->isChecked());
    QCOMPARE(w->StatusPanel[3]->text(), QString());
    QCOMPARE(w->Qry->rowCount(), 8);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(w->Qry->ertek(i, QStringLiteral("szur")).toString(), QStringLiteral("N"));
}

// While the database refuses updates of szur, F3 shows one error box carrying the database's text.
// The list still holds all 8 plans and stands on plan 5.
void TstFoablak::elutasitottJelolesUtanIsVanLista() {
    Tfrm_Main* w = ablak();
    QVERIFY(w);
    const Teszt::Tiltas tiltas(w->Db1(), QStringLiteral("UPDATE OF szur ON terv"),
                               QStringLiteral("a jelölés tiltva"));
    QVERIFY(w->TervKeres(5));
    QTest::keyClick(w, Qt::Key_F3);
    QCOMPARE(UzenetTeszt::ablakok().size(), 1);
    QVERIFY(UzenetTeszt::ablakok().first().szoveg.contains(QStringLiteral("a jelölés tiltva")));
    QCOMPARE(w->Qry->rowCount(), 8);
    QCOMPARE(w->AktualisTerv(), 5);
}

// Ctrl+F from the grid moves focus to the search box with its text selected, so typing replaces
// it.
void TstFoablak::keresoMezoFokusz() {
    Tfrm_Main* w = ablak();
    QVERIFY(w);
    w->Edit1->setText(QStringLiteral("T-0"));
    w->DBGrid1->setFocus();
    QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(w->Edit1->hasFocus());
    QTRY_COMPARE(w->Edit1->selectedText(), QStringLiteral("T-0"));
    // The window's shortcuts win over the box's own keys (Shift+Insert
    // would paste there).
    QAction* ujSor = w->Akcio(QStringLiteral("aUj2"));
    ujSor->disconnect();
    QSignalSpy spy(ujSor, &QAction::triggered);
    // Shift+Insert in the box triggers aUj2, and the box's text stays T-0.
    QTest::keyClick(w->Edit1, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(w->Edit1->text(), QStringLiteral("T-0"));
}

// The clerk's round by the keyboard: Insert for a new plan, F2 and
// "Mégsem", Shift+Insert for its lines, Shift+F2, Ctrl+Shift+Del, Ctrl+Del.
void TstFoablak::tervesSorBillentyukkel() {
    Tfrm_Main* w = ablak();
    QVERIFY(w);
    w->DBGrid1->setFocus();
    // The offscreen platform does not give the window back its activation
    // when a dialog over it closes, as a window manager does.
    auto aktiv = [w] {
        // The window is activated again before each key so that the window's shortcuts receive it.
        w->activateWindow();
        return QTest::qWaitForWindowActive(w);
    };
    QVERIFY(aktiv());
    auto ujAblak = Teszt::Modalisban<Tfrm_Szerkeszt>([](Tfrm_Szerkeszt* d) {
        d->edtTervszam->setText(QStringLiteral("T-00"));
        d->edtCim->setText(QStringLiteral("Új tervünk"));
        QTest::keyClick(d->btnOK, Qt::Key_Return);
    });
    // The new plan T-00 sorts before T-01, so it becomes row 1 of 9.
    QTest::keyClick(w, Qt::Key_Insert);
    QCOMPARE(w->Qry->rowCount(), 9);
    QCOMPARE(w->Qry->ertek(w->DBGrid1->currentIndex().row(), QStringLiteral("Tervszam")).toString(),
             QStringLiteral("T-00"));
    const int ujTerv = w->AktualisTerv();
    QCOMPARE(w->StatusPanel[0]->text(), QStringLiteral(" 9 / 1"));
    QVERIFY(aktiv());
    // Escape in the plan dialog drops the changed title; row 0 keeps "Új tervünk".
    auto megsem = Teszt::Modalisban<Tfrm_Szerkeszt>([](Tfrm_Szerkeszt* d) {
        QCOMPARE(d->edtTervszam->text(), QStringLiteral("T-00"));
        d->edtCim->setText(QStringLiteral("eldobva"));
        QTest::keyClick(d->btnMegsem, Qt::Key_Escape);
    });
    QTest::keyClick(w, Qt::Key_F2);
    QCOMPARE(w->AktualisTerv(), ujTerv);
    QCOMPARE(w->Qry->ertek(0, QStringLiteral("Cim")).toString(), QStringLiteral("Új tervünk"));
    for (const char* r : {"első", "második", "harmadik"}) {
        QVERIFY(aktiv());
        auto sor = Teszt::Modalisban<Tfrm_SorSzerkeszt>([r](Tfrm_SorSzerkeszt* d) {
            d->edtReszmuvelet->setText(QString::fromUtf8(r));
            QTest::keyClick(d->btnOK, Qt::Key_Return);
        });
        // Each Shift+Insert adds one line through the line dialog. The three lines get numbers 1
        // to 3, the first reads tbent I, and the current line is the one added last.
        QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);
    }
    QCOMPARE(w->DBGrid2->model()->rowCount(), 3);
    QCOMPARE(w->TblSor->ertek(2, QStringLiteral("sor")).toInt(), 3);
    QCOMPARE(w->TblSor->ertek(0, QStringLiteral("tbent")).toString(), QStringLiteral("I"));
    QCOMPARE(w->AktualisSor(), 2); // on the line just added
    // Delete the middle line: the rest is numbered 1, 2 in the same order.
    w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(1, 1));
    QVERIFY(aktiv());
    UzenetTeszt::valasz(true);
    QTest::keyClick(w, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w->DBGrid2->model()->rowCount(), 2);
    QCOMPARE(w->TblSor->ertek(1, QStringLiteral("reszmuvelet")).toString(),
             QStringLiteral("harmadik"));
    QCOMPARE(w->TblSor->ertek(1, QStringLiteral("sor")).toInt(), 2);
    // Ctrl+Del deletes the plan after the question; its lines stay stored.
    QVERIFY(aktiv());
    UzenetTeszt::valasz(true);
    // After the plan is deleted the list is back to 8 rows on row 0, and the plan's two remaining
    // lines are still in terv_sor.
    QTest::keyClick(w, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(w->Qry->rowCount(), 8);
    QCOMPARE(w->Qry->sorKulcsa(ujTerv), -1);
    QCOMPARE(w->DBGrid1->currentIndex().row(), 0);
    QSqlQuery q = w->Db1().sql(QStringLiteral("SELECT count(*) FROM terv_sor WHERE terv=:t"),
                               {{QStringLiteral("t"), ujTerv}});
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 2);
    QCOMPARE(UzenetTeszt::maradekValasz(), 0);
}

void TstFoablak::ujRevizioBillentyuvel() {
    // A clerk gives line 2 of T-05 its first revision from the keyboard,
    // then the next one to the lines marked for issue at once; the grid,
    // the line dialog and the history follow. The mark the line has already
    // is refused in the dialog, with nothing written.
    Tfrm_Main* w = ablak();
    QVERIFY(w);
    auto aktiv = [w] {
        w->activateWindow();
        return QTest::qWaitForWindowActive(w);
    };
    // Index of the line grid's rev. column, confirmed by its heading.
    const int rev = 4; // the line grid's "rev." column
    QCOMPARE(w->DBGrid2->model()->headerData(rev, Qt::Horizontal).toString(),
             QStringLiteral("rev."));
    const auto revJelek = [w, rev] {
        QStringList l;
        for (int r = 0; r < w->DBGrid2->model()->rowCount(); ++r)
            l << w->DBGrid2->model()->index(r, rev).data().toString().trimmed();
        return l;
    };
    // Clicks column 2 of row r and reports whether the current line followed the click.
    const auto sorra = [w](int r) {
        QTest::mouseClick(w->DBGrid2->viewport(), Qt::LeftButton, {},
                          w->DBGrid2->visualRect(w->DBGrid2->model()->index(r, 2)).center());
        return w->AktualisSor() == r;
    };
    QVERIFY(w->TervKeres(1));
    QVERIFY(sorra(1));
    QVERIFY(aktiv());

    // Ctrl+R on line 2: "A" proposed (no mark yet), today's date, the line
    // alone (no line of the plan is marked).
    QString javaslat;
    // The first revision proposes "A" because the line has none, and the whole proposal is
    // selected so typing replaces it. The marked-lines option is disabled since no line of the
    // plan is marked.
    auto elso = Teszt::Modalisban<Tfrm_UjRevizio>([&](Tfrm_UjRevizio* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Új revízió"));
        QCOMPARE(d->lblSor->text(), QStringLiteral("02. sor: rész 2"));
        javaslat = d->edtJel->text();
        QCOMPARE(QApplication::focusWidget(), d->edtJel);
        QCOMPARE(d->edtJel->selectedText(), javaslat);
        QVERIFY(d->edtJelenlegi->text().isEmpty());
        QVERIFY(d->edtJelenlegi->isReadOnly());
        QCOMPARE(d->dtpDatum->date(), QDate::currentDate());
        QVERIFY(d->rbSor->isChecked());
        QVERIFY(!d->rbJeloltek->isEnabled());
        QCOMPARE(d->rbJeloltek->text(),
                 QStringLiteral("a terv minden kiadásra jelölt sora (nincs jelölt sor)"));
        // Enter walks to the date and on to the note.
        QTest::keyClick(d->edtJel, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), d->dtpDatum);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), d->edtMegjegyzes);
        QTest::keyClicks(d->edtMegjegyzes, QStringLiteral("kiviteli tervhez"));
        QTest::keyClick(d->btnOK, Qt::Key_Return);
    });
    QTest::keyClick(w, Qt::Key_R, Qt::ControlModifier);
    QVERIFY(elso->latta());
    QVERIFY(!elso->nyitvaMaradt());
    QCOMPARE(javaslat, QStringLiteral("A"));
    // Only row 1 gets A; the current line stays 1 and no box is shown.
    QCOMPARE(revJelek(), (QStringList{"", "A", ""}));
    QCOMPARE(w->AktualisSor(), 1);
    QVERIFY(UzenetTeszt::ablakok().isEmpty());

    // The line dialog shows the mark, read-only, and the history row.
    QVERIFY(aktiv());
    QString jelSorban;
    QStringList tortenet;
    bool csakOlvashato = false;
    // The line dialog shows the mark read-only and out of the Tab order. Its history holds one
    // row: date in the short format, mark, note and rendszergazda as the user.
    auto sorDialogus = Teszt::Modalisban<Tfrm_SorSzerkeszt>(
        [&](Tfrm_SorSzerkeszt* d) {
            jelSorban = d->edtRevizio->text();
            csakOlvashato =
                d->edtRevizio->isReadOnly() && d->edtRevizio->focusPolicy() == Qt::NoFocus;
            for (int r = 0; r < d->lstRevizio->rowCount(); ++r)
                for (int o = 0; o < d->lstRevizio->columnCount(); ++o)
                    tortenet << d->lstRevizio->item(r, o)->text();
        },
        Teszt::Nyitva::Megsem);
    QTest::keyClick(w, Qt::Key_F2, Qt::ShiftModifier);
    QVERIFY(sorDialogus->latta());
    QCOMPARE(jelSorban, QStringLiteral("A"));
    QVERIFY(csakOlvashato);
    QCOMPARE(tortenet,
             (QStringList{QLocale().toString(QDate::currentDate(), Kotes::RovidDatumFormatum()),
                          "A", "kiviteli tervhez", "rendszergazda"}));

    // Lines 2 and 3 marked for issue (F7), then from line 2 every marked
    // line gets "B" at once; line 1 keeps none.
    for (int r : {1, 2}) {
        QVERIFY(sorra(r));
        QVERIFY(aktiv());
        QTest::keyClick(w, Qt::Key_F7);
    }
    QVERIFY(sorra(1));
    QVERIFY(aktiv());
    auto masodik = Teszt::Modalisban<Tfrm_UjRevizio>([&](Tfrm_UjRevizio* d) {
        QCOMPARE(d->edtJelenlegi->text(), QStringLiteral("A"));
        QCOMPARE(d->edtJel->text(), QStringLiteral("B"));
        QVERIFY(d->rbJeloltek->isEnabled());
        QCOMPARE(d->rbJeloltek->text(),
                 QStringLiteral("a terv minden kiadásra jelölt sora (2 sor)"));
        QTest::mouseClick(d->rbJeloltek, Qt::LeftButton);
        d->edtMegjegyzes->setText(QStringLiteral("tender"));
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
    QTest::keyClick(w, Qt::Key_R, Qt::ControlModifier);
    QVERIFY(masodik->latta());
    QCOMPARE(revJelek(), (QStringList{"", "B", "B"}));
    QCOMPARE(w->AktualisSor(), 1);
    QCOMPARE(Revizio::Tortenet(w->Db1(), 1, 2).size(), 2);
    QCOMPARE(Revizio::Tortenet(w->Db1(), 1, 3).value(0).megjegyzes, QStringLiteral("tender"));
    QVERIFY(Revizio::Tortenet(w->Db1(), 1, 1).isEmpty());

    // "B" once more on line 2 (spaces around it not counting), and no mark
    // at all: each refused over the dialog, which stays open; nothing is
    // written, and Cancel closes it.
    m_sql.clear();
    QVERIFY(aktiv());
    bool nyitvaMaradt = false;
    // " B " counts as the current B and is refused; an empty mark is refused as well. The dialog
    // stays open after both, and Cancel closes it.
    auto harmadik = Teszt::Modalisban<Tfrm_UjRevizio>([&](Tfrm_UjRevizio* d) {
        d->edtJel->setText(QStringLiteral(" B "));
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
        d->edtJel->clear();
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
        nyitvaMaradt = d->isVisible();
        QTest::mouseClick(d->btnMegsem, Qt::LeftButton);
    });
    QTest::keyClick(w, Qt::Key_R, Qt::ControlModifier);
    QVERIFY(harmadik->latta());
    QVERIFY(nyitvaMaradt);
    QCOMPARE(UzenetTeszt::ablakok(),
             (QList<UzenetTeszt::Ablak>{{UzenetTeszt::Fajta::Hiba, QStringLiteral("Hiba"),
                                         QStringLiteral("A sor jelenlegi revíziója már „B”.")},
                                        {UzenetTeszt::Fajta::Hiba, QStringLiteral("Hiba"),
                                         QStringLiteral("Adja meg az új revízió jelét.")}}));
    // No INSERT or UPDATE may have been issued during the refused tries.
    for (const QString& s : std::as_const(m_sql))
        QVERIFY2(!s.startsWith(QLatin1String("INSERT")) && !s.startsWith(QLatin1String("UPDATE")),
                 qPrintable(s));
    QCOMPARE(revJelek(), (QStringList{"", "B", "B"}));
    QCOMPARE(Revizio::Tortenet(w->Db1(), 1, 2).size(), 2);
}

void TstFoablak::ujRevizioSorNelkul() {
    // A plan without lines: the box the other line actions give, no dialog.
    Tfrm_Main* w = ablak();
    QVERIFY(w);
    QVERIFY(w->TervKeres(3));
    QCOMPARE(w->AktualisSor(), -1);
    // Semmi waits for any dialog; latta staying false proves none opened.
    auto semmi = Teszt::Modalis::Semmi();
    QVERIFY(Teszt::Indit(*w, QStringLiteral("aUjRevizio")));
    QVERIFY(!semmi->latta());
    QCOMPARE(UzenetTeszt::ablakok(),
             (QList<UzenetTeszt::Ablak>{{UzenetTeszt::Fajta::Hiba, QStringLiteral("Hiba"),
                                         QStringLiteral("Nincs kiválasztott sor.")}}));
    QVERIFY(m_sql.isEmpty());
}

void TstFoablak::asztalKozepen_data() {
    // The action of the register window, then the windows it opens one
    // after the other (by class); the last one is the one placed.
    QTest::addColumn<QString>("akcio");
    QTest::addColumn<QStringList>("ablakok");
    QTest::newRow("plan dialog") << "aUj" << QStringList{"Tfrm_Szerkeszt"};
    QTest::newRow("line dialog") << "aUj2" << QStringList{"Tfrm_SorSzerkeszt"};
    QTest::newRow("group issue") << "aTervKiadOsszes" << QStringList{"Tfrm_CsopKiad"};
    QTest::newRow("master list's edit dialog")
        << "aTervezo" << QStringList{"Tfrm_Torzs", "Tfrm_TorzsSzerkeszt"};
    QTest::newRow("users") << "aFelhasznalo" << QStringList{"Tfrm_Felhasznalo"};
    QTest::newRow("user's edit dialog")
        << "aFelhasznalo" << QStringList{"Tfrm_Felhasznalo", "Tfrm_FelhasznaloSzerkeszt"};
    QTest::newRow("output choice") << "aNyomtat" << QStringList{"Tfrm_NyomValaszt"};
    QTest::newRow("export dialog")
        << "aNyomtat" << QStringList{"Tfrm_NyomValaszt", "Tfrm_Hatarolt"};
    QTest::newRow("important information") << "aFontos" << QStringList{"Tfrm_Readme"};
    QTest::newRow("about box") << "aNevjegy" << QStringList{"Tfrm_Nevjegy"};
}

void TstFoablak::asztalKozepen() {
    // Windows placed centred on the desktop sit there wherever the main
    // window stands.
    QFETCH(QString, akcio);
    QFETCH(QStringList, ablakok);
    Tfrm_Main* w = ablak();
    QVERIFY(w);
    // Placing the main window 260, 170 from the screen's corner keeps its centre away from the
    // desktop centre, so a dialog centred on its parent would fail the checks below.
    w->move(w->screen()->geometry().topLeft() + QPoint(260, 170));
    QVERIFY(w->TervKeres(2)); // its line is marked for a group issue
    QRect hely;
    std::vector<std::unique_ptr<Teszt::Modalis>> varok;
    // One waiter per listed class. Windows before the last are driven on: the output choice by
    // picking rbCsv and OK, the others through their aUj action. The last one records its frame
    // and is rejected.
    for (qsizetype i = 0; i < ablakok.size(); ++i) {
        const QByteArray osztaly = ablakok.at(i).toLatin1();
        const bool utolso = i == ablakok.size() - 1;
        varok.push_back(std::make_unique<Teszt::Modalis>(
            [osztaly](QWidget* d) { return d->inherits(osztaly.constData()); },
            [&hely, osztaly, utolso](QWidget* d) {
                if (utolso) {
                    hely = d->frameGeometry();
                    static_cast<QDialog*>(d)->reject();
                } else if (osztaly == "Tfrm_NyomValaszt") {
                    d->findChild<QRadioButton*>(QStringLiteral("rbCsv"))->click();
                    d->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
                } else {
                    QVERIFY(Teszt::Indit(*d, QStringLiteral("aUj")));
                }
            },
            Teszt::Nyitva::Megsem));
    }
    QVERIFY(Teszt::Indit(*w, akcio));
    varok.clear();
    const QPoint asztal = w->screen()->geometry().center();
    // The centres may differ by at most 1 pixel, measured as Manhattan distance.
    QVERIFY2((hely.center() - asztal).manhattanLength() <= 1,
             qPrintable(QStringLiteral("centred at %1,%2, the desktop's centre is %3,%4")
                            .arg(hely.center().x())
                            .arg(hely.center().y())
                            .arg(asztal.x())
                            .arg(asztal.y())));
    // The main window's centre lies more than 100 pixels away, so the check above cannot pass by
    // centring on the parent.
    QVERIFY((w->frameGeometry().center() - asztal).manhattanLength() > 100);
}

// main is written out so that the application is a SegedAlkalmazas with setGorgoBillentyu on and
// the program title set before any window is built.
int main(int argc, char** argv) {
    SegedAlkalmazas app(argc, argv);
    app.setGorgoBillentyu(true);
    Seged::ProgramCimBeallit(QStringLiteral("Pelvano"));
    TstFoablak teszt;
    // Records the source path for QtTest's file lookups, as QTEST_MAIN would.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&teszt, argc, argv);
}

#include "tst_foablak.moc"

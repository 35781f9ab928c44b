// The six master lists: the list windows in browse and pick mode, driven by
// their shortcuts, the edit dialogs, the incremental search, deleting, the
// refused save, and the town from the postal code.

#include "app/torzs/tfrm_torzs.h"
#include "app/torzs/tfrm_torzs_szerkeszt.h"
#include "app/torzs/torzs.h"
#include "app/torzs/torzslogika.h"
#include "common/alkalmazas.h"
#include "common/parbeszed.h"
#include "common/seged.h"
#include "common/uzenetteszt.h"
#include "data/kapcsolat.h"
#include "data/tablamodell.h"
#include "tests/support/modalis.h"
#include "tests/support/tesztadat.h"
#include "tests/support/tesztkornyezet.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QtTest>
#include <functional>
#include <memory>

using Ablak = UzenetTeszt::Ablak;
using Fajta = UzenetTeszt::Fajta;

// Registers the enum as a metatype so that QTest::addColumn<TorzsFajta> and QFETCH can carry a
// master-list kind in a data row.
Q_DECLARE_METATYPE(TorzsFajta)

namespace {

// The Base palette colour expected on the edit field that holds the focus; the client dialog test
// also checks that a field without focus does not have it.
const QColor Fokusz(166, 202, 240);

// A key as the user presses it: to the control of the window that has the
// focus (shortcuts included).
void billentyu(QWidget* ablak, int kulcs, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    // When nothing inside the window has focus, the key goes to the window itself, so that its
    // window-level shortcuts still see it.
    QWidget* cel = ablak->focusWidget() ? ablak->focusWidget() : ablak;
    // Data rows carry keys as int, so the value is cast back to Qt::Key here.
    QTest::keyClick(cel, Qt::Key(kulcs), mod);
}

// After a dialog over it has closed, the list window is active again (the
// window manager's work on a desktop; the offscreen platform leaves it).
void ujraAktiv(QWidget* w) {
    // A failing QVERIFY inside this helper returns only from the helper; the failure is still
    // recorded against the running test.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

int beszur(Kapcsolat& k, TorzsFajta fajta, const QString& nev) {
    // The list's description supplies the table and name-column names, so one helper can insert
    // into all six kinds; only the name column is filled.
    const TorzsLeiras& l = Torzs(fajta);
    // The name is bound as the :n parameter, so quotes or accents in a name need no escaping.
    k.sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (:n)").arg(l.tabla, l.nevOszlop),
          {{QStringLiteral("n"), nev}});
    // The key the connection reports for the row just inserted, narrowed to int for comparison
    // with list keys.
    return int(k.utolsoKulcs());
}

QList<int> beszur(Kapcsolat& k, TorzsFajta fajta, const QStringList& nevek) {
    // Keys come back in the order of the given names; an empty list runs no SQL and returns an
    // empty list.
    QList<int> kulcsok;
    for (const QString& n : nevek)
        kulcsok << beszur(k, fajta, n);
    return kulcsok;
}

// The stored rows: key -> name.
QMap<int, QString> tartalom(Kapcsolat& k, TorzsFajta fajta) {
    const TorzsLeiras& l = Torzs(fajta);
    QSqlQuery q =
        k.sql(QStringLiteral("SELECT %1, %2 FROM %3").arg(l.kulcsOszlop, l.nevOszlop, l.tabla));
    // A QMap iterates in ascending key order, so .values() gives the names in key order, which
    // szerkesztMent relies on.
    QMap<int, QString> m;
    while (q.next())
        m.insert(q.value(0).toInt(), q.value(1).toString());
    return m;
}

int kulcsNevvel(Kapcsolat& k, TorzsFajta fajta, const QString& nev) {
    const TorzsLeiras& l = Torzs(fajta);
    QSqlQuery q = k.sql(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :n").arg(l.kulcsOszlop, l.tabla, l.nevOszlop),
        {{QStringLiteral("n"), nev}});
    // When no row has the name, -100 is returned, which differs from the -1 that ShowTorzs returns
    // on cancel, so a missing row never matches a cancelled pick; with several equal names, the
    // first row the query returns wins.
    return q.next() ? q.value(0).toInt() : -100;
}

// The names in the grid, in its order, and the name of the current row.
QStringList racsNevek(Tfrm_Torzs* w) {
    QStringList l;
    TablaModell& m = w->Tabla().modell();
    // The model can load rows lazily; without draining it, rowCount would count only the rows
    // fetched so far, and the comparisons would miss the rest.
    while (m.canFetchMore())
        m.fetchMore();
    for (int i = 0; i < m.rowCount(); ++i)
        l << m.ertek(i, w->Leiras().nevOszlop).toString();
    return l;
}

QString aktualisNev(Tfrm_Torzs* w) {
    // AktualisSor gives -1 when there is no current row; the result is then a null QString, which
    // compares equal to "" in QCOMPARE (the "the only row" and "empty list" deletion rows expect
    // "").
    const int sor = w->AktualisSor();
    return sor < 0 ? QString() : w->Tabla().modell().ertek(sor, w->Leiras().nevOszlop).toString();
}

QStringList menuFeliratok(const QMenu* menu) {
    QStringList l;
    const auto akciok = menu->actions();
    for (const QAction* a : akciok)
        l << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return l;
}

} // namespace

// Each slot starts from a fresh data folder and connection built in init; cleanup fails the test
// if a message went unanswered or a queued answer was left unused.
class TstTorzs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tagok_data();
    void tagok();
    void valaszto_data();
    void valaszto();
    void elfogadUresListan();
    void bongeszoEnterNemZar();
    void ketszeresKattintas_data();
    void ketszeresKattintas();
    void ujSorValasztoban();
    void megsem_data();
    void megsem();
    void szerkesztMent_data();
    void szerkesztMent();
    void elutasitottMentes_data();
    void elutasitottMentes();
    void kereses();
    void torles_data();
    void torles();
    void hianyzoTabla();
    void irszVaros_data();
    void irszVaros();
    void ugyfelParbeszed();
    void irszParbeszedben_data();
    void irszParbeszedben();

private:
    // Declared before the connection, so it is destroyed after it; cleanup also resets the two in
    // that order.
    std::unique_ptr<Teszt::AdatMappa> m_mappa;
    // The connection that both the setup helpers and ShowTorzs use; it is opened on the folder's
    // source in init.
    std::unique_ptr<Kapcsolat> m_k;
};

void TstTorzs::initTestCase() {
    if (Teszt::SzerverHianyzik())
        return;
}

void TstTorzs::init() {
    // Message capture is switched on first and off last in cleanup, so it brackets everything the
    // slot does.
    UzenetTeszt::bekapcsol();
    m_mappa = std::make_unique<Teszt::AdatMappa>();
    m_k = std::make_unique<Kapcsolat>();
    m_k->nyit(m_mappa->forras());
}

void TstTorzs::cleanup() {
    // Every question shown must have had an answer; a test that queues an answer with
    // UzenetTeszt::valasz must raise exactly that many questions.
    QCOMPARE(UzenetTeszt::megvalaszolatlan(), 0);
    // No queued answer may be left over, e.g. kereses queues one "no" and presses Ctrl+Delete
    // exactly once.
    QCOMPARE(UzenetTeszt::maradekValasz(), 0);
    // The connection is closed before its data folder is removed.
    m_k.reset();
    m_mappa.reset();
    UzenetTeszt::kikapcsol();
}

// ---------------------------------------------------------------------------
// Every member opens with its own window, grid, actions and edit dialog.

void TstTorzs::tagok_data() {
    QTest::addColumn<TorzsFajta>("fajta");
    QTest::addColumn<QString>("osztaly");
    QTest::addColumn<QString>("cim");
    QTest::addColumn<QSize>("meret");
    QTest::addColumn<QStringList>("oszlopok"); // title:width, in order
    QTest::addColumn<QString>("szerkesztoOsztaly");
    QTest::addColumn<QString>("szerkesztoCim");
    QTest::addColumn<QString>("cimke"); // label of the name field (single-name dialogs)
    QTest::addColumn<int>("hossz");     // characters the name field takes

    // The client list is the only row with five visible columns and no single-name label (null
    // QString); its name field takes 100 characters.
    QTest::newRow("clients") << TorzsFajta::Ugyfel << "Tfrm_TorzsUgyfel"
                             << "Ügyfelek" << QSize(591, 382)
                             << QStringList{"ügyfél:171", "telefon:90", "fax:90", "mobil:90",
                                            "kapcsolattartó:115"}
                             << "Tfrm_TorzsUgyfel_Szerkeszt"
                             << "Ügyfél szerkesztés" << QString() << 100;
    // Single-name lists show one column; the type list's name field is the shortest, at 30
    // characters.
    QTest::newRow("plan types") << TorzsFajta::Tipus << "Tfrm_TorzsTipus"
                                << "Típusok" << QSize(280, 290) << QStringList{"típus:247"}
                                << "Tfrm_TorzsTipus_Szerkeszt"
                                << "Típus szerkesztés"
                                << "típus" << 30;
    QTest::newRow("designers") << TorzsFajta::Tervezo << "Tfrm_TorzsTervezo"
                               << "Tervezők" << QSize(275, 290) << QStringList{"tervező:240"}
                               << "Tfrm_TorzsTervezo_Szerkeszt"
                               << "Tervező szerkesztés"
                               << "tervező" << 50;
    QTest::newRow("disciplines") << TorzsFajta::Szakag << "Tfrm_TorzsSzakag"
                                 << "Szakágak" << QSize(280, 290) << QStringList{"szakág:247"}
                                 << "Tfrm_TorzsSzakag_Szerkeszt"
                                 << "Szakág szerkesztés"
                                 << "szakág" << 50;
    QTest::newRow("plan kinds") << TorzsFajta::Tervfajta << "Tfrm_TorzsTervfajta"
                                << "Tervfajták" << QSize(280, 290) << QStringList{"tervfajta:247"}
                                << "Tfrm_TorzsTervfajta_Szerkeszt"
                                << "Tervfajta szerkesztés"
                                << "tervfajta" << 50;
    QTest::newRow("plan stages") << TorzsFajta::Tervszakasz << "Tfrm_TorzsTervszakasz"
                                 << "Tervszakaszok" << QSize(280, 290)
                                 << QStringList{"tervszakasz:247"}
                                 << "Tfrm_TorzsTervszakasz_Szerkeszt"
                                 << "Tervszakasz szerkesztés"
                                 << "tervszakasz" << 50;
}

void TstTorzs::tagok() {
    QFETCH(TorzsFajta, fajta);
    QFETCH(QString, osztaly);
    QFETCH(QString, cim);
    QFETCH(QSize, meret);
    QFETCH(QStringList, oszlopok);
    QFETCH(QString, szerkesztoOsztaly);
    QFETCH(QString, szerkesztoCim);
    QFETCH(QString, cimke);
    QFETCH(int, hossz);
    // The client list differs from the others: it has a print action, a larger dialog and no label
    // check.
    const bool ugyfel = fajta == TorzsFajta::Ugyfel;
    // One row gives the list a current row, so F2 opens the dialog on "Első név" rather than
    // starting a new row.
    beszur(*m_k, fajta, QStringLiteral("Első név"));

    bool szerkesztoLatta = false;
    // The callback runs once a modal Tfrm_Torzs opens; the handle is kept in a local until
    // ShowTorzs has returned.
    auto lista = Teszt::Modalisban<Tfrm_Torzs>([&](Tfrm_Torzs* w) {
        // The concrete class comes from the meta-object, which checks which subclass ShowTorzs
        // built for this kind.
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), osztaly);
        QCOMPARE(w->windowTitle(), cim);
        QCOMPARE(w->size(), meret);
        // ShowTorzs is called below with false as its last argument, so the window opens in browse
        // mode.
        QVERIFY(!w->Valaszto());
        // The focus settles only after the window is shown, so the check polls.
        QTRY_VERIFY(w->edtKeres->hasFocus());

        // The grid: the listed columns in order, every other column hidden.
        QStringList latott;
        const QHeaderView* fejlec = w->DBGrid1->horizontalHeader();
        // The header is walked by visual position and mapped to logical columns, so moved columns
        // are checked in their on-screen order; hidden columns are skipped.
        for (int v = 0; v < fejlec->count(); ++v) {
            const int o = fejlec->logicalIndex(v);
            if (!w->DBGrid1->isColumnHidden(o))
                latott << QStringLiteral("%1:%2")
                              .arg(w->Tabla().modell().headerData(o, Qt::Horizontal).toString())
                              .arg(w->DBGrid1->columnWidth(o));
        }
        // For example, the type list must give exactly {"típus:247"}: its title and width, with
        // nothing else visible.
        QCOMPARE(latott, oszlopok);
        // The grid is read-only and selects whole rows; edits go only through the dialog.
        QCOMPARE(w->DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(w->DBGrid1->selectionBehavior(), QAbstractItemView::SelectRows);

        // Actions: toolbar after the 121 pixel search box, context menu.
        QCOMPARE(w->edtKeres->width(), 121);
        // The menu every list shares; the client list inserts "Nyomtat" and a second separator
        // before "Elfogad".
        QStringList menu{"Új sor", "Szerkeszt", "Sor törlése", "-"};
        if (ugyfel)
            menu << "Nyomtat"
                 << "-";
        menu << "Elfogad"
             << "Bezár";
        QCOMPARE(menuFeliratok(w->PopupMenu1), menu);
        // The print action is looked up by object name, so for the non-client lists this proves it
        // is absent, not merely hidden.
        QCOMPARE(w->findChild<QAction*>(QStringLiteral("aNyomtat")) != nullptr, ugyfel);
        if (ugyfel) {
            QCOMPARE(w->aNyomtat->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
            QVERIFY(w->ToolBar1->actions().contains(w->aNyomtat));
        }
        QCOMPARE(w->aUj->shortcut(), QKeySequence(Qt::Key_Insert));
        QCOMPARE(w->aSzerkeszt->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(w->aTorol->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
        QCOMPARE(w->aBezar->shortcut(), QKeySequence(Qt::Key_Escape));
        // Elfogad can carry more than one shortcut; Return must be among them, and the valaszto
        // rows show the keypad Enter acting the same.
        QVERIFY(w->aElfogad->shortcuts().contains(QKeySequence(Qt::Key_Return)));
        // In browse mode Elfogad is hidden and disabled, which is why Return does not close the
        // window there (see bongeszoEnterNemZar).
        QVERIFY(!w->aElfogad->isVisible());
        QVERIFY(!w->aElfogad->isEnabled());
        QCOMPARE(w->aSzerkeszt->toolTip(), QStringLiteral("Szerkeszt"));

        // F2 in the search box: the member's edit dialog on the current row.
        auto szerkeszto = Teszt::Modalisban<Tfrm_TorzsSzerkeszt>([&](Tfrm_TorzsSzerkeszt* d) {
            // The flag proves the dialog appeared; it is checked right after F2 and again after
            // ShowTorzs.
            szerkesztoLatta = true;
            QCOMPARE(QString::fromLatin1(d->metaObject()->className()), szerkesztoOsztaly);
            QCOMPARE(d->windowTitle(), szerkesztoCim);
            // Mezo finds the field bound to the named column; the QVERIFY stops before a null
            // field is used.
            QLineEdit* nev = d->Mezo(w->Leiras().nevOszlop);
            QVERIFY(nev);
            QCOMPARE(nev->text(), QStringLiteral("Első név"));
            // The limit comes from the data row, e.g. 50 for designers and 100 for clients.
            QCOMPARE(Parbeszed::KarakterKorlatja(nev), hossz);
            // Only the single-name dialogs have the fixed 229×100 size, the lblNev label and the
            // name field focused on opening.
            if (!ugyfel) {
                QCOMPARE(d->size(), QSize(229, 100));
                QCOMPARE(d->findChild<QLabel*>(QStringLiteral("lblNev"))->text(), cimke);
                QTRY_VERIFY(nev->hasFocus());
                QCOMPARE(nev->palette().color(QPalette::Base), Fokusz);
            }
            // Escape leaves the dialog without saving, so the list window stays open for the next
            // check.
            billentyu(d, Qt::Key_Escape);
        });
        // The dialog runs modally inside this key press, so by the time it returns, the dialog has
        // opened and closed and the flag is set.
        billentyu(w, Qt::Key_F2);
        QVERIFY(szerkesztoLatta);
        billentyu(w, Qt::Key_Escape);
    });
    // Browse mode closed by Escape returns -1.
    QCOMPARE(ShowTorzs(fajta, *m_k, -1, false), -1);
    QVERIFY(szerkesztoLatta);
    // Opening, editing and closing raised no message box.
    QVERIFY(UzenetTeszt::ablakok().isEmpty());
}

// ---------------------------------------------------------------------------
// Pick mode: where the list opens and what it returns.

void TstTorzs::valaszto_data() {
    // A start key of 9999 is one that no inserted row has, so the list must cope with a key that
    // is not there.
    QTest::addColumn<QString>("kezdo"); // the name to open on; "" for -1, "?" for an unknown key
    QTest::addColumn<int>("kulcs");     // 0: the window's close box
    QTest::addColumn<QString>("vartAktualis");
    QTest::addColumn<QString>("vartEredmeny"); // a name, or "-1"

    // With -1 the list opens on the first row in name order, and Enter returns that row's key.
    QTest::newRow("-1, Enter") << "" << int(Qt::Key_Return) << "ábel Ede"
                               << "ábel Ede";
    // The keypad Enter accepts just as Return does.
    QTest::newRow("-1, keypad Enter") << "" << int(Qt::Key_Enter) << "ábel Ede"
                                      << "ábel Ede";
    // An unknown start key falls back to the first row, as -1 does.
    QTest::newRow("unknown key") << "?" << int(Qt::Key_Return) << "ábel Ede"
                                 << "ábel Ede";
    // Escape returns -1 even though a row is current.
    QTest::newRow("existing, Escape") << "Bodnár Zsolt" << int(Qt::Key_Escape) << "Bodnár Zsolt"
                                      << "-1";
    QTest::newRow("existing, Enter") << "ádám pál" << int(Qt::Key_Return) << "ádám pál"
                                     << "ádám pál";
    // Code 0 means the window is closed through close(), which cancels like Escape.
    QTest::newRow("existing, close box") << "Zala Béla" << 0 << "Zala Béla"
                                         << "-1";
}

void TstTorzs::valaszto() {
    QFETCH(QString, kezdo);
    QFETCH(int, kulcs);
    QFETCH(QString, vartAktualis);
    QFETCH(QString, vartEredmeny);
    const TorzsFajta f = TorzsFajta::Tervezo;
    // Two names differ only in case ("Ádám Pál" and "ádám pál"), to test both sorting and the
    // exact start row.
    beszur(*m_k, f, {"Zala Béla", "ábel Ede", "Ádám Pál", "Bodnár Zsolt", "ádám pál"});
    // The empty start name maps to -1, "?" maps to the unknown key, and any other name maps to its
    // key.
    const int kezdoKulcs =
        kezdo.isEmpty() ? -1 : (kezdo == "?" ? 9999 : kulcsNevvel(*m_k, f, kezdo));

    auto lista = Teszt::Modalisban<Tfrm_Torzs>([&](Tfrm_Torzs* w) {
        QVERIFY(w->Valaszto());
        QVERIFY(w->aElfogad->isVisible());
        QVERIFY(w->aElfogad->isEnabled());
        // Name order, letter case ignored: names differing only in case together.
        QCOMPARE(racsNevek(w),
                 (QStringList{"ábel Ede", "Ádám Pál", "ádám pál", "Bodnár Zsolt", "Zala Béla"}));
        QCOMPARE(aktualisNev(w), vartAktualis);
        QTRY_VERIFY(w->edtKeres->hasFocus());
        if (kulcs == 0)
            w->close();
        else
            billentyu(w, kulcs);
    });
    // TorzsValasztoAblak is built on the connection and called with the kind and the start key; it
    // returns the picked key, or -1.
    const int eredmeny = TorzsValasztoAblak(*m_k)(f, kezdoKulcs);
    // In the "existing, Enter" row the expected key is that of the lower-case "ádám pál", so the
    // list must open on the exact start key even though another row differs only in case.
    QCOMPARE(eredmeny, vartEredmeny == "-1" ? -1 : kulcsNevvel(*m_k, f, vartEredmeny));
}

void TstTorzs::elfogadUresListan() {
    bool latta = false;
    auto lista = Teszt::Modalisban<Tfrm_Torzs>([&](Tfrm_Torzs* w) {
        latta = true;
        // The type table is empty, so the list has no current row.
        QCOMPARE(w->AktualisSor(), -1);
        billentyu(w, Qt::Key_Return);
    });
    // Accepting in pick mode with no row returns 0, not -1.
    QCOMPARE(ShowTorzs(TorzsFajta::Tervfajta, *m_k, -1, true), 0);
    QVERIFY(latta);
}

void TstTorzs::bongeszoEnterNemZar() {
    const TorzsFajta f = TorzsFajta::Tervezo;
    const QList<int> k = beszur(*m_k, f, {"Antal", "Béla"});
    bool vegig = false;
    auto lista = Teszt::Modalisban<Tfrm_Torzs>([&](Tfrm_Torzs* w) {
        QTRY_VERIFY(w->edtKeres->hasFocus());
        billentyu(w, Qt::Key_Return);
        // The short wait gives a queued close a chance to happen before the window is checked as
        // still visible.
        QTest::qWait(20);
        QVERIFY(w->isVisible());
        // The second Return goes from the grid, so neither the search box nor the grid closes a
        // browse-mode window.
        w->DBGrid1->setFocus();
        QTRY_VERIFY(w->DBGrid1->hasFocus());
        billentyu(w, Qt::Key_Return);
        QTest::qWait(20);
        QVERIFY(w->isVisible());
        // The list opened on the second key, and the Return presses did not move the current row.
        QCOMPARE(aktualisNev(w), QStringLiteral("Béla"));
        vegig = true;
        billentyu(w, Qt::Key_Escape);
    });
    QCOMPARE(ShowTorzs(f, *m_k, k[1], false), -1);
    QVERIFY(vegig);
}

void TstTorzs::ketszeresKattintas_data() {
    QTest::addColumn<bool>("valaszto");
    QTest::newRow("browse: edits") << false;
    QTest::newRow("pick: accepts") << true;
}

void TstTorzs::ketszeresKattintas() {
    QFETCH(bool, valaszto);
    const TorzsFajta f = TorzsFajta::Szakag;
    const QList<int> k = beszur(*m_k, f, {"Építész", "Gépész", "Statikus"});
    QString szerkesztett;
    auto lista = Teszt::Modalisban<Tfrm_Torzs>([&](Tfrm_Torzs* w) {
        // Picking accepts the row; only browsing opens the edit dialog.
        std::unique_ptr<Teszt::Modalis> szerkeszto;
        // The edit dialog is expected only in browse mode; in pick mode the szerkesztett string
        // stays null, which proves no dialog opened.
        if (!valaszto)
            szerkeszto = Teszt::Modalisban<Tfrm_TorzsSzerkeszt>([&](Tfrm_TorzsSzerkeszt* d) {
                szerkesztett = d->Mezo(QStringLiteral("szakag_nev"))->text();
                billentyu(d, Qt::Key_Escape);
            });
        QTableView* g = w->DBGrid1;
        // The cell is located through the model's record, by column name, in row 1, which holds
        // "Gépész" in name order.
        const QRect hely = g->visualRect(g->model()->index(
            1, w->Tabla().modell().record().indexOf(QStringLiteral("szakag_nev"))));
        // A single click first makes the row current, so the double-click acts on it.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, hely.center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, hely.center());
        // In pick mode the double-click has already closed the window, so Escape is sent only when
        // it is still visible.
        if (w->isVisible())
            billentyu(w, Qt::Key_Escape);
    });
    const int eredmeny = ShowTorzs(f, *m_k, -1, valaszto);
    if (valaszto) {
        // Picking returns the second inserted key, the one for "Gépész".
        QCOMPARE(eredmeny, k[1]);
        QVERIFY(szerkesztett.isNull());
    } else {
        QCOMPARE(eredmeny, -1);
        QCOMPARE(szerkesztett, QStringLiteral("Gépész"));
    }
}

// ---------------------------------------------------------------------------
// New, edit, cancel.

void TstTorzs::ujSorValasztoban() {
    const TorzsFajta f = TorzsFajta::Tervezo;
    // Inserting "Zoltán" before "Antal" makes key order differ from name order, so the place of
    // the new row comes from the sort.
    beszur(*m_k, f, {"Zoltán", "Antal"});
    bool mentve = false;
    auto lista = Teszt::Modalisban<Tfrm_Torzs>([&](Tfrm_Torzs* w) {
        QTRY_VERIFY(w->edtKeres->hasFocus());
        auto szerkeszto = Teszt::Modalisban<Tfrm_TorzsSzerkeszt>([&](Tfrm_TorzsSzerkeszt* d) {
            QLineEdit* nev = d->Mezo(QStringLiteral("tervezo_nev"));
            // Insert opens the dialog empty, with the name field focused.
            QTRY_VERIFY(nev->hasFocus());
            QVERIFY(nev->text().isEmpty());
            Teszt::Gepel(nev, QStringLiteral("Márton Ödön"));
            // The first Return does not save; it only moves the focus to OK.
            billentyu(d, Qt::Key_Return); // Enter moves to "OK"
            QVERIFY(d->btnOK->hasFocus());
            billentyu(d, Qt::Key_Return); // and presses it
            // Accepted and hidden together show that OK both saved and closed the dialog.
            mentve = d->result() == QDialog::Accepted && !d->isVisible();
        });
        billentyu(w, Qt::Key_Insert);
        QVERIFY(mentve);
        // The list window must be active again before its shortcuts are sent keys.
        ujraAktiv(w);
        // Stored at once: another connection on the data folder sees it.
        Kapcsolat masik(QStringLiteral("masik"));
        masik.nyit(m_mappa->forras());
        QVERIFY(kulcsNevvel(masik, f, QStringLiteral("Márton Ödön")) > 0);
        // The saved row is current, at its place in name order.
        QCOMPARE(racsNevek(w), (QStringList{"Antal", "Márton Ödön", "Zoltán"}));
        QCOMPARE(aktualisNev(w), QStringLiteral("Márton Ödön"));
        QCOMPARE(w->AktualisSor(), 1);
        QVERIFY(!w->Tabla().modell().isDirty());
        // Return accepts the new row, so ShowTorzs returns its key.
        billentyu(w, Qt::Key_Return);
    });
    const int eredmeny = ShowTorzs(f, *m_k, -1, true);
    QVERIFY(mentve);
    QCOMPARE(eredmeny, kulcsNevvel(*m_k, f, QStringLiteral("Márton Ödön")));
    // Exactly one row was added to the two inserted.
    QCOMPARE(tartalom(*m_k, f).size(), 3);
}

void TstTorzs::megsem_data() {
    QTest::addColumn<int>("kulcs"); // Insert or F2
    QTest::addColumn<QString>("kilepes");
    // Each way of leaving is paired with both Insert and F2, giving six rows.
    for (const char* k : {"Mégsem", "Escape", "close box"}) {
        QTest::addRow("new row, %s", k) << int(Qt::Key_Insert) << k;
        QTest::addRow("edit, %s", k) << int(Qt::Key_F2) << k;
    }
}

void TstTorzs::megsem() {
    QFETCH(int, kulcs);
    QFETCH(QString, kilepes);
    const TorzsFajta f = TorzsFajta::Tipus;
    // The list opens on k[1], "Iroda", which is also the middle row in name order.
    const QList<int> k = beszur(*m_k, f, {"Családi ház", "Iroda", "Tetőtér"});
    const QMap<int, QString> elotte = tartalom(*m_k, f);
    bool latta = false;
    auto lista = Teszt::Modalisban<Tfrm_Torzs>([&](Tfrm_Torzs* w) {
        QCOMPARE(aktualisNev(w), QStringLiteral("Iroda"));
        auto szerkeszto = Teszt::Modalisban<Tfrm_TorzsSzerkeszt>([&](Tfrm_TorzsSzerkeszt* d) {
            latta = true;
            // The type table's name column is spelled Tipus_nev, with a capital T.
            QLineEdit* nev = d->Mezo(QStringLiteral("Tipus_nev"));
            // The typed text replaces the whole name, so a leak would show up as "Átírt" in the
            // grid or in the table.
            nev->selectAll();
            Teszt::Gepel(nev, QStringLiteral("Átírt"));
            if (kilepes == "Mégsem")
                QTest::mouseClick(d->btnMegsem, Qt::LeftButton);
            else if (kilepes == "Escape")
                billentyu(d, Qt::Key_Escape);
            else
                d->close();
        });
        billentyu(w, kulcs);
        QVERIFY(latta);
        // Cancelling leaves no pending edit in the model.
        QVERIFY(!w->Tabla().modell().isDirty());
        QCOMPARE(racsNevek(w), (QStringList{"Családi ház", "Iroda", "Tetőtér"}));
        QCOMPARE(aktualisNev(w), QStringLiteral("Iroda"));
        billentyu(w, Qt::Key_Escape);
    });
    QCOMPARE(ShowTorzs(f, *m_k, k[1], false), -1);
    QVERIFY(latta);
    // The whole key-to-name map is compared, so neither a new row nor a renamed one slipped
    // through.
    QCOMPARE(tartalom(*m_k, f), elotte);
}

void TstTorzs::szerkesztMent_data() {
    QTest::addColumn<QStringList>("nevek");
    QTest::addColumn<QString>("kezdo");
    QTest::addColumn<QString>("ujNev");         // null: "OK" without typing
    QTest::addColumn<QStringList>("vartNevek"); // stored names in key order
    QTest::addColumn<QString>("vartAktualis");
    QTest::addColumn<int>("vartSor");

    // "Antal" renamed to "Zsolt" keeps its key (first in key order), but in the grid it moves to
    // row 2, after "Béla" and "Cecil".
    QTest::newRow("renamed row moves to its place")
        << QStringList{"Antal", "Béla", "Cecil"} << "Antal"
        << "Zsolt" << QStringList{"Zsolt", "Béla", "Cecil"} << "Zsolt" << 2;
    // OK with no typing leaves "Béla" current at row 1 and the names unchanged.
    QTest::newRow("OK without a change")
        << QStringList{"Antal", "Béla", "Cecil"} << "Béla" << QString()
        << QStringList{"Antal", "Béla", "Cecil"} << "Béla" << 1;
    // With no rows, F2 acts like Insert: the name field starts empty, and the saved "Első" is row
    // 0.
    QTest::newRow("edit on an empty list starts a new row")
        << QStringList{} << ""
        << "Első" << QStringList{"Első"} << "Első" << 0;
}

void TstTorzs::szerkesztMent() {
    QFETCH(QStringList, nevek);
    QFETCH(QString, kezdo);
    QFETCH(QString, ujNev);
    QFETCH(QStringList, vartNevek);
    QFETCH(QString, vartAktualis);
    QFETCH(int, vartSor);
    const TorzsFajta f = TorzsFajta::Tervszakasz;
    beszur(*m_k, f, nevek);
    const int kezdoKulcs = kezdo.isEmpty() ? -1 : kulcsNevvel(*m_k, f, kezdo);
    bool latta = false;
    auto lista = Teszt::Modalisban<Tfrm_Torzs>([&](Tfrm_Torzs* w) {
        auto szerkeszto = Teszt::Modalisban<Tfrm_TorzsSzerkeszt>([&](Tfrm_TorzsSzerkeszt* d) {
            latta = true;
            QLineEdit* nev = d->Mezo(QStringLiteral("tervszakasz_nev"));
            // In the empty-list row both sides are empty strings, so the comparison holds.
            QCOMPARE(nev->text(), kezdo);
            if (!ujNev.isNull()) {
                nev->selectAll();
                Teszt::Gepel(nev, ujNev);
            }
            // OK is focused before Return, because Return in the name field only moves the focus
            // to OK.
            d->btnOK->setFocus();
            billentyu(d, Qt::Key_Return);
            QVERIFY(!d->isVisible());
        });
        billentyu(w, Qt::Key_F2);
        QVERIFY(latta);
        QCOMPARE(aktualisNev(w), vartAktualis);
        QCOMPARE(w->AktualisSor(), vartSor);
        billentyu(w, Qt::Key_Escape);
    });
    QCOMPARE(ShowTorzs(f, *m_k, kezdoKulcs, false), -1);
    QVERIFY(latta);
    // Names in key order: a rename stays in its key's slot rather than adding a row.
    QCOMPARE(tartalom(*m_k, f).values(), vartNevek);
    // Only edits are checked for their key, since a new row has no start key.
    if (!kezdo.isEmpty()) // an edit keeps the row's key
        QCOMPARE(kulcsNevvel(*m_k, f, vartAktualis), kezdoKulcs);
}

// The engine refuses the save (a trigger stands for a locked record): the
// message goes to the general error handling, the dialog stays open with the
// row pending; a second "OK" after the lock is gone stores it, "Mégsem"
// drops it.
void TstTorzs::elutasitottMentes_data() {
    QTest::addColumn<bool>("uj");
    QTest::addColumn<bool>("ujra");
    QTest::newRow("new row, then OK again") << true << true;
    QTest::newRow("new row, then Mégsem") << true << false;
    QTest::newRow("edit, then OK again") << false << true;
    QTest::newRow("edit, then Mégsem") << false << false;
}

void TstTorzs::elutasitottMentes() {
    QFETCH(bool, uj);
    QFETCH(bool, ujra);
    const TorzsFajta f = TorzsFajta::Szakag;
    const int epitesz = beszur(*m_k, f, QStringLiteral("Építész"));
    const QMap<int, QString> elotte = tartalom(*m_k, f);
    // Two Tiltas objects refuse INSERT and UPDATE on szakag with the same text, so both new rows
    // and edits are refused.
    std::vector<std::unique_ptr<Teszt::Tiltas>> zarak;
    for (const char* mikor : {"INSERT ON szakag", "UPDATE ON szakag"})
        zarak.push_back(std::make_unique<Teszt::Tiltas>(*m_k, QLatin1String(mikor),
                                                        QStringLiteral("a rekord zárolt")));
    bool vegig = false;
    auto lista = Teszt::Modalisban<Tfrm_Torzs>([&](Tfrm_Torzs* w) {
        auto szerkeszto = Teszt::Modalisban<Tfrm_TorzsSzerkeszt>([&](Tfrm_TorzsSzerkeszt* d) {
            QLineEdit* nev = d->Mezo(QStringLiteral("szakag_nev"));
            nev->selectAll();
            Teszt::Gepel(nev, QStringLiteral("Gépész"));
            // The first Return moves to OK; the second presses it.
            billentyu(d, Qt::Key_Return);
            billentyu(d, Qt::Key_Return); // "OK"
            // The refusal reaches the general error box exactly once, under the program title,
            // with a full stop added to the engine's text.
            QCOMPARE(UzenetTeszt::ablakok(),
                     (QList<Ablak>{{Fajta::Altalanos, QStringLiteral("Pelvano"),
                                    QStringLiteral("a rekord zárolt.")}}));
            QVERIFY(d->isVisible());
            // The dialog is still the active modal widget, so the keys that follow go to it.
            QCOMPARE(QApplication::activeModalWidget(), d);
            QCOMPARE(nev->text(), QStringLiteral("Gépész"));
            // The refused row remains pending in the model, and Tabla().fuggo() reports it.
            QVERIFY(w->Tabla().modell().isDirty());
            QVERIFY(w->Tabla().fuggo());
            if (ujra) {
                // Destroying the Tiltas objects lifts the refusal; the second OK then stores the
                // row.
                zarak.clear();
                d->btnOK->setFocus();
                billentyu(d, Qt::Key_Return);
            } else {
                QTest::mouseClick(d->btnMegsem, Qt::LeftButton);
            }
            QVERIFY(!d->isVisible());
        });
        billentyu(w, uj ? Qt::Key_Insert : Qt::Key_F2);
        // Whether saved or cancelled, the model holds no pending change once the dialog is gone.
        QVERIFY(!w->Tabla().modell().isDirty());
        // After Mégsem the current row is the existing "Építész", in both the new-row and the edit
        // case.
        QCOMPARE(aktualisNev(w), ujra ? QStringLiteral("Gépész") : QStringLiteral("Építész"));
        vegig = true;
        billentyu(w, Qt::Key_Escape);
    });
    QCOMPARE(ShowTorzs(f, *m_k, -1, false), -1);
    QVERIFY(vegig);
    QMap<int, QString> vart = elotte;
    // A saved new row adds a key; a saved edit renames "Építész" under its own key; Mégsem leaves
    // the map as it was.
    if (ujra && uj)
        vart.insert(kulcsNevvel(*m_k, f, QStringLiteral("Gépész")), QStringLiteral("Gépész"));
    else if (ujra)
        vart[epitesz] = QStringLiteral("Gépész");
    QCOMPARE(tartalom(*m_k, f), vart);
    // The row count is 2 only for a new row saved on the second OK.
    QCOMPARE(tartalom(*m_k, f).size(), uj && ujra ? 2 : 1);
}

// ---------------------------------------------------------------------------
// Incremental search in the client list.

void TstTorzs::kereses() {
    const TorzsFajta f = TorzsFajta::Ugyfel;
    beszur(*m_k, f,
           {"Zala Kft", "kovács péter", "Kőszegi Zrt", "Ábrahám Bt", "KOVÁCS KFT", "Kiss Anna",
            "kocsis Béla", "Kovács Péter"});
    // Name order with case ignored: "KOVÁCS KFT" precedes both "kovács péter" variants (K before
    // P), and "Kőszegi" follows them.
    const QStringList sorrend{"Ábrahám Bt",   "Kiss Anna",    "kocsis Béla", "KOVÁCS KFT",
                              "kovács péter", "Kovács Péter", "Kőszegi Zrt", "Zala Kft"};
    bool vegig = false;
    auto lista = Teszt::Modalisban<Tfrm_Torzs>([&](Tfrm_Torzs* w) {
        QLineEdit* keres = w->edtKeres;
        QTRY_VERIFY(keres->hasFocus());
        QCOMPARE(racsNevek(w), sorrend);
        QCOMPARE(aktualisNev(w), QStringLiteral("Ábrahám Bt"));

        // Each change of the text moves to the first name that begins with it;
        // a letter that no name goes on with leaves the row where it was.
        const QList<QPair<QString, QString>> gepeles{{"k", "Kiss Anna"},
                                                     {"o", "kocsis Béla"},
                                                     {"v", "KOVÁCS KFT"},
                                                     {"x", "KOVÁCS KFT"},
                                                     {"z", "KOVÁCS KFT"}};
        // Each letter is typed on top of the previous ones: "k" finds "Kiss Anna", "ko" finds
        // "kocsis Béla", and "kovx" and "kovxz" match nothing, so the row stays on "KOVÁCS KFT".
        for (const auto& [betu, vart] : gepeles) {
            Teszt::Gepel(keres, betu);
            QCOMPARE(aktualisNev(w), vart);
        }
        // The box keeps letters that match nothing; they are not refused.
        QCOMPARE(keres->text(), QStringLiteral("kovxz"));
        // Three Backspaces go through "kovx" and "kov" to "ko", and the row follows the text back
        // to "kocsis Béla".
        QTest::keyClick(keres, Qt::Key_Backspace);
        QTest::keyClick(keres, Qt::Key_Backspace);
        QTest::keyClick(keres, Qt::Key_Backspace);
        QCOMPARE(keres->text(), QStringLiteral("ko"));
        QCOMPARE(aktualisNev(w), QStringLiteral("kocsis Béla"));

        // Shortcuts win over the box's own keys: Ctrl+Delete asks to delete
        // instead of deleting the word after the cursor.
        keres->setCursorPosition(0);
        // The queued "no" answers the question, so nothing is deleted; that single answer is used
        // up, as cleanup requires.
        UzenetTeszt::valasz(false);
        QTest::keyClick(keres, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(UzenetTeszt::ablakok(),
                 (QList<Ablak>{{Fajta::Kerdes, QStringLiteral("Megerősítés"),
                                QStringLiteral("Valóban töröljem a sort?")}}));
        QCOMPARE(keres->text(), QStringLiteral("ko"));

        // Up and Down in the box move the grid.
        QTest::keyClick(keres, Qt::Key_Down);
        QCOMPARE(aktualisNev(w), QStringLiteral("KOVÁCS KFT"));

        // Focus back to the box, by a click too, selects its text, so that
        // typing replaces it.
        w->DBGrid1->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w->DBGrid1->hasFocus());
        QTest::mouseClick(keres, Qt::LeftButton, {}, QPoint(3, keres->height() / 2));
        QTRY_VERIFY(keres->hasFocus());
        QTRY_COMPARE(keres->selectedText(), QStringLiteral("ko"));
        // The typing replaces the selected "ko", leaving "kő", which matches "Kőszegi Zrt".
        Teszt::Gepel(keres, QStringLiteral("kő"));
        QCOMPARE(keres->text(), QStringLiteral("kő"));
        QCOMPARE(aktualisNev(w), QStringLiteral("Kőszegi Zrt"));

        keres->selectAll();
        // "KOVÁCS P" matches both "kovács péter" variants with case ignored; the first in grid
        // order wins.
        Teszt::Gepel(keres, QStringLiteral("KOVÁCS P"));
        QCOMPARE(aktualisNev(w), QStringLiteral("kovács péter"));
        keres->clear(); // the empty box matches the first row
        QCOMPARE(aktualisNev(w), QStringLiteral("Ábrahám Bt"));

        // The search never hides rows.
        QCOMPARE(racsNevek(w), sorrend);
        vegig = true;
        billentyu(w, Qt::Key_Escape);
    });
    QCOMPARE(ShowTorzs(f, *m_k, -1, false), -1);
    QVERIFY(vegig);
}

// ---------------------------------------------------------------------------
// Delete: the question, the next current row, plans left as they were.

void TstTorzs::torles_data() {
    QTest::addColumn<QStringList>("nevek");
    QTest::addColumn<QString>("kezdo");
    QTest::addColumn<bool>("igen");
    QTest::addColumn<QStringList>("vartNevek");
    QTest::addColumn<QString>("vartAktualis");
    QTest::addColumn<QString>("hiba"); // the general error box, or empty

    const QStringList harom{"Antal", "Béla", "Cecil"};
    QTest::newRow("middle: the following row")
        << harom << "Béla" << true << QStringList{"Antal", "Cecil"} << "Cecil"
        << "";
    QTest::newRow("first: the following row")
        << harom << "Antal" << true << QStringList{"Béla", "Cecil"} << "Béla"
        << "";
    // Deleting the last row moves the current row back to the one before it; deleting any other
    // row moves it to the one after.
    QTest::newRow("last: the preceding row")
        << harom << "Cecil" << true << QStringList{"Antal", "Béla"} << "Béla"
        << "";
    QTest::newRow("answered no") << harom << "Béla" << false << harom << "Béla"
                                 << "";
    // Deleting the only row leaves no current row, so the expected name is "".
    QTest::newRow("the only row") << QStringList{"Antal"} << "Antal" << true << QStringList{} << ""
                                  << "";
    // On an empty list the question is still asked (and answered yes); the error box follows it.
    QTest::newRow("empty list") << QStringList{} << "" << true << QStringList{} << ""
                                << "Nincs törölhető sor.";
}

void TstTorzs::torles() {
    QFETCH(QStringList, nevek);
    QFETCH(QString, kezdo);
    QFETCH(bool, igen);
    QFETCH(QStringList, vartNevek);
    QFETCH(QString, vartAktualis);
    QFETCH(QString, hiba);
    const TorzsFajta f = TorzsFajta::Tervezo;
    const QList<int> kulcsok = beszur(*m_k, f, nevek);
    // Every designer is used by a plan.
    for (int k : kulcsok)
        m_k->sql(QStringLiteral("INSERT INTO terv (Tervszam, tervezo) VALUES (:sz, :t)"),
                 {{QStringLiteral("sz"), QString::number(k)}, {QStringLiteral("t"), k}});
    const int kezdoKulcs = kezdo.isEmpty() ? -1 : kulcsNevvel(*m_k, f, kezdo);
    // One answer is queued, because every row, the empty list included, asks once.
    UzenetTeszt::valasz(igen);
    bool vegig = false;
    auto lista = Teszt::Modalisban<Tfrm_Torzs>([&](Tfrm_Torzs* w) {
        QTRY_VERIFY(w->edtKeres->hasFocus());
        billentyu(w, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(racsNevek(w), vartNevek);
        QCOMPARE(aktualisNev(w), vartAktualis);
        vegig = true;
        billentyu(w, Qt::Key_Escape);
    });
    QCOMPARE(ShowTorzs(f, *m_k, kezdoKulcs, false), -1);
    QVERIFY(vegig);

    // The question always comes first; the error box is appended only for the empty list.
    QList<Ablak> vart{
        {Fajta::Kerdes, QStringLiteral("Megerősítés"), QStringLiteral("Valóban töröljem a sort?")}};
    if (!hiba.isEmpty())
        vart << Ablak{Fajta::Altalanos, QStringLiteral("Pelvano"), hiba};
    QCOMPARE(UzenetTeszt::ablakok(), vart);
    QStringList tarolt = tartalom(*m_k, f).values();
    // Sorted, so the comparison does not depend on key order.
    tarolt.sort();
    QCOMPARE(tarolt, vartNevek);
    // The plans keep the keys of their designers, the deleted one's too.
    QSqlQuery q = m_k->sql(QStringLiteral("SELECT tervezo FROM terv ORDER BY Terv"));
    QList<int> tervek;
    while (q.next())
        tervek << q.value(0).toInt();
    QCOMPARE(tervek, kulcsok);
}

void TstTorzs::hianyzoTabla() {
    // Dropping the table makes the list's own query fail.
    m_k->sql(QStringLiteral("DROP TABLE szakag"));
    // The watcher records whether any modal window opens; it must stay unset, so the list never
    // appears.
    auto figyelo = Teszt::Modalis::Semmi();
    QCOMPARE(TorzsValasztoAblak(*m_k)(TorzsFajta::Szakag, -1), -1);
    // The wait gives a window that might open late the chance to show.
    QTest::qWait(30);
    QVERIFY(!figyelo->latta());
    // The message is the HelyzetMondat sentence for a missing table, followed by a CR LF and the
    // engine's own text with a full stop.
    QCOMPARE(UzenetTeszt::ablakok(),
             (QList<Ablak>{{Fajta::Altalanos, QStringLiteral("Pelvano"),
                            HelyzetMondat(MotorHelyzet::NincsTabla) +
                                QStringLiteral("\r\nno such table: szakag.")}}));
}

// ---------------------------------------------------------------------------
// The town from the postal code.

void TstTorzs::irszVaros_data() {
    QTest::addColumn<QString>("irsz");
    QTest::addColumn<QString>("varos"); // null: not found
    QTest::newRow("Budapest") << "1011"
                              << "Budapest";
    QTest::newRow("first of three towns") << "7400"
                                          << "Kaposvár";
    QTest::newRow("first of two towns") << "2066"
                                        << "Szár";
    // The lookup matches only the exact, whole code: shorter codes, leading or trailing blanks and
    // empty input all find nothing.
    QTest::newRow("unknown") << "9998" << QString();
    QTest::newRow("shorter") << "101" << QString();
    QTest::newRow("trailing blank") << "1011 " << QString();
    QTest::newRow("leading blank") << " 1011" << QString();
    QTest::newRow("empty") << "" << QString();
    // A quote in the code must not change the query; the count at the end shows the irsz table is
    // still whole.
    QTest::newRow("quote") << "'; DROP TABLE irsz;--" << QString();
}

void TstTorzs::irszVaros() {
    QFETCH(QString, irsz);
    QFETCH(QString, varos);
    // The folder created with true has a filled irsz table, as the lookups and the row count show.
    Teszt::AdatMappa mappa(true);
    // A separately named connection, opened alongside the one from init.
    Kapcsolat k(QStringLiteral("irsz"));
    k.nyit(mappa.forras());
    // An empty optional means the code was not found; no town is made up.
    const std::optional<QString> talalt = IrszVaros(k, irsz);
    QCOMPARE(talalt.has_value(), !varos.isNull());
    if (talalt)
        QCOMPARE(*talalt, varos);
    QSqlQuery q = k.sql(QStringLiteral("SELECT COUNT(*) FROM irsz"));
    QVERIFY(q.next());
    // The table still holds its full row count after every lookup.
    QCOMPARE(q.value(0).toInt(), 3574);
}

// The client dialog: pages, tab order, fonts, widths, and every column saved
// and shown again.
void TstTorzs::ugyfelParbeszed() {
    const TorzsFajta f = TorzsFajta::Ugyfel;
    // An existing client, so that the new row must find its place among other rows.
    beszur(*m_k, f, QStringLiteral("Meglévő Kft"));
    const QList<QPair<QString, QString>> ertekek{
        {"Ugyfel_nev", "Új Ügyfél Bt"}, {"Telefon", "06-1-111"}, {"Fax", "06-1-222"},
        {"Mobil", "06-30-333"},         {"Emil", "a@b.hu"},      {"Honlap", "www.b.hu"},
        {"Kapcstarto", "Nagy Éva"},     {"Cim_irsz", "1234"},    {"Cim_varos", "Sehol"},
        {"Cim_cim", "Fő utca 1."}};
    const QString jegyzet = QStringLiteral("első sor\nmásodik sor");
    // The character limit each client field takes, checked field by field below.
    const QMap<QString, int> hosszak{{"Ugyfel_nev", 100}, {"Telefon", 20}, {"Fax", 20},
                                     {"Mobil", 20},       {"Emil", 100},   {"Honlap", 100},
                                     {"Kapcstarto", 25},  {"Cim_irsz", 5}, {"Cim_varos", 25},
                                     {"Cim_cim", 100}};
    int lepes = 0;
    auto lista = Teszt::Modalisban<Tfrm_Torzs>([&](Tfrm_Torzs* w) {
        auto uj = Teszt::Modalisban<Tfrm_TorzsSzerkeszt>([&](Tfrm_TorzsSzerkeszt* alap) {
            // The kind-specific dialog is reached by cast; the QVERIFY stops before a wrong type
            // is used.
            auto* d = qobject_cast<Tfrm_TorzsUgyfel_Szerkeszt*>(alap);
            QVERIFY(d);
            QCOMPARE(d->size(), QSize(445, 322));
            QCOMPARE(d->pgcLapok->count(), 2);
            QCOMPARE(d->pgcLapok->tabText(0), QStringLiteral("Részletes"));
            QCOMPARE(d->pgcLapok->tabText(1), QStringLiteral("Megjegyzés"));
            QVERIFY(d->edtUgyfel_nev->font().bold());
            QCOMPARE(d->memMegjegyzes->font().family(), QStringLiteral("Courier New"));
            QCOMPARE(d->memMegjegyzes->font().pointSize(), 9);
            QCOMPARE(d->memMegjegyzes->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            // Each field named in the map is checked against its limit, e.g. 5 for Cim_irsz.
            for (auto i = hosszak.cbegin(); i != hosszak.cend(); ++i)
                QCOMPARE(Parbeszed::KarakterKorlatja(d->Mezo(i.key())), i.value());

            // Opens on "OK"; Tab walks "Mégsem", then the fields, then back.
            QTRY_VERIFY(d->btnOK->hasFocus());
            QStringList bejart;
            // Twelve Tab presses bring the focus from OK through Mégsem and the ten fields back to
            // OK, which shows the order closes into a cycle; the memo is not among the stops.
            for (int i = 0; i < 12; ++i) {
                billentyu(d, Qt::Key_Tab);
                bejart << QApplication::focusWidget()->objectName();
            }
            QCOMPARE(bejart, (QStringList{"btnMegsem", "edtUgyfel_nev", "edtTelefon", "edtFax",
                                          "edtMobil", "edtEmil", "edtHonlap", "edtKapcstarto",
                                          "edtCim_irsz", "edtCim_varos", "edtCim_cim", "btnOK"}));
            d->edtFax->setFocus();
            QTRY_VERIFY(d->edtFax->hasFocus());
            // Only the focused field gets the focus colour; its neighbour keeps its own.
            QCOMPARE(d->edtFax->palette().color(QPalette::Base), Fokusz);
            QVERIFY(d->edtMobil->palette().color(QPalette::Base) != Fokusz);

            // The fields are filled with setText, without key events, so the stored values are
            // exactly these strings.
            for (const auto& [oszlop, ertek] : ertekek)
                d->Mezo(oszlop)->setText(ertek);
            // A two-line note, to check that the line break is stored and read back unchanged.
            d->memMegjegyzes->setPlainText(jegyzet);
            d->btnOK->setFocus();
            billentyu(d, Qt::Key_Return);
            QVERIFY(!d->isVisible());
            ++lepes;
        });
        billentyu(w, Qt::Key_Insert);
        // The saved client becomes the current row, so F2 below reopens it.
        QCOMPARE(aktualisNev(w), QStringLiteral("Új Ügyfél Bt"));
        // The list must be active again before F2, or the key would not reach its shortcut.
        ujraAktiv(w);

        // Shown again by "Szerkeszt".
        auto ujra = Teszt::Modalisban<Tfrm_TorzsSzerkeszt>([&](Tfrm_TorzsSzerkeszt* alap) {
            auto* d = qobject_cast<Tfrm_TorzsUgyfel_Szerkeszt*>(alap);
            QVERIFY(d);
            for (const auto& [oszlop, ertek] : ertekek)
                QCOMPARE(d->Mezo(oszlop)->text(), ertek);
            QCOMPARE(d->memMegjegyzes->toPlainText(), jegyzet);
            billentyu(d, Qt::Key_Escape);
            // The counter reaches 2 only if both dialogs ran to their end.
            ++lepes;
        });
        billentyu(w, Qt::Key_F2);
        billentyu(w, Qt::Key_Escape);
    });
    QCOMPARE(ShowTorzs(f, *m_k, -1, false), -1);
    QCOMPARE(lepes, 2);

    // The saved row is found by name, and every column is then compared by column name.
    QSqlQuery q = m_k->sql(QStringLiteral("SELECT * FROM ugyfel WHERE Ugyfel_nev = :n"),
                           {{QStringLiteral("n"), QStringLiteral("Új Ügyfél Bt")}});
    QVERIFY(q.next());
    for (const auto& [oszlop, ertek] : ertekek)
        QCOMPARE(q.value(oszlop).toString(), ertek);
    QCOMPARE(q.value(QStringLiteral("Megjegyzes")).toString(), jegyzet);
}

void TstTorzs::irszParbeszedben_data() {
    QTest::addColumn<QString>("irsz");     // typed into "irsz."; null: left as stored
    QTest::addColumn<QString>("varos");    // typed into "város" first; null: left as stored
    QTest::addColumn<bool>("okKattintas"); // leave "irsz." by clicking "OK"
    QTest::addColumn<QString>("vart");

    // A known code overwrites the town typed into the field before it.
    QTest::newRow("known code overwrites the typed town") << "7400"
                                                          << "Budapest" << false << "Kaposvár";
    // An unknown code leaves the typed town as it was.
    QTest::newRow("unknown code leaves the town") << "9998"
                                                  << "Sehol" << false << "Sehol";
    // Entering and leaving the code field without typing still runs the lookup, so "Pest" becomes
    // "Budapest" for the stored 1011.
    QTest::newRow("unchanged code is looked up again")
        << QString() << QString() << false << "Budapest";
    // Leaving the code field by clicking OK fills in the town before the save, so "Zalaegerszeg"
    // is stored.
    QTest::newRow("leaving for OK fills in before saving")
        << "8900" << QString() << true << "Zalaegerszeg";
}

void TstTorzs::irszParbeszedben() {
    QFETCH(QString, irsz);
    QFETCH(QString, varos);
    QFETCH(bool, okKattintas);
    QFETCH(QString, vart);
    Teszt::AdatMappa mappa(true);
    Kapcsolat k(QStringLiteral("irsz"));
    k.nyit(mappa.forras());
    // One client stored with code 1011 and the town "Pest", which every case starts from.
    k.sql(QStringLiteral("INSERT INTO ugyfel (Ugyfel_nev, Cim_irsz, Cim_varos) "
                         "VALUES ('Minta Kft', '1011', 'Pest')"));
    bool vegig = false;
    auto lista = Teszt::Modalisban<Tfrm_Torzs>([&](Tfrm_Torzs* w) {
        auto szerkeszto = Teszt::Modalisban<Tfrm_TorzsSzerkeszt>([&](Tfrm_TorzsSzerkeszt* alap) {
            auto* d = qobject_cast<Tfrm_TorzsUgyfel_Szerkeszt*>(alap);
            QVERIFY(d);
            QCOMPARE(d->edtCim_varos->text(), QStringLiteral("Pest"));
            if (!varos.isNull())
                d->edtCim_varos->setText(varos);
            // The focus is set explicitly, so that leaving the field afterwards triggers the
            // lookup even when nothing is typed.
            d->edtCim_irsz->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(d->edtCim_irsz->hasFocus());
            if (!irsz.isNull()) {
                d->edtCim_irsz->selectAll();
                Teszt::Gepel(d->edtCim_irsz, irsz);
            }
            if (okKattintas) {
                QTest::mouseClick(d->btnOK, Qt::LeftButton);
            } else {
                // Return in the code field only moves the focus to the town field; the save needs
                // a second Return on OK.
                billentyu(d, Qt::Key_Return); // leaves "irsz." for "város"
                QVERIFY(d->edtCim_varos->hasFocus());
                QCOMPARE(d->edtCim_varos->text(), vart);
                d->btnOK->setFocus();
                billentyu(d, Qt::Key_Return);
            }
            QVERIFY(!d->isVisible());
            vegig = true;
        });
        billentyu(w, Qt::Key_F2);
        billentyu(w, Qt::Key_Escape);
    });
    QCOMPARE(ShowTorzs(TorzsFajta::Ugyfel, k, -1, false), -1);
    QVERIFY(vegig);
    QSqlQuery q = k.sql(QStringLiteral("SELECT Cim_irsz, Cim_varos FROM ugyfel"));
    QVERIFY(q.next());
    // A null code means nothing was typed, so the stored 1011 must survive.
    QCOMPARE(q.value(0).toString(), irsz.isNull() ? QStringLiteral("1011") : irsz);
    QCOMPARE(q.value(1).toString(), vart);
    // Neither a failed nor a successful lookup raises a message box.
    QVERIFY(UzenetTeszt::ablakok().isEmpty());
}

int main(int argc, char** argv) {
    SegedAlkalmazas app(argc, argv);
    // Sets the program title; the error boxes expected in these tests carry "Pelvano" as their
    // title.
    Seged::ProgramCimBeallit(QStringLiteral("Pelvano"));
    TstTorzs teszt;
    // Lets QFINDTESTDATA resolve paths relative to this source file.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&teszt, argc, argv);
}

#include "tst_torzs.moc"

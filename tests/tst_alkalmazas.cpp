// The application object of both programs: the general error handling and
// the mouse wheel acting as the Up and Down keys.

#include "app/foablak/racs.h"
#include "app/lekerdezes/szovegexport.h"
#include "common/alkalmazas.h"
#include "common/hiba.h"
#include "common/seged.h"
#include "common/uzenetteszt.h"
#include "tests/support/tesztrendszer.h"

#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <stdexcept>

namespace {

// Returns the running application as a SegedAlkalmazas. The cast is unchecked, so it is only valid
// because main constructs a SegedAlkalmazas before any test runs.
SegedAlkalmazas* alkalmazas() {
    return static_cast<SegedAlkalmazas*>(QCoreApplication::instance());
}

// Throws from its event handler what the test asks for.
class Dobo : public QObject {
public:
    // Chooses what a User event does: 1 and 3 throw PelvanoHiba, 2 throws std::runtime_error, and
    // any other value handles the event normally and returns true.
    int fajta = 0;
    // Counts the User events that reached the handler, including those that then threw.
    int kezelt = 0;

protected:
    // Only QEvent::User is intercepted; every other event goes to QObject::event so the object's
    // ordinary machinery keeps working.
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        // Counted before the switch, so the test can prove the handler ran even when it throws.
        ++kezelt;
        switch (fajta) {
        case 1:
            throw PelvanoHiba(QStringLiteral("'abc' nem alakítható egész számmá"));
        case 2:
            throw std::runtime_error("disk full");
        case 3:
            throw PelvanoHiba(QStringLiteral("SQL hiba:\r\nno such table: terv"));
        default:
            return true;
        }
    }
};

// Builds a wheel event with only the vertical angle delta set (120 is one standard notch), no
// pixel delta, buttons or modifiers, and not inverted.
QWheelEvent gorgetes(QPointF hely, QPointF globalis, int forgas,
                     Qt::ScrollPhase fazis = Qt::NoScrollPhase) {
    return QWheelEvent(hely, globalis, QPoint(), QPoint(0, forgas), Qt::NoButton, Qt::NoModifier,
                       fazis, false);
}

} // namespace

// Tests the application object shared by both programs: errors thrown from event handlers, button
// clicks and timers must each become one general message box while the event loop keeps running.
// The mouse wheel is tested both as a mapping to Up and Down keys and as real wheel turns sent to
// a shown grid's native window. init and cleanup turn message capture on and off around every
// test, reset the program title, switch the wheel mode off and destroy the grid.
class TstAlkalmazas : public QObject {
    Q_OBJECT

private slots:
    void qtSzovegekMagyarul();
    void formatumok_data();
    void formatumok();
    void datumokMagyarulSimaRendszeren();
    void init();
    void cleanup();

    void hibaEsemenybol_data();
    void hibaEsemenybol();
    void hibaGombKattintasbol();
    void hibaIdozitobol();

    void gorgoBillentyuje_data();
    void gorgoBillentyuje();
    void gorgoSorValtas_data();
    void gorgoSorValtas();
    void gorgoKikapcsolva();

private:
    // A grid of 100 rows, shown, standing on row 3.
    void racs();
    // A wheel turn over the grid's viewport, delivered as the window system
    // delivers it: to the native window, which finds the widget under the mouse.
    void gorget(int forgas, Qt::ScrollPhase fazis = Qt::NoScrollPhase);

    // Owned by the test; cleanup resets the view before the model so the view never points at a
    // destroyed model.
    std::unique_ptr<QTableView> m_nezet;
    std::unique_ptr<QStandardItemModel> m_modell;
};

void TstAlkalmazas::init() {
    // Captures message boxes instead of showing them; the title is reset because hibaEsemenybol
    // sets its own.
    UzenetTeszt::bekapcsol();
    Seged::ProgramCimBeallit("Pelvano");
}

void TstAlkalmazas::cleanup() {
    UzenetTeszt::kikapcsol();
    // Resets the wheel mode so gorgoKikapcsolva, which expects it off, does not depend on the
    // order of tests.
    alkalmazas()->setGorgoBillentyu(false);
    m_nezet.reset();
    m_modell.reset();
}

void TstAlkalmazas::hibaEsemenybol_data() {
    QTest::addColumn<int>("fajta");
    QTest::addColumn<QString>("cim");
    QTest::addColumn<QString>("vart");
    // Each expected text is the thrown message with a period appended, e.g. "disk full" becomes
    // "disk full."; the title column becomes the program title before the event is posted.
    QTest::newRow("PelvanoHiba") << 1 << "Pelvano"
                                 << "'abc' nem alakítható egész számmá.";
    QTest::newRow("std::exception") << 2 << "Pelvano"
                                    << "disk full.";
    QTest::newRow("sortöréssel végződő, karbantartó") << 3 << "Pelvano - adatbázis karbantartás"
                                                      << "SQL hiba:\r\nno such table: terv.";
}

// An error thrown by an event handler of a posted event, processed by the
// event loop: one box titled with the program's title, and the loop goes on.
void TstAlkalmazas::hibaEsemenybol() {
    QFETCH(int, fajta);
    QFETCH(QString, cim);
    QFETCH(QString, vart);
    Seged::ProgramCimBeallit(cim);

    Dobo dobo;
    dobo.fajta = fajta;
    QCoreApplication::postEvent(&dobo, new QEvent(QEvent::User));
    // The event is delivered inside processEvents, so the throw happens there; the test expects it
    // to end as exactly one captured box.
    QCoreApplication::processEvents();
    QCOMPARE(dobo.kezelt, 1);
    const QList<UzenetTeszt::Ablak> vartAblak{{UzenetTeszt::Fajta::Altalanos, cim, vart}};
    QCOMPARE(UzenetTeszt::ablakok(), vartAblak);

    // The program goes on: the next event is handled as usual.
    dobo.fajta = 0;
    QCoreApplication::postEvent(&dobo, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    QCOMPARE(dobo.kezelt, 2);
    // Still one box: the second, normal event added none.
    QCOMPARE(UzenetTeszt::ablakok().size(), 1);
}

// An action's slot that throws, run by a click on a button.
void TstAlkalmazas::hibaGombKattintasbol() {
    QPushButton gomb("Mentés");
    int lefutott = 0;
    QObject::connect(&gomb, &QPushButton::clicked, [&lefutott]() {
        ++lefutott;
        throw PelvanoHiba(QStringLiteral("Zárolt rekord"));
    });
    gomb.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gomb));
    // The error leaves the release handler, so the release is not accepted.
    const char* elengedes = "Mouse event \"MouseRelease\" not accepted by receiving widget";
    // Each ignoreMessage covers one occurrence, so it is set again before every click.
    QTest::ignoreMessage(QtWarningMsg, elengedes);
    QTest::mouseClick(&gomb, Qt::LeftButton);
    QCOMPARE(lefutott, 1);
    const QList<UzenetTeszt::Ablak> vart{
        {UzenetTeszt::Fajta::Altalanos, "Pelvano", "Zárolt rekord."}};
    QCOMPARE(UzenetTeszt::ablakok(), vart);
    // The button still works.
    QTest::ignoreMessage(QtWarningMsg, elengedes);
    QTest::mouseClick(&gomb, Qt::LeftButton);
    QCOMPARE(lefutott, 2);
    // Checks that the exception did not leave the button stuck in its pressed state.
    QVERIFY(!gomb.isDown());
}

void TstAlkalmazas::hibaIdozitobol() {
    bool utana = false;
    // The throwing timer fires first; the second fires about 5 ms later, so reaching it proves the
    // loop survived the throw.
    QTimer::singleShot(0, [] { throw std::runtime_error("timer"); });
    QTimer::singleShot(5, [&utana] { utana = true; });
    QTRY_VERIFY(utana);
    const QList<UzenetTeszt::Ablak> vart{{UzenetTeszt::Fajta::Altalanos, "Pelvano", "timer."}};
    QCOMPARE(UzenetTeszt::ablakok(), vart);
}

void TstAlkalmazas::gorgoBillentyuje_data() {
    QTest::addColumn<int>("forgas");
    QTest::addColumn<int>("fazis");
    QTest::addColumn<int>("vart");
    // Positive deltas give Key_Up, and negative and zero give Key_Down; a ScrollUpdate is judged
    // by its delta, while gesture begin and end give Key_unknown.
    QTest::newRow("előre") << 120 << int(Qt::NoScrollPhase) << int(Qt::Key_Up);
    QTest::newRow("előre, kicsit") << 1 << int(Qt::NoScrollPhase) << int(Qt::Key_Up);
    QTest::newRow("hátra") << -120 << int(Qt::NoScrollPhase) << int(Qt::Key_Down);
    QTest::newRow("nulla") << 0 << int(Qt::NoScrollPhase) << int(Qt::Key_Down);
    QTest::newRow("gesztus közben előre") << 15 << int(Qt::ScrollUpdate) << int(Qt::Key_Up);
    QTest::newRow("gesztus kezdete") << 0 << int(Qt::ScrollBegin) << int(Qt::Key_unknown);
    QTest::newRow("gesztus vége") << 0 << int(Qt::ScrollEnd) << int(Qt::Key_unknown);
}

void TstAlkalmazas::qtSzovegekMagyarul() {
    // Qt's own buttons and menus speak Hungarian.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Mégse"));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Másolás"));
}

void TstAlkalmazas::formatumok_data() {
    QTest::addColumn<QString>("rendszer");
    QTest::addColumn<QString>("vart");
    // C, POSIX and C.UTF-8 all give hu_HU formats, while an explicitly chosen locale is kept.
    QTest::newRow("C") << "C"
                       << "hu_HU";
    QTest::newRow("POSIX") << "POSIX"
                           << "hu_HU";
    QTest::newRow("C.UTF-8") << "C.UTF-8"
                             << "hu_HU";
    QTest::newRow("chosen Hungarian") << "hu_HU"
                                      << "hu_HU";
    QTest::newRow("chosen German") << "de_DE"
                                   << "de_DE";
    QTest::newRow("chosen English") << "en_GB"
                                    << "en_GB";
}

void TstAlkalmazas::formatumok() {
    QFETCH(QString, rendszer);
    QFETCH(QString, vart);
    QCOMPARE(SegedAlkalmazas::Formatumok(QLocale(rendszer)).name(), vart);
}

void TstAlkalmazas::datumokMagyarulSimaRendszeren() {
    // The tests run with LANG=C.UTF-8 (on Windows in Hungarian, which has no
    // system of no language): the program's dates are Hungarian.
    QCOMPARE(QLocale::system().language(), Teszt::TesztRendszerNyelv());
    QCOMPARE(QLocale().toString(QDate(2026, 1, 15), QLocale::ShortFormat),
             QStringLiteral("2026. 01. 15."));
    QCOMPARE(QLocale().toString(QDate(2026, 1, 15), QLocale::LongFormat),
             QStringLiteral("2026. január 15., csütörtök"));
    // The grids' and the export's dates alike.
    QCOMPARE(RacsDelegate::Szoveg(RacsDelegate::Fajta::Datum, QStringLiteral("2026-01-15")),
             QStringLiteral("2026. 01. 15."));
    QCOMPARE(SzovegExportFormatum::Szoveg(QStringLiteral("2026-01-15"), OszlopFajta::Datum),
             QStringLiteral("2026. 01. 15."));
}

void TstAlkalmazas::gorgoBillentyuje() {
    QFETCH(int, forgas);
    QFETCH(int, fazis);
    QFETCH(int, vart);
    // Positions stay at zero; the rows vary only the delta and the phase.
    const QWheelEvent e = gorgetes(QPointF(), QPointF(), forgas, Qt::ScrollPhase(fazis));
    QCOMPARE(int(SegedAlkalmazas::gorgoBillentyuje(e)), vart);
}

void TstAlkalmazas::racs() {
    // Only column 0 is filled; 100 rows is enough for a 400 px high view to scroll.
    m_modell = std::make_unique<QStandardItemModel>(100, 2);
    for (int i = 0; i < 100; ++i)
        m_modell->setItem(i, 0, new QStandardItem(QString::number(i)));
    m_nezet = std::make_unique<QTableView>();
    m_nezet->setModel(m_modell.get());
    m_nezet->resize(300, 400);
    m_nezet->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_nezet.get()));
    m_nezet->setCurrentIndex(m_modell->index(3, 0));
    // Row 3 is current and the scroll bar is at 0, so both a row change and any scrolling show up
    // afterwards.
    m_nezet->verticalScrollBar()->setValue(0);
}

void TstAlkalmazas::gorget(int forgas, Qt::ScrollPhase fazis) {
    QWidget* viewport = m_nezet->viewport();
    const QPoint kozep = viewport->rect().center();
    // The viewport's centre is mapped into the top-level view, because the event goes to the
    // view's native window, which locates the widget from this point.
    const QPointF ablakban = viewport->mapTo(m_nezet.get(), kozep);
    QWheelEvent e = gorgetes(ablakban, viewport->mapToGlobal(kozep), forgas, fazis);
    // Sent synchronously; windowHandle exists because racs() has shown the view.
    QCoreApplication::sendEvent(m_nezet->windowHandle(), &e);
}

void TstAlkalmazas::gorgoSorValtas_data() {
    QTest::addColumn<QList<int>>("forgasok");
    QTest::addColumn<int>("vartSor");
    // Starting from row 3: -120 gives 4 and 120 gives 2; 0 counts as down; -480 is still one step;
    // -120 three times then 120 goes 4, 5, 6, 5.
    QTest::newRow("egy lépés hátra") << QList<int>{-120} << 4;
    QTest::newRow("egy lépés előre") << QList<int>{120} << 2;
    QTest::newRow("nulla lefelé visz") << QList<int>{0} << 4;
    QTest::newRow("egy lépésnyi a nagy forgás is") << QList<int>{-480} << 4;
    QTest::newRow("három hátra, egy előre") << QList<int>{-120, -120, -120, 120} << 5;
}

void TstAlkalmazas::gorgoSorValtas() {
    QFETCH(QList<int>, forgasok);
    QFETCH(int, vartSor);
    racs();
    alkalmazas()->setGorgoBillentyu(true);
    for (int forgas : forgasok)
        gorget(forgas);
    QCOMPARE(m_nezet->currentIndex().row(), vartSor);
    // The wheel itself did not scroll the grid.
    QCOMPARE(m_nezet->verticalScrollBar()->value(), 0);
    QVERIFY(UzenetTeszt::ablakok().isEmpty());
}

void TstAlkalmazas::gorgoKikapcsolva() {
    racs();
    QVERIFY(!alkalmazas()->gorgoBillentyu());
    gorget(-120);
    QCOMPARE(m_nezet->currentIndex().row(), 3);
    // With the mode off, the same turn scrolls the grid instead of changing the row.
    QVERIFY(m_nezet->verticalScrollBar()->value() > 0);
}

int main(int argc, char** argv) {
    // Must exist before qExec, because alkalmazas() casts the instance to this type.
    SegedAlkalmazas app(argc, argv);
    TstAlkalmazas teszt;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&teszt, argc, argv);
}

#include "tst_alkalmazas.moc"

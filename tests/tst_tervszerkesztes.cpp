// Editing the register: the plan dialog (new, edit, cancel, pick lists,
// keyboard), deleting a plan, the lines of a plan (numbering, the line
// dialog, delete with renumbering in one transaction), and the lines'
// revisions (the proposed mark, a new revision on one line or on the marked
// ones, the history, which follows its line through deletion).

#include "app/kiadas/kiadas.h"
#include "app/terv/revizio.h"
#include "app/terv/tervfolyamatok.h"
#include "app/terv/tervmuveletek.h"
#include "app/terv/tfrm_sorszerkeszt.h"
#include "app/terv/tfrm_szerkeszt.h"
#include "app/terv/tfrm_ujrevizio.h"
#include "common/parbeszed.h"
#include "common/uzenetteszt.h"
#include "data/kapcsolat.h"
#include "data/tablamodell.h"
#include "tests/support/modalis.h"
#include "tests/support/tesztadat.h"
#include "tests/support/tesztkornyezet.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

using Ablak = UzenetTeszt::Ablak;
using Fajta = UzenetTeszt::Fajta;
using Rekord = QMap<QString, QVariant>;
using SorLista = QList<QPair<QVariant, QString>>; // (sor, reszmuvelet)

namespace {

// The exact question every delete asks before it acts. tervTorles, sorHianyzik and sorTorles
// expect it as the first message window, so any change to the wording in the delete code must be
// made here too.
const QString Kerdes = QStringLiteral("Valóban töröljem a sort?");
// Combines Kerdes with the question kind and its title, so it can be compared whole against the
// entries that UzenetTeszt::ablakok() records.
const Ablak TorlesKerdes{Fajta::Kerdes, QStringLiteral("Megerősítés"), Kerdes};
// The highlight colour the dialogs are expected to give the focused field. It is checked in the
// Base role of line edits and the date box and in the Button role of a focused combo box. The
// tests also check that it disappears once focus leaves the field.
const QColor Fokusz(166, 202, 240);

// Presses a button through the keyboard instead of calling click(). Because the button takes focus
// first, valasztoGombok can check where focus lands after the pick list returns, which a direct
// click would not show.
void kattint(QWidget* w) {
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Return);
}

} // namespace

// Qt Test class: each private slot runs as one test, with init() before it and cleanup() after it,
// so every test starts from a new data folder with the same master records and two plans. A slot
// with a _data partner runs once for each row of that table.
class TstTervSzerkesztes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void szuresJeloles();
    void karakterHatarGepelve();
    void init();
    void cleanup();

    // plans
    void listakSorrendje_data();
    void listakSorrendje();
    void ujTerv_data();
    void ujTerv();
    void szerkesztes();
    void csakDatum();
    void uresDatum();
    void megsem_data();
    void megsem();
    void valasztoGombok_data();
    void valasztoGombok();
    void tervBillentyuzet();
    void tervTarolasHiba_data();
    void tervTarolasHiba();
    void kozbenToroltTerv();
    void szerkesztesKozbenToroltTerv();
    void tervTorles_data();
    void tervTorles();

    // lines
    void ujSorok();
    void sorSzerkesztes();
    void sorMegsem_data();
    void sorMegsem();
    void sorHianyzik_data();
    void sorHianyzik();
    void sorTorles_data();
    void sorTorles();
    void sorTorlesVisszagorgetes_data();
    void sorTorlesVisszagorgetes();
    void sorTarolasHiba();
    void sorMasholValtozott_data();
    void sorMasholValtozott();
    void sorBillentyuzet();

    // revisions
    void revizioJavaslat_data();
    void revizioJavaslat();
    void ujRevizio();
    void ujRevizioJeloltSorokra();
    void ujRevizioElutasitva_data();
    void ujRevizioElutasitva();
    void sorDialogusRevizioi();
    void ujRevizioParbeszed_data();
    void ujRevizioParbeszed();

private:
    int beszur(const QString& sql, const QVariantMap& p = {});
    int torzs(const QString& tabla, const QString& nev);
    int torzsKulcs(const QString& tabla, const QString& nev);
    Rekord terv(int kulcs);
    int tervekSzama();
    void sorBe(int terv, const QVariant& sor, const QString& resz);
    SorLista sorok(int terv);
    QList<Rekord> sorRekordok();
    QList<Rekord> kiadasok();
    void sorokNyit(int terv);
    int sorSora(int sor);
    void revizioBe(int terv, const QVariant& sor, const QString& jel);
    QList<Rekord> revizioRekordok();

    // Declared in the order they are built in init(). cleanup() resets them in reverse order, so
    // the line model goes before the connection and the connection goes before its data folder.
    std::unique_ptr<Teszt::AdatMappa> m_mappa;
    std::unique_ptr<Kapcsolat> m_k;
    std::unique_ptr<TablaModell> m_sor;
    // init() fills every reference of this plan with a fixed key. Because keys follow insertion
    // order, these resolve to known master names; for example, client key 2 is "Alfa Bt" and
    // designer key 3 is "Cecil", as szerkesztes expects.
    int m_terv = 0;  // a plan with every field filled
    int m_terv2 = 0; // another plan, with lines of its own
    // Callback passed wherever no pick-list answer is wanted. init() sets it to return -1, which
    // the dialogs treat as a pick closed without a choice, leaving the list as it was.
    TorzsValaszto m_nincsValasztas;
};

// ------------------------------------------------------------------ fixture

void TstTervSzerkesztes::initTestCase() {
    // Only consults Teszt::SzerverHianyzik(); each test's data is made per test in init(), not
    // here.
    if (Teszt::SzerverHianyzik())
        return;
}

// Returns the key the connection reports for its last insert, so it only gives a meaningful result
// after an INSERT into a table with a generated key.
int TstTervSzerkesztes::beszur(const QString& sql, const QVariantMap& p) {
    m_k->sql(sql, p);
    return int(m_k->utolsoKulcs());
}

// Master tables name their name column after the table, so torzs("ugyfel", "béta") runs INSERT
// INTO ugyfel (ugyfel_nev) VALUES (:n). The table name is spliced into the text, while the name
// itself is bound.
int TstTervSzerkesztes::torzs(const QString& tabla, const QString& nev) {
    return beszur(QStringLiteral("INSERT INTO %1 (%1_nev) VALUES (:n)").arg(tabla),
                  {{QStringLiteral("n"), nev}});
}

// The key column carries the table's own name, for example SELECT tervezo FROM tervezo WHERE
// tervezo_nev=:n. It gives -1 when no record has that name, so a missing name shows up later as a
// mismatched key instead of failing here.
int TstTervSzerkesztes::torzsKulcs(const QString& tabla, const QString& nev) {
    QSqlQuery q = m_k->sql(QStringLiteral("SELECT %1 FROM %1 WHERE %1_nev=:n").arg(tabla),
                           {{QStringLiteral("n"), nev}});
    return q.next() ? q.value(0).toInt() : -1;
}

// Gives the first matching record, or an empty map through value(0) when the plan no longer
// exists. The deletion tests rely on isEmpty() to tell a deleted plan apart.
Rekord TstTervSzerkesztes::terv(int kulcs) {
    return Teszt::Rekordok(*m_k, QStringLiteral("SELECT * FROM terv WHERE Terv=:t"),
                           {{QStringLiteral("t"), kulcs}})
        .value(0);
}

// Gives -1 only if the count query yields no row; otherwise it is the number of plans in the whole
// table.
int TstTervSzerkesztes::tervekSzama() {
    QSqlQuery q = m_k->sql(QStringLiteral("SELECT count(*) FROM terv"));
    return q.next() ? q.value(0).toInt() : -1;
}

// Lines written this way have tbent and lbent both 'I' and every other column at its default. sor
// is a QVariant so that a line with a null number, as old data has, can be stored for sorTorles.
void TstTervSzerkesztes::sorBe(int terv, const QVariant& sor, const QString& resz) {
    m_k->sql(
        QStringLiteral("INSERT INTO terv_sor (terv, sor, reszmuvelet, tbent, lbent) "
                       "VALUES (:t, :s, :r, 'I', 'I')"),
        {{QStringLiteral("t"), terv}, {QStringLiteral("s"), sor}, {QStringLiteral("r"), resz}});
}

// Gives the number and sub-operation of one plan's lines in number order. The first element of
// each pair is a QVariant, so the int literals of SorLista compare by value.
SorLista TstTervSzerkesztes::sorok(int terv) {
    QSqlQuery q =
        m_k->sql(QStringLiteral("SELECT sor, reszmuvelet FROM terv_sor WHERE terv=:t ORDER BY sor"),
                 {{QStringLiteral("t"), terv}});
    SorLista l;
    while (q.next())
        l.append({q.value(0), q.value(1).toString()});
    return l;
}

// Reads the whole table across all plans, so a comparison before and after an action also catches
// a change to another plan's lines.
QList<Rekord> TstTervSzerkesztes::sorRekordok() {
    return Teszt::Rekordok(*m_k, QStringLiteral("SELECT * FROM terv_sor ORDER BY terv, sor"));
}

// Issue records in key order; deletes must leave these alone or change only the fields a test
// expects.
QList<Rekord> TstTervSzerkesztes::kiadasok() {
    return Teszt::Rekordok(*m_k, QStringLiteral("SELECT * FROM tervkiad ORDER BY tervkiad"));
}

// The main window's line table on the lines of `terv`.
void TstTervSzerkesztes::sorokNyit(int terv) {
    // Replaces any earlier model, so sorSora() and the SorSzerkesztes calls work on a fresh read.
    // The plan key is put into the filter text, so plan 0 gives an empty grid, the same as an
    // empty plan list does.
    m_sor = std::make_unique<TablaModell>(*m_k, QStringLiteral("terv_sor.DB"));
    m_sor->setFilter(QStringLiteral("terv=%1").arg(terv));
    m_sor->megnyit();
}

// A history row of a line, as an older revision would have left it.
void TstTervSzerkesztes::revizioBe(int terv, const QVariant& sor, const QString& jel) {
    // Every history row written here has the same fixed date, so rows differ only in plan, number
    // and mark.
    m_k->sql(QStringLiteral("INSERT INTO terv_sor_rev (terv, sor, revizio, datum) VALUES (:t, :s, "
                            ":j, '2024-01-02')"),
             {{QStringLiteral("t"), terv}, {QStringLiteral("s"), sor}, {QStringLiteral("j"), jel}});
}

// Reads every history row across plans in key order, so the revision tests can prove that a
// refused or failed action added nothing.
QList<Rekord> TstTervSzerkesztes::revizioRekordok() {
    return Teszt::Rekordok(*m_k,
                           QStringLiteral("SELECT * FROM terv_sor_rev ORDER BY terv_sor_rev"));
}

// Gives the grid row holding that line number. It needs sorokNyit() first, because it searches
// m_sor.
int TstTervSzerkesztes::sorSora(int sor) {
    return m_sor->keres(QStringLiteral("sor"), sor);
}

// Message capture is switched on before any dialog can open, and the connection is opened on the
// folder's source before anything is inserted. The master names go in out of alphabetical order,
// with mixed case and accents, so the list-order tests can fail.
void TstTervSzerkesztes::init() {
    UzenetTeszt::bekapcsol();
    m_mappa = std::make_unique<Teszt::AdatMappa>();
    m_k = std::make_unique<Kapcsolat>();
    m_k->nyit(m_mappa->forras());
    // Clients and types are listed in key order, the others by name.
    for (const char* n : {"Zöld Kft", "Alfa Bt", "béta"})
        torzs(QStringLiteral("ugyfel"), QString::fromUtf8(n));
    for (const char* n : {"Lakóház", "Iroda"})
        torzs(QStringLiteral("tipus"), QString::fromUtf8(n));
    for (const char* n : {"Kovács Ödön", "ábel", "Cecil", "kovács anna", "Csaba", "abel", "Dávid"})
        torzs(QStringLiteral("tervezo"), QString::fromUtf8(n));
    for (const char* n : {"statika", "Építész", "gépész"})
        torzs(QStringLiteral("szakag"), QString::fromUtf8(n));
    for (const char* n : {"Kiviteli", "engedélyezési"})
        torzs(QStringLiteral("tervfajta"), QString::fromUtf8(n));
    for (const char* n : {"II. ütem", "I. ütem"})
        torzs(QStringLiteral("tervszakasz"), QString::fromUtf8(n));
    // Keys follow insertion order from 1 in the fresh database, so the references 2, 1, 3, 2, 1, 2
    // point at named records. The tests read these back through the dialog, for example "Alfa Bt"
    // as client and "Cecil" as designer.
    m_terv = beszur(QStringLiteral(
        "INSERT INTO terv (Tervszam, Cim, Ugyfel, Helyszin, Tipus, Levelezes, Megjegyzes, datum, "
        "tervezo, szakag, tervfajta, tervszakasz, tervjel, szur) VALUES ('T-100', 'Iskola', 2, "
        "'Győr', 1, 'I', 'első sor', '2023-04-17', 3, 2, 1, 2, 'TJ-1', 'I')"));
    // This second plan has only a plan number, with every other column at its default. It gives
    // the tests a plan whose data must stay untouched.
    m_terv2 = beszur(QStringLiteral("INSERT INTO terv (Tervszam) VALUES ('T-200')"));
    m_nincsValasztas = [](TorzsFajta, int) { return -1; };
}

// Fails a test that left a question unanswered or a prepared answer unused. These checks run
// before teardown, so they still see that test's messages.
void TstTervSzerkesztes::cleanup() {
    QCOMPARE(UzenetTeszt::megvalaszolatlan(), 0);
    QCOMPARE(UzenetTeszt::maradekValasz(), 0);
    m_sor.reset();
    m_k.reset();
    m_mappa.reset();
    UzenetTeszt::kikapcsol();
}

// ------------------------------------------------------------------ plans

void TstTervSzerkesztes::listakSorrendje_data() {
    // Each row gives one reference kind and the names its list must show, in order.
    QTest::addColumn<int>("fajta");
    QTest::addColumn<QStringList>("nevek");
    QTest::newRow("clients, key order")
        << int(TorzsFajta::Ugyfel) << QStringList{"Zöld Kft", "Alfa Bt", "béta"};
    QTest::newRow("types, key order") << int(TorzsFajta::Tipus) << QStringList{"Lakóház", "Iroda"};
    // The expected order puts "abel" before "ábel" and "kovács anna" before "Kovács Ödön", so a
    // plain code-point sort would not match it.
    QTest::newRow("designers, Hungarian name order")
        << int(TorzsFajta::Tervezo)
        << QStringList{"abel", "ábel", "Cecil", "Csaba", "Dávid", "kovács anna", "Kovács Ödön"};
    QTest::newRow("disciplines") << int(TorzsFajta::Szakag)
                                 << QStringList{"Építész", "gépész", "statika"};
    QTest::newRow("plan kinds") << int(TorzsFajta::Tervfajta)
                                << QStringList{"engedélyezési", "Kiviteli"};
    QTest::newRow("plan stages") << int(TorzsFajta::Tervszakasz)
                                 << QStringList{"I. ütem", "II. ütem"};
}

// Checks the same order twice: once from TorzsTetelek as (key, name) pairs, and once as the texts
// of the combo box in the plan dialog.
void TstTervSzerkesztes::listakSorrendje() {
    QFETCH(int, fajta);
    QFETCH(QStringList, nevek);
    // h describes one of the plan's references. Torzs(h.fajta).tabla names the master table in
    // which the expected keys are looked up.
    const TervHivatkozas& h = TervHivatkozasa(TorzsFajta(fajta));
    QList<TorzsTetel> vart;
    for (const QString& n : nevek)
        vart.append({torzsKulcs(Torzs(h.fajta).tabla, n), n});
    QCOMPARE(TorzsTetelek(*m_k, h), vart);

    // The dialog's list shows them behind an empty entry.
    TablaModell tbl(*m_k, QStringLiteral("terv"));
    tbl.megnyit();
    // The dialog is built over row 0 of the plan table without being shown; only the contents of
    // its lists are read.
    Tfrm_Szerkeszt d(*m_k, tbl, 0, m_nincsValasztas);
    KulcsValaszto* lista = nullptr;
    // Listak is indexed the same way as TervHivatkozasok(), so the wanted list is found at the
    // position of the reference with this kind.
    for (int i = 0; i < TervHivatkozasok().size(); ++i)
        if (TervHivatkozasok()[i].fajta == h.fajta)
            lista = d.Listak.at(i);
    QVERIFY(lista);
    QStringList latszik;
    for (int i = 0; i < lista->count(); ++i)
        latszik << lista->itemText(i);
    // The list holds one empty entry in front of the names, which is how a reference is left
    // empty.
    QCOMPARE(latszik, QStringList{QString()} + nevek);
}

void TstTervSzerkesztes::ujTerv_data() {
    // The third row passes uj false with plan key 0, as an empty plan list does. Even so, the
    // dialog opens empty and a new plan is added.
    QTest::addColumn<bool>("uj");
    QTest::addColumn<bool>("uresLista");
    QTest::newRow("Új on a plan") << true << false;
    QTest::newRow("Új on an empty list") << true << true;
    QTest::newRow("Szerkeszt on an empty list") << false << true;
}

void TstTervSzerkesztes::ujTerv() {
    QFETCH(bool, uj);
    QFETCH(bool, uresLista);
    // Snapshots taken beforehand prove that the plan the dialog was opened on stays untouched when
    // a new plan is made from it.
    const int elotte = tervekSzama();
    const Rekord regi = terv(m_terv);
    // Typed as the subject and checked to reach the record exactly as written, with no other table
    // or row changed.
    const QString furcsa = QStringLiteral("'); DROP TABLE terv;--");
    const int csaba = torzsKulcs(QStringLiteral("tervezo"), QStringLiteral("Csaba"));
    auto m = Teszt::Modalisban<Tfrm_Szerkeszt>([&](Tfrm_Szerkeszt* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Szerkesztés"));
        QCOMPARE(d->size(), QSize(517, 316));
        QCOMPARE(d->PageControl1->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), d->edtTervszam);
        for (QLineEdit* e : {d->edtTervszam, d->edtCim, d->edtHelyszin, d->edtTervjel})
            QVERIFY(e->text().isEmpty());
        for (KulcsValaszto* l : d->Listak)
            QCOMPARE(l->currentIndex(), 0);
        QVERIFY(d->memMegjegyzes->toPlainText().isEmpty());
        QCOMPARE(d->dtpDatum->date(), QDate::currentDate());
        // No field is checked: a plan number that another plan has is fine.
        QTest::keyClicks(d->edtTervszam, QStringLiteral("T-100"));
        d->edtCim->setText(furcsa);
        d->cbTervezo->setCurrentIndex(d->cbTervezo->findText(QStringLiteral("Csaba")));
        d->btnOK->click();
    });
    // For a new plan, and for key 0, the call returns the new plan's key. So that key must be
    // greater than m_terv2, the last key init() made.
    const int kulcs = TervSzerkesztes(*m_k, uresLista ? 0 : m_terv, uj, m_nincsValasztas);
    QVERIFY(m->latta());
    QVERIFY(!m->nyitvaMaradt());
    QCOMPARE(tervekSzama(), elotte + 1);
    QVERIFY(kulcs > m_terv2);
    const Rekord r = terv(kulcs);
    QCOMPARE(r.value("Tervszam").toString(), QStringLiteral("T-100"));
    QCOMPARE(r.value("Cim").toString(), furcsa);
    QCOMPARE(r.value("tervezo").toInt(), csaba);
    // A new plan stores 'N' in both flag columns, and the date box's default, today, as ISO text.
    QCOMPARE(r.value("Levelezes").toString(), QStringLiteral("N"));
    QCOMPARE(r.value("szur").toString(), QStringLiteral("N"));
    QCOMPARE(r.value("datum").toString(), QDate::currentDate().toString(Qt::ISODate));
    // Fields left empty, and references left on the empty list entry, are stored as NULL, not as
    // empty strings.
    for (const char* ures : {"Ugyfel", "Helyszin", "Tipus", "Megjegyzes", "szakag", "tervfajta",
                             "tervszakasz", "tervjel"})
        QVERIFY2(r.value(ures).isNull(), ures);
    QCOMPARE(terv(m_terv), regi);
    QVERIFY(UzenetTeszt::ablakok().isEmpty());
}

void TstTervSzerkesztes::szuresJeloles() {
    // Every mark cleared; then the mark of the chosen plans only; a quote in
    // the mark stays a value.
    QCOMPARE(terv(m_terv).value("szur").toString(), QStringLiteral("I"));
    // SzuresMegszuntet sets szur to 'N' on every plan. SzuresJelol takes an SQL condition text and
    // writes the given mark only to the plans that match it.
    SzuresMegszuntet(*m_k);
    QCOMPARE(terv(m_terv).value("szur").toString(), QStringLiteral("N"));
    SzuresJelol(*m_k, QStringLiteral("Terv=%1").arg(m_terv2), QStringLiteral("I"));
    QCOMPARE(terv(m_terv2).value("szur").toString(), QStringLiteral("I"));
    QCOMPARE(terv(m_terv).value("szur").toString(), QStringLiteral("N"));
    // The quote character is written as the mark of m_terv. The plan count afterwards shows that
    // no row was added or removed.
    SzuresJelol(*m_k, QStringLiteral("Terv=%1").arg(m_terv), QStringLiteral("'"));
    QCOMPARE(terv(m_terv).value("szur").toString(), QStringLiteral("'"));
    QCOMPARE(tervekSzama(), 2);
    SzuresMegszuntet(*m_k);
    for (int kulcs : {m_terv, m_terv2})
        QCOMPARE(terv(kulcs).value("szur").toString(), QStringLiteral("N"));
}

void TstTervSzerkesztes::karakterHatarGepelve() {
    // A plan number of 20 characters whose last is an emoji is typed whole
    // and stored whole; a 21st character is refused.
    const QString e = QString::fromUtf8("\xF0\x9F\x98\x80");
    auto m = Teszt::Modalisban<Tfrm_Szerkeszt>([&](Tfrm_Szerkeszt* d) {
        QTest::keyClicks(d->edtTervszam, QString(19, QLatin1Char('A')));
        // The event has Key_unknown as its key and e as its text, so the line edit inserts e as
        // typed input. The same event object is sent again to the subject field.
        QKeyEvent le(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, e);
        QApplication::sendEvent(d->edtTervszam, &le);
        QTest::keyClicks(d->edtTervszam, QStringLiteral("B"));
        // With e as the 20th character the field is full, so the "B" typed after it is refused.
        QCOMPARE(d->edtTervszam->text(), QString(19, QLatin1Char('A')) + e);
        // The subject, 100 characters: an emoji fits as the hundredth, a
        // second one does not.
        QTest::keyClicks(d->edtCim, QString(99, QLatin1Char('c')));
        QApplication::sendEvent(d->edtCim, &le);
        // Only the first of the two sends fits as the 100th character, so the stored subject ends
        // in a single e.
        QApplication::sendEvent(d->edtCim, &le);
        d->btnOK->click();
    });
    // uj is true here, so the typed values go into a new plan rather than into m_terv.
    const int kulcs = TervSzerkesztes(*m_k, m_terv, true, m_nincsValasztas);
    QVERIFY(m->latta());
    const Rekord r = terv(kulcs);
    QCOMPARE(r.value("Tervszam").toString(), QString(19, QLatin1Char('A')) + e);
    QCOMPARE(r.value("Cim").toString(), QString(99, QLatin1Char('c')) + e);
}

void TstTervSzerkesztes::szerkesztes() {
    // The expected record starts as the stored one, and only the edited columns are adjusted. Any
    // other column that changes makes the test fail.
    Rekord vart = terv(m_terv);
    auto m = Teszt::Modalisban<Tfrm_Szerkeszt>([&](Tfrm_Szerkeszt* d) {
        QCOMPARE(d->edtTervszam->text(), QStringLiteral("T-100"));
        QCOMPARE(d->cbUgyfel->currentText(), QStringLiteral("Alfa Bt"));
        QCOMPARE(d->cbTervezo->currentText(), QStringLiteral("Cecil"));
        QCOMPARE(d->dtpDatum->date(), QDate(2023, 4, 17));
        QCOMPARE(d->memMegjegyzes->toPlainText(), QStringLiteral("első sor"));
        d->edtCim->clear();
        d->edtHelyszin->setText(QStringLiteral("Pécs"));
        // Index 0 is the empty entry, so the client must be stored as NULL.
        d->cbUgyfel->setCurrentIndex(0);
        d->cbTipus->setCurrentIndex(d->cbTipus->findText(QStringLiteral("Iroda")));
        d->memMegjegyzes->setPlainText(QStringLiteral("első sor\nmásodik"));
        d->btnOK->click();
    });
    QCOMPARE(TervSzerkesztes(*m_k, m_terv, false, m_nincsValasztas), m_terv);
    QVERIFY(m->latta());
    vart["Cim"] = QVariant();
    vart["Helyszin"] = QStringLiteral("Pécs");
    vart["Ugyfel"] = QVariant();
    vart["Tipus"] = torzsKulcs(QStringLiteral("tipus"), QStringLiteral("Iroda"));
    vart["Megjegyzes"] = QStringLiteral("első sor\nmásodik");
    const Rekord r = terv(m_terv);
    // Compares the column names first, then each column's null state and text. Type differences
    // between driver values and the plain values in vart then do not matter, but NULL versus an
    // empty string still does.
    QCOMPARE(r.keys(), vart.keys());
    for (const QString& o : vart.keys()) {
        QCOMPARE(r[o].isNull(), vart[o].isNull());
        QCOMPARE(r[o].toString(), vart[o].toString());
    }
}

void TstTervSzerkesztes::csakDatum() {
    // Empty texts, a null and an empty string, a key that no master record
    // has, notes with Windows line ends: none of them may change.
    m_k->sql(
        QStringLiteral("UPDATE terv SET Cim=NULL, Helyszin='', tervezo=999, tervjel=NULL, "
                       "Megjegyzes=:m WHERE Terv=:t"),
        {{QStringLiteral("m"), QStringLiteral("egy\r\nkettő\r\n")}, {QStringLiteral("t"), m_terv}});
    Rekord vart = terv(m_terv);
    auto m = Teszt::Modalisban<Tfrm_Szerkeszt>([](Tfrm_Szerkeszt* d) {
        // Designer 999 has no master record, so the list shows its empty entry. Pressing OK must
        // still keep 999 in the record, since the whole record is compared afterwards.
        QCOMPARE(d->cbTervezo->currentIndex(), 0); // 999: shown empty
        QVERIFY(d->cbTervezo->currentText().isEmpty());
        d->dtpDatum->setDate(QDate(2024, 2, 29));
        d->btnOK->click();
    });
    QCOMPARE(TervSzerkesztes(*m_k, m_terv, false, m_nincsValasztas), m_terv);
    QVERIFY(m->latta());
    // Only the date differs from the snapshot, and it is stored as ISO text.
    vart["datum"] = QStringLiteral("2024-02-29");
    QCOMPARE(terv(m_terv), vart);
}

void TstTervSzerkesztes::uresDatum() {
    // An empty date shows today, and what the box shows is stored.
    m_k->sql(QStringLiteral("UPDATE terv SET datum=NULL WHERE Terv=:t"),
             {{QStringLiteral("t"), m_terv}});
    // latott is filled inside the dialog and compared after the dialog has closed.
    QDate latott;
    auto m = Teszt::Modalisban<Tfrm_Szerkeszt>([&](Tfrm_Szerkeszt* d) {
        latott = d->dtpDatum->date();
        d->btnOK->click();
    });
    TervSzerkesztes(*m_k, m_terv, false, m_nincsValasztas);
    QCOMPARE(latott, QDate::currentDate());
    QCOMPARE(terv(m_terv).value("datum").toString(), QDate::currentDate().toString(Qt::ISODate));
    // TervDatuma returns its second argument when the text is not a date, and the parsed date when
    // the text is ISO.
    QCOMPARE(TervDatuma(QStringLiteral("nem dátum"), QDate(2020, 1, 2)), QDate(2020, 1, 2));
    QCOMPARE(TervDatuma(QStringLiteral("2019-12-31"), QDate(2020, 1, 2)), QDate(2019, 12, 31));
}

void TstTervSzerkesztes::megsem_data() {
    // The three ways to close the plan dialog without OK: the Mégsem button, Escape in a field,
    // and the window's close box.
    QTest::addColumn<int>("mod");
    QTest::newRow("Mégsem") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("close box") << 2;
}

void TstTervSzerkesztes::megsem() {
    QFETCH(int, mod);
    const Rekord regi = terv(m_terv);
    const int elotte = tervekSzama();
    int hivas = 0;
    // Counts the picks and answers with Dávid's key, so the list changes visibly before the dialog
    // is cancelled. That change must be dropped as well.
    const TorzsValaszto valaszto = [&](TorzsFajta, int) {
        ++hivas;
        return torzsKulcs(QStringLiteral("tervezo"), QStringLiteral("Dávid"));
    };
    auto m = Teszt::Modalisban<Tfrm_Szerkeszt>([&](Tfrm_Szerkeszt* d) {
        d->edtTervszam->setText(QStringLiteral("más"));
        d->edtCim->clear();
        d->dtpDatum->setDate(QDate(2001, 1, 1));
        d->btnTervezo->click();
        QCOMPARE(d->cbTervezo->currentText(), QStringLiteral("Dávid"));
        if (mod == 0)
            d->btnMegsem->click();
        else if (mod == 1)
            QTest::keyClick(d->edtHelyszin, Qt::Key_Escape);
        else
            d->close();
    });
    // Cancelling still returns the key that was passed in, and the stored plan stays the same as
    // its snapshot.
    QCOMPARE(TervSzerkesztes(*m_k, m_terv, false, valaszto), m_terv);
    QVERIFY(m->latta());
    QVERIFY(!m->nyitvaMaradt());
    QCOMPARE(hivas, 1);
    QCOMPARE(terv(m_terv), regi);
    QCOMPARE(tervekSzama(), elotte);

    // A new plan cancelled is not stored either.
    auto m2 = Teszt::Modalisban<Tfrm_Szerkeszt>([](Tfrm_Szerkeszt* d) {
        d->edtTervszam->setText(QStringLiteral("új"));
        d->btnMegsem->click();
    });
    QCOMPARE(TervSzerkesztes(*m_k, m_terv2, true, valaszto), m_terv2);
    QCOMPARE(tervekSzama(), elotte);
}

void TstTervSzerkesztes::valasztoGombok_data() {
    // One row per plan reference, named after its column, so each pick button is tested on its
    // own.
    QTest::addColumn<int>("i"); // index in TervHivatkozasok()
    for (int i = 0; i < TervHivatkozasok().size(); ++i)
        QTest::newRow(qPrintable(TervHivatkozasok()[i].oszlop)) << i;
}

void TstTervSzerkesztes::valasztoGombok() {
    QFETCH(int, i);
    const TervHivatkozas& h = TervHivatkozasok()[i];
    // The reference's stored key, which the picker must receive on both calls.
    const int eredeti = terv(m_terv).value(h.oszlop).toInt();
    // The pick list is answered "closed without accepting", then with a
    // record added in the list meanwhile.
    QList<QPair<TorzsFajta, int>> hivasok;
    int ujKulcs = 0;
    // The first call declines with -1. The second call adds a master record during the pick and
    // returns its key, so the dialog must read its list again to show the new name.
    const TorzsValaszto valaszto = [&](TorzsFajta f, int kulcs) {
        hivasok.append({f, kulcs});
        if (hivasok.size() == 1)
            return -1;
        ujKulcs = torzs(Torzs(h.fajta).tabla, QStringLiteral("Újonnan felvett"));
        return ujKulcs;
    };
    auto m = Teszt::Modalisban<Tfrm_Szerkeszt>([&](Tfrm_Szerkeszt* d) {
        KulcsValaszto* lista = d->Listak[i];
        QToolButton* gomb = d->Gombok[i];
        // The pick button keeps a fixed size.
        QCOMPARE(gomb->size(), QSize(25, 21));
        const QString nev = lista->currentText();
        // m_terv fills every reference, so each list starts on a name and a declined pick can be
        // seen to leave it.
        QVERIFY(!nev.isEmpty());
        kattint(gomb); // Enter on a focused button presses it
        QCOMPARE(lista->currentText(), nev);
        // After a pick, the client's button moves focus on to the place field, while every other
        // button keeps focus. This holds for a declined pick as well as an accepted one.
        QWidget* vart = h.fajta == TorzsFajta::Ugyfel ? static_cast<QWidget*>(d->edtHelyszin)
                                                      : static_cast<QWidget*>(gomb);
        QCOMPARE(QApplication::focusWidget(), vart);
        kattint(gomb);
        QCOMPARE(lista->currentText(), QStringLiteral("Újonnan felvett"));
        QCOMPARE(QApplication::focusWidget(), vart);
        d->btnOK->click();
    });
    QCOMPARE(TervSzerkesztes(*m_k, m_terv, false, valaszto), m_terv);
    QVERIFY(m->latta());
    QVERIFY(!m->nyitvaMaradt());
    // Both calls get the plan's stored key, not the key the second call chose, because the first
    // call changed nothing.
    const QList<QPair<TorzsFajta, int>> vartHivasok{{h.fajta, eredeti}, {h.fajta, eredeti}};
    QCOMPARE(hivasok, vartHivasok);
    QCOMPARE(terv(m_terv).value(h.oszlop).toInt(), ujKulcs);

    // On a new plan the button passes 0.
    hivasok.clear();
    auto m2 = Teszt::Modalisban<Tfrm_Szerkeszt>([&](Tfrm_Szerkeszt* d) {
        d->Gombok[i]->click();
        d->btnMegsem->click();
    });
    // On a new plan the picker receives key 0, even though the dialog was opened from m_terv.
    TervSzerkesztes(*m_k, m_terv, true, [&](TorzsFajta f, int kulcs) {
        hivasok.append({f, kulcs});
        return -1;
    });
    QCOMPARE(hivasok, (QList<QPair<TorzsFajta, int>>{{h.fajta, 0}}));
}

// The dialog is built directly and shown instead of run modally, so the test can drive the
// keyboard and read focus between key presses.
void TstTervSzerkesztes::tervBillentyuzet() {
    TablaModell tbl(*m_k, QStringLiteral("terv"));
    tbl.megnyit();
    // keres gives the grid row of m_terv, so the dialog shows that plan, including its notes.
    Tfrm_Szerkeszt d(*m_k, tbl, tbl.keres(QStringLiteral("Terv"), m_terv), m_nincsValasztas);
    QCOMPARE(d.PageControl1->tabText(0), QStringLiteral("Részletes"));
    QCOMPARE(d.PageControl1->tabText(1), QStringLiteral("Megjegyzés"));
    QVERIFY(!d.dtpDatum->calendarPopup());
    QCOMPARE(d.edtTervszam->width(), 85);
    // KarakterKorlatja reads the typing limit of each field: 20, 100, 25 and 50 characters.
    QCOMPARE(Parbeszed::KarakterKorlatja(d.edtTervszam), 20);
    QCOMPARE(Parbeszed::KarakterKorlatja(d.edtCim), 100);
    QCOMPARE(Parbeszed::KarakterKorlatja(d.edtHelyszin), 25);
    QCOMPARE(Parbeszed::KarakterKorlatja(d.edtTervjel), 50);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // Focus arrives through the event loop after the window becomes active, so the comparison is
    // retried.
    QTRY_COMPARE(QApplication::focusWidget(), d.edtTervszam);
    QCOMPARE(d.edtTervszam->palette().color(QPalette::Base), Fokusz);

    // Tab order as designed: the eleven fields, then the six pick buttons.
    const QList<QWidget*> sorrend{
        d.edtTervszam, d.edtCim,     d.cbUgyfel,  d.edtHelyszin,  d.cbTipus,       d.dtpDatum,
        d.edtTervjel,  d.cbTervezo,  d.cbSzakag,  d.cbTervfajta,  d.cbTervszakasz, d.btnUgyfel,
        d.btnTipus,    d.btnTervezo, d.btnSzakag, d.btnTervfajta, d.btnTervszakasz};
    for (int i = 1; i < sorrend.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), sorrend[i]);
    }

    // Enter moves on along the same order and never closes the dialog.
    d.edtTervszam->setFocus();
    // Indices 1 to 10 lead Enter to cbTervszakasz, the 11th field, and no further; Enter is never
    // tested on the pick buttons.
    for (int i = 1; i < 11; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), sorrend[i]);
        QVERIFY(d.isVisible());
    }
    d.cbUgyfel->setFocus();
    QCOMPARE(d.cbUgyfel->palette().color(QPalette::Button), Fokusz);
    // The keypad Enter key acts on a focused combo box like Return. It moves on and removes the
    // highlight from both colour roles.
    QTest::keyClick(d.cbUgyfel, Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), d.edtHelyszin);
    QVERIFY(d.cbUgyfel->palette().color(QPalette::Button) != Fokusz);
    QVERIFY(d.cbUgyfel->palette().color(QPalette::Base) != Fokusz);
    d.dtpDatum->setFocus();
    QCOMPARE(d.dtpDatum->palette().color(QPalette::Base), Fokusz);

    // The notes box takes Enter as a new line.
    d.PageControl1->setCurrentIndex(1);
    d.memMegjegyzes->setFocus();
    d.memMegjegyzes->moveCursor(QTextCursor::End);
    // The cursor goes past the end of the stored notes before Return, so the new line follows the
    // existing text.
    QTest::keyClick(d.memMegjegyzes, Qt::Key_Return);
    QTest::keyClicks(d.memMegjegyzes, QStringLiteral("uj"));
    QCOMPARE(d.memMegjegyzes->toPlainText(), QStringLiteral("első sor\nuj"));
    QCOMPARE(QApplication::focusWidget(), d.memMegjegyzes);
    // The notes box uses a fixed font family and size, and its vertical scroll bar is always
    // shown.
    QCOMPARE(d.memMegjegyzes->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(d.memMegjegyzes->font().pointSize(), 9);
    QCOMPARE(d.memMegjegyzes->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(d.isVisible());

    // On the focused OK button Enter presses it.
    d.btnOK->setFocus();
    // With OK focused, Return accepts. The result is read because the dialog was shown rather than
    // run modally.
    QTest::keyClick(d.btnOK, Qt::Key_Return);
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

void TstTervSzerkesztes::tervTarolasHiba_data() {
    QTest::addColumn<bool>("uj");
    QTest::newRow("new plan") << true;
    QTest::newRow("changed plan") << false;
}

// INSERT and UPDATE on terv are both blocked, so a new plan and a changed plan fail the same way.
// The message window shows the blocking text with a full stop added.
void TstTervSzerkesztes::tervTarolasHiba() {
    QFETCH(bool, uj);
    auto tiltBe = std::make_unique<Teszt::Tiltas>(*m_k, QStringLiteral("INSERT ON terv"),
                                                  QStringLiteral("a tárolás tiltva"));
    auto tiltAt = std::make_unique<Teszt::Tiltas>(*m_k, QStringLiteral("UPDATE ON terv"),
                                                  QStringLiteral("a tárolás tiltva"));
    const Rekord regi = terv(m_terv);
    const int elotte = tervekSzama();
    auto m = Teszt::Modalisban<Tfrm_Szerkeszt>([](Tfrm_Szerkeszt* d) {
        d->edtTervszam->setText(QStringLiteral("X-1"));
        d->btnOK->click();
    });
    // After the failed store the call still returns the key it was given, and both the plan and
    // the plan count are left as they were.
    QCOMPARE(TervSzerkesztes(*m_k, m_terv, uj, m_nincsValasztas), m_terv);
    QVERIFY(m->latta());
    QCOMPARE(UzenetTeszt::ablakok(), (QList<Ablak>{{Fajta::Altalanos, QStringLiteral("Pelvano"),
                                                    QStringLiteral("a tárolás tiltva.")}}));
    QCOMPARE(terv(m_terv), regi);
    QCOMPARE(tervekSzama(), elotte);

    // The edit ended cleanly: no transaction is left open and the next edit
    // stores.
    tiltBe.reset();
    tiltAt.reset();
    m_k->tranzakcioKezd();
    m_k->tranzakcioVissza();
    auto m2 = Teszt::Modalisban<Tfrm_Szerkeszt>([](Tfrm_Szerkeszt* d) {
        d->edtTervszam->setText(QStringLiteral("X-2"));
        d->btnOK->click();
    });
    QCOMPARE(TervSzerkesztes(*m_k, m_terv, false, m_nincsValasztas), m_terv);
    QCOMPARE(terv(m_terv).value("Tervszam").toString(), QStringLiteral("X-2"));
}

void TstTervSzerkesztes::kozbenToroltTerv() {
    // Deleted at another workstation after the plan list was read.
    m_k->sql(QStringLiteral("DELETE FROM terv WHERE Terv=:t"), {{QStringLiteral("t"), m_terv}});
    const Rekord masik = terv(m_terv2);
    const int elotte = tervekSzama();
    // Teszt::Modalis::Semmi is used because this call must not open any dialog; m->latta() must be
    // false afterwards.
    auto m = Teszt::Modalis::Semmi();
    QCOMPARE(TervSzerkesztes(*m_k, m_terv, false, m_nincsValasztas), m_terv);
    // Processing events first means a dialog queued on the event loop would already have appeared
    // before the check.
    QCoreApplication::processEvents();
    QVERIFY(!m->latta());
    QCOMPARE(UzenetTeszt::ablakok(),
             (QList<Ablak>{{Fajta::Hiba, QStringLiteral("Hiba"),
                            QStringLiteral("A terv időközben törlődött.")}}));
    QCOMPARE(tervekSzama(), elotte);
    QCOMPARE(terv(m_terv2), masik);
}

void TstTervSzerkesztes::szerkesztesKozbenToroltTerv() {
    // Deleted at another workstation while its dialog is open: OK says so
    // over the dialog, which keeps what was typed; nothing is stored.
    Kapcsolat masik(QStringLiteral("masik"));
    masik.nyit(m_mappa->forras());
    const Rekord masodik = terv(m_terv2);
    const int elotte = tervekSzama();
    auto m = Teszt::Modalisban<Tfrm_Szerkeszt>([&](Tfrm_Szerkeszt* d) {
        masik.sql(QStringLiteral("DELETE FROM terv WHERE Terv=:t"),
                  {{QStringLiteral("t"), m_terv}});
        d->edtCim->setText(QStringLiteral("Új tárgy"));
        d->btnOK->click();
        // On refusal the dialog stays open with its typed text and shows the fixed error. Only
        // Mégsem closes it afterwards.
        QVERIFY(d->isVisible());
        QCOMPARE(d->edtCim->text(), QStringLiteral("Új tárgy"));
        QCOMPARE(UzenetTeszt::ablakok(),
                 (QList<Ablak>{{Fajta::Hiba, QStringLiteral("Hiba"),
                                QStringLiteral("A tervet időközben egy másik munkaállomás "
                                               "törölte; a módosítás nem került tárolásra.\r\n"
                                               "Az ablak adatai megmaradtak: másolja ki, amire "
                                               "szüksége van, majd zárja be az ablakot a Mégsem "
                                               "gombbal.")}}));
        d->btnMegsem->click();
    });
    QCOMPARE(TervSzerkesztes(*m_k, m_terv, false, m_nincsValasztas), m_terv);
    QVERIFY(m->latta());
    // The other connection's delete stays in effect, so the plan count is one less than before.
    QCOMPARE(tervekSzama(), elotte - 1);
    QVERIFY(terv(m_terv).isEmpty());
    QCOMPARE(terv(m_terv2), masodik);
    // Closing with Mégsem after the refusal adds no further message.
    QCOMPARE(UzenetTeszt::ablakok().size(), 1);
}

void TstTervSzerkesztes::tervTorles_data() {
    // eset selects a real plan, key 0, or a key that no longer exists; valasz is the prepared
    // answer to the question; eredmeny is the expected return value.
    QTest::addColumn<QString>("eset");
    QTest::addColumn<bool>("valasz");
    QTest::addColumn<bool>("eredmeny");
    QTest::newRow("yes") << "plan" << true << true;
    QTest::newRow("no") << "plan" << false << false;
    QTest::newRow("empty list") << "empty" << true << true;
    QTest::newRow("deleted elsewhere") << "gone" << true << true;
}

void TstTervSzerkesztes::tervTorles() {
    QFETCH(QString, eset);
    QFETCH(bool, valasz);
    QFETCH(bool, eredmeny);
    // Lines on both plans, a history row and an open issue record are set up, so the test can
    // prove a plan delete leaves them all in place.
    sorBe(m_terv, 1, QStringLiteral("a"));
    sorBe(m_terv, 2, QStringLiteral("b"));
    sorBe(m_terv2, 1, QStringLiteral("c"));
    revizioBe(m_terv, 1, QStringLiteral("A"));
    m_k->sql(QStringLiteral("INSERT INTO tervkiad (terv, sor, kint, ezterv) VALUES (:t, 1, 'I', "
                            "'T')"),
             {{QStringLiteral("t"), m_terv}});
    int kulcs = m_terv;
    // "empty" asks with key 0. "gone" uses a key that existed a moment ago but was deleted, so no
    // plan has it.
    if (eset == QLatin1String("empty"))
        kulcs = 0;
    else if (eset == QLatin1String("gone")) {
        kulcs = beszur(QStringLiteral("INSERT INTO terv (Tervszam) VALUES ('elmegy')"));
        m_k->sql(QStringLiteral("DELETE FROM terv WHERE Terv=:t"), {{QStringLiteral("t"), kulcs}});
    }
    const Rekord elso = terv(m_terv), masodik = terv(m_terv2);
    const QList<Rekord> sorokElotte = sorRekordok();
    const QList<Rekord> kiadasokElotte = kiadasok();
    const QList<Rekord> tortenetElotte = revizioRekordok();
    const int elotte = tervekSzama();

    UzenetTeszt::valasz(valasz);
    // The question is asked in every row, even when there is no plan to delete. A "yes" answer
    // returns true in every row; only a "no" answer returns false.
    QCOMPARE(TervTorles(*m_k, kulcs), eredmeny);
    QCOMPARE(UzenetTeszt::ablakok(), QList<Ablak>{TorlesKerdes});
    // Only a real plan answered with "yes" is removed; in every other row the plan count stays the
    // same.
    const bool torolve = eset == QLatin1String("plan") && valasz;
    QCOMPARE(tervekSzama(), elotte - (torolve ? 1 : 0));
    QCOMPARE(terv(m_terv).isEmpty(), torolve);
    if (!torolve)
        QCOMPARE(terv(m_terv), elso);
    QCOMPARE(terv(m_terv2), masodik);
    // Only the plan record goes: its lines, their revision history and the
    // issue records stay.
    QCOMPARE(sorRekordok(), sorokElotte);
    QCOMPARE(kiadasok(), kiadasokElotte);
    QCOMPARE(revizioRekordok(), tortenetElotte);
}

// ------------------------------------------------------------------ lines

void TstTervSzerkesztes::ujSorok() {
    sorBe(m_terv2, 5, QStringLiteral("más terv"));
    sorokNyit(m_terv);
    QVERIFY(m_sor->rowCount() == 0);
    QCOMPARE(KovetkezoSorszam(*m_k, m_terv), 1);

    for (const QString& nev : {QStringLiteral("01"), QStringLiteral("02")}) {
        auto m = Teszt::Modalisban<Tfrm_SorSzerkeszt>([&](Tfrm_SorSzerkeszt* d) {
            // The proposed number is shown zero-padded to two digits, so 1 is shown as "01".
            QCOMPARE(d->edtSor->text(), nev);
            QVERIFY(d->chkTbent->isChecked());
            QVERIFY(d->chkLbent->isChecked());
            for (QLineEdit* e :
                 {d->edtDatTkiad, d->edtTkiadva, d->edtDatLkiad, d->edtLkiadva, d->edtReszmuvelet})
                QVERIFY(e->text().isEmpty());
            QTest::keyClicks(d->edtReszmuvelet, QStringLiteral("resz ") + nev);
            d->btnOK->click();
        });
        // Row -1 with uj true adds a line. The call returns the grid row of the new line, which
        // the model already holds.
        const int sor = SorSzerkesztes(*m_k, *m_sor, -1, true, m_terv);
        QVERIFY(m->latta());
        QVERIFY(!m->nyitvaMaradt());
        QCOMPARE(sor, sorSora(nev.toInt()));
        QCOMPARE(m_sor->ertek(sor, QStringLiteral("reszmuvelet")).toString(),
                 QStringLiteral("resz ") + nev);
    }
    QCOMPARE(sorok(m_terv),
             (SorLista{{1, QStringLiteral("resz 01")}, {2, QStringLiteral("resz 02")}}));
    // A new line has both flags 'I', and the other five columns read here stay NULL.
    QSqlQuery q = m_k->sql(QStringLiteral("SELECT tbent, lbent, kiadni, tervkiad, dat_tkiad, "
                                          "tkiadva, megjegyzes FROM terv_sor WHERE terv=:t"),
                           {{QStringLiteral("t"), m_terv}});
    while (q.next()) {
        QCOMPARE(q.value(0).toString(), QStringLiteral("I"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("I"));
        for (int i = 2; i < 7; ++i)
            QVERIFY(q.value(i).isNull());
    }
    QCOMPARE(sorok(m_terv2), (SorLista{{5, QStringLiteral("más terv")}}));

    // The number comes from the table, not from the line grid.
    sorBe(m_terv, 7, QStringLiteral("máshol felvett"));
    auto m = Teszt::Modalisban<Tfrm_SorSzerkeszt>([](Tfrm_SorSzerkeszt* d) {
        QCOMPARE(d->edtSor->text(), QStringLiteral("08"));
        d->btnOK->click();
    });
    // Row 0 with uj true does not affect numbering. The number is the table's highest for the plan
    // plus one, so 7 gives "08".
    SorSzerkesztes(*m_k, *m_sor, 0, true, m_terv);
    QCOMPARE(sorok(m_terv).last().first.toInt(), 8);
    QVERIFY(UzenetTeszt::ablakok().isEmpty());
}

void TstTervSzerkesztes::sorSzerkesztes() {
    sorBe(m_terv, 1, QStringLiteral("első"));
    // The line's pausz is NULL and its lkiadva is an empty string. Both must survive the edit
    // unchanged, which the later null-and-text comparison would catch.
    m_k->sql(
        QStringLiteral(
            "INSERT INTO terv_sor (terv, sor, reszmuvelet, rajzszam, pausz, dat_tkiad, tkiadva, "
            "tbent, lbent, tervkiad, kiadni, dat_lkiad, lkiadva) VALUES (:t, 3, 'régi', 'R-1', "
            "NULL, "
            "'2024-03-05', 'Kiss', 'N', 'I', 7, 'I', NULL, '')"),
        {{QStringLiteral("t"), m_terv}});
    sorokNyit(m_terv);
    const int sor = sorSora(3);
    QList<Rekord> vart = sorRekordok();
    auto m = Teszt::Modalisban<Tfrm_SorSzerkeszt>([](Tfrm_SorSzerkeszt* d) {
        QCOMPARE(d->edtSor->text(), QStringLiteral("03"));
        // The issue date is shown in the locale's short format from Kotes::RovidDatumFormatum.
        QCOMPARE(d->edtDatTkiad->text(),
                 QLocale().toString(QDate(2024, 3, 5), Kotes::RovidDatumFormatum()));
        QCOMPARE(d->edtTkiadva->text(), QStringLiteral("Kiss"));
        // tbent is 'N', so its box is unchecked, while lbent 'I' is checked.
        QVERIFY(!d->chkTbent->isChecked());
        QVERIFY(d->chkLbent->isChecked());
        QCOMPARE(QApplication::focusWidget(), d->edtReszmuvelet);
        d->edtReszmuvelet->setText(QStringLiteral("új név"));
        d->edtRajzszam->clear();
        d->memMegjegyzes->setPlainText(QStringLiteral("megjegyzés\nkét sor"));
        d->btnOK->click();
    });
    // Editing returns the row it was given.
    QCOMPARE(SorSzerkesztes(*m_k, *m_sor, sor, false, m_terv), sor);
    QVERIFY(m->latta());
    vart[1]["reszmuvelet"] = QStringLiteral("új név");
    // The cleared drawing number is stored as NULL; every other column of both lines keeps its
    // stored value.
    vart[1]["rajzszam"] = QVariant();
    vart[1]["megjegyzes"] = QStringLiteral("megjegyzés\nkét sor");
    const QList<Rekord> most = sorRekordok();
    QCOMPARE(most.size(), vart.size());
    for (int i = 0; i < vart.size(); ++i)
        for (const QString& o : vart[i].keys()) {
            QCOMPARE(most[i][o].isNull(), vart[i][o].isNull());
            QCOMPARE(most[i][o].toString(), vart[i][o].toString());
        }
    // The line grid shows the change at once.
    QCOMPARE(m_sor->ertek(sor, QStringLiteral("reszmuvelet")).toString(), QStringLiteral("új név"));
}

void TstTervSzerkesztes::sorMasholValtozott_data() {
    // Each row names one action the second connection takes while the dialog is open.
    QTest::addColumn<QString>("masutt"); // what the other workstation does meanwhile
    QTest::newRow("deleted, the next line renumbered") << "torol";
    QTest::newRow("drawing number changed") << "rajzszam";
    QTest::newRow("drawing set issued") << "kiad";
}

void TstTervSzerkesztes::sorMasholValtozott() {
    // Line 03 open in its dialog here while another workstation deletes or
    // changes it: OK stores nothing into any line, says why over the dialog
    // and keeps what was typed.
    for (int i = 1; i <= 4; ++i)
        sorBe(m_terv, i, QString(QChar('a' + i - 1)));
    sorokNyit(m_terv);
    const int sor = sorSora(3);
    QFETCH(QString, masutt);
    Kapcsolat masik(QStringLiteral("masik"));
    masik.nyit(m_mappa->forras());
    QList<Rekord> masikUtan;
    auto m = Teszt::Modalisban<Tfrm_SorSzerkeszt>([&](Tfrm_SorSzerkeszt* d) {
        if (masutt == QLatin1String("torol"))
            SorTorlesSzamozassal(masik, m_terv, 3);
        else if (masutt == QLatin1String("rajzszam"))
            masik.sql(QStringLiteral("UPDATE terv_sor SET rajzszam='M-1' WHERE terv=:t AND sor=3"),
                      {{QStringLiteral("t"), m_terv}});
        else
            Kiadas::Kiad(masik, m_terv, 3, KiadasFajta::Tervrajz, {QStringLiteral("Kiss"), {}, {}});
        // masikUtan is the table as the other connection left it. Every later check compares
        // against it, proving that the dialog stored nothing.
        masikUtan = sorRekordok();
        d->edtRajzszam->setText(QStringLiteral("A-3"));
        d->btnOK->click();
        QVERIFY(d->isVisible());
        QCOMPARE(d->edtRajzszam->text(), QStringLiteral("A-3"));
        QCOMPARE(UzenetTeszt::ablakok().size(), 1);
        QCOMPARE(UzenetTeszt::ablakok().first().fajta, Fajta::Hiba);
        QVERIFY2(UzenetTeszt::ablakok().first().szoveg.startsWith(
                     QStringLiteral("A sort időközben egy másik munkaállomás törölte vagy "
                                    "módosította; a módosítás nem került tárolásra.")),
                 qPrintable(UzenetTeszt::ablakok().first().szoveg));
        QCOMPARE(sorRekordok(), masikUtan);
        // Pressed again: still refused.
        d->btnOK->click();
        QVERIFY(d->isVisible());
        QCOMPARE(UzenetTeszt::ablakok().size(), 2);
        d->btnMegsem->click();
    });
    QCOMPARE(SorSzerkesztes(*m_k, *m_sor, sor, false, m_terv), sor);
    QVERIFY(m->latta());
    QCOMPARE(sorRekordok(), masikUtan);
    // The cancelled edits leave nothing pending in the model.
    QVERIFY(!m_sor->isDirty());
    // The line grid shows what the other workstation left: the line opened
    // again stores.
    QCOMPARE(m_sor->rowCount(), masutt == QLatin1String("torol") ? 3 : 4);
    QCOMPARE(m_sor->ertek(sor, QStringLiteral("reszmuvelet")).toString(),
             masutt == QLatin1String("torol") ? QStringLiteral("d") : QStringLiteral("c"));
    auto ujra = Teszt::Modalisban<Tfrm_SorSzerkeszt>([](Tfrm_SorSzerkeszt* d) {
        d->edtRajzszam->setText(QStringLiteral("A-3"));
        d->btnOK->click();
    });
    QCOMPARE(SorSzerkesztes(*m_k, *m_sor, sor, false, m_terv), sor);
    QCOMPARE(UzenetTeszt::ablakok().size(), 2);
    QCOMPARE(
        Teszt::Rekord(
            *m_k,
            QStringLiteral("SELECT rajzszam FROM terv_sor WHERE terv=%1 AND sor=3").arg(m_terv),
            {"rajzszam"}),
        QStringList{"rajzszam=A-3"});
}

void TstTervSzerkesztes::sorMegsem_data() {
    // The close box is tested only on edits; a new line is cancelled only with Mégsem or Escape.
    QTest::addColumn<bool>("uj");
    QTest::addColumn<int>("mod");
    QTest::newRow("edit, Mégsem") << false << 0;
    QTest::newRow("edit, Escape") << false << 1;
    QTest::newRow("edit, close box") << false << 2;
    QTest::newRow("new, Mégsem") << true << 0;
    QTest::newRow("new, Escape") << true << 1;
}

void TstTervSzerkesztes::sorMegsem() {
    QFETCH(bool, uj);
    QFETCH(int, mod);
    sorBe(m_terv, 1, QStringLiteral("a"));
    sorBe(m_terv, 2, QStringLiteral("b"));
    sorokNyit(m_terv);
    const QList<Rekord> elotte = sorRekordok();
    auto m = Teszt::Modalisban<Tfrm_SorSzerkeszt>([&](Tfrm_SorSzerkeszt* d) {
        d->edtReszmuvelet->setText(QStringLiteral("eldobni"));
        d->edtPausz->setText(QStringLiteral("3 db"));
        if (mod == 0)
            d->btnMegsem->click();
        else if (mod == 1)
            QTest::keyClick(d->edtPausz, Qt::Key_Escape);
        else
            d->close();
    });
    // The call returns the row it was given, 1, even when cancelled, and even for a new line.
    QCOMPARE(SorSzerkesztes(*m_k, *m_sor, 1, uj, m_terv), 1);
    QVERIFY(m->latta());
    QVERIFY(!m->nyitvaMaradt());
    QCOMPARE(sorRekordok(), elotte);
    QCOMPARE(m_sor->rowCount(), 2);
    QVERIFY(!m_sor->isDirty());
    QCOMPARE(m_sor->ertek(1, QStringLiteral("reszmuvelet")).toString(), QStringLiteral("b"));
    // A dropped new line did not use up its number.
    QCOMPARE(KovetkezoSorszam(*m_k, m_terv), 3);
}

void TstTervSzerkesztes::sorHianyzik_data() {
    QTest::addColumn<QString>("muvelet");
    QTest::addColumn<QList<Ablak>>("vart");
    // The messages given when there is no plan or no line to work on.
    const Ablak nincsTerv{Fajta::Hiba, QStringLiteral("Hiba"),
                          QStringLiteral("Nincs kiválasztott terv.")};
    const Ablak nincsSor{Fajta::Hiba, QStringLiteral("Hiba"),
                         QStringLiteral("Nincs kiválasztott sor.")};
    QTest::newRow("Új sor, empty plan list") << "uj" << QList<Ablak>{nincsTerv};
    QTest::newRow("Sor szerkesztés, no line") << "szerkeszt" << QList<Ablak>{nincsSor};
    QTest::newRow("Sor törlése, no line") << "torol" << QList<Ablak>{TorlesKerdes, nincsSor};
}

void TstTervSzerkesztes::sorHianyzik() {
    QFETCH(QString, muvelet);
    QFETCH(QList<Ablak>, vart);
    sorBe(m_terv2, 1, QStringLiteral("más"));
    // The line table of an empty plan list filters on plan 0.
    sorokNyit(muvelet == QLatin1String("uj") ? 0 : m_terv);
    const QList<Rekord> elotte = sorRekordok();
    auto m = Teszt::Modalis::Semmi();
    if (muvelet == QLatin1String("uj")) {
        // With plan 0, a new line is refused before any dialog opens, and the call returns -1.
        QCOMPARE(SorSzerkesztes(*m_k, *m_sor, -1, true, 0), -1);
    } else if (muvelet == QLatin1String("szerkeszt")) {
        QCOMPARE(SorSzerkesztes(*m_k, *m_sor, -1, false, m_terv), -1);
    } else {
        UzenetTeszt::valasz(true);
        // Delete asks its question first and only then reports that no line is selected, so both
        // windows are expected in that order.
        QVERIFY(!SorTorles(*m_k, *m_sor, -1));
    }
    QCoreApplication::processEvents();
    QVERIFY(!m->latta());
    QCOMPARE(UzenetTeszt::ablakok(), vart);
    QCOMPARE(sorRekordok(), elotte);
    // The grid stays empty: plan 0 has no lines, and m_terv has none in this test.
    QCOMPARE(m_sor->rowCount(), 0);
    QVERIFY(!m_sor->isDirty());
}

void TstTervSzerkesztes::sorTorles_data() {
    // Each plan's lines get the letters a, b, c, ... in the order given, and their history rows
    // carry the same letters.
    QTest::addColumn<QVariantList>("szamok"); // the plan's lines a, b, c, ... numbered so
    QTest::addColumn<int>("torolt");          // row of the line grid deleted
    QTest::addColumn<SorLista>("maradt");
    QTest::addColumn<int>("kovetkezo"); // number of the next new line
    // The open drawing issue record numbered 3 afterwards: its number, 0
    // when it was closed with its line.
    QTest::addColumn<int>("rekordSora");
    QTest::newRow("middle of three")
        << QVariantList{1, 2, 3} << 1 << SorLista{{1, "a"}, {2, "c"}} << 3 << 2;
    QTest::newRow("only line") << QVariantList{1} << 0 << SorLista{} << 1 << 3;
    QTest::newRow("last of two") << QVariantList{1, 2} << 1 << SorLista{{1, "a"}} << 2 << 3;
    QTest::newRow("first, with gaps")
        << QVariantList{1, 3, 7} << 0 << SorLista{{1, "b"}, {2, "c"}} << 3 << 1;
    QTest::newRow("its own line deleted")
        << QVariantList{1, 2, 3} << 2 << SorLista{{1, "a"}, {2, "b"}} << 3 << 0;
    // Old data: numbers below 1 (a later line holds a number wanted earlier)
    // and a line without number.
    QTest::newRow("numbers below one")
        << QVariantList{-5, -4, 2, 3} << 3 << SorLista{{1, "a"}, {2, "b"}, {3, "c"}} << 4 << 0;
    QTest::newRow("numbers below one, the record's line moves up")
        << QVariantList{-10, -9, -8, -7, 1, 3} << 0
        << SorLista{{1, "b"}, {2, "c"}, {3, "d"}, {4, "e"}, {5, "f"}} << 6 << 5;
    // Row 2 is line c, numbered 2. Line a, with no number, becomes 1 and b becomes 2. No line had
    // number 3, so the record stays at 3.
    QTest::newRow("line without number")
        << QVariantList{QVariant(), 1, 2} << 2 << SorLista{{1, "a"}, {2, "b"}} << 3 << 3;
    QTest::newRow("line without number deleted")
        << QVariantList{QVariant(), 3, 4} << 0 << SorLista{{1, "b"}, {2, "c"}} << 3 << 1;
}

void TstTervSzerkesztes::sorTorles() {
    QFETCH(QVariantList, szamok);
    QFETCH(int, torolt);
    QFETCH(SorLista, maradt);
    QFETCH(int, kovetkezo);
    QFETCH(int, rekordSora);
    // The server's primary key holds no line without a number (old data
    // of the embedded engine only).
    if (m_k->forras().szerveren() && szamok.contains(QVariant()))
        QSKIP("a line without a number cannot be stored on the server");
    for (int i = 0; i < szamok.size(); ++i) {
        sorBe(m_terv, szamok[i], QString(QChar('a' + i)));
        // Each line's history: its letter, the first line's twice.
        revizioBe(m_terv, szamok[i], QString(QChar('a' + i)));
    }
    // The first line gets a second history row, so the test proves that every history row of a
    // line moves with it.
    revizioBe(m_terv, szamok[0], QStringLiteral("a2"));
    // The other plan uses numbers 1 and 3, like m_terv's lines, to show that renumbering stays
    // within one plan.
    sorBe(m_terv2, 1, QStringLiteral("más 1"));
    sorBe(m_terv2, 3, QStringLiteral("más 3"));
    revizioBe(m_terv2, 1, QStringLiteral("m1"));
    revizioBe(m_terv2, 3, QStringLiteral("m3"));
    m_k->sql(QStringLiteral("INSERT INTO tervkiad (terv, sor, kint, ezterv) VALUES (:t, 3, 'I', "
                            "'T')"),
             {{QStringLiteral("t"), m_terv}});
    const QList<Rekord> kiadasokElotte = kiadasok();
    sorokNyit(m_terv);
    QCOMPARE(m_sor->rowCount(), szamok.size());

    UzenetTeszt::valasz(true);
    // torolt is a grid row, not a line number, so the grid's own row order decides which line
    // goes.
    QVERIFY(SorTorles(*m_k, *m_sor, torolt));
    QCOMPARE(UzenetTeszt::ablakok(), QList<Ablak>{TorlesKerdes});
    QCOMPARE(sorok(m_terv), maradt);
    // The line grid was read again.
    QCOMPARE(m_sor->rowCount(), maradt.size());
    for (int i = 0; i < maradt.size(); ++i)
        QCOMPARE(m_sor->ertek(i, QStringLiteral("reszmuvelet")).toString(), maradt[i].second);
    QCOMPARE(KovetkezoSorszam(*m_k, m_terv), kovetkezo);
    QCOMPARE(sorok(m_terv2), (SorLista{{1, "más 1"}, {3, "más 3"}}));
    // The open record went with its line; closed with it when it was the
    // deleted one.
    QList<Rekord> vart = kiadasokElotte;
    // A closed record gets kint 'N' and today's return date in DatumSzoveg form; otherwise only
    // its line number changes.
    if (rekordSora == 0) {
        vart[0][QStringLiteral("kint")] = QStringLiteral("N");
        vart[0][QStringLiteral("dat_vissza")] = DatumSzoveg(QDate::currentDate());
    } else {
        vart[0][QStringLiteral("sor")] = rekordSora;
    }
    QCOMPARE(kiadasok(), vart);
    // The history went with the lines: the deleted line's is gone, every
    // other line's under its new number; the other plan's untouched.
    const auto tortenet = [this](int terv) {
        QStringList l;
        QSqlQuery q = m_k->sql(QStringLiteral("SELECT sor, revizio FROM terv_sor_rev WHERE "
                                              "terv=:t ORDER BY terv_sor_rev"),
                               {{QStringLiteral("t"), terv}});
        while (q.next())
            l << (q.value(0).isNull() ? QStringLiteral("-") : q.value(0).toString()) +
                     QLatin1Char('|') + q.value(1).toString();
        l.sort();
        return l;
    };
    QStringList vartTortenet;
    // Built from maradt: each remaining letter under its new number, plus "a2" wherever line a
    // remains.
    for (const auto& [szam, betu] : maradt) {
        vartTortenet << szam.toString() + QLatin1Char('|') + betu;
        if (betu == QLatin1String("a"))
            vartTortenet << szam.toString() + QStringLiteral("|a2");
    }
    vartTortenet.sort();
    QCOMPARE(tortenet(m_terv), vartTortenet);
    QCOMPARE(tortenet(m_terv2), (QStringList{"1|m1", "3|m3"}));
}

void TstTervSzerkesztes::sorTorlesVisszagorgetes_data() {
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<int>("tiltott");
    QTest::newRow("first renumbering fails") << "terv_sor" << 2;
    QTest::newRow("second renumbering fails") << "terv_sor" << 3;
    QTest::newRow("the history's renumbering fails") << "terv_sor_rev" << 3;
}

void TstTervSzerkesztes::sorTorlesVisszagorgetes() {
    QFETCH(QString, tabla);
    QFETCH(int, tiltott);
    for (int i = 1; i <= 4; ++i) {
        sorBe(m_terv, i, QString(QChar('a' + i - 1)));
        revizioBe(m_terv, i, QString(QChar('A' + i - 1)));
    }
    // The condition limits the block to the update that would write the number tiltott, so earlier
    // steps succeed before the failure.
    const Teszt::Tiltas tiltas(*m_k, QStringLiteral("UPDATE ON ") + tabla,
                               QStringLiteral("sorszám tiltva"),
                               QStringLiteral("NEW.sor=%1").arg(tiltott));
    const QList<Rekord> elotte = sorRekordok();
    const QList<Rekord> tortenetElotte = revizioRekordok();
    sorokNyit(m_terv);
    UzenetTeszt::valasz(true);
    // The call returns false, and the failure shows as a general message after the question.
    QVERIFY(!SorTorles(*m_k, *m_sor, 1));
    QCOMPARE(UzenetTeszt::ablakok(), (QList<Ablak>{TorlesKerdes,
                                                   {Fajta::Altalanos, QStringLiteral("Pelvano"),
                                                    QStringLiteral("sorszám tiltva.")}}));
    // Nothing was stored, not even the delete.
    QCOMPARE(sorRekordok(), elotte);
    QCOMPARE(revizioRekordok(), tortenetElotte);
    // The grid still shows all four lines.
    QCOMPARE(m_sor->rowCount(), 4);
    // No transaction is left open.
    m_k->tranzakcioKezd();
    m_k->tranzakcioVissza();
    // Counts through a second connection, which sees only what was stored, to show that the failed
    // delete left all four lines.
    Kapcsolat masik(QStringLiteral("masik"));
    masik.nyit(m_mappa->forras());
    QSqlQuery q = masik.sql(QStringLiteral("SELECT count(*) FROM terv_sor WHERE terv=:t"),
                            {{QStringLiteral("t"), m_terv}});
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 4);
}

void TstTervSzerkesztes::sorTarolasHiba() {
    // Two workstations add a line to the same plan at the same moment.
    sorBe(m_terv, 1, QStringLiteral("a"));
    sorokNyit(m_terv);
    auto m = Teszt::Modalisban<Tfrm_SorSzerkeszt>([this](Tfrm_SorSzerkeszt* d) {
        QCOMPARE(d->edtSor->text(), QStringLiteral("02"));
        d->edtReszmuvelet->setText(QStringLiteral("enyém"));
        Kapcsolat masik(QStringLiteral("masik"));
        masik.nyit(m_mappa->forras());
        masik.sql(QStringLiteral("INSERT INTO terv_sor (terv, sor, reszmuvelet) VALUES (:t, 2, "
                                 "'másé')"),
                  {{QStringLiteral("t"), m_terv}});
        d->btnOK->click();
    });
    // The failed store closes the dialog anyway, and the call returns the row it was given, 0.
    QCOMPARE(SorSzerkesztes(*m_k, *m_sor, 0, true, m_terv), 0);
    QVERIFY(m->latta());
    QCOMPARE(UzenetTeszt::ablakok().size(), 1);
    // The engine's constraint text reaches the user in a general message.
    QCOMPARE(UzenetTeszt::ablakok()[0].fajta, Fajta::Altalanos);
    QVERIFY2(
        UzenetTeszt::ablakok()[0].szoveg.contains(QStringLiteral("UNIQUE"), Qt::CaseInsensitive),
        qPrintable(UzenetTeszt::ablakok()[0].szoveg));
    // The other connection's line is kept, and the typed one is not stored.
    QCOMPARE(sorok(m_terv), (SorLista{{1, "a"}, {2, "másé"}}));
    QVERIFY(!m_sor->isDirty());
    // The grid is not read again after the failure, so it still shows one row.
    QCOMPARE(m_sor->rowCount(), 1);

    // The edit ended cleanly: the next new line gets the next number.
    UzenetTeszt::torol();
    // Messages are cleared and the grid is read again before the next attempt. The new proposal is
    // 03, and the call returns grid row 2.
    m_sor->megnyit();
    auto m2 = Teszt::Modalisban<Tfrm_SorSzerkeszt>([](Tfrm_SorSzerkeszt* d) {
        QCOMPARE(d->edtSor->text(), QStringLiteral("03"));
        d->btnOK->click();
    });
    QCOMPARE(SorSzerkesztes(*m_k, *m_sor, 0, true, m_terv), 2);
    QCOMPARE(sorok(m_terv).size(), 3);
    QVERIFY(UzenetTeszt::ablakok().isEmpty());
}

void TstTervSzerkesztes::sorBillentyuzet() {
    sorBe(m_terv, 1, QStringLiteral("a"));
    sorokNyit(m_terv);
    // Built directly on grid row 0 and shown, so keyboard behaviour can be driven without a modal
    // loop.
    Tfrm_SorSzerkeszt d(*m_sor, 0);
    QCOMPARE(d.windowTitle(), QStringLiteral("Sor szerkesztés"));
    QCOMPARE(d.size(), QSize(474, 392));
    QCOMPARE(d.edtSor->width(), 53);
    QVERIFY(d.edtSor->font().bold());
    QCOMPARE(Parbeszed::KarakterKorlatja(d.edtReszmuvelet), 100);
    for (QLineEdit* e : {d.edtRajzszam, d.edtPausz, d.edtIrata4, d.edtIrata5})
        QCOMPARE(Parbeszed::KarakterKorlatja(e), 50);
    // Read-only fields take no focus and use the cream background from Parbeszed::KremSzin.
    for (QLineEdit* e :
         {d.edtSor, d.edtDatTkiad, d.edtTkiadva, d.edtDatLkiad, d.edtLkiadva, d.edtRevizio}) {
        QVERIFY(e->isReadOnly());
        QCOMPARE(e->focusPolicy(), Qt::NoFocus);
        QCOMPARE(e->palette().color(QPalette::Base), Parbeszed::KremSzin);
    }
    for (QCheckBox* c : {d.chkTbent, d.chkLbent}) {
        QCOMPARE(c->focusPolicy(), Qt::NoFocus);
        QCOMPARE(c->layoutDirection(), Qt::RightToLeft);
    }
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QTRY_COMPARE(QApplication::focusWidget(), d.edtReszmuvelet);
    QCOMPARE(d.edtReszmuvelet->palette().color(QPalette::Base), Fokusz);

    // The read-only check boxes do not follow the mouse.
    QTest::mouseClick(d.chkTbent, Qt::LeftButton);
    // Line a was stored with tbent 'I', so after the click the box must still be checked.
    QVERIFY(d.chkTbent->isChecked());

    // Enter passes over the read-only fields and never closes the dialog.
    const QList<QWidget*> sorrend{d.edtReszmuvelet, d.edtRajzszam, d.edtPausz,
                                  d.edtIrata4,      d.edtIrata5,   d.btnOK};
    for (int i = 1; i < sorrend.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), sorrend[i]);
        QVERIFY(d.isVisible());
    }
    // The highlight leaves the first field once focus has moved on.
    QVERIFY(d.edtReszmuvelet->palette().color(QPalette::Base) != Fokusz);
    d.edtReszmuvelet->setFocus();
    // From the first field, Tab follows the same order as Enter over the four editable fields
    // after it.
    for (int i = 1; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), sorrend[i]);
    }

    // Notes: Enter is a new line; at most 255 characters, also when pasted.
    d.PageControl1->setCurrentIndex(1);
    d.memMegjegyzes->setFocus();
    QTest::keyClicks(d.memMegjegyzes, QStringLiteral("egy"));
    QTest::keyClick(d.memMegjegyzes, Qt::Key_Return);
    QTest::keyClicks(d.memMegjegyzes, QStringLiteral("ketto"));
    QCOMPARE(d.memMegjegyzes->toPlainText(), QStringLiteral("egy\nketto"));
    QVERIFY(d.isVisible());
    // 250 characters are already present, so pasting 10 characters at position 10 keeps only the
    // first 5, giving 255. The "yz" typed at the end is then refused.
    d.memMegjegyzes->setPlainText(QString(250, QLatin1Char('x')));
    QTextCursor c = d.memMegjegyzes->textCursor();
    c.setPosition(10);
    d.memMegjegyzes->setTextCursor(c);
    d.memMegjegyzes->insertPlainText(QStringLiteral("0123456789"));
    QCOMPARE(d.memMegjegyzes->toPlainText(), QString(10, QLatin1Char('x')) +
                                                 QStringLiteral("01234") +
                                                 QString(240, QLatin1Char('x')));
    d.memMegjegyzes->moveCursor(QTextCursor::End);
    QTest::keyClicks(d.memMegjegyzes, QStringLiteral("yz"));
    QCOMPARE(d.memMegjegyzes->toPlainText().size(), 255);
    QVERIFY(!d.memMegjegyzes->toPlainText().contains(QLatin1Char('y')));
}

// ------------------------------------------------------------------ revisions

void TstTervSzerkesztes::revizioJavaslat_data() {
    // Each row gives a current mark and the expected proposal. An empty expectation means the
    // function proposes nothing.
    QTest::addColumn<QString>("jel");
    QTest::addColumn<QString>("kovetkezo");
    QTest::newRow("A") << "A"
                       << "B";
    // Letters carry like a counter: Z becomes AA, AZ becomes BA and ZZ becomes AAA. Lower case
    // stays lower case.
    QTest::newRow("Z") << "Z"
                       << "AA";
    QTest::newRow("AZ") << "AZ"
                        << "BA";
    QTest::newRow("ZZ") << "ZZ"
                        << "AAA";
    QTest::newRow("lower case kept") << "a"
                                     << "b";
    QTest::newRow("lower z") << "az"
                             << "ba";
    // Digit runs keep their width while they can (01 becomes 02, 09 becomes 10) and grow when they
    // must (99 becomes 100, P9 becomes P10).
    QTest::newRow("01") << "01"
                        << "02";
    QTest::newRow("09") << "09"
                        << "10";
    QTest::newRow("10") << "10"
                        << "11";
    QTest::newRow("99") << "99"
                        << "100";
    QTest::newRow("P2") << "P2"
                        << "P3";
    QTest::newRow("P9") << "P9"
                        << "P10";
    QTest::newRow("P09") << "P09"
                         << "P10";
    // Only the trailing run is stepped, so 2B becomes 2C, and "rev 3" becomes "rev 4".
    QTest::newRow("letters after digits") << "2B"
                                          << "2C";
    // A blank mark proposes A. Surrounding spaces are ignored, so " B " proposes C.
    QTest::newRow("empty") << ""
                           << "A";
    QTest::newRow("spaces only") << "  "
                                 << "A";
    QTest::newRow("rev 3") << "rev 3"
                           << "rev 4";
    QTest::newRow("spaces around") << " B "
                                   << "C";
    // A trailing dash or accented letter gives no proposal.
    QTest::newRow("ends in a dash") << "A-"
                                    << "";
    QTest::newRow("ends in an accented letter") << "É"
                                                << "";
    // The limit is 10 characters. ZZZZZZZZZZ would step to 11 characters, and R-99999999 would
    // become R-100000000, also 11, so neither gets a proposal.
    QTest::newRow("full width, still fits") << "ABCDEFGHIJ"
                                            << "ABCDEFGHIK";
    QTest::newRow("would not fit") << "ZZZZZZZZZZ"
                                   << "";
    QTest::newRow("number would not fit") << "R-99999999"
                                          << "";
}

void TstTervSzerkesztes::revizioJavaslat() {
    QFETCH(QString, jel);
    QFETCH(QString, kovetkezo);
    // A pure function on the text; no database is involved.
    QCOMPARE(Revizio::Kovetkezo(jel), kovetkezo);
}

void TstTervSzerkesztes::ujRevizio() {
    sorBe(m_terv, 1, QStringLiteral("a"));
    sorBe(m_terv, 2, QStringLiteral("b"));
    const QDateTime elso(QDate(2025, 3, 1), QTime(9, 15, 0));
    // The entry holds mark, date, note and user, and the last argument is the recording time. " A
    // " is stored trimmed, as Jelenlegi shows.
    Revizio::Uj(*m_k, m_terv, {1},
                {QStringLiteral(" A "), QDate(2025, 2, 28), QStringLiteral("kiadási terv"),
                 QStringLiteral("anna")},
                elso);
    QCOMPARE(Revizio::Jelenlegi(*m_k, m_terv, 1), QStringLiteral("A"));
    // A line never given a revision has an empty current mark.
    QCOMPARE(Revizio::Jelenlegi(*m_k, m_terv, 2), QString());
    // Revision B, then A again: the history keeps all three, the latest
    // recorded first, whatever dates they were given.
    Revizio::Uj(*m_k, m_terv, {1},
                {QStringLiteral("B"), QDate(2025, 4, 2), QString(), QStringLiteral("béla")},
                elso.addDays(30));
    // A is accepted again because the line's current mark is B by then.
    Revizio::Uj(
        *m_k, m_terv, {1},
        {QStringLiteral("A"), QDate(2025, 4, 1), QStringLiteral("vissza"), QStringLiteral("anna")},
        elso.addDays(31));
    QCOMPARE(Revizio::Jelenlegi(*m_k, m_terv, 1), QStringLiteral("A"));
    const QList<Revizio::Bejegyzes> t = Revizio::Tortenet(*m_k, m_terv, 1);
    QStringList l;
    for (const Revizio::Bejegyzes& b : t)
        l << QStringList{b.datum.toString(Qt::ISODate), b.revizio, b.megjegyzes, b.felhasznalo,
                         b.rogzitve.toString(Qt::ISODate)}
                 .join(QLatin1Char('|'));
    // The dates were given out of order, but the history follows recording time, latest first. The
    // recording times are the first one plus 31 days, plus 30 days, and the first itself.
    QCOMPARE(l, (QStringList{"2025-04-01|A|vissza|anna|2025-04-01T09:15:00",
                             "2025-04-02|B||béla|2025-03-31T09:15:00",
                             "2025-02-28|A|kiadási terv|anna|2025-03-01T09:15:00"}));
    // The latest entry also has the greater key.
    QVERIFY(t[0].kulcs > t[1].kulcs);
    QVERIFY(Revizio::Tortenet(*m_k, m_terv, 2).isEmpty());
    // Another plan's line of the same number has a history of its own.
    sorBe(m_terv2, 1, QStringLiteral("x"));
    QVERIFY(Revizio::Tortenet(*m_k, m_terv2, 1).isEmpty());
    // The note and the user are cut to their widths.
    Revizio::Uj(*m_k, m_terv, {2},
                {QStringLiteral("01"), QDate(2025, 5, 1), QString(300, QLatin1Char('m')),
                 QString(30, QLatin1Char('f'))});
    const Revizio::Bejegyzes b = Revizio::Tortenet(*m_k, m_terv, 2).value(0);
    // A 300-character note is cut to 255 characters, and a 30-character user name to 20.
    QCOMPARE(b.megjegyzes.size(), 255);
    QCOMPARE(b.felhasznalo, QString(20, QLatin1Char('f')));
}

void TstTervSzerkesztes::ujRevizioJeloltSorokra() {
    for (int i = 1; i <= 4; ++i)
        sorBe(m_terv, i, QString(QChar('a' + i - 1)));
    m_k->sql(QStringLiteral("UPDATE terv_sor SET kiadni = CASE WHEN sor = 3 THEN 'N' ELSE 'I' END "
                            "WHERE terv=:t"),
             {{QStringLiteral("t"), m_terv}});
    m_k->sql(QStringLiteral("UPDATE terv_sor SET revizio = 'B' WHERE terv=:t AND sor = 2"),
             {{QStringLiteral("t"), m_terv}});
    sorBe(m_terv2, 1, QStringLiteral("más"));
    m_k->sql(QStringLiteral("UPDATE terv_sor SET kiadni = 'I' WHERE terv=:t"),
             {{QStringLiteral("t"), m_terv2}});
    const QList<int> jeloltek = Revizio::JeloltSorok(*m_k, m_terv);
    // Gives only this plan's marked lines, in ascending number order.
    QCOMPARE(jeloltek, (QList<int>{1, 2, 4}));

    // Line 2 is at B already: B for every marked line is refused, and no
    // line gets it.
    const QList<Rekord> sorokElotte = sorRekordok();
    try {
        Revizio::Uj(*m_k, m_terv, jeloltek,
                    {QStringLiteral("B"), QDate(2025, 6, 1), QString(), QStringLiteral("anna")});
        QFAIL("the mark a line has already was accepted");
    } catch (const Revizio::RevizioElutasitva& h) {
        // The refusal names the line that blocks it, with its number shown as two digits.
        QCOMPARE(h.uzenet(), QStringLiteral("A 02. sor jelenlegi revíziója már „B”."));
    }
    QCOMPARE(sorRekordok(), sorokElotte);
    QVERIFY(revizioRekordok().isEmpty());

    // A failure while writing the third line stores nothing for the first
    // two either.
    {
        const Teszt::Tiltas tiltas(*m_k, QStringLiteral("INSERT ON terv_sor_rev"),
                                   QStringLiteral("tele a lemez"), QStringLiteral("NEW.sor=4"));
        QVERIFY_THROWS_EXCEPTION(AdatbazisHiba, Revizio::Uj(*m_k, m_terv, jeloltek,
                                                            {QStringLiteral("C"), QDate(2025, 6, 1),
                                                             QString(), QStringLiteral("anna")}));
    }
    QCOMPARE(sorRekordok(), sorokElotte);
    QVERIFY(revizioRekordok().isEmpty());

    // C for all of them at once: one history row each, the unmarked line
    // and the other plan untouched.
    Revizio::Uj(
        *m_k, m_terv, jeloltek,
        {QStringLiteral("C"), QDate(2025, 6, 1), QStringLiteral("tender"), QStringLiteral("anna")});
    QStringList jelek;
    for (int sor = 1; sor <= 4; ++sor)
        jelek << Revizio::Jelenlegi(*m_k, m_terv, sor);
    QCOMPARE(jelek, (QStringList{"C", "C", "", "C"}));
    QCOMPARE(Revizio::Jelenlegi(*m_k, m_terv2, 1), QString());
    const QList<Rekord> rek = revizioRekordok();
    QCOMPARE(rek.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(rek[i].value(QStringLiteral("terv")).toInt(), m_terv);
        QCOMPARE(rek[i].value(QStringLiteral("sor")).toInt(), QList<int>({1, 2, 4}).at(i));
        QCOMPARE(rek[i].value(QStringLiteral("revizio")).toString(), QStringLiteral("C"));
        QCOMPARE(rek[i].value(QStringLiteral("megjegyzes")).toString(), QStringLiteral("tender"));
        QCOMPARE(rek[i].value(QStringLiteral("datum")).toString(), QStringLiteral("2025-06-01"));
    }
}

void TstTervSzerkesztes::ujRevizioElutasitva_data() {
    QTest::addColumn<QString>("jel");
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<QList<int>>("sorok");
    QTest::addColumn<QString>("uzenet");
    const QDate ma(2025, 6, 1);
    // A mark of spaces counts as no mark at all.
    QTest::newRow("no mark") << "  " << ma << QList<int>{1} << "Adja meg az új revízió jelét.";
    QTest::newRow("too long") << "ABCDEFGHIJK" << ma << QList<int>{1}
                              << "A revízió jele legfeljebb 10 karakter lehet.";
    QTest::newRow("no date") << "B" << QDate() << QList<int>{1} << "Adja meg a revízió dátumát.";
    // An empty line list gives the same message as the line dialog does.
    QTest::newRow("no line") << "B" << ma << QList<int>{} << "Nincs kiválasztott sor.";
    QTest::newRow("the same mark")
        << "A " << ma << QList<int>{1} << "A sor jelenlegi revíziója már „A”.";
    QTest::newRow("a line gone") << "B" << ma << QList<int>{9} << "A sor időközben törlődött.";
    // With several lines, the message names the missing line, 09. With a single line it says so
    // without a number.
    QTest::newRow("a line of several gone")
        << "B" << ma << QList<int>{2, 9, 1} << "A 09. sor időközben törlődött.";
}

void TstTervSzerkesztes::ujRevizioElutasitva() {
    QFETCH(QString, jel);
    QFETCH(QDate, datum);
    QFETCH(QList<int>, sorok);
    QFETCH(QString, uzenet);
    sorBe(m_terv, 1, QStringLiteral("a"));
    sorBe(m_terv, 2, QStringLiteral("b"));
    Revizio::Uj(*m_k, m_terv, {1}, {QStringLiteral("A"), QDate(2025, 1, 1), {}, {}});
    const QList<Rekord> sorokElotte = sorRekordok();
    const QList<Rekord> tortenetElotte = revizioRekordok();
    try {
        Revizio::Uj(*m_k, m_terv, sorok, {jel, datum, QStringLiteral("x"), QStringLiteral("anna")});
        QFAIL("refused revision stored");
    } catch (const Revizio::RevizioElutasitva& h) {
        QCOMPARE(h.uzenet(), uzenet);
    }
    QCOMPARE(sorRekordok(), sorokElotte);
    QCOMPARE(revizioRekordok(), tortenetElotte);
}

void TstTervSzerkesztes::sorDialogusRevizioi() {
    // The line dialog shows the line's mark and its history, the latest
    // first; storing the line leaves both alone. A new line shows none.
    sorBe(m_terv, 1, QStringLiteral("a"));
    sorBe(m_terv, 2, QStringLiteral("b"));
    Revizio::Uj(*m_k, m_terv, {1},
                {QStringLiteral("A"), QDate(2025, 2, 28), QStringLiteral("első\nkét sorban"),
                 QStringLiteral("anna")},
                QDateTime(QDate(2025, 3, 1), QTime(8, 0)));
    Revizio::Uj(*m_k, m_terv, {1, 2},
                {QStringLiteral("B"), QDate(2025, 4, 2), QString(), QStringLiteral("béla")},
                QDateTime(QDate(2025, 4, 2), QTime(8, 0)));
    sorokNyit(m_terv);
    const QList<Rekord> tortenetElotte = revizioRekordok();
    // Formats a date the way the dialog shows it.
    const auto datum = [](int e, int h, int n) {
        return QLocale().toString(QDate(e, h, n), Kotes::RovidDatumFormatum());
    };
    QStringList cellak;
    auto m = Teszt::Modalisban<Tfrm_SorSzerkeszt>([&](Tfrm_SorSzerkeszt* d) {
        QCOMPARE(d->edtRevizio->text(), QStringLiteral("B"));
        // Collects every cell row by row: date, mark, note, user.
        for (int r = 0; r < d->lstRevizio->rowCount(); ++r)
            for (int o = 0; o < d->lstRevizio->columnCount(); ++o)
                cellak << d->lstRevizio->item(r, o)->text();
        // Row 1 is the older A entry. The line break in its note shows as a space in the cell,
        // while the tooltip keeps the full text.
        QCOMPARE(d->lstRevizio->item(1, 2)->toolTip(), QStringLiteral("első\nkét sorban"));
        // Typed into, the shown mark would still not be stored.
        d->edtRevizio->setText(QStringLiteral("X"));
        d->edtReszmuvelet->setText(QStringLiteral("új név"));
        d->btnOK->click();
    });
    // Storing the line changes its sub-operation but leaves its current mark and its history
    // untouched.
    SorSzerkesztes(*m_k, *m_sor, sorSora(1), false, m_terv);
    QVERIFY(m->latta());
    QCOMPARE(cellak, (QStringList{datum(2025, 4, 2), "B", "", "béla", datum(2025, 2, 28), "A",
                                  "első két sorban", "anna"}));
    QCOMPARE(Revizio::Jelenlegi(*m_k, m_terv, 1), QStringLiteral("B"));
    QCOMPARE(sorok(m_terv).first().second, QStringLiteral("új név"));
    QCOMPARE(revizioRekordok(), tortenetElotte);

    int sorokSzama = -1;
    QString jel = QStringLiteral("?");
    auto uj = Teszt::Modalisban<Tfrm_SorSzerkeszt>([&](Tfrm_SorSzerkeszt* d) {
        sorokSzama = d->lstRevizio->rowCount();
        jel = d->edtRevizio->text();
        d->btnOK->click();
    });
    // A new line shows an empty history table and an empty mark.
    SorSzerkesztes(*m_k, *m_sor, -1, true, m_terv);
    QVERIFY(uj->latta());
    QCOMPARE(sorokSzama, 0);
    QCOMPARE(jel, QString());
}

void TstTervSzerkesztes::ujRevizioParbeszed_data() {
    QTest::addColumn<QString>("eset");
    QTest::newRow("date and note given") << "adat";
    QTest::newRow("cancel") << "megsem";
    QTest::newRow("engine error at the store") << "motorhiba";
    QTest::newRow("another workstation gave a mark meanwhile") << "masutt";
    QTest::newRow("marked lines taken at the store") << "jeloltek";
}

void TstTervSzerkesztes::ujRevizioParbeszed() {
    // The dialog over the line table as the main window opens it: what it
    // proposes, what OK stores (recorded as the user given), what it leaves.
    QFETCH(QString, eset);
    for (int i = 1; i <= 3; ++i)
        sorBe(m_terv, i, QString(QChar('a' + i - 1)));
    m_k->sql(QStringLiteral("UPDATE terv_sor SET rajzszam='R-2', revizio='P2', kiadni='I' "
                            "WHERE terv=:t AND sor=2"),
             {{QStringLiteral("t"), m_terv}});
    sorokNyit(m_terv);
    if (eset == QLatin1String("masutt")) // after the lines were read
        Revizio::Uj(*m_k, m_terv, {2}, {QStringLiteral("C7"), QDate(2025, 1, 1), {}, {}});
    const QList<Rekord> sorokElotte = sorRekordok();
    const QList<Rekord> tortenetElotte = revizioRekordok();
    std::unique_ptr<Teszt::Tiltas> tiltas;
    // The block on history inserts makes OK fail inside the store.
    if (eset == QLatin1String("motorhiba"))
        tiltas = std::make_unique<Teszt::Tiltas>(*m_k, QStringLiteral("INSERT ON terv_sor_rev"),
                                                 QStringLiteral("tele a lemez"));

    QString javaslat, jelenlegi, leiras, jeloltSzoveg;
    // Reads what the dialog shows before acting on it.
    auto m = Teszt::Modalisban<Tfrm_UjRevizio>([&](Tfrm_UjRevizio* d) {
        javaslat = d->edtJel->text();
        jelenlegi = d->edtJelenlegi->text();
        leiras = d->lblSor->text();
        jeloltSzoveg = d->rbJeloltek->text();
        QCOMPARE(Parbeszed::KarakterKorlatja(d->edtJel), 10);
        QCOMPARE(Parbeszed::KarakterKorlatja(d->edtMegjegyzes), 255);
        if (eset == QLatin1String("megsem")) {
            QTest::mouseClick(d->btnMegsem, Qt::LeftButton);
            return;
        }
        if (eset == QLatin1String("adat")) {
            d->dtpDatum->setDate(QDate(2024, 12, 24));
            d->edtMegjegyzes->setText(QStringLiteral("a tervtanács kérésére"));
        }
        if (eset == QLatin1String("jeloltek")) {
            // The marks change after the dialog has counted them, so the store must read them
            // again.
            d->rbJeloltek->setChecked(true);
            // Line 3 marked, line 2 unmarked by another workstation meanwhile.
            m_k->sql(QStringLiteral("UPDATE terv_sor SET kiadni = CASE WHEN sor = 3 THEN 'I' "
                                    "ELSE 'N' END WHERE terv=:t"),
                     {{QStringLiteral("t"), m_terv}});
        }
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
    const bool tarolva = UjRevizioAdas(*m_k, *m_sor, sorSora(2), QStringLiteral("anna"));
    QVERIFY(m->latta());
    QVERIFY(!m->nyitvaMaradt());
    // The label shows the line number as two digits, the sub-operation and the drawing number.
    QCOMPARE(leiras, QStringLiteral("02. sor: b (rajzszám: R-2)"));
    QCOMPARE(jeloltSzoveg, QStringLiteral("a terv minden kiadásra jelölt sora (1 sor)"));

    if (eset == QLatin1String("megsem") || eset == QLatin1String("motorhiba")) {
        QVERIFY(!tarolva);
        // P2 gives the proposal P3.
        QCOMPARE(javaslat, QStringLiteral("P3"));
        // The block is lifted before the tables are read back.
        if (tiltas)
            tiltas->vege();
        QCOMPARE(sorRekordok(), sorokElotte);
        QCOMPARE(revizioRekordok(), tortenetElotte);
        if (eset == QLatin1String("motorhiba")) {
            QCOMPARE(UzenetTeszt::ablakok().size(), 1);
            QCOMPARE(UzenetTeszt::ablakok().first().fajta, Fajta::Altalanos);
            QVERIFY(UzenetTeszt::ablakok().first().szoveg.contains(QStringLiteral("tele a lemez")));
        } else {
            QVERIFY(UzenetTeszt::ablakok().isEmpty());
        }
        return;
    }
    QVERIFY(tarolva);
    QVERIFY(UzenetTeszt::ablakok().isEmpty());
    if (eset == QLatin1String("jeloltek")) {
        // The marks at the store count, not those the dialog counted.
        QCOMPARE(Revizio::Jelenlegi(*m_k, m_terv, 2), QStringLiteral("P2"));
        QCOMPARE(Revizio::Jelenlegi(*m_k, m_terv, 3), QStringLiteral("P3"));
        QCOMPARE(m_sor->ertek(sorSora(3), QStringLiteral("revizio")).toString().trimmed(),
                 QStringLiteral("P3"));
        return;
    }
    // The line table is read again: the grid shows the new mark.
    const QString vart =
        eset == QLatin1String("masutt") ? QStringLiteral("C8") : QStringLiteral("P3");
    QCOMPARE(javaslat, vart);
    QCOMPARE(jelenlegi,
             eset == QLatin1String("masutt") ? QStringLiteral("C7") : QStringLiteral("P2"));
    QCOMPARE(m_sor->ertek(sorSora(2), QStringLiteral("revizio")).toString().trimmed(), vart);
    const Revizio::Bejegyzes b = Revizio::Tortenet(*m_k, m_terv, 2).value(0);
    QCOMPARE(b.revizio, vart);
    QCOMPARE(b.felhasznalo, QStringLiteral("anna"));
    // Without input, the date defaults to today and the note stays empty.
    QCOMPARE(b.datum, eset == QLatin1String("adat") ? QDate(2024, 12, 24) : QDate::currentDate());
    QCOMPARE(b.megjegyzes,
             eset == QLatin1String("adat") ? QStringLiteral("a tervtanács kérésére") : QString());
    // Only the chosen line gets a history entry.
    QVERIFY(Revizio::Tortenet(*m_k, m_terv, 1).isEmpty());
    QVERIFY(Revizio::Tortenet(*m_k, m_terv, 3).isEmpty());
}

// QTEST_MAIN creates the application object the widget tests need and runs every private slot.
QTEST_MAIN(TstTervSzerkesztes)
#include "tst_tervszerkesztes.moc"

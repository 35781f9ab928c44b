/*
 * A resizable SQL window with a QScintilla editor on one tab and a result grid over
 * SqlEredmenyModell on the other. Ten actions drive it, placed in the menu bar, the toolbar and
 * two context menus. futtat passes the selection or the whole text to SzabadSql::Futtat and shows
 * the grid when the statement was a query. megnyit and ment load and save the text through
 * SzabadSql's file helpers and remember the file in FajlNev. exportal writes the open result as
 * CSV. Export is enabled only while Qry is open, which is rechecked on every model reset. done
 * closes Qry however the dialog ends.
 */
#include "app/lekerdezes/tfrm_sql.h"

#include "app/lekerdezes/szabadsql.h"
#include "app/lekerdezes/szovegexport.h"
#include "common/ablakakciok.h"
#include "common/fajlparbeszed.h"
#include "common/ikonok.h"
#include "common/seged.h"
#include "data/kapcsolat.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexersql.h>
#include <Qsci/qsciscintilla.h>

namespace {

// The editor: SQL colouring in Courier New 10, line numbers of three
// digits, the current line on pale blue, the selection on grey.
void SzerkesztoBeallit(QsciScintilla* e) {
    const QFont betu(QStringLiteral("Courier New"), 10);
    // The lexer is a child of the editor and is deleted with it.
    auto* lexer = new QsciLexerSQL(e);
    lexer->setDefaultFont(betu);
    lexer->setFont(betu);
    QFont felkover = betu;
    felkover.setBold(true);
    lexer->setFont(felkover, QsciLexerSQL::Keyword);
    lexer->setColor(QColor(0, 0, 128), QsciLexerSQL::Keyword);
    // All five comment styles get the same green.
    for (int stilus : {QsciLexerSQL::Comment, QsciLexerSQL::CommentLine, QsciLexerSQL::CommentDoc,
                       QsciLexerSQL::CommentLineHash, QsciLexerSQL::PlusComment})
        lexer->setColor(QColor(0, 128, 0), stilus);
    lexer->setColor(QColor(0, 0, 255), QsciLexerSQL::Number);
    lexer->setColor(QColor(255, 0, 0), QsciLexerSQL::SingleQuotedString);
    lexer->setColor(QColor(255, 0, 0), QsciLexerSQL::DoubleQuotedString);
    e->setLexer(lexer);
    e->setUtf8(true);
    // CRLF line ends, the same separator megnyit uses when it joins the read lines.
    e->setEolMode(QsciScintilla::EolWindows);
    e->setMarginType(0, QsciScintilla::NumberMargin);
    e->setMarginsFont(betu);
    // Margin 0 is wide enough for three digits; margin 1 is hidden with width 0.
    e->setMarginWidth(0, QStringLiteral("000"));
    e->setMarginLineNumbers(0, true);
    e->setMarginWidth(1, 0);
    // The horizontal scroll bar only for lines wider than the editor.
    e->setScrollWidth(1);
    e->setScrollWidthTracking(true);
    e->setCaretLineVisible(true);
    e->setCaretLineBackgroundColor(QColor(225, 240, 255));
    e->setSelectionBackgroundColor(QColor(128, 128, 128));
    e->setSelectionForegroundColor(Qt::white);
}

// The editor leaves the window's shortcuts to the window.
void BillentyuElenged(QsciScintilla* e, const QList<QAction*>& akciok) {
    for (QAction* a : akciok)
        for (const QKeySequence& b : a->shortcuts()) {
            // Only the first key of each sequence is looked at; for these single-chord shortcuts
            // that is the whole shortcut.
            const int kod = b[0].toCombined();
            // boundTo finds the standard command bound to this key as either its main or its
            // alternate key; none means the editor does not use the key.
            QsciCommand* parancs = e->standardCommands()->boundTo(kod);
            if (!parancs)
                continue;
            // Only the matching binding is cleared. Ctrl+A, for example, no longer selects in the
            // editor by itself and reaches aMindet instead.
            if (parancs->key() == kod)
                parancs->setKey(0);
            else
                parancs->setAlternateKey(0);
        }
}

} // namespace

Tfrm_SQL::Tfrm_SQL(Kapcsolat& k, QWidget* szulo) : QDialog(szulo), m_k(k) {
    setObjectName(QStringLiteral("frm_SQL"));
    setWindowTitle(QStringLiteral("SQL lekérdezés"));
    setSizeGripEnabled(true);
    resize(585, 405);

    // One row per action: the member to fill, object name, caption, shortcut and icon.
    const struct {
        QAction** cel;
        const char* nev;
        const char* felirat;
        QKeySequence billentyu;
        const char* ikon;
    } leirasok[] = {
        {&aUj, "aUj", "Új SQL", QKeySequence(Qt::CTRL | Qt::Key_N), Ikon::Dokumentum},
        {&aMegnyit, "aMegnyit", "SQL megnyitása", QKeySequence(Qt::CTRL | Qt::Key_O), Ikon::Mappa},
        {&aMent, "aMent", "SQL mentése", QKeySequence(Qt::CTRL | Qt::Key_S), Ikon::Floppy},
        {&aExport, "aExport", "Export", QKeySequence(Qt::CTRL | Qt::Key_E), Ikon::Export},
        {&aBezar, "aBezar", "Bezár", QKeySequence(), Ikon::PirosKereszt},
        {&aKivag, "aKivag", "Kivág", QKeySequence(Qt::CTRL | Qt::Key_X), Ikon::Ollo},
        {&aMasol, "aMasol", "Másol", QKeySequence(Qt::CTRL | Qt::Key_C), Ikon::Masol},
        {&aBeilleszt, "aBeilleszt", "Beilleszt", QKeySequence(Qt::CTRL | Qt::Key_V),
         Ikon::Beilleszt},
        {&aMindet, "aMindet", "Mindet kijelöl", QKeySequence(Qt::CTRL | Qt::Key_A), nullptr},
        {&aFuttat, "aFuttat", "SQL lekérdezés", QKeySequence(Qt::Key_F5), Ikon::Futtat},
    };
    // Keyed by object name, the names the menu and toolbar lists below refer to.
    QHash<QString, QAction*> akciok;
    for (const auto& l : leirasok) {
        QList<QKeySequence> billentyuk;
        // An empty sequence, as for aBezar, gives an action without a shortcut.
        if (!l.billentyu.isEmpty())
            billentyuk << l.billentyu;
        *l.cel = Akciok::Uj(this, l.nev, QString::fromUtf8(l.felirat), billentyuk, l.ikon);
        akciok.insert(QString::fromLatin1(l.nev), *l.cel);
    }

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Akciok::Feltolt(MainMenu1->addMenu(QStringLiteral("Fájl")),
                    {QStringLiteral("aUj"), QStringLiteral("aMegnyit"), QStringLiteral("aMent"),
                     QStringLiteral("-"), QStringLiteral("aExport"), QStringLiteral("-"),
                     QStringLiteral("aBezar")},
                    akciok);
    Akciok::Feltolt(MainMenu1->addMenu(QStringLiteral("Szerkesztés")),
                    {QStringLiteral("aKivag"), QStringLiteral("aMasol"),
                     QStringLiteral("aBeilleszt"), QStringLiteral("-"), QStringLiteral("aMindet")},
                    akciok);
    Akciok::Feltolt(MainMenu1->addMenu(QStringLiteral("SQL")), {QStringLiteral("aFuttat")}, akciok);

    ToolBar1 = Akciok::EszkozTar(this, QStringLiteral("ToolBar1"));
    Akciok::Feltolt(ToolBar1,
                    {QStringLiteral("aUj"), QStringLiteral("aMegnyit"), QStringLiteral("aMent"),
                     QStringLiteral("-"), QStringLiteral("aExport"), QStringLiteral("-"),
                     QStringLiteral("aFuttat"), QStringLiteral("-"), QStringLiteral("aKivag"),
                     QStringLiteral("aMasol"), QStringLiteral("aBeilleszt"), QStringLiteral("-"),
                     QStringLiteral("aBezar")},
                    akciok);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Akciok::Feltolt(PopupMenu1,
                    {QStringLiteral("aFuttat"), QStringLiteral("-"), QStringLiteral("aUj"),
                     QStringLiteral("aMegnyit"), QStringLiteral("aMent"), QStringLiteral("-"),
                     QStringLiteral("aKivag"), QStringLiteral("aMasol"),
                     QStringLiteral("aBeilleszt"), QStringLiteral("aMindet")},
                    akciok);
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Akciok::Feltolt(PopupMenu2,
                    {QStringLiteral("aMasol"), QStringLiteral("-"), QStringLiteral("aExport")},
                    akciok);

    Memo1 = new QsciScintilla(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    SzerkesztoBeallit(Memo1);
    // Needs the actions created above, because it reads the shortcuts of the window's actions.
    BillentyuElenged(Memo1, actions());
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Right-click in the editor opens PopupMenu1 at the clicked point in screen coordinates.
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& hely) { PopupMenu1->popup(Memo1->mapToGlobal(hely)); });

    Qry = new SqlEredmenyModell(this);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(Qry);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->setDefaultSectionSize(18);
    DBGrid1->verticalHeader()->setVisible(false);
    // Header clicks do nothing, so clicking a header neither sorts nor selects a column.
    DBGrid1->horizontalHeader()->setSectionsClickable(false);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the point in viewport coordinates, so the mapping goes through the
    // viewport.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& hely) {
        PopupMenu2->popup(DBGrid1->viewport()->mapToGlobal(hely));
    });

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(Memo1, QStringLiteral("SQL"));
    PageControl1->addTab(DBGrid1, QStringLiteral("Eredmény"));

    auto* elrendezes = new QVBoxLayout(this);
    elrendezes->setContentsMargins(0, 0, 0, 0);
    elrendezes->setSpacing(0);
    // setMenuBar keeps the menu bar above all other items of the layout.
    elrendezes->setMenuBar(MainMenu1);
    elrendezes->addWidget(ToolBar1);
    elrendezes->addWidget(PageControl1);

    // Clears the editor text only.
    connect(aUj, &QAction::triggered, this, [this] { Memo1->clear(); });
    connect(aMegnyit, &QAction::triggered, this, &Tfrm_SQL::megnyit);
    connect(aMent, &QAction::triggered, this, &Tfrm_SQL::ment);
    connect(aExport, &QAction::triggered, this, &Tfrm_SQL::exportal);
    connect(aBezar, &QAction::triggered, this, &QDialog::reject);
    // Cut, copy and paste act on the editor only while its tab is current; see szerkeszt.
    connect(aKivag, &QAction::triggered, this, [this] { szerkeszt(&QsciScintilla::cut); });
    connect(aMasol, &QAction::triggered, this, [this] { szerkeszt(&QsciScintilla::copy); });
    connect(aBeilleszt, &QAction::triggered, this, [this] { szerkeszt(&QsciScintilla::paste); });
    connect(aMindet, &QAction::triggered, this, [this] {
        if (PageControl1->currentWidget() == Memo1)
            Memo1->selectAll(true);
    });
    connect(aFuttat, &QAction::triggered, this, &Tfrm_SQL::futtat);
    // Errors the model reports while reading rows come up as SQL error boxes.
    connect(Qry, &SqlEredmenyModell::olvasasiHiba, this, &Tfrm_SQL::sqlHiba);
    // "Export" follows the result: every opening and closing resets it.
    connect(Qry, &QAbstractItemModel::modelReset, this, &Tfrm_SQL::exportAllapot);
    // Sets the initial enabled state of Export from Qry.
    exportAllapot();
}

Tfrm_SQL::~Tfrm_SQL() = default;

void Tfrm_SQL::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Each time the window is shown, typing goes straight into the editor.
    Memo1->setFocus(Qt::OtherFocusReason);
}

void Tfrm_SQL::keyPressEvent(QKeyEvent* e) {
    // Esc does not close the window: what is typed is not lost by a slip.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Tfrm_SQL::done(int eredmeny) {
    // accept and reject both end in done, so Qry is closed however the dialog ends.
    Qry->zar();
    QDialog::done(eredmeny);
}

void Tfrm_SQL::exportAllapot() {
    aExport->setEnabled(Qry->nyitva());
}

void Tfrm_SQL::sqlHiba(const QString& uzenet) {
    Seged::HibaAblak(QStringLiteral("SQL hiba:\r\n") + uzenet, this);
}

void Tfrm_SQL::futtat() {
    // The selection as the editor holds it now: the editor's own flag of a
    // selection is not cleared when typing replaces the selected text, so it
    // cannot tell whether anything is selected.
    const QString kijelolt = Memo1->selectedText();
    // Without a selection the whole text is run.
    const QString utasitas = kijelolt.isEmpty() ? Memo1->text() : kijelolt;
    try {
        Seged::HomokOra homokora;
        const SzabadSql::Futas futas = SzabadSql::Futtat(m_k, *Qry, utasitas);
        // A query shows the grid with 64-pixel columns and no message; any other statement ends
        // with the done message below.
        if (futas == SzabadSql::Futas::Lekerdezes) {
            PageControl1->setCurrentWidget(DBGrid1);
            for (int i = 0; i < Qry->columnCount(); ++i)
                DBGrid1->setColumnWidth(i, 64);
            return;
        }
    } catch (const AdatbazisHiba& h) {
        sqlHiba(h.uzenet());
        return;
    }
    Seged::UzenetAblak(QStringLiteral("SQL futtatás kész."), this);
}

void Tfrm_SQL::megnyit() {
    const QString fajl = FajlParbeszed::Megnyitas(QStringLiteral("SQL megnyitás"),
                                                  QStringLiteral("SQL állományok (*.sql)|*.sql"),
                                                  SzabadSql::Mappa(), QStringLiteral("sql"), this);
    // A cancelled dialog returns an empty name.
    if (fajl.isEmpty())
        return;
    try {
        const QStringList sorok = SzabadSql::FajlOlvas(fajl);
        // The lines are joined with CRLF, the editor's line end.
        Memo1->setText(sorok.join(QStringLiteral("\r\n")));
        // FajlNev changes only after a successful read, so a failed open keeps the previous name.
        FajlNev = fajl;
    } catch (const PelvanoHiba& h) {
        Seged::AltalanosHiba(h.uzenet(), this);
    }
}

void Tfrm_SQL::ment() {
    // Offers the last opened or saved file, or else the default folder.
    const QString fajl = FajlParbeszed::Mentes(
        QStringLiteral("SQL mentése"), QStringLiteral("SQL file-ok (*.sql)|*.sql"),
        FajlNev.isEmpty() ? SzabadSql::Mappa() : FajlNev, QStringLiteral("sql"), this);
    if (fajl.isEmpty())
        return;
    try {
        SzabadSql::FajlIras(fajl, SzabadSql::Sorok(Memo1->text()));
        // As in megnyit, the name is remembered only after a successful write.
        FajlNev = fajl;
    } catch (const PelvanoHiba& h) {
        Seged::AltalanosHiba(h.uzenet(), this);
    }
}

void Tfrm_SQL::exportal() {
    // Nothing to export without an open result.
    if (!Qry->nyitva())
        return;
    const QString fajl = FajlParbeszed::Mentes(
        QStringLiteral("Export"), QStringLiteral("CSV állományok (*.csv)|*.csv"),
        m_exportNev.isEmpty() ? SzabadSql::ExportAlapNev : m_exportNev, QStringLiteral("csv"),
        this);
    if (fajl.isEmpty())
        return;
    // The chosen name is proposed again next time, even if this export then fails.
    m_exportNev = fajl;
    Seged::HomokOra homokora;
    try {
        // A database error here ends the export before any file is written.
        Qry->mindetBeolvas();
    } catch (const AdatbazisHiba& h) {
        sqlHiba(h.uzenet());
        return;
    }
    try {
        // The export reads its rows through the model's export source and uses the SzabadSql
        // separator.
        SzovegExport(*Qry->exportForras(), fajl, SzabadSql::ExportHatarolo);
    } catch (const PelvanoHiba& h) {
        Seged::AltalanosHiba(h.uzenet(), this);
    }
}

void Tfrm_SQL::szerkeszt(void (QsciScintilla::*muvelet)()) {
    // The editor operation runs only while the SQL tab is shown; on the result tab the action does
    // nothing.
    if (PageControl1->currentWidget() == Memo1)
        (Memo1->*muvelet)();
}

void ShowSQL(Kapcsolat& k, QWidget* szulo) {
    // Modal; the window is destroyed when exec returns.
    Tfrm_SQL ablak(k, szulo);
    ablak.exec();
}

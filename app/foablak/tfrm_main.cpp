/*
 * Builds the main window from the action table: menus, three toolbars, a grid of plans over a grid
 * of the current plan's lines, and five status panels. It then ties each named action to its
 * handler. Start-up must call Inditas after construction: it reads the ini file, connects, opens
 * the plan list (Qry) and the line table (TblSor), and handles login. Moving the current plan row
 * calls sorokKovetik, which refilters the lines to that plan. Filtering, sorting, searching and
 * reconnection all reread the list and then seek back to a remembered plan key. Closing saves the
 * window's place, but only after a completed start.
 */
#include "app/foablak/tfrm_main.h"

#include "app/eszkozok/archivalas.h"
#include "app/eszkozok/beallitas.h"
#include "app/eszkozok/napiarchiv.h"
#include "app/eszkozok/tfrm_beallit.h"
#include "app/eszkozok/tfrm_nevjegy.h"
#include "app/eszkozok/tfrm_readme.h"
#include "app/felhasznalo/tfrm_felhasznalo.h"
#include "app/felhasznalo/tfrm_login.h"
#include "app/foablak/ablakhely.h"
#include "app/foablak/akciok.h"
#include "app/foablak/inditas.h"
#include "app/foablak/racs.h"
#include "app/foablak/tfrm_logo.h"
#include "app/kiadas/kiadasfolyamatok.h"
#include "app/kiadas/tfrm_kiadbongeszo.h"
#include "app/kiadas/tfrm_kintlevoseg.h"
#include "app/kiadas/trptkiadott.h"
#include "app/lekerdezes/tfrm_keres.h"
#include "app/lekerdezes/tfrm_sql.h"
#include "app/terv/tervfolyamatok.h"
#include "app/terv/tervmuveletek.h"
#include "app/terv/tervriportok.h"
#include "app/torzs/tfrm_torzs.h"
#include "common/fajlparbeszed.h"
#include "common/ikonok.h"
#include "common/inifajl.h"
#include "common/keszito.h"
#include "common/pelvanoini.h"
#include "common/rendszer.h"
#include "common/seged.h"
#include "data/tablamodell.h"
#include "data/tervlista.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSqlRecord>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// A toolbar of the central area, filled from the action table: small
// pictures only, whatever the desktop's habit for toolbar buttons.
QToolBar* eszkoztar(QWidget* szulo, const Akciok::MenuSav& sav,
                    const QHash<QString, QAction*>& akciok,
                    const QHash<QString, QWidget*>& mezok = {}) {
    QToolBar* t = Akciok::EszkozTar(szulo, sav.nev);
    t->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // mezok lets the table place ready-made widgets, such as the search box, by their object name.
    Akciok::TarEpit(t, sav.elemek, akciok, mezok);
    return t;
}

// A grid's pop-up menu, filled from the action table, opening at a right
// click.
void felugro(QTableView* racs, const Akciok::MenuSav& sav, const QHash<QString, QAction*>& akciok) {
    // The menu is parented to the grid, so it lives and dies with it.
    auto* menu = new QMenu(racs);
    menu->setObjectName(sav.nev);
    Akciok::MenuEpit(menu, sav.elemek, akciok);
    // The custom policy is what makes the grid emit customContextMenuRequested, with the point in
    // viewport coordinates. This is why the point is mapped from the viewport.
    racs->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        racs, &QWidget::customContextMenuRequested, menu,
        [racs, menu](const QPoint& p) { menu->popup(racs->viewport()->mapToGlobal(p)); });
}

} // namespace

Tfrm_Main::Tfrm_Main(QWidget* szulo)
    : QMainWindow(szulo), m_db1(QString::fromLatin1(Kapcsolat::AlapNev)) {
    setObjectName(QStringLiteral("frm_Main"));
    setWindowTitle(QStringLiteral("Pelvano"));
    resize(656, 584);
    // The plan editor and the filter-by-register actions both use this chooser, so it must exist
    // before any action can fire.
    m_valaszto = TorzsValasztoAblak(m_db1, this);
    // ablakEpit must run first, because akciokBekot needs the actions, the search box and both
    // grids.
    ablakEpit();
    akciokBekot();
}

// The members go in the reverse order of their declaration (see the
// header): the daily archive is waited for, the grids' models and the lists
// go before the connection; the widgets go with the window.
Tfrm_Main::~Tfrm_Main() = default;

void Tfrm_Main::ablakEpit() {
    QFont betu(QStringLiteral("Tahoma"));
    betu.setPointSize(8);
    setFont(betu);
    m_akciok = Akciok::Letrehoz(this);
    // The check state of aSzur is the filter switch that QryNyit reads, so the action must be
    // checkable.
    m_akciok.value(QStringLiteral("aSzur"))->setCheckable(true);
    const Akciok::FoablakMenui& menuk = Akciok::Menuk();

    for (const Akciok::MenuSav& menu : menuk.menusor)
        Akciok::MenuEpit(menuBar()->addMenu(menu.nev), menu.elemek, m_akciok);

    auto* kozep = new QWidget(this);
    auto* elrendezes = new QVBoxLayout(kozep);
    elrendezes->setContentsMargins(0, 0, 0, 0);
    elrendezes->setSpacing(0);

    elrendezes->addWidget(eszkoztar(kozep, menuk.eszkoztar1, m_akciok));

    QFont panelBetu(QStringLiteral("Tahoma"));
    panelBetu.setPointSize(10);
    panelBetu.setBold(true);
    const QString panelStilus = QStringLiteral("color: palette(highlight);");

    // Title panel with the order label at its left edge.
    auto* cimPanel = new QWidget(kozep);
    cimPanel->setObjectName(QStringLiteral("Panel3Keret"));
    cimPanel->setFixedHeight(21);
    auto* cimSor = new QHBoxLayout(cimPanel);
    cimSor->setContentsMargins(0, 0, 0, 0);
    auto* lblSorrendCim = new QLabel(QStringLiteral("  sorrend: "), cimPanel);
    lblSorrendCim->setFont(QFont(QStringLiteral("Times New Roman"), 8));
    lblSorrend = new QLabel(QStringLiteral("tervszám"), cimPanel);
    lblSorrend->setObjectName(QStringLiteral("lblSorrend"));
    QFont felkover = betu;
    felkover.setBold(true);
    lblSorrend->setFont(felkover);
    lblSorrend->setMinimumWidth(90);
    Panel3 = new QLabel(cimPanel);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setAlignment(Qt::AlignCenter);
    Panel3->setFont(panelBetu);
    Panel3->setStyleSheet(panelStilus);
    cimSor->addWidget(lblSorrendCim);
    cimSor->addWidget(lblSorrend);
    cimSor->addWidget(Panel3, 1);
    // The trailing space equals the left-hand labels (the caption plus lblSorrend's 90 px
    // minimum), so Panel3's text stays centred across the whole panel.
    cimSor->addSpacing(lblSorrendCim->sizeHint().width() + 90);
    elrendezes->addWidget(cimPanel);

    Edit1 = new QLineEdit(kozep);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFixedWidth(121);
    // The filter selects the text on focus and hands window shortcuts past the box; see
    // eventFilter.
    Edit1->installEventFilter(this);
    elrendezes->addWidget(
        eszkoztar(kozep, menuk.eszkoztar2, m_akciok, {{Edit1->objectName(), Edit1}}));

    // The grids start without models; QryNyit and TblSorNyit give them models once the connection
    // is open.
    DBGrid1 = Racs::Letrehoz(kozep, QStringLiteral("DBGrid1"), Racs::TervOszlopok(),
                             Ikon::Kep(Ikon::Szuro));
    DBGrid1->setMinimumHeight(227);
    DBGrid1->horizontalHeader()->setCursor(Qt::PointingHandCursor);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    elrendezes->addWidget(DBGrid1, 1);

    auto* sorokPanel = new QLabel(QStringLiteral("Sorok"), kozep);
    sorokPanel->setObjectName(QStringLiteral("Panel2"));
    sorokPanel->setFixedHeight(21);
    sorokPanel->setAlignment(Qt::AlignCenter);
    sorokPanel->setFont(panelBetu);
    sorokPanel->setStyleSheet(panelStilus);
    elrendezes->addWidget(sorokPanel);

    elrendezes->addWidget(eszkoztar(kozep, menuk.eszkoztar3, m_akciok));

    DBGrid2 = Racs::Letrehoz(kozep, QStringLiteral("DBGrid2"), Racs::SorOszlopok(),
                             Ikon::Kep(Ikon::TervKiad));
    elrendezes->addWidget(DBGrid2, 1);
    setCentralWidget(kozep);

    felugro(DBGrid1, menuk.tervFelugro, m_akciok);
    felugro(DBGrid2, menuk.sorFelugro, m_akciok);
    // Catches plain Enter in either grid to open the editor; see eventFilter.
    DBGrid1->installEventFilter(this);
    DBGrid2->installEventFilter(this);

    // Panel roles: 0 shows list size and position, 1 shows action hints, 2 the sort order, 3 the
    // filter mark, and 4 reconnect and daily-archive messages. Only the last panel stretches.
    const int szelessegek[5] = {75, 175, 120, 50, 50};
    for (int i = 0; i < 5; ++i) {
        StatusPanel[i] = new QLabel(this);
        StatusPanel[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        StatusPanel[i]->setFrameShape(QFrame::Panel);
        StatusPanel[i]->setFrameShadow(QFrame::Sunken);
        if (i < 4)
            StatusPanel[i]->setFixedWidth(szelessegek[i]);
        else
            StatusPanel[i]->setMinimumWidth(szelessegek[i]);
        statusBar()->addWidget(StatusPanel[i], i == 4 ? 1 : 0);
    }
}

void Tfrm_Main::akciokBekot() {
    // A line's action leaves the line it stood on current (and the column).
    auto sorMuvelet = [this](auto muvelet) -> std::function<void()> {
        return [this, muvelet] {
            const int sor = AktualisSor();
            const int oszlop = qMax(1, DBGrid2->currentIndex().column());
            muvelet(sor);
            if (sor >= 0 && sor < m_sorRacs->rowCount())
                DBGrid2->setCurrentIndex(m_sorRacs->index(sor, oszlop));
        };
    };
    // The line dialog stands on the line it edited or added.
    auto sorSzerkeszt = [this](bool uj) -> std::function<void()> {
        return [this, uj] {
            // SorSzerkesztes returns the row to stand on; a negative result leaves the cursor
            // where the refiltered grid put it.
            const int sor = SorSzerkesztes(m_db1, *TblSor, AktualisSor(), uj, AktualisTerv(), this);
            if (sor >= 0 && sor < m_sorRacs->rowCount())
                DBGrid2->setCurrentIndex(
                    m_sorRacs->index(sor, qMax(1, DBGrid2->currentIndex().column())));
        };
    };
    auto kiad = [this, sorMuvelet](KiadasFajta f) {
        return sorMuvelet([this, f](int sor) { KiadasIndit(m_db1, *TblSor, sor, f, this); });
    };
    auto vissza = [this, sorMuvelet](KiadasFajta f) {
        return sorMuvelet([this, f](int sor) { Visszavetel(m_db1, *TblSor, sor, f, this); });
    };
    // The column names are string literals, so capturing the bare pointer in the returned handler
    // stays valid.
    auto szurTorzs = [this](TorzsFajta f, const char* oszlop) -> std::function<void()> {
        return [this, f, oszlop] { szurTorzsbol(f, QLatin1String(oszlop)); };
    };
    auto torzs = [this](TorzsFajta f) -> std::function<void()> {
        return [this, f] { ShowTorzs(f, m_db1, -1, false, this); };
    };
    auto kiadott = [this](char fajta, bool csakKint) -> std::function<void()> {
        return [this, fajta, csakKint] { PrintKiadott(m_db1, QLatin1Char(fajta), csakKint, this); };
    };

    // What each action does, in the order of the action table.
    const std::pair<const char*, std::function<void()>> kotesek[] = {
        {"aUj",
         [this] { QryUjranyit(TervSzerkesztes(m_db1, AktualisTerv(), true, m_valaszto, this)); }},
        {"aSzerkeszt",
         [this] { QryUjranyit(TervSzerkesztes(m_db1, AktualisTerv(), false, m_valaszto, this)); }},
        {"aTorol",
         [this] {
             if (TervTorles(m_db1, AktualisTerv(), this))
                 QryUjranyit(0);
         }},
        {"aBezar", [this] { close(); }},
        {"aUj2", sorSzerkeszt(true)},
        {"aSzerkeszt2", sorSzerkeszt(false)},
        {"aTorol2",
         [this] {
             const int sor = AktualisSor();
             // The cursor stays on the same row index, clamped to the new last row. For example,
             // deleting row 4 of 5 lands on row 3.
             if (SorTorles(m_db1, *TblSor, sor, this) && m_sorRacs->rowCount() > 0)
                 DBGrid2->setCurrentIndex(
                     m_sorRacs->index(qMin(sor, m_sorRacs->rowCount() - 1), 1));
         }},
        {"aUjRevizio", sorMuvelet([this](int sor) {
             UjRevizioAdas(m_db1, *TblSor, sor, m_beall.FelhasznaloNev, this);
         })},
        {"aTervKiad", kiad(KiadasFajta::Tervrajz)},
        {"aTervKiadOsszes",
         [this] {
             CsoportKiadas(m_db1, *TblSor, AktualisTerv(), this);
             // The walk ends on the plan's last line.
             if (m_sorRacs->rowCount() > 0)
                 DBGrid2->setCurrentIndex(m_sorRacs->index(m_sorRacs->rowCount() - 1, 1));
         }},
        {"aKiadJelol", sorMuvelet([this](int sor) { KiadJelol(m_db1, *TblSor, sor, this); })},
        {"aTervVissza", vissza(KiadasFajta::Tervrajz)},
        {"aLevKiad", kiad(KiadasFajta::Levelezes)},
        {"aLevVissza", vissza(KiadasFajta::Levelezes)},
        {"aKeres", [this] { Edit1->setFocus(Qt::ShortcutFocusReason); }},
        {"aKeresReszletes",
         [this] {
             // A plan the list does not show (the filter is on) moves nothing.
             if (const int kulcs = ShowKeres(m_db1, this))
                 TervKeres(kulcs);
         }},
        {"aSzurJelol",
         [this] {
             const int kulcs = AktualisTerv();
             const int sor = DBGrid1->currentIndex().row();
             // A plan counts as marked when its szur field is "I"; the action flips it, writing
             // "N" for marked plans and "I" otherwise.
             const bool jelolt =
                 Qry && sor >= 0 &&
                 Qry->ertek(sor, QStringLiteral("szur")).toString() == QLatin1String("I");
             SzurBeallit(QStringLiteral("terv=%1").arg(kulcs),
                         jelolt ? QStringLiteral("N") : QStringLiteral("I"));
         }},
        {"aSzur", [this] { szurValt(); }},
        {"aSzurMegszuntet", [this] { szurMegszuntet(); }},
        {"aSzurTervezo", szurTorzs(TorzsFajta::Tervezo, "tervezo")},
        {"aSzurSzakag", szurTorzs(TorzsFajta::Szakag, "szakag")},
        {"aSzurTervFajta", szurTorzs(TorzsFajta::Tervfajta, "tervfajta")},
        {"aSzurTervSzakasz", szurTorzs(TorzsFajta::Tervszakasz, "tervszakasz")},
        {"aSzurUgyfel", szurTorzs(TorzsFajta::Ugyfel, "ugyfel")},
        {"aUgyfel", torzs(TorzsFajta::Ugyfel)},
        {"aTipus", torzs(TorzsFajta::Tipus)},
        {"aTervezo", torzs(TorzsFajta::Tervezo)},
        {"aSzakag", torzs(TorzsFajta::Szakag)},
        {"aFajta", torzs(TorzsFajta::Tervfajta)},
        {"aSzakasz", torzs(TorzsFajta::Tervszakasz)},
        {"aNyomtat",
         [this] {
             if (Qry)
                 TervRiport::TrptLista(m_db1, *Qry, lblSorrend->text(), this);
         }},
        {"aNyomAdatlap",
         [this] {
             if (Qry)
                 TervRiport::TrptAdatlap(m_db1, *Qry, DBGrid1->currentIndex().row(), this);
         }},
        {"aTKiad", kiadott('T', false)},
        {"aTKiadva", kiadott('T', true)},
        {"aKiadBongTerv", [this] { ShowKiadBongeszo(m_db1, QLatin1Char('T'), this); }},
        {"aLKiad", kiadott('L', false)},
        {"aLKiadva", kiadott('L', true)},
        {"aKiadBongLevel", [this] { ShowKiadBongeszo(m_db1, QLatin1Char('L'), this); }},
        {"aKintlevoseg",
         [this] {
             // The result holds a plan key and a line number, which TetelreAll seeks in turn.
             if (const auto valasztott = ShowKintlevoseg(m_db1, m_ini.KintNapok, this))
                 TetelreAll(valasztott->first, valasztott->second);
         }},
        {"aKodVissza", sorMuvelet([this](int) { KodosVisszavetel(m_db1, *TblSor, this); })},
        {"aElavultCsere",
         sorMuvelet([this](int) { ElavultCsereIndit(m_db1, *TblSor, AktualisTerv(), this); })},
        {"aFelhasznalo", [this] { ShowFelhasznalo(m_db1, this); }},
        {"aArchival", [this] { archival(); }},
        {"aSQL", [this] { ShowSQL(m_db1, this); }},
        {"aBeallit", [this] { Beallitasok(m_db1, m_beall, this); }},
        {"aINI", [] { Indit(Seged::ProgramUtvonal(QStringLiteral("Pelvano.ini"))); }},
        {"aSugo", [] { Indit(Seged::ProgramUtvonal(QStringLiteral("Help/index.htm"))); }},
        {"aFontos", [this] { Tfrm_Readme(this).exec(); }},
        {"aLevel",
         [] {
             Indit(QStringLiteral("mailto:") + Keszito::Email +
                   QStringLiteral("?subject=Pelvano program"));
         }},
        {"aHonlap", [] { Indit(Keszito::Honlap); }},
        {"aUjdonsag", [] { Indit(Seged::ProgramUtvonal(QStringLiteral("Ujdonsag.exe"))); }},
        {"aNevjegy", [this] { Tfrm_Nevjegy(this).exec(); }},
    };
    for (const auto& [nev, fv] : kotesek) {
        QAction* a = m_akciok.value(QLatin1String(nev));
        Q_ASSERT_X(a, "Tfrm_Main::akciokBekot", nev);
        // With this window as context, each connection goes away with the window.
        connect(a, &QAction::triggered, this, fv);
    }

    connect(Edit1, &QLineEdit::textChanged, this, &Tfrm_Main::gyorsKereses);
    // A double click goes through the action, so a disabled action also blocks it.
    connect(DBGrid1, &QAbstractItemView::doubleClicked,
            m_akciok.value(QStringLiteral("aSzerkeszt")), &QAction::trigger);
    connect(DBGrid2, &QAbstractItemView::doubleClicked,
            m_akciok.value(QStringLiteral("aSzerkeszt2")), &QAction::trigger);
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int oszlop) {
        // Header clicks before the plan model exists are ignored.
        if (!m_tervRacs)
            return;
        const QString mezo = m_tervRacs->mezo(oszlop);
        // The clicked column's field becomes the sort field, and its label is what the order panel
        // shows.
        Rendez(mezo, TervLista::Cimke(mezo));
    });
}

bool Tfrm_Main::Inditas() {
    try {
        // Order matters: the folders, then the ini file (which gives the data path and server),
        // then the connection, the models and login, all of which need the open connection.
        Inditas::MappakLetrehoz();
        IniBeolvas();
        try {
            // m_mappaZar takes the data folder's lock as part of connecting; a failure here ends
            // the start with the message box.
            Inditas::Kapcsolodik(m_db1, m_mappaZar, {m_beall.AdatUtvonal, m_beall.Szerver});
        } catch (const AdatbazisHiba& h) {
            Seged::HibaAblak(QStringLiteral("Adatbázis megnyitása sikertelen\r\n") + h.uzenet(),
                             this);
            return false;
        }
        // A connection to the server made again at an action: the session's
        // lock and the lists go with the old one.
        m_db1.setUjrakapcsolodott([this] { ujrakapcsolodott(); });
        // Both data sets open before login, because the login dialog and BelepesBeolvas read
        // through the same connection.
        QryNyit();
        TblSorNyit();
        BelepesBeolvas();
        if (m_beall.Belepes) {
            Tfrm_Login login(m_db1, m_beall);
            if (login.exec() != QDialog::Accepted || !login.Belepett())
                return false;
        } else {
            // Without login, the session gets a fixed administrator name with full rights.
            m_beall.FelhasznaloNev = QStringLiteral("rendszergazda");
            m_beall.Rendszergazda = true;
            m_beall.Iras = true;
        }
        // Hints of every action show in the status bar (see event()); tool
        // tips take the light peach hint colour.
        QPalette tipp = QToolTip::palette();
        tipp.setColor(QPalette::ToolTipBase, QColor(255, 218, 181));
        tipp.setColor(QPalette::ToolTipText, Qt::black);
        QToolTip::setPalette(tipp);
        // The first read of the list happens here, sorted by plan number, which also sets both
        // order labels.
        Rendez(QStringLiteral("tervszam"), QStringLiteral("Tervszám"));
        Panel3->setText(Verzio);
    } catch (const PelvanoHiba& h) {
        Seged::AltalanosHiba(h.uzenet(), this);
        return false;
    }
    // m_indult is set only after success; it gates saving the ini at close and the daily archive
    // on first show.
    m_indult = true;
    return true;
}

void Tfrm_Main::IniBeolvas() {
    IniFajl ini(IniFajlNev());
    const IniErtekek e = IniOlvas(ini);
    bool visszaallitva = false;
    // AdatMappa may fall back to the default folder and reports this through visszaallitva, so the
    // user is told.
    m_beall.AdatUtvonal = Inditas::AdatMappa(e, &visszaallitva);
    m_ini = e;
    m_beall.Szerver = e.Server;
    if (visszaallitva)
        Seged::HibaAblak(
            QStringLiteral("Nem létező adatbázis mappa, alapértelmezés visszaállítva."), this);
    m_beall.TeljesKepernyo = e.FullScreen;
    helyre(AblakHely::Ini(e));
}

void Tfrm_Main::IniMent() {
    // The current position and size are saved with the data path and full-screen flag; a failure
    // is only reported, and closing goes on.
    const QString hiba = AblakHely::Ment(m_ini.Path, m_beall.AdatUtvonal, m_beall.TeljesKepernyo,
                                         QRect(pos(), size()));
    if (!hiba.isEmpty())
        Seged::HibaAblak(hiba, this);
}

void Tfrm_Main::helyre(const QRect& hely) {
    move(hely.topLeft());
    resize(hely.size());
}

void Tfrm_Main::archival() {
    const QString mappa = Archivalas::Mappa();
    if (!QDir().mkpath(mappa)) {
        Seged::AltalanosHiba(QStringLiteral("A mappa nem hozható létre: ") + mappa, this);
        return;
    }
    const QString fajl = FajlParbeszed::Mentes(
        QStringLiteral("Adatbázis mentése"), QStringLiteral("ZIP archívumok (*.zip)|*.zip"),
        Archivalas::JavasoltFajl(), QStringLiteral("zip"), this);
    if (fajl.isEmpty())
        return;
    // The data sets go before the connection is closed for the archive, and
    // come back on the same folder (a folder chosen in the settings counts
    // only from the next start).
    DBGrid2->setModel(nullptr);
    m_sorRacs.reset();
    TblSor.reset();
    Qry->zar();
    QString hiba;
    {
        // The busy cursor lasts for this block only, until the archive is written.
        const Seged::HomokOra varj;
        hiba = Archivalas::KeszitZarva(m_db1, fajl);
    }
    if (hiba.isEmpty())
        Seged::UzenetAblak(QStringLiteral("Archív állomány kész."), this);
    else
        Seged::HibaAblak(QStringLiteral("Hiba az archiválás közben\r\n") + hiba, this);
    // TblSor is null here, so TblSorNyit builds it and its grid model anew; QryNyit only rereads
    // the kept Qry.
    TblSorNyit();
    QryNyit();
}

void Tfrm_Main::BelepesBeolvas() {
    m_beall.Belepes = Beallitas::VanBelep(m_db1);
}

void Tfrm_Main::QryNyit() {
    // The models are built once; later calls only reread.
    if (!Qry) {
        Qry = std::make_unique<TervListaModell>(m_db1);
        m_tervRacs =
            std::make_unique<RacsModell>(Qry.get(), Racs::ModellOszlopok(Racs::TervOszlopok()),
                                         [this](const QString& mezo) { return Qry->oszlop(mezo); });
        DBGrid1->setModel(m_tervRacs.get());
        // The selection model exists only after setModel, so this connection must follow it.
        connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &Tfrm_Main::sorokKovetik);
        Racs::SzelessegekMegtartasa(DBGrid1, m_tervRacs.get());
    }
    // Reading a large register in another order takes a moment.
    const Seged::HomokOra varj;
    // Reads in m_rendezOszlop order, filtered when aSzur is checked.
    Qry->nyit(m_rendezOszlop, m_akciok.value(QStringLiteral("aSzur"))->isChecked());
    if (Qry->rowCount() > 0)
        DBGrid1->setCurrentIndex(m_tervRacs->index(0, 1));
    // Called directly because setCurrentIndex emits nothing when row 0 was already current, and
    // the lines and status still need refreshing.
    sorokKovetik();
}

void Tfrm_Main::QryUjranyit(int kulcs) {
    try {
        QryNyit();
    } catch (const AdatbazisHiba& h) {
        // Read again after a lost connection was made again, the list
        // returns to this plan.
        if (kulcs != 0)
            m_visszaTerv = kulcs;
        Seged::AltalanosHiba(h.uzenet(), this);
        // The lines follow the emptied list; when they cannot be read
        // either, the one box said enough.
        try {
            sorokKovetik();
        } catch (const AdatbazisHiba&) {
        }
        return;
    }
    TervKeres(kulcs);
}

bool Tfrm_Main::TervKeres(int kulcs) {
    // A key that is not in the list, or no list at all, gives -1, and the caller learns this from
    // the false result.
    const int sor = Qry ? Qry->sorKulcsa(kulcs) : -1;
    if (sor < 0)
        return false;
    DBGrid1->setCurrentIndex(m_tervRacs->index(sor, qMax(1, DBGrid1->currentIndex().column())));
    DBGrid1->scrollTo(DBGrid1->currentIndex());
    return true;
}

void Tfrm_Main::TetelreAll(int terv, int sor) {
    // A plan missing from the list is sought once more after the filter is switched off, or,
    // without a filter, after a full reread. If it is still missing, the filter and the previous
    // plan are put back.
    if (!TervKeres(terv)) {
        // Hidden by the filter, or added since the list was read.
        QAction* szur = m_akciok.value(QStringLiteral("aSzur"));
        const bool szurt = szur->isChecked();
        const int elotte = AktualisTerv();
        // Triggering the checkable aSzur flips its check and runs szurValt, which rereads
        // unfiltered.
        if (szurt)
            szur->trigger();
        else
            QryUjranyit(elotte);
        if (!TervKeres(terv)) {
            if (szurt) {
                szur->trigger();
                TervKeres(elotte);
            }
            Seged::UzenetAblak(QStringLiteral("A tétel terve már nincs a nyilvántartásban."), this);
            return;
        }
    }
    // The plan's lines as they are now (the plan may have been current).
    sorokKovetik();
    // The line is matched on its sor field, not its grid row, because rows shift as lines come and
    // go.
    for (int r = 0; TblSor && r < TblSor->rowCount(); ++r)
        if (TblSor->ertek(r, QStringLiteral("sor")).toInt() == sor) {
            DBGrid2->setCurrentIndex(m_sorRacs->index(r, 1));
            return;
        }
    Seged::UzenetAblak(QStringLiteral("A tétel sora már nincs a terv sorai között."), this);
}

void Tfrm_Main::TblSorNyit() {
    if (!TblSor) {
        TblSor = std::make_unique<TablaModell>(m_db1, QStringLiteral("terv_sor.DB"));
        m_sorRacs = std::make_unique<RacsModell>(
            TblSor.get(), Racs::ModellOszlopok(Racs::SorOszlopok()),
            [this](const QString& mezo) { return TblSor->record().indexOf(mezo); });
        DBGrid2->setModel(m_sorRacs.get());
        Racs::SzelessegekMegtartasa(DBGrid2, m_sorRacs.get());
        // After each reread of the lines, the cursor starts on the first row at column 1.
        connect(m_sorRacs.get(), &QAbstractItemModel::modelReset, this, [this] {
            if (m_sorRacs->rowCount() > 0)
                DBGrid2->setCurrentIndex(m_sorRacs->index(0, 1));
        });
    }
    sorokKovetik();
}

// 0 stands for "no current plan".
int Tfrm_Main::AktualisTerv() const {
    if (!Qry || !DBGrid1->currentIndex().isValid())
        return 0;
    return Qry->kulcs(DBGrid1->currentIndex().row());
}

// -1 stands for "no current line".
int Tfrm_Main::AktualisSor() const {
    if (!TblSor || !DBGrid2->currentIndex().isValid())
        return -1;
    return DBGrid2->currentIndex().row();
}

void Tfrm_Main::sorokKovetik() {
    const int db = Qry ? Qry->rowCount() : 0;
    const int hely = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() + 1 : 0;
    // For example, 120 plans with the third one current show " 120 / 3"; with no current row, the
    // position is 0.
    StatusPanel[0]->setText(QString::asprintf(" %d / %d", db, hely));
    if (!TblSor)
        return;
    // With no current plan, the filter becomes terv=0.
    TblSor->setFilter(QStringLiteral("terv=%1").arg(AktualisTerv()));
    TblSor->megnyit();
}

void Tfrm_Main::ujrakapcsolodott() {
    // The new connection takes the folder lock again in shared mode.
    m_mappaZar.zar({m_beall.AdatUtvonal, m_beall.Szerver}, AdatZar::Mod::Megosztott);
    StatusPanel[4]->setText(QStringLiteral("Újra kapcsolódott az adatbázis-szerverhez."));
    // Only one reread timer is pending at a time, however many reconnects happen.
    if (m_ujraolvas)
        return;
    // The lists are read again where they stood once the action that made
    // the connection has ended and no dialog is open over the register (a
    // dialog may be working on the current line).
    m_ujraolvas = new QTimer(this);
    m_ujraolvas->setInterval(100);
    connect(m_ujraolvas, &QTimer::timeout, this, [this] {
        // The timer retries every 100 ms while any modal dialog is open.
        if (QApplication::activeModalWidget())
            return;
        // deleteLater is used because the timer is still running this slot.
        m_ujraolvas->deleteLater();
        m_ujraolvas = nullptr;
        const int sor = AktualisSor();
        // When the list is empty, the key saved by a failed reread in QryUjranyit is used.
        const int terv = AktualisTerv() != 0 ? AktualisTerv() : m_visszaTerv;
        m_visszaTerv = 0;
        QryUjranyit(terv);
        if (sor >= 0 && sor < m_sorRacs->rowCount())
            DBGrid2->setCurrentIndex(
                m_sorRacs->index(sor, qMax(1, DBGrid2->currentIndex().column())));
    });
    m_ujraolvas->start();
}

void Tfrm_Main::Rendez(const QString& oszlop, const QString& cimke) {
    const int kulcs = AktualisTerv();
    m_rendezOszlop = oszlop;
    QryNyit();
    TervKeres(kulcs);
    lblSorrend->setText(cimke);
    StatusPanel[2]->setText(QStringLiteral("Sorrend: ") + cimke);
}

void Tfrm_Main::gyorsKereses(const QString& szoveg) {
    // Quick search does nothing when the list is sorted by date, when the text is empty, or when
    // there is no list.
    if (m_rendezOszlop == QLatin1String("datum") || szoveg.isEmpty() || !Qry)
        return;
    const int sor = Qry->keresEleje(szoveg);
    if (sor >= 0) {
        DBGrid1->setCurrentIndex(m_tervRacs->index(sor, qMax(1, DBGrid1->currentIndex().column())));
        DBGrid1->scrollTo(DBGrid1->currentIndex());
    }
}

void Tfrm_Main::SzurBeallit(const QString& feltetel, const QString& jel) {
    const int kulcs = AktualisTerv();
    // The list is closed before the marks are written, and QryUjranyit reopens it on the same plan
    // even if writing failed.
    Qry->zar();
    try {
        SzuresJelol(m_db1, feltetel, jel);
    } catch (const AdatbazisHiba& h) {
        Seged::AltalanosHiba(h.uzenet(), this);
    }
    QryUjranyit(kulcs);
}

void Tfrm_Main::szurValt() {
    QAction* a = m_akciok.value(QStringLiteral("aSzur"));
    // The check mark has already switched over when triggered by the user.
    StatusPanel[3]->setText(a->isChecked() ? QStringLiteral("Szűrve") : QString());
    try {
        QryNyit();
    } catch (const AdatbazisHiba& h) {
        Seged::AltalanosHiba(h.uzenet(), this);
    }
}

void Tfrm_Main::szurMegszuntet() {
    const int kulcs = AktualisTerv();
    Qry->zar();
    try {
        SzuresMegszuntet(m_db1);
    } catch (const AdatbazisHiba& h) {
        Seged::AltalanosHiba(h.uzenet(), this);
    }
    QryUjranyit(kulcs);
    QAction* a = m_akciok.value(QStringLiteral("aSzur"));
    // Triggering the checked aSzur unchecks it and rereads through szurValt.
    if (a->isChecked())
        a->trigger();
}

void Tfrm_Main::szurTorzsbol(TorzsFajta fajta, const QString& oszlop) {
    // The chooser returns -1 when nothing is chosen, and then the filter is left alone.
    const int kulcs = m_valaszto ? m_valaszto(fajta, -1) : -1;
    if (kulcs != -1)
        SzurBeallit(QStringLiteral("%1=%2").arg(oszlop).arg(kulcs), QStringLiteral("I"));
}

void Tfrm_Main::oszlopSzelessegek() {
    // Widths follow the window's outer frame width, so each grid is resized with every resize of
    // the window.
    const int w = frameGeometry().width();
    const QList<QPair<QTableView*, QPair<int, const QList<RacsOszlop>*>>> racsok{
        {DBGrid1, {57, &Racs::TervOszlopok()}}, {DBGrid2, {55, &Racs::SorOszlopok()}}};
    for (const auto& [racs, adat] : racsok) {
        // A grid without a model is skipped; this happens before start-up and while archiving.
        if (!racs->model())
            continue;
        const QList<int> sz = OszlopSzelessegek(w, adat.first, Racs::Szazadok(*adat.second));
        // Column 0 is fixed at 18 px, and the rest take the widths computed from the column
        // table's shares.
        racs->setColumnWidth(0, 18);
        for (int i = 0; i < sz.size(); ++i)
            racs->setColumnWidth(i + 1, sz.at(i));
    }
}

void Tfrm_Main::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    oszlopSzelessegek();
}

void Tfrm_Main::Indit(const QString& cel) {
    Rendszer::Indit(cel, Seged::ProgramMappa());
}

void Tfrm_Main::HintMutat(const QString& hint) {
    // The hint gets a two-space indent; an empty hint clears the panel.
    StatusPanel[1]->setText(hint.isEmpty() ? QString() : QStringLiteral("  ") + hint);
}

bool Tfrm_Main::event(QEvent* e) {
    if (e->type() == QEvent::StatusTip) {
        HintMutat(static_cast<QStatusTipEvent*>(e)->tip());
        // Consuming the event keeps the hint in panel 1 instead of the status bar's own message
        // area.
        return true;
    }
    return QMainWindow::event(e);
}

bool Tfrm_Main::eventFilter(QObject* obj, QEvent* e) {
    if (obj == Edit1 && e->type() == QEvent::FocusIn)
        QTimer::singleShot(0, Edit1, &QLineEdit::selectAll);
    // The window's shortcuts take precedence over the search box's own use
    // of a key (Shift+Insert pastes there, Ctrl+Delete deletes a word).
    if (obj == Edit1 && e->type() == QEvent::ShortcutOverride) {
        const auto* ke = static_cast<QKeyEvent*>(e);
        const QKeySequence billentyu(ke->keyCombination());
        for (const QAction* a : std::as_const(m_akciok))
            if (!a->shortcut().isEmpty() && a->shortcut() == billentyu) {
                // Ignoring a ShortcutOverride lets the key go on as a shortcut, so the window's
                // action fires instead of the box editing.
                e->ignore();
                return true;
            }
    }
    if ((obj == DBGrid1 || obj == DBGrid2) && e->type() == QEvent::KeyPress) {
        const auto* ke = static_cast<QKeyEvent*>(e);
        if ((ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) &&
            ke->modifiers() == Qt::NoModifier) {
            m_akciok
                .value(obj == DBGrid1 ? QStringLiteral("aSzerkeszt")
                                      : QStringLiteral("aSzerkeszt2"))
                ->trigger();
            // Plain Enter opens the editor and is consumed, so the grid does not also move to the
            // next row.
            return true;
        }
    }
    return QMainWindow::eventFilter(obj, e);
}

void Tfrm_Main::showEvent(QShowEvent* e) {
    // The splash, the focus and the full-screen placement happen on the first show only.
    if (!m_megjelent) {
        m_megjelent = true;
        // The splash closes itself after its seconds; a main window that
        // goes before that (the program ending) takes it along.
        auto* logo = new Tfrm_Logo();
        // The splash has no parent, so it is deleted explicitly. If it has already closed and
        // deleted itself, this connection is gone with it.
        connect(this, &QObject::destroyed, logo, [logo] { delete logo; });
        logo->show();
        DBGrid1->setFocus();
        if (m_beall.TeljesKepernyo) {
            const QScreen* kepernyo = screen() ? screen() : QGuiApplication::primaryScreen();
            // Full-screen placement uses the available area of the screen the window is on, or the
            // primary screen.
            helyre(AblakHely::TeljesKepernyo(kepernyo->availableGeometry()));
        }
    }
    QMainWindow::showEvent(e);
    oszlopSzelessegek();
    // std::exchange lets the daily archive start once per run. The zero delay lets the window
    // finish showing first.
    if (m_indult && !std::exchange(m_napiArchivNezve, true))
        QTimer::singleShot(0, this, &Tfrm_Main::napiArchiv);
}

void Tfrm_Main::napiArchiv() {
    m_napiArchiv = NapiArchiv::Indit(m_ini, {m_beall.AdatUtvonal, m_beall.Szerver},
                                     Archivalas::Mappa(), QDate::currentDate());
    // A null result means no archive is started this time.
    if (!m_napiArchiv)
        return;
    connect(m_napiArchiv.get(), &NapiArchiv::Hatter::kesz, this, [this](const QString& hiba) {
        StatusPanel[4]->clear();
        if (!hiba.isEmpty())
            Seged::HibaAblak(QStringLiteral("Hiba az archiválás közben\r\n") + hiba, this);
    });
    StatusPanel[4]->setText(QStringLiteral("Napi archiválás…"));
}

bool Tfrm_Main::NapiArchivFut() const {
    // True only while a daily archive exists and is still running.
    return m_napiArchiv && m_napiArchiv->fut();
}

void Tfrm_Main::closeEvent(QCloseEvent* e) {
    // The window's place is saved only after a completed start.
    if (m_indult)
        IniMent();
    QMainWindow::closeEvent(e);
}

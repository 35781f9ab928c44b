/*
 * Builds the issue browser as a fixed-size dialog: three actions shared by the toolbar and the
 * right-click menu, a read-only single-selection grid over KiadasNaploModell, and a read-only note
 * box under it. Every signal is wired before the model is opened, so the model's reset handler
 * puts the grid on the first row and fills the note. Moving the current row refills the note from
 * that row's megjegyzes field. The filter action drives the model's setCsakKint, and printing
 * passes the model's own kind and filter to PrintKiadott, so the report matches the list.
 */
#include "app/kiadas/tfrm_kiadbongeszo.h"

#include "app/kiadas/trptkiadott.h"
#include "common/ablakakciok.h"
#include "common/ikonok.h"
#include "common/parbeszed.h"
#include "common/seged.h"
#include "data/kapcsolat.h"
#include "data/kiadasnaplo.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

Tfrm_KiadBongeszo::Tfrm_KiadBongeszo(Kapcsolat& k, QChar fajta, QWidget* szulo)
    : QDialog(szulo), m_k(k) {
    setObjectName(QStringLiteral("frm_KiadBongeszo"));
    Parbeszed::Rogzitett(this,
                         QStringLiteral("Kiadások böngésző") +
                             (fajta == QLatin1Char('T') ? QStringLiteral(": Tervek")
                                                        : QStringLiteral(": Levelezés")),
                         QSize(744, 452));

    aSzur = Akciok::Uj(this, "aSzur", QStringLiteral("Szűrés (csak kintlévő)"),
                       {QKeySequence(Qt::CTRL | Qt::Key_F3)}, Ikon::Szuro);
    // Checkable, so toggled carries the on/off state straight to the model's filter.
    aSzur->setCheckable(true);
    aNyomtat = Akciok::Uj(this, "aNyomtat", QStringLiteral("Nyomtatás"),
                          {QKeySequence(Qt::CTRL | Qt::Key_P)}, Ikon::Nyomtato);
    aBezar = Akciok::Uj(this, "aBezar", QStringLiteral("Bezár"), {QKeySequence(Qt::Key_Escape)},
                        Ikon::PirosKereszt);

    ToolBar1 = Akciok::EszkozTar(this, QStringLiteral("ToolBar1"));
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Each action goes into both the toolbar and the popup, with a separator after every one
    // except aBezar, so neither ends on a separator.
    for (QAction* a : {aSzur, aNyomtat, aBezar}) {
        ToolBar1->addAction(a);
        PopupMenu1->addAction(a);
        if (a != aBezar) {
            ToolBar1->addSeparator();
            PopupMenu1->addSeparator();
        }
    }

    Qry = new KiadasNaploModell(m_k, this);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(Qry);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->setDefaultSectionSize(18);
    DBGrid1->verticalHeader()->setVisible(false);
    DBGrid1->horizontalHeader()->setSectionsClickable(false);
    // One width per model column, in order; the loop reads them up to columnCount, so a model with
    // more than eight columns needs more entries here.
    const int szelessegek[] = {80, 30, 40, 150, 160, 78, 78, 110};
    for (int i = 0; i < Qry->columnCount(); ++i)
        DBGrid1->setColumnWidth(i, szelessegek[i]);
    // Correspondence has no revision.
    DBGrid1->setColumnHidden(int(KiadasNaploModell::Mezok().indexOf(QStringLiteral("revizio"))),
                             fajta == QLatin1Char('L'));
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the menu position in viewport coordinates, so it is mapped from the
    // viewport, not the grid, to place the menu under the pointer.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& hely) {
        PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(hely));
    });

    memMegjegyzes = new QPlainTextEdit(this);
    memMegjegyzes->setObjectName(QStringLiteral("memMegjegyzes"));
    memMegjegyzes->setReadOnly(true);
    memMegjegyzes->setFixedHeight(89);
    memMegjegyzes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* elrendezes = new QVBoxLayout(this);
    elrendezes->setContentsMargins(0, 0, 0, 0);
    elrendezes->setSpacing(0);
    elrendezes->addWidget(ToolBar1);
    elrendezes->addWidget(DBGrid1);
    elrendezes->addWidget(memMegjegyzes);

    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Tfrm_KiadBongeszo::jegyzetMutat);
    // Opened or narrowed: the first row and its note.
    connect(Qry, &QAbstractItemModel::modelReset, this, [this] {
        // An empty result leaves no current row; jegyzetMutat still runs and clears the note.
        if (Qry->rowCount() > 0)
            DBGrid1->setCurrentIndex(Qry->index(0, 0));
        jegyzetMutat();
    });
    connect(aSzur, &QAction::toggled, Qry, &KiadasNaploModell::setCsakKint);
    connect(aNyomtat, &QAction::triggered, this,
            [this] { PrintKiadott(m_k, Qry->szuro().fajta, Qry->szuro().csakKint, this); });
    connect(aBezar, &QAction::triggered, this, &QDialog::reject);
    // Read after the connections: the list stands on its first row.
    Qry->nyit(fajta);
    DBGrid1->setFocus();
}

Tfrm_KiadBongeszo::~Tfrm_KiadBongeszo() {
    // The dialog's children are deleted in the order they were made, model first, so the grid is
    // detached while the model still exists.
    DBGrid1->setModel(nullptr);
}

void Tfrm_KiadBongeszo::jegyzetMutat() {
    // With no current row this is -1 and the note is emptied.
    const int sor = DBGrid1->currentIndex().row();
    memMegjegyzes->setPlainText(sor >= 0 ? Qry->ertek(sor, QStringLiteral("megjegyzes")).toString()
                                         : QString());
}

void ShowKiadBongeszo(Kapcsolat& k, QChar fajta, QWidget* szulo) {
    // The dialog is built inside the scope so the hourglass covers only the log reading in the
    // constructor and is gone before exec hands control to the user; a read error leaves the scope
    // with the cursor restored.
    std::unique_ptr<Tfrm_KiadBongeszo> d;
    {
        // Reading a large log takes a moment.
        const Seged::HomokOra varj;
        d = std::make_unique<Tfrm_KiadBongeszo>(k, fajta, szulo);
    }
    d->exec();
}

/*
 * A two-tab search dialog over a Kapcsolat. The first tab takes a search text and a revision,
 * which Keres::Sql turns into a query. keres loads the hits into m_eredmeny, shows only the
 * Tervszam and Cim columns in the read-only grid, and moves to the result tab only when rows came
 * back. megvan stores the Terv value of the current row in m_valasztott and accepts. ShowKeres
 * returns that value, or 0 when the dialog was closed.
 */
#include "app/lekerdezes/tfrm_keres.h"

#include "app/lekerdezes/keres.h"
#include "common/parbeszed.h"
#include "common/seged.h"
#include "data/kapcsolat.h"
#include "data/sema/sema.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>

Tfrm_Keres::Tfrm_Keres(Kapcsolat& k, QWidget* szulo) : QDialog(szulo), m_k(k) {
    setObjectName(QStringLiteral("frm_Keres"));
    Parbeszed::Rogzitett(this, QStringLiteral("Részletes keresése"), QSize(392, 268));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(4, 4, 384, 260);

    auto* lapKeres = new QWidget;
    PageControl1->addTab(lapKeres, QStringLiteral("Keresés"));
    edtKeres = Parbeszed::Mezo(lapKeres, "edtKeres", QStringLiteral("Keresendő szöveg"),
                               QRect(12, 34, 354, 21));
    edtRevizio =
        Parbeszed::Mezo(lapKeres, "edtRevizio", QStringLiteral("&Revízió"), QRect(12, 82, 70, 21));
    // The revision may not be longer than the schema's revision width.
    edtRevizio->setMaxLength(Sema::RevizioSzelesseg);
    auto* revizioMagyaraz =
        new QLabel(QStringLiteral("a terv valamelyik sorának jelenlegi revíziója"), lapKeres);
    revizioMagyaraz->setGeometry(90, 82, 276, 21);
    // Disabled only to draw the explanation greyed.
    revizioMagyaraz->setEnabled(false);
    btnKeres = Parbeszed::Gomb(lapKeres, "btnKeres", QStringLiteral("Keres"), 210, 196);
    btnBezar = Parbeszed::Gomb(lapKeres, "btnBezar", QStringLiteral("Bezár"), 291, 196);

    auto* lapEredmeny = new QWidget;
    PageControl1->addTab(lapEredmeny, QStringLiteral("Eredmény"));
    // The model is owned by the dialog and shared by keres, megvan and the grid.
    m_eredmeny = new QSqlQueryModel(this);
    DBGrid1 = new QTableView(lapEredmeny);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGeometry(8, 8, 362, 180);
    DBGrid1->setModel(m_eredmeny);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->setVisible(false);
    DBGrid1->verticalHeader()->setDefaultSectionSize(18);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    btnMegvan = Parbeszed::Gomb(lapEredmeny, "btnMegvan", QStringLiteral("Megvan"), 210, 196);
    // Stays disabled until a search has found rows.
    btnMegvan->setEnabled(false);
    btnBezar2 = Parbeszed::Gomb(lapEredmeny, "btnBezar2", QStringLiteral("Bezár"), 291, 196);

    // Each tab has its own default button.
    const auto alapGomb = [this](int lap) {
        btnKeres->setDefault(lap == 0);
        btnMegvan->setDefault(lap == 1);
    };
    // Called once for tab 0 so Keres is the default from the start; afterwards each tab change
    // moves the default.
    alapGomb(0);
    connect(PageControl1, &QTabWidget::currentChanged, this, alapGomb);
    connect(btnKeres, &QPushButton::clicked, this, &Tfrm_Keres::keres);
    connect(btnMegvan, &QPushButton::clicked, this, &Tfrm_Keres::megvan);
    // A double click on a row chooses it like Megvan does.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &Tfrm_Keres::megvan);
    connect(btnBezar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnBezar2, &QPushButton::clicked, this, &QDialog::reject);
    edtKeres->setFocus();
}

Tfrm_Keres::~Tfrm_Keres() {
    // The grid lets go of the model before the dialog's children are deleted, so the view never
    // refers to a model already gone.
    DBGrid1->setModel(nullptr);
}

void Tfrm_Keres::keres() {
    // Old results are dropped first, so a failed query leaves the grid empty.
    m_eredmeny->clear();
    // Every plan's texts are searched.
    const Seged::HomokOra varj;
    try {
        // On an AdatbazisHiba the message is shown and the tabs stay as they are.
        QSqlQuery q = m_k.sql(Keres::Sql(edtKeres->text(), edtRevizio->text()));
        m_eredmeny->setQuery(std::move(q));
    } catch (const AdatbazisHiba& h) {
        Seged::HibaAblak(h.uzenet(), this);
        return;
    }
    const QSqlRecord r = m_eredmeny->record();
    // All columns are hidden, and then only the two listed below are shown again.
    for (int i = 0; i < r.count(); ++i)
        DBGrid1->setColumnHidden(i, true);
    const QList<QPair<QString, QString>> oszlopok{
        {QStringLiteral("Tervszam"), QStringLiteral("tervszám")},
        {QStringLiteral("Cim"), QStringLiteral("tárgy")}};
    // Each listed column gets its Hungarian caption, is shown, and is moved to visual position i.
    // Tervszam is therefore first and Cim second, whatever order the query returns them in.
    for (int i = 0; i < oszlopok.size(); ++i) {
        const int o = r.indexOf(oszlopok.at(i).first);
        m_eredmeny->setHeaderData(o, Qt::Horizontal, oszlopok.at(i).second);
        DBGrid1->setColumnHidden(o, false);
        DBGrid1->horizontalHeader()->moveSection(DBGrid1->horizontalHeader()->visualIndex(o), i);
    }
    DBGrid1->setColumnWidth(r.indexOf(QStringLiteral("Tervszam")), 90);
    // With rows: Megvan is enabled, the result tab is shown, and the first row's Tervszam cell
    // becomes current. Without rows the error appears and focus goes back to the search text.
    if (m_eredmeny->rowCount() > 0) {
        btnMegvan->setEnabled(true);
        PageControl1->setCurrentIndex(1);
        DBGrid1->setCurrentIndex(m_eredmeny->index(0, r.indexOf(QStringLiteral("Tervszam"))));
        DBGrid1->setFocus();
    } else {
        Seged::HibaAblak(QStringLiteral("Nincs ilyen sor, keresés sikertelen"), this);
        PageControl1->setCurrentIndex(0);
        edtKeres->setFocus();
    }
}

void Tfrm_Keres::megvan() {
    // Nothing to choose before a search has found something; after a later
    // search that found nothing the dialog closes with the empty choice.
    if (!btnMegvan->isEnabled())
        return;
    // With no current index row is -1, which gives the choice 0.
    const int sor = DBGrid1->currentIndex().row();
    // Terv is read from the record even though its column is hidden in the grid.
    m_valasztott = sor >= 0 && sor < m_eredmeny->rowCount()
                       ? m_eredmeny->record(sor).value(QStringLiteral("Terv")).toInt()
                       : 0;
    accept();
}

void Tfrm_Keres::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // On the bottom right corner of the window it was opened from, frame on
    // frame (the frame is known once the window is shown).
    if (QWidget* w = parentWidget()) {
        const QRect f = w->frameGeometry();
        const QRect sajat = frameGeometry();
        // Right and bottom frame edges are aligned. Example: parent frame left 100, width 800; own
        // width 400 gives x = 100 + 800 - 400 = 500.
        move(f.left() + f.width() - sajat.width(), f.top() + f.height() - sajat.height());
    }
}

int ShowKeres(Kapcsolat& k, QWidget* szulo) {
    Tfrm_Keres d(k, szulo);
    // A rejected dialog gives 0 whatever was selected.
    return d.exec() == QDialog::Accepted ? d.valasztott() : 0;
}

/*
 * Shows one kind of master data in a read-only grid, with a search box, a toolbar and a context
 * menu that share the same actions. Letrehoz picks the subclass for a TorzsFajta. The base
 * constructor builds everything from the TorzsLeiras description and a TorzsTabla that owns the
 * model. New and edited rows go through the matching Tfrm_TorzsSzerkeszt on the table's pending
 * row; afterwards the window drops what is pending and selects a row again. ShowTorzs runs the
 * whole cycle modally, and TorzsValasztoAblak wraps it as a pick-mode callback.
 */
#include "app/torzs/tfrm_torzs.h"

#include "common/ablakakciok.h"

#include "app/torzs/tfrm_torzs_szerkeszt.h"
#include "app/torzs/torzslogika.h"
#include "common/hiba.h"
#include "common/ikonok.h"
#include "common/parbeszed.h"
#include "common/seged.h"
#include "data/tablamodell.h"
#include "reports/tqrgridprint.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QSqlRecord>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Keeps a widget from showing a tool tip ("Elfogad" has none).
class TippNelkul : public QObject {
public:
    using QObject::QObject;

protected:
    // Returns true only for ToolTip events, swallowing them; every other event passes on.
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::ToolTip; }
};

} // namespace

// ---------------------------------------------------------------------------

TorzsKeresoMezo::TorzsKeresoMezo(QWidget* racs, QWidget* szulo) : QLineEdit(szulo), m_racs(racs) {}

void TorzsKeresoMezo::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // A mouse click places the cursor after the focus arrived: select later.
    if (e->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
    else
        selectAll();
}

// The four navigation keys go to the grid, so its current row moves while the focus stays in the
// box. Without a grid they fall through to the line edit.
void TorzsKeresoMezo::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (m_racs) {
            // A new event with the same type, key, modifiers and text is delivered synchronously
            // to the grid.
            QKeyEvent masolat(e->type(), e->key(), e->modifiers(), e->text());
            QCoreApplication::sendEvent(m_racs, &masolat);
            return;
        }
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(e);
}

// ---------------------------------------------------------------------------

std::unique_ptr<Tfrm_Torzs> Tfrm_Torzs::Letrehoz(TorzsFajta fajta, Kapcsolat& kapcsolat,
                                                 bool valaszto, QWidget* szulo) {
    switch (fajta) {
    case TorzsFajta::Ugyfel:
        return std::make_unique<Tfrm_TorzsUgyfel>(kapcsolat, valaszto, szulo);
    case TorzsFajta::Tipus:
        return std::make_unique<Tfrm_TorzsTipus>(kapcsolat, valaszto, szulo);
    case TorzsFajta::Tervezo:
        return std::make_unique<Tfrm_TorzsTervezo>(kapcsolat, valaszto, szulo);
    case TorzsFajta::Szakag:
        return std::make_unique<Tfrm_TorzsSzakag>(kapcsolat, valaszto, szulo);
    case TorzsFajta::Tervfajta:
        return std::make_unique<Tfrm_TorzsTervfajta>(kapcsolat, valaszto, szulo);
    case TorzsFajta::Tervszakasz:
        return std::make_unique<Tfrm_TorzsTervszakasz>(kapcsolat, valaszto, szulo);
    }
    // Reached only when fajta holds a value outside the six handled cases.
    throw PelvanoHiba(QStringLiteral("Ismeretlen törzsadat"));
}

Tfrm_Torzs::Tfrm_Torzs(TorzsFajta fajta, Kapcsolat& kapcsolat, bool valaszto, QWidget* szulo)
    : QDialog(szulo), m_leiras(Torzs(fajta)), m_kapcsolat(kapcsolat), m_valaszto(valaszto),
      m_tabla(std::make_unique<TorzsTabla>(kapcsolat, m_leiras)) {
    QString objektum = QString::fromLatin1(m_leiras.ablakNev);
    objektum.remove(0, 1); // Tfrm_TorzsUgyfel -> frm_TorzsUgyfel
    setObjectName(objektum);
    setWindowTitle(m_leiras.cim);

    // The grid: read-only, whole rows, the selection shown also without focus.
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(&m_tabla->modell());
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setTabKeyNavigation(false);
    DBGrid1->verticalHeader()->hide();
    // Sets each row to the font height plus 4 pixels.
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 4);
    QPalette paletta = DBGrid1->palette();
    // Copies the active highlight colours into the inactive group of the palette.
    for (const auto szerep : {QPalette::Highlight, QPalette::HighlightedText})
        paletta.setColor(QPalette::Inactive, szerep, paletta.color(QPalette::Active, szerep));
    DBGrid1->setPalette(paletta);

    TablaModell& modell = m_tabla->modell();
    const QSqlRecord rekord = modell.record();
    // Hides every column of the record first. Only the columns listed in m_leiras.racs are then
    // shown, with their caption and width.
    for (int o = 0; o < rekord.count(); ++o)
        DBGrid1->setColumnHidden(o, true);
    QHeaderView* fejlec = DBGrid1->horizontalHeader();
    for (int i = 0; i < m_leiras.racs.size(); ++i) {
        const TorzsOszlop& oszlop = m_leiras.racs.at(i);
        const int o = rekord.indexOf(oszlop.oszlop);
        modell.setHeaderData(o, Qt::Horizontal, oszlop.cim);
        DBGrid1->setColumnHidden(o, false);
        // Moves the column to visual position i, so the grid follows the order of the description,
        // not the order of the query.
        fejlec->moveSection(fejlec->visualIndex(o), i);
        DBGrid1->setColumnWidth(o, oszlop.szelesseg);
    }

    // Actions, in toolbar order.
    aUj = akcio("aUj", QStringLiteral("Új sor"), {QKeySequence(Qt::Key_Insert)}, Ikon::DokPlusz);
    aSzerkeszt =
        akcio("aSzerkeszt", QStringLiteral("Szerkeszt"), {QKeySequence(Qt::Key_F2)}, Ikon::DokFel);
    aTorol = akcio("aTorol", QStringLiteral("Sor törlése"),
                   {QKeySequence(Qt::CTRL | Qt::Key_Delete)}, Ikon::DokMinusz);
    // The print action exists only when the description asks for it. Otherwise aNyomtat stays
    // nullptr, which the later null checks rely on.
    if (m_leiras.nyomtat)
        aNyomtat = akcio("aNyomtat", QStringLiteral("Nyomtat"),
                         {QKeySequence(Qt::CTRL | Qt::Key_P)}, Ikon::Nyomtato);
    // Return and Enter accept. The action is enabled and visible only in pick mode, and both its
    // tips are emptied.
    aElfogad = akcio("aElfogad", QStringLiteral("Elfogad"),
                     {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}, Ikon::Elfogad);
    aElfogad->setToolTip(QString());
    aElfogad->setStatusTip(QString());
    aElfogad->setEnabled(m_valaszto);
    aElfogad->setVisible(m_valaszto);
    aBezar = akcio("aBezar", QStringLiteral("Bezár"), {QKeySequence(Qt::Key_Escape)},
                   Ikon::PirosKereszt);

    ToolBar1 = Akciok::EszkozTar(this, QStringLiteral("ToolBar1"));
    edtKeres = new TorzsKeresoMezo(DBGrid1, ToolBar1);
    edtKeres->setObjectName(QStringLiteral("edtKeres"));
    edtKeres->setFixedWidth(121);
    ToolBar1->addWidget(edtKeres);
    ToolBar1->addSeparator();
    // A null aNyomtat is skipped here.
    for (QAction* a : {aUj, aSzerkeszt, aTorol, aNyomtat, aElfogad, aBezar})
        if (a)
            ToolBar1->addAction(a);
    // The filter is parented to the button, so it is deleted with it.
    if (QWidget* gomb = ToolBar1->widgetForAction(aElfogad))
        gomb->installEventFilter(new TippNelkul(gomb));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addActions({aUj, aSzerkeszt, aTorol});
    PopupMenu1->addSeparator();
    if (aNyomtat) {
        PopupMenu1->addAction(aNyomtat);
        PopupMenu1->addSeparator();
    }
    PopupMenu1->addActions({aElfogad, aBezar});
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The request position is in viewport coordinates and is mapped to the screen before the popup
    // opens.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& hely) {
        PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(hely));
    });

    auto* elrendezes = new QVBoxLayout(this);
    elrendezes->setContentsMargins(0, 0, 0, 0);
    elrendezes->setSpacing(0);
    elrendezes->addWidget(ToolBar1);
    elrendezes->addWidget(DBGrid1);
    resize(m_leiras.szelesseg, m_leiras.magassag);
    Parbeszed::AsztalKozepre(this);

    connect(aUj, &QAction::triggered, this, [this] { szerkeszto(true); });
    connect(aSzerkeszt, &QAction::triggered, this, [this] { szerkeszto(false); });
    connect(aTorol, &QAction::triggered, this, &Tfrm_Torzs::torol);
    if (aNyomtat)
        connect(aNyomtat, &QAction::triggered, this, &Tfrm_Torzs::nyomtat);
    // The guard repeats the pick-mode check, so a trigger in browse mode does nothing.
    connect(aElfogad, &QAction::triggered, this, [this] {
        if (m_valaszto)
            accept();
    });
    connect(aBezar, &QAction::triggered, this, &QDialog::reject);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &Tfrm_Torzs::ketszeres);
    // Searches again on every change of the text.
    connect(edtKeres, &QLineEdit::textChanged, this, &Tfrm_Torzs::kereses);

    // Starts on the first row, or on no row when the table is empty.
    setAktualisSor(m_tabla->ures() ? -1 : 0);
}

void Tfrm_Torzs::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The toolbar lays its widgets out when shown; the focus goes to the
    // search box after that.
    edtKeres->setFocus(Qt::OtherFocusReason);
}

Tfrm_Torzs::~Tfrm_Torzs() {
    // The grid lets go of the model before the table closes.
    DBGrid1->setModel(nullptr);
}

QAction* Tfrm_Torzs::akcio(const char* nev, const QString& felirat,
                           const QList<QKeySequence>& billentyuk, const char* ikon) {
    return Akciok::Uj(this, nev, felirat, billentyuk, ikon);
}

void Tfrm_Torzs::Allj(int kulcs) {
    // A negative result means the key was not found. The window then stands on the first row, or
    // on none when the table is empty.
    const int sor = m_tabla->sorKulccsal(kulcs);
    setAktualisSor(sor >= 0 ? sor : (m_tabla->ures() ? -1 : 0));
}

int Tfrm_Torzs::AktualisSor() const {
    const QModelIndex i = DBGrid1->currentIndex();
    // Gives -1 when the grid has no current index.
    return i.isValid() ? i.row() : -1;
}

int Tfrm_Torzs::AktualisKulcs() const {
    // With no current row the table is asked for the key of row -1.
    return m_tabla->kulcs(AktualisSor());
}

void Tfrm_Torzs::setAktualisSor(int sor) {
    // An out-of-range row, including -1, clears both the current index and the selection.
    if (sor < 0 || sor >= m_tabla->sorok()) {
        DBGrid1->setCurrentIndex(QModelIndex());
        DBGrid1->clearSelection();
        return;
    }
    // The current cell is placed in the name column of the row, and the view scrolls to it.
    const int oszlop = m_tabla->modell().record().indexOf(m_leiras.nevOszlop);
    const QModelIndex i = m_tabla->modell().index(sor, oszlop);
    DBGrid1->setCurrentIndex(i);
    DBGrid1->selectRow(sor);
    DBGrid1->scrollTo(i);
}

void Tfrm_Torzs::kereses(const QString& szoveg) {
    // A miss, a negative row, leaves the current row as it was.
    const int sor = m_tabla->keres(szoveg);
    if (sor >= 0)
        setAktualisSor(sor);
}

void Tfrm_Torzs::szerkeszto(bool uj) {
    // The row is remembered so it can be restored if nothing is saved. uj() or szerkeszt() gives
    // the pending row the dialog will edit.
    const int elozo = AktualisSor();
    const int sor = uj ? m_tabla->uj() : m_tabla->szerkeszt(elozo);
    bool mentve = false;
    {
        // The inner block destroys the dialog before elvet() runs.
        const auto dialogus = Tfrm_TorzsSzerkeszt::Letrehoz(*m_tabla, m_kapcsolat, sor, this);
        mentve = dialogus->exec() == QDialog::Accepted;
    }
    // Whatever the dialog left pending is dropped; a saved row is not.
    m_tabla->elvet();
    // A saved row becomes current through mentettSor; otherwise the window goes back to the row
    // stood on before.
    setAktualisSor(mentve ? m_tabla->mentettSor() : elozo);
}

void Tfrm_Torzs::torol() {
    // Nothing happens unless the user confirms.
    if (!Seged::KerdesAblak(QStringLiteral("Valóban töröljem a sort?"),
                            QStringLiteral("Megerősítés"), this))
        return;
    try {
        // torol gives the row to stand on next. An engine refusal is shown and the current row
        // stays as it was.
        setAktualisSor(m_tabla->torol(AktualisSor()));
    } catch (const PelvanoHiba& hiba) {
        Seged::AltalanosHiba(hiba.uzenet(), this);
    }
}

void Tfrm_Torzs::nyomtat() {
    TqrGridPrint(DBGrid1, false, QStringLiteral("Ügyfelek"), 8);
}

void Tfrm_Torzs::ketszeres() {
    // A double click goes through the actions, so the pick-mode guard of aElfogad still applies.
    if (m_valaszto)
        aElfogad->trigger();
    else
        aSzerkeszt->trigger();
}

// A creation failure is shown against szulo and gives -1 without opening a window.
int ShowTorzs(TorzsFajta fajta, Kapcsolat& kapcsolat, int kulcs, bool valaszto, QWidget* szulo) {
    std::unique_ptr<Tfrm_Torzs> ablak;
    try {
        ablak = Tfrm_Torzs::Letrehoz(fajta, kapcsolat, valaszto, szulo);
    } catch (const PelvanoHiba& hiba) {
        Seged::AltalanosHiba(hiba.uzenet(), szulo);
        return -1;
    }
    ablak->Allj(kulcs);
    const bool elfogadta = ablak->exec() == QDialog::Accepted;
    // Browse mode, or any way out but accepting, gives -1.
    if (!valaszto || !elfogadta)
        return -1;
    return ablak->AktualisKulcs();
}

TorzsValaszto TorzsValasztoAblak(Kapcsolat& kapcsolat, QWidget* szulo) {
    // kapcsolat is captured by reference and must outlive the callback. The parent is held in a
    // QPointer, so a deleted parent turns into a null parent.
    return [&kapcsolat, szulo = QPointer<QWidget>(szulo)](TorzsFajta fajta, int kulcs) {
        return ShowTorzs(fajta, kapcsolat, kulcs, true, szulo.data());
    };
}

/*
 * Builds the line dialog with fixed pixel geometry on the two pages from SzerkesztoLapokLetrehoz.
 * It holds editable text fields, issue and revision fields marked show-only, and a read-only
 * history table. A QDataWidgetMapper with manual submit binds each field to a column of row `sor`
 * of `tblSor`, and nothing reaches the model until atad() calls submit. setTortenet fills the
 * history table separately from data the caller supplies. The note box's length limit is kept by a
 * textChanged handler.
 */
#include "app/terv/tfrm_sorszerkeszt.h"

#include "app/kozos/lapok.h"
#include "app/terv/tfrm_szerkeszt.h"
#include "common/ikonok.h"
#include "common/parbeszed.h"
#include "data/tablamodell.h"

#include <QCheckBox>
#include <QDataWidgetMapper>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextCursor>

namespace {

// The top of form row `i`, with rows 24 px apart: row 0 at 8, row 7 at 176.
int sorY(int i) {
    return 8 + i * 24;
}

// Places the label at `cx` and the edit at `mx`; the label spans the gap minus 4 px (cx 8, mx 90
// gives 78 px). The buddy makes the label's mnemonic focus the edit.
QLineEdit* mezo(QWidget* lap, const char* nev, const QString& felirat, int cx, int mx, int i,
                int szelesseg) {
    auto* e = new QLineEdit(lap);
    e->setObjectName(QLatin1String(nev));
    e->setGeometry(mx, sorY(i), szelesseg, 21);
    auto* l = new QLabel(felirat, lap);
    l->setGeometry(cx, sorY(i) + 3, mx - cx - 4, 16);
    l->setBuddy(e);
    return e;
}

// Keeps the mouse and the keyboard away from a check box that only shows.
class CsakMutatSzuro : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true swallows mouse and key events, so the box cannot be toggled. Paint and every
    // other event pass through.
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return true;
        default:
            return false;
        }
    }
};

// A field shown only: not a tab stop, never written back; text boxes cream.
void csakMutat(QWidget* w) {
    w->setFocusPolicy(Qt::NoFocus);
    w->setProperty(Kotes::CsakMutat, true);
    // A line edit has a read-only mode; other widgets, here the check boxes, get the event filter
    // instead. The filter is parented to `w`, so it is deleted with it.
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setReadOnly(true);
        Parbeszed::Krem(e);
    } else {
        w->installEventFilter(new CsakMutatSzuro(w));
    }
}

// Keeps a multi-line box at `hossz` characters: what goes beyond is dropped
// from what was just typed or pasted.
void hosszKorlat(QPlainTextEdit* doboz, int hossz) {
    // Removing text here fires textChanged again; that call finds tobb <= 0 and returns. Example:
    // hossz 255 and 260 characters after a paste, with the cursor at 200, gives tobb 5 and removes
    // positions 195 .. 200.
    QObject::connect(doboz, &QPlainTextEdit::textChanged, doboz, [doboz, hossz] {
        const int tobb = int(doboz->toPlainText().size()) - hossz;
        if (tobb <= 0)
            return;
        QTextCursor c = doboz->textCursor();
        const int vege = c.position();
        c.setPosition(qMax(0, vege - tobb));
        c.setPosition(vege, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        if (doboz->toPlainText().size() > hossz) { // the cursor stood too near the start
            // Trims the remaining excess from the end instead. Example: hossz 10, 15 characters,
            // cursor at 2: the first step removes 0 .. 2, leaving 13, and this removes the last 3.
            c.movePosition(QTextCursor::End);
            c.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor,
                           int(doboz->toPlainText().size()) - hossz);
            c.removeSelectedText();
        }
        doboz->setTextCursor(c);
    });
}

} // namespace

Tfrm_SorSzerkeszt::Tfrm_SorSzerkeszt(TablaModell& tblSor, int sor, QWidget* szulo)
    : QDialog(szulo) {
    setObjectName(QStringLiteral("frm_SorSzerkeszt"));
    // Fixed size 474 x 392, the page control filling all but the bottom strip, where the buttons
    // sit at y 360.
    Parbeszed::Rogzitett(this, QStringLiteral("Sor szerkesztés"), QSize(474, 392));
    Parbeszed::AsztalKozepre(this);
    const SzerkesztoLapok lapok =
        SzerkesztoLapokLetrehoz(this, QStringLiteral("PageControl1"), QRect(4, 4, 466, 348));
    PageControl1 = lapok.lapok;
    tabReszletes = lapok.reszletes;
    tabMegjegyzes = lapok.megjegyzes;
    memMegjegyzes = lapok.jegyzet;

    QWidget* lap = tabReszletes;
    // The line number is bold and show-only, set from the row by the mapper.
    edtSor = mezo(lap, "edtSor", QStringLiteral("sor"), 8, 90, 0, 53);
    QFont felkover = edtSor->font();
    felkover.setBold(true);
    edtSor->setFont(felkover);
    edtSor->setProperty(Kotes::KetJegy, true);
    edtReszmuvelet = mezo(lap, "edtReszmuvelet", QStringLiteral("részművelet"), 8, 90, 1, 360);
    Parbeszed::KarakterKorlat(edtReszmuvelet, 100);
    edtRajzszam = mezo(lap, "edtRajzszam", QStringLiteral("rajzszám"), 8, 90, 2, 170);
    edtPausz = mezo(lap, "edtPausz", QStringLiteral("pausz"), 8, 90, 3, 170);
    edtIrata4 = mezo(lap, "edtIrata4", QStringLiteral("irat A4"), 8, 90, 4, 170);
    edtIrata5 = mezo(lap, "edtIrata5", QStringLiteral("irat A3"), 8, 90, 5, 170);
    for (QLineEdit* e : {edtRajzszam, edtPausz, edtIrata4, edtIrata5})
        Parbeszed::KarakterKorlat(e, 50);

    // The issue fields form a right-hand column starting at x 272, level with form rows 2 to 7.
    edtDatTkiad = mezo(lap, "edtDatTkiad", QStringLiteral("terv.kiad"), 272, 345, 2, 105);
    edtTkiadva = mezo(lap, "edtTkiadva", QStringLiteral("terv.kiadva"), 272, 345, 3, 105);
    chkTbent = new QCheckBox(QStringLiteral("terv bent"), lap);
    chkTbent->setObjectName(QStringLiteral("chkTbent"));
    chkTbent->setGeometry(272, sorY(4), 90, 21);
    edtDatLkiad = mezo(lap, "edtDatLkiad", QStringLiteral("lev.kiad"), 272, 345, 5, 105);
    edtLkiadva = mezo(lap, "edtLkiadva", QStringLiteral("lev.kiadva"), 272, 345, 6, 105);
    chkLbent = new QCheckBox(QStringLiteral("lev. bent"), lap);
    chkLbent->setObjectName(QStringLiteral("chkLbent"));
    chkLbent->setGeometry(272, sorY(7), 90, 21);
    for (QCheckBox* c : {chkTbent, chkLbent})
        c->setLayoutDirection(Qt::RightToLeft); // caption at the left

    // The revision: the line's current mark, its history beneath (given by
    // a new revision only, never edited here).
    edtRevizio = mezo(lap, "edtRevizio", QStringLiteral("revízió"), 8, 90, 7, 90);
    edtRevizio->setFont(felkover);
    auto* tortenetCim = new QLabel(QStringLiteral("revíziók"), lap);
    tortenetCim->setGeometry(8, sorY(8) + 4, 200, 16);
    // Starts with zero rows and four columns; setTortenet sets the rows.
    lstRevizio = new QTableWidget(0, 4, lap);
    lstRevizio->setObjectName(QStringLiteral("lstRevizio"));
    lstRevizio->setGeometry(8, sorY(8) + 22, 444, 98);
    lstRevizio->setHorizontalHeaderLabels({QStringLiteral("dátum"), QStringLiteral("revízió"),
                                           QStringLiteral("megjegyzés"),
                                           QStringLiteral("felhasználó")});
    // The history is view-only: no editing, no selection, no focus, headers not clickable.
    lstRevizio->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstRevizio->setSelectionMode(QAbstractItemView::NoSelection);
    lstRevizio->setFocusPolicy(Qt::NoFocus);
    lstRevizio->verticalHeader()->setVisible(false);
    lstRevizio->verticalHeader()->setDefaultSectionSize(18);
    lstRevizio->horizontalHeader()->setSectionsClickable(false);
    lstRevizio->horizontalHeader()->setHighlightSections(false);
    lstRevizio->setColumnWidth(0, 96);
    lstRevizio->setColumnWidth(1, 56);
    lstRevizio->setColumnWidth(2, 190);
    lstRevizio->horizontalHeader()->setStretchLastSection(true);
    tortenetCim->setBuddy(lstRevizio);

    // These fields stay out of the tab chain, and per csakMutat the mapper does not write them
    // back.
    for (QWidget* w :
         std::initializer_list<QWidget*>{edtSor, edtDatTkiad, edtTkiadva, chkTbent, edtDatLkiad,
                                         edtLkiadva, chkLbent, edtRevizio})
        csakMutat(w);
    edtDatTkiad->setProperty(Kotes::Datum, true);
    edtDatLkiad->setProperty(Kotes::Datum, true);

    // The note box is cut at MegjegyzesHossz, 255 characters.
    hosszKorlat(memMegjegyzes, MegjegyzesHossz);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(311, 360, 75, 25);
    btnMegsem = new QPushButton(QStringLiteral("Mégsem"), this);
    btnMegsem->setObjectName(QStringLiteral("btnMegsem"));
    btnMegsem->setGeometry(392, 360, 75, 25);
    for (QPushButton* b : {btnOK, btnMegsem}) {
        // Neither button is a default button, so Enter does not accept the dialog; EnterLeptet
        // handles Enter.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnMegsem, &QPushButton::clicked, this, &QDialog::reject);

    // Only editable widgets are chained; the show-only ones have NoFocus.
    const QList<QWidget*> sorrend{edtReszmuvelet, edtRajzszam,   edtPausz, edtIrata4,
                                  edtIrata5,      memMegjegyzes, btnOK,    btnMegsem};
    for (int i = 1; i < sorrend.size(); ++i)
        setTabOrder(sorrend[i - 1], sorrend[i]);
    for (QLineEdit* e : {edtReszmuvelet, edtRajzszam, edtPausz, edtIrata4, edtIrata5})
        Parbeszed::FokuszSzinez(e);

    m_mapper = new QDataWidgetMapper(this);
    // With ManualSubmit, edits stay in the widgets until atad().
    m_mapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    m_mapper->setModel(&tblSor);
    m_mapper->setItemDelegate(new MezoKotes(m_mapper));
    // Each widget is bound to the "terv_sor" column of the same name.
    const std::pair<QWidget*, const char*> kotesek[] = {{edtSor, "sor"},
                                                        {edtReszmuvelet, "reszmuvelet"},
                                                        {edtRajzszam, "rajzszam"},
                                                        {edtPausz, "pausz"},
                                                        {edtIrata4, "irata4"},
                                                        {edtIrata5, "irata5"},
                                                        {edtDatTkiad, "dat_tkiad"},
                                                        {edtTkiadva, "tkiadva"},
                                                        {chkTbent, "tbent"},
                                                        {edtDatLkiad, "dat_lkiad"},
                                                        {edtLkiadva, "lkiadva"},
                                                        {chkLbent, "lbent"},
                                                        {edtRevizio, "revizio"},
                                                        {memMegjegyzes, "megjegyzes"}};
    for (const auto& [w, oszlop] : kotesek)
        Kotes::Kot(m_mapper, w, QLatin1String(oszlop));
    // Loads row `sor` into the widgets; it comes after every Kot call so all bound widgets are
    // filled.
    m_mapper->setCurrentIndex(sor);

    // Called after every widget exists.
    Parbeszed::EnterLeptet(this);
    PageControl1->setCurrentIndex(0);
    edtReszmuvelet->setFocus();
}

void Tfrm_SorSzerkeszt::atad() {
    // Writes the bound widgets into row `sor` of `tblSor`; storing it to the database is the
    // model's business.
    m_mapper->submit();
}

void Tfrm_SorSzerkeszt::setTortenet(const QList<Revizio::Bejegyzes>& tortenet) {
    // Resets the row count to the list's size; setItem hands each item's ownership to the table.
    lstRevizio->setRowCount(int(tortenet.size()));
    for (int i = 0; i < tortenet.size(); ++i) {
        const Revizio::Bejegyzes& b = tortenet.at(i);
        // The note cell shows the simplified text (whitespace runs, line breaks included,
        // collapsed to single spaces); its tooltip carries the full note. The date uses the
        // default locale with Kotes::RovidDatumFormatum().
        const QStringList cellak{QLocale().toString(b.datum, Kotes::RovidDatumFormatum()),
                                 b.revizio, b.megjegyzes.simplified(), b.felhasznalo};
        for (int o = 0; o < cellak.size(); ++o) {
            auto* elem = new QTableWidgetItem(cellak.at(o));
            if (o == 2)
                elem->setToolTip(b.megjegyzes);
            lstRevizio->setItem(i, o, elem);
        }
    }
}

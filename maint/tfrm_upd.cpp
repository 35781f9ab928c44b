/*
 * The maintenance dialog builds a fixed layout and wires its two operation buttons to
 * m_karbantarto, passing the text of the folder box read at click time. m_karbantarto is given the
 * dialog itself as its Kijelzo. It reports progress, status, errors and messages back through the
 * private overrides at the end of this file. Inditas must run before the buttons are used, or the
 * folder box is empty and no server has been handed to m_karbantarto.
 */
#include "maint/tfrm_upd.h"

#include "common/ikonok.h"
#include "common/inifajl.h"
#include "common/parbeszed.h"
#include "common/pelvanoini.h"
#include "common/seged.h"
#include "common/termek.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

// Set when static objects are initialised and shown after "V" in the title that Inditas sets.
const QString Tfrm_Upd::Verzio = Termek::Verzio;

// Joined with newlines into memLeiras, so each empty QString becomes a blank line between the two
// instruction groups.
const QStringList Tfrm_Upd::Leiras{
    QStringLiteral("Lépések, ha új verziót kíván telepíteni:"),
    QString(),
    QStringLiteral("1. Ellenőrizze, hogy egyetlen számítógépen se fusson a Pelvano program."),
    QStringLiteral("2. Nyomja meg a verzióváltás gombot a frissítéshez."),
    QStringLiteral("3. Nyomja meg a karbantartás gombot az adatbázis hibajavításához, "
                   "optimalizálásához."),
    QString(),
    QStringLiteral("Lépések, ha adatbázisa sérült, vagy csak lassabban fut a program:"),
    QString(),
    QStringLiteral("1. Ellenőrizze, hogy egyetlen számítógépen se működjön a Pelvano program."),
    QStringLiteral("2. Nyomja meg a karbantartás gombot az adatbázis hibajavításához, "
                   "optimalizálásához."),
};

// m_karbantarto receives *this, the dialog's private Kijelzo base, so its progress calls land in
// maximum, lepes, allapot and the other overrides.
Tfrm_Upd::Tfrm_Upd(QWidget* szulo) : QDialog(szulo), m_karbantarto(*this) {
    setObjectName(QStringLiteral("frm_Upd"));
    Parbeszed::Rogzitett(this, QString(), QSize(601, 262));
    Parbeszed::AsztalKozepre(this);

    auto* ikon = new QLabel(this);
    ikon->setGeometry(8, 8, 32, 32);
    ikon->setPixmap(Ikon::Kep(Ikon::Program).pixmap(32, 32));

    auto* cimke = new QLabel(QStringLiteral("Adatbázis elérési útvonala"), this);
    cimke->setGeometry(48, 4, 250, 16);
    edtMappa = new QLineEdit(this);
    edtMappa->setObjectName(QStringLiteral("edtMappa"));
    edtMappa->setGeometry(48, 22, 296, 24);
    QFont felkover = edtMappa->font();
    felkover.setBold(true);
    edtMappa->setFont(felkover);
    cimke->setBuddy(edtMappa);

    btnKarbantartas =
        Parbeszed::Gomb(this, "btnKarbantartas", QStringLiteral("Karbantartás"), 352, 21);
    btnVerziovaltas =
        Parbeszed::Gomb(this, "btnVerziovaltas", QStringLiteral("Verzióváltás"), 434, 21);
    btnBezaras = Parbeszed::Gomb(this, "btnBezaras", QStringLiteral("Bezárás"), 516, 21);
    // The common width of 78 replaces whatever width Gomb gave, which keeps the three buttons 82
    // apart at 352, 434 and 516.
    for (QPushButton* b : {btnKarbantartas, btnVerziovaltas, btnBezaras})
        b->setFixedWidth(78);

    memLeiras = new QPlainTextEdit(this);
    memLeiras->setObjectName(QStringLiteral("memLeiras"));
    memLeiras->setGeometry(8, 52, 585, 174);
    memLeiras->setReadOnly(true);
    // NoFocus keeps the read-only instructions out of the tab chain set below.
    memLeiras->setFocusPolicy(Qt::NoFocus);
    memLeiras->setFont(QFont(QStringLiteral("Courier New"), 9));
    memLeiras->document()->setDocumentMargin(2);
    memLeiras->setPlainText(Leiras.join(QLatin1Char('\n')));

    lblAllapot = new QLabel(this);
    lblAllapot->setObjectName(QStringLiteral("lblAllapot"));
    lblAllapot->setGeometry(8, 228, 585, 14);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(8, 244, 585, 14);
    // The range starts at 1 and the value at 1, so the bar starts empty; alaphelyzet returns it to
    // this minimum and maximum() moves only the upper end.
    ProgressBar1->setRange(1, 100);
    ProgressBar1->setValue(1);
    ProgressBar1->setTextVisible(false);

    // Bezárás comes before Verzióváltás in the chain, so Verzióváltás is reached last by Tab.
    setTabOrder(edtMappa, btnKarbantartas);
    setTabOrder(btnKarbantartas, btnBezaras);
    setTabOrder(btnBezaras, btnVerziovaltas);

    // The folder text is read on each click, so a path the user edits after Inditas is the one
    // used.
    connect(btnKarbantartas, &QPushButton::clicked, this,
            [this] { m_karbantarto.karbantartas(edtMappa->text()); });
    connect(btnVerziovaltas, &QPushButton::clicked, this,
            [this] { m_karbantarto.verziovaltas(edtMappa->text()); });
    connect(btnBezaras, &QPushButton::clicked, this, &QDialog::accept);
}

// An empty data path from the ini falls back to the Data folder under the program folder.
QString Tfrm_Upd::IniMappa() {
    const QString mappa = AdatMappaUtvonal(IniOlvas(IniFajl(IniFajlNev())).Path);
    return mappa.isEmpty() ? Seged::ProgramUtvonal(QStringLiteral("Data")) : mappa;
}

QString Tfrm_Upd::IniSzerver() {
    return IniOlvas(IniFajl(IniFajlNev())).Server;
}

void Tfrm_Upd::Inditas() {
    // Shown with the platform's separators, for example backslashes on Windows.
    edtMappa->setText(QDir::toNativeSeparators(IniMappa()));
    m_karbantarto.setSzerver(IniSzerver());
    setWindowTitle(QStringLiteral("Pelvano program adatbázis karbantartás V") + Verzio);
}

void Tfrm_Upd::maximum(int ertek) {
    ProgressBar1->setMaximum(ertek);
}

void Tfrm_Upd::lepes() {
    // Clamped to the maximum: with a maximum of 100 and the value at 100, further steps leave it
    // at 100 instead of going out of range.
    ProgressBar1->setValue(qMin(ProgressBar1->value() + 1, ProgressBar1->maximum()));
}

void Tfrm_Upd::alaphelyzet() {
    ProgressBar1->setValue(ProgressBar1->minimum());
}

void Tfrm_Upd::allapot(const QString& szoveg) {
    lblAllapot->setText(szoveg);
    // repaint paints at once, unlike update, so the new status shows even while a long operation
    // keeps the event loop busy.
    lblAllapot->repaint();
}

void Tfrm_Upd::hiba(const QString& uzenet) {
    // Both boxes are parented to the dialog, so they open over it.
    Seged::HibaAblak(uzenet, this);
}

void Tfrm_Upd::uzenet(const QString& uzenet) {
    Seged::UzenetAblak(uzenet, this);
}

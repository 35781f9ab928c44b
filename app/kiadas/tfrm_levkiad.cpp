/*
 * Builds the issue dialog of one plan line. The constructor reads the line's number, sub-operation
 * and both holders once, together with the recipient and authoriser pick lists, and lapEpit builds
 * one tab per kind from that shared data. Only the tab of the kind being issued is shown and gets
 * the tab order and the first focus; the other tab is built but hidden. "Kiad" passes the chosen
 * recipient, authoriser and note to Kiadas::Kiad and keeps the returned log key, which "Nyomtat"
 * needs, so printing is enabled only after a successful issue.
 */
#include "app/kiadas/tfrm_levkiad.h"

#include "common/parbeszed.h"
#include "common/seged.h"
#include "data/kapcsolat.h"
#include "reports/trptkiadas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>

namespace {

// Top of row i of a tab: rows are 26 pixels apart starting at 10, so row 0 is at 10, row 4 at 114
// and row 6 (the note box) at 166.
int sorY(int i) {
    return 10 + i * 26;
}

// The caption sits left of the field, 3 pixels lower so its text lines up with the field's;
// setBuddy lets the caption's mnemonic move the focus to the field.
void felirat(QWidget* lap, const QString& szoveg, int i, QWidget* mezo) {
    auto* l = new QLabel(szoveg, lap);
    l->setGeometry(8, sorY(i) + 3, 84, 16);
    l->setBuddy(mezo);
}

// A read-only display field that takes no focus, so Tab and Enter pass over it; its caption goes
// in the same row.
QLineEdit* mutato(QWidget* lap, const QString& cimke, int i, int szel) {
    auto* e = new QLineEdit(lap);
    e->setGeometry(96, sorY(i), szel, 21);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    Parbeszed::Krem(e);
    felirat(lap, cimke, i, e);
    return e;
}

// A free-text pick list in row i; `hossz` is handed to Parbeszed::SzabadValaszto as it stands.
QComboBox* valaszto(QWidget* lap, const QString& cimke, int i, int szel, const QStringList& elemek,
                    int hossz) {
    QComboBox* c = Parbeszed::SzabadValaszto(lap, elemek, hossz);
    c->setGeometry(96, sorY(i), szel, 21);
    felirat(lap, cimke, i, c);
    return c;
}

} // namespace

Tfrm_LevKiad::Tfrm_LevKiad(Kapcsolat& k, int terv, int sor, KiadasFajta fajta, QWidget* szulo)
    : QDialog(szulo), m_k(k), m_terv(terv), m_sor(sor), m_fajta(fajta) {
    setObjectName(QStringLiteral("frm_LevKiad"));
    Parbeszed::Rogzitett(this, QStringLiteral("Tervrajz/Levelezés kiadás"), QSize(456, 316));
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setGeometry(4, 4, 448, 308);
    // The line and the pick lists are read once, for both tabs.
    QSqlQuery q = m_k.sql(QStringLiteral("SELECT sor, reszmuvelet, tkiadva, lkiadva FROM terv_sor "
                                         "WHERE terv=:terv AND sor=:sor"),
                          {{QStringLiteral("terv"), m_terv}, {QStringLiteral("sor"), m_sor}});
    // If the line is not found, adat stays empty and both tabs show blank fields and no holder.
    LapAdat adat;
    if (q.next()) {
        // The line number is shown as two zero-padded digits: 3 becomes "03", and 12 stays "12".
        adat.sor = QStringLiteral("%1").arg(q.value(0).toInt(), 2, 10, QLatin1Char('0'));
        adat.reszmuvelet = q.value(1).toString();
        // The holders are stored by the kind's value so that each tab can later pick its own with
        // int(fajta).
        adat.kinel[int(KiadasFajta::Tervrajz)] = q.value(2).toString();
        adat.kinel[int(KiadasFajta::Levelezes)] = q.value(3).toString();
    }
    adat.cimzettek = Kiadas::Cimzettek(m_k);
    adat.engedelyezok = Kiadas::Engedelyezok(m_k);
    // Both tabs are built although only one is shown; m_lapok is indexed by the kind's value,
    // which kiad and lap() rely on.
    for (KiadasFajta f : {KiadasFajta::Tervrajz, KiadasFajta::Levelezes})
        m_lapok[int(f)] = lapEpit(f, adat);
    // One tab at a time: the one of the kind being issued.
    const int lathato = int(fajta);
    PageControl->setCurrentIndex(lathato);
    // 1 - lathato is the other tab. This relies on the two kinds being 0 and 1 and on the tabs
    // having been added in that order.
    PageControl->setTabVisible(1 - lathato, false);
    const Lap& l = m_lapok[lathato];
    // Kiad comes before Nyomtat in the tab order although it sits to its right, so Tab from the
    // note reaches the button that is used first.
    setTabOrder(l.kinek, l.engedelyezo);
    setTabOrder(l.engedelyezo, l.megjegyzes);
    setTabOrder(l.megjegyzes, l.kiad);
    setTabOrder(l.kiad, l.nyomtat);
    setTabOrder(l.nyomtat, l.bezar);
    Parbeszed::EnterLeptet(this);
    l.kinek->setFocus();
}

Tfrm_LevKiad::Lap Tfrm_LevKiad::lapEpit(KiadasFajta fajta, const LapAdat& adat) {
    const bool terv = fajta == KiadasFajta::Tervrajz;
    Lap l;
    // The page is made without a parent; addTab gives it to PageControl, which then owns it.
    l.lap = new QWidget;
    PageControl->addTab(l.lap, terv ? QStringLiteral("Tervrajz") : QStringLiteral("Tervirat"));

    l.sor = mutato(l.lap, QStringLiteral("sor"), 0, 40);
    QFont felkover = l.sor->font();
    felkover.setBold(true);
    l.sor->setFont(felkover);
    l.reszmuvelet = mutato(l.lap, QStringLiteral("részművelet"), 1, 336);
    l.bent = new QCheckBox(terv ? QStringLiteral("terv bent") : QStringLiteral("ti. bent"), l.lap);
    l.bent->setGeometry(96, sorY(2), 120, 21);
    l.bent->setFocusPolicy(Qt::NoFocus);
    // The box ignores the mouse and takes no focus, so the clerk cannot change it; it only shows a
    // state.
    l.bent->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The line as it will be after the issue: out since today.
    l.bent->setChecked(false);
    l.kiadva = mutato(
        l.lap, terv ? QStringLiteral("terv kiadva") : QStringLiteral("tervirat kiadva"), 3, 100);
    // Today's date in the workstation's short format, shown as the issue date.
    l.kiadva->setText(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    l.sor->setText(adat.sor);
    l.reszmuvelet->setText(adat.reszmuvelet);
    l.kinek = valaszto(l.lap, QStringLiteral("kinek"), 4, 220, adat.cimzettek, Kiadas::KinelSzel);
    // Filled in with the line's current holder of this kind; the clerk may keep it or change it.
    l.kinek->setEditText(adat.kinel[int(fajta)]);
    l.engedelyezo = valaszto(l.lap, QStringLiteral("engedélyező"), 5, 336, adat.engedelyezok,
                             Kiadas::EngedelyezoSzel);
    l.megjegyzes = new QPlainTextEdit(l.lap);
    l.megjegyzes->setGeometry(96, sorY(6), 336, 80);
    l.megjegyzes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the note instead of typing a tab character, so the tab order set in the
    // constructor goes on to Kiad.
    l.megjegyzes->setTabChangesFocus(true);
    Parbeszed::FokuszSzinez(l.megjegyzes);
    felirat(l.lap, QStringLiteral("megjegyzés"), 6, l.megjegyzes);

    // "T" or "L" is appended to the object names so the two tabs' controls differ, e.g. btnKiadT
    // and btnKiadL.
    const QString jel = terv ? QStringLiteral("T") : QStringLiteral("L");
    const auto gomb = [&](const char* nev, const QString& felirat, int x) {
        return Parbeszed::Gomb(l.lap, (QLatin1String(nev) + jel).toLatin1().constData(), felirat, x,
                               248);
    };
    l.nyomtat = gomb("btnNyomtat", QStringLiteral("Nyomtat"), 194);
    l.kiad = gomb("btnKiad", QStringLiteral("Kiad"), 275);
    l.bezar = gomb("btnBezar", QStringLiteral("Bezár"), 356);
    // Printing needs the log key, and only a successful Kiad sets it.
    l.nyomtat->setEnabled(false);
    l.sor->setObjectName(QStringLiteral("edtSor") + jel);
    l.kinek->setObjectName(QStringLiteral("cbKinek") + jel);
    l.engedelyezo->setObjectName(QStringLiteral("cbEngedelyezo") + jel);
    l.megjegyzes->setObjectName(QStringLiteral("memMegjegyzes") + jel);
    // Both tabs connect to the same slots; kiad and nyomtat work on the tab of m_fajta, which is
    // the only one shown.
    connect(l.kiad, &QPushButton::clicked, this, &Tfrm_LevKiad::kiad);
    connect(l.nyomtat, &QPushButton::clicked, this, &Tfrm_LevKiad::nyomtat);
    connect(l.bezar, &QPushButton::clicked, this, &QDialog::reject);
    return l;
}

void Tfrm_LevKiad::kiad() {
    const Lap& l = m_lapok[int(m_fajta)];
    // The button is disabled before the call so a second click cannot issue twice; after success
    // it stays off.
    l.kiad->setEnabled(false);
    const KiadasAdat adat{l.kinek->currentText(), l.engedelyezo->currentText(),
                          Kiadas::Megjegyzes(l.megjegyzes->toPlainText())};
    try {
        // m_kulcs is set only when Kiad returns; on either exception it keeps its earlier value.
        m_kulcs = Kiadas::Kiad(m_k, m_terv, m_sor, m_fajta, adat);
    } catch (const KiadasElutasitva& h) {
        // Issued meanwhile elsewhere: nothing stored, nothing more to do.
        Seged::HibaAblak(h.uzenet(), this);
        // Kiad stays disabled, because this line can no longer be issued from this dialog.
        return;
    } catch (const AdatbazisHiba& h) {
        // Nothing stored; the clerk may try again.
        Seged::HibaAblak(h.uzenet(), this);
        l.kiad->setEnabled(true);
        return;
    }
    l.nyomtat->setEnabled(true);
}

void Tfrm_LevKiad::nyomtat() {
    // Without a key there is no sheet to print; the range from m_kulcs to m_kulcs prints only this
    // issue's sheet.
    if (m_kulcs > 0)
        PrintKiadas(m_k, {m_kulcs, m_kulcs}, this);
}

void ShowLevKiad(Kapcsolat& k, int terv, int sor, int page, QWidget* szulo) {
    // Any page other than 0 opens the correspondence tab.
    Tfrm_LevKiad d(k, terv, sor, page == 0 ? KiadasFajta::Tervrajz : KiadasFajta::Levelezes, szulo);
    // Modal; the dialog lives on the stack and is destroyed when exec returns.
    d.exec();
}

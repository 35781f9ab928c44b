/*
 * Builds the fixed-size "Új revízió" dialog from a Sor value. The dialog has a header naming the
 * line, the read-only current mark, an editable new mark filled with the proposal, a date preset
 * to sor.ma, a note, and a choice between this line and every line marked for issue. OK and Mégsem
 * only accept or reject. The caller reads adat() and jeloltekre() after exec, and the dialog keeps
 * no state beyond its widgets.
 */
#include "app/terv/tfrm_ujrevizio.h"

#include "app/terv/mezokotes.h"
#include "common/parbeszed.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

QString SorSzam(int sor) {
    // The width of 2 is a minimum, padded with zeros: 7 gives "07" and 123 stays "123".
    return QStringLiteral("%1").arg(sor, 2, 10, QLatin1Char('0'));
}

// A field at (120, y) with its caption at its left.
template <class T>
T* mezo(QWidget* szulo, T* m, const char* nev, const QString& felirat, int y, int szelesseg) {
    m->setObjectName(QLatin1String(nev));
    // Every field starts at x = 120 and is 21 pixels high. Its caption sits 3 pixels lower so the
    // two lines of text meet, and the caption is made the field's buddy.
    m->setGeometry(120, y, szelesseg, 21);
    auto* l = new QLabel(felirat, szulo);
    l->setGeometry(8, y + 3, 108, 16);
    l->setBuddy(m);
    return m;
}

} // namespace

Tfrm_UjRevizio::Tfrm_UjRevizio(const Sor& sor, QWidget* szulo) : QDialog(szulo) {
    setObjectName(QStringLiteral("frm_UjRevizio"));
    Parbeszed::Rogzitett(this, QStringLiteral("Új revízió"), QSize(400, 262));
    Parbeszed::AsztalKozepre(this);

    QString leiras = QStringLiteral("%1. sor: %2").arg(SorSzam(sor.sor), sor.reszmuvelet.trimmed());
    if (!sor.rajzszam.trimmed().isEmpty())
        leiras += QStringLiteral(" (rajzszám: %1)").arg(sor.rajzszam.trimmed());
    lblSor = new QLabel(this);
    lblSor->setObjectName(QStringLiteral("lblSor"));
    lblSor->setGeometry(8, 8, 384, 16);
    // The text is cut with "…" at the label's 384-pixel width; the tooltip carries it whole.
    lblSor->setText(lblSor->fontMetrics().elidedText(leiras, Qt::ElideRight, 384));
    lblSor->setToolTip(leiras);

    edtJelenlegi = mezo(this, new QLineEdit(this), "edtJelenlegi",
                        QStringLiteral("jelenlegi revízió"), 32, 80);
    edtJelenlegi->setText(sor.jelenlegi.trimmed());
    edtJelenlegi->setPlaceholderText(QStringLiteral("nincs"));
    // The field is read-only and takes no focus, so Tab never stops on it. It is left out of the
    // tab chain below.
    edtJelenlegi->setReadOnly(true);
    edtJelenlegi->setFocusPolicy(Qt::NoFocus);
    Parbeszed::Krem(edtJelenlegi);

    edtJel = mezo(this, new QLineEdit(this), "edtJel", QStringLiteral("új revízió"), 58, 80);
    // Limits the new mark to Revizio::JelSzel characters.
    Parbeszed::KarakterKorlat(edtJel, Revizio::JelSzel);
    edtJel->setText(sor.javaslat);
    QFont felkover = edtJel->font();
    felkover.setBold(true);
    edtJel->setFont(felkover);
    // Both mark fields share the bold font, so the old and new marks look alike.
    edtJelenlegi->setFont(felkover);

    dtpDatum = mezo(this, Kotes::DatumMezo(this, "dtpDatum"), "dtpDatum", QStringLiteral("dátum"),
                    84, 110);
    dtpDatum->setDate(sor.ma);

    edtMegjegyzes =
        mezo(this, new QLineEdit(this), "edtMegjegyzes", QStringLiteral("megjegyzés"), 110, 272);
    Parbeszed::KarakterKorlat(edtMegjegyzes, Revizio::MegjegyzesSzel);

    auto* csoport = new QGroupBox(QStringLiteral("Melyik sor kapja?"), this);
    csoport->setGeometry(8, 142, 384, 70);
    rbSor = new QRadioButton(QStringLiteral("ez a sor (%1.)").arg(SorSzam(sor.sor)), csoport);
    rbSor->setObjectName(QStringLiteral("rbSor"));
    rbSor->setGeometry(10, 20, 364, 20);
    rbSor->setChecked(true);
    rbJeloltek = new QRadioButton(csoport);
    rbJeloltek->setObjectName(QStringLiteral("rbJeloltek"));
    rbJeloltek->setGeometry(10, 42, 364, 20);
    rbJeloltek->setText(
        sor.jeloltek > 0
            ? QStringLiteral("a terv minden kiadásra jelölt sora (%1 sor)").arg(sor.jeloltek)
            : QStringLiteral("a terv minden kiadásra jelölt sora (nincs jelölt sor)"));
    // With no marked lines the second choice is disabled, and rbSor, checked above, stays the only
    // one.
    rbJeloltek->setEnabled(sor.jeloltek > 0);

    btnOK = Parbeszed::Gomb(this, "btnOK", QStringLiteral("OK"), 236, 228);
    btnMegsem = Parbeszed::Gomb(this, "btnMegsem", QStringLiteral("Mégsem"), 317, 228);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnMegsem, &QPushButton::clicked, this, &QDialog::reject);

    const QList<QWidget*> sorrend{edtJel,     dtpDatum, edtMegjegyzes, rbSor,
                                  rbJeloltek, btnOK,    btnMegsem};
    // Chains each widget to the next in the list: edtJel → dtpDatum → … → btnMegsem.
    for (int i = 1; i < sorrend.size(); ++i)
        setTabOrder(sorrend[i - 1], sorrend[i]);
    for (QWidget* w : std::initializer_list<QWidget*>{edtJel, dtpDatum, edtMegjegyzes})
        Parbeszed::FokuszSzinez(w);
    Parbeszed::EnterLeptet(this);
    edtJel->setFocus();
    // The proposed mark starts selected, so typing replaces it.
    edtJel->selectAll();
}

Revizio::UjRevizio Tfrm_UjRevizio::adat() const {
    // Hands back exactly what the fields hold, with no trimming. The fourth member is left
    // value-initialised.
    return {edtJel->text(), dtpDatum->date(), edtMegjegyzes->text(), {}};
}

bool Tfrm_UjRevizio::jeloltekre() const {
    // A disabled choice never counts, whatever its checked state.
    return rbJeloltek->isEnabled() && rbJeloltek->isChecked();
}

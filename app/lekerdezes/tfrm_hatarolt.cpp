/*
 * Builds and runs a dialog that exports the rows of an ExportForras as delimited text. It offers a
 * checkable list of the source's columns, two radio groups for the separator and the text quote, a
 * file name with a browse button, and Stop, Export and Close buttons above a progress bar.
 * exportIndit reads these choices into a HataroltBeallitas and lets HataroltSorok build the whole
 * content, then writes it with FajlIras. During the build a callback pumps events, advances the
 * bar and can abort. m_fut is shared by exportIndit, megallit and reject: it blocks a second start
 * and closing while an export runs, and m_megallit carries a stop request into the callback.
 */
#include "app/lekerdezes/tfrm_hatarolt.h"

#include "app/lekerdezes/szovegexport.h"
#include "common/fajlparbeszed.h"
#include "common/hiba.h"
#include "common/parbeszed.h"
#include "common/seged.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace SzovegExportFormatum;

namespace {

// A titled group of three exclusive options, the first one selected.
QGroupBox* valasztoCsoport(const QString& cim, const char* nev,
                           const QList<QPair<QString, const char*>>& opciok,
                           std::initializer_list<QRadioButton**> gombok) {
    auto* csoport = new QGroupBox(cim);
    csoport->setObjectName(QLatin1String(nev));
    auto* l = new QVBoxLayout(csoport);
    l->setContentsMargins(6, 2, 6, 2);
    l->setSpacing(0);
    // The i-th radio button created is stored through the i-th pointer of gombok, so the caller's
    // members are set once this returns; gombok needs at least as many pointers as opciok has
    // entries.
    auto cel = gombok.begin();
    for (const auto& [szoveg, objektum] : opciok) {
        auto* r = new QRadioButton(szoveg);
        r->setObjectName(QLatin1String(objektum));
        l->addWidget(r);
        **cel++ = r;
    }
    (**gombok.begin())->setChecked(true);
    return csoport;
}

} // namespace

Tfrm_Hatarolt::Tfrm_Hatarolt(ExportForras& forras, const QString& fajlNev, QWidget* szulo)
    : QDialog(szulo), m_forras(forras) {
    setObjectName(QStringLiteral("Tfrm_Hatarolt"));

    // Each column of the source gets one entry, checked at first, so an entry's row equals its
    // column index; exportIndit relies on this when it builds the column flags.
    m_oszlopok = new QListWidget;
    m_oszlopok->setObjectName(QStringLiteral("lstOszlopok"));
    for (int i = 0; i < forras.oszlopSzam(); ++i) {
        auto* elem = new QListWidgetItem(forras.nev(i), m_oszlopok);
        elem->setFlags(elem->flags() | Qt::ItemIsUserCheckable);
        elem->setCheckState(Qt::Checked);
    }
    m_oszlopok->setFixedWidth(140);

    // valasztoCsoport fills the three member pointers of each group. Semicolon and double quote
    // start selected because they come first.
    QGroupBox* hatarolo = valasztoCsoport(QStringLiteral("Határoló karakter"), "grpHatarolo",
                                          {{QStringLiteral("Pontosvessző (;)"), "rbPontosvesszo"},
                                           {QStringLiteral("Tabulátor"), "rbTabulator"},
                                           {QStringLiteral("Vessző (,)"), "rbVesszo"}},
                                          {&m_pontosvesszo, &m_tabulator, &m_vesszo});
    QGroupBox* jelolo = valasztoCsoport(QStringLiteral("Szövegjelölő"), "grpSzovegjelolo",
                                        {{QStringLiteral("Idézőjel (\")"), "rbIdezojel"},
                                         {QStringLiteral("Aposztróf (')"), "rbAposztrof"},
                                         {QStringLiteral("Semmi"), "rbSemmi"}},
                                        {&m_idezojel, &m_aposztrof, &m_semmi});

    auto* cimke = new QLabel(QStringLiteral("Filenév"));
    m_fajl = new QLineEdit(fajlNev);
    m_fajl->setObjectName(QStringLiteral("edtFilenev"));
    cimke->setBuddy(m_fajl);
    Parbeszed::FokuszSzinez(m_fajl);
    m_tallozas = new QToolButton;
    m_tallozas->setObjectName(QStringLiteral("btnTallozas"));
    m_tallozas->setText(QStringLiteral("..."));
    m_tallozas->setAutoRaise(false);

    m_megallitGomb = new QPushButton(QStringLiteral("Megállít"));
    m_megallitGomb->setObjectName(QStringLiteral("btnMegallit"));
    // Stop is only enabled while an export runs; exportIndit turns it on and off again.
    m_megallitGomb->setEnabled(false);
    m_megallitGomb->setAutoDefault(false);
    // Export is the default button, so Enter starts the export. The other two have autoDefault
    // off, so they do not take Enter over when they get focus.
    m_exportGomb = new QPushButton(QStringLiteral("Export indítás"));
    m_exportGomb->setObjectName(QStringLiteral("btnExport"));
    m_exportGomb->setDefault(true);
    m_bezar = new QPushButton(QStringLiteral("Bezár"));
    m_bezar->setObjectName(QStringLiteral("btnBezar"));
    m_bezar->setAutoDefault(false);

    m_haladas = new QProgressBar;
    m_haladas->setObjectName(QStringLiteral("pbHaladas"));
    m_haladas->setTextVisible(false);
    m_haladas->setFixedHeight(14);
    m_haladas->setValue(0);

    auto* csoportok = new QHBoxLayout;
    csoportok->addWidget(hatarolo);
    csoportok->addWidget(jelolo);
    auto* fajlSor = new QHBoxLayout;
    fajlSor->addWidget(m_fajl, 1);
    fajlSor->addWidget(m_tallozas);
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(m_megallitGomb);
    gombok->addWidget(m_exportGomb);
    gombok->addWidget(m_bezar);
    auto* jobb = new QVBoxLayout;
    jobb->setSpacing(4);
    jobb->addLayout(csoportok);
    jobb->addWidget(cimke);
    jobb->addLayout(fajlSor);
    jobb->addStretch(1);
    jobb->addLayout(gombok);
    auto* felso = new QHBoxLayout;
    felso->addWidget(m_oszlopok);
    felso->addLayout(jobb, 1);
    auto* fo = new QVBoxLayout(this);
    fo->setContentsMargins(6, 6, 6, 4);
    fo->setSpacing(4);
    fo->addLayout(felso, 1);
    fo->addWidget(m_haladas);
    Parbeszed::Rogzitett(this, QStringLiteral("Határolt szöveg export"), QSize(482, 207));
    Parbeszed::AsztalKozepre(this);

    // Tab order: file name, browse, stop, export, close.
    setTabOrder(m_fajl, m_tallozas);
    setTabOrder(m_tallozas, m_megallitGomb);
    setTabOrder(m_megallitGomb, m_exportGomb);
    setTabOrder(m_exportGomb, m_bezar);
    m_fajl->setFocus();

    connect(m_exportGomb, &QPushButton::clicked, this, &Tfrm_Hatarolt::exportIndit);
    connect(m_megallitGomb, &QPushButton::clicked, this, &Tfrm_Hatarolt::megallit);
    connect(m_bezar, &QPushButton::clicked, this, &Tfrm_Hatarolt::reject);
    connect(m_tallozas, &QToolButton::clicked, this, &Tfrm_Hatarolt::tallozas);
}

void Tfrm_Hatarolt::exportIndit() {
    // Clicks can arrive again through processEvents inside the progress callback, so a start
    // during a running export is ignored here.
    if (m_fut)
        return;
    if (m_fajl->text().isEmpty()) {
        Seged::HibaAblak(QStringLiteral("Nincs filenév megadva."), this);
        m_fajl->setFocus();
        return;
    }
    // The stop flag is cleared so that a Stop from an earlier run does not abort this one.
    m_fut = true;
    m_megallit = false;
    m_megallitGomb->setEnabled(true);

    HataroltBeallitas b;
    // Tab if chosen, else comma, else semicolon.
    b.hatarolo = m_tabulator->isChecked() ? Tabulator
                 : m_vesszo->isChecked()  ? Vesszo
                                          : Pontosvesszo;
    // The "Semmi" choice gives an empty QString, meaning no quote mark.
    b.jelolo = m_aposztrof->isChecked() ? Aposztrof : m_semmi->isChecked() ? QString() : Idezojel;
    // One flag per column, true where its list entry is checked.
    for (int i = 0; i < m_oszlopok->count(); ++i)
        b.oszlopok.append(m_oszlopok->item(i)->checkState() == Qt::Checked);

    try {
        const int sorok = m_forras.sorSzam();
        // A negative row count gives a 0..0 range.
        m_haladas->setRange(0, sorok < 0 ? 0 : sorok);
        m_haladas->setValue(0);
        // The callback lets pending events run, so the Stop click and repaints are handled during
        // the build. It returns false once Stop was pressed; otherwise it shows kesz + 1 rows done
        // (kesz 0 shows 1) and returns true.
        const QByteArray tartalom = HataroltSorok(m_forras, b, [this](int kesz) {
            QCoreApplication::processEvents();
            if (m_megallit)
                return false;
            m_haladas->setValue(kesz + 1);
            return true;
        });
        FajlIras(m_fajl->text(), tartalom);
        // The range is kept at least 0..1 before resetting to 0, because a 0..0 range makes Qt
        // draw a busy indicator instead of an empty bar.
        m_haladas->setRange(0, std::max(m_haladas->maximum(), 1));
        m_haladas->setValue(0);
        Seged::UzenetAblak(m_fajl->text() + QStringLiteral(" file export kész."), this);
    } catch (const PelvanoHiba& e) {
        Seged::HibaAblak(QStringLiteral("Hiba: ") + e.uzenet(), this);
    } catch (const std::bad_alloc&) {
        Seged::HibaAblak(QStringLiteral("Hiba: ") + QStringLiteral("Out of memory"), this);
    } catch (const std::exception& e) {
        Seged::HibaAblak(QStringLiteral("Hiba: ") + QString::fromLocal8Bit(e.what()), this);
    }
    // Reached after success or any caught error, so the dialog can be closed or the export started
    // again.
    m_fut = false;
    m_megallitGomb->setEnabled(false);
}

// Only raises the flag; the running export sees it at its next callback and returns false there.
void Tfrm_Hatarolt::megallit() {
    if (m_fut)
        m_megallit = true;
}

void Tfrm_Hatarolt::tallozas() {
    // The save dialog starts from the current file name with csv as the default extension.
    const QString f = FajlParbeszed::Mentes(
        QString(),
        QStringLiteral("CSV állományok (*.csv)|*.csv|Text állományok (*.txt)|*.txt|"
                       "Minden állomány (*.*)|*.*"),
        m_fajl->text(), QStringLiteral("csv"), this);
    // A cancelled dialog returns an empty string and keeps the field as it was.
    if (!f.isEmpty())
        m_fajl->setText(f);
}

void Tfrm_Hatarolt::reject() {
    // Closing waits until a running export has ended.
    if (m_fut)
        return;
    // The Close button and Esc both reach this override.
    QDialog::reject();
}

void ShowHatarolt(ExportForras& forras, const QString& fajlNev, QWidget* szulo) {
    // Modal; the dialog lives on the stack and is destroyed when exec returns.
    Tfrm_Hatarolt d(forras, fajlNev, szulo);
    d.exec();
}

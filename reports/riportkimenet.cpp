/*
 * Turns a Riport::Dokumentum into output. Printing and PDF writing set the device to A4 with no
 * margins and paint every page with FestLap. The preview dialog pages the report a piece at a time
 * through its own Lapozo: the constructor pages until the first page exists and then one larger
 * batch, and a zero-interval timer keeps paging for about 40 ms per tick, resizing the LapNezet
 * each time so the scroll area grows. LapNezet keeps references to the dialog's document and to
 * the Lapozo's page list, so both must outlive the view. While a test handler is set, Elonezet and
 * Nyomtat hand the report to it instead.
 */
#include "reports/riportkimenet.h"

#include "common/fajlparbeszed.h"
#include "common/seged.h"
#include "reports/tfrm_nyomvalaszt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace RiportKimenet {

namespace {
// A function-local static, made on first use; it stays an empty std::function until setTesztKezelo
// fills it, so the checks in Elonezet and Nyomtat are false by default.
Kezelo& TesztKezelo() {
    static Kezelo k;
    return k;
}

// Paints every page on a printer or PDF writer, letting the window breathe
// between pages.
void Kiir(const Riport::Dokumentum& d, QPagedPaintDevice& eszkoz, QPainter& p) {
    // Pages the whole body at once, apart from any preview's Lapozo; a body given by a record
    // source is read to its end here.
    const QList<Riport::Lap> lapok = d.tordel();
    // Device units per millimetre from the device's dpi: for example, a 600 dpi PDF writer gives
    // about 23.6 units to a millimetre.
    const double pxPerMm = eszkoz.logicalDpiX() / 25.4;
    for (int i = 0; i < lapok.size(); ++i) {
        // Beginning the painter already opens the first page, so a new page is started only
        // between pages.
        if (i > 0)
            eszkoz.newPage();
        Riport::FestLap(p, pxPerMm, d, lapok, i);
        // After every 16th page (i = 15, 31, ...) pending events run, excluding user input so that
        // no click reaches the windows in the middle of the output.
        if (i % 16 == 15)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void Beallit(QPagedPaintDevice& eszkoz) {
    eszkoz.setPageSize(QPageSize(QPageSize::A4));
    eszkoz.setPageOrientation(QPageLayout::Portrait);
    // Zero margins, together with setFullPage on printers, put the painter's origin at the paper's
    // top left corner, which is what FestLap expects; the report keeps its own margins in its
    // coordinates.
    eszkoz.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

bool PrinterreIr(const Riport::Dokumentum& d, QPrinter& printer) {
    printer.setFullPage(true);
    Beallit(printer);
    printer.setDocName(d.cim);
    QPainter p;
    if (!p.begin(&printer))
        return false;
    Kiir(d, printer, p);
    // A failed begin returns false before any painting; otherwise the result of end tells whether
    // the output was finished.
    return p.end();
}

// The pages one below the other; only the pages in sight are painted.
class LapNezet : public QWidget {
public:
    LapNezet(const Riport::Dokumentum& d, const QList<Riport::Lap>& lapok, QWidget* szulo)
        : QWidget(szulo), m_d(d), m_lapok(lapok) {
        // Starts at natural size, the screen's dots per millimetre; the preview's zoom slider
        // scales this starting value.
        setNagyitas(logicalDpiX() / 25.4);
    }
    void setNagyitas(double pxPerMm) {
        m_px = pxPerMm;
        meretez();
    }
    // The height for the pages known so far.
    void meretez() {
        // The width is the page plus a gap on each side; the height is one page and gap per page
        // plus a final gap. The page count is capped to keep the height under QWIDGETSIZE_MAX: at
        // 4 px/mm a page is 1188 px and the step is 1200, so at most 13980 pages are counted.
        setFixedSize(
            qRound(Riport::LapSzelesseg * m_px) + 2 * Hezag,
            int(qMin<qsizetype>(m_lapok.size(), (QWIDGETSIZE_MAX - Hezag) / (lapMag() + Hezag))) *
                    (lapMag() + Hezag) +
                Hezag);
        update();
    }
    double nagyitas() const { return m_px; }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.fillRect(e->rect(), QColor(128, 128, 128));
        const int h = lapMag() + Hezag;
        // Only pages that meet the dirty rectangle are painted: with a step of 1200 and a
        // rectangle top of 2500, painting starts at page (2500 - 12) / 1200 = 2.
        const int elso = qMax(0, (e->rect().top() - Hezag) / h);
        const int utolso = qMin(int(m_lapok.size()) - 1, e->rect().bottom() / h);
        const int w = qRound(Riport::LapSzelesseg * m_px);
        for (int i = elso; i <= utolso; ++i) {
            const int y = Hezag + i * h;
            p.fillRect(QRect(Hezag, y, w, lapMag()), Qt::white);
            // The translation and the clip are undone after each page so that they do not add up
            // over the pages.
            p.save();
            p.translate(Hezag, y);
            // The clip keeps anything drawn past the page edge off the gaps and the neighbouring
            // pages.
            p.setClipRect(QRect(0, 0, w, lapMag()));
            Riport::FestLap(p, m_px, m_d, m_lapok, i);
            p.restore();
        }
    }

private:
    static constexpr int Hezag = 12;
    int lapMag() const { return qRound(Riport::LapMagassag * m_px); }
    const Riport::Dokumentum& m_d;
    // A reference to the Lapozo's list, so the view sees pages as they are added without copying
    // them.
    const QList<Riport::Lap>& m_lapok;
    double m_px = 4;
};
} // namespace

void setTesztKezelo(Kezelo kezelo) {
    // Setting an empty handler turns the hook off again.
    TesztKezelo() = std::move(kezelo);
}

void Elonezet(const Riport::Dokumentum& d, QWidget* szulo) {
    if (TesztKezelo()) {
        d.torzs.size(); // the whole body read while its source is there
        TesztKezelo()(d, false);
        return;
    }
    Tfrm_Elonezet ablak(d, szulo);
    ablak.exec();
}

bool Nyomtat(const Riport::Dokumentum& d, QWidget* szulo) {
    if (TesztKezelo()) {
        // As in Elonezet, the body is made in full before the handler receives the report.
        d.torzs.size();
        TesztKezelo()(d, true);
        return true;
    }
    const QPrinterInfo alap = QPrinterInfo::defaultPrinter();
    if (alap.isNull()) {
        Seged::HibaAblak(QStringLiteral("Nincs telepített nyomtató."), szulo);
        return false;
    }
    QPrinter printer(alap, QPrinter::HighResolution);
    printer.setCopyCount(1);
    bool jo;
    {
        const Seged::HomokOra varj;
        jo = PrinterreIr(d, printer);
    }
    if (!jo)
        Seged::HibaAblak(QStringLiteral("A nyomtatás nem sikerült."), szulo);
    return jo;
}

void Valaszt(const std::function<Riport::Dokumentum()>& riport, const std::function<void()>& csv,
             QWidget* szulo) {
    // Any answer other than the three choices, such as closing the chooser, returns without
    // building the report.
    const int valasz = NyomValaszt(szulo);
    if (valasz == Tfrm_NyomValaszt::Csv) {
        csv();
        return;
    }
    if (valasz != Tfrm_NyomValaszt::NyomtatasiKep && valasz != Tfrm_NyomValaszt::Nyomtatas)
        return;
    // The lambda limits the wait object to building the document; d lives on through the preview
    // or the printing.
    const Riport::Dokumentum d = [&] {
        const Seged::HomokOra varj;
        return riport();
    }();
    if (valasz == Tfrm_NyomValaszt::NyomtatasiKep)
        Elonezet(d, szulo);
    else
        Nyomtat(d, szulo);
}

bool PdfIr(const Riport::Dokumentum& d, const QString& fajl) {
    QPdfWriter iro(fajl);
    // Kiir derives its millimetre scale from this resolution.
    iro.setResolution(600);
    iro.setTitle(d.cim);
    iro.setCreator(QStringLiteral("Pelvano"));
    Beallit(iro);
    QPainter p;
    if (!p.begin(&iro))
        return false;
    Kiir(d, iro, p);
    return p.end();
}

} // namespace RiportKimenet

// m_d is declared before m_lapozo, so the reference is bound before the Lapozo is made from the
// document.
Tfrm_Elonezet::Tfrm_Elonezet(const Riport::Dokumentum& d, QWidget* szulo)
    : QDialog(szulo), m_d(d), m_lapozo(d) {
    setWindowTitle(QStringLiteral("Nyomtatási kép - ") + d.cim);
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    auto* gNyomtat = new QPushButton(QStringLiteral("Nyomtatás"), this);
    gNyomtat->setObjectName(QStringLiteral("btnNyomtat"));
    auto* gPdf = new QPushButton(QStringLiteral("PDF mentése"), this);
    gPdf->setObjectName(QStringLiteral("btnPdf"));
    auto* gBezar = new QPushButton(QStringLiteral("Bezár"), this);
    gBezar->setObjectName(QStringLiteral("btnBezar"));
    auto* csuszka = new QSlider(Qt::Horizontal, this);
    // Percent of the starting zoom, from a quarter to double.
    csuszka->setRange(25, 200);
    csuszka->setValue(100);
    csuszka->setMaximumWidth(160);
    m_oldalak = new QLabel(this);
    m_oldalak->setObjectName(QStringLiteral("lblOldalak"));

    auto* gombsor = new QHBoxLayout;
    gombsor->addWidget(gNyomtat);
    gombsor->addWidget(gPdf);
    gombsor->addWidget(new QLabel(QStringLiteral("Nagyítás:"), this));
    gombsor->addWidget(csuszka);
    gombsor->addWidget(m_oldalak);
    gombsor->addStretch();
    gombsor->addWidget(gBezar);

    {
        // The first page, and a short report whole.
        const Seged::HomokOra varj;
        // Pages 64 bands at a time until the first page is finished or the body runs out,
        // whichever comes first.
        while (m_lapozo.lapok().isEmpty() && m_lapozo.halad(64))
            ;
        m_lapozo.halad(2000);
    }
    auto* nezet = new RiportKimenet::LapNezet(m_d, m_lapozo.lapok(), this);
    m_lapNezet = nezet;
    auto* gorgeto = new QScrollArea(this);
    gorgeto->setWidget(nezet);
    gorgeto->setAlignment(Qt::AlignHCenter);
    gorgeto->setBackgroundRole(QPalette::Dark);

    auto* elrendezes = new QVBoxLayout(this);
    elrendezes->addLayout(gombsor);
    elrendezes->addWidget(gorgeto);

    // The slider's percentage is always applied to the starting zoom, not to the current one, so
    // moving it back to 100 restores natural size.
    const double alap = nezet->nagyitas();
    connect(csuszka, &QSlider::valueChanged, this,
            [nezet, alap](int v) { nezet->setNagyitas(alap * v / 100.0); });
    connect(gNyomtat, &QPushButton::clicked, this, &Tfrm_Elonezet::nyomtat);
    connect(gPdf, &QPushButton::clicked, this, &Tfrm_Elonezet::pdfMent);
    connect(gBezar, &QPushButton::clicked, this, &QDialog::accept);

    m_idozito = new QTimer(this);
    // Each tick pages for about 40 ms, then resizes the view to the pages known so far; the timer
    // stops once every page is done.
    connect(m_idozito, &QTimer::timeout, this, [this, nezet] {
        const bool tobb = tovabb(40);
        nezet->meretez();
        if (!tobb)
            m_idozito->stop();
    });
    // The timer is started only when pages are still left after one more batch.
    if (tovabb(0))
        m_idozito->start(0);

    if (QScreen* k = screen()) {
        const QRect r = k->availableGeometry();
        // Wide enough for a page plus 60 px but no wider than the screen, and nine tenths of the
        // screen's available height.
        resize(qMin(r.width(), nezet->width() + 60), r.height() * 9 / 10);
    }
}

bool Tfrm_Elonezet::tovabb(int ezredmp) {
    QElapsedTimer ido;
    ido.start();
    bool tobb;
    // The do-while runs at least one batch of 64 bands even with 0 ms, and goes on while bands
    // remain and time is left.
    do
        tobb = m_lapozo.halad(64);
    while (tobb && ido.elapsed() < ezredmp);
    const qsizetype db = m_lapozo.lapok().size();
    // An ellipsis after the count shows that paging is still going on.
    m_oldalak->setText(tobb ? QStringLiteral("%1 oldal…").arg(db)
                            : QStringLiteral("%1 oldal").arg(db));
    return tobb;
}

void Tfrm_Elonezet::nyomtat() {
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        Seged::HibaAblak(QStringLiteral("Nincs telepített nyomtató."), this);
        return;
    }
    // Unlike Nyomtat, this prints on the printer and settings chosen in the dialog; PrinterreIr
    // still sets the page to A4 with no margins.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog parbeszed(&printer, this);
    if (parbeszed.exec() != QDialog::Accepted)
        return;
    if (!RiportKimenet::PrinterreIr(m_d, printer))
        Seged::HibaAblak(QStringLiteral("A nyomtatás nem sikerült."), this);
}

void Tfrm_Elonezet::pdfMent() {
    // Offers the report's identifier plus ".pdf" as the file name; an empty result means the user
    // cancelled.
    const QString fajl = FajlParbeszed::Mentes(
        QStringLiteral("PDF mentése"), QStringLiteral("PDF állományok (*.pdf)|*.pdf"),
        m_d.azonosito + QStringLiteral(".pdf"), QStringLiteral("pdf"), this);
    if (fajl.isEmpty())
        return;
    bool jo;
    {
        const Seged::HomokOra varj;
        jo = RiportKimenet::PdfIr(m_d, fajl);
    }
    if (!jo)
        Seged::HibaAblak(QStringLiteral("A PDF állomány nem írható: ") + fajl, this);
}

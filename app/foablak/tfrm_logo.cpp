/*
 * Draws a splash picture once, in the constructor, into a pixmap the window keeps, and shows it as
 * a frameless, focusless, click-through window centred on the desktop. Every pixel left in the key
 * grey is cut away by a window mask, so only the drawing shows. Kep paints a board, a set square
 * with a hole, a ruler with its scale, a compass and the name lines, in that order, so each later
 * shape covers the earlier ones. paintEvent only copies the pixmap. A single-shot timer closes the
 * window after Idotartam milliseconds, and delete-on-close then frees it.
 */
#include "app/foablak/tfrm_logo.h"

#include "common/parbeszed.h"
#include "common/rendszer.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {
// Key colour for the mask: pixels still exactly this grey become transparent, so no drawn shape
// may use this grey.
const QColor Atlatszo(128, 128, 128);

// The splash's face, DejaVu Sans (or what stands in for it).
QFont Betu(int pont, int suly = -1) {
    QFont f(QStringLiteral("DejaVu Sans"), pont, suly);
    // The list of families replaces the single family given above, so the fallbacks returned by
    // Rendszer::BetuCsaladok also apply.
    f.setFamilies(Rendszer::BetuCsaladok(QStringLiteral("DejaVu Sans")));
    return f;
}
} // namespace

Tfrm_Logo::Tfrm_Logo(QWidget* szulo)
    : QWidget(szulo, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::WindowDoesNotAcceptFocus),
      m_kep(Kep()) {
    setObjectName(QStringLiteral("frm_Logo"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The window takes the pixmap's 400 × 240 size, so the mask and the drawing line up at (0, 0).
    setFixedSize(m_kep.size());
    // MaskInColor makes the matching pixels transparent. This includes the margin outside the
    // board and any gap in the drawing.
    setMask(m_kep.createMaskFromColor(Atlatszo, Qt::MaskInColor));
    Parbeszed::AsztalKozepre(this);
    // close() with WA_DeleteOnClose deletes the splash, so nothing else needs to keep or free it.
    QTimer::singleShot(Idotartam, this, &QWidget::close);
}

void Tfrm_Logo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, m_kep);
}

QPixmap Tfrm_Logo::Kep() {
    QPixmap kep(400, 240);
    kep.fill(Atlatszo);
    QPainter p(&kep);
    p.setRenderHint(QPainter::Antialiasing, false); // clean edges against the mask colour

    // Drawing board.
    const QRect tabla(20, 30, 360, 180);
    p.setPen(QPen(QColor(40, 60, 90), 3));
    p.setBrush(QColor(245, 247, 250));
    p.drawRect(tabla);

    // Set square (triangle stencil) with its cut-out.
    QPainterPath haromszog;
    haromszog.moveTo(40, 190);
    haromszog.lineTo(40, 60);
    haromszog.lineTo(170, 190);
    haromszog.closeSubpath();
    QPainterPath kivagas;
    kivagas.moveTo(60, 170);
    kivagas.lineTo(60, 110);
    kivagas.lineTo(120, 170);
    kivagas.closeSubpath();
    p.setPen(QPen(QColor(20, 90, 60), 2));
    p.setBrush(QColor(120, 200, 160));
    // Subtracting the smaller triangle leaves a hole, and the board shows through it.
    p.drawPath(haromszog.subtracted(kivagas));

    // Ruler with its scale.
    const QRect vonalzo(60, 196, 300, 26);
    p.setPen(QPen(QColor(120, 80, 20), 2));
    p.setBrush(QColor(240, 200, 110));
    p.drawRect(vonalzo);
    p.setPen(QPen(QColor(90, 60, 10), 1));
    // With the ruler at x 60..359, ticks start at 66, step 6 and stop before 357, giving 49 ticks
    // (66..354). Because i counts from 0, every fifth tick (i = 4, 9, …) is drawn 12 px long and
    // the rest 6 px.
    for (int x = vonalzo.left() + 6, i = 0; x < vonalzo.right() - 2; x += 6, ++i)
        p.drawLine(x, vonalzo.top(), x, vonalzo.top() + (i % 5 == 4 ? 12 : 6));

    // Compass.
    p.setPen(QPen(QColor(70, 70, 80), 4));
    p.drawLine(350, 50, 330, 150);
    p.drawLine(350, 50, 370, 150);
    p.setBrush(QColor(70, 70, 80));
    p.drawEllipse(QPoint(350, 48), 7, 7);

    // Product name and line.
    p.setFont(Betu(30, QFont::Bold));
    p.setPen(QColor(25, 45, 110));
    p.drawText(QRect(125, 70, 190, 50), Qt::AlignCenter, QStringLiteral("Pelvano"));
    p.setFont(Betu(9));
    p.setPen(QColor(30, 30, 30));
    p.drawText(QRect(135, 120, 180, 40), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Tervrajzok kezelésére szolgáló nyilvántartás"));
    p.setFont(Betu(8));
    p.drawText(QRect(135, 160, 180, 16), Qt::AlignCenter, QStringLiteral("V2.1.0.67"));
    return kep;
}

/*
 * Gives dialogs their shared keyboard and look through event filters, a validator and widget
 * settings. EnterLeptet puts one EnterSzuro, owned by the window, on every child widget that
 * exists at the time of the call, so it must run after the dialog's controls are built.
 * FokuszSzuro repaints a widget's Base colour as it gains and loses focus; Mezo and SzabadValaszto
 * attach it to their boxes. KarakterKorlat pairs a validator that counts code points with a UTF-16
 * length limit twice that count.
 */
#include "common/parbeszed.h"

#include "common/seged.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QValidator>
#include <QWidget>

namespace Parbeszed {
namespace {

class EnterSzuro : public QObject {
public:
    using QObject::QObject;

protected:
    // Reacts only to Enter or Return, alone or with the keypad modifier; Shift+Enter and similar
    // combinations pass on.
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->key() != Qt::Key_Return && ke->key() != Qt::Key_Enter)
            return false;
        if (ke->modifiers() & ~(Qt::KeypadModifier))
            return false;
        auto* w = qobject_cast<QWidget*>(obj);
        // Inside a pop-up (an open drop-down list) Enter keeps its own use.
        if (!w || w->window() != parent())
            return false;
        if (qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
            return false; // a new line
        // A focused button is clicked and the key goes no further.
        if (auto* gomb = qobject_cast<QAbstractButton*>(w)) {
            gomb->click();
            return true;
        }
        // A compound control (a date box, an editable drop-down) passes its
        // focus to an inner part; the step starts from the control itself
        // and passes over its parts.
        QWidget* sajat = w;
        // Climbs while the parent uses this widget as its focus proxy, reaching the outer control.
        while (sajat->parentWidget() && sajat->parentWidget()->focusProxy() == sajat)
            sajat = sajat->parentWidget();
        // Walks the circular focus chain, so the last control wraps to the first. It skips the
        // control's own parts and any widget that is disabled, hidden or not tab-focusable. If the
        // walk returns to the start, the key is still consumed and the focus stays.
        QWidget* kovetkezo = sajat->nextInFocusChain();
        while (kovetkezo && kovetkezo != sajat &&
               (sajat->isAncestorOf(kovetkezo) || !(kovetkezo->focusPolicy() & Qt::TabFocus) ||
                !kovetkezo->isEnabled() || !kovetkezo->isVisibleTo(w->window())))
            kovetkezo = kovetkezo->nextInFocusChain();
        if (kovetkezo == sajat)
            kovetkezo = nullptr;
        if (kovetkezo)
            kovetkezo->setFocus(Qt::TabFocusReason);
        return true;
    }
};

class FokuszSzuro : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
            auto* w = static_cast<QWidget*>(obj);
            QPalette p = w->palette();
            // Focus out restores the application palette's Base colour for this widget's class;
            // returning false lets the widget still handle the focus event.
            p.setColor(QPalette::Base, e->type() == QEvent::FocusIn
                                           ? FokuszSzin
                                           : QApplication::palette(w).color(QPalette::Base));
            w->setPalette(p);
        }
        return false;
    }
};

} // namespace

void EnterLeptet(QWidget* ablak) {
    // The filter belongs to the window and dies with it.
    auto* szuro = new EnterSzuro(ablak);
    const auto gyerekek = ablak->findChildren<QWidget*>();
    for (QWidget* w : gyerekek)
        w->installEventFilter(szuro);
}

void FokuszSzinez(QWidget* mezo) {
    mezo->installEventFilter(new FokuszSzuro(mezo));
}

void OkElott(QDialog* ablak, QPushButton* ok, std::function<bool()> elobb) {
    // Removes a clicked-to-accept connection if one exists, so accept runs only through the check.
    QObject::disconnect(ok, &QPushButton::clicked, ablak, &QDialog::accept);
    QObject::connect(ok, &QPushButton::clicked, ablak, [ablak, elobb = std::move(elobb)] {
        if (elobb())
            ablak->accept();
    });
}

void Rogzitett(QDialog* ablak, const QString& cim, QSize meret) {
    ablak->setWindowTitle(cim);
    ablak->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    ablak->setFixedSize(meret);
}

void AsztalKozepre(QWidget* ablak) {
    const QWidget* gazda = ablak->parentWidget() ? ablak->parentWidget()->window() : nullptr;
    const QScreen* kepernyo = gazda ? gazda->screen() : QGuiApplication::primaryScreen();
    if (!kepernyo)
        return;
    // Owner frame margins, for example a client area at (8, 31) inside a frame at (0, 0), give
    // left 8 and top 31.
    QMargins keret;
    if (gazda) {
        const QRect k = gazda->frameGeometry();
        const QRect g = gazda->geometry();
        keret = QMargins(g.left() - k.left(), g.top() - k.top(), k.right() - g.right(),
                         k.bottom() - g.bottom());
    }
    // The size grown by the frame is centred on the screen's full geometry, and the window moves
    // to its top-left.
    QRect r(QPoint(), ablak->size().grownBy(keret));
    r.moveCenter(kepernyo->geometry().center());
    ablak->move(r.topLeft());
}

QLineEdit* Mezo(QWidget* szulo, const char* nev, const QString& felirat, QRect hely) {
    auto* e = new QLineEdit(szulo);
    e->setObjectName(QLatin1String(nev));
    e->setGeometry(hely);
    FokuszSzinez(e);
    auto* l = new QLabel(felirat, szulo);
    // The caption sits 17 pixels above the field, is 16 pixels tall and is 20 pixels wider than
    // the field.
    l->setGeometry(hely.x(), hely.y() - 17, hely.width() + 20, 16);
    l->setBuddy(e);
    return e;
}

QPushButton* Gomb(QWidget* szulo, const char* nev, const QString& felirat, int x, int y) {
    auto* b = new QPushButton(felirat, szulo);
    b->setObjectName(QLatin1String(nev));
    b->setGeometry(x, y, 75, 25);
    // Without auto-default the button is not pressed by Enter from other controls; EnterSzuro
    // clicks it only when it has the focus.
    b->setAutoDefault(false);
    return b;
}

void JelszoMezo(QLineEdit* mezo) {
    mezo->setEchoMode(QLineEdit::Password);
    mezo->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
}

void Krem(QWidget* mezo) {
    QPalette p = mezo->palette();
    p.setColor(QPalette::Base, KremSzin);
    mezo->setPalette(p);
}

namespace {

// Leaves out, just before the cursor, the characters beyond the limit: the
// end of what was typed or pasted there.
class KarakterValidator : public QValidator {
public:
    KarakterValidator(int n, QObject* szulo) : QValidator(szulo), m_n(n) {}

    int korlat() const { return m_n; }

    // The excess is the character count minus the limit. That many characters, each surrogate pair
    // counted as one, are removed just before the cursor. With a limit of 5, "abcdefg" and the
    // cursor at 7 lose "fg", and the cursor moves to 5. Any excess left over is cut from the end.
    // The result is always Acceptable.
    State validate(QString& szoveg, int& hely) const override {
        qsizetype tobb = Seged::KarakterSzam(szoveg) - m_n;
        if (tobb <= 0)
            return Acceptable;
        // Clamps the cursor to the text, since a position outside it would break the removal.
        qsizetype vege = qBound(0, hely, int(szoveg.size()));
        qsizetype eleje = vege;
        while (tobb > 0 && eleje > 0) {
            --eleje;
            if (eleje > 0 && szoveg.at(eleje).isLowSurrogate() &&
                szoveg.at(eleje - 1).isHighSurrogate())
                --eleje;
            --tobb;
        }
        szoveg.remove(eleje, vege - eleje);
        hely = int(eleje);
        // Nothing before the cursor to leave out: the end goes.
        if (tobb > 0)
            szoveg = Seged::KarakterEleje(szoveg, m_n);
        return Acceptable;
    }

private:
    int m_n;
};

} // namespace

void KarakterKorlat(QLineEdit* mezo, int n) {
    // Two UTF-16 units hold any character: the box's own limit never cuts
    // before the characters are counted.
    mezo->setMaxLength(2 * n);
    mezo->setValidator(new KarakterValidator(n, mezo));
}

int KarakterKorlatja(const QLineEdit* mezo) {
    // Only this file's validator holds a count of characters; any other limit falls back to
    // maxLength.
    if (const auto* v = dynamic_cast<const KarakterValidator*>(mezo->validator()))
        return v->korlat();
    return mezo->maxLength();
}

QComboBox* SzabadValaszto(QWidget* szulo, const QStringList& elemek, int hossz) {
    auto* c = new QComboBox(szulo);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(elemek);
    // No item is selected, so the box starts empty.
    c->setCurrentIndex(-1);
    KarakterKorlat(c->lineEdit(), hossz);
    // The box takes the focus (its edit line only hears of it from the box).
    FokuszSzinez(c);
    return c;
}

} // namespace Parbeszed

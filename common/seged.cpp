/*
 * Puts up the program's message boxes and, while UzenetTeszt is switched on, records them instead
 * of showing them. It also shows a wait cursor in two ways: for the lifetime of a HomokOra object,
 * or until control is back in the event loop. It counts and cuts text by code points, and keeps
 * the program title and program folder in function-local statics. The folder is computed on first
 * use unless it was set before. VarSzoveg and VarEgesz convert database values, and VarEgesz
 * throws PelvanoHiba for anything that is not an integer in range.
 */
#include "common/seged.h"

#include "common/hiba.h"
#include "common/rendszer.h"
#include "common/uzenetteszt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QMessageBox>
#include <QMetaType>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// A function-local static, so the title exists on first use; ProgramCimBeallit overwrites it and
// ProgramCim returns a copy.
QString& programCim() {
    static QString cim = QStringLiteral("Pelvano");
    return cim;
}

// An empty optional means not yet computed: ProgramMappa fills it on its first call, and a value
// set earlier by ProgramMappaBeallit keeps that computation from ever running.
std::optional<QString>& programMappa() {
    static std::optional<QString> mappa;
    return mappa;
}

// A box without an owner is still owned by the active window, so that it
// blocks it and stays above it.
QWidget* tulajdonos(QWidget* szulo) {
    return szulo ? szulo : QApplication::activeWindow();
}

void uzenetDoboz(QMessageBox::Icon ikon, const QString& cim, const QString& szoveg,
                 QWidget* szulo) {
    // A modal box with only the OK button, owned as tulajdonos decides.
    QMessageBox doboz(ikon, cim, szoveg, QMessageBox::Ok, tulajdonos(szulo));
    doboz.setDefaultButton(QMessageBox::Ok);
    doboz.exec();
}

// Being [[noreturn]] lets callers use it as the whole body of an if, with no return after it.
[[noreturn]] void nemEgesz(const QVariant& ertek) {
    throw PelvanoHiba(QStringLiteral("'%1' nem alakítható egész számmá").arg(ertek.toString()));
}

// Rounds halves away from zero: 2.5 gives 3, -2.5 gives -3, 1e10 and NaN throw.
qint32 egeszKerekitve(double d, const QVariant& eredeti) {
    if (!std::isfinite(d))
        nemEgesz(eredeti);
    const double kerek = std::round(d); // halves away from zero
    // The range is checked on the double before the cast, because converting an out-of-range
    // double to an integer is undefined behaviour.
    if (kerek < double(std::numeric_limits<qint32>::min()) ||
        kerek > double(std::numeric_limits<qint32>::max()))
        nemEgesz(eredeti);
    return qint32(kerek);
}

} // namespace

namespace Seged {

HomokOra::HomokOra() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

HomokOra::~HomokOra() {
    QApplication::restoreOverrideCursor();
}

namespace {
// The UTF-16 units of the first `n` characters, and how many characters
// there were (fewer than `n` when the text is shorter).
std::pair<qsizetype, qsizetype> karakterekHossza(QStringView szoveg, qsizetype n) {
    // i counts UTF-16 units and db counts characters; a high surrogate followed by a low one moves
    // i one extra step. For "a😀b" with n = 2 this gives {3, 2}. A lone surrogate counts as one
    // character.
    qsizetype i = 0, db = 0;
    for (; i < szoveg.size() && db < n; ++i, ++db)
        if (szoveg.at(i).isHighSurrogate() && i + 1 < szoveg.size() &&
            szoveg.at(i + 1).isLowSurrogate())
            ++i;
    return {i, db};
}
} // namespace

qsizetype KarakterSzam(QStringView szoveg) {
    return karakterekHossza(szoveg, szoveg.size()).second;
}

QString KarakterEleje(const QString& szoveg, qsizetype n) {
    // Cutting by the unit count keeps a surrogate pair whole, and an n past the end gives the
    // whole text.
    return szoveg.left(karakterekHossza(szoveg, n).first);
}

void HomokOraMuveletVegeig() {
    static bool mutatja = false;
    // The static flag makes repeated calls in one operation set the cursor only once, so the
    // single restore balances it. Without a QApplication, as in a console program, there is no
    // cursor, and qobject_cast gives null.
    if (mutatja || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    mutatja = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A zero-length single shot runs only when the event loop takes control again, which marks the
    // end of the current operation.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        QApplication::restoreOverrideCursor();
        mutatja = false;
    });
}

void HibaAblak(const QString& uzenet, QWidget* szulo) {
    // In test mode the box is only recorded, with the same caption the real box would have.
    if (UzenetTeszt::aktiv()) {
        UzenetTeszt::rogzit(UzenetTeszt::Fajta::Hiba, QStringLiteral("Hiba"), uzenet);
        return;
    }
    uzenetDoboz(QMessageBox::Critical, QStringLiteral("Hiba"), uzenet, szulo);
}

void UzenetAblak(const QString& uzenet, QWidget* szulo) {
    if (UzenetTeszt::aktiv()) {
        UzenetTeszt::rogzit(UzenetTeszt::Fajta::Uzenet, QStringLiteral("Üzenet"), uzenet);
        return;
    }
    uzenetDoboz(QMessageBox::Information, QStringLiteral("Üzenet"), uzenet, szulo);
}

bool KerdesAblak(const QString& kerdes, const QString& cim, QWidget* szulo) {
    if (UzenetTeszt::aktiv())
        return UzenetTeszt::kerdes(kerdes, cim);
    QMessageBox doboz(QMessageBox::Question, cim, kerdes, QMessageBox::Yes | QMessageBox::No,
                      tulajdonos(szulo));
    doboz.setDefaultButton(QMessageBox::Yes);
    doboz.button(QMessageBox::Yes)->setText(QStringLiteral("Igen"));
    doboz.button(QMessageBox::No)->setText(QStringLiteral("Nem"));
    // Only the Yes button counts as yes; every other way of closing gives false.
    return doboz.exec() == QMessageBox::Yes;
}

bool KerdesVagyKilep(const QString& kerdes) {
    if (KerdesAblak(kerdes + QStringLiteral("\r\n\r\nÚjra próbálja? (Nem: a program bezárul.)"),
                    QStringLiteral("Kapcsolat")))
        return true;
    // exit() only asks the event loops to stop; the caller still gets false and has to leave its
    // operation itself.
    QCoreApplication::exit(1);
    return false;
}

QString AltalanosHibaSzoveg(const QString& uzenet) {
    // The characters are compared by their codes: letters and digits sort
    // after the full stop, the line break, ')' and '!' before it.
    if (!uzenet.isEmpty() && uzenet.back().unicode() > u'.')
        return uzenet + u'.';
    return uzenet;
}

void AltalanosHiba(const QString& uzenet, QWidget* szulo) {
    const QString szoveg = AltalanosHibaSzoveg(uzenet);
    if (UzenetTeszt::aktiv()) {
        // The caption is the program title rather than a fixed word.
        UzenetTeszt::rogzit(UzenetTeszt::Fajta::Altalanos, ProgramCim(), szoveg);
        return;
    }
    uzenetDoboz(QMessageBox::Critical, ProgramCim(), szoveg, szulo);
}

void ProgramCimBeallit(const QString& cim) {
    programCim() = cim;
}

QString ProgramCim() {
    return programCim();
}

QString ProgramMappaSzamit(const QString& programFajl, bool kisbetusFajlrendszer) {
    // Where the file system ignores letter case (Windows) the backslash is a
    // separator too; elsewhere it is an ordinary character of a file name.
    QString ut = programFajl;
    if (kisbetusFajlrendszer)
        ut.replace(u'\\', u'/');
    // The folder part, up to and including the last separator.
    QString mappa = ut.left(ut.lastIndexOf(u'/') + 1);
    if (kisbetusFajlrendszer)
        mappa = mappa.toLower();
    // A program in the root, "/p", gives "/", and this step turns it into an empty text.
    if (mappa.endsWith(u'/'))
        mappa.chop(1);
    return mappa;
}

QString ProgramMappa() {
    std::optional<QString>& mappa = programMappa();
    if (!mappa) {
        mappa =
            ProgramMappaSzamit(QDir::fromNativeSeparators(QCoreApplication::applicationFilePath()),
                               Rendszer::KisbetusFajlrendszer());
    }
    return *mappa;
}

void ProgramMappaBeallit(const QString& mappa) {
    programMappa() = mappa;
}

QString ProgramUtvonal(const QString& nev) {
    return ProgramMappa() + u'/' + nev;
}

QString VarSzoveg(const QVariant& ertek) {
    // Both an invalid and a null variant, such as a NULL column, give the empty text.
    if (!ertek.isValid() || ertek.isNull())
        return QString();
    return ertek.toString();
}

qint32 VarEgesz(const QVariant& ertek) {
    if (!ertek.isValid() || ertek.isNull())
        return 0;
    // Dispatches on the stored type, so that numbers are range-checked without a detour through
    // text.
    switch (ertek.metaType().id()) {
    case QMetaType::Bool:
        return ertek.toBool() ? 1 : 0;
    case QMetaType::Int:
        return ertek.toInt();
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Char:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong: {
        // Every signed type and UInt fits in a qlonglong, so one range check serves them all: a
        // UInt of 4000000000 throws.
        const qlonglong v = ertek.toLongLong();
        if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
            nemEgesz(ertek);
        return qint32(v);
    }
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        // Unsigned 64-bit values are read unsigned, so a large value cannot wrap to a negative
        // number that would pass the check.
        const qulonglong v = ertek.toULongLong();
        if (v > qulonglong(std::numeric_limits<qint32>::max()))
            nemEgesz(ertek);
        return qint32(v);
    }
    case QMetaType::Float:
    case QMetaType::Double:
        return egeszKerekitve(ertek.toDouble(), ertek);
    default:
        break;
    }
    // A text (or anything with a text form) holding a number.
    if (!ertek.canConvert<QString>())
        nemEgesz(ertek);
    const QString szoveg = ertek.toString().trimmed();
    // An empty text is an empty column, as null is.
    if (szoveg.isEmpty())
        return 0;
    bool ok = false;
    // Base 10 is given explicitly, so "010" is ten and not read as octal.
    const qlonglong egesz = szoveg.toLongLong(&ok, 10);
    if (ok) {
        if (egesz < std::numeric_limits<qint32>::min() ||
            egesz > std::numeric_limits<qint32>::max())
            nemEgesz(ertek);
        return qint32(egesz);
    }
    // Only used when the integer parse failed: "2.5" gives 3 and "1e3" gives 1000, while "2,5"
    // fails and throws.
    const double tort = szoveg.toDouble(&ok); // always with '.' as decimal point
    if (!ok)
        nemEgesz(ertek);
    return egeszKerekitve(tort, ertek);
}

QSize AtlagBetumeret(const QFont& betu) {
    const QFontMetrics fm(betu);
    // The width is the advance of all 52 letters divided by 52 and truncated.
    const int szel = fm.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return QSize(szel / 52, fm.height());
}

} // namespace Seged

/*
 * Windows' side, for tests run under Wine. Forma maps sqlite3, unzip and zip to the tests' helper
 * programs and any other tool to an empty list, which EszkozIndit, VanEszkoz and EszkozHianyzik
 * all read as no form; the other helpers return Windows' values.
 */
#include "tests/support/tesztrendszer.h"

#include "tests/support/tesztkornyezet.h"

#include <QProcess>
#include <QtTest>
#include <windows.h>

namespace Teszt {

namespace {

// The tests' own forms of Debian's tools: the program and its first
// arguments.
QStringList Forma(const QString& eszkoz) {
    if (eszkoz == QLatin1String("sqlite3"))
        return {TesztProgram(QStringLiteral("helper_sqlite3"))};
    if (eszkoz == QLatin1String("unzip") || eszkoz == QLatin1String("zip"))
        return {TesztProgram(QStringLiteral("helper_zip")), eszkoz};
    return {};
}

} // namespace

bool EszkozIndit(QProcess& p, const QString& eszkoz, const QStringList& argumentumok) {
    const QStringList forma = Forma(eszkoz);
    if (forma.isEmpty())
        return false;
    // The program comes first and its fixed arguments go before the caller's: zip with -r a.zip
    // runs helper_zip with zip, -r, a.zip.
    p.start(forma.first(), forma.mid(1) + argumentumok);
    return true;
}

bool VanEszkoz(const QString& eszkoz) {
    return !Forma(eszkoz).isEmpty();
}

bool EszkozHianyzik(const QString& eszkoz) {
    if (VanEszkoz(eszkoz))
        return false;
    const QByteArray ok =
        "needs the Linux tool " + eszkoz.toUtf8() + ", which has no Windows form here";
    // The true result tells the caller to return at once.
    QTest::qSkip(ok.constData(), __FILE__, __LINE__);
    return true;
}

QString Sorok(const QByteArray& kimenet) {
    return QString::fromUtf8(QByteArray(kimenet).replace("\r\n", "\n"));
}

QByteArray Windows1250(const QString& szoveg) {
    const auto* s = reinterpret_cast<const wchar_t*>(szoveg.utf16());
    // The first call only measures the bytes needed; the second fills a buffer of exactly that
    // size. QString's UTF-16 units match Windows' wchar_t.
    const int n = WideCharToMultiByte(1250, 0, s, int(szoveg.size()), nullptr, 0, nullptr, nullptr);
    QByteArray b(n, '\0');
    WideCharToMultiByte(1250, 0, s, int(szoveg.size()), b.data(), n, nullptr, nullptr);
    return b;
}

QString ProgramFajlNev(const QString& nev) {
    return nev + QStringLiteral(".exe");
}

QString TiltottFajlnevKarakterek() {
    return QStringLiteral("\"*<>?|");
}

int IdoSzorzo() {
    return 3;
}

QLocale::Language TesztRendszerNyelv() {
    return QLocale::Hungarian;
}

} // namespace Teszt

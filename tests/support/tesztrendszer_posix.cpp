/*
 * Debian's side of the test-system helpers: every tool is started under its own name with the
 * caller's arguments and counted as present, output is read as UTF-8 as written, and names, limits
 * and language take their plain values.
 */
#include "tests/support/tesztrendszer.h"

#include <QProcess>
#include <QStringEncoder>
#include <QtTest>

namespace Teszt {

bool EszkozIndit(QProcess& p, const QString& eszkoz, const QStringList& argumentumok) {
    p.start(eszkoz, argumentumok);
    return true;
}

bool VanEszkoz(const QString&) {
    return true;
}

bool EszkozHianyzik(const QString&) {
    return false;
}

QString Sorok(const QByteArray& kimenet) {
    return QString::fromUtf8(kimenet);
}

QByteArray Windows1250(const QString& szoveg) {
    QStringEncoder e("windows-1250");
    return e.encode(szoveg);
}

QString ProgramFajlNev(const QString& nev) {
    return nev;
}

QString TiltottFajlnevKarakterek() {
    return QString();
}

int IdoSzorzo() {
    return 1;
}

QLocale::Language TesztRendszerNyelv() {
    return QLocale::C;
}

} // namespace Teszt

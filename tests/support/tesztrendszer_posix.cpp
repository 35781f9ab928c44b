#include "tests/support/tesztrendszer.h"

#include <QProcess>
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

QString ProgramFajlNev(const QString& nev) {
    return nev;
}

QLocale::Language TesztRendszerNyelv() {
    return QLocale::C;
}

} // namespace Teszt

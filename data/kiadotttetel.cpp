/*
 * Turns a log item's kind, line number and issue date into display text, with the line padded to
 * two digits, e.g. 7 as "07".
 */
#include "data/kiadotttetel.h"

#include "data/ertekszoveg.h"

QString KiadottTetel::fajtaNev() const {
    return fajta == QLatin1Char('L') ? QStringLiteral("levelezés") : QStringLiteral("tervrajz");
}

QString KiadottTetel::sorSzoveg() const {
    return QStringLiteral("%1").arg(sor, 2, 10, QLatin1Char('0'));
}

QString KiadottTetel::kiadvaSzoveg() const {
    return Ertek::Szoveg(kiadva, OszlopFajta::Datum);
}

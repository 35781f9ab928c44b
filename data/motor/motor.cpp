#include "data/motor/motor.h"

QString SqlNev(const QString& nev) {
    QString n = nev;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

QString DatumSzoveg(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString DatumIdoSzoveg(const QDateTime& dt) {
    return dt.isValid() ? dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

namespace Varakozas {

namespace {
struct Allapot {
    int ido = AlapMs;
    std::function<void()> jelzo;
};
Allapot& allapot() {
    static Allapot a;
    return a;
}
} // namespace

int Ido() {
    return allapot().ido;
}

void SetIdo(int ms) {
    allapot().ido = ms;
}

void SetJelzo(std::function<void()> jelzo) {
    allapot().jelzo = std::move(jelzo);
}

void Kezdodik() {
    if (allapot().jelzo)
        allapot().jelzo();
}

} // namespace Varakozas

#include "data/motor/sorolvaso.h"

#include <QSqlQuery>

QVariant NyersErtek::valtozo() const {
    switch (fajta) {
    case Fajta::Null:
        return {};
    case Fajta::Egesz:
        return QVariant(egesz);
    case Fajta::Tort:
        return QVariant(tort);
    case Fajta::Szoveg:
        return QVariant(QString::fromUtf8(adat, hossz));
    case Fajta::Bajtok:
        return QVariant(QByteArray(adat, hossz));
    case Fajta::Ertek:
        return ertek ? *ertek : QVariant();
    }
    return {};
}

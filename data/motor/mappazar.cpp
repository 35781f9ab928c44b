#include "data/motor/mappazar.h"

#include <QDir>

MappaZar::Eredmeny MappaZar::zar(const QString& mappa, Mod mod) {
    return m_zar.zar(QDir(mappa).filePath(FajlNev()), mod);
}

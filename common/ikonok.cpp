#include "common/ikonok.h"

#include <QDir>
#include <QFile>

// The pictures live in a static library: their resource is registered by
// hand before the first use.
static void kepekBetoltese() {
    static const bool kesz = [] {
        Q_INIT_RESOURCE(ikonok);
        return true;
    }();
    Q_UNUSED(kesz);
}

namespace Ikon {

QIcon Kep(const char* nev) {
    kepekBetoltese();
    const QString fajl = QStringLiteral(":/ikonok/%1.svg").arg(QLatin1String(nev));
    if (QFile::exists(fajl))
        return QIcon(fajl);
    // Rendered beforehand: each size the resource has, the icon picks the
    // one that fits.
    QIcon ikon;
    const QDir meretek(QStringLiteral(":/ikonok/%1").arg(QLatin1String(nev)));
    for (const QString& kep : meretek.entryList({QStringLiteral("*.png")}, QDir::Files))
        ikon.addFile(meretek.filePath(kep));
    return ikon;
}

QStringList Nevek() {
    kepekBetoltese();
    QStringList nevek;
    const QDir d(QStringLiteral(":/ikonok"));
    for (const QFileInfo& f : d.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        nevek << (f.isDir() ? f.fileName() : f.completeBaseName());
    nevek.sort();
    return nevek;
}

} // namespace Ikon

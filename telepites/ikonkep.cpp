// The application's pictures rendered at build time (offscreen; needs no
// display):
//   pelvano_ikonkep <folder> <size>...
//       the program's icon as <folder>/pelvano-<size>.png for each size
//       (pixels on a side), the sizes desktops look for;
//   pelvano_ikonkep --kepek <folder> <size>...
//       every picture of the resource as <folder>/<name>/<size>.png and
//       <folder>/ikonok.qrc naming them, the resource of a build whose Qt
//       draws no SVG (Ikon::Kep finds them there);
//   pelvano_ikonkep --ico <file> <size>...
//       the program's icon as a Windows icon file, one PNG picture a size.

#include "common/ikonok.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QSaveFile>

#include <cstdio>

namespace {

QPixmap Kep(const QIcon& ikon, int n) {
    return ikon.pixmap(n, n).scaled(n, n);
}

bool Ment(const QIcon& ikon, int n, const QString& fajl) {
    if (Kep(ikon, n).save(fajl))
        return true;
    std::fprintf(stderr, "pelvano_ikonkep: %s not saved\n", qPrintable(fajl));
    return false;
}

bool Ir(const QString& fajl, const QByteArray& tartalom) {
    QSaveFile f(fajl);
    if (f.open(QIODevice::WriteOnly) && f.write(tartalom) == tartalom.size() && f.commit())
        return true;
    std::fprintf(stderr, "pelvano_ikonkep: %s not written\n", qPrintable(fajl));
    return false;
}

// Every picture at every size, and the resource file naming them.
bool Kepek(const QDir& mappa, const QList<int>& meretek) {
    QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/ikonok\">\n";
    for (const QString& nev : Ikon::Nevek()) {
        const QIcon ikon = Ikon::Kep(nev.toLatin1().constData());
        if (!mappa.mkpath(nev))
            return false;
        for (int n : meretek) {
            const QString relativ = QStringLiteral("%1/%2.png").arg(nev).arg(n);
            QByteArray png;
            QBuffer b(&png);
            b.open(QIODevice::WriteOnly);
            if (!Kep(ikon, n).save(&b, "PNG") || !Ir(mappa.filePath(relativ), png))
                return false;
            qrc += "    <file>" + relativ.toUtf8() + "</file>\n";
        }
    }
    qrc += "  </qresource>\n</RCC>\n";
    return Ir(mappa.filePath(QStringLiteral("ikonok.qrc")), qrc);
}

// An icon file: its header, one directory entry a picture, then the
// pictures as PNG (every Windows since Vista reads them).
bool Ico(const QString& fajl, const QIcon& ikon, const QList<int>& meretek) {
    QList<QByteArray> kepek;
    for (int n : meretek) {
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        if (!Kep(ikon, n).save(&b, "PNG"))
            return false;
        kepek << png;
    }
    QByteArray ico;
    const auto szo = [&ico](quint16 v) { ico.append(char(v & 0xFF)).append(char(v >> 8)); };
    const auto duplaSzo = [&szo](quint32 v) {
        szo(quint16(v & 0xFFFF));
        szo(quint16(v >> 16));
    };
    szo(0);                       // reserved
    szo(1);                       // an icon
    szo(quint16(meretek.size())); // pictures
    quint32 hely = 6 + 16 * quint32(meretek.size());
    for (qsizetype i = 0; i < meretek.size(); ++i) {
        const int n = meretek.at(i);
        ico.append(char(n >= 256 ? 0 : n)); // width, 0 for 256
        ico.append(char(n >= 256 ? 0 : n)); // height
        ico.append(char(0));                // no palette
        ico.append(char(0));                // reserved
        szo(1);                             // colour planes
        szo(32);                            // bits per pixel
        duplaSzo(quint32(kepek.at(i).size()));
        duplaSzo(hely);
        hely += quint32(kepek.at(i).size());
    }
    for (const QByteArray& k : std::as_const(kepek))
        ico += k;
    return Ir(fajl, ico);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList arg = app.arguments().mid(1);
    QString mod;
    if (!arg.isEmpty() && arg.first().startsWith(QStringLiteral("--")))
        mod = arg.takeFirst();
    if (arg.size() < 2 ||
        (!mod.isEmpty() && mod != QStringLiteral("--kepek") && mod != QStringLiteral("--ico"))) {
        std::fprintf(stderr, "usage: pelvano_ikonkep [--kepek | --ico] <folder or file> "
                             "<size>...\n");
        return 2;
    }
    const QString cel = arg.takeFirst();
    QList<int> meretek;
    for (const QString& m : std::as_const(arg)) {
        const int n = m.toInt();
        if (n <= 0 || (mod == QStringLiteral("--ico") && n > 256)) {
            std::fprintf(stderr, "pelvano_ikonkep: not a size: %s\n", qPrintable(m));
            return 2;
        }
        meretek << n;
    }
    const QIcon ikon = Ikon::Kep(Ikon::Program);
    if (mod == QStringLiteral("--ico")) {
        if (!QDir().mkpath(QFileInfo(cel).absolutePath()))
            return 1;
        return Ico(cel, ikon, meretek) ? 0 : 1;
    }
    const QDir mappa(cel);
    if (!QDir().mkpath(mappa.path()))
        return 1;
    if (mod == QStringLiteral("--kepek"))
        return Kepek(mappa, meretek) ? 0 : 1;
    for (int n : std::as_const(meretek))
        if (!Ment(ikon, n, mappa.filePath(QStringLiteral("pelvano-%1.png").arg(n))))
            return 1;
    return 0;
}

// Times the database archive of a data folder against "zip -1 -r" of the
// same folder:
//   bench_archivalas <data folder> [repeats=1]

#include "app/eszkozok/archivalas.h"
#include "bench/meres.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    BenchIroda iroda;
    // When no repeat count is given, one repeat is used; bad arguments end the run with exit code
    // 2.
    if (!iroda.argumentumok(app.arguments(), "bench_archivalas", 1))
        return 2;
    const QString mappa = iroda.forras.mappa;
    QTemporaryDir dir;
    const QString sajatZip = dir.filePath(QStringLiteral("archiv.zip"));
    const double sajat = LegjobbIdo(iroda.ismetles, [&] {
        // zip adds to an existing archive, so each repeat starts by removing the earlier output so
        // that it writes a fresh file.
        QFile::remove(sajatZip);
        Archivalas::Keszit(mappa, sajatZip);
    });
    const QString zipZip = dir.filePath(QStringLiteral("zip.zip"));
    const double eszkoz = LegjobbIdo(iroda.ismetles, [&] {
        QFile::remove(zipZip);
        QProcess p;
        // Running in the data folder and archiving "." keeps the stored paths relative to the
        // folder.
        p.setWorkingDirectory(mappa);
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(QStringLiteral("zip"), {QStringLiteral("-1"), QStringLiteral("-r"),
                                        QStringLiteral("-q"), zipZip, QStringLiteral(".")});
        // A timeout of -1 waits without limit for zip to finish.
        p.waitForFinished(-1);
    });
    // Sizes are read from the last repeat's files, in bytes divided by 1e6, e.g. 12,345,678 bytes
    // prints as "12.3".
    Meres(QStringLiteral("archive of the data folder (%1 MB; zip -1 -r: %2 MB)")
              .arg(double(QFileInfo(sajatZip).size()) / 1e6, 0, 'f', 1)
              .arg(double(QFileInfo(zipZip).size()) / 1e6, 0, 'f', 1),
          sajat, "zip", eszkoz);
    return 0;
}

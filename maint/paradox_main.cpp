// pelvano_paradox: reads one table of the old file engine and writes its
// fields and records to its output as JSON, for the take-over of an old data
// folder. It runs as a process of its own, so that a damaged file can at
// worst end this process, never the maintenance tool:
//   pelvano_paradox <table.DB>
// The JSON is what ParadoxFormatum::Olvas gives (texts as their bytes in
// base64 in the table's code page, dates, times and date-times as ISO text,
// memos read from the .MB file beside the table). Errors go to the error
// output, with exit code 1.

#include "maint/paradoxformatum.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Vege(const QString& uzenet) {
    std::fprintf(stderr, "%s\n", uzenet.toUtf8().constData());
    std::exit(1);
}

QByteArray Beolvas(const QString& fajl) {
    QFile f(fajl);
    if (!f.open(QIODevice::ReadOnly))
        Vege(QStringLiteral("a fájl nem nyitható meg (%1): %2")
                 .arg(f.errorString(), QFileInfo(fajl).fileName()));
    return f.readAll();
}

// The .MB file beside the table, in whatever letter case; empty when none.
QByteArray MemoFajl(const QString& db) {
    const QFileInfo f(db);
    const QString alap = f.completeBaseName();
    for (const QFileInfo& m : f.dir().entryInfoList(QDir::Files))
        if (m.completeBaseName() == alap &&
            m.suffix().compare(QLatin1String("mb"), Qt::CaseInsensitive) == 0)
            return Beolvas(m.absoluteFilePath());
    return {};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        Vege(QStringLiteral("usage: pelvano_paradox <table.DB>"));
    const QString fajl = QString::fromLocal8Bit(argv[1]);
    const QByteArray db = Beolvas(fajl);
    QString hiba;
    const auto fejlec = ParadoxFormatum::FejlecOlvas(db, &hiba);
    if (!fejlec)
        Vege(hiba);
    const QByteArray mb = fejlec->vanMemo() ? MemoFajl(fajl) : QByteArray();
    const auto tabla = ParadoxFormatum::Olvas(db, mb, &hiba);
    if (!tabla)
        Vege(hiba);
    const QByteArray json = QJsonDocument(*tabla).toJson(QJsonDocument::Compact);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return 0;
}

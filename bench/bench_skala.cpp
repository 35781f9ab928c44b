// The figures of one size of office for the scaling table (bench/skala.sh):
// the register's main window opened on a data folder as the program opens
// it, its memory, the grid's first screen, and the operations that read the
// whole register, each the best of a few runs; one "name<TAB>value" line
// each (milliseconds, the memory in MB):
//   bench_skala <data folder> [repeats=3]

#include "app/foablak/tfrm_main.h"
#include "app/lekerdezes/keres.h"
#include "app/lekerdezes/szovegexport.h"
#include "bench/meres.h"
#include "common/rendszer.h"
#include "common/seged.h"
#include "data/kapcsolat.h"
#include "data/kiadasnaplo.h"
#include "data/tervlista.h"

#include <QApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

namespace {
void Ki(const char* nev, double ertek) {
    std::printf("%s\t%.3f\n", nev, ertek);
}
} // namespace

int main(int argc, char** argv) {
    KepernyoNelkul();
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "0");
    qputenv("QT_ACCESSIBILITY", "0");
    QApplication app(argc, argv);
    BenchIroda iroda;
    if (!iroda.argumentumok(app.arguments(), "bench_skala", 3))
        return 2;
    const int n = iroda.ismetles;

    // The main window as the program opens it: a program folder whose INI
    // names the data folder.
    QTemporaryDir program;
    Seged::ProgramMappaBeallit(program.path());
    QFile ini(program.filePath(QStringLiteral("Pelvano.ini")));
    if (!ini.open(QIODevice::WriteOnly))
        return 1;
    ini.write(QStringLiteral("[Database]\nPath=%1\n[Screen]\nFullScreen=0\nWidth=1000\n"
                             "Height=700\n")
                  .arg(iroda.forras.mappa)
                  .toUtf8());
    ini.close();
    const double elotte = Rendszer::MemoriaMB().most;
    QElapsedTimer t;
    t.start();
    Tfrm_Main w;
    if (!w.Inditas())
        return 1;
    w.show();
    QCoreApplication::processEvents();
    w.DBGrid1->viewport()->grab();
    Ki("window opened", double(t.nsecsElapsed()) / 1e6);
    Ki("window memory", Rendszer::MemoriaMB().most - elotte);
    Ki("grid's first screen", LegjobbIdo(n, [&] { w.DBGrid1->viewport()->grab(); }));

    Kapcsolat& k = w.Db1();
    TervListaModell lista(k);
    Ki("open plan list", LegjobbIdo(n, [&] {
           lista.nyit(QStringLiteral("tervszam"), false);
           lista.data(lista.index(0, 1));
       }));
    const int kozepso = lista.kulcs(lista.rowCount() / 2);
    Ki("order by subject + locate", LegjobbIdo(n, [&] {
           lista.nyit(QStringLiteral("Cim"), false);
           lista.data(lista.index(qMax(0, lista.sorKulcsa(kozepso)), 1));
       }));
    lista.nyit(QStringLiteral("tervezo_nev"), false);
    Ki("quick search", LegjobbIdo(n, [&] {
           lista.data(lista.index(qMax(0, lista.keresEleje(QStringLiteral("ko"))), 1));
       }));
    const QString keres = Keres::Sql(QStringLiteral("kov")).join(QLatin1Char('\n'));
    Ki("detailed search", LegjobbIdo(n, [&] {
           QSqlQuery q = k.lekerdez(keres);
           while (q.next()) {
           }
       }));
    KiadasNaploModell naplo(k);
    Ki("issue browser opened", LegjobbIdo(n, [&] {
           naplo.nyit(QLatin1Char('T'));
           naplo.index(0, 1).data();
       }));
    QTemporaryDir dir;
    const QString cel = dir.filePath(QStringLiteral("tervek.csv"));
    const QString sql = TervLista::Sql(QStringLiteral("tervszam")).join(QLatin1Char('\n'));
    Ki("plan list CSV", LegjobbIdo(n, [&] {
           OlvasoForras forras(k, sql, {});
           SzovegExport(forras, cel, QStringLiteral(";"));
       }));
    return 0;
}

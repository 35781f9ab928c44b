/*
 * Builds a complete database for the program: the tables and indexes of Sema, the delivered
 * records, and optionally the postal codes read from a semicolon-separated file. Keszit builds a
 * local database under a temporary file name and renames it into place only when every step
 * succeeded. SzerverenKeszit does the same work in a server database, inside one transaction, and
 * only when no table of the schema exists there yet. Each step runs inside a Tranzakcio that
 * commits through kesz().
 */
#include "data/adatmappa.h"

#include "data/jelszo.h"
#include "data/kapcsolat.h"
#include "data/motor/motorok.h"
#include "data/sema/sema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

// The delivered postal codes are built into the programs (a static
// library's resources are loaded by hand before the first use).
static void irszBetoltese() {
    // The lambda initialises a static, so the resource registration runs only once, however often
    // the postal codes are asked for.
    static const bool kesz = [] {
        Q_INIT_RESOURCE(adat);
        return true;
    }();
    Q_UNUSED(kesz);
}

namespace Adatmappa {

QString SzallitottIrsz() {
    irszBetoltese();
    return QStringLiteral(":/adat/irsz.csv");
}

void SemaLetrehoz(Kapcsolat& k) {
    // kesz() is reached only when every statement before it has succeeded.
    Tranzakcio t(k);
    QSqlDatabase db = k.db();
    k.motor().semaAlapok(db);
    for (const Sema::Tabla& tabla : Sema::Tablak()) {
        k.sql(Sema::LetrehozoSql(tabla));
        const QString index = Sema::NevIndexSql(tabla);
        // An empty text means the table has no name index.
        if (!index.isEmpty())
            k.sql(index);
        for (const QString& i : Sema::IndexSqlek(tabla))
            k.sql(i);
    }
    t.kesz();
}

void BeallitasRekord(Kapcsolat& k) {
    k.sql(QStringLiteral("INSERT INTO beallit (vanbelep) VALUES ('N')"));
}

void KezdoAdatok(Kapcsolat& k) {
    Tranzakcio t(k);
    BeallitasRekord(k);
    k.sql(QStringLiteral("INSERT INTO tulajdonos (tulajdonos, telefon, mobil, fax, irsz, varos, "
                         "cim, adoszam, bankszamlaszam) VALUES (:nev, :tel, :mobil, :fax, :irsz, "
                         ":varos, :cim, :ado, :bank)"),
          {{QStringLiteral("nev"), QStringLiteral("Minta Tervező Iroda Kft.")},
           {QStringLiteral("tel"), QStringLiteral("+36 1 234 5678")},
           {QStringLiteral("mobil"), QStringLiteral("+36 30 123 4567")},
           {QStringLiteral("fax"), QStringLiteral("+36 1 234 5679")},
           {QStringLiteral("irsz"), QStringLiteral("1052")},
           {QStringLiteral("varos"), QStringLiteral("Budapest")},
           {QStringLiteral("cim"), QStringLiteral("Váci utca 1.")},
           {QStringLiteral("ado"), QStringLiteral("12345678241")},
           {QStringLiteral("bank"), QStringLiteral("117000001234567800000000")}});
    k.sql(QStringLiteral("INSERT INTO felhasznalo (felhasznalo, felhasznalo_nev, jelszo, "
                         "rendszergazda, iras, olvasas, torzsszerkeszt) VALUES (:f, :nev, :j, "
                         "'I', 'I', 'I', 'I')"),
          {{QStringLiteral("f"), KezdoFelhasznalo},
           {QStringLiteral("nev"), QStringLiteral("Rendszergazda")},
           {QStringLiteral("j"), Jelszo::Hash(KezdoJelszo)}});
    t.kesz();
}

int IrszBetolt(Kapcsolat& k, const QString& csvFajl) {
    QFile f(csvFajl);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw PelvanoHiba(QStringLiteral("Az irányítószám-állomány nem nyitható meg: %1\r\n%2")
                              .arg(csvFajl, f.errorString()));
    // Splitting on '\n' and trimming each line also removes a trailing '\r'.
    const QStringList sorok = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    Tranzakcio t(k);
    int db = 0;
    // Starts at 1 to skip the heading line.
    for (int i = 1; i < sorok.size(); ++i) {
        const QString sor = sorok.at(i).trimmed();
        if (sor.isEmpty())
            continue;
        const QStringList mezok = sor.split(QLatin1Char(';'));
        bool ok = false;
        const int id = mezok.value(0).toInt(&ok);
        // Each line must have exactly three fields and a numeric first field: "1;1011;Budapest" is
        // stored, while "x;1011;Budapest" throws. The one-based line number i + 1 appears in the
        // message.
        if (mezok.size() != 3 || !ok)
            throw PelvanoHiba(
                QStringLiteral("Hibás irányítószám-sor (%1. sor): %2").arg(i + 1).arg(sor));
        k.sql(QStringLiteral("INSERT INTO irsz (id, irsz, varos) VALUES (:id, :irsz, :varos)"),
              {{QStringLiteral("id"), id},
               {QStringLiteral("irsz"), mezok.at(1)},
               {QStringLiteral("varos"), mezok.at(2)}});
        ++db;
    }
    t.kesz();
    return db;
}

bool Keszit(const QString& mappa, const QString& irszCsv) {
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(mappa))
        throw PelvanoHiba(QStringLiteral("A mappa nem hozható létre: %1").arg(mappa));
    const QString cel = BeagyazottAdatbazis(mappa);
    if (QFileInfo::exists(cel))
        return false;
    // The temporary file is placed in the target folder, so the rename stays within one file
    // system, and a UUID keeps two concurrent builds from sharing a name.
    const QString ideiglenes = QDir(mappa).filePath(
        QStringLiteral(".pelvano-%1.tmp").arg(QUuid::createUuid().toString(QUuid::Id128)));
    try {
        // A connection name that is unique to this call, so it cannot clash with another
        // connection.
        Kapcsolat k(QStringLiteral("adatmappa-") + QUuid::createUuid().toString(QUuid::Id128));
        k.letrehoz(ideiglenes);
        SemaLetrehoz(k);
        KezdoAdatok(k);
        if (!irszCsv.isEmpty())
            IrszBetolt(k, irszCsv);
        // The connection is closed before the rename, so the file is complete and no longer in use
        // when it is moved.
        k.zar();
    } catch (...) {
        // Any failure removes the half-built file and passes the error on unchanged.
        QFile::remove(ideiglenes);
        throw;
    }
    // rename() never replaces an existing file: a database that appeared
    // meanwhile stays as it is.
    if (!QFile::rename(ideiglenes, cel)) {
        QFile::remove(ideiglenes);
        return false;
    }
    return true;
}

bool SzerverenKeszit(const QString& szerver, const QString& irszCsv) {
    Kapcsolat k(QStringLiteral("adatbazis-") + QUuid::createUuid().toString(QUuid::Id128));
    k.nyit(Adatforras{QString(), szerver}, true);
    for (const Sema::Tabla& t : Sema::Tablak())
        if (!k.tablaNev(t.nev).isEmpty())
            return false;
    // One transaction of the server, its schema too: a failure, or a cut
    // (the program killed, the server gone), leaves the database as it was.
    Tranzakcio t(k);
    SemaLetrehoz(k);
    KezdoAdatok(k);
    if (!irszCsv.isEmpty())
        IrszBetolt(k, irszCsv);
    t.kesz();
    return true;
}

} // namespace Adatmappa

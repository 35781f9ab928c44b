/*
 * Builds the program's fixed set of table descriptions and turns them into SQL text. Each
 * description holds a name, a file name, columns with types and widths, a key, an optional name
 * index with its column, and optional further indexes. Tablak builds the list once and returns
 * that same list on every call. TablaNevvel looks a description up by name. TipusSql,
 * LetrehozoSql, NevIndexSql and IndexSqlek write CREATE TABLE and CREATE INDEX statements from a
 * description, using type words such as AUTOINC and MEMO.
 */
#include "data/sema/sema.h"

namespace Sema {
namespace {

// Only szoveg takes a width; every other column helper stores 0, which TipusSql ignores for those
// types.
Oszlop ai(const char* n) {
    return {QString::fromUtf8(n), Tipus::AutoInc, 0};
}
Oszlop egesz(const char* n) {
    return {QString::fromUtf8(n), Tipus::Egesz, 0};
}
Oszlop szoveg(const char* n, int w) {
    return {QString::fromUtf8(n), Tipus::Szoveg, w};
}
Oszlop datum(const char* n) {
    return {QString::fromUtf8(n), Tipus::Datum, 0};
}
Oszlop memo(const char* n) {
    return {QString::fromUtf8(n), Tipus::Memo, 0};
}

// A lookup table: an auto-increment key named kulcs plus a text column named kulcs + "_nev", with
// a name index on that column. For example, torzs("tipus", "tipus.db", "Tipus", 30) gives the
// columns Tipus and Tipus_nev (width 30) and the index idx_tipus_nev.
Tabla torzs(const char* nev, const char* fajl, const char* kulcs, int szelesseg) {
    const QString k = QString::fromUtf8(kulcs);
    const QString nevOszlop = k + QStringLiteral("_nev");
    return {QString::fromUtf8(nev),
            QString::fromUtf8(fajl),
            {{k, Tipus::AutoInc, 0}, {nevOszlop, Tipus::Szoveg, szelesseg}},
            {k},
            QStringLiteral("idx_") + nevOszlop.toLower(),
            nevOszlop};
}

// Fields are given in the order name, file, columns, key, name index, name column, and then extra
// indexes. Empty braces stand for no name index. Tablak hands the tables out in the order they are
// added here.
QList<Tabla> epit() {
    QList<Tabla> t;
    t << Tabla{"terv",
               "terv.db",
               {ai("Terv"), szoveg("Tervszam", 20), szoveg("Cim", 100), egesz("Ugyfel"),
                szoveg("Helyszin", 25), egesz("Tipus"), szoveg("Levelezes", 1), memo("Megjegyzes"),
                datum("datum"), egesz("tervezo"), egesz("szakag"), egesz("tervfajta"),
                egesz("tervszakasz"), szoveg("tervjel", 50), szoveg("szur", 1)},
               {"Terv"},
               {},
               {}};
    t << Tabla{"terv_sor",
               "terv_sor.DB",
               {egesz("terv"), egesz("sor"), szoveg("reszmuvelet", 100), szoveg("rajzszam", 50),
                szoveg("pausz", 50), szoveg("irata4", 50), szoveg("irata5", 50),
                szoveg("megjegyzes", 255), datum("dat_tkiad"), datum("dat_lkiad"),
                szoveg("tkiadva", 20), szoveg("lkiadva", 20), szoveg("tbent", 1),
                szoveg("lbent", 1), egesz("tervkiad"), szoveg("kiadni", 1),
                szoveg("revizio", RevizioSzelesseg)},
               {"terv", "sor"},
               {},
               {}};
    t << Tabla{"tervkiad",
               "tervkiad.DB",
               {ai("tervkiad"), egesz("terv"), egesz("sor"), datum("dat_kiad"), datum("dat_vissza"),
                szoveg("kint", 1), szoveg("kinek", 50), szoveg("ezterv", 1),
                szoveg("megjegyzes", 255), szoveg("engedelyezo", 75),
                szoveg("revizio", RevizioSzelesseg)},
               {"tervkiad"},
               {},
               {},
               // What is out, by line: the outstanding items, the returns,
               // the superseded copies.
               {{"idx_tervkiad_kint", {"kint", "terv", "sor"}}}};
    // Every revision ever given to a line, a mark perhaps more than once.
    t << Tabla{"terv_sor_rev",
               "terv_sor_rev.DB",
               {ai("terv_sor_rev"),
                egesz("terv"),
                egesz("sor"),
                szoveg("revizio", RevizioSzelesseg),
                datum("datum"),
                szoveg("megjegyzes", 255),
                szoveg("felhasznalo", FelhasznaloSzelesseg),
                {"rogzitve", Tipus::DatumIdo, 0}},
               {"terv_sor_rev"},
               {},
               {},
               {{"idx_terv_sor_rev_sor", {"terv", "sor"}}}};
    // Same shape as the torzs tables but with many more columns; its name index is on Ugyfel_nev.
    Tabla ugyfel{"ugyfel",
                 "ugyfel.DB",
                 {ai("Ugyfel"), szoveg("Ugyfel_nev", 100), szoveg("Telefon", 20), szoveg("Fax", 20),
                  szoveg("Mobil", 20), szoveg("Emil", 100), szoveg("Honlap", 100),
                  szoveg("Kapcstarto", 25), memo("Megjegyzes"), szoveg("Cim_irsz", 5),
                  szoveg("Cim_varos", 25), szoveg("Cim_cim", 100)},
                 {"Ugyfel"},
                 "idx_ugyfel_nev",
                 "Ugyfel_nev"};
    t << ugyfel;
    t << torzs("tipus", "tipus.db", "Tipus", 30);
    t << torzs("tervezo", "tervezo.DB", "tervezo", 50);
    t << torzs("szakag", "szakag.DB", "szakag", 50);
    t << torzs("tervfajta", "tervfajta.DB", "tervfajta", 50);
    t << torzs("tervszakasz", "tervszakasz.DB", "tervszakasz", 50);
    t << Tabla{"felhasznalo",
               "felhasznalo.DB",
               {szoveg("felhasznalo", FelhasznaloSzelesseg), szoveg("felhasznalo_nev", 20),
                szoveg("jelszo", JelszoSzelesseg), szoveg("rendszergazda", 1), szoveg("iras", 1),
                szoveg("olvasas", 1), szoveg("torzsszerkeszt", 1)},
               {"felhasznalo"},
               {},
               {}};
    t << Tabla{"naplo",
               "naplo.DB",
               {ai("naplo"),
                szoveg("felhasznalo", FelhasznaloSzelesseg),
                {"datum", Tipus::DatumIdo, 0},
                szoveg("sikeres", 1)},
               {"naplo"},
               {},
               {}};
    t << Tabla{"beallit",   "beallit.DB", {ai("beallit"), szoveg("vanbelep", 1)},
               {"beallit"}, {},           {}};
    t << Tabla{"irsz", "irsz.DB", {egesz("id"), szoveg("irsz", 5), szoveg("varos", 25)},
               {"id"}, {},        {}};
    t << Tabla{"tulajdonos",
               "tulajdonos.DB",
               {szoveg("tulajdonos", 50), szoveg("telefon", 25), szoveg("mobil", 25),
                szoveg("fax", 25), szoveg("irsz", 5), szoveg("varos", 25), szoveg("cim", 50),
                szoveg("adoszam", 11), szoveg("bankszamlaszam", 24)},
               {"tulajdonos"},
               {},
               {}};
    return t;
}

} // namespace

// A function-local static is initialised once, on the first call, and C++ makes that
// initialisation thread-safe. References and pointers into it, such as those TablaNevvel returns,
// stay valid until the program ends.
const QList<Tabla>& Tablak() {
    static const QList<Tabla> t = epit();
    return t;
}

// Accepts either a table name or its file name. For example, " terv_sor.DB " is trimmed, loses
// ".DB" and matches "terv_sor" without regard to case. Returns nullptr when no table matches.
const Tabla* TablaNevvel(const QString& nev) {
    QString n = nev.trimmed();
    if (n.endsWith(QStringLiteral(".db"), Qt::CaseInsensitive))
        n.chop(3);
    for (const Tabla& t : Tablak())
        if (t.nev.compare(n, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

// Szoveg carries its width, so a width of 20 gives CHAR(20). The empty string after the switch is
// returned only for a value outside the listed types.
QString TipusSql(const Oszlop& o) {
    switch (o.tipus) {
    case Tipus::AutoInc:
        return QStringLiteral("AUTOINC");
    case Tipus::Egesz:
        return QStringLiteral("INT");
    case Tipus::Szoveg:
        return QStringLiteral("CHAR(%1)").arg(o.szelesseg);
    case Tipus::Datum:
        return QStringLiteral("DATE");
    case Tipus::DatumIdo:
        return QStringLiteral("TIMESTAMP");
    case Tipus::Memo:
        return QStringLiteral("MEMO");
    }
    return {};
}

// Every column line ends with a comma because the PRIMARY KEY clause follows the last one. The
// table from torzs("tipus", …) gives "CREATE TABLE tipus(\n Tipus AUTOINC,\n Tipus_nev
// CHAR(30),\nPRIMARY KEY (Tipus));". A composite key is joined as (terv,sor).
QString LetrehozoSql(const Tabla& t) {
    QStringList sorok;
    for (const Oszlop& o : t.oszlopok)
        sorok << QStringLiteral(" %1 %2,").arg(o.nev, TipusSql(o));
    return QStringLiteral("CREATE TABLE %1(\n%2\nPRIMARY KEY (%3));")
        .arg(t.nev, sorok.join(QLatin1Char('\n')), t.kulcs.join(QLatin1Char(',')));
}

// Returns an empty string for tables without a name index, so callers must skip it. COLLATE NOCASE
// orders the names without regard to case.
QString NevIndexSql(const Tabla& t) {
    if (t.nevIndex.isEmpty())
        return {};
    return QStringLiteral("CREATE INDEX %1 ON %2 (%3 COLLATE NOCASE);")
        .arg(t.nevIndex, t.nev, t.nevOszlop);
}

// With haNincs, each statement carries IF NOT EXISTS, so it can run against a database that may
// already have the index. For example, tervkiad gives "CREATE INDEX IF NOT EXISTS
// idx_tervkiad_kint ON tervkiad (kint, terv, sor);". A table with no extra indexes gives an empty
// list.
QStringList IndexSqlek(const Tabla& t, bool haNincs) {
    QStringList l;
    for (const Index& i : t.indexek)
        l << QStringLiteral("CREATE INDEX %1%2 ON %3 (%4);")
                 .arg(haNincs ? QStringLiteral("IF NOT EXISTS ") : QString(), i.nev, t.nev,
                      i.oszlopok.join(QStringLiteral(", ")));
    return l;
}

} // namespace Sema

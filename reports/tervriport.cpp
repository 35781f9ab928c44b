/*
 * Builds two plan reports as Riport::Dokumentum values. Lista prints every row of a
 * TervListaModell as a two-row detail band and reads the rows lazily through a body source that
 * captures the model by reference, so the model must keep living, with its rows, while the
 * document is paged. Adatlap prints one plan's data as fixed texts in the page header and its
 * drawing lines, read by SQL from terv_sor, as detail bands filled in full through TorzsEpito.
 * Both place column headings and the first-row fields together with Oszlopok, and every field
 * index used in a detail band is a position in the records built here.
 */
#include "reports/tervriport.h"

#include "data/ertekszoveg.h"
#include "data/kapcsolat.h"
#include "data/tervlista.h"

#include <QSqlQuery>

#include <functional>

using Riport::Betu;
using Riport::Elem;
using Riport::Sav;

namespace TervRiport {

namespace {

// A field of the records: its result column and its kind of text.
struct Mezo {
    QString nev;
    OszlopFajta fajta = OszlopFajta::Szoveg;
};

QString Szoveg(const QVariant& ertek, OszlopFajta fajta) {
    return Ertek::Szoveg(ertek, fajta);
}

// The values of the fields in row `sor` of the list.
QStringList ListaErtekek(const TervListaModell& lista, int sor, const QList<Mezo>& mezok) {
    QStringList ertekek;
    ertekek.reserve(mezok.size());
    // A negative row gives one empty string per field, so the record still has as many values as
    // there are fields.
    for (const Mezo& m : mezok)
        ertekek << (sor >= 0 ? Szoveg(lista.ertek(sor, m.nev), m.fajta) : QString());
    return ertekek;
}

struct Oszlop {
    const char* fej;
    double bal, szel;
};

// A detail band of two rows, 11.9 mm high, whose first row holds the fields
// 0, 1, ... (Tahoma 8 at 1.3 mm) under their column headings, which go into
// the page header at `fent`.
Sav Oszlopok(Sav& fejlec, double fent, const Betu& fejBetu,
             std::initializer_list<Oszlop> oszlopok) {
    // The fields of the first row sit at 1.3 mm; callers add a second row at 6.6 mm.
    Sav reszlet;
    reszlet.magassag = 11.9;
    reszlet.ezustAlul = Riport::VekonyVonal;
    int mezo = 0;
    for (const Oszlop& o : oszlopok) {
        // Each heading shares its field's left edge and width, so it stands exactly above its
        // column.
        fejlec.elemek << Elem::Szoveg(o.bal, fent, o.szel, QString::fromUtf8(o.fej), fejBetu);
        // Field indexes follow the list order: in Lista "dátum" is second, so it prints value 1,
        // the datum field of ListaMezok.
        reszlet.elemek << Elem::Mezo(o.bal, 1.3, o.szel, mezo++, Riport::Tahoma(8));
    }
    return reszlet;
}

// The fields of the plan list, in the order of their indexes in a record.
const QList<Mezo>& ListaMezok() {
    // This order is what Lista's field indexes rely on: 0 to 7 are the eight columns, 8 is Cim, 9
    // is tipus_nev and 10 is Helyszin. Built once, on first call.
    static const QList<Mezo> m{{QStringLiteral("Tervszam")},
                               {QStringLiteral("datum"), OszlopFajta::Datum},
                               {QStringLiteral("tervezo_nev")},
                               {QStringLiteral("szakag_nev")},
                               {QStringLiteral("tervjel")},
                               {QStringLiteral("tervfajta_nev")},
                               {QStringLiteral("tervszakasz_nev")},
                               {QStringLiteral("ugyfel_nev")},
                               {QStringLiteral("Cim")},
                               {QStringLiteral("tipus_nev")},
                               {QStringLiteral("Helyszin")}};
    return m;
}

} // namespace

Riport::Dokumentum Lista(const TervListaModell& lista, const QString& sorrend,
                         const Oldalkeret::Tulajdonos& tulajdonos) {
    Riport::Dokumentum d;
    d.cim = QStringLiteral("Lista nyomtatás");
    d.azonosito = QStringLiteral("qrLista");
    d.fejlec = Oldalkeret::Fejlec(28.8, QStringLiteral("Egyszerű lista"), 69.1, 21.5, tulajdonos,
                                  {1.3, 21.5, 2.6, 7.9, 11.9, 15.9});
    // The sort order passed in by the caller is printed as plain text in the header, not as a
    // field.
    d.fejlec.elemek << Elem::Szoveg(0.0, 9.3, 120, QStringLiteral("Sorrend: ") + sorrend,
                                    Riport::TahomaDolt(10));
    d.lablec = Oldalkeret::Lablec(d.cim, d.azonosito);

    // Headings at 22.5 mm in the page header; the eight columns become fields 0 to 7.
    Sav reszlet = Oszlopok(d.fejlec, 22.5, Riport::TahomaDolt(8),
                           {{"tervszám", 0.0, 18.9},
                            {"dátum", 19.8, 20.2},
                            {"tervező", 41.0, 25.5},
                            {"szakág", 67.5, 26.8},
                            {"tervjel", 95.2, 18.9},
                            {"terv fajta", 115.1, 18.9},
                            {"terv szakasz", 134.9, 18.9},
                            {"ügyfél", 154.8, 34.7}});
    // Second row: field 8 (Cim) spans 74.4 mm under the first four columns, then the "típus" label
    // with field 9 and the "helyszín" label with field 10.
    reszlet.elemek << Elem::Mezo(0.0, 6.6, 74.4, 8, Riport::Tahoma(8))
                   << Elem::Szoveg(75.4, 6.6, 18.9, QStringLiteral("típus"), Riport::TahomaDolt(8))
                   << Elem::Mezo(95.2, 6.6, 34.7, 9, Riport::Tahoma(8))
                   << Elem::Szoveg(134.9, 6.6, 18.9, QStringLiteral("helyszín"),
                                   Riport::TahomaDolt(8))
                   << Elem::Mezo(154.8, 6.6, 34.7, 10, Riport::Tahoma(8));

    // The rows read from the list as the pages need them.
    d.torzs.forras(reszlet, {}, {}, [&lista, sor = 0](QStringList& ertekek, QString&) mutable {
        if (sor >= lista.rowCount())
            return false;
        ertekek = ListaErtekek(lista, sor++, ListaMezok());
        return true;
    });
    return d;
}

Riport::Dokumentum Adatlap(Kapcsolat& k, const TervListaModell& lista, int sor,
                           const Oldalkeret::Tulajdonos& tulajdonos) {
    Riport::Dokumentum d;
    d.cim = QStringLiteral("Lista nyomtatás");
    d.azonosito = QStringLiteral("qrListaReszl");
    d.fejlec = Oldalkeret::Fejlec(39.4, QStringLiteral("Adatlap"), 137.9, 30.8, tulajdonos,
                                  {0.0, 20.2, 1.3, 6.6, 10.6, 14.6});
    d.lablec = Oldalkeret::Lablec(d.cim, d.azonosito);

    // The plan's data: the page header's fields, values of the header's
    // record (the data of every band on the sheet).
    struct Adat {
        double fent;
        const char* cimke;
        double cimkeBal;
        Mezo mezo;
        double bal, szel;
    };
    const QList<Adat> adatok{
        {4.0, "tervszám", 23.8, {QStringLiteral("Tervszam")}, 45.0, 33.4},
        {4.0, "dátum", 79.4, {QStringLiteral("datum"), OszlopFajta::Datum}, 100.5, 36.0},
        {9.3, "tárgy", 1.3, {QStringLiteral("Cim")}, 22.5, 114.1},
        {14.6, "tervező", 1.3, {QStringLiteral("tervezo_nev")}, 22.5, 48.0},
        {14.6, "szakág", 71.4, {QStringLiteral("szakag_nev")}, 92.6, 44.0},
        {19.8, "terv fajta", 1.3, {QStringLiteral("tervfajta_nev")}, 22.5, 48.0},
        {19.8, "tervjel", 71.4, {QStringLiteral("tervjel")}, 92.6, 44.0},
        {25.1, "terv szakasz", 1.3, {QStringLiteral("tervszakasz_nev")}, 22.5, 48.0},
        {25.1, "ügyfél", 71.4, {QStringLiteral("ugyfel_nev")}, 92.6, 44.0}};
    // A row outside the list, such as -1, leaves every value empty but still prints the labels,
    // and the line query runs with key 0.
    const bool vanTerv = sor >= 0 && sor < lista.rowCount();
    for (const Adat& a : adatok) {
        // Each label is an italic text 20.2 mm wide at cimkeBal, and its value is a bold text read
        // now, so every page repeats the same plan data.
        d.fejlec.elemek << Elem::Szoveg(a.cimkeBal, a.fent, 20.2, QString::fromUtf8(a.cimke),
                                        Riport::TahomaDolt(9))
                        << Elem::Szoveg(a.bal, a.fent, a.szel,
                                        vanTerv ? Szoveg(lista.ertek(sor, a.mezo.nev), a.mezo.fajta)
                                                : QString(),
                                        Riport::TahomaFelkover(9));
    }

    // Line headings at 34.4 mm; the six columns become fields 0 to 5: sor, reszmuvelet, rajzszam,
    // pausz, irata4 and irata5.
    Sav reszlet = Oszlopok(d.fejlec, 34.4, Riport::TahomaDolt(9),
                           {{"sor", 0.0, 9.6},
                            {"részművelet", 10.6, 83.0},
                            {"rajzszám", 105.8, 20.2},
                            {"pausz", 127.0, 20.2},
                            {"irat A4", 148.2, 20.2},
                            {"irat A3", 169.3, 20.2}});
    // The line's current revision beside its drawing number (field 10: the
    // fields before it keep their places in the record).
    d.fejlec.elemek << Elem::Szoveg(94.6, 34.4, 10.2, QStringLiteral("rev."),
                                    Riport::TahomaDolt(9));
    // Field 10 is revizio, the query's last column, placed between részművelet (ending at 93.6 mm)
    // and rajzszám (starting at 105.8 mm).
    reszlet.elemek << Elem::Mezo(94.6, 1.3, 10.2, 10, Riport::Tahoma(8));
    // Second row: the "tervrajz" label with fields 6 and 7 (dat_tkiad, tkiadva), and the
    // "levelezés" label with fields 8 and 9 (dat_lkiad, lkiadva).
    reszlet.elemek << Elem::Szoveg(2.6, 6.6, 16.2, QStringLiteral("tervrajz"),
                                   Riport::TahomaDolt(8))
                   << Elem::Mezo(19.8, 6.6, 20.2, 6, Riport::Tahoma(8))
                   << Elem::Mezo(41.0, 6.6, 37.4, 7, Riport::Tahoma(8))
                   << Elem::Szoveg(113.8, 6.6, 16.2, QStringLiteral("levelezés"),
                                   Riport::TahomaDolt(8))
                   << Elem::Mezo(131.0, 6.6, 20.2, 8, Riport::Tahoma(8))
                   << Elem::Mezo(152.1, 6.6, 37.4, 9, Riport::Tahoma(8));

    const int kulcs = vanTerv ? lista.kulcs(sor) : 0;
    // The columns are selected in record order, so column i of the query becomes field i.
    QSqlQuery q = k.sql(
        QStringLiteral("SELECT sor, reszmuvelet, rajzszam, pausz, irata4, irata5, dat_tkiad, "
                       "tkiadva, dat_lkiad, lkiadva, revizio FROM terv_sor WHERE terv = :terv "
                       "ORDER BY terv, sor"),
        {{QStringLiteral("terv"), kulcs}});
    // The body is filled in full while the query is read; with only a detail template, no group
    // bands are printed.
    Riport::TorzsEpito torzs(d, reszlet);
    while (q.next()) {
        QStringList ertekek;
        const QVariant sorSzam = q.value(0);
        // The line number is padded to two digits, so 7 prints as "07"; a null number prints as
        // empty.
        ertekek << (sorSzam.isNull()
                        ? QString()
                        : QStringLiteral("%1").arg(sorSzam.toInt(), 2, 10, QLatin1Char('0')));
        // Columns 6 and 8, the two issue dates, are formatted as dates, and the others as text.
        for (int i = 1; i < 11; ++i)
            ertekek << Szoveg(q.value(i),
                              i == 6 || i == 8 ? OszlopFajta::Datum : OszlopFajta::Szoveg);
        torzs.rekord(ertekek);
    }
    torzs.vege();
    return d;
}

} // namespace TervRiport

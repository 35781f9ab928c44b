/*
 * Builds the issue sheet from the tervkiad log joined with its plans and plan lines. Rekordok runs
 * the query and turns each row into a list of values indexed by Mezo. Dokumentum lays these
 * records out through TorzsEpito with band templates: a page header with the title, number, date,
 * code square and digits, and owner box; a group header per plan; a band per line; a group footer;
 * and a page footer with signature boxes. Lap takes records from a first key on. CsereLapok takes
 * given keys, attaches the replaced revision, and makes one document per issue. PrintKiadas and
 * PrintCsere add the owner and the current time, then preview the result.
 */
#include "reports/trptkiadas.h"

#include "data/ertekszoveg.h"
#include "data/kapcsolat.h"
#include "reports/riportkimenet.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

using Riport::Betu;
using Riport::Elem;
using Riport::Sav;

namespace TrptKiadas {

namespace {

// The fonts shared by all bands: italic for captions, bold for values, and plain for free text.
const Betu Dolt = Riport::TahomaDolt(9);
const Betu Felkover = Riport::TahomaFelkover(9);
const Betu Sima = Riport::Tahoma(9);

// The values of a record, by index.
enum Mezo {
    // The indices into Rekord::e, which are also the field numbers the Elem::Mezo templates read.
    // MezoDb is the count of values.
    Sorszam,
    Datum,
    Kinek,
    Engedelyezo,
    Tervszam,
    Cim,
    Sor,
    Reszmuvelet,
    Megjegyzes,
    Rajzszam,
    MezoDb
};

// Zero-pads to jegy digits, so 42 with 5 digits gives "00042". A null value gives an empty string
// rather than zeros.
QString Nullas(const QVariant& v, int jegy) {
    return v.isNull() ? QString() : QStringLiteral("%1").arg(v.toInt(), jegy, 10, QLatin1Char('0'));
}

// The page header's value fields, the number and the date (mm).
constexpr double MezoBal = 19.8, MezoSzel = 25.5;

// The code's digits beneath its square, centred under it; digits wider than
// the room the date's field leaves on the left of the centre (a range of
// long keys) start at the field's end instead, clear of the date.
Elem KodSzamjegyek(const QString& kod) {
    const Betu b = Riport::Tahoma(8);
    // The top of the digits sits 0.6 below the square's bottom edge.
    const double fent = KodFent + KodOldal + 0.6;
    const double kozep = KodBal + KodOldal / 2;
    const double bal = MezoBal + MezoSzel + 0.2;
    const double w = Riport::Szelesseg(kod, b);
    // With the header constants, kozep = 48.5 + 7 = 55.5 and bal = 19.8 + 25.5 + 0.2 = 45.5.
    // Digits up to 20 wide are therefore centred, in a 26-wide box starting at 42.5 whose centre
    // is 55.5.
    if (w <= 2 * (kozep - bal))
        return Elem::Szoveg(KodBal - 6, fent, KodOldal + 12, kod, b, Qt::AlignHCenter);
    return Elem::Szoveg(bal, fent, w + 1, kod, b);
}

Sav Fejlec(const Oldalkeret::Tulajdonos& t, const QString& kod) {
    Sav s;
    s.fajta = Riport::SavFajta::Fejlec;
    s.magassag = 23.5;
    s.ezustAlul = Riport::VekonyVonal;
    const Betu cimBetu = Riport::TahomaFelkover(16);
    Elem cim = Elem::Szoveg(0, 7.9, Riport::SavSzelesseg, QStringLiteral("Tervkivételezési lap"),
                            cimBetu, Qt::AlignHCenter);
    // The title's height comes from its point size: points to mm (25.4/72) times 1.3 line spacing,
    // so 16 pt gives about 7.3.
    cim.mag = cimBetu.meret * 25.4 / 72.0 * 1.3;
    s.elemek << cim << Elem::Szoveg(0, 6.6, 18.9, QStringLiteral("sorszám"), Dolt)
             << Elem::Mezo(MezoBal, 6.6, MezoSzel, Sorszam, Felkover)
             << Elem::Szoveg(0, 13.2, 18.9, QStringLiteral("dátum"), Dolt)
             << Elem::Mezo(MezoBal, 13.2, MezoSzel, Datum, Felkover)
             << Elem::Kod(KodBal, KodFent, KodOldal, kod) << KodSzamjegyek(kod);
    Oldalkeret::TulajdonosDoboz(s, t, {1.3, 21.5, 2.6, 7.9, 11.9, 15.9});
    return s;
}

// The group header of a plan: four caption/value rows 5.3 apart. The title's value field is wider
// than the other three.
Sav CsoportFej() {
    Sav s;
    s.magassag = 22.5;
    s.ezustAlul = Riport::VekonyVonal;
    const QList<std::tuple<double, QString, Mezo, double>> sorok{
        {1.3, QStringLiteral("tervet igénylő"), Kinek, 86.3},
        {6.6, QStringLiteral("engedélyező"), Engedelyezo, 86.3},
        {11.9, QStringLiteral("tervszám"), Tervszam, 86.3},
        {17.2, QStringLiteral("tárgy"), Cim, 143.2}};
    for (const auto& [fent, cimke, mezo, szel] : sorok)
        s.elemek << Elem::Szoveg(1.3, fent, 37.4, cimke, Dolt)
                 << Elem::Mezo(41.0, fent, szel, mezo, Felkover);
    return s;
}

// A line: its number and sub-task, beneath them its drawing number with the
// revision.
Sav Reszlet() {
    Sav s;
    s.magassag = 11.9;
    s.ezustAlul = Riport::VekonyVonal;
    s.elemek << Elem::Szoveg(0, 1.3, 37.4, QStringLiteral("részművelet"), Dolt)
             << Elem::Mezo(41.0, 1.3, 6.9, Sor, Felkover)
             << Elem::Mezo(50.3, 1.3, 133.9, Reszmuvelet, Felkover)
             << Elem::Szoveg(0, 6.6, 37.4, QStringLiteral("rajzszám"), Dolt)
             << Elem::Mezo(50.3, 6.6, 133.9, Rajzszam, Felkover);
    return s;
}

// The group footer of a plan: the documentation caption, the note field, and the date again at its
// foot.
Sav CsoportLab() {
    Sav s;
    s.magassag = 67.5;
    // The note wraps inside a fixed 29.4-high box instead of growing the band.
    Elem jegyzet = Elem::Mezo(41.0, 25.1, 143.2, Megjegyzes, Sima);
    jegyzet.mag = 29.4;
    jegyzet.tordel = true;
    s.elemek << Elem::Szoveg(0, 1.3, 54.6, QStringLiteral("tervdokumentáció azonosítása"), Dolt)
             << Elem::Szoveg(1.3, 25.1, 37.4, QStringLiteral("megjegyzés"), Dolt) << jegyzet
             << Elem::Szoveg(1.3, 62.2, 18.9, QStringLiteral("dátum"), Dolt)
             << Elem::Mezo(19.8, 62.2, 25.5, Datum, Felkover);
    return s;
}

// The page footer: side-by-side issue and return frames with dotted lines to fill in, three
// signature lines, and the common footer elements below them, with the print time.
Sav Lablec(const QString& cim, const QDateTime& nyomtatva) {
    Sav s;
    s.fajta = Riport::SavFajta::Lablec;
    s.magassag = 74.1;
    s.ezustFelul = Riport::VekonyVonal;
    // The two frames span 0–94.3 and 93.9–189.5, so they overlap by 0.4 and their borders meet.
    s.elemek << Elem::Keret(0, 1.3, 94.3, 53.2) << Elem::Keret(93.9, 1.3, 95.6, 53.2);
    const Betu kiemelt = Felkover;
    s.elemek << Elem::Szoveg(1.3, 4.0, 89, QStringLiteral("Kiadás"), kiemelt)
             << Elem::Szoveg(97.9, 4.0, 89, QStringLiteral("Visszavételezés"), kiemelt);
    const QList<std::tuple<double, double, QString>> pontozott{
        {1.3, 11.9,
         QStringLiteral("Az igényelt terveket kiadtam: Budapest, 200......................")},
        {1.3, 19.8,
         QStringLiteral(
             "Pelvanos aláírása ..........................................................")},
        {1.3, 26.5,
         QStringLiteral("Az igényelt terveket átvettem: Budapest, 200....................")},
        {1.3, 34.4,
         QStringLiteral(
             "Igénylő aláírása .............................................................")},
        {96.6, 11.9, QStringLiteral("Tervszám:  ......................")},
        {96.6, 19.8,
         QStringLiteral("Tervdokumentáció azonosítása  .......................................")},
        {96.6, 26.5,
         QStringLiteral(".........................................................................."
                        "...........")},
        {96.6, 34.4, QStringLiteral("Visszavét dátuma: 200...........................")}};
    for (const auto& [bal, fent, szoveg] : pontozott)
        s.elemek << Elem::Szoveg(bal, fent, 89, szoveg, Sima);
    for (const auto& [bal, szoveg] :
         QList<std::pair<double, QString>>{{48.9, QStringLiteral("Engedélyező")},
                                           {96.6, QStringLiteral("Pelvanos")},
                                           {148.2, QStringLiteral("Átadó")}})
        s.elemek << Elem::Vonal(bal, 47.6, 37.4)
                 << Elem::Szoveg(bal, 47.6, 37.4, szoveg, Sima, Qt::AlignHCenter);
    Oldalkeret::LablecElemek(s, cim, QStringLiteral("qrLista"), 59.5, nyomtatva);
    return s;
}

// A record of the sheet: its values, and what tells its issue.
struct Rekord {
    // kulcs is the log key and terv the plan key. engedelyezo is kept beside its display copy in e
    // so that CsereLapok can group on it. e holds the printed values by Mezo.
    int kulcs = 0;
    int terv = 0;
    QString engedelyezo;
    QStringList e;
};

// The log records of condition `feltetel` with their plans and lines (the
// issue log's query with the line's drawing number), in key order; an
// exchanged record's revision with the one it replaced (`regi`, by key).
QList<Rekord> Rekordok(Kapcsolat& k, const QString& feltetel, const QVariantMap& p,
                       const QHash<int, QString>& regi = {}) {
    // feltetel is spliced into the SQL text, while p is bound as parameters. The inner joins drop
    // records whose plan or line no longer exists. ORDER BY 1 sorts by the result's first column.
    QSqlQuery q =
        k.sql(QStringLiteral("SELECT tervkiad.*, terv.tervszam, terv.cim, terv_sor.reszmuvelet, "
                             "terv_sor.rajzszam FROM tervkiad "
                             "INNER JOIN terv ON (tervkiad.terv = terv.terv) "
                             "INNER JOIN terv_sor ON (tervkiad.terv = terv_sor.terv) AND "
                             "(tervkiad.sor = terv_sor.sor) WHERE %1 ORDER BY 1")
                  .arg(feltetel),
              p);
    // Column positions are looked up by name once, before the loop, rather than for each row.
    const QSqlRecord r = q.record();
    const int iKulcs = r.indexOf(QStringLiteral("tervkiad")), iTerv = r.indexOf("terv"),
              iSor = r.indexOf("sor"), iDatum = r.indexOf("dat_kiad"), iKinek = r.indexOf("kinek"),
              iEngedelyezo = r.indexOf("engedelyezo"), iMegjegyzes = r.indexOf("megjegyzes"),
              iTervszam = r.indexOf("tervszam"), iCim = r.indexOf("cim"),
              iReszmuvelet = r.indexOf("reszmuvelet"), iRajzszam = r.indexOf("rajzszam"),
              iRevizio = r.indexOf("revizio");
    QList<Rekord> l;
    while (q.next()) {
        Rekord x;
        x.kulcs = q.value(iKulcs).toInt();
        x.terv = q.value(iTerv).toInt();
        x.engedelyezo = q.value(iEngedelyezo).toString();
        QStringList& e = x.e;
        // Sizing the list to MezoDb lets each value be assigned by index.
        e.resize(MezoDb);
        e[Sorszam] = Nullas(q.value(iKulcs), 5);
        e[Datum] = Ertek::Szoveg(q.value(iDatum), OszlopFajta::Datum);
        e[Kinek] = q.value(iKinek).toString();
        e[Engedelyezo] = x.engedelyezo;
        e[Tervszam] = q.value(iTervszam).toString();
        e[Cim] = q.value(iCim).toString();
        e[Sor] = Nullas(q.value(iSor), 2);
        e[Reszmuvelet] = q.value(iReszmuvelet).toString();
        e[Megjegyzes] = q.value(iMegjegyzes).toString();
        const QString rajzszam = q.value(iRajzszam).toString();
        const QString revizio = q.value(iRevizio).toString();
        // A key found in regi gets the "old → new" form, and every other key gets the
        // single-revision form.
        const auto elozo = regi.constFind(x.kulcs);
        e[Rajzszam] = elozo == regi.cend() ? RajzszamRevizio(rajzszam, revizio)
                                           : RajzszamRevizio(rajzszam, *elozo, revizio);
        l << x;
    }
    return l;
}

// The sheet of records `rekordok` whose code names `kulcsok`.
Riport::Dokumentum Dokumentum(const QList<Rekord>& rekordok, const LapKod::Tartomany& kulcsok,
                              const Oldalkeret::Tulajdonos& tulajdonos,
                              const QDateTime& nyomtatva) {
    Riport::Dokumentum d;
    d.cim = QStringLiteral("Lista nyomtatás");
    d.azonosito = QStringLiteral("qrLista");
    d.fejlec = Fejlec(tulajdonos, LapKod::Szoveg(kulcsok));
    d.lablec = Lablec(d.cim, nyomtatva);
    // The templates are the line band, then the group header and group footer. Each record passes
    // its values and its plan key as the second argument. vege is called only after the last
    // record.
    Riport::TorzsEpito torzs(d, Reszlet(), CsoportFej(), CsoportLab());
    for (const Rekord& r : rekordok)
        torzs.rekord(r.e, QString::number(r.terv));
    torzs.vege();
    return d;
}

// A mark as the sheet prints it, trailing spaces left off.
QString Jel(const QString& s) {
    // Only trailing whitespace is dropped, so "B  " becomes "B".
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

QString RevizioMellett(const QString& rajzszam, const QString& rev) {
    // For ("12-A-03", "B") this gives "12-A-03  rev. B". An empty drawing number gives just "rev.
    // B".
    const QString r = QStringLiteral("rev. ") + rev;
    return rajzszam.isEmpty() ? r : rajzszam + QStringLiteral("  ") + r;
}

} // namespace

QString RajzszamRevizio(const QString& rajzszam, const QString& revizio) {
    const QString rajz = rajzszam.trimmed(), rev = Jel(revizio).trimmed();
    // A blank revision leaves the trimmed drawing number alone, with no "rev." added.
    return rev.isEmpty() ? rajz : RevizioMellett(rajz, rev);
}

QString RajzszamRevizio(const QString& rajzszam, const QString& regi, const QString& uj) {
    // An empty revision prints as "(nincs)", so old "" and new "B" give "12-A-03  rev. (nincs) →
    // B". The revision part is always added, even when both revisions are empty.
    const auto jel = [](const QString& s) {
        const QString j = Jel(s).trimmed();
        return j.isEmpty() ? QStringLiteral("(nincs)") : j;
    };
    return RevizioMellett(rajzszam.trimmed(), jel(regi) + QStringLiteral(" → ") + jel(uj));
}

Riport::Dokumentum Lap(Kapcsolat& k, const LapKod::Tartomany& kulcsok,
                       const Oldalkeret::Tulajdonos& tulajdonos, const QDateTime& nyomtatva) {
    // Every record from the first key on is taken, with the key bound as :kulcs.
    return Dokumentum(Rekordok(k, QStringLiteral("tervkiad.tervkiad>=:kulcs"),
                               {{QStringLiteral("kulcs"), kulcsok.elso}}),
                      kulcsok, tulajdonos, nyomtatva);
}

QList<Riport::Dokumentum> CsereLapok(Kapcsolat& k, const QList<CsereSor>& sorok,
                                     const Oldalkeret::Tulajdonos& tulajdonos,
                                     const QDateTime& nyomtatva) {
    // An empty list returns no sheets and runs no query; an empty IN list would not form valid
    // SQL.
    if (sorok.isEmpty())
        return {};
    QHash<int, QString> regi;
    QStringList kulcsok;
    for (const CsereSor& s : sorok) {
        regi.insert(s.kulcs, s.regiRevizio);
        // The keys are ints formatted by QString::number, so the spliced IN list holds only digits
        // and commas.
        kulcsok << QString::number(s.kulcs);
    }
    const QList<Rekord> rekordok =
        Rekordok(k, QStringLiteral("tervkiad.tervkiad IN (%1)").arg(kulcsok.join(QLatin1Char(','))),
                 {}, regi);
    // The issues among them, in the order of their first records.
    QList<QList<Rekord>> kiadasok;
    for (const Rekord& r : rekordok) {
        // A linear search matches on the first record's plan and authoriser, so records of one
        // issue need not be adjacent. Keys 10 (plan 3), 11 (plan 4) and 12 (plan 3), all with the
        // same authoriser, give the issues [10, 12] and [11].
        auto i = std::find_if(kiadasok.begin(), kiadasok.end(), [&](const QList<Rekord>& x) {
            return x.first().terv == r.terv && x.first().engedelyezo == r.engedelyezo;
        });
        if (i == kiadasok.end())
            kiadasok << QList<Rekord>{r};
        else
            *i << r;
    }
    QList<Riport::Dokumentum> l;
    for (const QList<Rekord>& x : kiadasok)
        l << Dokumentum(x, {x.first().kulcs, x.last().kulcs}, tulajdonos, nyomtatva);
    return l;
}

} // namespace TrptKiadas

void PrintKiadas(Kapcsolat& k, const LapKod::Tartomany& kulcsok, QWidget* szulo) {
    // The owner is read from the database for each call. The print time is captured once and
    // shared by every page footer.
    const Riport::Dokumentum d =
        TrptKiadas::Lap(k, kulcsok, Oldalkeret::TulajdonosOlvas(k), QDateTime::currentDateTime());
    RiportKimenet::Elonezet(d, szulo);
}

void PrintCsere(Kapcsolat& k, const QList<TrptKiadas::CsereSor>& sorok, QWidget* szulo) {
    const QList<Riport::Dokumentum> lapok = TrptKiadas::CsereLapok(
        k, sorok, Oldalkeret::TulajdonosOlvas(k), QDateTime::currentDateTime());
    // Each sheet is previewed in turn, in the order of its issue's first record.
    for (const Riport::Dokumentum& d : lapok)
        RiportKimenet::Elonezet(d, szulo);
}

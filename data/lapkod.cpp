/*
 * Reads an issue sheet from its scanned code and tells the state of each item on it. Ertelmez
 * turns scanned text into a key range, and Szoveg prints a range back in the same form. Olvas
 * takes the record of the range's first key and its plan, then finds each line's open record of
 * the sheet's kind. It then walks the records in the range and keeps those of the same issue as
 * the first, giving each item a state. Tetel's text and superseded tests and Lap's counts are all
 * worked out from that state and the two revisions.
 */
#include "data/lapkod.h"

#include "data/elavultpeldanyok.h"
#include "data/ertekszoveg.h"
#include "data/kapcsolat.h"
#include "data/kiadasnaplo.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlQuery>

#include <algorithm>

namespace LapKod {

namespace {
// Keys are padded to five digits, so 132 gives "00132"; longer keys keep all their digits.
QString Kulcs(int k) {
    return QStringLiteral("%1").arg(k, 5, 10, QLatin1Char('0'));
}
} // namespace

QString Szoveg(const Tartomany& t) {
    // A range of one key prints as that key alone; 12 to 15 prints as "00012.00015", which
    // Ertelmez reads back.
    return t.utolso > t.elso ? Kulcs(t.elso) + QLatin1Char('.') + Kulcs(t.utolso) : Kulcs(t.elso);
}

std::optional<Tartomany> Ertelmez(const QString& beolvasott) {
    QString s = beolvasott.trimmed();
    s.replace(QChar(0x00F6), QLatin1Char('0')).replace(QChar(0x00D6), QLatin1Char('0'));
    // Takes one key or two joined by '.', '/' or '-', each of 1 to 9 digits with nothing else
    // after trimming, so every value fits in an int: "12-15" gives 12..15 and "12" gives 12..12.
    static const QRegularExpression minta(QStringLiteral("^([0-9]{1,9})(?:[./-]([0-9]{1,9}))?$"));
    const QRegularExpressionMatch m = minta.match(s);
    if (!m.hasMatch())
        return std::nullopt;
    Tartomany t;
    t.elso = m.captured(1).toInt();
    t.utolso = m.hasCaptured(2) ? m.captured(2).toInt() : t.elso;
    // Key 0 and a reversed range such as "15.12" are rejected like unreadable text.
    if (t.elso <= 0 || t.utolso < t.elso)
        return std::nullopt;
    return t;
}

QString Tetel::allapotSzoveg() const {
    switch (allapot) {
    case Allapot::Kint:
        return QStringLiteral("kint");
    case Allapot::Visszaveve:
        return QStringLiteral("visszavéve %1").arg(Ertek::Szoveg(vissza, OszlopFajta::Datum));
    case Allapot::NemEzzel:
        return QStringLiteral("nincs kint ezzel a lappal");
    case Allapot::SorNincs:
        return QStringLiteral("a sor törölve");
    }
    return {};
}

// Only drawing sets whose line still exists are judged, and returned copies are judged as well.
bool Tetel::regiRevizio() const {
    return fajta == QLatin1Char('T') && allapot != Allapot::SorNincs &&
           ElavultPeldanyok::Elavult(kiadottRevizio, jelenlegiRevizio);
}

// Superseded counts only copies still held by someone: out with this record, or out with a record
// the line no longer names.
bool Tetel::elavult() const {
    return regiRevizio() && (allapot == Allapot::Kint || allapot == Allapot::NemEzzel);
}

QString Tetel::ervenyesSzoveg() const {
    const QString itelet =
        QStringLiteral("ELAVULT (jelenlegi: %1)")
            .arg(jelenlegiRevizio.isEmpty() ? QStringLiteral("nincs") : jelenlegiRevizio);
    // A returned old copy shows its return date with the verdict after it, while a deleted line
    // shows only its state.
    if (allapot == Allapot::Visszaveve)
        return regiRevizio() ? allapotSzoveg() + QStringLiteral("; ") + itelet : allapotSzoveg();
    if (allapot == Allapot::SorNincs)
        return allapotSzoveg();
    return elavult() ? itelet : QStringLiteral("érvényes");
}

int Lap::elavult() const {
    return int(
        std::count_if(tetelek.begin(), tetelek.end(), [](const Tetel& t) { return t.elavult(); }));
}

int Lap::kint() const {
    return int(std::count_if(tetelek.begin(), tetelek.end(),
                             [](const Tetel& t) { return t.allapot == Allapot::Kint; }));
}

// Throws NincsLap when the first key has no record or its plan is gone. Other keys of the range
// are not checked one by one, and a key with no record adds no item.
Lap Olvas(Kapcsolat& k, const Tartomany& kod) {
    Lap lap;
    lap.kod = kod;
    const QString szam = Szoveg({kod.elso, kod.elso});
    // The record of the first key with its plan (none when it was deleted).
    QSqlQuery q = k.sql(QStringLiteral("SELECT k.terv, k.ezterv, k.kinek, k.engedelyezo, "
                                       "k.dat_kiad, k.megjegyzes, t.Terv, t.Tervszam, t.Cim "
                                       "FROM tervkiad k LEFT JOIN terv t ON t.Terv = k.terv "
                                       "WHERE k.tervkiad=:kulcs"),
                        {{QStringLiteral("kulcs"), kod.elso}});
    if (!q.next())
        throw NincsLap(QStringLiteral("Nincs %1 sorszámú kivételezési lap.").arg(szam));
    if (q.value(6).isNull())
        throw NincsLap(QStringLiteral("A %1 sorszámú lap terve törölve van; a lap tételei nem "
                                      "vehetők vissza.")
                           .arg(szam));
    const int terv = q.value(0).toInt();
    const QString ezterv = q.value(1).toString();
    const QString tervszam = q.value(7).toString(), targy = q.value(8).toString();
    // What the records of one issue share.
    const auto kozos = [](const QSqlQuery& r, int elso) {
        QStringList l;
        for (int i = elso; i < elso + 4; ++i)
            l << r.value(i).toString();
        return l;
    };
    const QStringList kiadas = kozos(q, 2);

    // The open record of each line of the plan in the sheet's kind: what a
    // return of the line stamps.
    const bool levelezes = ezterv == QLatin1String("L");
    const QVariantMap p{{QStringLiteral("terv"), terv}, {QStringLiteral("ezterv"), ezterv}};
    QHash<int, int> nyitott;
    QSqlQuery n = k.sql(QStringLiteral("SELECT n.sor, n.%1 FROM (%2) n")
                            .arg(levelezes ? QStringLiteral("lk") : QStringLiteral("tk"),
                                 Kiadas::SorokNyitottRekordjaiSql(QStringLiteral("s.terv=:terv"),
                                                                  QStringLiteral("terv=:terv"))),
                        {{QStringLiteral("terv"), terv}});
    // A line whose open record is null is stored as 0. A line missing from the map also reads as 0
    // through value().
    while (n.next())
        nyitott.insert(n.value(0).toInt(), n.value(1).toInt());

    QVariantMap pr = p;
    pr.insert(QStringLiteral("elso"), kod.elso);
    pr.insert(QStringLiteral("utolso"), kod.utolso);
    // The LEFT JOIN keeps records whose line is gone, and their null s.sor marks them deleted.
    QSqlQuery r =
        k.sql(QStringLiteral(
                  "SELECT k.tervkiad, k.sor, k.kint, k.kinek, k.engedelyezo, k.dat_kiad, "
                  "k.megjegyzes, k.dat_vissza, s.reszmuvelet, s.%1, s.sor, k.revizio, s.revizio "
                  "FROM tervkiad k LEFT JOIN terv_sor s ON s.terv = k.terv AND s.sor = k.sor "
                  "WHERE k.tervkiad >= :elso AND k.tervkiad <= :utolso AND k.terv = :terv "
                  "AND k.ezterv = :ezterv ORDER BY k.tervkiad")
                  .arg(levelezes ? QStringLiteral("lbent") : QStringLiteral("tbent")),
              pr);
    while (r.next()) {
        // Records of the range from another issue are skipped, so a mixed range lists only the
        // first key's issue. Another issue here means a different holder, authoriser, date or
        // note.
        if (kozos(r, 3) != kiadas)
            continue;
        Tetel e;
        e.kulcs = r.value(0).toInt();
        e.terv = terv;
        e.sor = r.value(1).toInt();
        e.tervszam = tervszam;
        e.targy = targy;
        e.reszmuvelet = r.value(8).toString();
        e.fajta = levelezes ? QLatin1Char('L') : QLatin1Char('T');
        e.kinek = r.value(3).toString();
        e.engedelyezo = r.value(4).toString();
        e.kiadva = Ertek::DatumIdo(r.value(5)).date();
        e.vissza = Ertek::DatumIdo(r.value(7)).date();
        if (!levelezes) {
            e.kiadottRevizio = ElavultPeldanyok::Jel(r.value(11).toString());
            e.jelenlegiRevizio = ElavultPeldanyok::Jel(r.value(12).toString());
        }
        // Checks run in order: a deleted line first, then a returned record (kint not 'I'). The
        // item is out only when the line's flag says out and the line's open record is this key;
        // otherwise the line is in, or out with another record.
        if (r.value(10).isNull())
            e.allapot = Allapot::SorNincs;
        else if (r.value(2).toString() != QLatin1String("I"))
            e.allapot = Allapot::Visszaveve;
        else if (r.value(9).toString() == QLatin1String("N") && nyitott.value(e.sor) == e.kulcs)
            e.allapot = Allapot::Kint;
        else
            e.allapot = Allapot::NemEzzel;
        lap.tetelek << e;
    }
    return lap;
}

} // namespace LapKod

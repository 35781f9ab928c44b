/*
 * Issues and returns the plan drawing ("Tervrajz") and the correspondence of plan lines, keeping
 * the line's columns in terv_sor and its log records in tervkiad in step. Mezok picks the set of
 * columns and messages for a kind. Each operation opens a Tranzakcio, reads the line under a row
 * lock with Allapot, checks it with Ellenoriz, writes with KiadIr or VisszaIr, and commits with
 * kesz. A broken connection is rethrown by MegszakadtUtan with a sentence saying whether the work
 * went through. On top of these sit the group issue, returns by log key or by sheet, the exchange
 * of superseded copies with its summary, and the log bookkeeping for deleting a line
 * (SorokRekordjai read first, then SorTorlesNaplo).
 */
#include "app/kiadas/kiadas.h"

#include "common/seged.h"
#include "data/ertekszoveg.h"
#include "data/kapcsolat.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <utility>

// Returns one of two static column sets: the drawing's columns, or the correspondence's columns
// for any other kind.
const KiadasMezok& Mezok(KiadasFajta fajta) {
    static const KiadasMezok terv{QStringLiteral("tbent"),
                                  QStringLiteral("dat_tkiad"),
                                  QStringLiteral("tkiadva"),
                                  QStringLiteral("T"),
                                  QStringLiteral("A tervrajz már kiadásra került."),
                                  QStringLiteral("A tervrajz még nincs kiadva."),
                                  QStringLiteral("Valóban visszaérkezett a tervrajz?")};
    static const KiadasMezok lev{QStringLiteral("lbent"),
                                 QStringLiteral("dat_lkiad"),
                                 QStringLiteral("lkiadva"),
                                 QStringLiteral("L"),
                                 QStringLiteral("A levelezés már kiadásra került."),
                                 QStringLiteral("A levelezés még nincs kiadva."),
                                 QStringLiteral("Valóban visszaérkezett a levelezés?")};
    return fajta == KiadasFajta::Tervrajz ? terv : lev;
}

namespace Kiadas {

namespace {
const QString NincsSor = QStringLiteral("Nincs kiválasztott sor.");

// The :terv and :sor parameters that every per-line statement binds; callers add their own
// parameters to the copy they get.
QVariantMap Sor(int terv, int sor) {
    return {{QStringLiteral("terv"), terv}, {QStringLiteral("sor"), sor}};
}

// Runs the statement and collects its first column as strings, in the order the query returns
// them.
QStringList Lista(Kapcsolat& k, const QString& sql) {
    QSqlQuery q = k.sql(sql);
    QStringList l;
    while (q.next())
        l << q.value(0).toString();
    return l;
}
} // namespace

// Puts a note in the log's form: CRLF line ends and one closing CRLF. For example, "a\r\nb\n"
// becomes "a\nb\n", then the lines "a", "b" and "", and finally "a\r\nb\r\n". An empty box gives
// an empty string, not a lone CRLF.
QString Megjegyzes(const QString& doboz) {
    if (doboz.isEmpty())
        return {};
    QString s = doboz;
    // Mixed line ends are reduced to LF first, so a CRLF is split once and does not leave empty
    // lines behind.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList sorok = s.split(QLatin1Char('\n'));
    // A closing line break does not open another line.
    if (sorok.size() > 1 && sorok.last().isEmpty())
        sorok.removeLast();
    return sorok.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
}

// The distinct recipients ever logged, ordered by their value; a NULL among them comes back as an
// empty string.
QStringList Cimzettek(Kapcsolat& k) {
    return Lista(k, QStringLiteral("SELECT DISTINCT kinek FROM tervkiad ORDER BY 1;"));
}

// The distinct approvers ever logged, sorted in the same way as Cimzettek.
QStringList Engedelyezok(Kapcsolat& k) {
    return Lista(k, QStringLiteral("SELECT DISTINCT engedelyezo FROM tervkiad ORDER BY 1;"));
}

// Throws KiadasElutasitva with the kind's message. It rejects a missing line, an issue when the
// kind is already out ("N") and a return when it is in ("I"). Any other value of the column passes
// both checks.
void Ellenoriz(const SorAllapot& a, KiadasFajta fajta, bool kiadas) {
    if (!a.van)
        throw KiadasElutasitva(NincsSor);
    if (kiadas && a.bent == QLatin1String("N"))
        throw KiadasElutasitva(Mezok(fajta).marKiadva);
    if (!kiadas && a.bent == QLatin1String("I"))
        throw KiadasElutasitva(Mezok(fajta).nincsKiadva);
}

// Reads the kind's in-house flag, the issue mark and the revision of one line. The caller's
// transaction must be open, or the lock ends with the statement.
SorAllapot Allapot(Kapcsolat& k, int terv, int sor, KiadasFajta fajta) {
    // The line stays locked until the transaction that reads it ends: two
    // workstations never both issue it.
    QSqlQuery q = k.sql(k.sorZarral(QStringLiteral("SELECT %1, kiadni, revizio FROM terv_sor "
                                                   "WHERE terv=:terv AND sor=:sor")
                                        .arg(Mezok(fajta).bent)),
                        Sor(terv, sor));
    // When no row is found, the state stays as built: callers read van as false and take it that
    // there is no line.
    SorAllapot a;
    if (q.next()) {
        a.van = true;
        a.bent = q.value(0).toString();
        a.kiadni = q.value(1).toString();
        // The revision is trimmed, so the comparisons and the value written to the log ignore
        // padding.
        a.revizio = q.value(2).toString().trimmed();
    }
    return a;
}

namespace {
// The writes of an issue inside the caller's transaction, the line's state
// `a` read and checked: the line out, the log record, the line naming it.
// Returns the new log key.
int KiadIr(Kapcsolat& k, int terv, int sor, KiadasFajta fajta, const KiadasAdat& adat,
           const QDate& ma, const SorAllapot& a) {
    const KiadasMezok& m = Mezok(fajta);
    // The recipient is cut to the column's width both on the line and in the log.
    const QString kinek = Seged::KarakterEleje(adat.kinek, KinelSzel);
    QVariantMap p = Sor(terv, sor);
    p.insert(QStringLiteral("datum"), DatumSzoveg(ma));
    p.insert(QStringLiteral("kinek"), kinek);
    k.sql(QStringLiteral("UPDATE terv_sor SET %1='N', %2=:datum, %3=:kinek WHERE terv=:terv AND "
                         "sor=:sor")
              .arg(m.bent, m.datum, m.kinel),
          p);
    // The same map is reused for the INSERT, so :terv, :sor, :datum and :kinek hold the same
    // values in both statements.
    p.insert(QStringLiteral("ezterv"), m.ezterv);
    p.insert(QStringLiteral("megjegyzes"), Seged::KarakterEleje(adat.megjegyzes, MegjegyzesSzel));
    p.insert(QStringLiteral("engedelyezo"),
             Seged::KarakterEleje(adat.engedelyezo, EngedelyezoSzel));
    // Only a drawing records a revision, and only a non-empty one; otherwise a typed null QString
    // is bound, so the column gets NULL.
    p.insert(QStringLiteral("revizio"), fajta == KiadasFajta::Tervrajz && !a.revizio.isEmpty()
                                            ? QVariant(a.revizio)
                                            : QVariant(QMetaType(QMetaType::QString)));
    k.sql(QStringLiteral("INSERT INTO tervkiad (terv, sor, dat_kiad, dat_vissza, kint, kinek, "
                         "ezterv, megjegyzes, engedelyezo, revizio) VALUES (:terv, :sor, :datum, "
                         "NULL, 'I', :kinek, :ezterv, :megjegyzes, :engedelyezo, :revizio)"),
          p);
    // The new record's key must be read straight after the INSERT, before any other insert on the
    // connection.
    const int kulcs = int(k.utolsoKulcs());
    QVariantMap p2 = Sor(terv, sor);
    p2.insert(QStringLiteral("kulcs"), kulcs);
    // Links the line to its newest record. A drawing issue also clears the issue mark, so a group
    // issue will not pick the line again.
    k.sql(fajta == KiadasFajta::Tervrajz
              ? QStringLiteral("UPDATE terv_sor SET tervkiad=:kulcs, kiadni='N' WHERE terv=:terv "
                               "AND sor=:sor")
              : QStringLiteral("UPDATE terv_sor SET tervkiad=:kulcs WHERE terv=:terv AND sor=:sor"),
          p2);
    return kulcs;
}

// One issue in its transaction. In a group issue a line no longer marked or
// already out is passed over (0).
int KiadTranzakcio(Kapcsolat& k, int terv, int sor, KiadasFajta fajta, const KiadasAdat& adat,
                   const QDate& ma, bool csoport) {
    Tranzakcio t(k);
    const SorAllapot a = Allapot(k, terv, sor, fajta);
    // The list of marked lines was read before this transaction. A line unmarked, deleted or
    // issued meanwhile is skipped here, under the lock, and the function returns before kesz, so
    // nothing is committed.
    if (csoport && (!a.van || a.kiadni != QLatin1String("I") || a.bent == QLatin1String("N")))
        return 0;
    // In a group issue this never throws, because the skip above already covers every case it
    // rejects. For a single issue it is the check that rejects.
    Ellenoriz(a, fajta, true);
    const int kulcs = KiadIr(k, terv, sor, fajta, adat, ma, a);
    t.kesz();
    return kulcs;
}
} // namespace

namespace {
// The connection broke while an issue or a return (`mi`) ran. Its
// transaction went through whole or not at all: what `megtortent` reads on
// the new connection tells which, and the message says so.
[[noreturn]] void MegszakadtUtan(Kapcsolat& k, const KapcsolatMegszakadt& h, const QString& mi,
                                 const std::function<bool()>& megtortent) {
    QString mondat;
    try {
        // Reconnects first. If the server is still unreachable, the AdatbazisHiba below picks the
        // third sentence.
        k.biztosit();
        mondat = megtortent()
                     ? QStringLiteral("Újrakapcsolódás után a sort újra olvasva: a %1 megtörtént.")
                           .arg(mi)
                     : QStringLiteral("Újrakapcsolódás után a sort újra olvasva: a %1 nem "
                                      "történt meg, szükség esetén ismételje meg.")
                           .arg(mi);
    } catch (const AdatbazisHiba&) {
        mondat = QStringLiteral("A szerver még nem érhető el; hogy a %1 megtörtént-e, a sor "
                                "újraolvasása mutatja meg.")
                     .arg(mi);
    }
    // Always throws: the first break's message, a CRLF, and the sentence about the outcome.
    throw KapcsolatMegszakadt(h.uzenet() + QStringLiteral("\r\n") + mondat);
}

// The same for an issue (`kiadas`) or return of a kind of a line: whether
// the line is out now.
[[noreturn]] void MegszakadtUtan(Kapcsolat& k, const KapcsolatMegszakadt& h, int terv, int sor,
                                 KiadasFajta fajta, bool kiadas) {
    // Did it happen: after an issue the line's column must read "N"; after a return it must read
    // anything else.
    MegszakadtUtan(k, h, kiadas ? QStringLiteral("kiadás") : QStringLiteral("visszavétel"), [&] {
        return (Allapot(k, terv, sor, fajta).bent == QLatin1String("N")) == kiadas;
    });
}
} // namespace

// A single issue with the checks of Ellenoriz. It returns the new log key; a refusal throws
// KiadasElutasitva.
int Kiad(Kapcsolat& k, int terv, int sor, KiadasFajta fajta, const KiadasAdat& adat,
         const QDate& ma) {
    try {
        return KiadTranzakcio(k, terv, sor, fajta, adat, ma, false);
    } catch (const KapcsolatMegszakadt& h) {
        MegszakadtUtan(k, h, terv, sor, fajta, true);
    }
}

// The marked lines of a plan, one clause to an element. CsoportKiad uses it, and it also exists on
// its own so the same query can be reused.
QStringList JeloltSorokSql() {
    return {QStringLiteral("SELECT terv_sor.*"), QStringLiteral("FROM terv_sor"),
            QStringLiteral("WHERE (terv=:pterv) AND (kiadni='I')"),
            QStringLiteral("ORDER BY sor;")};
}

int CsoportKiad(Kapcsolat& k, int terv, const KiadasAdat& adat, LapKod::Tartomany& kulcsok,
                const QDate& ma) {
    // Reset first, so if nothing is issued both keys stay 0.
    kulcsok = {};
    QList<int> sorok;
    QSqlQuery q = k.sql(JeloltSorokSql(), {{QStringLiteral("pterv"), terv}});
    while (q.next())
        sorok << q.value(QStringLiteral("sor")).toInt();
    int db = 0;
    for (int sor : sorok) {
        // Any exception ends the loop and propagates. Issues committed before it stay done, and
        // kulcsok already names them.
        const int kulcs = KiadTranzakcio(k, terv, sor, KiadasFajta::Tervrajz, adat, ma, true);
        if (kulcs == 0)
            continue;
        ++db;
        if (kulcsok.elso == 0)
            kulcsok.elso = kulcs;
        kulcsok.utolso = kulcs;
    }
    return db;
}

namespace {
// The open log record of a kind of a line, the one its return stamps (0:
// none).
int NyitottRekord(Kapcsolat& k, int terv, int sor, KiadasFajta fajta) {
    // The kind's single-letter code, the first character of ezterv ("T" or "L"), picks which open
    // record is looked for.
    return SorNyitottRekord(k, terv, sor, Mezok(fajta).ezterv.at(0));
}

// Stamps log record `kulcs` as returned on `ma`.
void Lezar(Kapcsolat& k, int kulcs, const QDate& ma) {
    // Closes a record: the return date is set and kint becomes "N".
    k.sql(QStringLiteral("UPDATE tervkiad SET dat_vissza=:datum, kint='N' WHERE tervkiad=:kulcs"),
          {{QStringLiteral("datum"), DatumSzoveg(ma)}, {QStringLiteral("kulcs"), kulcs}});
}

// The writes of a return inside the caller's transaction, the line's state
// checked: the line reset, the open record `kulcs` (0: none) stamped.
void VisszaIr(Kapcsolat& k, int terv, int sor, KiadasFajta fajta, int kulcs, const QDate& ma) {
    const KiadasMezok& m = Mezok(fajta);
    // Puts the kind back in house and clears its date and holder. The line's tervkiad link is left
    // as it is.
    k.sql(QStringLiteral("UPDATE terv_sor SET %1='I', %2=NULL, %3=NULL WHERE terv=:terv AND "
                         "sor=:sor")
              .arg(m.bent, m.datum, m.kinel),
          Sor(terv, sor));
    if (kulcs > 0)
        Lezar(k, kulcs, ma);
}
} // namespace

// Returns one kind of one line and gives the key of the record stamped. If no open record is
// found, it gives 0 and the line is still reset.
int Visszavesz(Kapcsolat& k, int terv, int sor, KiadasFajta fajta, const QDate& ma) {
    try {
        Tranzakcio t(k);
        Ellenoriz(Allapot(k, terv, sor, fajta), fajta, false);
        const int kulcs = NyitottRekord(k, terv, sor, fajta);
        VisszaIr(k, terv, sor, fajta, kulcs, ma);
        t.kesz();
        return kulcs;
    } catch (const KapcsolatMegszakadt& h) {
        MegszakadtUtan(k, h, terv, sor, fajta, false);
    }
}

namespace {
// Returns through the record with the given key, in one transaction. The kind comes from the
// record's ezterv: the correspondence code means correspondence, and any other value means
// drawing.
void VisszaveszRekordTranzakcio(Kapcsolat& k, int kulcs, const QDate& ma) {
    Tranzakcio t(k);
    QSqlQuery q = k.sql(QStringLiteral("SELECT terv, sor, ezterv FROM tervkiad WHERE "
                                       "tervkiad=:kulcs"),
                        {{QStringLiteral("kulcs"), kulcs}});
    // The key is shown in the sheet code's form, as a range of one key.
    if (!q.next())
        throw KiadasElutasitva(QStringLiteral("A %1 sorszámú kiadás nincs a naplóban.")
                                   .arg(LapKod::Szoveg({kulcs, kulcs})));
    const int terv = q.value(0).toInt(), sor = q.value(1).toInt();
    const KiadasFajta fajta = q.value(2).toString() == Mezok(KiadasFajta::Levelezes).ezterv
                                  ? KiadasFajta::Levelezes
                                  : KiadasFajta::Tervrajz;
    Ellenoriz(Allapot(k, terv, sor, fajta), fajta, false);
    // A line can have only one open record per kind. If that record is another one, this key was
    // closed before, and the line is left untouched.
    if (NyitottRekord(k, terv, sor, fajta) != kulcs)
        throw KiadasElutasitva(QStringLiteral("A %1 sorszámú kiadás már nincs kint.")
                                   .arg(LapKod::Szoveg({kulcs, kulcs})));
    VisszaIr(k, terv, sor, fajta, kulcs, ma);
    t.kesz();
}
} // namespace

void VisszaveszRekord(Kapcsolat& k, int kulcs, const QDate& ma) {
    try {
        VisszaveszRekordTranzakcio(k, kulcs, ma);
    } catch (const KapcsolatMegszakadt& h) {
        // The record returned is the one stamped.
        MegszakadtUtan(k, h, QStringLiteral("visszavétel"), [&] {
            // Did it happen: the record reads kint = "N" on the new connection. A missing record
            // counts as not returned.
            QSqlQuery q = k.sql(QStringLiteral("SELECT kint FROM tervkiad WHERE tervkiad=:kulcs"),
                                {{QStringLiteral("kulcs"), kulcs}});
            return q.next() && q.value(0).toString() == QLatin1String("N");
        });
    }
}

// Returns each record on the sheet that shows as out and skips the other items. Refusals are
// collected as "code: reason". Any other exception stops the walk, and the returns made before it
// stay done.
LapVisszavetel VisszaveszLap(Kapcsolat& k, const LapKod::Lap& lap, const QDate& ma) {
    LapVisszavetel e;
    for (const LapKod::Tetel& t : lap.tetelek) {
        if (t.allapot != LapKod::Allapot::Kint)
            continue;
        try {
            VisszaveszRekord(k, t.kulcs, ma);
            ++e.visszaveve;
        } catch (const KiadasElutasitva& h) {
            e.elutasitva << LapKod::Szoveg({t.kulcs, t.kulcs}) + QStringLiteral(": ") + h.uzenet();
        }
    }
    return e;
}

// The note of an exchange, put through Megjegyzes, so it ends in CRLF.
QString CsereMegjegyzes() {
    return Megjegyzes(QStringLiteral("Elavult példány cseréje"));
}

namespace {
// A revision mark in a sentence.
QString RevizioSzoveg(const QString& jel) {
    // An empty revision is written as "(nincs)", so it still shows in a sentence.
    return jel.isEmpty() ? QStringLiteral("(nincs)") : jel;
}

// Why superseded copy `p` can no longer be exchanged as listed, its line's
// state `a` read inside the transaction; empty when it can.
QString CsereAkadaly(Kapcsolat& k, const ElavultPeldanyok::Peldany& p, const SorAllapot& a) {
    // The checks come in order, and the first that fails gives the reason: the line exists, its
    // drawing is out, it has an open record, that record is the listed one, the listed copy is
    // still superseded (Elavult against the current revision), and the revision the list took for
    // current is not itself superseded by the line's current one.
    if (!a.van)
        return QStringLiteral("A sor időközben törlődött.");
    if (a.bent != QLatin1String("N"))
        return QStringLiteral("A tervrajz időközben visszajött.");
    const int nyitott = NyitottRekord(k, p.terv, p.sor, KiadasFajta::Tervrajz);
    if (nyitott == 0)
        return QStringLiteral("A példány kiadása időközben lezárult.");
    if (nyitott != p.kulcs)
        return QStringLiteral("A sor tervrajza időközben másik kiadással van kint.");
    if (!ElavultPeldanyok::Elavult(p.kiadottRevizio, a.revizio))
        return QStringLiteral("A példány időközben már nem elavult: a sor revíziója ismét %1.")
            .arg(RevizioSzoveg(a.revizio));
    if (ElavultPeldanyok::Elavult(p.jelenlegiRevizio, a.revizio))
        return QStringLiteral("A sor revíziója időközben ismét változott: %1 helyett %2.")
            .arg(RevizioSzoveg(p.jelenlegiRevizio), RevizioSzoveg(a.revizio));
    return {};
}

// One copy exchanged in its transaction; KiadasElutasitva with the reason
// when it can no longer be.
CsereTetel CsereTranzakcio(Kapcsolat& k, const ElavultPeldanyok::Peldany& p, const QDate& ma) {
    // Under the line lock, the old record is closed and the drawing is issued again in the same
    // transaction. The holder and approver stay the same and the note is the exchange note. Either
    // both writes commit or neither does.
    Tranzakcio t(k);
    const SorAllapot a = Allapot(k, p.terv, p.sor, KiadasFajta::Tervrajz);
    if (const QString ok = CsereAkadaly(k, p, a); !ok.isEmpty())
        throw KiadasElutasitva(ok);
    VisszaIr(k, p.terv, p.sor, KiadasFajta::Tervrajz, p.kulcs, ma);
    CsereTetel e;
    // The state was read before VisszaIr, but KiadIr takes only the revision from it, so the new
    // record carries the line's current revision.
    e.ujKulcs = KiadIr(k, p.terv, p.sor, KiadasFajta::Tervrajz,
                       {p.kinek, p.engedelyezo, CsereMegjegyzes()}, ma, a);
    t.kesz();
    e.terv = p.terv;
    e.sor = p.sor;
    e.tervszam = p.tervszam;
    e.rajzszam = p.rajzszam;
    e.regiRevizio = p.kiadottRevizio;
    e.ujRevizio = a.revizio;
    e.regiKulcs = p.kulcs;
    return e;
}
} // namespace

// Exchanges superseded copies, grouped by holder. Each copy is its own transaction. A refused copy
// or a database error skips only that copy. After the first broken connection, that copy gets the
// outcome message and every copy after it, including later holders, is skipped without being
// tried.
QList<Csere> ElavultCsere(Kapcsolat& k, const QList<ElavultPeldanyok::Peldany>& peldanyok,
                          const QDate& ma) {
    // The holders in the order given, each with its copies.
    QList<Csere> l;
    QList<QList<ElavultPeldanyok::Peldany>> sorok;
    for (const ElavultPeldanyok::Peldany& p : peldanyok) {
        const QString kinek = p.kinek.trimmed();
        // Holders are matched on the trimmed name, so names that differ only in padding form one
        // group. Groups keep the order in which they first appear.
        auto i = std::find_if(l.begin(), l.end(), [&](const Csere& c) { return c.kinek == kinek; });
        if (i == l.end()) {
            l << Csere{kinek, {}, {}};
            sorok << QList<ElavultPeldanyok::Peldany>{};
            i = l.end() - 1;
        }
        // sorok runs parallel to l, so the holder's index in l selects its list of copies.
        sorok[i - l.begin()] << p;
    }
    bool megszakadt = false;
    for (qsizetype h = 0; h < l.size(); ++h) {
        QList<ElavultPeldanyok::Peldany>& sajat = sorok[h];
        // Each holder's copies go in order of plan number, plan key, approver and line. The stable
        // sort keeps the given order for exact ties.
        std::stable_sort(sajat.begin(), sajat.end(), [](const auto& a, const auto& b) {
            if (a.tervszam != b.tervszam)
                return a.tervszam < b.tervszam;
            if (a.terv != b.terv)
                return a.terv < b.terv;
            if (a.engedelyezo != b.engedelyezo)
                return a.engedelyezo < b.engedelyezo;
            return a.sor < b.sor;
        });
        for (const ElavultPeldanyok::Peldany& p : sajat) {
            if (megszakadt) {
                l[h].kihagyottak << CsereKihagyva{
                    p, QStringLiteral("A kapcsolat megszakadt; a csere nem folytatódott.")};
                continue;
            }
            try {
                l[h].csereltek << CsereTranzakcio(k, p, ma);
            } catch (const KiadasElutasitva& e) {
                l[h].kihagyottak << CsereKihagyva{p, e.uzenet()};
            } catch (const KapcsolatMegszakadt& e) {
                megszakadt = true;
                // Whether it went through: the listed record returned and
                // the line out again.
                try {
                    // MegszakadtUtan always throws KapcsolatMegszakadt. The catch below turns it
                    // into this copy's skip reason.
                    MegszakadtUtan(k, e, QStringLiteral("csere"), [&] {
                        QSqlQuery q = k.sql(
                            QStringLiteral("SELECT x.kint, s.tbent FROM tervkiad x JOIN terv_sor "
                                           "s ON s.terv = x.terv AND s.sor = x.sor WHERE "
                                           "x.tervkiad=:kulcs"),
                            {{QStringLiteral("kulcs"), p.kulcs}});
                        // The exchange went through if the old record is closed and the line's
                        // drawing is out again under the new record.
                        return q.next() && q.value(0).toString() == QLatin1String("N") &&
                               q.value(1).toString() == QLatin1String("N");
                    });
                } catch (const KapcsolatMegszakadt& m) {
                    l[h].kihagyottak << CsereKihagyva{p, m.uzenet()};
                }
            } catch (const AdatbazisHiba& e) {
                l[h].kihagyottak << CsereKihagyva{p, e.uzenet()};
            }
        }
    }
    return l;
}

// Exchanges what ElavultPeldanyok::Olvas lists for this holder and plan.
QList<Csere> ElavultCsere(Kapcsolat& k, const QString& kinek, int terv, const QDate& ma) {
    return ElavultCsere(k, ElavultPeldanyok::Olvas(k, kinek, terv), ma);
}

namespace {
// "Nagy Péter – T-01, 01. sor, R-1".
QString CsereSorSzoveg(const QString& kinek, const QString& tervszam, int sor,
                       const QString& rajzszam) {
    // The line number is padded to two digits: 1 gives "01", 12 gives "12", 123 gives "123". A
    // blank drawing number adds nothing.
    QString s = QStringLiteral("%1 – %2, %3. sor")
                    .arg(kinek, tervszam.trimmed())
                    .arg(sor, 2, 10, QLatin1Char('0'));
    if (!rajzszam.trimmed().isEmpty())
        s += QStringLiteral(", ") + rajzszam.trimmed();
    return s;
}
} // namespace

// The report of an exchange, joined with CRLF. For example, 2 exchanged and 1 skipped give: a
// header with 2, two "line: old → new" rows, an empty line, a header with 1, and one "line:
// reason" row. With nothing exchanged, only the "none exchanged" line opens it.
QString CsereOsszegzes(const QList<Csere>& l) {
    QStringList cserelt, kihagyott;
    for (const Csere& c : l) {
        for (const CsereTetel& t : c.csereltek)
            cserelt << QStringLiteral("%1: %2 → %3")
                           .arg(CsereSorSzoveg(c.kinek, t.tervszam, t.sor, t.rajzszam),
                                RevizioSzoveg(t.regiRevizio), RevizioSzoveg(t.ujRevizio));
        for (const CsereKihagyva& k : c.kihagyottak)
            kihagyott << QStringLiteral("%1: %2").arg(
                CsereSorSzoveg(c.kinek, k.peldany.tervszam, k.peldany.sor, k.peldany.rajzszam),
                k.ok);
    }
    QStringList s;
    if (cserelt.isEmpty())
        s << QStringLiteral("Egy példány sem cserélődött.");
    else
        s << QStringLiteral("Kicserélve %1 példány:").arg(cserelt.size()) << cserelt;
    if (!kihagyott.isEmpty())
        s << QString() << QStringLiteral("Kihagyva %1 példány:").arg(kihagyott.size()) << kihagyott;
    return s.join(QStringLiteral("\r\n"));
}

namespace {
// Two line numbers the same (a line of older data may have none).
bool AzonosSzam(const QVariant& a, const QVariant& b) {
    // Two nulls are equal; a null and a number are not, so null does not match 0. Otherwise the
    // integer values are compared, so 3 and "3" match.
    return a.isNull() == b.isNull() && (a.isNull() || a.toInt() == b.toInt());
}
} // namespace

QList<SorRekordja> SorokRekordjai(Kapcsolat& k, int terv) {
    const QVariantMap p{{QStringLiteral("terv"), terv}};
    // The lines of the plan: their numbers and the records they name.
    QList<QPair<QVariant, int>> sorok;
    QSqlQuery s = k.sql(QStringLiteral("SELECT sor, tervkiad FROM terv_sor WHERE terv=:terv"), p);
    while (s.next())
        sorok << qMakePair(s.value(0), s.value(1).toInt());
    QList<SorRekordja> l;
    QSqlQuery q = k.sql(
        QStringLiteral("SELECT tervkiad, sor FROM tervkiad WHERE terv=:terv AND kint='I'"), p);
    while (q.next()) {
        SorRekordja r;
        r.kulcs = q.value(0).toInt();
        r.sor = q.value(1);
        const auto nevezi = std::find_if(sorok.cbegin(), sorok.cend(),
                                         [&](const auto& e) { return e.second == r.kulcs; });
        const auto szamu = std::find_if(sorok.cbegin(), sorok.cend(),
                                        [&](const auto& e) { return AzonosSzam(e.first, r.sor); });
        const auto gazda = nevezi != sorok.cend() ? nevezi : szamu;
        if (gazda != sorok.cend())
            r.gazdaja = gazda->first;
        l << r;
    }
    return l;
}

// The log bookkeeping for deleting line torolt. ujSzam pairs old line numbers with new ones, and
// gazdaja must hold the numbers from before the change, so rekordok comes from SorokRekordjai read
// before the lines move. The statements run in the caller's transaction.
void SorTorlesNaplo(Kapcsolat& k, const QList<SorRekordja>& rekordok, const QVariant& torolt,
                    const QList<QPair<QVariant, int>>& ujSzam, const QDate& ma) {
    for (const SorRekordja& r : rekordok) {
        if (!r.gazdaja)
            continue;
        // A record of the deleted line is closed on ma. A record with no holder is left alone.
        if (AzonosSzam(*r.gazdaja, torolt)) {
            Lezar(k, r.kulcs, ma);
            continue;
        }
        for (const auto& [regi, uj] : ujSzam) {
            if (!AzonosSzam(regi, *r.gazdaja))
                continue;
            if (!AzonosSzam(r.sor, uj))
                k.sql(QStringLiteral("UPDATE tervkiad SET sor=:sor WHERE tervkiad=:kulcs"),
                      {{QStringLiteral("sor"), uj}, {QStringLiteral("kulcs"), r.kulcs}});
            break;
        }
    }
}

QString KintLevoSzoveg(Kapcsolat& k, int terv, const QVariant& sor) {
    QVariantMap p{{QStringLiteral("terv"), terv}};
    // A null line number has to be searched with IS NULL, because "=" never matches NULL.
    if (!sor.isNull())
        p.insert(QStringLiteral("sor"), sor);
    QSqlQuery q =
        k.sql(QStringLiteral("SELECT tbent, tkiadva, dat_tkiad, lbent, lkiadva, "
                             "dat_lkiad FROM terv_sor WHERE terv=:terv AND %1")
                  .arg(sor.isNull() ? QStringLiteral("sor IS NULL") : QStringLiteral("sor=:sor")),
              p);
    // No such line gives an empty text. If several lines match, only the first row read is used.
    if (!q.next())
        return {};
    QStringList sorok;
    // The columns come in two groups of three (flag, holder, date): the drawing's group starts at
    // 0 and the correspondence's at 3.
    for (const auto& [elso, mi] :
         {std::pair{0, QStringLiteral("tervrajza")}, std::pair{3, QStringLiteral("levelezése")}}) {
        if (q.value(elso).toString() != QLatin1String("N"))
            continue;
        QString kinel = q.value(elso + 1).toString().trimmed();
        if (kinel.isEmpty())
            kinel = QStringLiteral("(nincs megadva)");
        // A date that formats to empty leaves out the "since" part. Each kind that is out adds one
        // sentence; if neither is out, the text is empty.
        const QString datum = Ertek::Szoveg(q.value(elso + 2), OszlopFajta::Datum);
        sorok << (datum.isEmpty()
                      ? QStringLiteral("A sor %1 kint van: %2.").arg(mi, kinel)
                      : QStringLiteral("A sor %1 kint van: %2, %3 óta.").arg(mi, kinel, datum));
    }
    return sorok.join(QStringLiteral("\r\n"));
}

// Sets the issue mark without any check or transaction of its own.
void Jelol(Kapcsolat& k, int terv, int sor, bool jelolt) {
    QVariantMap p = Sor(terv, sor);
    p.insert(QStringLiteral("jel"), jelolt ? QStringLiteral("I") : QStringLiteral("N"));
    k.sql(QStringLiteral("UPDATE terv_sor SET kiadni=:jel WHERE terv=:terv AND sor=:sor"), p);
}

// Toggles the issue mark under the line lock. A missing line or a drawing already out is refused.
// "I" becomes "N", and any other value becomes "I".
void JelolValt(Kapcsolat& k, int terv, int sor) {
    Tranzakcio t(k);
    const SorAllapot a = Allapot(k, terv, sor, KiadasFajta::Tervrajz);
    Ellenoriz(a, KiadasFajta::Tervrajz, true);
    Jelol(k, terv, sor, a.kiadni != QLatin1String("I"));
    t.kesz();
}

// Issues the kind when it is not out (true), and returns it when it is (false). Kiad and
// Visszavesz read the line again under their own locks, so a change made by another workstation in
// between ends in a refusal.
bool KiadVagyVisszavesz(Kapcsolat& k, int terv, int sor, KiadasFajta fajta,
                        const KiadasAdat& adat) {
    if (Allapot(k, terv, sor, fajta).bent != QLatin1String("N")) {
        Kiad(k, terv, sor, fajta, adat);
        return true;
    }
    Visszavesz(k, terv, sor, fajta);
    return false;
}

} // namespace Kiadas

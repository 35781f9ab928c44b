/*
 * Reads the issue log (tervkiad) together with its plans and plan lines. The Kiadas functions
 * build the log query, and the SQL that picks each line's open record of each kind (T or L). They
 * also find one line's open record and list the open records that no line that is out is out with.
 * KiadasSzuro renders the kind and out-only filter as SQL. KiadasNaploModell reads the keys of
 * records whose plan and line exist, testing existence with TervSorok, and fetches row values by
 * key through m_olvaso. setCsakKint narrows the rows without reading again.
 */
#include "data/kiadasnaplo.h"

#include "data/ertekszoveg.h"
#include "data/kapcsolat.h"

#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <utility>
#include <vector>

namespace Kiadas {

QStringList NaploSql() {
    // The inner joins drop records whose plan or line is missing. ORDER BY 1 sorts by the first
    // result column, which is tervkiad's first column.
    return {QStringLiteral("SELECT"),
            QStringLiteral(" tervkiad.*,"),
            QStringLiteral(" terv.tervszam,"),
            QStringLiteral(" terv.cim,"),
            QStringLiteral(" terv_sor.reszmuvelet"),
            QStringLiteral("FROM tervkiad"),
            QStringLiteral(" INNER JOIN terv ON (tervkiad.terv = terv.terv)"),
            QStringLiteral(" INNER JOIN terv_sor ON (tervkiad.terv = terv_sor.terv) AND "
                           "(tervkiad.sor = terv_sor.sor)"),
            QStringLiteral("ORDER BY 1;")};
}

QStringList NaploSql(const QString& feltetel) {
    QStringList sorok = NaploSql();
    // Inserted before the last line, so WHERE comes ahead of ORDER BY.
    sorok.insert(sorok.size() - 1, QStringLiteral("WHERE ") + feltetel);
    return sorok;
}

int SorNyitottRekord(Kapcsolat& k, int terv, int sor, QChar ezterv) {
    QVariantMap p{{QStringLiteral("terv"), terv},
                  {QStringLiteral("sor"), sor},
                  {QStringLiteral("ezterv"), QString(ezterv)}};
    // First checks the record the line itself points at, counted only when it is of the asked kind
    // and still out.
    QSqlQuery n = k.sql(QStringLiteral("SELECT x.tervkiad FROM terv_sor s JOIN tervkiad x ON "
                                       "x.tervkiad = s.tervkiad AND x.terv = s.terv WHERE "
                                       "s.terv=:terv AND s.sor=:sor AND x.ezterv=:ezterv AND "
                                       "x.kint='I'"),
                        p);
    if (n.next())
        return n.value(0).toInt();
    // Otherwise the rule as the lists apply it, the log read for this line
    // only.
    QSqlQuery q =
        k.sql(QStringLiteral("SELECT n.%1 FROM (%2) n")
                  .arg(ezterv == QLatin1Char('L') ? QStringLiteral("lk") : QStringLiteral("tk"),
                       SorokNyitottRekordjaiSql(QStringLiteral("s.terv=:terv AND "
                                                               "s.sor=:sor"),
                                                QStringLiteral("terv=:terv AND "
                                                               "sor=:sor"))),
              {{QStringLiteral("terv"), terv}, {QStringLiteral("sor"), sor}});
    return q.next() ? q.value(0).toInt() : 0;
}

QString SorokNyitottRekordjaiSql(const QString& sorFeltetel, const QString& naploFeltetel) {
    // For each line, tk and lk are the line's own record when that record is out and of that kind;
    // otherwise the largest open key of that kind in the log for the line. For example, a line
    // pointing at open T record 40 with open T records 35 and 52 in the log gives tk 40; a line
    // pointing at none gives 52. `naploFeltetel` narrows the grouped read of the log.
    // `sorFeltetel` always goes after WHERE, so it must not be empty.
    return QStringLiteral(
               "SELECT s.*, "
               "COALESCE(CASE WHEN x.ezterv = 'T' THEN x.tervkiad END, n.tk) AS tk, "
               "COALESCE(CASE WHEN x.ezterv = 'L' THEN x.tervkiad END, n.lk) AS lk "
               "FROM terv_sor s "
               "LEFT JOIN tervkiad x ON x.tervkiad = s.tervkiad AND x.terv = s.terv AND "
               "x.kint = 'I' "
               "LEFT JOIN (SELECT terv, sor, max(CASE WHEN ezterv = 'T' THEN tervkiad END) AS tk, "
               "max(CASE WHEN ezterv = 'L' THEN tervkiad END) AS lk FROM tervkiad "
               "WHERE kint = 'I'%1 GROUP BY terv, sor) n ON n.terv = s.terv AND n.sor = s.sor "
               "WHERE %2")
        .arg(naploFeltetel.isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(naploFeltetel),
             sorFeltetel);
}

QString ElteroRekord::szoveg() const {
    return QStringLiteral("%1 – %2, %3. sor, %4, %5, %6: %7")
        .arg(QStringLiteral("%1").arg(kulcs, 5, 10, QLatin1Char('0')),
             tervszam.isEmpty() ? QStringLiteral("(törölt terv)") : tervszam,
             sor.isNull() ? QStringLiteral("?")
                          : QStringLiteral("%1").arg(sor.toInt(), 2, 10, QLatin1Char('0')),
             fajta == QLatin1Char('L') ? QStringLiteral("levelezés") : QStringLiteral("tervrajz"),
             kinek.trimmed().isEmpty() ? QStringLiteral("(nincs megadva)") : kinek.trimmed(),
             Ertek::Szoveg(kiadva, OszlopFajta::Datum), ok);
}

QList<ElteroRekord> ElteroNyitottRekordok(Kapcsolat& k) {
    // The records the lines that are out are out with.
    QSet<int> egyezo;
    // First pass: the keys that lines currently out point to. Second pass: every open record not
    // among them, each with the first reason that applies.
    QSqlQuery n = k.lekerdez(
        QStringLiteral("SELECT n.tbent, n.tk, n.lbent, n.lk FROM (%1) n")
            .arg(SorokNyitottRekordjaiSql(QStringLiteral("s.tbent = 'N' OR s.lbent = 'N'"))));
    while (n.next()) {
        // A line counts for its drawing set only when tbent is 'N' and a tk key exists. The same
        // rule applies to lbent and lk.
        if (n.value(0).toString() == QLatin1String("N") && !n.value(1).isNull())
            egyezo.insert(n.value(1).toInt());
        if (n.value(2).toString() == QLatin1String("N") && !n.value(3).isNull())
            egyezo.insert(n.value(3).toInt());
    }
    QList<ElteroRekord> l;
    QSqlQuery q = k.lekerdez(QStringLiteral(
        "SELECT k.tervkiad, t.Tervszam, k.sor, k.ezterv, k.kinek, k.dat_kiad, s.terv, s.tbent, "
        "s.lbent FROM tervkiad k LEFT JOIN terv t ON t.Terv = k.terv "
        "LEFT JOIN terv_sor s ON s.terv = k.terv AND s.sor = k.sor "
        "WHERE k.kint = 'I' ORDER BY k.tervkiad"));
    while (q.next()) {
        const int kulcs = q.value(0).toInt();
        if (egyezo.contains(kulcs))
            continue;
        ElteroRekord r;
        r.kulcs = kulcs;
        r.tervszam = q.value(1).toString();
        r.sor = q.value(2);
        // Any ezterv other than 'L' is treated as a drawing set.
        r.fajta = q.value(3).toString() == QLatin1String("L") ? QLatin1Char('L') : QLatin1Char('T');
        r.kinek = q.value(4).toString();
        r.kiadva = q.value(5);
        // The in-or-out flag is read for the record's own kind: lbent (column 8) for L, tbent
        // (column 7) otherwise.
        const QString bent = q.value(r.fajta == QLatin1Char('L') ? 8 : 7).toString();
        // The reasons are checked in order: the plan is missing, the line is missing, the line is
        // in, or else the line is out with another record.
        if (q.value(1).isNull())
            r.ok = QStringLiteral("a terve nincs meg");
        else if (q.value(6).isNull())
            r.ok = QStringLiteral("nincs ilyen sor");
        else if (bent != QLatin1String("N"))
            r.ok = QStringLiteral("a sor bent van");
        else
            r.ok = QStringLiteral("a sor egy másik kiadással van kint");
        l << r;
    }
    return l;
}

} // namespace Kiadas

QString KiadasSzuro::szoveg() const {
    // Uses fajta exactly as given, with unqualified columns.
    QString s = QStringLiteral("(ezterv='%1')").arg(fajta);
    if (csakKint)
        s += QStringLiteral(" and (kint='I')");
    return s;
}

QString KiadasSzuro::feltetel() const {
    // Forces the kind to L or T and qualifies the columns with tervkiad, so the condition fits the
    // joined log query.
    QString s = QStringLiteral("tervkiad.ezterv='%1'")
                    .arg(fajta == QLatin1Char('L') ? QLatin1Char('L') : QLatin1Char('T'));
    if (csakKint)
        s += QStringLiteral(" AND tervkiad.kint='I'");
    return s;
}

QString KiadasSzuro::sql() const {
    return Kiadas::NaploSql(feltetel()).join(QLatin1Char('\n'));
}

KiadasNaploModell::KiadasNaploModell(Kapcsolat& k, QObject* szulo)
    : QAbstractTableModel(szulo), m_k(k), m_olvaso(k, [](const QString& kulcsok) {
          return Kiadas::NaploSql(QStringLiteral("tervkiad.tervkiad IN (%1)").arg(kulcsok))
              .join(QLatin1Char('\n'));
      }) {}

namespace {
// The list's columns in order: field name and heading.
const QList<QPair<QString, QString>>& oszlopok() {
    // This order sets the model's columns. Mezok and Feliratok are both built from it.
    static const QList<QPair<QString, QString>> o{
        {QStringLiteral("tervszam"), QStringLiteral("tervszám")},
        {QStringLiteral("sor"), QStringLiteral("sor")},
        {QStringLiteral("revizio"), QStringLiteral("rev.")},
        {QStringLiteral("cim"), QStringLiteral("tárgy")},
        {QStringLiteral("reszmuvelet"), QStringLiteral("részművelet")},
        {QStringLiteral("dat_kiad"), QStringLiteral("kiadás")},
        {QStringLiteral("dat_vissza"), QStringLiteral("visszavét")},
        {QStringLiteral("kinek"), QStringLiteral("kinek")}};
    return o;
}
} // namespace

const QStringList& KiadasNaploModell::Mezok() {
    // Built once, on the first call.
    static const QStringList m = [] {
        QStringList l;
        for (const auto& [mezo, felirat] : oszlopok())
            l << mezo;
        return l;
    }();
    return m;
}

const QHash<QString, QString>& KiadasNaploModell::Feliratok() {
    static const QHash<QString, QString> f = [] {
        QHash<QString, QString> h;
        for (const auto& [mezo, felirat] : oszlopok())
            h.insert(mezo, felirat);
        return h;
    }();
    return f;
}

namespace {

// The plans of the register and the line numbers of each, for finding out
// whether a log record's plan and line exist. A plan is found by its key
// itself where the keys lie close together (as the key counter gives them),
// by halving the sorted keys otherwise; its lines 0 to 62 are the bits of one
// word, the rare higher numbers kept aside. A record thus costs one look at
// memory however large the register (halving arrays of every plan and line
// missed the processor's cache more and more as they grew).
class TervSorok {
public:
    // The keys of every plan, in order.
    explicit TervSorok(QVector<int> tervek) : m_tervek(std::move(tervek)) {
        // With no plans, the table stays in sorted mode with nothing in it, so hely() returns -1
        // for every key.
        if (m_tervek.isEmpty())
            return;
        m_min = m_tervek.first();
        // `m_tervek` must be sorted ascending. The direct table is used when the key range is at
        // most four times the plan count plus 65536. For example, 1000 plans with keys 1 to 5000
        // get a 5000-word table, while 1000 keys spread up to ten million use the sorted search.
        const qint64 tartomany = qint64(m_tervek.last()) - m_min + 1;
        m_kozvetlen = tartomany <= 4 * qint64(m_tervek.size()) + (1 << 16);
        if (m_kozvetlen) {
            m_sorok.assign(size_t(tartomany), 0);
            for (int t : std::as_const(m_tervek))
                m_sorok[size_t(qint64(t) - m_min)] = VanTerv;
            // In direct mode the key list is no longer needed.
            m_tervek.clear();
        } else {
            // One word per plan, at the same position as its key in m_tervek.
            m_sorok.assign(size_t(m_tervek.size()), VanTerv);
        }
    }
    // A line of a plan.
    void sor(int terv, int sor) {
        const qsizetype h = hely(terv);
        if (h < 0)
            return;
        if (sor >= 0 && sor < Kulon)
            m_sorok[size_t(h)] |= quint64(1) << sor;
        else
            m_kulon.push_back(Par(h, sor));
    }
    // After the last line.
    void vege() { std::sort(m_kulon.begin(), m_kulon.end()); }
    bool van(int terv, int sor) const {
        const qsizetype h = hely(terv);
        if (h < 0)
            return false;
        if (sor >= 0 && sor < Kulon)
            return m_sorok[size_t(h)] >> sor & 1;
        return std::binary_search(m_kulon.cbegin(), m_kulon.cend(), Par(h, sor));
    }

private:
    static constexpr int Kulon = 63; // line numbers from here on kept aside
    static constexpr quint64 VanTerv = quint64(1) << 63;
    // The place goes in the high 32 bits and the line, as unsigned, in the low 32, so equal pairs
    // compare equal and all pairs sort consistently.
    static quint64 Par(qsizetype hely, int sor) { return quint64(hely) << 32 | quint32(sor); }

    // The place of a plan; -1 when there is no such plan.
    qsizetype hely(int terv) const {
        if (m_kozvetlen) {
            const qint64 h = qint64(terv) - m_min;
            // Keys outside the range, or falling in a gap, give -1.
            return h >= 0 && h < qint64(m_sorok.size()) && m_sorok[size_t(h)] ? qsizetype(h) : -1;
        }
        const auto it = std::lower_bound(m_tervek.cbegin(), m_tervek.cend(), terv);
        return it != m_tervek.cend() && *it == terv ? it - m_tervek.cbegin() : -1;
    }

    QVector<int> m_tervek; // sorted, when not found directly
    bool m_kozvetlen = false;
    qint64 m_min = 0;
    std::vector<quint64> m_sorok; // per place: the plan's mark and its lines' bits
    std::vector<quint64> m_kulon; // place and number of the lines kept aside
};

} // namespace

void KiadasNaploModell::nyit(QChar fajta) {
    // The lists are emptied inside the reset. On failure they are cleared again and the reset is
    // ended before rethrowing, so views see an empty model rather than an unfinished reset.
    // csakKint goes back to false.
    beginResetModel();
    m_szuro = KiadasSzuro{fajta, false};
    m_kulcsok.clear();
    m_kint.clear();
    m_lathato.clear();
    m_olvaso.torol();
    try {
        // The rows of the log query, found without its joins: a record is
        // listed when its plan and its line exist. Three straight reads
        // (the plans and the lines in the order of their keys) and a
        // table of them are many times quicker on a large log than
        // searching the plan and the line of every record.
        // The kind is the window's for its whole life: only its records
        // are read.
        QVector<int> tervek;
        m_k.atolvas(QStringLiteral("SELECT terv FROM terv ORDER BY terv"), {QStringLiteral("terv")},
                    [&tervek](const QVariant* v) { tervek.append(v[0].toInt()); });
        TervSorok letezo(std::move(tervek));
        m_k.atolvas(QStringLiteral("SELECT terv, sor FROM terv_sor ORDER BY terv, sor"),
                    {QStringLiteral("terv"), QStringLiteral("sor")}, [&letezo](const QVariant* v) {
                        // Lines with a null plan or line number are skipped.
                        if (!v[0].isNull() && !v[1].isNull())
                            letezo.sor(v[0].toInt(), v[1].toInt());
                    });
        letezo.vege();
        m_k.atolvas(
            QStringLiteral("SELECT tervkiad, terv, sor, kint FROM tervkiad WHERE %1 ORDER BY "
                           "tervkiad")
                .arg(m_szuro.feltetel()),
            {QStringLiteral("tervkiad"), QStringLiteral("terv"), QStringLiteral("sor"),
             QStringLiteral("kint")},
            [&](const QVariant* v) {
                // Skips records whose plan or line is null or missing, the same ones the log
                // query's inner joins would drop.
                if (v[1].isNull() || v[2].isNull())
                    return;
                if (!letezo.van(v[1].toInt(), v[2].toInt()))
                    return;
                // m_kulcsok and m_kint run in parallel, in key order.
                m_kulcsok.append(v[0].toInt());
                m_kint.append(v[3].toString() == QLatin1String("I"));
            });
        // Maps each lowercased field name to its position: tervkiad's columns first, then the
        // three joined fields, in the order NaploSql selects them.
        QStringList oszlopok = m_k.oszlopok(QStringLiteral("tervkiad"));
        oszlopok << QStringLiteral("tervszam") << QStringLiteral("cim")
                 << QStringLiteral("reszmuvelet");
        m_oszlop.clear();
        for (int i = 0; i < oszlopok.size(); ++i)
            m_oszlop.insert(oszlopok.at(i).toLower(), i);
    } catch (...) {
        m_kulcsok.clear();
        m_kint.clear();
        endResetModel();
        throw;
    }
    m_lathato = m_kulcsok;
    endResetModel();
}

void KiadasNaploModell::setCsakKint(bool csakKint) {
    // Rebuilt from the kept lists without reading the database. The filter is updated too, so
    // feltetel() and sql() reflect the setting.
    beginResetModel();
    m_szuro.csakKint = csakKint;
    if (!csakKint) {
        m_lathato = m_kulcsok;
    } else {
        m_lathato.clear();
        for (int i = 0; i < m_kulcsok.size(); ++i)
            if (m_kint.at(i))
                m_lathato.append(m_kulcsok.at(i));
    }
    endResetModel();
}

int KiadasNaploModell::rowCount(const QModelIndex& szulo) const {
    return szulo.isValid() ? 0 : int(m_lathato.size());
}

int KiadasNaploModell::columnCount(const QModelIndex& szulo) const {
    return szulo.isValid() ? 0 : int(Mezok().size());
}

QVariant KiadasNaploModell::ertek(int sor, const QString& mezo) const {
    // Field names are looked up in lower case. An unknown field gives a null value.
    const int oszlop = m_oszlop.value(mezo.toLower(), -1);
    if (oszlop < 0)
        return {};
    // The row is taken through m_olvaso from the visible keys and the row number.
    return m_olvaso.sor(m_lathato, sor).value(oszlop);
}

QVariant KiadasNaploModell::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_lathato.size() || role != Qt::DisplayRole)
        return {};
    const QString& mezo = Mezok().at(index.column());
    QVariant v = ertek(index.row(), mezo);
    // Fields beginning with "dat_" are shown as short dates in the locale's format.
    if (mezo.startsWith(QLatin1String("dat_")))
        return Ertek::Szoveg(v, OszlopFajta::Datum);
    return v;
}

QVariant KiadasNaploModell::headerData(int section, Qt::Orientation o, int role) const {
    // Horizontal display headings come from Feliratok by field name. Everything else is left to
    // the base class.
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < Mezok().size())
        return Feliratok().value(Mezok().at(section));
    return QAbstractTableModel::headerData(section, o, role);
}

/*
 * Implements Kapcsolat: a named Qt SQL connection whose engine (Motor) is chosen from the data
 * source, with local SQL translated before it runs. vegrehajt and motoron call biztosit first. On
 * a remote engine, biztosit checks the link, reopens with retries, asks the unreachable listener,
 * and throws KapcsolatMegszakadt once it gives up. Failed statements go through hiba, which
 * separates a lost connection from a plain error. Retry settings live in one process-wide static.
 * Transactions nest by a counter: the outermost uses BEGIN IMMEDIATE/COMMIT, inner ones use
 * savepoints named by depth.
 */
#include "data/kapcsolat.h"

#include "data/motor/dialektus.h"
#include "data/motor/motorok.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>
#include <QTimer>

#include <algorithm>

// ---------------------------------------------------------------- Kapcsolat

namespace {
// Shared by every connection in the process. The defaults are 3 tries, 1000 ms apart.
struct Ujrakapcsolodas {
    int probak = 3;
    int szunetMs = 1000;
    std::function<bool(const QString&)> elerhetetlen;
    // The user gave up on the server during the action that runs now: the
    // action's further statements do not ask again.
    bool feladva = false;
};
Ujrakapcsolodas& ujrakapcsolodas() {
    static Ujrakapcsolodas v;
    return v;
}
} // namespace

void Kapcsolat::setVarakozasIdo(int ms) {
    Varakozas::SetIdo(ms);
}

int Kapcsolat::varakozasIdo() {
    return Varakozas::Ido();
}

void Kapcsolat::setVarakozasJelzo(std::function<void()> jelzo) {
    Varakozas::SetJelzo(std::move(jelzo));
}

void Kapcsolat::setUjraProbalas(int probak, int szunetMs) {
    ujrakapcsolodas().probak = probak;
    ujrakapcsolodas().szunetMs = szunetMs;
}

void Kapcsolat::setElerhetetlen(std::function<bool(const QString&)> kerdes) {
    ujrakapcsolodas().elerhetetlen = std::move(kerdes);
}

void Kapcsolat::varakozasKezdodik() {
    Varakozas::Kezdodik();
}

// Starts with the engine for an empty data source. The Qt connection under `m_nev` is added only
// by motorValaszt.
Kapcsolat::Kapcsolat(QString nev) : m_nev(std::move(nev)), m_motor(MotorLetrehoz(Adatforras{})) {}

Kapcsolat::~Kapcsolat() {
    zar();
    // Removed after closing, so the connection name is free for reuse.
    if (QSqlDatabase::contains(m_nev))
        QSqlDatabase::removeDatabase(m_nev);
}

QSqlDatabase Kapcsolat::db() const {
    return QSqlDatabase::database(m_nev, false);
}

bool Kapcsolat::nyitva() const {
    return QSqlDatabase::contains(m_nev) && db().isOpen();
}

void Kapcsolat::motorValaszt(const Adatforras& forras) {
    zar();
    std::unique_ptr<Motor> uj = MotorLetrehoz(forras);
    // A Qt connection's driver cannot be changed, so a connection with another driver is removed
    // and added anew. One with the same driver is kept.
    if (QSqlDatabase::contains(m_nev) && db().driverName() != uj->driver())
        QSqlDatabase::removeDatabase(m_nev);
    m_motor = std::move(uj);
    if (!QSqlDatabase::contains(m_nev))
        QSqlDatabase::addDatabase(m_motor->driver(), m_nev);
}

void Kapcsolat::nyit(const Adatforras& forras, bool ures) {
    motorValaszt(forras);
    QSqlDatabase d = db();
    // m_forras and m_nyitott are set only after megnyit succeeds. If it throws, m_nyitott stays
    // false from the zar() inside motorValaszt.
    m_motor->megnyit(d, forras, ures);
    m_forras = forras;
    m_nyitott = true;
}

bool Kapcsolat::ujranyit(QString& ok) {
    // Closed only to be opened again: a failure leaves it to be tried again
    // at the next action.
    const struct Nyitott {
        bool& nyitott;
        ~Nyitott() { nyitott = true; }
    } nyitott{m_nyitott};
    try {
        motorValaszt(m_forras);
        QSqlDatabase d = db();
        m_motor->megnyit(d, m_forras);
        return true;
    } catch (const AdatbazisHiba& h) {
        ok = h.uzenet();
        return false;
    }
}

void Kapcsolat::biztosit() {
    // Nothing is done for an embedded engine or for a connection that was never opened.
    if (!m_nyitott || !m_motor->tavoli())
        return;
    {
        QSqlDatabase d = db();
        if (m_motor->el(d))
            return;
    }
    // Inside a transaction nothing is reopened, because the transaction's work is already gone
    // with the connection.
    if (m_tranzakciok > 0)
        throw KapcsolatMegszakadt(HelyzetMondat(MotorHelyzet::Megszakadt));
    Ujrakapcsolodas& v = ujrakapcsolodas();
    // Once the user has given up during the current action, each further statement fails at once
    // instead of asking again.
    if (v.feladva)
        throw KapcsolatMegszakadt(HelyzetMondat(MotorHelyzet::Elerhetetlen));
    for (;;) {
        QString ok;
        // At least one try is made even when probak is 0 or less, with the pause only between
        // tries. With 3 tries 1000 ms apart, they start at about 0, 1 and 2 seconds, plus each
        // open's own time.
        for (int i = 0; i < std::max(1, v.probak); ++i) {
            if (i > 0)
                QThread::msleep(v.szunetMs);
            varakozasKezdodik();
            if (ujranyit(ok)) {
                if (m_ujra)
                    m_ujra();
                return;
            }
        }
        const QString mondat = HelyzetMondat(MotorHelyzet::Elerhetetlen);
        // The reason is prefixed with the unreachable sentence unless it already begins with it.
        const QString uzenet = ok.startsWith(mondat) ? ok : mondat + QStringLiteral("\r\n") + ok;
        // If the listener answers true, the loop runs another full round of tries. With no
        // listener, or a false answer, the connection gives up.
        if (!v.elerhetetlen || !v.elerhetetlen(uzenet)) {
            v.feladva = true;
            // The zero-delay timer clears the flag the next time the event loop runs, which is
            // after the current action has finished.
            QTimer::singleShot(0, [] { ujrakapcsolodas().feladva = false; });
            throw KapcsolatMegszakadt(uzenet);
        }
    }
}

bool Kapcsolat::el() {
    QSqlDatabase d = db();
    return m_motor->el(d);
}

void Kapcsolat::hiba(const QString& uzenet) {
    // Only a remote engine that no longer reaches its server becomes KapcsolatMegszakadt. The
    // engine's text is kept if it already starts with the lost-connection sentence; otherwise the
    // standard text is used.
    if (m_motor->tavoli()) {
        QSqlDatabase d = db();
        if (!m_motor->el(d))
            throw KapcsolatMegszakadt(uzenet.startsWith(HelyzetMondat(MotorHelyzet::Megszakadt))
                                          ? uzenet
                                          : MotorHibaSzoveg(MotorHelyzet::Megszakadt, QString()));
    }
    throw AdatbazisHiba(uzenet);
}

void Kapcsolat::letrehoz(const QString& fajl) {
    // The file's folder becomes the data source. m_nyitott is not set here, so biztosit leaves
    // this connection alone.
    const Adatforras forras{QFileInfo(fajl).absolutePath(), {}};
    motorValaszt(forras);
    QSqlDatabase d = db();
    m_motor->fajlLetrehoz(d, fajl);
    m_forras = forras;
}

void Kapcsolat::zar() {
    m_nyitott = false;
    // The transactions of a closed connection end with it, so the nesting count starts from zero
    // again.
    m_tranzakciok = 0;
    if (QSqlDatabase::contains(m_nev)) {
        QSqlDatabase d = db();
        if (d.isOpen())
            d.close();
    }
}

QStringList Kapcsolat::tablak() {
    return motoron([this](QSqlDatabase& d) { return m_motor->tablak(d); });
}

QString Kapcsolat::tablaNev(const QString& nev) {
    // Surrounding spaces and a ".db" ending in any letter case are dropped, and the rest is
    // matched case-insensitively. For example, " Terv.DB" becomes "Terv", which returns the
    // database's own spelling.
    QString n = nev.trimmed();
    if (n.endsWith(QStringLiteral(".db"), Qt::CaseInsensitive))
        n.chop(3);
    for (const QString& t : tablak())
        if (t.compare(n, Qt::CaseInsensitive) == 0)
            return t;
    return {};
}

QStringList Kapcsolat::oszlopok(const QString& tabla) {
    const QString nev = tablaNev(tabla);
    if (nev.isEmpty())
        throw AdatbazisHiba(MotorHibaSzoveg(MotorHelyzet::NincsTabla,
                                            QStringLiteral("no such table: %1").arg(tabla)));
    // Reads the columns under the database's spelling of the name.
    const QSqlRecord r = db().record(nev);
    QStringList o;
    for (int i = 0; i < r.count(); ++i)
        o << r.fieldName(i);
    return o;
}

void Kapcsolat::setFigyelo(std::function<void(const QString& helyiSql)> figyelo) {
    if (!figyelo) {
        m_figyelo = nullptr;
        return;
    }
    // Wraps the text-only listener so both setters share m_figyelo. Only the local text is passed
    // on.
    m_figyelo = [f = std::move(figyelo)](const Utasitas& u) { f(u.helyiSql); };
}

QString Kapcsolat::motorSql(const QString& helyiSql) {
    QString s = m_motor->fordit(helyiSql);
    if (m_figyelo)
        m_figyelo(Utasitas{helyiSql, s});
    return s;
}

QSqlQuery Kapcsolat::vegrehajt(const QString& helyiSql, const QVariantMap& parameterek,
                               bool csakElore) {
    // Translated and shown to the listener before biztosit, so the listener sees the statement
    // even when the reconnect then fails.
    const QString sql = motorSql(helyiSql);
    biztosit();
    QSqlDatabase d = db();
    QSqlQuery q(d);
    q.setForwardOnly(csakElore);
    // Looked into only when the statement failed: Qt refuses a closed
    // connection and an empty statement without giving any text.
    const auto hibaUzenet = [&] {
        // This lambda is evaluated only after a failure.
        if (!d.isOpen() && !m_motor->tavoli())
            return HelyzetMondat(MotorHelyzet::NincsKapcsolat);
        if (sql.trimmed().isEmpty())
            return HelyzetMondat(MotorHelyzet::UresUtasitas);
        return MotorUzenet(q.lastError());
    };
    if (!m_motor->vegrehajt(d, q, sql, parameterek))
        hiba(hibaUzenet());
    // After a statement that changes a table's structure, the engine is told the table's name as
    // the database spells it.
    const QString valtozott = Dialektus::SzerkezetValtoTabla(helyiSql);
    if (!valtozott.isEmpty()) {
        const QString nev = tablaNev(valtozott);
        if (!nev.isEmpty())
            m_motor->szerkezetValtozott(d, nev);
    }
    return q;
}

QSqlQuery Kapcsolat::sql(const QStringList& helyiSorok, const QVariantMap& parameterek) {
    // The lines are joined with newlines, and the query is not forward-only, so its result can be
    // moved through both ways.
    return vegrehajt(helyiSorok.join(QLatin1Char('\n')), parameterek, false);
}

std::unique_ptr<EredmenyTar> Kapcsolat::eredmeny(const QString& helyiSql) {
    const QString s = motorSql(helyiSql);
    return motoron([&](QSqlDatabase& d) { return m_motor->eredmenyTar(d, s); });
}

QStringList Kapcsolat::atolvas(const QString& helyiSql, const QStringList& oszlopok,
                               const std::function<void(const QVariant* ertekek)>& sor) {
    const QString s = motorSql(helyiSql);
    QSqlDatabase d = db();
    return m_motor->atolvas(d, s, oszlopok, sor);
}

void Kapcsolat::tablaUjraepit(const QString& tabla, const QStringList& kulcs, const QString& index,
                              const QString& indexOszlop, const QList<Sema::Index>& indexek) {
    QSqlDatabase d = db();
    m_motor->tablaUjraepit(d, tabla, kulcs, index, indexOszlop, indexek);
}

QString Kapcsolat::epsegHiba() {
    QSqlDatabase d = db();
    return m_motor->epsegHiba(d);
}

void Kapcsolat::kulcsSzamlalo(const QString& tabla, qint64 ertek) {
    QSqlDatabase d = db();
    m_motor->kulcsSzamlalo(d, tablaNev(tabla), ertek);
}

qint64 Kapcsolat::utolsoKulcs() {
    QSqlDatabase d = db();
    return m_motor->utolsoKulcs(d);
}

void Kapcsolat::tomorit() {
    QSqlDatabase d = db();
    m_motor->tomorit(d);
}

QSqlQuery Kapcsolat::lekerdez(const QString& helyiSql, const QVariantMap& parameterek) {
    return vegrehajt(helyiSql, parameterek, true);
}

std::unique_ptr<SorOlvaso> Kapcsolat::olvaso(const QString& helyiSql) {
    const QString s = motorSql(helyiSql);
    return motoron([&](QSqlDatabase& d) {
        // Checked inside motoron, so a closed connection gives the no-connection text, and the
        // error then passes through hiba.
        if (!d.isOpen())
            throw AdatbazisHiba(HelyzetMondat(MotorHelyzet::NincsKapcsolat));
        return m_motor->olvaso(d, s);
    });
}

namespace {
// The savepoint of a transaction begun inside `kulso` others.
QString Mentopont(int kulso) {
    // Named by depth: the first inner transaction, begun at count 1, gets the suffix _1.
    return QStringLiteral("pelvano_tranzakcio_%1").arg(kulso);
}
} // namespace

void Kapcsolat::tranzakcioKezd() {
    // The counter rises only after the statement succeeds, so a failed begin leaves the nesting
    // depth as it was.
    sql(m_tranzakciok == 0 ? QStringLiteral("BEGIN IMMEDIATE")
                           : QStringLiteral("SAVEPOINT ") + Mentopont(m_tranzakciok));
    ++m_tranzakciok;
}

void Kapcsolat::tranzakcioVege() {
    // A commit that failed leaves the transaction to be rolled back.
    sql(m_tranzakciok <= 1 ? QStringLiteral("COMMIT")
                           : QStringLiteral("RELEASE SAVEPOINT ") + Mentopont(m_tranzakciok - 1));
    m_tranzakciok = qMax(0, m_tranzakciok - 1);
}

void Kapcsolat::tranzakcioVissza() {
    // The count is lowered first, so it is lower even if the rollback below throws or is skipped.
    const int kulso = qMax(0, m_tranzakciok - 1);
    m_tranzakciok = kulso;
    // A transaction of a lost connection went with it: nothing to undo.
    if (!el())
        return;
    if (kulso == 0) {
        sql(QStringLiteral("ROLLBACK"));
        return;
    }
    sql(QStringLiteral("ROLLBACK TO SAVEPOINT ") + Mentopont(kulso));
    // Rolling back to a savepoint leaves the savepoint defined. Releasing it frees the name for
    // the next transaction at this depth.
    sql(QStringLiteral("RELEASE SAVEPOINT ") + Mentopont(kulso));
}

/*
 * Runs free SQL typed by the user and shows the results of queries in a grid model. Futtat sends
 * statements that start with SELECT to SqlEredmenyModell and runs any other statement directly.
 * The model opens a result store, reads a first part, then reads on in timed slices driven by a
 * zero-interval timer, and tells the view about new rows only now and then. It caches rows in
 * blocks fetched from the store on demand; TarForras walks the same store for export. Statement
 * files are read and written as code page 1250 text with CRLF line ends.
 */
#include "app/lekerdezes/szabadsql.h"

#include "common/rendszer.h"
#include "common/seged.h"
#include "data/kapcsolat.h"
#include "data/motor/eredmenytar.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

using namespace SzovegExportFormatum;

// ---------------------------------------------------------------- SzabadSql

bool SzabadSql::Lekerdezes(const QString& utasitas) {
    // A statement counts as a query only if, after leading blanks, it starts with SELECT in any
    // letter case: " select 1" does, while "WITH x AS (...) SELECT" runs as a command.
    return utasitas.trimmed().toUpper().startsWith(QLatin1String("SELECT"));
}

SzabadSql::Futas SzabadSql::Futtat(Kapcsolat& k, SqlEredmenyModell& eredmeny,
                                   const QString& utasitas) {
    // The previous result is closed first, even when the new statement is a command.
    eredmeny.zar();
    if (Lekerdezes(utasitas)) {
        eredmeny.nyit(k, utasitas);
        return Futas::Lekerdezes;
    }
    k.sql(utasitas);
    return Futas::Parancs;
}

QString SzabadSql::Mappa() {
    const QString mappa = Seged::ProgramUtvonal(QStringLiteral("SQL"));
    // The result is empty when the folder does not exist, so callers can tell there is none.
    return QDir(mappa).exists() ? mappa : QString();
}

QStringList SzabadSql::Sorok(const QString& szoveg) {
    QString s = szoveg;
    // CRLF is replaced first and lone CR after it, so "a\r\nb\rc" gives three lines and a CRLF
    // pair never gives an empty line.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (s.isEmpty())
        return {};
    // One trailing line break is dropped so a file ending in a newline gives no extra empty line:
    // "a\nb\n" gives two lines, and "a\n\n" gives "a" and "".
    if (s.endsWith(QLatin1Char('\n')))
        s.chop(1);
    return s.split(QLatin1Char('\n'));
}

QStringList SzabadSql::FajlOlvas(const QString& fajl) {
    // A name containing a NUL character is refused with EINVAL's message before any open is tried.
    if (fajl.contains(QChar(0)))
        throw PelvanoHiba(qt_error_string(EINVAL));
    QFile f(fajl);
    if (!f.open(QIODevice::ReadOnly))
        throw PelvanoHiba(f.errorString());
    const QByteArray tartalom = f.readAll();
    // A read error after a successful open also throws instead of returning partial text.
    if (f.error() != QFileDevice::NoError)
        throw PelvanoHiba(f.errorString());
    return Sorok(Rendszer::Kodlap(1250).dekodol(tartalom));
}

void SzabadSql::FajlIras(const QString& fajl, const QStringList& sorok) {
    QByteArray tartalom;
    for (const QString& sor : sorok) {
        // Every line ends in CRLF, the last one too; Sorok drops that last break again when the
        // file is read back.
        Cp1250Hozzafuz(tartalom, sor);
        tartalom.append("\r\n");
    }
    SzovegExportFormatum::FajlIras(fajl, tartalom);
}

// ---------------------------------------------------------------- SqlEredmenyModell

namespace {

// The rows of the store: read once as the store holds them where it can
// give them so, otherwise a large block at a time.
class TarForras : public ExportForras {
public:
    TarForras(EredmenyTar& tar, int sorSzam, QStringList nevek, QList<OszlopFajta> fajtak)
        : m_tar(tar), m_sorSzam(sorSzam), m_nevek(std::move(nevek)), m_fajtak(std::move(fajtak)) {}
    int oszlopSzam() const override { return int(m_nevek.size()); }
    QString nev(int oszlop) const override { return m_nevek.value(oszlop); }
    OszlopFajta fajta(int oszlop) const override {
        return m_fajtak.value(oszlop, OszlopFajta::Szoveg);
    }
    int sorSzam() const override { return m_sorSzam; }
    // Restarts from the top: with a fresh reader when the store offers one, otherwise with blocks
    // fetched again from row 0.
    bool elso() override {
        m_sor = -1;
        m_blokkEleje = 0;
        m_blokk.clear();
        m_olvaso = m_tar.olvaso();
        return kovetkezo();
    }
    bool kovetkezo() override {
        ++m_sor;
        if (m_sor >= m_sorSzam)
            return false;
        // With a reader, rows come straight from it; m_sor still counts them, so no more than
        // m_sorSzam rows are given.
        if (m_olvaso)
            return m_olvaso->kovetkezo();
        const int n = oszlopSzam();
        // A block is fetched once m_sor passes the buffered rows: if 4096 rows are buffered from
        // row 0, row 4096 fetches a block starting there. qMax keeps a result with no columns from
        // dividing by zero.
        if (m_sor >= m_blokkEleje + m_blokk.size() / qMax(1, n)) {
            m_blokkEleje = m_sor;
            m_blokk.clear();
            m_tar.sorok(m_sor, Blokk, [&](const QVariant* e) {
                for (int i = 0; i < n; ++i)
                    m_blokk.append(e[i]);
            });
        }
        // If the store gave fewer rows than m_sorSzam, the walk ends here.
        return m_sor < m_blokkEleje + m_blokk.size() / qMax(1, n);
    }
    QVariant ertek(int oszlop) const override {
        if (m_olvaso)
            return m_olvaso->ertek(oszlop).valtozo();
        // Rows are stored flat, one after another: row r, column c is at (r - m_blokkEleje) *
        // columns + c, and an index out of range gives an invalid QVariant.
        return m_blokk.value(qsizetype(m_sor - m_blokkEleje) * oszlopSzam() + oszlop);
    }
    // Raw values come only from a reader; false tells the caller to use ertek instead.
    bool nyers(int oszlop, NyersErtek& e) const override {
        if (!m_olvaso)
            return false;
        e = m_olvaso->ertek(oszlop);
        return true;
    }

private:
    static constexpr int Blokk = 4096;
    EredmenyTar& m_tar;
    int m_sorSzam;
    QStringList m_nevek;
    QList<OszlopFajta> m_fajtak;
    int m_sor = -1;
    int m_blokkEleje = 0;
    QVector<QVariant> m_blokk;
    std::unique_ptr<SorOlvaso> m_olvaso;
};

} // namespace

std::unique_ptr<ExportForras> SqlEredmenyModell::exportForras() const {
    if (!m_tar)
        return nullptr;
    // The source holds a reference to the current store and copies the row count as it is now, so
    // it must not be used after zar or nyit replaces the store.
    return std::make_unique<TarForras>(*m_tar, m_sorSzam, m_nevek, m_fajtak);
}

SqlEredmenyModell::SqlEredmenyModell(QObject* szulo) : QAbstractTableModel(szulo) {
    // Single-shot with zero interval: each slice of reading runs when the event loop is free, and
    // tovabbOlvas restarts the timer while rows remain.
    m_idozito.setSingleShot(true);
    m_idozito.setInterval(0);
    connect(&m_idozito, &QTimer::timeout, this, &SqlEredmenyModell::tovabbOlvas);
}

SqlEredmenyModell::~SqlEredmenyModell() = default;

void SqlEredmenyModell::nyit(Kapcsolat& k, const QString& utasitas) {
    zar();
    std::unique_ptr<EredmenyTar> tar = k.eredmeny(utasitas);
    tar->olvas(ElsoResz); // an error of the first rows leaves nothing open

    const QStringList nevek = tar->nevek();
    const QStringList tablak = tar->eredetiTablak();
    const QStringList oszlopok = tar->eredetiOszlopok();
    // The first row's values give each column's kind when the column has no source table; an empty
    // result leaves them invalid.
    QVector<QVariant> elso(nevek.size());
    if (tar->sorSzam() > 0)
        tar->sorok(0, 1, [&](const QVariant* e) { std::copy(e, e + elso.size(), elso.begin()); });
    QList<OszlopFajta> fajtak;
    for (qsizetype i = 0; i < nevek.size(); ++i) {
        const OszlopFajta ertekSzerint = ErtekFajta(elso.at(i));
        // A column that comes from a table gets its kind from SemaFajta, with the value-based kind
        // passed as the third argument.
        fajtak << (tablak.value(i).isEmpty()
                       ? ertekSzerint
                       : SemaFajta({tablak.at(i)}, oszlopok.value(i), ertekSzerint));
    }

    beginResetModel();
    m_tar = std::move(tar);
    m_nevek = nevek;
    m_fajtak = fajtak;
    m_blokkok.clear();
    m_sorSzam = m_tar->sorSzam();
    endResetModel();
    // m_jelzes measures the time since the view was last told; the timer starts background reading
    // only while the store has more rows.
    m_jelzes.start();
    if (!m_tar->kesz())
        m_idozito.start();
}

void SqlEredmenyModell::zar() {
    m_idozito.stop();
    // If nothing is open, there is no reset, so repeated zar calls do not make the view reload.
    if (!m_tar && m_nevek.isEmpty())
        return;
    beginResetModel();
    m_tar.reset();
    m_nevek.clear();
    m_fajtak.clear();
    m_blokkok.clear();
    m_sorSzam = 0;
    endResetModel();
}

bool SqlEredmenyModell::kesz() const {
    return !m_tar || m_tar->kesz();
}

void SqlEredmenyModell::tovabbOlvas() {
    if (!m_tar || m_tar->kesz())
        return;
    QString hiba;
    QElapsedTimer ido;
    ido.start();
    try {
        // Blocks are read until the store is done or ReszIdoMs has passed, then control goes back
        // to the event loop.
        while (!m_tar->kesz() && ido.elapsed() < ReszIdoMs)
            m_tar->olvas(Blokk);
    } catch (const AdatbazisHiba& h) {
        hiba = h.uzenet();
    }
    if (!hiba.isEmpty()) {
        // On an error the whole result is closed before the signal is sent, so receivers find the
        // model empty.
        zar();
        emit olvasasiHiba(hiba);
        return;
    }
    // Telling the grid of new rows costs more than reading them: it is told
    // a few times a second and at the end.
    if (m_tar->kesz() || m_jelzes.elapsed() >= JelzesIdoMs)
        ujSorok();
    if (!m_tar->kesz())
        m_idozito.start();
}

void SqlEredmenyModell::ujSorok() {
    const int utana = m_tar->sorSzam();
    if (utana > m_sorSzam) {
        // The block that held the former last rows is read again in full.
        m_blokkok.remove(m_sorSzam / Blokk);
        beginInsertRows(QModelIndex(), m_sorSzam, utana - 1);
        m_sorSzam = utana;
        endInsertRows();
    }
    m_jelzes.start();
}

// Reads the rest at once in steps of 10000 rows after stopping the background timer; an error
// closes the result and is thrown on.
void SqlEredmenyModell::mindetBeolvas() {
    if (!m_tar)
        return;
    m_idozito.stop();
    try {
        while (!m_tar->kesz())
            m_tar->olvas(10000);
    } catch (const AdatbazisHiba&) {
        zar();
        throw;
    }
    ujSorok();
}

int SqlEredmenyModell::rowCount(const QModelIndex& szulo) const {
    return szulo.isValid() ? 0 : m_sorSzam;
}

int SqlEredmenyModell::columnCount(const QModelIndex& szulo) const {
    return szulo.isValid() ? 0 : int(m_nevek.size());
}

// Returns a reference into the cache; use it before calling sor again, because a later call may
// clear or grow the cache.
const QVector<QVariant>& SqlEredmenyModell::sor(int hely) const {
    static const QVector<QVariant> ures;
    const int b = hely / Blokk;
    auto it = m_blokkok.constFind(b);
    if (it == m_blokkok.constEnd()) {
        // A bounded number of blocks is kept: enough for any screen and for
        // walking the result from top to bottom.
        if (m_blokkok.size() >= 64)
            m_blokkok.clear();
        QVector<QVector<QVariant>> sorok;
        sorok.reserve(Blokk);
        const int n = int(m_nevek.size());
        try {
            m_tar->sorok(b * Blokk, Blokk,
                         [&](const QVariant* e) { sorok.append(QVector<QVariant>(e, e + n)); });
        } catch (const AdatbazisHiba&) {
            // The store is the engine's own temporary table; a row that
            // cannot be read shows empty.
        }
        it = m_blokkok.insert(b, sorok);
    }
    const int i = hely - b * Blokk;
    // A row past what the store gave, or in a block that failed, shows as an empty row.
    return i < it->size() ? it->at(i) : ures;
}

QVariant SqlEredmenyModell::data(const QModelIndex& index, int role) const {
    // Rows at or past m_sorSzam are not read even if the store already holds them; they appear
    // after the next ujSorok.
    if (!index.isValid() || !m_tar || index.row() >= m_sorSzam)
        return {};
    const OszlopFajta fajta = m_fajtak.value(index.column(), OszlopFajta::Szoveg);
    // Whole and fractional numbers are right-aligned; other kinds use the view's default.
    if (role == Qt::TextAlignmentRole)
        return fajta == OszlopFajta::Egesz || fajta == OszlopFajta::Tort
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    QVariant v = sor(index.row()).value(index.column());
    // EditRole gives the raw value; DisplayRole gives the text formatted for the column's kind.
    if (role == Qt::EditRole)
        return v;
    return Szoveg(v, fajta);
}

QVariant SqlEredmenyModell::headerData(int section, Qt::Orientation o, int role) const {
    // Column names come from the result; any other header request goes to the base class.
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_nevek.size())
        return m_nevek.at(section);
    return QAbstractTableModel::headerData(section, o, role);
}

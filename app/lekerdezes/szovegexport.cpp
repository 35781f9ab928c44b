/*
 * Turns a data set into delimited windows-1250 text, in a plain format streamed to a file and a
 * qualified format gathered in memory. Each data set, whether a query, an engine reader or an item
 * model, is walked by calling elso() once and then kovetkezo() until it returns false. Where a
 * source hands over a value as the engine holds it, NyersIro writes its bytes into a KiPuffer with
 * no Qt value in between; otherwise the value's text from Szoveg is encoded. Encoding rests on one
 * table per code unit, built on first use. Exporting a query puts it back on its former row when
 * the export ends.
 */
#include "app/lekerdezes/szovegexport.h"

#include "common/hiba.h"
#include "common/rendszer.h"
#include "common/seged.h"
#include "data/kapcsolat.h"
#include "data/motor/motorok.h"
#include "data/sema/sema.h"
#include "data/tervlista.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>

namespace SzovegExportFormatum {

namespace {

// Maps each UTF-16 code unit to its windows-1250 byte, found by decoding each of the 256 bytes
// once; `van` marks the units that have a byte.
struct Tabla1250 {
    std::array<unsigned char, 65536> bajt{};
    std::array<bool, 65536> van{};
    Tabla1250() {
        Rendszer::Kodlap dek(1250);
        for (int b = 0; b < 256; ++b) {
            const char c = char(b);
            const QString s = dek.dekodol(QByteArrayView(&c, 1));
            // A byte the converter cannot turn into exactly one character adds no entry, so its
            // units stay unmarked and are later written as "?".
            if (s.size() != 1 || s.at(0) == QChar(QChar::ReplacementCharacter))
                continue;
            const char16_t u = s.at(0).unicode();
            // When two bytes decode to the same character, the lower byte is kept because the
            // first one found wins.
            if (!van[u]) {
                van[u] = true;
                bajt[u] = static_cast<unsigned char>(b);
            }
        }
        // The code page is a superset of ASCII whatever the converter says.
        for (int b = 0; b < 128; ++b) {
            van[b] = true;
            bajt[b] = static_cast<unsigned char>(b);
        }
    }
};

// A function-local static, so the table is built on the first call only, and C++ makes that first
// build happen once even across threads.
const Tabla1250& tabla1250() {
    static const Tabla1250 t;
    return t;
}

} // namespace

// Works one code unit at a time. Example: "a", an emoji held as a surrogate pair, then "b" gives
// the bytes a ? b, because the pair is taken as one character and yields one "?".
void Cp1250Hozzafuz(QByteArray& cel, const QString& szoveg) {
    const Tabla1250& t = tabla1250();
    const qsizetype n = szoveg.size();
    const QChar* p = szoveg.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = p[i].unicode();
        if (t.van[u]) {
            cel.append(char(t.bajt[u]));
            continue;
        }
        // A character outside the code page (a pair of surrogates is one).
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(p[i + 1].unicode()))
            ++i;
        cel.append('?');
    }
}

namespace {

// UTF-8 bytes as windows-1250 bytes, as Cp1250Hozzafuz writes the text they
// hold (never more bytes than they are); false (nothing appended) for bytes
// that are not clean UTF-8, whose replacement characters are the text
// decoder's business.
bool Utf8Cp1250Hozzafuz(KiPuffer& cel, const char* adat, qsizetype hossz) {
    const Tabla1250& t = tabla1250();
    const auto* p = reinterpret_cast<const unsigned char*>(adat);
    const unsigned char* const vege = p + hossz;
    // Room for as many bytes as the input has, which is enough because each UTF-8 sequence yields
    // at most one byte.
    char* ki = cel.hely(hossz);
    auto folytatas = [](unsigned char b) { return (b & 0xC0) == 0x80; };
    while (p < vege) {
        const unsigned char b = *p;
        if (b < 0x80) {
            *ki++ = char(b);
            ++p;
            continue;
        }
        char32_t u;
        int n;
        // Only C2 to DF start a two-byte sequence; C0 and C1 would be overlong and end up in the
        // final else.
        if (b >= 0xC2 && b <= 0xDF) {
            n = 2;
            if (vege - p < 2 || !folytatas(p[1]))
                return false;
            u = char32_t(b & 0x1F) << 6 | (p[1] & 0x3F);
        } else if (b >= 0xE0 && b <= 0xEF) {
            n = 3;
            if (vege - p < 3 || !folytatas(p[1]) || !folytatas(p[2]))
                return false;
            u = char32_t(b & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F);
            // Rejects overlong three-byte forms and encoded surrogates. Example: E0 80 80 decodes
            // to 0, which is below 0x800.
            if (u < 0x800 || (u >= 0xD800 && u <= 0xDFFF))
                return false;
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 4;
            if (vege - p < 4 || !folytatas(p[1]) || !folytatas(p[2]) || !folytatas(p[3]))
                return false;
            u = char32_t(b & 0x07) << 18 | char32_t(p[1] & 0x3F) << 12 |
                char32_t(p[2] & 0x3F) << 6 | (p[3] & 0x3F);
            // Rejects overlong four-byte forms and values past the Unicode range, such as those
            // starting F4 90.
            if (u < 0x10000 || u > 0x10FFFF)
                return false;
        } else {
            return false;
        }
        // Beyond the first plane (a pair of surrogates) there is no letter
        // of the code page.
        *ki++ = u < 0x10000 && t.van[u] ? char(t.bajt[u]) : '?';
        p += n;
    }
    // The length is committed only here, so an early false return leaves the counted bytes as they
    // were.
    cel.lep(ki);
    return true;
}

} // namespace

// Reserves one byte per UTF-16 unit, the most the encoder writes.
QByteArray Cp1250(const QString& szoveg) {
    QByteArray b;
    b.reserve(szoveg.size());
    Cp1250Hozzafuz(b, szoveg);
    return b;
}

// Example: the value a"b with the qualifier " becomes a""b. With an empty qualifier, or none
// inside the value, the text comes back unchanged.
QString Jelolt(const QString& ertek, const QString& jelolo) {
    if (jelolo.isEmpty() || !ertek.contains(jelolo))
        return ertek;
    return QString(ertek).replace(jelolo, jelolo + jelolo);
}

// Counts first, then grows the buffer and spreads the bytes from `tol` on backward in place.
// Example: a"b after `tol` has one quote, so it grows by one byte and becomes a""b.
void KiPuffer::ketszerez(qsizetype tol, char c) {
    const qsizetype db = std::count(m_adat.constData() + tol, m_adat.constData() + m_hossz, c);
    if (db == 0)
        return;
    // hely() may reallocate, so both ends are taken from its result: hely(db) points at the old
    // end, and adding db gives the new end.
    char* const vege = hely(db) + db; // the buffer may have moved
    char* const eleje = vege - db - m_hossz;
    char* ki = vege;
    // Copying backward keeps the write pointer at or after the read pointer, so no byte is
    // overwritten before it has been read.
    for (char* p = eleje + m_hossz; p != eleje + tol;) {
        *--ki = *--p;
        if (*p == c)
            *--ki = c;
    }
    m_hossz += db;
}

QByteArray HataroltSorok(ExportForras& forras, const HataroltBeallitas& b,
                         const std::function<bool(int)>& lepes) {
    // A column past the end of the ticked list counts as ticked.
    QList<int> oszlopok;
    for (int i = 0; i < forras.oszlopSzam(); ++i)
        if (i >= b.oszlopok.size() || b.oszlopok.at(i))
            oszlopok.append(i);
    QList<OszlopFajta> fajtak;
    for (int o : oszlopok)
        fajtak.append(forras.fajta(o));

    // Separator and qualifier are encoded once for the whole walk.
    const QByteArray s = Cp1250(b.hatarolo);
    const QByteArray q = Cp1250(b.jelolo);
    const QByteArray blob = QByteArrayLiteral("BLOB");
    // A value's bytes are written straight when doubling the qualifier in
    // them is doubling it in the text: a qualifier of one ASCII character
    // that no character outside the code page turns into.
    const bool bajtonkent =
        b.jelolo.isEmpty() || (b.jelolo.size() == 1 && b.jelolo.at(0).unicode() < 0x80 &&
                               b.jelolo.at(0) != QLatin1Char('?'));
    KiPuffer ki;
    auto ertekIr = [&](const QString& ertek) {
        ki.tesz(q);
        ki.tesz(Cp1250(Jelolt(ertek, b.jelolo)));
        ki.tesz(q);
        ki.tesz(s);
    };
    // The heading line uses captions, and every value, heading or not, is followed by the
    // separator before CR LF.
    for (int o : oszlopok)
        ertekIr(forras.felirat(o));
    ki.tesz("\r\n", 2);

    NyersIro iro;
    NyersErtek e;
    int kesz = 0;
    for (bool van = forras.elso(); van; van = forras.kovetkezo()) {
        // `lepes` is asked before a row is written, so a false leaves that row out; `kesz` counts
        // only finished rows.
        if (lepes && !lepes(kesz))
            break;
        for (qsizetype i = 0; i < oszlopok.size(); ++i) {
            const OszlopFajta f = fajtak.at(i);
            // Memo and Blob values are never read; each cell holds the word BLOB between
            // qualifiers.
            if (f == OszlopFajta::Memo || f == OszlopFajta::Blob) {
                ki.tesz(q);
                ki.tesz(blob);
                ki.tesz(q);
                ki.tesz(s);
            } else if (bajtonkent && forras.nyers(oszlopok.at(i), e)) {
                ki.tesz(q);
                // The position is taken after the opening qualifier, so only the value's own bytes
                // get their qualifier doubled.
                const qsizetype eleje = ki.meret();
                iro.hozzafuz(ki, e, f);
                if (!q.isEmpty())
                    ki.ketszerez(eleje, q.at(0));
                ki.tesz(q);
                ki.tesz(s);
            } else {
                // Used when the source gives no raw value or the qualifier rules out byte copying;
                // here the qualifier is doubled in the text before encoding.
                ertekIr(Szoveg(forras.ertek(oszlopok.at(i)), f));
            }
        }
        ki.tesz("\r\n", 2);
        ++kesz;
    }
    return ki.atad();
}

// Null appends nothing, which leaves an empty field. Each case that returns writes a fast form,
// and each break falls through to the general Szoveg path at the end.
void NyersIro::hozzafuz(KiPuffer& cel, const NyersErtek& e, OszlopFajta fajta) {
    using F = NyersErtek::Fajta;
    const bool szovegkent =
        fajta == OszlopFajta::Szoveg || fajta == OszlopFajta::Memo || fajta == OszlopFajta::Blob;
    switch (e.fajta) {
    case F::Null:
        return;
    case F::Egesz:
        // A whole number in decimal, as a number column or as text.
        if (szovegkent || fajta == OszlopFajta::Egesz) {
            char szamjegyek[24];
            const auto [vege, hiba] =
                std::to_chars(szamjegyek, szamjegyek + sizeof szamjegyek, e.egesz);
            // Should the conversion fail, the value also takes the general path.
            if (hiba == std::errc()) {
                cel.tesz(szamjegyek, vege - szamjegyek);
                return;
            }
        }
        break;
    case F::Szoveg:
    case F::Bajtok:
        // Text kinds convert the UTF-8 bytes directly. Bytes that are not clean UTF-8 go to the
        // general path, whose decoder deals with them.
        if (szovegkent) {
            if (Utf8Cp1250Hozzafuz(cel, e.adat, e.hossz))
                return;
            break;
        }
        if (e.fajta == F::Szoveg &&
            (fajta == OszlopFajta::Datum || fajta == OszlopFajta::DatumIdo)) {
            // A stored date formatted once per distinct text.
            QHash<QByteArray, QByteArray>& tar = m_datumok[fajta == OszlopFajta::DatumIdo];
            // The lookup key wraps the engine's bytes without copying them; only an inserted key
            // gets its own copy.
            const auto it = tar.constFind(QByteArray::fromRawData(e.adat, e.hossz));
            if (it != tar.constEnd()) {
                cel.tesz(*it);
                return;
            }
            const QByteArray b = Cp1250(Szoveg(e.valtozo(), fajta));
            // The cache stops growing at 200000 distinct texts; any new text after that is
            // formatted each time it appears.
            if (tar.size() < 200000)
                tar.insert(QByteArray(e.adat, e.hossz), b);
            cel.tesz(b);
            return;
        }
        break;
    case F::Tort:
    case F::Ertek:
        break;
    }
    cel.tesz(Cp1250(Szoveg(e.valtozo(), fajta)));
}

void FajlIras(const QString& fajl, const QByteArray& tartalom) {
    // No file system takes a name with a null character; Qt's file classes
    // would only warn about it.
    if (fajl.contains(QChar(0)))
        throw PelvanoHiba(qt_error_string(EINVAL));
    // QSaveFile writes to a temporary file and replaces the target only on commit().
    QSaveFile f(fajl);
    if (!f.open(QIODevice::WriteOnly))
        throw PelvanoHiba(f.errorString());
    if (f.write(tartalom) != tartalom.size()) {
        const QString hiba = f.errorString();
        // Cancelling drops the temporary file, so an existing file stays untouched.
        f.cancelWriting();
        throw PelvanoHiba(hiba);
    }
    if (!f.commit())
        throw PelvanoHiba(f.errorString());
}

} // namespace SzovegExportFormatum

using namespace SzovegExportFormatum;

// --- QueryForras

namespace {

// Runs a query again from its start: a prepared one with its bound values,
// one run from its text (which not every driver can repeat by itself) from
// that text.
bool UjraFuttat(QSqlQuery& q) {
    // Non-empty bound values mark a prepared query, which exec() repeats; otherwise the last text
    // is run again.
    return q.boundValues().isEmpty() ? q.exec(q.lastQuery()) : q.exec();
}

} // namespace

QString LekerdezesOszlopok::felirat(int oszlop) const {
    const QString n = nev(oszlop);
    // Example: a column named "Nev" looks up "nev" and falls back to "Nev" when there is no entry.
    return m_feliratok.value(n.toLower(), n);
}

void LekerdezesOszlopok::oszlop(const QString& nev, QMetaType::Type tipus, const QString& tabla) {
    m_nevek.append(nev);
    const OszlopFajta fajta = Ertek::TipusFajta(tipus);
    // With no table named by the driver, the kind comes from the type alone.
    m_fajtak.append(tabla.isEmpty() ? fajta : SemaFajta({tabla}, nev, fajta));
}

QueryForras::QueryForras(QSqlQuery& query, QHash<QString, QString> feliratok)
    : LekerdezesOszlopok(std::move(feliratok)), m_q(query) {
    const QSqlRecord r = query.record();
    for (int i = 0; i < r.count(); ++i) {
        const QSqlField f = r.field(i);
        oszlop(f.name(), QMetaType::Type(f.metaType().id()), f.tableName());
    }
}

int QueryForras::sorSzam() const {
    // QSqlQuery::size() gives -1 when the driver cannot report a row count.
    return m_q.size();
}

bool QueryForras::elso() {
    // A query read forward only is run again to stand before its first row.
    if (m_q.isForwardOnly() && m_q.at() != QSql::BeforeFirstRow)
        UjraFuttat(m_q);
    return m_q.isForwardOnly() ? m_q.next() : m_q.first();
}

bool QueryForras::kovetkezo() {
    return m_q.next();
}

QVariant QueryForras::ertek(int oszlop) const {
    return m_q.value(oszlop);
}

// --- OlvasoForras

OlvasoForras::OlvasoForras(std::unique_ptr<SorOlvaso> olvaso)
    : LekerdezesOszlopok({}), m_o(std::move(olvaso)) {
    leir();
}

OlvasoForras::OlvasoForras(Kapcsolat& k, const QString& sql, QHash<QString, QString> feliratok)
    : LekerdezesOszlopok(std::move(feliratok)), m_k(&k), m_sql(sql), m_o(k.olvaso(sql)) {
    leir();
    // Read at the walk: no statement holds the database meanwhile.
    m_o.reset();
}

void OlvasoForras::leir() {
    const QStringList nevek = m_o->nevek();
    for (int i = 0; i < m_o->oszlopSzam(); ++i)
        oszlop(nevek.at(i), m_o->tipus(i), m_o->tabla(i));
}

bool OlvasoForras::elso() {
    // With a connection, each walk opens a fresh reader. Without one, the single reader serves one
    // walk: a second elso() drops it and returns false.
    if (m_k) {
        m_o.reset();
        m_o = m_k->olvaso(m_sql);
    } else if (m_kezdve) {
        m_o.reset();
    }
    m_kezdve = true;
    return m_o && m_o->kovetkezo();
}

bool OlvasoForras::kovetkezo() {
    return m_o && m_o->kovetkezo();
}

QVariant OlvasoForras::ertek(int oszlop) const {
    // Once the reader is gone, the value is a null QVariant.
    return m_o ? m_o->ertek(oszlop).valtozo() : QVariant();
}

bool OlvasoForras::nyers(int oszlop, NyersErtek& e) const {
    if (!m_o)
        return false;
    e = m_o->ertek(oszlop);
    return true;
}

// --- ModellForras

ModellForras::ModellForras(QAbstractItemModel& modell, QStringList nevek, QList<OszlopFajta> fajtak)
    : m_m(modell), m_nevek(std::move(nevek)), m_fajtak(std::move(fajtak)) {
    const int n = modell.columnCount();
    // A missing name comes from the header text; felirat() finds no name yet at that index, so a
    // column without a header gets an empty name.
    for (int i = int(m_nevek.size()); i < n; ++i)
        m_nevek.append(felirat(i));
    // Missing kinds are guessed from the first row's stored value. A model with no rows leaves
    // them missing, and fajta() then answers Szoveg.
    if (m_fajtak.size() < n && modell.rowCount() > 0)
        for (int i = int(m_fajtak.size()); i < n; ++i)
            m_fajtak.append(ErtekFajta(modell.data(modell.index(0, i), Qt::EditRole)));
}

int ModellForras::oszlopSzam() const {
    return m_m.columnCount();
}

QString ModellForras::nev(int oszlop) const {
    return m_nevek.value(oszlop);
}

QString ModellForras::felirat(int oszlop) const {
    const QString f = m_m.headerData(oszlop, Qt::Horizontal, Qt::DisplayRole).toString();
    return f.isEmpty() ? m_nevek.value(oszlop) : f;
}

OszlopFajta ModellForras::fajta(int oszlop) const {
    return m_fajtak.value(oszlop, OszlopFajta::Szoveg);
}

int ModellForras::sorSzam() const {
    return m_m.rowCount();
}

bool ModellForras::elso() {
    m_sor = 0;
    // Keeps fetching until a row appears or the model has nothing more to give.
    while (m_m.rowCount() == 0 && m_m.canFetchMore(QModelIndex()))
        m_m.fetchMore(QModelIndex());
    return m_sor < m_m.rowCount();
}

bool ModellForras::kovetkezo() {
    ++m_sor;
    // Fetches once each time the walk reaches the end; a fetch that adds no row ends the walk.
    if (m_sor >= m_m.rowCount() && m_m.canFetchMore(QModelIndex()))
        m_m.fetchMore(QModelIndex());
    return m_sor < m_m.rowCount();
}

QVariant ModellForras::ertek(int oszlop) const {
    return m_m.data(m_m.index(m_sor, oszlop), Qt::EditRole);
}

std::unique_ptr<ModellForras> TervListaForras(TervListaModell& modell) {
    // The tables whose schema gives the kinds of the plan list's fields.
    static const QStringList tablak{QStringLiteral("terv"),       QStringLiteral("tipus"),
                                    QStringLiteral("ugyfel"),     QStringLiteral("tervezo"),
                                    QStringLiteral("szakag"),     QStringLiteral("tervfajta"),
                                    QStringLiteral("tervszakasz")};
    QStringList nevek;
    QList<OszlopFajta> fajtak;
    for (int i = 0; i < modell.columnCount(); ++i) {
        nevek.append(modell.mezoNev(i));
        fajtak.append(SemaFajta(tablak, modell.mezoNev(i)));
    }
    return std::make_unique<ModellForras>(modell, nevek, fajtak);
}

// --- SzovegExport

namespace {

// Puts the query back where it was found, open or closed, on its former row.
class QueryVisszaallit {
public:
    QueryVisszaallit(QSqlQuery& q, bool nyitottuk, bool eloreOlvaso)
        : m_q(q), m_nyitottuk(nyitottuk), m_eloreOlvaso(eloreOlvaso), m_hely(q.at()) {}
    ~QueryVisszaallit() {
        // A query the export opened is closed and gets its former forward-only setting back.
        if (m_nyitottuk) {
            m_q.finish();
            m_q.setForwardOnly(m_eloreOlvaso);
            return;
        }
        if (m_hely == m_q.at())
            return;
        // A forward-only query that has moved past its former row must run again to get before it.
        // Example: found on row 5 and ended after the last row, it is run again and then seeks to
        // 5.
        if (m_q.isForwardOnly() && (m_q.at() > m_hely || m_q.at() == QSql::AfterLastRow) &&
            m_hely != QSql::AfterLastRow)
            UjraFuttat(m_q);
        if (m_hely >= 0)
            m_q.seek(m_hely);
        else if (m_hely == QSql::BeforeFirstRow && !m_q.isForwardOnly())
            m_q.seek(-1);
    }
    int hely() const { return m_hely; }

private:
    QSqlQuery& m_q;
    bool m_nyitottuk;
    bool m_eloreOlvaso;
    int m_hely;
};

} // namespace

void SzovegExport(QSqlQuery& query, const QString& fajl, const QString& hatarolo) {
    // Where the engine can, the rows are read once more straight through it:
    // the query itself stays as it is, and no value becomes a Qt value.
    if (std::unique_ptr<SorOlvaso> olvaso = KozvetlenOlvaso(query)) {
        OlvasoForras forras(std::move(olvaso));
        SzovegExport(forras, fajl, hatarolo);
        return;
    }
    bool nyitottuk = false;
    const bool eloreOlvaso = query.isForwardOnly();
    if (!query.isActive()) {
        // Opened here for one walk: no need to keep the rows for going back.
        query.setForwardOnly(true);
        if (!query.exec()) {
            const QString hiba = MotorUzenet(query.lastError());
            // The flag is set back before throwing, so a failed export leaves the query's setting
            // unchanged.
            query.setForwardOnly(eloreOlvaso);
            throw AdatbazisHiba(hiba);
        }
        nyitottuk = true;
    }
    // Declared after exec(), so the restorer records the position of the freshly opened query. It
    // is declared before `forras`, so it runs its destructor last.
    QueryVisszaallit visszaallit(query, nyitottuk, eloreOlvaso);
    QueryForras forras(query);
    SzovegExport(forras, fajl, hatarolo);
}

void SzovegExport(ExportForras& forras, const QString& fajl, const QString& hatarolo) {
    QFile f(fajl);
    const bool nulla = fajl.contains(QChar(0));
    if (nulla || !f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // An open failure is shown in a message box and the function returns without throwing.
        Seged::HibaAblak(QStringLiteral("File megnyitási hiba\r\n") +
                         (nulla ? qt_error_string(EINVAL) : f.errorString()));
        return;
    }
    // Lines gathered into pieces of a few hundred kilobytes for the file.
    constexpr qsizetype Darab = 256 * 1024;
    const QByteArray s = Cp1250(hatarolo);
    // The buffer starts one piece plus 64 KiB large, so a piece normally ends without the buffer
    // growing.
    KiPuffer ki(Darab + 64 * 1024);
    auto kiir = [&] {
        if (f.write(ki.adat().data(), ki.meret()) != ki.meret())
            throw PelvanoHiba(f.errorString());
        ki.urit();
    };
    const int n = forras.oszlopSzam();
    QList<OszlopFajta> fajtak;
    for (int i = 0; i < n; ++i) {
        fajtak.append(forras.fajta(i));
        // The heading line uses names, not captions, each followed by the separator.
        ki.tesz(Cp1250(forras.nev(i)));
        ki.tesz(s);
    }
    ki.tesz("\r\n", 2);
    NyersIro iro;
    NyersErtek e;
    for (bool van = forras.elso(); van; van = forras.kovetkezo()) {
        for (int i = 0; i < n; ++i) {
            // The plain format has no qualifiers, so raw bytes are written as they are.
            if (forras.nyers(i, e))
                iro.hozzafuz(ki, e, fajtak.at(i));
            else
                ki.tesz(Cp1250(Szoveg(forras.ertek(i), fajtak.at(i))));
            ki.tesz(s);
        }
        ki.tesz("\r\n", 2);
        // The buffer is written out whenever it reaches one piece, so memory holds about one piece
        // plus one row.
        if (ki.meret() >= Darab)
            kiir();
    }
    kiir();
    // The final flush is checked, so a failure of the last write throws instead of passing
    // unnoticed.
    if (!f.flush())
        throw PelvanoHiba(f.errorString());
    f.close();
}

/*
 * Builds a table file (.db) and a memo file (.MB) in memory for tests. ParadoxKep writes a header
 * of fixed words at the offsets ParadoxFormatum names, plus a variable part of field descriptors,
 * names and numbers, padded to 0x800. Data blocks of blokkKb KiB follow, each holding only whole
 * records. Ertek encodes each non-null value in a byte form that sorts like the value; null and
 * missing values leave the zeroed bytes. A memo file is built only when some field has a memo
 * type. ParadoxIr writes the result to disk.
 */
#include "tests/support/paradoxiro.h"

#include "maint/paradoxformatum.h"
#include "tests/support/tesztrendszer.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTime>
#include <cstring>

namespace Teszt {

namespace {

namespace PF = ParadoxFormatum;

constexpr int FejlecEgyseg = 0x800; // the header is a multiple of this
constexpr int MemoBlokk = 4096;
constexpr int BcdHossz = 17;
constexpr int Verzio = 12; // 7.x
// Days before 1 January of year 1 in the Julian day count.
constexpr qint64 Kezdet = 1721425;

// Writes the low hossz bytes of v at hely, least significant first: Le(b, 0, 0x1234, 2) gives 34
// 12; b must already reach hely + hossz.
void Le(QByteArray& b, qsizetype hely, quint64 v, int hossz) {
    for (int k = 0; k < hossz; ++k)
        b[hely + k] = char((v >> (8 * k)) & 0xFF);
}

// A field's number: big-endian with its sign bit flipped.
void Nagy(char* p, quint64 v, int hossz) {
    // Most significant byte first: Nagy(p, 0x0102, 2) gives 01 02.
    for (int k = 0; k < hossz; ++k)
        p[k] = char((v >> (8 * (hossz - 1 - k))) & 0xFF);
}

void Egesz(char* p, qint64 v, int hossz) {
    // Keeps the low hossz bytes of v and flips their top bit, so byte order follows numeric order:
    // for hossz 2, 5 gives 80 05 and -1 gives 7F FF.
    const quint64 elojel = quint64(1) << (8 * hossz - 1);
    Nagy(p, (quint64(v) & ((elojel << 1) - 1)) ^ elojel, hossz);
}

// A float: a positive one with its sign bit set, a negative one inverted.
void Tort(char* p, double d) {
    quint64 v = 0;
    std::memcpy(&v, &d, sizeof v);
    // 1.0 (0x3FF0000000000000) becomes 0xBFF0000000000000 and -1.0 (0xBFF0000000000000) becomes
    // 0x400FFFFFFFFFFFFF, so larger values compare higher byte by byte.
    v = (v & 0x8000000000000000ull) ? ~v : (v ^ 0x8000000000000000ull);
    Nagy(p, v, 8);
}

QByteArray Bajtok(const QVariant& v) {
    // A QByteArray value is taken as its bytes; anything else is converted to text and passed
    // through Teszt::Windows1250.
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    return Teszt::Windows1250(v.toString());
}

int Hossz(const ParadoxMezo& m) {
    // A BCD field takes 17 bytes of the record whatever length it declares.
    return m.tipus == PF::Bcd ? BcdHossz : m.hossz;
}

// A memo value: what fits of it in the record, then where the rest is in
// the .MB (a block of its own), its length and modification number.
void Memo(char* p, const ParadoxMezo& m, const QByteArray& ertek, QByteArray& mb) {
    // The field's last 10 bytes describe the memo and the bytes before them hold its start: a
    // 20-byte field keeps the first 10 bytes of the value.
    const int bent = m.hossz - 10;
    std::memcpy(p, ertek.constData(), size_t(qMin(qsizetype(bent), ertek.size())));
    QByteArray mezo(10, '\0');
    // Bytes 4 to 7 of the descriptor hold the full length even when the value fits in the record.
    Le(mezo, 4, quint64(ertek.size()), 4);
    if (ertek.size() > bent) {
        const qsizetype hely = mb.size();
        // Blocks for a 9-byte block header plus the value, rounded up: a 5000-byte value needs (9
        // + 5000 + 4095) / 4096 = 2 blocks.
        const qsizetype blokkok = (9 + ertek.size() + MemoBlokk - 1) / MemoBlokk;
        QByteArray blokk(blokkok * MemoBlokk, '\0');
        blokk[0] = 2; // a blob in blocks of its own
        // The block count, the value's length and modification number 1 follow the type byte.
        Le(blokk, 1, quint64(blokkok), 2);
        Le(blokk, 3, quint64(ertek.size()), 4);
        Le(blokk, 7, 1, 2);
        blokk.replace(9, ertek.size(), ertek);
        mb += blokk;
        // The offset is a multiple of 4096, because mb starts with its 4096-byte header block and
        // grows in whole blocks, so or-ing in 0xFF only sets its low byte.
        Le(mezo, 0, quint64(hely) | 0xFF, 4);
        Le(mezo, 8, 1, 2);
    }
    std::memcpy(p + bent, mezo.constData(), 10);
}

void Ertek(char* p, const ParadoxMezo& m, const QVariant& v, QByteArray& mb) {
    switch (m.tipus) {
    case PF::Alpha:
    case PF::Bajtok: {
        const QByteArray b = Bajtok(v);
        // A longer value is cut to the field length; a shorter one leaves the rest of the field
        // zero.
        std::memcpy(p, b.constData(), size_t(qMin(qsizetype(m.hossz), b.size())));
        break;
    }
    case PF::Datum:
        // 1 January of year 1 has Julian day 1721426 and is stored as day 1.
        Egesz(p, v.toDate().toJulianDay() - Kezdet, 4);
        break;
    case PF::Short:
        Egesz(p, v.toInt(), 2);
        break;
    case PF::Long:
    case PF::AutoInc:
        Egesz(p, v.toInt(), 4);
        break;
    case PF::Currency:
    case PF::Number:
        Tort(p, v.toDouble());
        break;
    case PF::Logical:
        // True is stored as 81, false as 80.
        p[0] = char(0x80 | (v.toBool() ? 1 : 0));
        break;
    case PF::Ido:
        // Milliseconds since midnight: 01:00 is 3600000.
        Egesz(p, v.toTime().msecsSinceStartOfDay(), 4);
        break;
    case PF::Timestamp: {
        const QDateTime t = v.toDateTime();
        // The days on the same scale as dates, times 86400000, plus the milliseconds of the day,
        // encoded as a double.
        Tort(p, double(t.date().toJulianDay() - Kezdet) * 86400000.0 +
                    double(t.time().msecsSinceStartOfDay()));
        break;
    }
    default:
        // A field of any other type stays zero.
        if (PF::MemoTipus(m.tipus))
            Memo(p, m, Bajtok(v), mb);
    }
}

} // namespace

ParadoxFajlok ParadoxKep(const QList<ParadoxMezo>& mezok, const QList<QVariantList>& sorok,
                         const ParadoxBeallitas& b) {
    ParadoxFajlok ki;
    int rekordHossz = 0;
    for (const ParadoxMezo& m : mezok)
        rekordHossz += Hossz(m);
    const int blokkMeret = b.blokkKb * 1024;
    // A record never spans two blocks, and the block count rounds the rows up, so 0 rows give 0
    // blocks.
    const qsizetype blokkonkent = (blokkMeret - PF::Hely::BlokkFej) / rekordHossz;
    const qsizetype blokkok = (sorok.size() + blokkonkent - 1) / blokkonkent;

    // The header's variable part: descriptors, the pointers' place, the
    // table name, the names, the fields' numbers, the sort order's name.
    QByteArray valtozo;
    for (const ParadoxMezo& m : mezok) {
        valtozo += char(m.tipus);
        valtozo += char(m.hossz);
    }
    valtozo += QByteArray(4 + 4 * mezok.size(), '\0');
    valtozo += QByteArray(PF::TablaNevHossz(Verzio), '\0');
    for (const ParadoxMezo& m : mezok)
        valtozo += QByteArray(m.nev) + '\0';
    // Field numbers start at 1, two bytes each, low byte first.
    for (qsizetype i = 0; i < mezok.size(); ++i) {
        valtozo += char((i + 1) & 0xFF);
        valtozo += char((i + 1) >> 8);
    }
    valtozo += QByteArray("ascii") + '\0';
    // Rounded up to a multiple of 0x800, so the data blocks start on that boundary.
    const qsizetype fejlecHossz =
        (PF::Hely::MezoLeiras4 + valtozo.size() + FejlecEgyseg - 1) / FejlecEgyseg * FejlecEgyseg;

    // The header block is made once, on the first memo field, so a table without memo fields
    // leaves mb empty.
    for (const ParadoxMezo& m : mezok)
        if (PF::MemoTipus(m.tipus) && ki.mb.isEmpty()) {
            // The memo file's header block: its type (0) and size in 4 KiB
            // blocks.
            ki.mb = QByteArray(MemoBlokk, '\0');
            Le(ki.mb, 1, 1, 2);
        }

    QByteArray& db = ki.db;
    db = QByteArray(fejlecHossz + blokkok * blokkMeret, '\0');
    namespace H = PF::Hely;
    Le(db, H::RekordHossz, quint64(rekordHossz), 2);
    Le(db, H::FejlecHossz, quint64(fejlecHossz), 2);
    db[H::FajlTipus] = 2;
    db[H::BlokkMeret] = char(b.blokkKb);
    Le(db, H::RekordSzam, quint64(sorok.size()), 4);
    Le(db, H::HasznaltBlokkok, quint64(blokkok), 2);
    Le(db, H::BlokkSzam, quint64(blokkok), 2);
    // Blocks are numbered from 1, so the last block is blokkok and the first is 0 only when there
    // are no rows.
    Le(db, H::ElsoBlokk, blokkok > 0 ? 1 : 0, 2);
    Le(db, H::UtolsoBlokk, quint64(blokkok), 2);
    Le(db, H::MezoSzam, quint64(mezok.size()), 2);
    // From 4.0 the first encryption word holds this; the second is the one.
    Le(db, H::Titkositas, 0xFF00FF00u, 4);
    db[H::Verzio] = char(Verzio);
    Le(db, H::AutoIncErtek, quint32(b.autoinc), 4);
    Le(db, H::AlapFejlecVege, 0x0100 | Verzio, 2);
    Le(db, H::AlapFejlecVege + 2, 0x0100 | Verzio, 2);
    Le(db, H::Kodlap, quint64(b.kodlap), 2);
    db.replace(H::MezoLeiras4, valtozo.size(), valtozo);

    for (qsizetype k = 0; k < blokkok; ++k) {
        const qsizetype eleje = fejlecHossz + k * blokkMeret;
        const qsizetype darab = qMin(blokkonkent, sorok.size() - k * blokkonkent);
        // Block k + 1 points forward to k + 2 (0 after the last) and back to k (0 before the
        // first).
        Le(db, eleje, quint64(k + 1 < blokkok ? k + 2 : 0), 2);
        Le(db, eleje + 2, quint64(k), 2);
        // The offset of the last record from the first: three 50-byte records give 100.
        Le(db, eleje + 4, quint64((darab - 1) * rekordHossz), 2);
        for (qsizetype r = 0; r < darab; ++r) {
            const QVariantList& sor = sorok.at(k * blokkonkent + r);
            char* p = db.data() + eleje + H::BlokkFej + r * rekordHossz;
            for (qsizetype i = 0; i < mezok.size(); ++i) {
                // value() returns a null QVariant past the end of a short row, so missing trailing
                // values stay zero, like nulls.
                const QVariant v = sor.value(i);
                if (!v.isNull())
                    Ertek(p, mezok.at(i), v, ki.mb);
                p += Hossz(mezok.at(i));
            }
        }
    }
    return ki;
}

bool ParadoxIr(const QString& dbFajl, const QList<ParadoxMezo>& mezok,
               const QList<QVariantList>& sorok, const QString& mbFajl, const ParadoxBeallitas& b) {
    const ParadoxFajlok f = ParadoxKep(mezok, sorok, b);
    auto ir = [](const QString& nev, const QByteArray& bajtok) {
        QFile o(nev);
        return o.open(QIODevice::WriteOnly) && o.write(bajtok) == bajtok.size();
    };
    // The memo file is written only when one was built and a name was given; a failed open or a
    // short write returns false and leaves what was already written.
    return ir(dbFajl, f.db) && (f.mb.isEmpty() || mbFajl.isEmpty() || ir(mbFajl, f.mb));
}

} // namespace Teszt

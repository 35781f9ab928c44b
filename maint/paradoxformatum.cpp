#include "maint/paradoxformatum.h"

#include "maint/paradoxmemo.h"

#include <QDate>
#include <QJsonArray>
#include <QTime>
#include <cmath>
#include <cstring>

namespace ParadoxFormatum {

namespace {

// Little-endian reads of the header and the blocks; a read past the end
// gives 0 and marks the reader, so no read leaves the bytes.
class Olvaso {
public:
    explicit Olvaso(const QByteArray& b) : m_b(b) {}
    bool van(qsizetype hely, qsizetype hossz) const {
        return hely >= 0 && hossz >= 0 && hely <= m_b.size() - hossz;
    }
    quint32 szam(qsizetype hely, int hossz) {
        if (!van(hely, hossz)) {
            m_kivul = true;
            return 0;
        }
        quint32 v = 0;
        for (int k = hossz - 1; k >= 0; --k)
            v = (v << 8) | quint8(m_b.at(hely + k));
        return v;
    }
    quint8 b8(qsizetype hely) { return quint8(szam(hely, 1)); }
    quint16 b16(qsizetype hely) { return quint16(szam(hely, 2)); }
    quint32 b32(qsizetype hely) { return szam(hely, 4); }
    bool kivul() const { return m_kivul; }

private:
    const QByteArray& m_b;
    bool m_kivul = false;
};

template <typename T> std::optional<T> Hiba(QString* hiba, const QString& szoveg) {
    if (hiba)
        *hiba = szoveg;
    return std::nullopt;
}

constexpr int BcdHossz = 17;

// The length a field of a fixed-size type has; 0 for the others.
int AllandoHossz(quint8 tipus) {
    switch (tipus) {
    case Logical:
        return 1;
    case Short:
        return 2;
    case Datum:
    case Long:
    case Ido:
    case AutoInc:
        return 4;
    case Currency:
    case Number:
    case Timestamp:
        return 8;
    default:
        return 0;
    }
}

bool Ismert(quint8 tipus) {
    return AllandoHossz(tipus) > 0 || MemoTipus(tipus) || tipus == Alpha || tipus == Bcd ||
           tipus == Bajtok;
}

// The big-endian number of a field with its sign bit flipped back.
quint64 Nagyvegu(const char* adat, int hossz) {
    quint64 v = 0;
    for (int i = 0; i < hossz; ++i)
        v = (v << 8) | quint8(adat[i]);
    return v;
}

qint32 Egesz32(const char* adat) {
    return qint32(quint32(Nagyvegu(adat, 4)) ^ 0x80000000u);
}

// A float: a positive number is stored with its sign bit set, a negative
// one with every bit inverted.
double Tort(const char* adat) {
    quint64 v = Nagyvegu(adat, 8);
    v = (v & 0x8000000000000000ull) ? (v ^ 0x8000000000000000ull) : ~v;
    double d = 0;
    std::memcpy(&d, &v, sizeof d);
    return d;
}

// Days counted from 1 January of year 1 (that day is 1); null when no
// calendar day.
QJsonValue Nap(qint64 napok) {
    // The Julian day number of the day before 1 January of year 1.
    constexpr qint64 Kezdet = 1721425;
    if (napok + Kezdet <= 0)
        return QJsonValue();
    const QDate d = QDate::fromJulianDay(napok + Kezdet);
    return d.isValid() ? QJsonValue(d.toString(Qt::ISODate)) : QJsonValue();
}

QJsonValue Szoveg(const char* s, qsizetype hossz) {
    return QString::fromLatin1(QByteArray(s, hossz).toBase64());
}

// The value of a field of `m.hossz` bytes at `adat`, not all zero.
std::optional<QJsonValue> Ertek(const Mezo& m, const char* adat, const QByteArray& mb,
                                QString* hiba) {
    switch (m.tipus) {
    case Alpha: {
        // The text runs to its first zero byte.
        const auto hossz = qsizetype(qstrnlen(adat, uint(m.hossz)));
        return hossz > 0 ? Szoveg(adat, hossz) : QJsonValue();
    }
    case Datum:
        return Nap(Egesz32(adat));
    case Short:
        return QJsonValue(int(qint16(quint16(Nagyvegu(adat, 2)) ^ 0x8000u)));
    case Long:
    case AutoInc:
        return QJsonValue(qint64(Egesz32(adat)));
    case Currency:
    case Number:
        return QJsonValue(Tort(adat));
    case Logical:
        // 0x80 is false, 0x81 true.
        return QJsonValue(quint8(adat[0]) != 0x80);
    case Ido: {
        // Milliseconds since midnight.
        const qint32 ms = Egesz32(adat);
        if (ms < 0 || ms >= 86400000)
            return QJsonValue();
        return QTime::fromMSecsSinceStartOfDay(ms).toString(Qt::ISODate);
    }
    case Timestamp: {
        // Milliseconds counted as the dates' days.
        const double d = Tort(adat);
        if (!(d >= 0 && d < 1e15))
            return QJsonValue();
        const double mp = std::floor(d / 1000.0);
        const auto napok = qint64(mp / 86400.0);
        const int napMp = int(mp - double(napok) * 86400.0);
        const QJsonValue nap = Nap(napok);
        if (!nap.isString())
            return QJsonValue();
        return nap.toString() + QLatin1Char(' ') + QTime(0, 0).addSecs(napMp).toString(Qt::ISODate);
    }
    case Bcd:
    case Bajtok:
        // Kept as their bytes.
        return Szoveg(adat, m.hossz);
    default: {
        // The memo and blob types (the only others the header lets in).
        bool ures = false;
        QString memoHiba;
        const auto ertek = ParadoxMemo::Ertek(QByteArray(adat, m.hossz), mb, &ures, &memoHiba);
        if (!ertek)
            return Hiba<QJsonValue>(hiba, memoHiba);
        return ures ? QJsonValue() : Szoveg(ertek->constData(), ertek->size());
    }
    }
}

} // namespace

bool MemoTipus(quint8 tipus) {
    return tipus == MemoBlob || tipus == Blob || tipus == FmtMemoBlob || tipus == Ole ||
           tipus == Graphic;
}

int TablaNevHossz(int verzio) {
    return verzio >= 12 ? 261 : 79;
}

bool Fejlec::vanMemo() const {
    for (const Mezo& m : mezok)
        if (MemoTipus(m.tipus))
            return true;
    return false;
}

std::optional<Fejlec> FejlecOlvas(const QByteArray& db, QString* hiba) {
    if (db.size() < Hely::AlapFejlecVege)
        return Hiba<Fejlec>(
            hiba, QStringLiteral("nem Paradox tábla: a fájl túl rövid (%1 bájt)").arg(db.size()));
    Olvaso o(db);
    Fejlec f;
    f.verzio = o.b8(Hely::Verzio);
    if (f.verzio < 3 || f.verzio > 12)
        return Hiba<Fejlec>(
            hiba, QStringLiteral("nem Paradox tábla: ismeretlen fájlverzió (%1)").arg(f.verzio));
    const int fajlTipus = o.b8(Hely::FajlTipus);
    if (fajlTipus != 0 && fajlTipus != 2)
        return Hiba<Fejlec>(
            hiba, QStringLiteral("nem Paradox adattábla (a fájl típusa %1)").arg(fajlTipus));
    f.rekordHossz = o.b16(Hely::RekordHossz);
    f.fejlecHossz = o.b16(Hely::FejlecHossz);
    const int blokkKb = o.b8(Hely::BlokkMeret);
    f.blokkMeret = blokkKb * 1024;
    f.rekordSzam = qint32(o.b32(Hely::RekordSzam));
    f.blokkSzam = o.b16(Hely::BlokkSzam);
    f.elsoBlokk = o.b16(Hely::ElsoBlokk);
    const int mezoSzam = o.b16(Hely::MezoSzam);
    f.autoinc = qint32(o.b32(Hely::AutoIncErtek));
    if (f.rekordHossz <= 0 || mezoSzam <= 0 || mezoSzam > 255)
        return Hiba<Fejlec>(hiba, QStringLiteral("nem Paradox tábla"));
    if (blokkKb < 1 || blokkKb > 32 || Hely::BlokkFej + f.rekordHossz > f.blokkMeret)
        return Hiba<Fejlec>(hiba, QStringLiteral("hibás blokkméret (%1 KiB)").arg(blokkKb));
    if (f.rekordSzam < 0)
        return Hiba<Fejlec>(hiba, QStringLiteral("hibás rekordszám (%1)").arg(f.rekordSzam));
    // From version 4.0 a second part of the header comes before the field
    // descriptors.
    const bool negyes = f.verzio >= 5;
    if (f.fejlecHossz > db.size())
        return Hiba<Fejlec>(hiba, QStringLiteral("a fájl csonka: a fejléce %1 bájt, a fájl %2")
                                      .arg(f.fejlecHossz)
                                      .arg(db.size()));
    const qsizetype leiras = negyes ? Hely::MezoLeiras4 : Hely::MezoLeiras;
    const qsizetype nevek =
        leiras + qsizetype(mezoSzam) * 2 + 4 + qsizetype(mezoSzam) * 4 + TablaNevHossz(f.verzio);
    if (nevek > f.fejlecHossz)
        return Hiba<Fejlec>(hiba, QStringLiteral("hibás mezőleírás: a fejléc túl rövid"));
    if ((negyes ? o.b32(Hely::Titkositas4) : o.b32(Hely::Titkositas)) != 0)
        return Hiba<Fejlec>(
            hiba, QStringLiteral("a tábla jelszóval védett (titkosított), nem olvasható"));
    f.kodlap = negyes ? o.b16(Hely::Kodlap) : 0;

    // The descriptors, then the names (each within the header).
    qsizetype nev = nevek;
    int osszHossz = 0;
    for (int i = 0; i < mezoSzam; ++i) {
        const qsizetype leiro = leiras + qsizetype(i) * 2;
        Mezo m;
        m.tipus = o.b8(leiro);
        // A BCD field takes 17 bytes; its byte here counts its decimals.
        m.hossz = m.tipus == Bcd ? BcdHossz : o.b8(leiro + 1);
        if (!Ismert(m.tipus))
            return Hiba<Fejlec>(hiba, QStringLiteral("a(z) %1. mező típusa ismeretlen (0x%2)")
                                          .arg(i + 1)
                                          .arg(int(m.tipus), 2, 16, QLatin1Char('0')));
        const int allando = AllandoHossz(m.tipus);
        if (m.hossz <= 0 || (allando > 0 && m.hossz != allando) ||
            (MemoTipus(m.tipus) && m.hossz < 10))
            return Hiba<Fejlec>(hiba, QStringLiteral("hibás mezőleírás: a(z) %1. mező hossza %2")
                                          .arg(i + 1)
                                          .arg(m.hossz));
        const qsizetype vege = db.indexOf('\0', nev);
        if (vege < 0 || vege >= f.fejlecHossz)
            return Hiba<Fejlec>(
                hiba,
                QStringLiteral("hibás mezőleírás: a(z) %1. mező neve a fejlécen túlér").arg(i + 1));
        m.nev = db.mid(nev, vege - nev);
        nev = vege + 1;
        osszHossz += m.hossz;
        f.mezok.append(m);
    }
    if (o.kivul())
        return Hiba<Fejlec>(hiba, QStringLiteral("nem Paradox tábla"));
    if (osszHossz > f.rekordHossz)
        return Hiba<Fejlec>(hiba, QStringLiteral("hibás mezőleírás: a mezők %1 bájtja nem fér a "
                                                 "%2 bájtos rekordba")
                                      .arg(osszHossz)
                                      .arg(f.rekordHossz));
    return f;
}

std::optional<QList<qsizetype>> RekordHelyek(const QByteArray& db, const Fejlec& f, QString* hiba) {
    using L = QList<qsizetype>;
    Olvaso o(db);
    L helyek;
    QList<bool> bejart(f.blokkSzam + 1, false);
    int blokk = f.elsoBlokk;
    while (blokk != 0) {
        if (blokk > f.blokkSzam)
            return Hiba<L>(
                hiba,
                QStringLiteral("hibás blokklánc: a(z) %1. blokk nincs a tábla %2 blokkja között")
                    .arg(blokk)
                    .arg(f.blokkSzam));
        if (bejart.at(blokk))
            return Hiba<L>(
                hiba, QStringLiteral("hibás blokklánc: a(z) %1. blokk másodszor jön").arg(blokk));
        bejart[blokk] = true;
        const qsizetype eleje = f.fejlecHossz + qsizetype(blokk - 1) * f.blokkMeret;
        const int kovetkezo = o.b16(eleje);
        const int utolso = qint16(o.b16(eleje + 4));
        // An empty block has a negative offset.
        qsizetype darab = 0;
        if (utolso >= 0) {
            if (utolso % f.rekordHossz != 0 ||
                Hely::BlokkFej + qsizetype(utolso) + f.rekordHossz > f.blokkMeret)
                return Hiba<L>(hiba,
                               QStringLiteral("hibás blokk: a(z) %1. blokk rekordjai").arg(blokk));
            darab = utolso / f.rekordHossz + 1;
        }
        // The block's unused end may be missing, its records not.
        if (o.kivul() || !o.van(eleje, Hely::BlokkFej + darab * f.rekordHossz))
            return Hiba<L>(hiba,
                           QStringLiteral("a fájl csonka: a(z) %1. blokkja hiányzik").arg(blokk));
        if (helyek.size() + darab > f.rekordSzam)
            return Hiba<L>(hiba,
                           QStringLiteral("a blokkokban több rekord van, mint a fejléc szerinti %1")
                               .arg(f.rekordSzam));
        for (qsizetype r = 0; r < darab; ++r)
            helyek.append(eleje + Hely::BlokkFej + r * f.rekordHossz);
        blokk = kovetkezo;
    }
    if (helyek.size() != f.rekordSzam)
        return Hiba<L>(hiba, QStringLiteral("a blokkokban %1 rekord van, a fejléc szerint %2")
                                 .arg(helyek.size())
                                 .arg(f.rekordSzam));
    return helyek;
}

std::optional<QJsonObject> Olvas(const QByteArray& db, const QByteArray& mb, QString* hiba) {
    const auto f = FejlecOlvas(db, hiba);
    if (!f)
        return std::nullopt;
    const auto helyek = RekordHelyek(db, *f, hiba);
    if (!helyek)
        return std::nullopt;
    QJsonArray mezok;
    for (const Mezo& m : f->mezok)
        mezok.append(QJsonObject{{QStringLiteral("nev"), Szoveg(m.nev.constData(), m.nev.size())},
                                 {QStringLiteral("tipus"), int(m.tipus)},
                                 {QStringLiteral("hossz"), m.hossz}});
    QJsonArray sorok;
    for (qsizetype r = 0; r < helyek->size(); ++r) {
        QJsonArray sor;
        const char* adat = db.constData() + helyek->at(r);
        for (qsizetype i = 0; i < f->mezok.size(); ++i) {
            const Mezo& m = f->mezok.at(i);
            bool ures = true;
            for (int b = 0; b < m.hossz && ures; ++b)
                ures = adat[b] == 0;
            if (ures) {
                sor.append(QJsonValue());
            } else {
                QString memoHiba;
                const auto v = Ertek(m, adat, mb, &memoHiba);
                if (!v)
                    return Hiba<QJsonObject>(
                        hiba, QStringLiteral("a %1. rekord %2 mezője: ").arg(r + 1).arg(i + 1) +
                                  memoHiba);
                sor.append(*v);
            }
            adat += m.hossz;
        }
        sorok.append(sor);
    }
    return QJsonObject{{QStringLiteral("kodlap"), f->kodlap},
                       {QStringLiteral("autoinc"), f->autoinc},
                       {QStringLiteral("mezok"), mezok},
                       {QStringLiteral("sorok"), sorok}};
}

} // namespace ParadoxFormatum

/*
 * Turns stored values into the text that lists and exports show, and sorts columns into
 * OszlopFajta kinds, either from the schema (SemaFajta) or from a value's own type (ErtekFajta).
 * Szoveg is the entry point. A null value gives empty text. A date or date-time held as text goes
 * through a per-text cache. Everything else goes straight to datumFormazas, which formats by kind
 * with the workstation's locale and falls back to the value's own text when a conversion fails.
 * DatumIdo reads a date from a QDate, a QDateTime or one of several text forms.
 */
#include "data/ertekszoveg.h"

#include "data/sema/sema.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>

namespace Ertek {

namespace {

// AutoInc counts as an integer. The return after the switch covers a value outside the listed
// enumerators.
OszlopFajta semaTipus(Sema::Tipus t) {
    switch (t) {
    case Sema::Tipus::AutoInc:
    case Sema::Tipus::Egesz:
        return OszlopFajta::Egesz;
    case Sema::Tipus::Szoveg:
        return OszlopFajta::Szoveg;
    case Sema::Tipus::Datum:
        return OszlopFajta::Datum;
    case Sema::Tipus::DatumIdo:
        return OszlopFajta::DatumIdo;
    case Sema::Tipus::Memo:
        return OszlopFajta::Memo;
    }
    return OszlopFajta::Szoveg;
}

// Column names match whatever their letter case. The result is null when either the table or the
// column is missing.
const Sema::Oszlop* semaOszlop(const QString& tabla, const QString& oszlop) {
    const Sema::Tabla* t = Sema::TablaNevvel(tabla);
    if (!t)
        return nullptr;
    for (const Sema::Oszlop& o : t->oszlopok)
        if (o.nev.compare(oszlop, Qt::CaseInsensitive) == 0)
            return &o;
    return nullptr;
}

} // namespace

// Bool counts as an integer. Every type not listed, QString included, is treated as text.
OszlopFajta TipusFajta(QMetaType::Type t) {
    switch (t) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Bool:
        return OszlopFajta::Egesz;
    case QMetaType::Double:
    case QMetaType::Float:
        return OszlopFajta::Tort;
    case QMetaType::QDate:
        return OszlopFajta::Datum;
    case QMetaType::QDateTime:
        return OszlopFajta::DatumIdo;
    case QMetaType::QByteArray:
        return OszlopFajta::Blob;
    default:
        return OszlopFajta::Szoveg;
    }
}

namespace {

// The workstation's long time format without a time zone (a stored time has
// none).
QString hosszuIdoFormatum() {
    const QString f = QLocale().timeFormat(QLocale::LongFormat);
    QString ki;
    bool idezet = false;
    // Drops each 't' (the zone) outside quotes. The toggle runs before the append, so the quote
    // characters themselves are kept. For example, "HH:mm:ss t" becomes "HH:mm:ss ", and
    // simplified() then removes the trailing space.
    for (QChar c : f) {
        if (c == QLatin1Char('\''))
            idezet = !idezet;
        if (!idezet && c == QLatin1Char('t'))
            continue;
        ki.append(c);
    }
    return ki.simplified();
}

QString tortSzoveg(double d) {
    // Keeps 15 significant digits. An exponent is rewritten: 1.5e-07 gives "1.5e-07", which
    // becomes "1.5E-7". The '.' then becomes the locale's decimal point, so "2.5" shows as "2,5"
    // under a Hungarian locale.
    QString s = QString::number(d, 'g', 15);
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        const int kitevo = s.mid(e + 1).toInt();
        s = s.left(e) + QLatin1Char('E') + QString::number(kitevo);
    }
    return s.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace

// The first listed table that has the column decides the kind. `nincs` is returned when no table
// has it.
OszlopFajta SemaFajta(const QStringList& tablak, const QString& oszlop, OszlopFajta nincs) {
    for (const QString& t : tablak)
        if (const Sema::Oszlop* o = semaOszlop(t, oszlop))
            return semaTipus(o->tipus);
    return nincs;
}

OszlopFajta ErtekFajta(const QVariant& ertek) {
    return TipusFajta(QMetaType::Type(ertek.metaType().id()));
}

namespace {

// Declared ahead because Szoveg passes its address to the cache before its body appears.
QString datumFormazas(const QVariant& ertek, OszlopFajta fajta);

// Dates and date-times formatted once per distinct stored text: a large
// export repeats the same few thousand dates, and formatting by the locale
// is the slow part of a row.
QString datumSzovegTarbol(const QString& tarolt, OszlopFajta fajta,
                          QString (*formaz)(const QVariant&, OszlopFajta)) {
    // There are two caches, because the same stored text formats differently as a date (index 0)
    // and as a date-time (index 1). They are static, so they are shared by every call.
    static QHash<QString, QString> tar[2];
    QHash<QString, QString>& t = tar[fajta == OszlopFajta::DatumIdo ? 1 : 0];
    const auto it = t.constFind(tarolt);
    if (it != t.constEnd())
        return *it;
    // Past 200000 entries the whole cache is emptied rather than trimmed, which keeps its size
    // bounded.
    if (t.size() > 200000)
        t.clear();
    QString s = formaz(QVariant(tarolt), fajta);
    t.insert(tarolt, s);
    return s;
}

} // namespace

// Only QString-typed values of the two date kinds are cached. QDate and QDateTime values are
// formatted directly each time.
QString Szoveg(const QVariant& ertek, OszlopFajta fajta) {
    if (ertek.isNull() || !ertek.isValid())
        return {};
    if ((fajta == OszlopFajta::Datum || fajta == OszlopFajta::DatumIdo) &&
        ertek.metaType().id() == QMetaType::QString)
        return datumSzovegTarbol(ertek.toString(), fajta, &datumFormazas);
    return datumFormazas(ertek, fajta);
}

namespace {

// Formats by kind. Each case whose conversion fails breaks out to the value's own toString().
QString datumFormazas(const QVariant& ertek, OszlopFajta fajta) {
    bool ok = false;
    switch (fajta) {
    case OszlopFajta::Egesz: {
        const qlonglong n = ertek.toLongLong(&ok);
        if (ok)
            return QString::number(n);
        break;
    }
    case OszlopFajta::Tort: {
        const double d = ertek.toDouble(&ok);
        if (ok)
            return tortSzoveg(d);
        break;
    }
    case OszlopFajta::Datum: {
        const QDateTime dt = DatumIdo(ertek);
        if (dt.isValid())
            return QLocale().toString(dt.date(), QLocale::ShortFormat);
        break;
    }
    case OszlopFajta::DatumIdo: {
        const QDateTime dt = DatumIdo(ertek);
        if (!dt.isValid())
            break;
        QString s = QLocale().toString(dt.date(), QLocale::ShortFormat);
        // A time of exactly 00:00 is left off, so a stored midnight date-time shows as a plain
        // date.
        if (dt.time() != QTime(0, 0))
            s += QLatin1Char(' ') + QLocale().toString(dt.time(), hosszuIdoFormatum());
        return s;
    }
    case OszlopFajta::Blob:
        // Only a real QByteArray is decoded, as UTF-8. Anything else falls through to toString().
        if (ertek.metaType().id() == QMetaType::QByteArray)
            return QString::fromUtf8(ertek.toByteArray());
        break;
    case OszlopFajta::Szoveg:
    case OszlopFajta::Memo:
        break;
    }
    return ertek.toString();
}

} // namespace

// Checks forms in order: a QDateTime as is, then a QDate at midnight. Text of exactly 10
// characters is read only as an ISO date; if that fails the result is invalid and no other form is
// tried. Longer text is tried as "yyyy-MM-dd HH:mm:ss", then ISO, then ISO with milliseconds. When
// none fits, the result is an invalid QDateTime.
QDateTime DatumIdo(const QVariant& v) {
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.metaType().id() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    const QString s = v.toString().trimmed();
    if (s.size() == 10) {
        const QDate d = QDate::fromString(s, Qt::ISODate);
        return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
    }
    QDateTime dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime::fromString(s, Qt::ISODate);
    if (!dt.isValid())
        dt = QDateTime::fromString(s, Qt::ISODateWithMs);
    return dt;
}

} // namespace Ertek

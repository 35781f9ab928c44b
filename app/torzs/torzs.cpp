/*
 * Holds one fixed description (TorzsLeiras) for each kind of master list: the window's name,
 * title, table, key and name columns, editor title, grid columns and two sizes with a flag. The
 * customer list is written out in full; the other five have a single name column, so egyNev
 * derives their columns from the table name. Torzs builds the list once, on first use, and looks a
 * kind up by its integer value. The entries must therefore be appended in the order of the
 * TorzsFajta values.
 */
#include "app/torzs/torzs.h"

namespace {

// Derives the columns of a one-name list from its table name, e.g. "tervezo" gives key "tervezo"
// and name "tervezo_nev". The grid has that one column with the given label and width. The first
// size is 275 only for Tervezo, otherwise 280; the second is always 290 and the flag always false.
TorzsLeiras egyNev(TorzsFajta fajta, const char* ablakNev, const char* cim, const char* tabla,
                   const char* szerkesztoCim, const char* nevCimke, int szelesseg) {
    const QString t = QString::fromUtf8(tabla);
    const QString nevOszlop = t + QStringLiteral("_nev");
    // The key column of plan types is spelt with a capital, as in the schema.
    const QString kulcs = fajta == TorzsFajta::Tipus ? QStringLiteral("Tipus") : t;
    // Plan types follow the same capitalised spelling for the name column, giving "Tipus_nev".
    const QString nev = fajta == TorzsFajta::Tipus ? QStringLiteral("Tipus_nev") : nevOszlop;
    return {fajta,
            ablakNev,
            QString::fromUtf8(cim),
            t,
            kulcs,
            nev,
            QString::fromUtf8(szerkesztoCim),
            QString::fromUtf8(nevCimke),
            {{nev, QString::fromUtf8(nevCimke), szelesseg}},
            fajta == TorzsFajta::Tervezo ? 275 : 280,
            290,
            false};
}

QList<TorzsLeiras> epit() {
    QList<TorzsLeiras> l;
    // The customer list has five grid columns, a capitalised key column "Ugyfel", larger sizes and
    // the flag set, so it does not fit egyNev.
    l << TorzsLeiras{TorzsFajta::Ugyfel,
                     "Tfrm_TorzsUgyfel",
                     QStringLiteral("Ügyfelek"),
                     QStringLiteral("ugyfel"),
                     QStringLiteral("Ugyfel"),
                     QStringLiteral("Ugyfel_nev"),
                     QStringLiteral("Ügyfél szerkesztés"),
                     QStringLiteral("név"),
                     {{QStringLiteral("Ugyfel_nev"), QStringLiteral("ügyfél"), 171},
                      {QStringLiteral("Telefon"), QStringLiteral("telefon"), 90},
                      {QStringLiteral("Fax"), QStringLiteral("fax"), 90},
                      {QStringLiteral("Mobil"), QStringLiteral("mobil"), 90},
                      {QStringLiteral("Kapcstarto"), QStringLiteral("kapcsolattartó"), 115}},
                     591,
                     382,
                     true};
    l << egyNev(TorzsFajta::Tipus, "Tfrm_TorzsTipus", "Típusok", "tipus", "Típus szerkesztés",
                "típus", 247);
    l << egyNev(TorzsFajta::Tervezo, "Tfrm_TorzsTervezo", "Tervezők", "tervezo",
                "Tervező szerkesztés", "tervező", 240);
    l << egyNev(TorzsFajta::Szakag, "Tfrm_TorzsSzakag", "Szakágak", "szakag", "Szakág szerkesztés",
                "szakág", 247);
    l << egyNev(TorzsFajta::Tervfajta, "Tfrm_TorzsTervfajta", "Tervfajták", "tervfajta",
                "Tervfajta szerkesztés", "tervfajta", 247);
    l << egyNev(TorzsFajta::Tervszakasz, "Tfrm_TorzsTervszakasz", "Tervszakaszok", "tervszakasz",
                "Tervszakasz szerkesztés", "tervszakasz", 247);
    return l;
}

} // namespace

const TorzsLeiras& Torzs(TorzsFajta fajta) {
    // A function-local static is initialised once, on the first call, and the same list is then
    // returned for the rest of the run.
    static const QList<TorzsLeiras> leirasok = epit();
    // The index is the enum's integer value, so it must fall within the six entries appended by
    // epit.
    return leirasok.at(static_cast<int>(fajta));
}

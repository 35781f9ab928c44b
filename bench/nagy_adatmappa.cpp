// Builds a large data folder for measuring the programs on the volumes of a
// busy office:
//
//   nagy_adatmappa <folder> [--minta] [--tervek N] [--sorok N] [--kiadasok N] [--irsz <csv>]
//
// Defaults: 100000 plans, 1000000 plan lines, 1000000 issue log records, the
// postal codes of data/irsz.csv beside the sources. The folder is built like
// the delivered one (schema, delivered records, postal codes) and then filled
// with master records, plans, lines and issue log records. The data are the
// same on every run (fixed seed): Hungarian names with accents, names that
// differ only in letter case, references to deleted and never existing
// master records, marked plans, and lines whose in-office flags, holders and
// issue dates agree with their latest issue log record.
//
// With --minta it builds the sample office instead: a small register to try
// the program on (40 plans, 220 lines, 160 issue log records unless told),
// its dates over the last five years up to today, a few dozen master records,
// none of the large folder's traps (no names differing only in letter case,
// no references to missing master records), some papers out for days or
// weeks, a group issue of three drawing sets, lines marked for the next
// group issue.

#include "common/hiba.h"
#include "data/adatmappa.h"
#include "data/elavultpeldanyok.h"
#include "data/kapcsolat.h"
#include "data/motor/sqlite/sqlitemotor.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numeric>
#include <optional>
#include <set>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

using Szoveg = std::string; // UTF-8 text as it goes to the database

// Rows per transaction in Koteg: a commit follows every 50000 inserted rows, so one million plan
// lines are written in twenty transactions.
constexpr int KotegMeret = 50000;
// These three are plain globals rather than constants because main moves them for the sample
// office before Feltolt reads them. Plan dates are drawn between ElsoNap and UtolsoNap, and issue
// and return days never pass KiadasVege.
int ElsoNap = int(QDate(2011, 1, 1).toJulianDay());      // first plan date
int UtolsoNap = int(QDate(2025, 12, 31).toJulianDay());  // last plan date
int KiadasVege = int(QDate(2026, 11, 30).toJulianDay()); // last issue date
// The sample office (--minta) rather than the large folder.
bool Minta = false;

// ------------------------------------------------------------------ helpers

// Fixed-seed generator (splitmix64): the same arguments give the same data
// folder on every machine and library.
class Veletlen {
public:
    // The whole state is one 64-bit counter, so two generators built with the same seed give the
    // same sequence of draws.
    explicit Veletlen(std::uint64_t mag) : m_s(mag) {}
    // Each call advances the counter by a fixed odd step and mixes the result with shifts and
    // multiplications. Wrap-around of the unsigned arithmetic is part of the method, not an
    // overflow.
    std::uint64_t kovetkezo() {
        std::uint64_t z = (m_s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 <= x < n
    int egesz(qint64 n) { return n <= 0 ? 0 : int(kovetkezo() % std::uint64_t(n)); }
    // a <= x <= b
    int kozott(int a, int b) { return b <= a ? a : a + egesz(qint64(b) - a + 1); }
    // Keeps the top 53 bits of the word (the shift by 11) and scales them into [0, 1), so 1.0
    // itself never comes out.
    double tort() { return double(kovetkezo() >> 11) * (1.0 / 9007199254740992.0); }
    // True with probability p. Because tort() stays below 1, p = 0 is never true and p = 1 is
    // always true.
    bool esely(double p) { return tort() < p; }
    // A standard normal draw made from two uniform draws by the Box–Muller transform. u is held at
    // or above 1e-12 so that log(u) stays finite when tort() returns 0.
    double normal() {
        const double u = std::max(tort(), 1e-12), v = tort();
        return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
    }
    // The list must hold at least one element. egesz supplies a uniform index from 0 to size − 1.
    template <class T> const T& valaszt(const std::vector<T>& v) {
        return v[egesz(qint64(v.size()))];
    }

private:
    // The splitmix counter, advanced on every draw.
    std::uint64_t m_s;
};

// The format attribute lets GCC and Clang check each call's arguments against the printf pattern.
Szoveg Fmt(const char* minta, ...) __attribute__((format(printf, 1, 2)));
Szoveg Fmt(const char* minta, ...) {
    char puffer[512];
    va_list a;
    va_start(a, minta);
    // vsnprintf returns the length the full text would have had. A negative result is treated as
    // an empty text.
    const int n = std::vsnprintf(puffer, sizeof puffer, minta, a);
    va_end(a);
    // Output longer than 511 bytes is cut to what the buffer holds, since vsnprintf wrote only
    // that much plus the terminator. For example, a 600-byte result keeps its first 511 bytes.
    return Szoveg(puffer, std::min<std::size_t>(std::size_t(std::max(n, 0)), sizeof puffer - 1));
}

// The case change goes through QString so that accented letters change too: "Építészet" becomes
// "ÉPÍTÉSZET", which a byte-wise toupper on the UTF-8 text would not give.
Szoveg Nagybetus(const Szoveg& s) {
    return QString::fromStdString(s).toUpper().toStdString();
}
Szoveg Kisbetus(const Szoveg& s) {
    return QString::fromStdString(s).toLower().toStdString();
}

// The name without accents, spaces and punctuation, for e-mail and web
// addresses.
Szoveg Ekezetlen(const Szoveg& s) {
    // NFD splits each accented letter into its base letter and a combining mark. The loop then
    // keeps only ASCII letters and digits, so "Őszirózsa Építő Kft." gives "oszirozsaepitokft".
    const QString d = QString::fromStdString(s).normalized(QString::NormalizationForm_D).toLower();
    Szoveg e;
    for (const QChar c : d)
        if (c.unicode() < 128 && c.isLetterOrNumber())
            e += char(c.unicode());
    return e;
}

// The text of dates as the tables store them, by Julian day.
class Datumok {
public:
    // Builds the text of every day from elso to utolso once, so that millions of inserts look up a
    // string instead of formatting a date each time.
    Datumok(int elso, int utolso) : m_elso(elso) {
        for (int jd = elso; jd <= utolso; ++jd)
            m_szoveg.push_back(DatumSzoveg(QDate::fromJulianDay(jd)).toStdString());
    }
    // The index is the day minus the first day. at() throws std::out_of_range for a day outside
    // the range given to the constructor.
    const Szoveg& operator()(int jd) const { return m_szoveg.at(std::size_t(jd - m_elso)); }

private:
    int m_elso;
    std::vector<Szoveg> m_szoveg;
};

// A prepared statement on the connection's engine handle with positional
// parameters (1, 2, ...); an empty text or a negative key binds null.
class Utasitas {
public:
    // Prepares the statement once. A statement the engine rejects throws AdatbazisHiba carrying
    // the engine's message, which ends the build.
    Utasitas(sqlite3* h, const char* sql) : m_h(h) {
        if (sqlite3_prepare_v2(h, sql, -1, &m_st, nullptr) != SQLITE_OK)
            throw AdatbazisHiba(QString::fromUtf8(sqlite3_errmsg(h)));
    }
    // Finalizing releases the engine's statement. Copying is deleted, so no two objects finalize
    // the same handle.
    ~Utasitas() { sqlite3_finalize(m_st); }
    Utasitas(const Utasitas&) = delete;
    Utasitas& operator=(const Utasitas&) = delete;

    // An empty string binds null, which is why callers write Szoveg() for a missing value.
    // SQLITE_TRANSIENT makes the engine copy the bytes, so a temporary string passed in may be
    // destroyed right after the call.
    void szoveg(int i, const Szoveg& s) {
        if (s.empty())
            sqlite3_bind_null(m_st, i);
        else
            sqlite3_bind_text(m_st, i, s.data(), int(s.size()), SQLITE_TRANSIENT);
    }
    // Negative keys bind null. Hivatkozas returns -1 for an empty reference, and the line insert
    // passes -1 for a line with no issue.
    void kulcs(int i, qint64 k) {
        if (k < 0)
            sqlite3_bind_null(m_st, i);
        else
            sqlite3_bind_int64(m_st, i, k);
    }
    // Runs the statement; returns the key of the row inserted.
    qint64 futtat() {
        // One step is enough, because these statements insert or delete and return no rows.
        // Anything but SQLITE_DONE is therefore an error.
        const int rc = sqlite3_step(m_st);
        // Reset and clear happen before the check, so the statement can be reused after a failure.
        // A parameter left unset on the next call then binds null instead of the previous row's
        // value.
        sqlite3_reset(m_st);
        sqlite3_clear_bindings(m_st);
        if (rc != SQLITE_DONE)
            throw AdatbazisHiba(QString::fromUtf8(sqlite3_errmsg(m_h)));
        // The rowid of the connection's latest insert. After a DELETE this is whatever was
        // inserted last, and Torol ignores it.
        return sqlite3_last_insert_rowid(m_h);
    }

private:
    sqlite3* m_h;
    sqlite3_stmt* m_st = nullptr;
};

// Writes in transactions of KotegMeret rows.
class Koteg {
public:
    // Opens the first transaction at once, so rows written before the first lepes() already belong
    // to a transaction.
    explicit Koteg(Kapcsolat& k) : m_k(k) { m_t.emplace(k); }
    void lepes() {
        // Commits and opens a new transaction after every KotegMeret steps. With 120000 rows,
        // commits come after rows 50000 and 100000, and vege() commits the last 20000.
        if (++m_n % KotegMeret == 0) {
            m_t->kesz();
            m_t.reset();
            m_t.emplace(m_k);
        }
    }
    // Belongs after the last row: it commits what is left and leaves no transaction open, so
    // lepes() is not called after it.
    void vege() {
        m_t->kesz();
        m_t.reset();
    }

private:
    Kapcsolat& m_k;
    // An optional, so that each batch's Tranzakcio is built and destroyed in place instead of
    // being assigned.
    std::optional<Tranzakcio> m_t;
    // Counts rows over the whole life of the Koteg, not per transaction, so the modulo in lepes()
    // fires every KotegMeret rows.
    qint64 m_n = 0;
};

// Reaches under Qt's SQL layer to the raw sqlite3 handle so that prepared statements can be
// stepped directly. A driver whose handle does not carry the type name "sqlite3*" makes this
// throw.
sqlite3* MotorKezelo(Kapcsolat& k) {
    const QVariant v = k.db().driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        throw AdatbazisHiba(QStringLiteral("SQLite handle not available"));
    // The QVariant stores the pointer itself. constData() points at that stored pointer, hence the
    // cast to a pointer to a pointer and the dereference.
    sqlite3* h = *static_cast<sqlite3* const*>(v.constData());
    // A valid variant can still hold a null pointer, and that case is refused the same way.
    if (!h)
        throw AdatbazisHiba(QStringLiteral("SQLite handle not available"));
    return h;
}

// ------------------------------------------------------------------ words

// clang-format off

const std::vector<Szoveg> Vezeteknevek = {
    "Nagy", "Kovács", "Tóth", "Szabó", "Horváth", "Varga", "Kiss", "Molnár", "Németh", "Farkas",
    "Balogh", "Papp", "Takács", "Juhász", "Lakatos", "Mészáros", "Oláh", "Simon", "Rácz", "Fekete",
    "Szilágyi", "Török", "Fehér", "Balázs", "Gál", "Kis", "Szűcs", "Kocsis", "Pintér", "Fodor",
    "Szalai", "Sipos", "Magyar", "Lukács", "Gulyás", "Bíró", "Király", "Katona", "László", "Jakab",
    "Sándor", "Boros", "Fazekas", "Kelemen", "Antal", "Orosz", "Somogyi", "Fülöp", "Veres",
    "Vincze", "Hegedűs", "Deák", "Bálint", "Illés", "Vass", "Szőke", "Fábián", "Vörös", "Lengyel",
    "Bognár", "Bodnár", "Hajdu", "Halász", "Jónás", "Kozma", "Máté", "Székely", "Gáspár", "Pásztor",
    "Bakos", "Dudás", "Virág", "Orbán", "Hegyi", "Novák", "Soós", "Nemes", "Pataki", "Csonka",
    "Csizmadia", "Zsigmond", "Zsoldos", "Szekeres", "Csík", "Cseh", "Csordás", "Ördög", "Őri",
    "Ábrahám", "Érsek", "Újvári", "Ötvös", "Ács", "Zsiga", "Szénási", "Csontos", "Zsámboki",
    "Szűts", "Élő", "Üveges",
};

// Given names, some starting with accented capitals, so that sorting and case changes meet them.
// SzemelyNev places one after a surname.
const std::vector<Szoveg> Keresztnevek = {
    "Péter", "László", "István", "József", "János", "Zoltán", "Sándor", "Gábor", "Ferenc", "Attila",
    "Tamás", "Zsolt", "Csaba", "Ádám", "Balázs", "Dániel", "Gergő", "Máté", "Ödön", "Őrs", "Ákos",
    "Bence", "Levente", "Szabolcs", "Zsigmond", "Éva", "Anna", "Zsófia", "Katalin", "Erzsébet",
    "Ildikó", "Judit", "Ágnes", "Andrea", "Krisztina", "Csilla", "Zsuzsanna", "Szilvia", "Ünige",
    "Réka", "Enikő", "Orsolya", "Tünde", "Emőke", "Hajnalka", "Boglárka", "Lili", "Dóra", "Nóra",
    "Írisz", "Ernő", "Imre", "Győző", "Örs", "Ignác", "Őszike",
};

// Street names for UtcaCim and for plan sites. Several begin with accented letters.
const std::vector<Szoveg> Utcanevek = {
    "Petőfi Sándor", "Kossuth Lajos", "Rákóczi Ferenc", "Széchenyi István", "Dózsa György",
    "Ady Endre", "Arany János", "Jókai Mór", "Bajcsy-Zsilinszky", "Fő", "Kölcsey Ferenc",
    "Deák Ferenc", "Hunyadi János", "Béke", "Szabadság", "Zrínyi Miklós", "Táncsics Mihály",
    "Vörösmarty Mihály", "Határ", "Öreg", "Új", "Erdő", "Rózsa", "Csalogány", "Zsálya", "Szőlő",
    "Üllői", "Ősz", "Csokonai", "Szent István", "Íves", "Ürömi", "Zsolnay", "Csillag", "Akácfa",
};
// Street kinds. "utca" appears three times, so valaszt picks it three times as often as any other
// entry.
const std::vector<Szoveg> Utcafajtak = {
    "utca", "utca", "utca", "út", "tér", "köz", "sor", "fasor",
};

// Building types for the tipus table. "Raktár" and "raktár" differ only in case; in the sample
// Lista keeps only the first of the two.
const std::vector<Szoveg> Tipusok = {
    "Családi ház", "Ikerház", "Sorház", "Társasház", "Lakópark", "Irodaház", "Üzletház",
    "Bevásárlóközpont", "Raktár", "raktár", "Csarnok", "Üzemcsarnok", "Mezőgazdasági épület",
    "Istálló", "Óvoda", "Bölcsőde", "Általános iskola", "Gimnázium", "Egyetemi épület", "Kollégium",
    "Kórház", "Rendelőintézet", "Gyógyszertár", "Szálloda", "Panzió", "Étterem", "Templom",
    "Közösségi ház", "Sportcsarnok", "Uszoda", "Színház", "Múzeum", "Könyvtár", "Garázs",
    "Mélygarázs", "Parkolóház", "Üzemanyagtöltő", "Tűzoltólaktanya", "Városháza", "Posta", "Híd",
    "Út", "Közmű", "Kerítés", "Melléképület", "Tetőtér-beépítés", "Üvegház", "Ökoház", "Csónakház",
    "Zsilipház",
};

// Disciplines for the szakag table, again with one pair that differs only in case.
const std::vector<Szoveg> Szakagak = {
    "Építészet", "építészet", "Statika", "Tartószerkezet", "Gépészet", "Épületgépészet",
    "Villamosság", "Erősáram", "Gyengeáram", "Villámvédelem", "Tűzvédelem", "Tűzjelzés",
    "Vízellátás", "Csatornázás", "Szennyvízkezelés", "Csapadékvíz-elvezetés", "Gázellátás", "Fűtés",
    "Szellőzés", "Klíma", "Hűtéstechnika", "Útépítés", "Közlekedés", "Kertépítészet",
    "Tájépítészet", "Belsőépítészet", "Akusztika", "Épületfizika", "Energetika", "Geotechnika",
    "Környezetvédelem", "Zajvédelem", "Munkavédelem", "Akadálymentesítés", "Műemlékvédelem",
    "Felvonó", "Organizáció", "Költségvetés", "Örökségvédelem", "Zöldfelület",
};

// Plan kinds for the tervfajta table: long names, with one case-only pair.
const std::vector<Szoveg> Tervfajtak = {
    "Vázlatterv", "Tanulmányterv", "Koncepcióterv", "Előzetes tervdokumentáció",
    "Engedélyezési terv", "engedélyezési terv", "Bontási engedélyezési terv", "Kiviteli terv",
    "Tenderterv", "Ajánlati terv", "Megvalósulási terv", "Felmérési terv", "Állapotfelmérés",
    "Műszaki leírás", "Tervezői nyilatkozat", "Költségbecslés", "Árazott költségvetés",
    "Árazatlan költségvetés", "Tűzvédelmi műszaki leírás", "Statikai számítás",
    "Hőtechnikai számítás", "Energetikai tanúsítvány", "Akusztikai szakvélemény",
    "Geotechnikai jelentés", "Talajmechanikai szakvélemény", "Látványterv", "Makett",
    "Helyszínrajz", "Közműterv", "Útterv", "Kertterv", "Belsőépítészeti terv", "Bútorterv",
    "Konszignáció", "Ajtókonszignáció", "Ablakkonszignáció", "Részletterv", "Csomópontterv",
    "Gyártmányterv", "Műhelyterv", "Organizációs terv", "Ütemterv", "Örökségvédelmi hatástanulmány",
    "Környezeti hatástanulmány", "Zajvédelmi szakvélemény", "Akadálymentesítési tervfejezet",
    "Munkavédelmi tervfejezet", "Egyszerű bejelentés", "Bejelentési dokumentáció",
    "Változási vázrajz", "Telekalakítási terv", "Szabályozási terv", "Településrendezési terv",
    "Zöldfelület-kezelési terv", "Üzemeltetési kézikönyv", "Szerkezeti terv", "Zsaluzási terv",
    "Vasalási terv", "Csatornaterv", "Árajánlat",
};

// Plan stages for the tervszakasz table, with one case-only pair.
const std::vector<Szoveg> Tervszakaszok = {
    "Előkészítés", "Felmérés", "Vázlattervezés", "Tanulmánytervezés", "Engedélyezés",
    "Hatósági egyeztetés", "Tervtanács", "Kiviteli tervezés", "Tenderkiírás", "Ajánlatkérés",
    "Kivitelezés", "Tervezői művezetés", "Műszaki átadás", "Használatbavétel",
    "Garanciális időszak", "Lezárva", "lezárva", "Szüneteltetve", "Felfüggesztve",
    "Megrendelésre vár", "Szerződéskötés", "Előtervezés", "Koncepció", "Egyeztetés a megrendelővel",
    "Szakhatósági egyeztetés", "Közműegyeztetés", "Módosítás", "Átdolgozás", "Archiválva",
    "Zárójelentés",
};

// Words from which UgyfelNev builds firm names.
const std::vector<Szoveg> CegSzavak = {
    "Duna", "Tisza", "Balaton", "Mátra", "Bakony", "Alföld", "Csillag", "Szivárvány", "Őszirózsa",
    "Ékkő", "Zsálya", "Csúcs", "Szikla", "Korona", "Építő", "Otthon", "Zöldtető", "Ház", "Ívhíd",
    "Öböl", "Üveg", "Acél", "Tégla", "Fenyő",
};
const std::vector<Szoveg> CegTevekenysegek = {
    "Építő", "Ingatlanfejlesztő", "Beruházó", "Generálkivitelező", "Mérnöki", "Tervező",
    "Épületgépész", "Szerelő", "Ingatlankezelő", "Lakásszövetkezet",
};
// Company forms. "Kft." appears three times, tripling its weight. Ugyfelek recognises firms by
// these endings.
const std::vector<Szoveg> CegFormak = {
    "Kft.", "Kft.", "Kft.", "Zrt.", "Bt.", "Nyrt.", "Kkt.",
};

// Objects, which plan titles join with one of the works in Muveletek as "object work".
const std::vector<Szoveg> Objektumok = {
    "Családi ház", "Kétszintes családi ház", "Négylakásos társasház", "Társasház",
    "Hétszintes irodaház", "Régi iskolaépület", "Műemléki épület", "Öreg malom", "Zsindelyes pajta",
    "Csárda", "Szociális bérlakások", "Egészségház", "Orvosi rendelő", "Óvoda", "Bölcsőde",
    "Általános iskola tornaterme", "Üzemcsarnok", "Raktárépület", "Szálloda", "Panzió", "Templom",
    "Plébánia", "Sportpálya öltözője", "Uszoda", "Könyvtár", "Kultúrház", "Polgármesteri hivatal",
    "Tűzoltószertár", "Gépjárműtároló", "Üvegház", "Borpince", "Présház", "Ikerház", "Sorházak",
    "Üzletház", "Élelmiszerüzlet",
};
const std::vector<Szoveg> Muveletek = {
    "építése", "bővítése", "felújítása", "átalakítása", "tetőtér-beépítése",
    "energetikai korszerűsítése", "akadálymentesítése", "bontása", "homlokzatfelújítása",
    "rendeltetésmódosítása", "közművesítése", "tetőcseréje", "statikai megerősítése",
    "fűtéskorszerűsítése", "bővítése és felújítása", "építése, II. ütem",
};

// Notes for clients and plans. Callers join several of them with CR LF to make multi-line text.
const std::vector<Szoveg> Megjegyzesek = {
    "A megrendelő kérésére a homlokzat színe módosult.", "Hatósági egyeztetés: 2. forduló.",
    "Tervtanácsi vélemény csatolva.", "Az eredeti tervek a pincei archívumban.",
    "Számlázás ütemezve, előleg befizetve.", "Kapcsolattartó hétköznap 8–16 óra között érhető el.",
    "Sürgős! Határidő a hónap vége.", "Pótlólag kért statikai számítás elkészült.",
    "Közműszolgáltatói hozzájárulás még hiányzik.", "Ügyfél által jóváhagyva (e-mailben).",
    "Zsűrizés után módosítandó.", "Régi, papíralapú nyilvántartásból átvezetve.",
};

// Titles of plan lines; some contain an en dash.
const std::vector<Szoveg> Reszmuveletek = {
    "Alaprajz – földszint", "Alaprajz – emelet", "Alaprajz – pince", "Tetőtér alaprajz",
    "Metszet A–A", "Metszet B–B", "Homlokzatok", "Utcai homlokzat", "Helyszínrajz", "Tetőszerkezet",
    "Alapozási terv", "Födémterv", "Lépcső részletterv", "Nyílászáró-konszignáció",
    "Gépészeti alaprajz", "Fűtési kapcsolási séma", "Villamos alaprajz", "Erősáramú tervek",
    "Gyengeáramú tervek", "Tűzvédelmi alaprajz", "Műszaki leírás", "Költségvetés", "Látványterv",
    "Kertépítészeti terv", "Csatornázás", "Vízellátás", "Szellőzés", "Árnyékolás", "Burkolási terv",
    "Álmennyezet", "Zsaluzási terv", "Vasalási terv", "Épületszerkezeti csomópontok", "Ütemterv",
    "Örökségvédelmi dokumentáció", "Közműcsatlakozások",
};
// Marks used in drawing numbers and plan marks. The first entry appears three times among ten, so
// it is drawn 30% of the time.
const std::vector<Szoveg> Rajzjelek = {
    "É", "É", "É", "S", "G", "V", "T", "K", "B", "Ú",
};
// Notes placed on one line in ten.
const std::vector<Szoveg> SorMegjegyzesek = {
    "Módosítva a hatósági egyeztetés után", "Ügyfél kérésére átdolgozva", "Eredeti a tervtárban",
    "Csak digitálisan", "Pausz hiányzik", "Sérült pausz, újranyomtatandó",
    "Ellenőrizve, jóváhagyva", "Érvénytelen, lásd a következő sort",
};

// Fixed recipients of issues. Feltolt adds person names to them in cimzettek.
const std::vector<Szoveg> Intezmenyek = {
    "Építési hatóság", "Tervtanács", "Fővállalkozó", "Alvállalkozó", "Megrendelő", "Statikus",
    "Gépész tervező", "Tűzoltóság", "Közműszolgáltató", "Önkormányzat", "Műszaki ellenőr",
    "Archívum", "Nyomda", "Kivitelező", "Ügyfélszolgálat", "Kormányhivatal", "Örökségvédelem",
    "ÉMI", "Útkezelő", "Zsűri",
};
// Issue notes. The first one is the note shared by the sample's group issue.
const std::vector<Szoveg> KiadasMegjegyzesek = {
    "Sürgős", "Tervtanácsra", "Hatósági egyeztetésre", "Másolat", "Helyszíni bejáráshoz",
    "Árazáshoz", "Visszahozni két héten belül!", "Ügyfél kérésére",
};
// Job titles appended to some authorisers' names.
const std::vector<Szoveg> Beosztasok = {
    "irodavezető", "ügyvezető", "vezető tervező", "műszaki igazgató", "tervtáros",
};
// clang-format on

struct Irsz {
    // The postal code text exactly as the file gives it.
    Szoveg irsz;
    Szoveg varos;
};

// Reads semicolon-separated lines of three fields: the second field is the code and the third the
// place, and the first field is not used. The first line is taken as a heading and skipped.
std::vector<Irsz> IrszOlvas(const QString& fajl) {
    QFile f(fajl);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw PelvanoHiba(QStringLiteral("Cannot read %1: %2").arg(fajl, f.errorString()));
    std::vector<Irsz> v;
    // The whole file is split on LF. trimmed() below removes the CR left over from CR LF line
    // ends.
    const QList<QByteArray> sorok = f.readAll().split('\n');
    for (qsizetype i = 1; i < sorok.size(); ++i) {
        const QList<QByteArray> m = sorok.at(i).trimmed().split(';');
        // Lines with any other number of fields are skipped silently, for example blank lines or
        // the empty piece after a final newline.
        if (m.size() == 3)
            v.push_back({m.at(1).toStdString(), m.at(2).toStdString()});
    }
    // A file with no usable line stops the build, because clients and plans pick their places from
    // this list through valaszt.
    if (v.empty())
        throw PelvanoHiba(QStringLiteral("No postal codes in %1").arg(fajl));
    return v;
}

// ------------------------------------------------------------------ names

Szoveg SzemelyNev(Veletlen& r) {
    // A surname, doubled with a hyphen in 3% of names, followed by a given name.
    Szoveg n = r.valaszt(Vezeteknevek);
    if (r.esely(0.03))
        n += "-" + r.valaszt(Vezeteknevek);
    n += " " + r.valaszt(Keresztnevek);
    // The "né" ending is added to 4% of names, after the given name.
    if (r.esely(0.04))
        n += "né";
    // At most one title: "dr." for 5% of names, else "ifj." for 2% of the rest, else "Dr." for 1%
    // of what remains. Both spellings of the doctor title therefore occur.
    if (r.esely(0.05))
        n = "dr. " + n;
    else if (r.esely(0.02))
        n = "ifj. " + n;
    else if (r.esely(0.01))
        n = "Dr. " + n;
    return n;
}

// What tells two names apart: the sample office has no names that differ
// only in letter case.
Szoveg NevKulcs(const Szoveg& s) {
    // In the large folder the exact text is the key, so an upper-case and a mixed-case spelling of
    // one name count as two names. In the sample they fold into one.
    return Minta ? Kisbetus(s) : s;
}

// `n` different names from `alkoto`.
std::vector<Szoveg> Kulonbozo(Veletlen& r, int n, const std::function<Szoveg(Veletlen&)>& alkoto) {
    std::vector<Szoveg> v;
    std::set<Szoveg> volt;
    // Stops after n distinct names or 50·n draws, so a generator with too few possible names gives
    // a shorter list instead of looping. For n = 12 it gives up after 600 draws.
    for (int probak = 0; int(v.size()) < n && probak < n * 50; ++probak) {
        const Szoveg s = alkoto(r);
        // insert().second is false for a key already seen, so a repeat is dropped and the first
        // spelling kept.
        if (volt.insert(NevKulcs(s)).second)
            v.push_back(s);
    }
    return v;
}

// Replaces a few names by the all upper or all lower case form of another,
// so that pairs differ only in letter case.
void EsetParok(Veletlen& r, std::vector<Szoveg>& v) {
    // The sample office keeps its names free of pairs that differ only in case.
    if (Minta)
        return;
    const int n = int(v.size());
    // One pair per 80 names, with at least one: 400 designers get 5 pairs and 30 clients get 1. A
    // list of fewer than four names gets none, through the loop condition.
    const int parok = std::max(1, n / 80);
    for (int i = 0; i < parok && n >= 4; ++i) {
        const int mintaHely = r.egesz(n);
        int cel = r.egesz(n);
        // The target must differ from the source, else a name would be replaced by its own case
        // form. Stepping one place on, wrapping at the end, guarantees that.
        if (cel == mintaHely)
            cel = (cel + 1) % n;
        // The target's own name is lost, so the list can end up with fewer distinct names. A later
        // pass may also take an already changed name as its source.
        v[std::size_t(cel)] = r.esely(0.5) ? Nagybetus(v[std::size_t(mintaHely)])
                                           : Kisbetus(v[std::size_t(mintaHely)]);
    }
}

// Distinct names first, then the case-only pairs of the large folder.
std::vector<Szoveg> NevLista(Veletlen& r, int n, const std::function<Szoveg(Veletlen&)>& alkoto) {
    std::vector<Szoveg> v = Kulonbozo(r, n, alkoto);
    EsetParok(r, v);
    return v;
}

// A fixed list extended or cut to `n` names (the sample office takes each
// name once, whatever its letter case).
std::vector<Szoveg> Lista(const std::vector<Szoveg>& lista, int n) {
    // alap is the input without repeats by NevKulcs (exact text in the large folder, case-folded
    // in the sample), in its original order.
    std::vector<Szoveg> alap;
    std::set<Szoveg> volt;
    for (const Szoveg& s : lista)
        if (volt.insert(NevKulcs(s)).second)
            alap.push_back(s);
    std::vector<Szoveg> v;
    // Cycles through alap and numbers the later rounds. With alap = a, b, c and n = 7 the result
    // is a, b, c, "a 2.", "b 2.", "c 2.", "a 3.". alap must not be empty, since its size divides
    // i.
    for (int i = 0; int(v.size()) < n; ++i) {
        const std::size_t j = std::size_t(i) % alap.size();
        const int kor = i / int(alap.size());
        v.push_back(kor == 0 ? alap[j] : Fmt("%s %d.", alap[j].c_str(), kor + 1));
    }
    return v;
}

// Street, kind and a house number from 1 to 120. 15% of addresses add a floor from 1 to 8 and a
// door from 1 to 30, as in "Fő utca 12. 3. em. 7.".
Szoveg UtcaCim(Veletlen& r) {
    Szoveg c = r.valaszt(Utcanevek) + " " + r.valaszt(Utcafajtak) + Fmt(" %d.", r.kozott(1, 120));
    if (r.esely(0.15))
        c += Fmt(" %d. em. %d.", r.kozott(1, 8), r.kozott(1, 30));
    return c;
}

// ------------------------------------------------------------------ masters

// Keys of one master table: those with a record, and those that plans may
// name although no record has them (deleted, or never assigned).
struct Kulcsok {
    // Keys of the records still in the table, in ascending order as they were inserted.
    std::vector<qint64> jo;
    // Keys that plans may reference although no record has them.
    std::vector<qint64> rossz;
};

// Deletes about one record in sixty and adds five keys beyond the largest one ever assigned. In
// the sample office it does nothing, so every record stays and rossz stays empty.
void Torol(Kapcsolat& k, sqlite3* h, const char* tabla, const char* kulcs, Kulcsok& t,
           Veletlen& r) {
    if (Minta)
        return;
    const Szoveg sql = Fmt("DELETE FROM %s WHERE %s=?", tabla, kulcs);
    Utasitas torol(h, sql.c_str());
    // The largest key is read before any deletion, since jo is ascending and its last key may be
    // deleted. A largest key of 2000 gives the invented keys 2100, 2200, 2300, 2400 and 2500.
    const qint64 legnagyobb = t.jo.empty() ? 0 : t.jo.back();
    // 2000 clients give 33 deletions; a table of fewer than 60 records gives none.
    const int db = int(t.jo.size()) / 60;
    Tranzakcio tr(k);
    for (int i = 0; i < db; ++i) {
        // A random position among the keys still in jo. The key moves from jo to rossz, so no key
        // is deleted twice.
        const std::size_t hely = std::size_t(r.egesz(qint64(t.jo.size())));
        torol.kulcs(1, t.jo[hely]);
        torol.futtat();
        t.rossz.push_back(t.jo[hely]);
        // erase keeps jo in ascending order, so the skewed pick in Hivatkozas still favours the
        // lowest keys.
        t.jo.erase(t.jo.begin() + qsizetype(hely));
    }
    tr.kesz();
    for (int i = 1; i <= 5; ++i)
        t.rossz.push_back(legnagyobb + 100 * i);
}

// Fills a master table in one transaction, writing each name into the column named after the key
// column plus "_nev" (tipus with Tipus gives Tipus_nev). It then passes the keys to Torol.
Kulcsok KisTorzs(Kapcsolat& k, sqlite3* h, const char* tabla, const char* kulcs,
                 const std::vector<Szoveg>& nevek, Veletlen& r) {
    const Szoveg sql = Fmt("INSERT INTO %s (%s_nev) VALUES (?)", tabla, kulcs);
    Utasitas be(h, sql.c_str());
    Kulcsok t;
    {
        Tranzakcio tr(k);
        for (const Szoveg& n : nevek) {
            be.szoveg(1, n);
            // futtat returns the new rowid, which becomes the record's key in jo.
            t.jo.push_back(be.futtat());
        }
        tr.kesz();
    }
    Torol(k, h, tabla, kulcs, t, r);
    return t;
}

Szoveg UgyfelNev(Veletlen& r, const std::vector<Szoveg>* varosok) {
    const double x = r.tort();
    if (x < 0.40) {
        // 30% of firms are named after a surname with "és Társa" or "& Fia". The rest join a word,
        // an activity and a company form.
        if (r.esely(0.3))
            return r.valaszt(Vezeteknevek) + (r.esely(0.5) ? " és Társa " : " & Fia ") +
                   r.valaszt(CegFormak);
        return r.valaszt(CegSzavak) + " " + r.valaszt(CegTevekenysegek) + " " +
               r.valaszt(CegFormak);
    }
    if (x < 0.72)
        return SzemelyNev(r);
    if (x < 0.82) {
        // Static, so the list is built on the first call only.
        static const std::vector<Szoveg> fajtak = {
            " Város Önkormányzata",      " Község Önkormányzata", " Református Egyházközség",
            " Római Katolikus Plébánia", " Sportegyesület",       " Polgárőrség"};
        // varosok must not be empty. Ugyfelek passes the places read from the postal code file.
        return r.valaszt(*varosok) + r.valaszt(fajtak);
    }
    if (x < 0.84)
        return "„" + r.valaszt(CegSzavak) + "” Lakóközösség";
    if (x < 0.85)
        return "Pék'n'Roll Bt.";
    return r.valaszt(Utcanevek) + " " + r.valaszt(Utcafajtak) +
           Fmt(" %d. Társasház", r.kozott(1, 90));
}

// 40% of numbers have the form "+36 1 NNN NNNN"; the rest have the form "06-AA/NNNNNN" with an
// area code from 22 to 99.
Szoveg Telefon(Veletlen& r) {
    if (r.esely(0.4))
        return Fmt("+36 1 %03d %04d", r.kozott(200, 999), r.egesz(10000));
    return Fmt("06-%d/%06d", r.kozott(22, 99), r.egesz(1000000));
}

// Builds n distinct client names (with case-only pairs in the large folder) and inserts each with
// optional contact fields in one transaction. It then deletes some clients through Torol and
// returns the keys.
Kulcsok Ugyfelek(Kapcsolat& k, sqlite3* h, int n, const std::vector<Irsz>& irsz, Veletlen& r) {
    std::vector<Szoveg> varosok;
    // Only neighbouring repeats are dropped. A place that appears in separate stretches of the
    // file stays in the list more than once and is picked more often.
    for (const Irsz& i : irsz)
        if (varosok.empty() || varosok.back() != i.varos)
            varosok.push_back(i.varos);
    const std::vector<Szoveg> nevek =
        NevLista(r, n, [&varosok](Veletlen& v) { return UgyfelNev(v, &varosok); });
    Utasitas be(h, "INSERT INTO ugyfel (Ugyfel_nev, Telefon, Fax, Mobil, Emil, Honlap, Kapcstarto, "
                   "Megjegyzes, Cim_irsz, Cim_varos, Cim_cim) VALUES (?,?,?,?,?,?,?,?,?,?,?)");
    Kulcsok t;
    Tranzakcio tr(k);
    for (const Szoveg& nev : nevek) {
        const Irsz& cim = r.valaszt(irsz);
        // Firms are recognised by a company form inside the lower-cased name; "Duna Építő Kft."
        // contains "kft.". Firms get an "info@" address and possibly a web page, and other clients
        // get a personal mail address.
        const Szoveg kicsi = Kisbetus(nev);
        const bool ceg = kicsi.find("kft.") != Szoveg::npos || kicsi.find("zrt.") != Szoveg::npos ||
                         kicsi.find("bt.") != Szoveg::npos || kicsi.find("kkt.") != Szoveg::npos ||
                         kicsi.find("nyrt.") != Szoveg::npos;
        // The address part is the accentless name cut to 24 characters. All its characters are
        // ASCII, so substr counts letters.
        const Szoveg rovid = Ekezetlen(nev).substr(0, 24);
        be.szoveg(1, nev);
        // Each optional field is empty, and so null, when its chance fails: phone 85%, fax 25%,
        // mobile 70%, mail 75%, contact 60%, note 15%.
        be.szoveg(2, r.esely(0.85) ? Telefon(r) : Szoveg());
        be.szoveg(3, r.esely(0.25) ? Telefon(r) : Szoveg());
        // The mobile prefix is 30 for half of the numbers, and 20 or 70 for a quarter each.
        be.szoveg(4, r.esely(0.7)
                         ? Fmt("+36 %d %03d %04d", (r.esely(0.5) ? 30 : (r.esely(0.5) ? 20 : 70)),
                               r.egesz(1000), r.egesz(10000))
                         : Szoveg());
        be.szoveg(5, r.esely(0.75) ? (ceg ? "info@" + rovid + ".hu" : rovid + "@gmail.com")
                                   : Szoveg());
        be.szoveg(6, ceg && r.esely(0.7) ? "www." + rovid + ".hu" : Szoveg());
        be.szoveg(7, r.esely(0.6) ? SzemelyNev(r) : Szoveg());
        be.szoveg(8, r.esely(0.15) ? r.valaszt(Megjegyzesek) + "\r\n" + r.valaszt(Megjegyzesek)
                                   : Szoveg());
        // A single draw decides the whole address, so postal code, place and street are either all
        // present or all null.
        const bool vanCim = r.esely(0.9);
        be.szoveg(9, vanCim ? cim.irsz : Szoveg());
        be.szoveg(10, vanCim ? cim.varos : Szoveg());
        be.szoveg(11, vanCim ? UtcaCim(r) : Szoveg());
        t.jo.push_back(be.futtat());
    }
    tr.kesz();
    Torol(k, h, "ugyfel", "Ugyfel", t, r);
    return t;
}

// A reference to a master record: mostly an existing one, about one in a
// hundred to a deleted or never existing key, some empty (-1). `ferde`
// favours the first records (some clients have many plans).
qint64 Hivatkozas(Veletlen& r, const Kulcsok& t, double ures, bool ferde = false) {
    // The chance of an empty reference is applied first, so the other chances apply only to
    // references that are not empty.
    if (r.esely(ures))
        return -1;
    // In the large folder, 1% of non-empty references name a deleted or invented key. The sample
    // never does, except when a table has no records left, in which case it falls back to rossz or
    // -1.
    if (t.jo.empty() || (!Minta && r.esely(0.01)))
        return t.rossz.empty() ? -1 : r.valaszt(t.rossz);
    // Raising u to the power 1.8 pushes it towards 0: u = 0.5 becomes about 0.29, so the first 29%
    // of the records receive half the references. The min keeps the index below the size.
    const double u = ferde ? std::pow(r.tort(), 1.8) : r.tort();
    return t.jo[std::min(t.jo.size() - 1, std::size_t(u * double(t.jo.size())))];
}

// ------------------------------------------------------------------ plans, lines, issues

struct Terv {
    // The plan's rowid, set when the plan is inserted and then used by the issue, line and
    // revision inserts.
    qint64 kulcs = 0;
    int datum = 0; // Julian day
    // Number of plan lines; the lines are numbered from 1 to sorok within the plan.
    int sorok = 0;
};

struct Kiadas {
    int terv; // index into the plans
    // Line number within the plan, counted from 1.
    int sor;
    int kiad;   // Julian day
    int vissza; // Julian day, 0 while out
    // Index into cimzettek.
    std::uint16_t kinek;
    // 'T' for 70% of issues, 'L' otherwise. Only 'T' issues carry a revision, and each kind fills
    // its own out-date, holder and in-office columns of the line.
    char ezterv;
    // Still out. Only a line's latest issue can have this set.
    bool kint;
    bool csoport;     // a record of the sample's group issue
    std::uint8_t rev; // a drawing set's revision when it went out (0: none)
};

struct Sor {
    // Position of the line's first issue in kiadasok. A line's issues lie next to each other
    // there, in time order.
    int elsoKiadas; // index into the issues
    int kiadasok;
    // Position of the line's first revision day in revNapok. The line's revek days follow it,
    // sorted.
    int elsoRev = 0; // index into the revisions' days
    std::uint8_t revek = 0;
};

// A revision's mark: "A", "B" … or, in a plan that numbers them, "01", "02" …
Szoveg RevJel(int n, bool szamozott) {
    // Revision 0 means none, and the empty text binds null.
    if (n == 0)
        return {};
    // 3 gives "C", or "03" in a plan that numbers its revisions. A line has at most four
    // revisions, so letters stay within "A" to "D".
    return szamozott ? Fmt("%02d", n) : Szoveg(1, char('A' + n - 1));
}

// Splits `osszes` into `n` uneven parts: lognormal weights, some zero.
std::vector<int> Eloszt(Veletlen& r, int n, qint64 osszes, double nulla, double szoras) {
    // Returns n counts that add up to osszes. When n or osszes is zero, every count is zero.
    std::vector<int> db(std::size_t(n), 0);
    if (n == 0 || osszes <= 0)
        return db;
    std::vector<double> suly(static_cast<std::size_t>(n));
    double s = 0;
    for (double& w : suly) {
        // A share `nulla` of the weights is zero, and the others are exp(szoras·N(0,1)). A few
        // parts therefore get far more than the mean.
        w = r.esely(nulla) ? 0.0 : std::exp(szoras * r.normal());
        s += w;
    }
    // If every weight came out zero, the first part takes everything. The filling loop below then
    // always has a non-zero weight to grow.
    if (s == 0) {
        suly[0] = 1;
        s = 1;
    }
    qint64 kiosztva = 0;
    for (std::size_t i = 0; i < suly.size(); ++i) {
        // Rounding down leaves fewer than n units unplaced. osszes = 10 with weights 1, 2, 0 gives
        // 3, 6 and 0, with one unit still to place.
        db[i] = int(std::floor(double(osszes) * suly[i] / s));
        kiosztva += db[i];
    }
    // The remainder goes out one unit at a time to random parts with a non-zero weight, so
    // zero-weight parts stay empty. In the example above, the last unit lands on the first or the
    // second part.
    while (kiosztva < osszes) {
        const std::size_t i = std::size_t(r.egesz(n));
        if (suly[i] > 0) {
            ++db[i];
            ++kiosztva;
        }
    }
    return db;
}

// Command-line settings, holding the large folder's defaults. With --minta, each of the three
// counts that was not given is replaced.
struct Beallitas {
    QString mappa;
    QString irsz;
    qint64 tervek = 100000;
    qint64 sorok = 1000000;
    qint64 kiadasok = 1000000;
};

// Printed by main whenever Argumentumok returns false.
void Hasznalat() {
    std::fprintf(stderr,
                 "usage: nagy_adatmappa <folder> [--minta] [--tervek N=100000] [--sorok N=1000000] "
                 "[--kiadasok N=1000000] [--irsz <irsz.csv>]\n"
                 "--minta: the sample office (defaults 40 plans, 220 lines, 160 issues).\n"
                 "The postal codes default to data/irsz.csv beside the sources.\n");
}

// Accepts options as "--name value" or "--name=value", plus exactly one bare argument, the folder.
// It returns false for an unknown option, a missing value, a second folder, a count out of range
// or no folder at all.
bool Argumentumok(const QStringList& a, Beallitas& b) {
    // Named by the build: the compiler may have been given the source by a
    // relative path (a shared compiler cache does so), and then the
    // source's own name leads nowhere from another working folder.
    b.irsz = QStringLiteral(PELVANO_IRSZ_CSV);
    for (qsizetype i = 1; i < a.size(); ++i) {
        QString nev = a.at(i), ertek;
        if (nev == QLatin1String("--minta")) {
            Minta = true;
            continue;
        }
        const qsizetype egyenlo = nev.indexOf(QLatin1Char('='));
        // "--tervek=5" splits into the name "--tervek" and the value "5". egyenlo > 0 requires at
        // least one character before '='.
        if (nev.startsWith(QStringLiteral("--")) && egyenlo > 0) {
            ertek = nev.mid(egyenlo + 1);
            nev = nev.left(egyenlo);
        } else if (nev.startsWith(QStringLiteral("--"))) {
            // A last option with nothing after it is refused.
            if (++i >= a.size())
                return false;
            ertek = a.at(i);
        } else {
            // A second bare argument is refused instead of replacing the folder.
            if (!b.mappa.isEmpty())
                return false;
            b.mappa = nev;
            continue;
        }
        bool ok = true;
        if (nev == QLatin1String("--tervek"))
            b.tervek = ertek.toLongLong(&ok);
        else if (nev == QLatin1String("--sorok"))
            b.sorok = ertek.toLongLong(&ok);
        else if (nev == QLatin1String("--kiadasok"))
            b.kiadasok = ertek.toLongLong(&ok);
        else if (nev == QLatin1String("--irsz"))
            b.irsz = ertek;
        else
            return false;
        // The counts are checked after every option. A text that is not a number fails through ok;
        // a negative count is refused, and so are more than 50 million plans or more than 500
        // million lines or issues.
        if (!ok || b.tervek < 0 || b.sorok < 0 || b.kiadasok < 0 || b.tervek > 50000000 ||
            b.sorok > 500000000 || b.kiadasok > 500000000)
            return false;
    }
    if (Minta) {
        // What was not told takes the sample's size.
        const QStringList nevek = a.mid(1);
        // An option counts as given when any argument starts with its name, which covers both
        // "--tervek 5" and "--tervek=5". "--minta --tervek 100" therefore keeps 100 plans and
        // takes 220 lines and 160 issues.
        const auto mondva = [&](const char* n) {
            return std::any_of(nevek.begin(), nevek.end(),
                               [n](const QString& x) { return x.startsWith(QLatin1String(n)); });
        };
        if (!mondva("--tervek"))
            b.tervek = 40;
        if (!mondva("--sorok"))
            b.sorok = 220;
        if (!mondva("--kiadasok"))
            b.kiadasok = 160;
    }
    return !b.mappa.isEmpty();
}

// A stopwatch for the build's phases. lap() prints the seconds since the previous lap, or since
// construction, and restarts the count.
class Ora {
public:
    Ora() { m_t.start(); }
    void lap(const char* mi) {
        std::printf("  %-28s %8.2f s\n", mi, double(m_t.restart()) / 1000.0);
        std::fflush(stdout);
    }

private:
    QElapsedTimer m_t;
};

// Fills a freshly built folder: first the master tables, then the plans, lines, issues and
// revisions planned in memory, then the tables written one after another. Plans go in before the
// log because log rows need plan keys. The log goes in before the lines because each line stores
// the key of its latest issue.
void Feltolt(Kapcsolat& k, const Beallitas& b) {
    sqlite3* h = MotorKezelo(k);
    // This connection writes alone into a folder nobody uses yet: a large
    // page cache keeps the big transactions in memory.
    sqlite3_exec(h, "PRAGMA cache_size=-131072", nullptr, nullptr, nullptr);
    // Fixed seed, so the same settings give the same folder. Each draw from r follows every draw
    // before it, so inserting a draw anywhere changes all the data generated after it.
    Veletlen r(20240457);
    Ora ora;

    const std::vector<Irsz> irsz = IrszOlvas(b.irsz);
    // Master list sizes: the large folder's, or the sample office's.
    const auto db = [](int nagy, int minta) { return Minta ? minta : nagy; };
    // 2000 clients in the large folder, 30 in the sample.
    const Kulcsok ugyfel = Ugyfelek(k, h, db(2000, 30), irsz, r);
    const Kulcsok tipus = KisTorzs(k, h, "tipus", "Tipus", Lista(Tipusok, db(50, 10)), r);
    // Designers are generated person names with case-only pairs. The other master tables come from
    // the fixed lists, extended with numbered copies when more entries are needed.
    const Kulcsok tervezo =
        KisTorzs(k, h, "tervezo", "tervezo", NevLista(r, db(400, 12), &SzemelyNev), r);
    const Kulcsok szakag = KisTorzs(k, h, "szakag", "szakag", Lista(Szakagak, db(40, 10)), r);
    const Kulcsok tervfajta =
        KisTorzs(k, h, "tervfajta", "tervfajta", Lista(Tervfajtak, db(60, 8)), r);
    const Kulcsok tervszakasz =
        KisTorzs(k, h, "tervszakasz", "tervszakasz", Lista(Tervszakaszok, db(30, 7)), r);
    ora.lap("master records");

    // Recipients of issues fit the line's 20-character holder column.
    std::vector<Szoveg> cimzettek = Intezmenyek;
    // Person names longer than 20 characters are left out. The length is counted in QString units,
    // so an accented letter counts once.
    for (const Szoveg& n : NevLista(r, db(160, 16), &SzemelyNev))
        if (QString::fromStdString(n).size() <= 20)
            cimzettek.push_back(n);
    // In the large folder, one recipient differs from an institution only in case.
    if (!Minta)
        cimzettek.push_back(Kisbetus(cimzettek[3]));
    std::vector<Szoveg> engedelyezok;
    engedelyezok.reserve(std::size_t(db(24, 5)));
    // Each authoriser is a person name, followed by a job title 60% of the time.
    for (int i = 0; i < db(24, 5); ++i)
        engedelyezok.push_back(SzemelyNev(r) + (r.esely(0.6) ? " " + r.valaszt(Beosztasok) : ""));

    // Plans: dates over fifteen years in key order, a few entered late.
    const int nTerv = int(b.tervek);
    // Plan index order is key order, since the plans are inserted in this order.
    std::vector<Terv> tervek(static_cast<std::size_t>(nTerv));
    {
        std::vector<int> napok(static_cast<std::size_t>(nTerv));
        for (int& d : napok)
            d = r.kozott(ElsoNap, UtolsoNap);
        // Sorted days assigned in index order make plan dates grow with the keys. 2% of plans get
        // a random day instead, so a few keys fall out of date order.
        std::sort(napok.begin(), napok.end());
        for (int i = 0; i < nTerv; ++i)
            tervek[std::size_t(i)].datum =
                r.esely(0.02) ? r.kozott(ElsoNap, UtolsoNap) : napok[std::size_t(i)];
    }
    // Line counts per plan that add up to the requested number of lines; 6% of plans have no
    // lines.
    const std::vector<int> sorDb = Eloszt(r, nTerv, b.sorok, 0.06, 0.8);
    for (int i = 0; i < nTerv; ++i)
        tervek[std::size_t(i)].sorok = sorDb[std::size_t(i)];

    // Issues per line, each line's issues one after the other in time: all
    // but the latest returned, the latest sometimes still out.
    std::vector<Sor> sorok;
    sorok.reserve(std::size_t(b.sorok));
    // Lines in plan order, then line order. Their issue positions are filled below.
    for (const Terv& t : tervek)
        for (int s = 0; s < t.sorok; ++s)
            sorok.push_back({0, 0});
    {
        // Issue counts per line that add up to the requested number of issues; 45% of lines have
        // none.
        const std::vector<int> soronkent = Eloszt(r, int(sorok.size()), b.kiadasok, 0.45, 0.7);
        for (std::size_t i = 0; i < sorok.size(); ++i)
            sorok[i].kiadasok = soronkent[i];
    }
    // The sample's group issue: lines 1 to 3 of the plan with the most
    // lines among the last ten, twelve days ago, to one recipient.
    int csoportTerv = -1;
    // The group issue goes out twelve days before the last issue day.
    const int csoportNap = KiadasVege - 12;
    // Only the sample gets a group issue. A tie keeps the earlier plan. If none of the last ten
    // plans has three lines, csoportTerv stays -1 and no line joins the group.
    if (Minta)
        for (int ti = std::max(0, nTerv - 10); ti < nTerv; ++ti)
            if (tervek[std::size_t(ti)].sorok >= 3 &&
                (csoportTerv < 0 ||
                 tervek[std::size_t(ti)].sorok > tervek[std::size_t(csoportTerv)].sorok))
                csoportTerv = ti;
    // Drawn in both modes, so this draw from r happens whether or not a group exists.
    const std::uint16_t csoportCimzett = std::uint16_t(r.egesz(qint64(cimzettek.size())));
    std::vector<Kiadas> kiadasok;
    kiadasok.reserve(std::size_t(b.kiadasok));
    {
        // si walks the lines in the same plan-then-line order in which they were pushed into
        // sorok.
        std::size_t si = 0;
        std::vector<int> napok;
        for (int ti = 0; ti < nTerv; ++ti) {
            const Terv& t = tervek[std::size_t(ti)];
            for (int s = 1; s <= t.sorok; ++s, ++si) {
                Sor& sor = sorok[si];
                sor.elsoKiadas = int(kiadasok.size());
                const bool csoport = ti == csoportTerv && s <= 3;
                // The group's lines end their ordinary history the day before the group issue, so
                // the group issue is each line's latest.
                const int vege = csoport ? csoportNap - 1 : KiadasVege;
                // An issue day is the plan date plus |N(0,1)|·500 days plus 0 to 30 days, capped
                // at vege. A normal draw of 1.0 puts the issue 500 to 530 days after the plan.
                napok.clear();
                // Most issues fall in the first years of the plan.
                for (int i = 0; i < sor.kiadasok; ++i)
                    napok.push_back(std::min(vege, t.datum + int(std::abs(r.normal()) * 500.0) +
                                                       r.kozott(0, 30)));
                // Sorting puts the line's issues in time order, which the return days below rely
                // on.
                std::sort(napok.begin(), napok.end());
                // The line's usual recipient, who receives each of its issues with a 60% chance;
                // otherwise a random recipient is drawn.
                const std::uint16_t torzsCimzett = std::uint16_t(r.egesz(qint64(cimzettek.size())));
                for (int i = 0; i < sor.kiadasok; ++i) {
                    Kiadas kd{};
                    kd.terv = ti;
                    kd.sor = s;
                    kd.kiad = napok[std::size_t(i)];
                    kd.ezterv = r.esely(0.7) ? 'T' : 'L';
                    kd.kinek = r.esely(0.6) ? torzsCimzett
                                            : std::uint16_t(r.egesz(qint64(cimzettek.size())));
                    const bool utolso = i + 1 == sor.kiadasok;
                    // Only the latest issue of a line outside the group can stay out: 12% of 'T'
                    // and 8% of 'L' issues in the large folder, 30% and 20% in the sample.
                    kd.kint = utolso && !csoport &&
                              r.esely(Minta ? (kd.ezterv == 'T' ? 0.3 : 0.2)
                                            : (kd.ezterv == 'T' ? 0.12 : 0.08));
                    // What the sample office has out went out days or weeks
                    // ago, not years.
                    if (Minta && kd.kint)
                        kd.kiad = std::max(kd.kiad, KiadasVege - r.kozott(2, 75));
                    // The set comes back 0 to 120 days after it went out, but never after the
                    // line's next issue and never after vege. Out on day 1000 with the next issue
                    // on day 1050, a draw of 90 gives day 1050.
                    if (!kd.kint)
                        kd.vissza = std::min(utolso ? vege : napok[std::size_t(i) + 1],
                                             kd.kiad + r.kozott(0, 120));
                    kiadasok.push_back(kd);
                }
                // The group record is appended as the line's latest issue, still out. It is
                // counted in sor.kiadasok so the line's issue range includes it.
                if (csoport) {
                    Kiadas kd{};
                    kd.terv = ti;
                    kd.sor = s;
                    kd.kiad = csoportNap;
                    kd.kinek = csoportCimzett;
                    kd.ezterv = 'T';
                    kd.kint = true;
                    kd.csoport = true;
                    kiadasok.push_back(kd);
                    ++sor.kiadasok;
                }
            }
        }
    }
    // The log's keys follow the issue dates, as the records were appended.
    std::vector<int> sorrend(kiadasok.size());
    // sorrend holds issue indices, sorted into the order in which the log rows are inserted.
    std::iota(sorrend.begin(), sorrend.end(), 0);
    std::sort(sorrend.begin(), sorrend.end(), [&](int a, int c) {
        const Kiadas& x = kiadasok[std::size_t(a)];
        const Kiadas& y = kiadasok[std::size_t(c)];
        // The earlier issue day comes first. On the same day, ordinary issues precede group
        // records, so the three group records end up side by side. Last comes the index, which
        // keeps the result fixed and a line's issues in time order.
        if (x.kiad != y.kiad)
            return x.kiad < y.kiad;
        // A group issue's records follow each other in the log.
        if (x.csoport != y.csoport)
            return y.csoport;
        return a < c;
    });
    // Revisions, from a generator of their own so that everything else of
    // an office stays as it was: most lines at "A" or none, some at "B" to
    // "D", a plan in ten numbering them; each drawing set went out at the
    // revision of its day, and a few of those still out went out before the
    // line's latest revision.
    std::vector<int> revNapok;
    // One flag per plan telling whether its revision marks are numbers.
    std::vector<char> szamozott(static_cast<std::size_t>(nTerv));
    {
        // A generator of its own, so r's draws for the inserts below stay the same.
        Veletlen rv(20261213);
        std::size_t si = 0;
        for (int ti = 0; ti < nTerv; ++ti) {
            const Terv& t = tervek[std::size_t(ti)];
            szamozott[std::size_t(ti)] = rv.esely(0.1);
            for (int s = 1; s <= t.sorok; ++s, ++si) {
                Sor& sor = sorok[si];
                const double u = rv.tort();
                // 35% of lines have no revision, 50% one, 8% two, 5% three and 2% four.
                const int revDb = u < 0.35 ? 0 : u < 0.85 ? 1 : u < 0.93 ? 2 : u < 0.98 ? 3 : 4;
                const Kiadas* utolso =
                    sor.kiadasok > 0 ? &kiadasok[std::size_t(sor.elsoKiadas + sor.kiadasok - 1)]
                                     : nullptr;
                // Revisions concern 'T' issues only. A 'T' set still out limits the line's
                // revision days.
                const bool kintTerv = utolso && utolso->kint && utolso->ezterv == 'T';
                // A superseded set needs a revision day after its own issue day, so a set that
                // went out on the last day cannot be superseded.
                const bool elavult = kintTerv && revDb > 0 && utolso->kiad < KiadasVege &&
                                     rv.esely(Minta ? 0.15 : 0.05);
                // The set still out went out at the latest revision, or, when
                // superseded, before it.
                const int vege = kintTerv ? utolso->kiad : KiadasVege;
                sor.elsoRev = int(revNapok.size());
                sor.revek = std::uint8_t(revDb);
                // When elavult is set, the last revision is drawn after the set still out went
                // out, so that set predates the line's latest revision. The sort below moves that
                // day to the end.
                for (int i = 0; i < revDb; ++i)
                    revNapok.push_back(elavult && i + 1 == revDb
                                           ? rv.kozott(utolso->kiad + 1, KiadasVege)
                                           : rv.kozott(std::min(t.datum, vege), vege));
                // Sorts only this line's days, keeping each line's range separate.
                std::sort(revNapok.begin() + sor.elsoRev, revNapok.end());
                for (int i = 0; i < sor.kiadasok; ++i) {
                    Kiadas& kd = kiadasok[std::size_t(sor.elsoKiadas) + std::size_t(i)];
                    if (kd.ezterv != 'T')
                        continue;
                    const auto eleje = revNapok.begin() + sor.elsoRev;
                    // upper_bound counts the line's revision days on or before the issue day. With
                    // revisions on days 100 and 200, an issue on day 150 gets revision 1 ("A"),
                    // one on day 200 gets 2, and one on day 90 gets none.
                    kd.rev = std::uint8_t(std::upper_bound(eleje, eleje + revDb, kd.kiad) - eleje);
                }
            }
        }
    }
    // Log keys by issue index, filled as the log is inserted in sorrend order.
    std::vector<qint64> kiadasKulcs(kiadasok.size());
    ora.lap("planning in memory");

    // The text of every day from the first plan day to the last issue day. Every date written
    // below falls in this range.
    const Datumok datum(ElsoNap, KiadasVege);

    {
        Utasitas be(h, "INSERT INTO terv (Tervszam, Cim, Ugyfel, Helyszin, Tipus, Levelezes, "
                       "Megjegyzes, datum, tervezo, szakag, tervfajta, tervszakasz, tervjel, szur) "
                       "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        // Suffixes of plan numbers, weighted by repetition. The empty entries give a bare number,
        // and "-é" differs from "-É" only in case.
        static const std::vector<Szoveg> utotagok = {"-É", "-É", "-É", "-É", "",   "",
                                                     "",   "-S", "-G", "-V", "-T", "-K",
                                                     "-Ú", "/A", "/B", "-é"};
        Koteg koteg(k);
        // A running number per year, indexed by year minus 2000. Within a year the numbers grow
        // with the keys, because the plans are visited in key order.
        std::vector<int> evSorszam(100, 0);
        for (Terv& t : tervek) {
            const QDate d = QDate::fromJulianDay(t.datum);
            // The third plan dated in 2015, with the suffix "/A", gets the plan number
            // "2015/0003/A".
            const int sorszam = ++evSorszam[std::size_t(d.year() - 2000)];
            const Irsz& hely = r.valaszt(irsz);
            Szoveg helyszin = hely.varos;
            // For Budapest with a four-digit code starting with 1, the code's second and third
            // digits are appended as the district: "1114" gives "Budapest 11. ker.".
            if (hely.irsz.size() == 4 && hely.irsz[0] == '1' && hely.varos == "Budapest")
                helyszin += Fmt(" %s. ker.", hely.irsz.substr(1, 2).c_str());
            if (r.esely(0.4)) {
                const Szoveg utca = ", " + r.valaszt(Utcanevek) + Fmt(" %d.", r.kozott(1, 99));
                // The street is added only if the site stays within 25 characters, counted in
                // QString units.
                if (QString::fromStdString(helyszin + utca).size() <= 25)
                    helyszin += utca;
            }
            Szoveg cim = r.valaszt(Objektumok) + " " + r.valaszt(Muveletek);
            if (r.esely(0.3))
                cim += " – " + hely.varos + ", " + UtcaCim(r);
            // One draw for the filter mark: below 0.05 it is "I", up to 0.07 it is null, and
            // otherwise "N".
            const double sz = r.tort();
            be.szoveg(1, Fmt("%04d/%04d%s", d.year(), sorszam, r.valaszt(utotagok).c_str()));
            be.szoveg(2, cim);
            // Client references favour the first clients; 2% are empty.
            be.kulcs(3, Hivatkozas(r, ugyfel, 0.02, true));
            be.szoveg(4, r.esely(0.97) ? helyszin : Szoveg());
            be.kulcs(5, Hivatkozas(r, tipus, 0.03));
            // Null in 2% of plans; otherwise 13% are "I" and the rest "N".
            be.szoveg(6, r.esely(0.02) ? Szoveg() : (r.esely(0.13) ? "I" : "N"));
            Szoveg megj;
            if (r.esely(0.2)) {
                megj = r.valaszt(Megjegyzesek);
                // One to three notes joined by CR LF.
                for (int i = r.kozott(0, 2); i > 0; --i)
                    megj += "\r\n" + r.valaszt(Megjegyzesek);
            }
            be.szoveg(7, megj);
            be.szoveg(8, datum(t.datum));
            be.kulcs(9, Hivatkozas(r, tervezo, 0.01));
            be.kulcs(10, Hivatkozas(r, szakag, 0.02));
            be.kulcs(11, Hivatkozas(r, tervfajta, 0.03));
            be.kulcs(12, Hivatkozas(r, tervszakasz, 0.04));
            // 60% of plans get a mark with the year and running number. A quarter of the rest get
            // two marks and a number from 1 to 99, and the remainder get null.
            be.szoveg(13, r.esely(0.6)
                              ? Fmt("%s-%04d-%04d", r.valaszt(Rajzjelek).c_str(), d.year(), sorszam)
                          : r.esely(0.25) ? Fmt("%s%s-%d", r.valaszt(Rajzjelek).c_str(),
                                                r.valaszt(Rajzjelek).c_str(), r.kozott(1, 99))
                                          : Szoveg());
            be.szoveg(14, sz < 0.05 ? "I" : (sz < 0.07 ? Szoveg() : "N"));
            // The new key is kept in the plan for the tables written after it.
            t.kulcs = be.futtat();
            koteg.lepes();
        }
        koteg.vege();
    }
    ora.lap("plans");

    {
        Utasitas be(h,
                    "INSERT INTO tervkiad (terv, sor, dat_kiad, dat_vissza, kint, kinek, ezterv, "
                    "megjegyzes, engedelyezo, revizio) VALUES (?,?,?,?,?,?,?,?,?,?)");
        Koteg koteg(k);
        // Log rows go in by date, so their rowids follow the issue dates.
        for (std::size_t i = 0; i < sorrend.size(); ++i) {
            const Kiadas& kd = kiadasok[std::size_t(sorrend[i])];
            be.kulcs(1, tervek[std::size_t(kd.terv)].kulcs);
            be.kulcs(2, kd.sor);
            be.szoveg(3, datum(kd.kiad));
            // An issue still out has a null return day and "I" in kint.
            be.szoveg(4, kd.kint ? Szoveg() : datum(kd.vissza));
            be.szoveg(5, kd.kint ? "I" : "N");
            be.szoveg(6, cimzettek[kd.kinek]);
            be.szoveg(7, Szoveg(1, kd.ezterv));
            // The three group records share the first note and the first authoriser.
            if (kd.csoport) {
                // One note and authoriser for the whole group.
                be.szoveg(8, KiadasMegjegyzesek.front());
                be.szoveg(9, engedelyezok.front());
            } else {
                // Other issues carry a note 10% of the time and an authoriser 90% of the time.
                be.szoveg(8, r.esely(0.1) ? r.valaszt(KiadasMegjegyzesek) : Szoveg());
                be.szoveg(9, r.esely(0.9) ? r.valaszt(engedelyezok) : Szoveg());
            }
            // The set's revision mark at its issue day. 'L' issues keep 0, which binds null.
            be.szoveg(10, RevJel(kd.rev, szamozott[std::size_t(kd.terv)]));
            // The key is stored under the issue's own index, so the line insert can find each
            // line's latest issue.
            kiadasKulcs[std::size_t(sorrend[i])] = be.futtat();
            koteg.lepes();
        }
        koteg.vege();
    }
    ora.lap("issue log");

    {
        Utasitas be(h, "INSERT INTO terv_sor (terv, sor, reszmuvelet, rajzszam, pausz, irata4, "
                       "irata5, megjegyzes, dat_tkiad, dat_lkiad, tkiadva, lkiadva, tbent, lbent, "
                       "tervkiad, kiadni, revizio) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        Koteg koteg(k);
        std::size_t si = 0;
        for (const Terv& t : tervek) {
            // One drawing mark per plan, shared by the drawing numbers of all its lines.
            const Szoveg jel = r.valaszt(Rajzjelek);
            for (int s = 1; s <= t.sorok; ++s, ++si) {
                const Sor& sor = sorok[si];
                const Kiadas* utolso = nullptr;
                bool voltTerv = false;
                // The loop leaves utolso at the line's latest issue, or null when there is none,
                // and records whether any issue was a 'T' issue.
                for (int i = 0; i < sor.kiadasok; ++i) {
                    utolso = &kiadasok[std::size_t(sor.elsoKiadas) + std::size_t(i)];
                    voltTerv = voltTerv || utolso->ezterv == 'T';
                }
                // At most one of tKint and lKint holds, because the latest issue is of one kind
                // only.
                const bool tKint = utolso && utolso->kint && utolso->ezterv == 'T';
                const bool lKint = utolso && utolso->kint && utolso->ezterv == 'L';
                Szoveg resz = r.valaszt(Reszmuveletek);
                if (r.esely(0.2))
                    resz += Fmt(" (%d. változat)", r.kozott(2, 5));
                be.kulcs(1, t.kulcs);
                be.kulcs(2, s);
                be.szoveg(3, resz);
                be.szoveg(4, r.esely(0.9)
                                 ? Fmt("%s-%d%02d%s", jel.c_str(), r.kozott(1, 3), s % 100,
                                       r.esely(0.1) ? Fmt("/M%d", r.kozott(1, 3)).c_str() : "")
                                 : Szoveg());
                be.szoveg(5, r.esely(0.5) ? Fmt("%d db", r.kozott(1, 4)) : Szoveg());
                be.szoveg(6, r.esely(0.6) ? Fmt("%d pld.", r.kozott(1, 6)) : Szoveg());
                be.szoveg(7, r.esely(0.3) ? Fmt("%d pld.", r.kozott(1, 3)) : Szoveg());
                be.szoveg(8, r.esely(0.1) ? r.valaszt(SorMegjegyzesek) : Szoveg());
                // Out dates and holders are filled only for the kind that is out, taken from the
                // latest issue, so the line agrees with its last log record.
                be.szoveg(9, tKint ? datum(utolso->kiad) : Szoveg());
                be.szoveg(10, lKint ? datum(utolso->kiad) : Szoveg());
                be.szoveg(11, tKint ? cimzettek[utolso->kinek] : Szoveg());
                be.szoveg(12, lKint ? cimzettek[utolso->kinek] : Szoveg());
                // In-office flag: "N" while that kind is out, otherwise "I".
                be.szoveg(13, tKint ? "N" : "I");
                be.szoveg(14, lKint ? "N" : "I");
                // Key of the line's latest issue; null for a line that was never issued.
                be.kulcs(15,
                         utolso ? kiadasKulcs[std::size_t(sor.elsoKiadas + sor.kiadasok - 1)] : -1);
                // Issuing the drawing set clears the group mark; a few lines
                // in the office are marked for the next group issue.
                be.szoveg(16, !tKint && r.esely(Minta ? 0.05 : 0.005)
                                  ? "I"
                                  : (voltTerv ? "N" : Szoveg()));
                // The line's current revision is its last one, revek. The pointer difference gives
                // the plan's index, which selects its numbering flag.
                be.szoveg(17, RevJel(sor.revek, szamozott[std::size_t(&t - tervek.data())]));
                be.futtat();
                koteg.lepes();
            }
        }
        koteg.vege();
    }
    ora.lap("plan lines");

    {
        // Three of the eight entries are empty, so about three in eight revision notes are null.
        static const std::vector<Szoveg> megjegyzesek = {"",
                                                         "",
                                                         "",
                                                         "Megrendelői észrevételek átvezetve",
                                                         "Statikai módosítás",
                                                         "Hatósági hiánypótlás",
                                                         "Méretjavítás",
                                                         "Kiviteli részletek pontosítva"};
        static const std::vector<Szoveg> felhasznalok = {"kovacs.anna", "szabo.peter", "toth.eva",
                                                         "nagy.gabor"};
        // Like rv above, a generator of its own, so these draws leave r untouched.
        Veletlen rm(20261214);
        Utasitas be(h, "INSERT INTO terv_sor_rev (terv, sor, revizio, datum, megjegyzes, "
                       "felhasznalo, rogzitve) VALUES (?,?,?,?,?,?,?)");
        Koteg koteg(k);
        // The same plan-then-line walk that built sorok, so si points at the matching Sor.
        std::size_t si = 0;
        for (std::size_t ti = 0; ti < tervek.size(); ++ti)
            for (int s = 1; s <= tervek[ti].sorok; ++s, ++si) {
                const Sor& sor = sorok[si];
                for (int i = 0; i < sor.revek; ++i) {
                    // Days are sorted per line, so revision i + 1 ("A", "B" and so on) gets the
                    // line's i-th earliest day.
                    const int nap = revNapok[std::size_t(sor.elsoRev) + std::size_t(i)];
                    be.kulcs(1, tervek[ti].kulcs);
                    be.kulcs(2, s);
                    be.szoveg(3, RevJel(i + 1, szamozott[ti]));
                    be.szoveg(4, datum(nap));
                    be.szoveg(5, rm.valaszt(megjegyzesek));
                    be.szoveg(6, rm.valaszt(felhasznalok));
                    // The recorded time is on the revision's day, between 08:00 and 17:59.
                    be.szoveg(7, datum(nap) +
                                     Fmt(" %02d:%02d:00", rm.kozott(8, 17), rm.kozott(0, 59)));
                    be.futtat();
                    koteg.lepes();
                }
            }
        koteg.vege();
    }
    ora.lap("line revisions");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Beallitas b;
    if (!Argumentumok(app.arguments(), b)) {
        Hasznalat();
        return 2;
    }
    // The globals must be moved before Feltolt reads them; the Datumok table built there then
    // covers the new range.
    if (Minta) {
        // Five years up to today: plans until a month ago, issues until today.
        const QDate ma = QDate::currentDate();
        // Plans run from the first of January five years back to 30 days before today, and issues
        // run up to today.
        ElsoNap = int(QDate(ma.year() - 5, 1, 1).toJulianDay());
        KiadasVege = int(ma.toJulianDay());
        UtolsoNap = KiadasVege - 30;
    }
    QElapsedTimer ora;
    ora.start();
    try {
        std::printf("Postal codes: %s\n", qPrintable(QFileInfo(b.irsz).absoluteFilePath()));
        // Keszit builds the schema, the delivered records and the postal codes. A false result
        // means the folder already holds a database, and the program stops with 1.
        if (!Adatmappa::Keszit(b.mappa, b.irsz)) {
            std::fprintf(stderr, "The folder already holds a database: %s\n", qPrintable(b.mappa));
            return 1;
        }
        std::printf("Data folder built: %s (%.2f s)\n", qPrintable(b.mappa),
                    double(ora.elapsed()) / 1000.0);
        {
            // A named connection, closed with zar() before the size of the database file is read.
            Kapcsolat k(QStringLiteral("nagy_adatmappa"));
            k.nyit(b.mappa);
            Feltolt(k, b);
            std::printf("Records:\n");
            for (const char* t :
                 {"ugyfel", "tipus", "tervezo", "szakag", "tervfajta", "tervszakasz", "irsz",
                  "terv", "terv_sor", "tervkiad", "terv_sor_rev"}) {
                // Row counts of every table, including the postal codes Keszit loaded.
                QSqlQuery q =
                    k.sql(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t)));
                q.next();
                std::printf("  %-12s %10lld\n", t, q.value(0).toLongLong());
            }
            // The number of entries ElavultPeldanyok::Olvas returns on the finished folder.
            std::printf("Superseded copies out: %lld\n",
                        static_cast<long long>(ElavultPeldanyok::Olvas(k).size()));
            k.zar();
        }
        // The size of the engine's data file in MiB.
        std::printf("Database size: %.1f MB\n",
                    double(QFileInfo(SqliteMotor::AdatFajl(b.mappa)).size()) / 1048576.0);
        std::printf("Total time: %.2f s\n", double(ora.elapsed()) / 1000.0);
    } catch (const PelvanoHiba& h) {
        // Errors thrown as PelvanoHiba, such as an unreadable postal code file, end the run with
        // code 1.
        std::fprintf(stderr, "%s\n", h.what());
        return 1;
    }
    return 0;
}

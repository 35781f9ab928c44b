#pragma once

// The Hungarian order of names, the one order of every name list of the
// system wherever it is made: ICU's Hungarian collation (á with the a's, Cs
// after C and before D, Ö and Ő after O and Ó, digits before letters, one
// by one), at secondary strength: accents count, letter case does not.
//
// Four places order by it, all from here:
// - the embedded engine: each connection is given the collation HU and the
//   sort key function hu_kulcs (one collator serves both, so both give the
//   same order); the dialect writes them into a query's ORDER BY
//   (Dialektus::MagyarSorrend);
// - the server: the collations pelvano_hu (every text column's, created
//   with the schema; letter case only breaks ties) and pelvano_hu_ci (the
//   master lists' order; letter case does not count at all);
// - the master lists' ORDER BY on either engine (BeagyazottNevSorrend,
//   SzerverNevSorrend, through Motor::nevSorrend);
// - what the program orders itself: the outstanding items' holders
//   (Hasonlit).

#include <QByteArrayView>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

struct UCollator;

namespace Nevsor {

// ICU's locale of the order on the embedded engine and in the program.
inline constexpr QLatin1String IcuNyelv("hu_HU");

// The embedded engine's collation and sort key function (given to each
// connection as it opens).
inline constexpr QLatin1String BeagyazottRendezes("HU");
inline constexpr QLatin1String KulcsFuggveny("hu_kulcs");

// The server's collations: every text column's (deterministic: letter
// case breaks ties), and the master lists' (letter case does not count).
inline constexpr QLatin1String SzerverRendezes("pelvano_hu");
inline constexpr QLatin1String SzerverNevRendezes("pelvano_hu_ci");
// The statements that create both in a database (run before the schema,
// in its transaction).
QStringList SzerverRendezesek();

// The ORDER BY expression of a master list's name column on each engine.
QString BeagyazottNevSorrend(const QString& oszlop);
QString SzerverNevSorrend(const QString& oszlop);

// One collator of the order. Not for two threads at once.
class Rendezo {
public:
    // How texts are taken: as they are (the embedded engine's collation and
    // sort keys), or brought to canonical form first (the program's own
    // comparison, as Qt's collator compares).
    enum class Forma { Ahogy, Kanonikus };
    explicit Rendezo(Forma forma = Forma::Ahogy);
    ~Rendezo();
    Rendezo(const Rendezo&) = delete;
    Rendezo& operator=(const Rendezo&) = delete;
    // False when ICU has no Hungarian collation.
    bool kesz() const { return m_c != nullptr; }

    // Negative, zero or positive as `a` comes before, with or after `b`.
    int hasonlit(const char16_t* a, int hosszA, const char16_t* b, int hosszB) const;
    // The sort key of a text (its bytes compared as they are give the
    // order), without its closing zero byte; valid until the next call.
    QByteArrayView kulcs(const char16_t* s, int hossz);

private:
    UCollator* m_c = nullptr;
    std::vector<uint8_t> m_kulcs = std::vector<uint8_t>(256);
};

// Two texts of the program in the order: negative, zero (the same name but
// for letter case) or positive. An empty text comes first.
int Hasonlit(QStringView a, QStringView b);

} // namespace Nevsor

// ICU's Hungarian order (the collator the project's names are sorted by:
// "hu", secondary strength, canonical normalisation) and SQLite ordering
// by it through a collation, plus SQLite's compile options. The output of
// the Windows build must equal that of the same source built on Debian.
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <string>
#include <unicode/ucol.h>
#include <unicode/ustring.h>
#include <vector>

namespace {

// Test names covering accents, Hungarian digraphs, case pairs, punctuation and digits. Their array
// order is both the SQLite insertion order and the tie-break for equal names.
const char* const Nevek[] = {
    "Zoltán",  "kovács", "Kocsis",   "Ábel",       "abel",      "ábel",      "Cukor",
    "Csaba",   "cukor",  "Ccs",      "cscs",       "Gyula",     "Gábor",     "gyár",
    "Zsolt",   "zsák",   "Zuzana",   "öt",         "őz",        "Ödön",      "Őry",
    "Ozsonna", "ötös",   "Ügyes",    "ugrás",      "Új",        "Ujj",       "Tóth",
    "Toth",    "Szabó",  "Szűcs",    "Sz. Kovács", "Dzsudzsák", "dzsungel",  "Nagy",
    "nagyító", "Lőrinc", "Lorenz",   "10. terv",   "2. terv",   "B-12",      "b12",
    "Éva",     "Eva",    "Erzsébet", "Ilona",      "Íves",      "Olló",      "Óvári",
    "Ľudmila", "Çelik",  "Müller",   "Mueller",    "Kiss-Nagy", "Kiss Nagy", "Kissné",
};

// Converts UTF-8 into a 64-unit buffer, then shrinks the result to the length ICU reports.
std::u16string utf16(const char* s) {
    std::u16string u(64, u'\0');
    int32_t hossz = 0;
    UErrorCode hiba = U_ZERO_ERROR;
    u_strFromUTF8(reinterpret_cast<UChar*>(u.data()), int32_t(u.size()), &hossz, s, -1, &hiba);
    u.resize(size_t(hossz));
    return u;
}

// Returns null after printing ICU's error name. The later ICU calls take the same error code, so a
// failed open is still caught by the single check.
UCollator* kollator() {
    UErrorCode hiba = U_ZERO_ERROR;
    UCollator* c = ucol_open("hu", &hiba);
    ucol_setAttribute(c, UCOL_NORMALIZATION_MODE, UCOL_ON, &hiba);
    // At secondary strength, accents count but case does not, so "abel" and "Abel" compare equal.
    ucol_setStrength(c, UCOL_SECONDARY);
    if (U_FAILURE(hiba)) {
        std::printf("ucol_open(hu): %s\n", u_errorName(hiba));
        return nullptr;
    }
    return c;
}

// SQLite passes lengths in bytes; each UTF-16 unit is two bytes, hence the halving.
int osszevet(void* c, int hosszA, const void* a, int hosszB, const void* b) {
    return ucol_strcoll(static_cast<UCollator*>(c), static_cast<const UChar*>(a), hosszA / 2,
                        static_cast<const UChar*>(b), hosszB / 2);
}

} // namespace

int main() {
    UCollator* c = kollator();
    if (!c)
        return 1;
    std::vector<const char*> sor(std::begin(Nevek), std::end(Nevek));
    // The stable sort keeps names that compare equal in array order, which matches SQLite's rowid
    // tie-break below.
    std::stable_sort(sor.begin(), sor.end(), [c](const char* a, const char* b) {
        const std::u16string ua = utf16(a), ub = utf16(b);
        return ucol_strcoll(c, reinterpret_cast<const UChar*>(ua.data()), int32_t(ua.size()),
                            reinterpret_cast<const UChar*>(ub.data()),
                            int32_t(ub.size())) == UCOL_LESS;
    });
    std::printf("ICU hu:");
    for (const char* n : sor)
        std::printf(" [%s]", n);
    std::printf("\nsort keys:\n");
    for (const char* n : sor) {
        const std::u16string u = utf16(n);
        // The keys are printed in hex so that the Windows and Debian outputs can be compared byte
        // by byte.
        uint8_t kulcs[256];
        const int32_t k = ucol_getSortKey(c, reinterpret_cast<const UChar*>(u.data()),
                                          int32_t(u.size()), kulcs, int32_t(sizeof kulcs));
        std::printf("  %s:", n);
        for (int32_t i = 0; i < k; ++i)
            std::printf(" %02x", kulcs[i]);
        std::printf("\n");
    }

    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK)
        return 1;
    // The collator is the user data passed to osszevet. No destructor is given, so c stays owned
    // here and is closed after the database.
    sqlite3_create_collation_v2(db, "hu", SQLITE_UTF16, c, osszevet, nullptr);
    sqlite3_exec(db, "CREATE TABLE t (nev TEXT)", nullptr, nullptr, nullptr);
    sqlite3_stmt* be = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO t VALUES (?)", -1, &be, nullptr);
    for (const char* n : Nevek) {
        // SQLITE_STATIC is enough because the names are string literals. Each reset readies the
        // statement for the next bind.
        sqlite3_bind_text(be, 1, n, -1, SQLITE_STATIC);
        sqlite3_step(be);
        sqlite3_reset(be);
    }
    sqlite3_finalize(be);
    // Prints the first column of every row, or SQLite's error message if the statement fails to
    // prepare.
    const auto lista = [db](const char* sql) {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &q, nullptr) != SQLITE_OK) {
            std::printf(" ERROR %s", sqlite3_errmsg(db));
            return;
        }
        while (sqlite3_step(q) == SQLITE_ROW)
            std::printf(" [%s]", reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
        sqlite3_finalize(q);
    };
    std::printf("SQLite ORDER BY nev COLLATE hu, rowid:");
    lista("SELECT nev FROM t ORDER BY nev COLLATE hu, rowid");
    std::printf("\nSQLite functions:");
    // Exercises built-in functions whose presence or results depend on how SQLite was built; an
    // unknown function shows up as the ERROR output.
    lista("SELECT json_array(sqrt(16), upper('árvíztűrő'), lower('ÁRVÍZTŰRŐ'), "
          "'ab' LIKE 'AB', soundex('Kovács'), printf('%.3f', 2.0/3))");
    std::printf("\nSQLite compile options:\n");
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA compile_options", -1, &q, nullptr);
    while (sqlite3_step(q) == SQLITE_ROW)
        std::printf("  %s\n", reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
    sqlite3_finalize(q);
    // The database is closed first because its collation still uses c.
    sqlite3_close(db);
    ucol_close(c);
    return 0;
}

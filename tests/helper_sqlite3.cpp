// The Windows form of Debian's sqlite3 tool as the tests call it (Windows
// has no sqlite3 program here), on the same SQLite library the programs
// load, never through the programs' code:
//   helper_sqlite3 -batch <database file> <SQL or .tables>
// Runs every statement of the text in turn and writes each row's columns
// separated by '|' (NULL as nothing), one row a line ending in "\n", as the
// tool's list mode does; .tables lists the tables and views. The first error
// goes to the error output ("Error: ...") and ends the run with 1.

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <sqlite3.h>

namespace {

int Hiba(sqlite3* db, const char* mi) {
    std::fprintf(stderr, "Error: %s%s\n", mi, db ? sqlite3_errmsg(db) : "");
    sqlite3_close(db);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList a = app.arguments().mid(1);
    a.removeAll(QStringLiteral("-batch"));
    if (a.size() != 2) {
        std::fprintf(stderr, "usage: helper_sqlite3 -batch FILE SQL\n");
        return 2;
    }
    // Lines end in "\n" as on Debian, not in the C library's "\r\n".
    _setmode(_fileno(stdout), _O_BINARY);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(a.at(0).toUtf8().constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return Hiba(db, "unable to open database: ");
    QByteArray sql = a.at(1).trimmed().toUtf8();
    if (sql == ".tables")
        sql = "SELECT group_concat(name, '  ') FROM (SELECT name FROM sqlite_schema WHERE type IN "
              "('table', 'view') AND name NOT LIKE 'sqlite_%' ORDER BY 1)";
    const char* tobbi = sql.constData();
    while (*tobbi) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, tobbi, -1, &st, &tobbi) != SQLITE_OK)
            return Hiba(db, "in prepare, ");
        if (!st) // only white space or a comment was left
            continue;
        int r;
        while ((r = sqlite3_step(st)) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const unsigned char* s = sqlite3_column_text(st, i);
                std::printf("%s%s", i ? "|" : "", s ? reinterpret_cast<const char*>(s) : "");
            }
            std::printf("\n");
        }
        sqlite3_finalize(st);
        if (r != SQLITE_DONE)
            return Hiba(db, "stepping, ");
    }
    std::fflush(stdout);
    return sqlite3_close(db) == SQLITE_OK ? 0 : 1;
}

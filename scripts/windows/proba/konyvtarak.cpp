// Calls into every library of the Windows prefix and prints what each
// says of itself; the Qt SQL drivers are loaded as plugins.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QStringList>
#include <Qsci/qsciscintilla.h>
#include <cstdio>
#include <libpq-fe.h>
#include <qrencode.h>
#include <sodium.h>
#include <sqlite3.h>
#include <unicode/uversion.h>
#include <zip.h>
#include <zlib.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Counts failed checks; the exit status is 1 if any check failed.
    int hibak = 0;
    std::printf("sqlite3 %s\n", sqlite3_libversion());
    // sodium_init returns a negative value only on failure; 0 and 1 both mean the library is
    // ready.
    if (sodium_init() < 0) {
        std::printf("libsodium: sodium_init failed\n");
        ++hibak;
    }
    std::printf("libsodium %s\n", sodium_version_string());
    std::printf("libzip %s\n", zip_libzip_version());
    std::printf("zlib %s\n", zlibVersion());
    std::printf("libpq %d\n", PQlibVersion());
    UVersionInfo icu;
    u_getVersion(icu);
    // Only the major and minor parts of the ICU version are printed.
    std::printf("icu %d.%d\n", icu[0], icu[1]);
    // Encodes a short string at medium error correction in 8-bit, case-sensitive mode. A null
    // result counts as a failure.
    QRcode* qr = QRcode_encodeString("Pelvano", 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    std::printf("libqrencode: %d modules wide\n", qr ? qr->width : -1);
    hibak += qr == nullptr;
    QRcode_free(qr);
    // Naming the static meta object requires QScintilla to link and load, without creating a
    // widget that would need a GUI application.
    std::printf("QScintilla: %s\n", QsciScintilla::staticMetaObject.className());
    for (const char* driver : {"QSQLITE", "QPSQL"}) {
        // This checks that the driver plugin is found and loads from the prefix.
        const bool van = QSqlDatabase::isDriverAvailable(QString::fromLatin1(driver));
        std::printf("Qt SQL driver %s: %s\n", driver, van ? "loads" : "MISSING");
        hibak += !van;
    }
    {
        // The SQLite driver runs on the prefix's SQLite.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("p"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        const bool nyitva = db.open();
        std::printf("QSQLITE opens :memory:: %s\n", nyitva ? "yes" : "NO");
        hibak += !nyitva;
    }
    // The connection is removed only after the block has destroyed db. Removing it while a handle
    // is still alive makes Qt warn that the connection is in use.
    QSqlDatabase::removeDatabase(QStringLiteral("p"));
    std::printf("%d failures\n", hibak);
    return hibak == 0 ? 0 : 1;
}

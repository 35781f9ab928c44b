// The Windows form of Debian's unzip and zip tools as the tests call them
// (Windows has neither here), on libzip, read and written through its own
// calls and never through the programs' code:
//   helper_zip unzip [-q] [-o] <archive> -d <folder>   unpacks every file,
//                                                      its CRC checked
//   helper_zip unzip -v <archive>                      lists each file with
//        its method, "Defl:" for deflated (libzip does not tell the level
//        unzip writes after it), "Stored" for stored
//   helper_zip zip -<level> [-q] <archive> <file>...   packs the files
//        deflated at that level, each under its own name
// A failure goes to the error output and ends the run with 1.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <zip.h>

namespace {

int Hiba(const QString& mi) {
    std::fprintf(stderr, "%s\n", mi.toUtf8().constData());
    return 1;
}

zip_t* Nyit(const QString& fajl, int mod) {
    int hiba = 0;
    zip_t* z = zip_open(fajl.toUtf8().constData(), mod, &hiba);
    if (!z) {
        zip_error_t e;
        zip_error_init_with_code(&e, hiba);
        std::fprintf(stderr, "%s: %s\n", fajl.toUtf8().constData(), zip_error_strerror(&e));
        zip_error_fini(&e);
    }
    return z;
}

int Lista(const QString& archiv) {
    zip_t* z = Nyit(archiv, ZIP_RDONLY | ZIP_CHECKCONS);
    if (!z)
        return 1;
    std::printf(" Length   Method    Size  Name\n");
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t s;
        if (zip_stat_index(z, zip_uint64_t(i), 0, &s) != 0)
            return Hiba(QString::fromUtf8(zip_strerror(z)));
        const char* mod = s.comp_method == ZIP_CM_DEFLATE ? "Defl:"
                          : s.comp_method == ZIP_CM_STORE ? "Stored"
                                                          : "Other";
        std::printf("%8llu  %-6s %8llu  %s\n", static_cast<unsigned long long>(s.size), mod,
                    static_cast<unsigned long long>(s.comp_size), s.name);
    }
    zip_close(z);
    return 0;
}

int Kibont(const QString& archiv, const QString& cel) {
    zip_t* z = Nyit(archiv, ZIP_RDONLY | ZIP_CHECKCONS);
    if (!z)
        return 1;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t s;
        if (zip_stat_index(z, zip_uint64_t(i), 0, &s) != 0)
            return Hiba(QString::fromUtf8(zip_strerror(z)));
        const QString nev = QString::fromUtf8(s.name);
        const QString hova = QDir(cel).filePath(nev);
        if (nev.endsWith(QLatin1Char('/'))) {
            QDir().mkpath(hova);
            continue;
        }
        QDir().mkpath(QFileInfo(hova).path());
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        QFile ki(hova);
        if (!f || !ki.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return Hiba(nev + QStringLiteral(": cannot be unpacked"));
        QByteArray darab(1 << 16, '\0');
        zip_int64_t n;
        while ((n = zip_fread(f, darab.data(), zip_uint64_t(darab.size()))) > 0)
            ki.write(darab.constData(), n);
        // A CRC that does not match is an error of the last read.
        if (n < 0)
            return Hiba(nev + QStringLiteral(": ") + QString::fromUtf8(zip_file_strerror(f)));
        zip_fclose(f);
    }
    zip_close(z);
    return 0;
}

int Csomagol(const QString& archiv, const QStringList& fajlok, int szint) {
    zip_t* z = Nyit(archiv, ZIP_CREATE | ZIP_TRUNCATE);
    if (!z)
        return 1;
    for (const QString& fajl : fajlok) {
        zip_source_t* forras = zip_source_file(z, fajl.toUtf8().constData(), 0, -1);
        const zip_int64_t i = forras
                                  ? zip_file_add(z, QFileInfo(fajl).fileName().toUtf8().constData(),
                                                 forras, ZIP_FL_ENC_UTF_8)
                                  : -1;
        if (i < 0 ||
            zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_DEFLATE, zip_uint32_t(szint)) != 0)
            return Hiba(fajl + QStringLiteral(": ") + QString::fromUtf8(zip_strerror(z)));
    }
    if (zip_close(z) != 0)
        return Hiba(archiv + QStringLiteral(": ") + QString::fromUtf8(zip_strerror(z)));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments().mid(1);
    if (a.size() < 2)
        return Hiba(QStringLiteral("usage: helper_zip unzip|zip ARGUMENT..."));
    QStringList nevek;
    QString cel;
    bool lista = false;
    int szint = 6;
    for (int i = 1; i < a.size(); ++i) {
        const QString& s = a.at(i);
        if (s == QLatin1String("-d") && i + 1 < a.size())
            cel = a.at(++i);
        else if (s == QLatin1String("-v"))
            lista = true;
        else if (s.size() == 2 && s.at(0) == QLatin1Char('-') && s.at(1).isDigit())
            szint = s.at(1).digitValue();
        else if (!s.startsWith(QLatin1Char('-')))
            nevek << s;
    }
    if (a.at(0) == QLatin1String("unzip") && nevek.size() == 1 && (lista || !cel.isEmpty()))
        return lista ? Lista(nevek.at(0)) : Kibont(nevek.at(0), cel);
    if (a.at(0) == QLatin1String("zip") && nevek.size() >= 2)
        return Csomagol(nevek.at(0), nevek.mid(1), szint);
    return Hiba(QStringLiteral("helper_zip: arguments not understood"));
}

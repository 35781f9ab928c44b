// The first steps of a new office: the sample office that ./run.sh --minta
// builds, the program folder that `cmake --install` lays out (with the
// desktop entries of the installing user) and the package cpack makes of it.

#include "data/kapcsolat.h"
#include "tests/support/tesztadat.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QHash>
#include <QProcess>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Forras = QStringLiteral(PELVANO_SOURCE_DIR);
const QString Epites = QStringLiteral(PELVANO_BUILD_DIR);

// A fingerprint of every file under a folder: names and contents.
QByteArray Ujjlenyomat(const QString& mappa) {
    // Full paths are hashed along with contents, so the fingerprint also changes if the folder
    // moves or a file is renamed. Sorting first makes the result independent of the order in which
    // the directory iterator happens to list files.
    QStringList fajlok;
    // Hidden files are included and subfolders are walked recursively. Only files are listed, so
    // an empty folder adds or removes nothing from the fingerprint.
    QDirIterator it(mappa, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        fajlok << it.next();
    fajlok.sort();
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QString& f : fajlok) {
        h.addData(f.toUtf8());
        QFile fajl(f);
        // A file that cannot be opened still contributes its name, just not its contents.
        if (fajl.open(QIODevice::ReadOnly))
            h.addData(fajl.readAll());
    }
    return h.result().toHex();
}

// Runs a program to its end; its output on failure.
bool Futtat(const QString& program, const QStringList& argumentumok,
            const QProcessEnvironment& kornyezet = QProcessEnvironment::systemEnvironment(),
            QString* kimenet = nullptr) {
    // The QProcess lives only inside this call, so the child process is always finished, or
    // destroyed with this object, before the call returns.
    QProcess p;
    p.setProcessEnvironment(kornyezet);
    // Standard output and standard error are merged so that a single readAll collects everything
    // the program printed.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, argumentumok);
    // The wait is 240000 ms, which is four minutes. A program that fails to start or runs past
    // this limit returns false without any output being captured.
    if (!p.waitForFinished(240000))
        return false;
    const QString ki = QString::fromUtf8(p.readAll());
    // The output is handed back even when the run fails. This lets callers such as the
    // desktop-file-validate check print it as the failure message.
    if (kimenet)
        *kimenet = ki;
    // A crash counts as a failure in the same way as a nonzero exit code does.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("%s: %s", qPrintable(program), qPrintable(ki));
        return false;
    }
    return true;
}

// An environment whose home (and desktop data) is the given folder.
QProcessEnvironment Otthon(const QString& otthon) {
    // Starting from the system environment keeps PATH and similar variables, so tools like cmake,
    // tar and desktop-file-validate are still found.
    QProcessEnvironment k = QProcessEnvironment::systemEnvironment();
    k.insert(QStringLiteral("HOME"), otthon);
    // With both HOME and XDG_DATA_HOME pointing inside the given folder, desktop entries and icons
    // land in the temporary folder instead of the real user's data folder.
    k.insert(QStringLiteral("XDG_DATA_HOME"), otthon + QStringLiteral("/.local/share"));
    // Removed so that a value set in the test runner's own environment does not carry into the
    // child process.
    k.remove(QStringLiteral("PELVANO_ASZTAL"));
    return k;
}

} // namespace

// QTest runs the three private slots in the order they are declared, and each slot uses its own
// temporary folder.
class TstTelepites : public QObject {
    Q_OBJECT

private slots:
    void mintaIroda();
    void telepites();
    void csomag();
};

void TstTelepites::mintaIroda() {
    const QString szallitott = Epites + QStringLiteral("/bin/Data");
    // The fingerprint of the build tree's Data folder is taken before the script runs. The last
    // check compares against it to show that building the sample leaves that folder untouched.
    const QByteArray szallitottElotte = Ujjlenyomat(szallitott);
    QTemporaryDir tmp;
    // The target folder does not exist yet, so the script has to create it inside the temporary
    // directory.
    const QString mappa = tmp.filePath(QStringLiteral("minta"));
    QString kimenet;
    QVERIFY(Futtat(Forras + QStringLiteral("/scripts/mintairoda.sh"), {mappa},
                   QProcessEnvironment::systemEnvironment(), &kimenet));
    // The script's entire output, once trimmed, must be the absolute path of the folder it built
    // and nothing else.
    QCOMPARE(kimenet.trimmed(), QDir(mappa).absolutePath());
    for (const char* f : {"Pelvano", "Pelvano_Upd", "Pelvano.ini", "Help/index.htm"})
        QVERIFY2(QFileInfo::exists(mappa + QLatin1Char('/') + QLatin1String(f)), f);

    const QByteArray mintaElotte = Ujjlenyomat(mappa + QStringLiteral("/Data"));
    {
        // The connection lives only inside this block, so it has ended before the script is run a
        // second time.
        Kapcsolat k(QStringLiteral("minta"));
        k.nyit(mappa + QStringLiteral("/Data"));
        const auto szam = [&](const QString& sql) { return Teszt::Szam(k, sql); };
        // Every table filled; a few dozen plans.
        for (const char* t : {"ugyfel", "tipus", "tervezo", "szakag", "tervfajta", "tervszakasz",
                              "irsz", "terv", "terv_sor", "tervkiad", "felhasznalo", "tulajdonos"})
            QVERIFY2(szam(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(t))) > 0, t);
        const int tervek = szam(QStringLiteral("SELECT count(*) FROM terv"));
        // The number of plans must fall between 24 and 80 inclusive. The actual count is printed
        // if it does not.
        QVERIFY2(tervek >= 24 && tervek <= 80, qPrintable(QString::number(tervek)));
        // Keys consistent: every line's plan, every record's line, every
        // plan's master records and every client's postal code exist.
        QCOMPARE(szam("SELECT count(*) FROM terv_sor s WHERE NOT EXISTS "
                      "(SELECT 1 FROM terv t WHERE t.Terv = s.terv)"),
                 0);
        // An issue record matches a line only when both the plan and the line number agree.
        QCOMPARE(szam("SELECT count(*) FROM tervkiad k WHERE NOT EXISTS "
                      "(SELECT 1 FROM terv_sor s WHERE s.terv = k.terv AND s.sor = k.sor)"),
                 0);
        // The foreign key column in terv, the master table and that table's key column all share
        // one name. For "Tipus" the query checks t.Tipus against Tipus m WHERE m.Tipus = t.Tipus.
        // Rows whose key is NULL are skipped.
        for (const char* m : {"Ugyfel", "Tipus", "tervezo", "szakag", "tervfajta", "tervszakasz"})
            QCOMPARE(szam(QStringLiteral("SELECT count(*) FROM terv t WHERE t.%1 IS NOT NULL AND "
                                         "NOT EXISTS (SELECT 1 FROM %1 m WHERE m.%1 = t.%1)")
                              .arg(QLatin1String(m))),
                     0);
        // No master names that differ only in letter case.
        for (const char* m : {"Ugyfel", "Tipus", "tervezo", "szakag", "tervfajta", "tervszakasz"}) {
            // Each master table is expected to have a name column called <table>_nev.
            QSqlQuery q = k.sql(QStringLiteral("SELECT %1_nev FROM %1").arg(QLatin1String(m)));
            QHash<QString, QString> volt;
            QStringList parok;
            while (q.next()) {
                const QString nev = q.value(0).toString();
                // Case folding makes names such as "Abc" and "ABC" share one key, so the second of
                // them is reported as the pair "Abc/ABC".
                const QString kulcs = nev.toCaseFolded();
                if (volt.contains(kulcs))
                    parok << volt.value(kulcs) + QLatin1Char('/') + nev;
                // The insert overwrites the earlier entry, so a third duplicate is paired with the
                // second one rather than the first.
                volt.insert(kulcs, nev);
            }
            QVERIFY2(parok.isEmpty(), qPrintable(QLatin1String(m) + QStringLiteral(": ") +
                                                 parok.join(QStringLiteral(", "))));
        }
        // A client's postal code only counts as found when the same row in irsz also carries the
        // client's town.
        QCOMPARE(szam("SELECT count(*) FROM ugyfel u WHERE u.Cim_irsz IS NOT NULL AND NOT EXISTS "
                      "(SELECT 1 FROM irsz i WHERE i.irsz = u.Cim_irsz AND i.varos = u.Cim_varos)"),
                 0);
        // Every open record is what its line is out with (kind, holder,
        // date, the newest open one), and every line out has one.
        for (const auto& [fajta, bent, kinel, datum] :
             {std::tuple{"T", "tbent", "tkiadva", "dat_tkiad"},
              std::tuple{"L", "lbent", "lkiadva", "dat_lkiad"}}) {
            // This correlated subquery picks the highest tervkiad key among the open records of
            // this kind for the line s. It is reused by both checks below.
            const QString nyitott =
                QStringLiteral(
                    "(SELECT max(tervkiad) FROM tervkiad k WHERE k.terv = s.terv AND k.sor = s.sor "
                    "AND k.ezterv = '%1' AND k.kint = 'I')")
                    .arg(QLatin1String(fajta));
            // An open record counts as an error if its line is not marked 'N' in the bent column,
            // if the holder or date differ, or if it is not the newest open record. For "T" these
            // are the columns tbent, tkiadva and dat_tkiad.
            QCOMPARE(szam(QStringLiteral("SELECT count(*) FROM tervkiad k JOIN terv_sor s ON "
                                         "s.terv = k.terv AND s.sor = k.sor WHERE k.kint = 'I' AND "
                                         "k.ezterv = '%1' AND (s.%2 <> 'N' OR s.%3 <> k.kinek OR "
                                         "s.%4 <> k.dat_kiad OR k.tervkiad <> %5)")
                              .arg(QLatin1String(fajta), QLatin1String(bent), QLatin1String(kinel),
                                   QLatin1String(datum), nyitott)),
                     0);
            // This is the reverse direction: a line marked as out ('N') with no open record of
            // that kind is also an error.
            QCOMPARE(szam(QStringLiteral("SELECT count(*) FROM terv_sor s WHERE s.%1 = 'N' AND "
                                         "%2 IS NULL")
                              .arg(QLatin1String(bent), nyitott)),
                     0);
        }
        // Both kinds out, some for weeks, some returned; a group issue of
        // consecutive keys; plans marked, lines marked for a group issue.
        QVERIFY(szam("SELECT count(*) FROM tervkiad WHERE kint='I' AND ezterv='T'") > 0);
        QVERIFY(szam("SELECT count(*) FROM tervkiad WHERE kint='I' AND ezterv='L'") > 0);
        QVERIFY(szam("SELECT count(*) FROM tervkiad WHERE kint='N'") > 0);
        const QDate ma = QDate::currentDate();
        QSqlQuery q = k.sql(QStringLiteral("SELECT dat_kiad FROM tervkiad WHERE kint='I'"));
        int hetekOta = 0, regebbi = 0;
        while (q.next()) {
            // Only the first ten characters are parsed as an ISO date, which drops any time part.
            // An unparsable date gives an invalid QDate, for which daysTo returns 0, so it counts
            // toward neither tally.
            const qint64 napok =
                QDate::fromString(q.value(0).toString().left(10), Qt::ISODate).daysTo(ma);
            hetekOta += napok >= 14;
            regebbi += napok > 90;
        }
        QVERIFY(hetekOta > 0);
        // Because both limits are measured from today's date, these checks only hold when the
        // sample's issue dates are recent relative to the moment the test runs.
        QCOMPARE(regebbi, 0);
        // Exactly one group of open 'T' records may share the same plan, date, holder, approver
        // and note, with at least three rows whose keys leave no gaps. For keys 7, 8 and 9, max
        // minus min is 2, which equals count minus 1.
        QCOMPARE(szam("SELECT count(*) FROM (SELECT terv FROM tervkiad WHERE kint='I' AND "
                      "ezterv='T' GROUP BY terv, dat_kiad, kinek, engedelyezo, megjegyzes HAVING "
                      "count(*) >= 3 AND max(tervkiad) - min(tervkiad) = count(*) - 1) g"),
                 1);
        QVERIFY(szam("SELECT count(*) FROM terv WHERE szur='I'") > 0);
        QVERIFY(szam("SELECT count(*) FROM terv_sor WHERE kiadni='I'") > 0);
        // SQLite's integrity_check returns a single row with "ok" when the database is intact.
        QSqlQuery ep = k.sql(QStringLiteral("PRAGMA integrity_check"));
        QVERIFY(ep.next());
        QCOMPARE(ep.value(0).toString(), QStringLiteral("ok"));
    }
    // Built once: a second run keeps the sample's data as they are.
    QVERIFY(Futtat(Forras + QStringLiteral("/scripts/mintairoda.sh"), {mappa}));
    QCOMPARE(Ujjlenyomat(mappa + QStringLiteral("/Data")), mintaElotte);
    QCOMPARE(Ujjlenyomat(szallitott), szallitottElotte);
}

void TstTelepites::telepites() {
    QTemporaryDir tmp;
    // The space in the path means the Exec lines must quote it, which the check at the desktop
    // entries confirms.
    const QString mappa = tmp.filePath(QStringLiteral("Program mappa/Pelvano"));
    const QString otthon = tmp.filePath(QStringLiteral("otthon"));
    QVERIFY(QDir().mkpath(otthon));
    // The same arguments are reused for the second install later in this test.
    const QStringList telepit{QStringLiteral("--install"), Epites, QStringLiteral("--prefix"),
                              mappa};
    QVERIFY(Futtat(QStringLiteral("cmake"), telepit, Otthon(otthon)));

    // A complete program folder.
    for (const char* f : {"Pelvano", "Pelvano_Upd", "pelvano_paradox"})
        QVERIFY2(QFileInfo(mappa + QLatin1Char('/') + QLatin1String(f)).isExecutable(), f);
    for (const char* f : {"Help/index.htm", "Help/kepek/foablak.png", "Data/pelvano.sqlite",
                          "Asztal/asztal.sh", "Asztal/pelvano-48.png"})
        QVERIFY2(QFileInfo::exists(mappa + QLatin1Char('/') + QLatin1String(f)), f);
    QSettings ini(mappa + QStringLiteral("/Pelvano.ini"), QSettings::IniFormat);
    // The database path is stored relative to the program folder, so the installed folder does not
    // depend on where it sits.
    QCOMPARE(ini.value(QStringLiteral("Database/Path")).toString(), QStringLiteral("Data"));

    // The desktop entries of the installing user, valid, pointing at the
    // installed programs; the icon at the usual sizes.
    const QString alkalmazasok = otthon + QStringLiteral("/.local/share/applications/");
    for (const auto& [nev, program] : {std::pair{"pelvano.desktop", "Pelvano"},
                                       std::pair{"pelvano-upd.desktop", "Pelvano_Upd"}}) {
        const QString fajl = alkalmazasok + QLatin1String(nev);
        QFile f(fajl);
        QVERIFY2(f.open(QIODevice::ReadOnly), nev);
        const QString t = QString::fromUtf8(f.readAll());
        // Exec must name the installed program by its absolute path, wrapped in double quotes.
        QVERIFY(t.contains(QStringLiteral("Exec=\"%1/%2\"").arg(mappa, QLatin1String(program))));
        QVERIFY(t.contains(QStringLiteral("Icon=pelvano")));
        QVERIFY(t.contains(QStringLiteral("Comment[hu]=")));
        // Not even a hint (one main category: the entry shows once in the
        // menu).
        QString hiba;
        QVERIFY2(Futtat(QStringLiteral("desktop-file-validate"), {fajl},
                        QProcessEnvironment::systemEnvironment(), &hiba),
                 qPrintable(hiba));
        // A successful validation is not enough: any output at all, even a hint, fails the test.
        QVERIFY2(hiba.trimmed().isEmpty(), qPrintable(hiba));
    }
    for (int n : {16, 32, 48, 256}) {
        // A missing or unreadable icon gives a null image, whose size cannot match n by n.
        const QImage kep(
            otthon + QStringLiteral("/.local/share/icons/hicolor/%1x%1/apps/pelvano.png").arg(n));
        QCOMPARE(kep.size(), QSize(n, n));
    }

    // The installed program starts offscreen on its own delivered data
    // folder: it holds that folder's database open while it runs (seen from
    // outside, without touching its locks).
    QProcess pelvano;
    QProcessEnvironment k = Otthon(otthon);
    k.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    pelvano.setProcessEnvironment(k);
    // The working directory is the temporary folder rather than the program folder, so the
    // database the program opens is not located through the current directory.
    pelvano.setWorkingDirectory(tmp.path());
    pelvano.start(mappa + QStringLiteral("/Pelvano"), {});
    QVERIFY(pelvano.waitForStarted());
    const QString adatbazis =
        QFileInfo(mappa + QStringLiteral("/Data/pelvano.sqlite")).canonicalFilePath();
    const auto nyitva = [&] {
        // On Linux, every entry in /proc/<pid>/fd is a symbolic link to a file the process has
        // open. Reading these links leaves the database's locks untouched.
        const QDir fd(QStringLiteral("/proc/%1/fd").arg(pelvano.processId()));
        for (const QFileInfo& f :
             fd.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            if (f.symLinkTarget() == adatbazis)
                return true;
        return false;
    };
    // Polling also stops if the program exits. The next comparison then tells an early exit apart
    // from a database that was seen open.
    QTRY_VERIFY_WITH_TIMEOUT(nyitva() || pelvano.state() == QProcess::NotRunning, 30000);
    QCOMPARE(pelvano.state(), QProcess::Running);
    // The program is killed and waited for before the database is written below.
    pelvano.kill();
    pelvano.waitForFinished();

    // The office works in it; installing again updates the programs and
    // keeps its data and its Pelvano.ini.
    {
        Kapcsolat db(QStringLiteral("telepitett"));
        db.nyit(mappa + QStringLiteral("/Data"));
        // This insert takes place while the program is not running.
        db.sql(QStringLiteral("INSERT INTO terv (Tervszam, Cim) VALUES ('2026/001', 'Iskola')"));
    }
    QFile iniFajl(mappa + QStringLiteral("/Pelvano.ini"));
    QVERIFY(iniFajl.open(QIODevice::Append));
    // The appended section makes the ini differ from the one the installer delivers, so a
    // reinstall that overwrote it would change the fingerprint.
    iniFajl.write("[Kintlevoseg]\nNapok=14\n");
    iniFajl.close();
    const QByteArray adatElotte = Ujjlenyomat(mappa + QStringLiteral("/Data"));
    const QByteArray iniElotte = Ujjlenyomat(mappa + QStringLiteral("/Pelvano.ini"));
    // Deleting this program means the second install must write it again, which shows the programs
    // themselves are updated.
    QFile::remove(mappa + QStringLiteral("/Pelvano_Upd"));
    QVERIFY(Futtat(QStringLiteral("cmake"), telepit, Otthon(otthon)));
    QVERIFY(QFileInfo(mappa + QStringLiteral("/Pelvano_Upd")).isExecutable());
    QCOMPARE(Ujjlenyomat(mappa + QStringLiteral("/Data")), adatElotte);
    QCOMPARE(Ujjlenyomat(mappa + QStringLiteral("/Pelvano.ini")), iniElotte);
    Kapcsolat db(QStringLiteral("telepitett2"));
    db.nyit(mappa + QStringLiteral("/Data"));
    // One row is expected, and it is the row inserted above.
    QCOMPARE(Teszt::Szam(db, QStringLiteral("SELECT count(*) FROM terv")), 1);
}

void TstTelepites::csomag() {
    // cpack: the same program folder as a .tar.gz that unpacks anywhere; the
    // packing writes no desktop entry of the packer.
    QTemporaryDir tmp;
    const QString otthon = tmp.filePath(QStringLiteral("otthon"));
    QVERIFY(QDir().mkpath(otthon));
    // The package is built with the temporary home folder, so anything written under HOME would
    // show up in that folder.
    QVERIFY(Futtat(QStringLiteral("cpack"),
                   {QStringLiteral("--config"), Epites + QStringLiteral("/CPackConfig.cmake"),
                    QStringLiteral("-B"), tmp.filePath(QStringLiteral("csomag"))},
                   Otthon(otthon)));
    const QStringList csomagok =
        QDir(tmp.filePath(QStringLiteral("csomag"))).entryList({QStringLiteral("*.tar.gz")});
    QCOMPARE(csomagok.size(), 1);
    // The temporary home must still be empty after packing, including hidden entries.
    QCOMPARE(QDir(otthon).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    const QString kicsomagolva = tmp.filePath(QStringLiteral("masik gep"));
    QVERIFY(QDir().mkpath(kicsomagolva));
    QVERIFY(
        Futtat(QStringLiteral("tar"),
               {QStringLiteral("-xzf"), tmp.filePath(QStringLiteral("csomag/")) + csomagok.first(),
                QStringLiteral("-C"), kicsomagolva}));
    // The archive must unpack into exactly one top-level folder, which then acts as the program
    // folder.
    const QStringList gyoker = QDir(kicsomagolva).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(gyoker.size(), 1);
    const QString mappa = kicsomagolva + QLatin1Char('/') + gyoker.first();
    for (const char* f : {"Pelvano", "Pelvano_Upd", "pelvano_paradox", "Pelvano.ini",
                          "Help/index.htm", "Data/pelvano.sqlite", "Asztal/asztal.sh"})
        QVERIFY2(QFileInfo::exists(mappa + QLatin1Char('/') + QLatin1String(f)), f);
    QSettings ini(mappa + QStringLiteral("/Pelvano.ini"), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("Database/Path")).toString(), QStringLiteral("Data"));
    // On the other machine its desktop entries come from its own script.
    QVERIFY(Futtat(mappa + QStringLiteral("/Asztal/asztal.sh"), {}, Otthon(otthon)));
    QFile f(otthon + QStringLiteral("/.local/share/applications/pelvano.desktop"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(
        QString::fromUtf8(f.readAll()).contains(QStringLiteral("Exec=\"%1/Pelvano\"").arg(mappa)));
}

QTEST_MAIN(TstTelepites)
#include "tst_telepites.moc"

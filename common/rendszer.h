#pragma once

// What differs between the systems the programs run on: Debian (and any
// POSIX system) in rendszer_posix.cpp, Windows in rendszer_windows.cpp; the
// build compiles the one of its system (common/CMakeLists.txt). The rest of
// the programs is the same code on both and asks here: a difference found
// later gets its function here, never an #ifdef elsewhere. What the two
// share (the desktop's handing over) is in rendszer.cpp.

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QtGlobal>

namespace Rendszer {

// The file system ignores letter case (Windows): the program folder is
// taken in lower case there (Seged::ProgramMappa).
bool KisbetusFajlrendszer();

// The line end of a text file the user edits, where the file has none yet
// (the INI file): "\r\n" on Windows, "\n" elsewhere.
QByteArray Sorveg();

// A file's name as the C libraries take it (SQLite, libzip): the file
// system's bytes on POSIX, UTF-8 on Windows (both libraries turn it into
// the system's wide characters there).
QByteArray CFajlNev(const QString& fajl);

// Text in a single-byte code page (windows-1250 of the files the office's
// other programs write, the old tables' DOS and Windows code pages) as
// Unicode: Qt's converters on Debian, whose Qt has ICU's; Windows' own on
// Windows, where Qt has none but UTF and Latin-1. A byte the code page does
// not define comes as its own code (0x81 as U+0081) on both.
class Kodlap {
public:
    explicit Kodlap(int szam);
    // The system knows the code page.
    bool ervenyes() const;
    QString dekodol(QByteArrayView bajtok);

private:
    int m_szam;
    QStringDecoder m_qt; // Debian's: Qt's converter of the code page
};

// A lock on a file between processes, taken without waiting: shared by
// many or held by one. It belongs to this open file alone (not to the
// process's other files, nor the locks an engine keeps on its own files)
// and goes with the process, so a program that crashed leaves none.
class FajlZar {
public:
    enum class Mod { Megosztott, Kizarolagos };
    // Foglalt: another holds the lock in a way that excludes this one;
    // Nincs: the file cannot be opened (or made), nobody can lock it.
    enum class Eredmeny { Kesz, Foglalt, Nincs };

    FajlZar() = default;
    ~FajlZar();
    FajlZar(const FajlZar&) = delete;
    FajlZar& operator=(const FajlZar&) = delete;

    // Opens the file (made when missing) and locks it; a lock held before
    // is released first.
    Eredmeny zar(const QString& fajl, Mod mod);
    void felold();
    bool zarva() const { return m_leiro != -1; }

private:
    qintptr m_leiro = -1; // the open file (descriptor or handle)
};

// Hands a file, a URL (mailto: too) or a program to the desktop without
// waiting: a program (an executable file; on Windows one named .exe) starts
// in `mappa`, a URL goes to the desktop's handler of its scheme, any other
// file opens with the program the desktop names for it. A target nobody can
// open is not reported.
void Indit(const QString& cel, const QString& mappa);

// The families to ask for a face the program names, in order: where the
// office fonts are not installed (Debian), faces of the same widths stand
// in for Tahoma (the forms keep their proportions); where the free faces
// are missing (Windows), DejaVu Sans is drawn in Verdana, its model.
QStringList BetuCsaladok(const QString& csalad);

// A line of the maintenance tool's command line output (stderr: an error),
// in the terminal's own encoding; on Windows the tool, a program with
// windows, writes into the console it was started from.
void TerminalKiir(bool hiba, const QString& sor);

// The process's memory in MB (the benchmarks): resident now and its peak,
// -1 where the system does not tell.
struct Memoria {
    double most = -1;
    double csucs = -1;
};
Memoria MemoriaMB();
// Forgets the peak so far, so that the next peak is what came after; false
// where the system keeps no peak that can be reset (Windows).
bool MemoriaCsucsNullaz();

} // namespace Rendszer

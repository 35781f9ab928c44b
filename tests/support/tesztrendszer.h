#pragma once

// What the tests meet differently on Debian and on Windows (run under
// Wine): the tools that check the program's files from outside, the line
// ends of a program's output, the name of an executable, the system's
// language in a test run. Debian's side is in tesztrendszer_posix.cpp,
// Windows' in tesztrendszer_windows.cpp.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

class QProcess;

namespace Teszt {

// Starts a command line tool that checks the program's files from outside
// (sqlite3, unzip, zip, pdftotext, pdfinfo, zbarimg, python3, bash) with
// Debian's arguments: Debian's own tool; on Windows the tests' own form of
// it, where there is one (helper_sqlite3 on the SQLite library, helper_zip
// on libzip). False, nothing started: the system has no form of the tool.
bool EszkozIndit(QProcess& p, const QString& eszkoz, const QStringList& argumentumok);
// The system has a form of the tool.
bool VanEszkoz(const QString& eszkoz);
// Skips the running test, naming the tool, where the system has no form of
// it: if (Teszt::EszkozHianyzik("pdftotext")) return;
bool EszkozHianyzik(const QString& eszkoz);

// A program's text output with the system's line end ("\r\n" on Windows)
// as "\n": what Debian's programs write as it is.
QString Sorok(const QByteArray& kimenet);

// Text in windows-1250, the code page of the files the office's other
// programs write: Qt's encoder on Debian, Windows' own on Windows (Qt has
// none there).
QByteArray Windows1250(const QString& szoveg);

// A program's file name from its name: "helper_indul.exe" on Windows.
QString ProgramFajlNev(const QString& nev);

// The printable characters the system forbids in a file's name besides the
// folder separator: none on Debian, "*<>?| on Windows (where a colon is no
// such character: it names a stream of the file).
QString TiltottFajlnevKarakterek();

// How many times a test's time limit the system's test run needs: 1 on
// Debian; 3 on Windows, whose tests run under Wine, where every pass of the
// event loop asks Wine's server (a dialog that processes pending input
// between 200000 rows, tst_szovegexport's dialogNagy, took 30 s there on
// two cores shared with other builds).
int IdoSzorzo();

// The system's language in a test run: Debian's tests run with
// LANG=C.UTF-8, a system of no language; Windows has no such system, its
// test run is Hungarian (LANG=hu_HU.UTF-8 for Wine).
QLocale::Language TesztRendszerNyelv();

} // namespace Teszt

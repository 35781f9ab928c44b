// The system layer on Windows (see rendszer.h).

#include "common/rendszer.h"

#include <QDir>

#include <cstdio>
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

namespace Rendszer {

namespace {
// Qt's compiled patterns (QRegularExpression's JIT) keep their stack in a
// thread_local object of Qt's. With the compiler's emulated thread storage
// (mingw-w64, posix threads) a thread's storage is freed before such an
// object's destructor runs at the thread's end: a thread that matched a
// pattern (the daily archive's) faults as it ends, inside the loader, which
// swallows the fault while the thread still holds winpthreads' lock of
// thread keys; the program then never ends (libstdc++'s unloading waits for
// that lock). Interpreted, Qt's patterns never touch that object; the
// programs match short names and statements only. Set before main(), so
// before the first pattern is compiled (Qt reads it once).
[[maybe_unused]] const bool JitNelkul = qputenv("QT_ENABLE_REGEXP_JIT", "0");
} // namespace

bool KisbetusFajlrendszer() {
    return true;
}

QByteArray Sorveg() {
    return QByteArrayLiteral("\r\n");
}

QByteArray CFajlNev(const QString& fajl) {
    return fajl.toUtf8();
}

namespace {
const wchar_t* Szeles(const QString& s) {
    return reinterpret_cast<const wchar_t*>(s.utf16());
}
} // namespace

Kodlap::Kodlap(int szam) : m_szam(szam) {}

bool Kodlap::ervenyes() const {
    return m_szam > 0 && IsValidCodePage(UINT(m_szam));
}

QString Kodlap::dekodol(QByteArrayView bajtok) {
    QString s;
    if (!ervenyes())
        return s;
    // A byte is a character: the text goes in pieces of any length.
    constexpr qsizetype Darab = 1 << 28;
    for (qsizetype i = 0; i < bajtok.size(); i += Darab) {
        const QByteArrayView d = bajtok.sliced(i, qMin(Darab, bajtok.size() - i));
        const int n = MultiByteToWideChar(UINT(m_szam), 0, d.data(), int(d.size()), nullptr, 0);
        const qsizetype eleje = s.size();
        s.resize(eleje + n);
        MultiByteToWideChar(UINT(m_szam), 0, d.data(), int(d.size()),
                            reinterpret_cast<wchar_t*>(s.data() + eleje), n);
    }
    return s;
}

FajlZar::~FajlZar() {
    felold();
}

FajlZar::Eredmeny FajlZar::zar(const QString& fajl, Mod mod) {
    felold();
    const QString nev = QDir::toNativeSeparators(fajl);
    // Others may open, write and delete the file meanwhile: only the lock
    // on its first byte counts. The handle is not inherited by programs
    // this one starts.
    HANDLE h = CreateFileW(Szeles(nev), GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return Eredmeny::Nincs;
    // Locks of LockFileEx belong to this handle: the engine's locks on the
    // database file stay untouched.
    OVERLAPPED o = {};
    const DWORD jelzok =
        LOCKFILE_FAIL_IMMEDIATELY | (mod == Mod::Kizarolagos ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    if (!LockFileEx(h, jelzok, 0, 1, 0, &o)) {
        CloseHandle(h);
        return Eredmeny::Foglalt;
    }
    m_leiro = reinterpret_cast<qintptr>(h);
    return Eredmeny::Kesz;
}

void FajlZar::felold() {
    if (m_leiro == -1)
        return;
    HANDLE h = reinterpret_cast<HANDLE>(m_leiro);
    OVERLAPPED o = {};
    UnlockFileEx(h, 0, 1, 0, &o);
    CloseHandle(h);
    m_leiro = -1;
}

QStringList BetuCsaladok(const QString& csalad) {
    // Tahoma and Arial are Windows' own.
    if (csalad.compare(QLatin1String("DejaVu Sans"), Qt::CaseInsensitive) == 0)
        return {csalad, QStringLiteral("Verdana")};
    return {csalad};
}

namespace {
// The console of the program's standard output or error, when it is one
// (not a file or a pipe); a program with windows started from a console
// attaches to it first (its standard handles are empty then).
HANDLE Konzol(bool hiba) {
    const DWORD melyik = hiba ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    HANDLE h = GetStdHandle(melyik);
    if (h == nullptr || h == INVALID_HANDLE_VALUE) {
        static const bool csatolva = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
        if (!csatolva)
            return nullptr;
        h = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (h == INVALID_HANDLE_VALUE)
            return nullptr;
        SetStdHandle(melyik, h);
    }
    DWORD mod = 0;
    return GetConsoleMode(h, &mod) ? h : nullptr;
}
} // namespace

void TerminalKiir(bool hiba, const QString& sor) {
    if (HANDLE h = Konzol(hiba)) {
        // The console takes the characters themselves, whatever its code page.
        const QString s = sor + QLatin1Char('\n');
        DWORD irt = 0;
        WriteConsoleW(h, Szeles(s), DWORD(s.size()), &irt, nullptr);
        return;
    }
    // A file or a pipe gets UTF-8.
    std::FILE* f = hiba ? stderr : stdout;
    std::fprintf(f, "%s\n", sor.toUtf8().constData());
    std::fflush(f);
}

Memoria MemoriaMB() {
    PROCESS_MEMORY_COUNTERS m = {};
    m.cb = sizeof(m);
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &m, sizeof(m)))
        return {};
    return {double(m.WorkingSetSize) / (1 << 20), double(m.PeakWorkingSetSize) / (1 << 20)};
}

bool MemoriaCsucsNullaz() {
    return false;
}

} // namespace Rendszer

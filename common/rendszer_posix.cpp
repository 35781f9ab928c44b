// The system layer on Debian and other POSIX systems (see rendszer.h).

#include "common/rendszer.h"

#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Rendszer {

bool KisbetusFajlrendszer() {
    return false;
}

QByteArray Sorveg() {
    return QByteArrayLiteral("\n");
}

QByteArray CFajlNev(const QString& fajl) {
    return QFile::encodeName(fajl);
}

// The names Qt (ICU) knows the code pages by: windows-1250 as the programs
// always named it, the others by their number.
Kodlap::Kodlap(int szam)
    : m_szam(szam),
      m_qt(szam == 1250 ? QByteArray("windows-1250") : QByteArray("cp") + QByteArray::number(szam),
           QStringDecoder::Flag::Stateless) {}

bool Kodlap::ervenyes() const {
    return m_szam > 0 && m_qt.isValid();
}

QString Kodlap::dekodol(QByteArrayView bajtok) {
    return m_qt.decode(bajtok);
}

FajlZar::~FajlZar() {
    felold();
}

FajlZar::Eredmeny FajlZar::zar(const QString& fajl, Mod mod) {
    felold();
    const int fd = ::open(QFile::encodeName(fajl).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return Eredmeny::Nincs;
    // flock locks belong to this open file, not to the process's other
    // files: the engine's locks on the database file stay untouched.
    if (::flock(fd, (mod == Mod::Kizarolagos ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        ::close(fd);
        return Eredmeny::Foglalt;
    }
    m_leiro = fd;
    return Eredmeny::Kesz;
}

void FajlZar::felold() {
    if (m_leiro == -1)
        return;
    ::flock(int(m_leiro), LOCK_UN);
    ::close(int(m_leiro));
    m_leiro = -1;
}

QStringList BetuCsaladok(const QString& csalad) {
    // Arial and Courier New are matched by the system (Liberation Sans and
    // Mono); Tahoma is close to Liberation Sans.
    if (csalad.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0)
        return {csalad, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    return {csalad};
}

void TerminalKiir(bool hiba, const QString& sor) {
    std::FILE* f = hiba ? stderr : stdout;
    std::fprintf(f, "%s\n", sor.toLocal8Bit().constData());
    std::fflush(f);
}

namespace {
// A line of /proc/self/status in MB ("VmRSS": now, "VmHWM": the peak).
double StatuszMB(const QList<QByteArray>& sorok, const QByteArray& nev) {
    for (const QByteArray& sor : sorok)
        if (sor.startsWith(nev + ':'))
            return sor.mid(nev.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}
} // namespace

Memoria MemoriaMB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> sorok = f.readAll().split('\n');
    return {StatuszMB(sorok, "VmRSS"), StatuszMB(sorok, "VmHWM")};
}

bool MemoriaCsucsNullaz() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

} // namespace Rendszer

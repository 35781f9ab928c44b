#include "app/eszkozok/napiarchiv.h"

#include "app/eszkozok/archivalas.h"
#include "common/hiba.h"
#include "common/pelvanoini.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

namespace NapiArchiv {

bool Esedekes(const QString& mappa, const QDate& nap) {
    return !QFileInfo(Archivalas::NapiFajl(mappa, nap)).isFile();
}

QStringList Ritkit(const QString& mappa, const QDate& nap, int megtart) {
    // Matched on the daily archive's thread too; on Windows Qt's patterns
    // run interpreted there (common/rendszer_windows.cpp says why).
    const QRegularExpression Nev(QStringLiteral("^(\\d{8})\\.zip$"));
    const QDate hatar = nap.addDays(-megtart);
    QStringList torolt;
    const QDir d(mappa);
    for (const QFileInfo& f : d.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        const QRegularExpressionMatch m = Nev.match(f.fileName());
        if (!m.hasMatch())
            continue;
        const QDate datum = QDate::fromString(m.captured(1), QStringLiteral("yyyyMMdd"));
        if (datum.isValid() && datum < hatar && QFile::remove(f.absoluteFilePath()))
            torolt << f.fileName();
    }
    return torolt;
}

void Keszit(const Adatforras& forras, const QString& mappa, const QDate& nap, int megtart) {
    Archivalas::Keszit(forras, Archivalas::NapiFajl(mappa, nap));
    Ritkit(mappa, nap, megtart);
}

Hatter::Hatter(const Adatforras& forras, const QString& mappa, const QDate& nap, int megtart) {
    QString* hiba = &m_hiba;
    m_szal.reset(QThread::create([forras, mappa, nap, megtart, hiba] {
        try {
            Keszit(forras, mappa, nap, megtart);
        } catch (const PelvanoHiba& h) {
            *hiba = h.uzenet();
        } catch (const std::exception& h) {
            *hiba = QString::fromLocal8Bit(h.what());
        }
    }));
    connect(m_szal.get(), &QThread::finished, this, [this] {
        m_szal->wait(); // finished is sent just before the thread ends
        m_szal.reset();
        emit kesz(m_hiba);
    });
    m_szal->start(QThread::LowPriority);
}

Hatter::~Hatter() {
    if (m_szal)
        m_szal->wait();
}

std::unique_ptr<Hatter> Indit(const IniErtekek& ini, const Adatforras& forras, const QString& mappa,
                              const QDate& nap) {
    if (!ini.ArchivNapi || !Esedekes(mappa, nap))
        return nullptr;
    return std::make_unique<Hatter>(forras, mappa, nap, ini.ArchivMegtart);
}

} // namespace NapiArchiv

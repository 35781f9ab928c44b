#pragma once

// The daily archive: at start-up, when the INI asks for it, today's archive
// (<archive folder>/yyyymmdd.zip, as the archive action makes it) unless it
// is there already; after it the daily archives older than the days to keep
// are deleted. Only files named yyyymmdd.zip (a real date) are ever deleted.

#include "data/motor/motor.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QThread;
struct IniErtekek;

namespace NapiArchiv {

// Whether the day's archive is still to be made.
bool Esedekes(const QString& mappa, const QDate& nap);

// Deletes the daily archives dated more than `megtart` days before `nap`;
// the names deleted.
QStringList Ritkit(const QString& mappa, const QDate& nap, int megtart);

// Makes the day's archive of the data source (nothing is left of a failed
// one) and then thins the folder. Throws PelvanoHiba with the reason.
void Keszit(const Adatforras& forras, const QString& mappa, const QDate& nap, int megtart);

// The day's archive made beside the program's work (Keszit in a thread of
// its own): it reads the database through a connection of its own, as
// another workstation would, so the windows go on meanwhile.
class Hatter : public QObject {
    Q_OBJECT
public:
    Hatter(const Adatforras& forras, const QString& mappa, const QDate& nap, int megtart);
    // Waits for an archive still being made: it is never cut off half
    // written, and it ends before its owner lets the data source go.
    ~Hatter() override;

    // Still being made.
    bool fut() const { return m_szal != nullptr; }

signals:
    // The archive is made (hiba empty) or failed (hiba: the reason); sent
    // in the owner's thread once the work has ended, fut() false by then.
    void kesz(const QString& hiba);

private:
    std::unique_ptr<QThread> m_szal;
    QString m_hiba; // written by the work, read once it has ended
};

// At start-up: today's archive begins when the INI asks for it ([Archiv]
// Napi) and the day's archive is not in the folder yet, keeping the
// INI's number of days; nullptr when there is nothing to make.
std::unique_ptr<Hatter> Indit(const IniErtekek& ini, const Adatforras& forras, const QString& mappa,
                              const QDate& nap);

} // namespace NapiArchiv

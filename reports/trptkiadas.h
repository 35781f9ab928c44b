#pragma once

// The issue sheet ("Tervkivételezési lap"): the paper that goes out with an
// issue. The log records from a key on, grouped by plan: requester,
// authoriser, plan; the issued lines, each with its drawing number and the
// revision the copy went out as; the note and the date; the signature
// boxes of the issue and of the return at the foot of every page. Every page
// header carries the sheet's code (the keys of its issue) as a QR code with
// its digits beneath, for taking the paper back by scanning it.

#include "data/lapkod.h"
#include "reports/oldalkeret.h"
#include "reports/riport.h"

class Kapcsolat;
class QWidget;

namespace TrptKiadas {

// The sheet of the issue whose records have the keys `kulcsok`: the log
// records whose key is at least the first, in key order (records written
// meanwhile by others included); its code names `kulcsok`.
Riport::Dokumentum Lap(Kapcsolat& k, const LapKod::Tartomany& kulcsok,
                       const Oldalkeret::Tulajdonos& tulajdonos,
                       const QDateTime& nyomtatva = QDateTime::currentDateTime());

// A record of an exchange of superseded copies: its new log record and the
// revision of the copy it replaced.
struct CsereSor {
    int kulcs = 0;
    QString regiRevizio;
};

// The sheets of an exchange: the records `sorok` (one holder's), one sheet
// for each issue among them (records of the same plan and authoriser; a
// sheet's code names one issue), each line's drawing number with the old
// revision and the new one. Records of lines deleted since are left out.
QList<Riport::Dokumentum> CsereLapok(Kapcsolat& k, const QList<CsereSor>& sorok,
                                     const Oldalkeret::Tulajdonos& tulajdonos,
                                     const QDateTime& nyomtatva = QDateTime::currentDateTime());

// The drawing number as the sheet prints it: with the revision beside it
// ("12-A-03  rev. B"), nothing added without one; an exchanged copy's with
// the revision it replaced ("12-A-03  rev. A → B").
QString RajzszamRevizio(const QString& rajzszam, const QString& revizio);
QString RajzszamRevizio(const QString& rajzszam, const QString& regi, const QString& uj);

// Where the code stands in the page header (mm from the band's corner), in
// the free space between the serial number and the title.
constexpr double KodBal = 48.5, KodFent = 1.2, KodOldal = 14.0;

} // namespace TrptKiadas

// Builds the issue sheet of the records `kulcsok` and shows it in the
// preview.
void PrintKiadas(Kapcsolat& k, const LapKod::Tartomany& kulcsok, QWidget* szulo = nullptr);

// Builds the sheets of an exchange (TrptKiadas::CsereLapok) and shows each
// in the preview, one after the other.
void PrintCsere(Kapcsolat& k, const QList<TrptKiadas::CsereSor>& sorok, QWidget* szulo = nullptr);

#pragma once

// The issue log of one kind of paper as a list: the log joined with its
// plans and lines in key order, narrowed to what is still out when asked.
//
// Opening reads the log once straight through the engine, keeping only the
// keys of the kind and whether each is out; narrowing and widening then
// choose among them in memory without a new query, and the other columns are
// read in blocks by key when a view asks for them.

#include "data/blokkolvaso.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVector>

class Kapcsolat;

namespace Kiadas {

// The issue log with its plans and lines, in key order (the issue browser
// and the issue sheet read it). A record whose plan or line is gone is not
// in it.
QStringList NaploSql();
// The same narrowed by a condition ("WHERE " + feltetel before the order).
QStringList NaploSql(const QString& feltetel);

// The open record of a kind of a line: the record a return of that kind
// stamps, what the line is out with. It is the record the line's `tervkiad`
// names when that record is open, of the kind and of the line's plan (the
// latest issue of the line); otherwise (both kinds out, the other issued
// later) the newest open record of the kind that holds the line's plan and
// number. Open records follow their line when deleting a line renumbers the
// lines after it, so the number finds the right one.
//
// For one line, the named record read by its key first (0: none); `ezterv`
// 'T' or 'L'.
int SorNyitottRekord(Kapcsolat& k, int terv, int sor, QChar ezterv);
// For many lines at once: the lines of `terv_sor s` chosen by `sorFeltetel`
// (a condition on `s`, parameters the caller's), every column of the line
// and the open record of each kind as tk and lk (null: none). `naploFeltetel`, a condition on the
// log's columns without alias, narrows the log read for the second way (empty: the whole log).
QString SorokNyitottRekordjaiSql(const QString& sorFeltetel, const QString& naploFeltetel = {});

// An open record of the log that no line agrees with: its line is gone, the
// line's kind is in, or the line is out with another record. Such records
// come from older data (lines deleted or renumbered while their paper was
// out); the maintenance lists them and changes nothing.
struct ElteroRekord {
    int kulcs = 0;
    QString tervszam; // empty when the plan is gone
    QVariant sor;
    QChar fajta; // 'T' or 'L'
    QString kinek;
    QVariant kiadva;
    QString ok; // why it agrees with no line
    // "00132 – T-01, 02. sor, tervrajz, Fehér Judit, <date>: <why>"
    QString szoveg() const;
};
QList<ElteroRekord> ElteroNyitottRekordok(Kapcsolat& k);

} // namespace Kiadas

// The selection of the issue browser and of the issued items report.
struct KiadasSzuro {
    QChar fajta = QLatin1Char('T'); // 'T' drawing sets, 'L' correspondence
    bool csakKint = false;
    // "(ezterv='T')" or "(ezterv='T') and (kint='I')".
    QString szoveg() const;
    // The same as a condition of the log query.
    QString feltetel() const;
    // The log query of the selection.
    QString sql() const;
};

class KiadasNaploModell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit KiadasNaploModell(Kapcsolat& k, QObject* szulo = nullptr);

    // The columns of the list, in order: tervszám, sor, rev. (the revision
    // the copy went out as), tárgy, részművelet, kiadás, visszavét, kinek.
    static const QStringList& Mezok();
    // The headings of those columns, by field name: the list's titles, and
    // the headings of the same columns when the log is exported.
    static const QHash<QString, QString>& Feliratok();

    // Reads the log of the kind; errors throw AdatbazisHiba (the list is then
    // empty).
    void nyit(QChar fajta);
    // Narrows to what is still out, or widens to all issues of the kind.
    void setCsakKint(bool csakKint);
    KiadasSzuro szuro() const { return m_szuro; }

    int rowCount(const QModelIndex& szulo = QModelIndex()) const override;
    int columnCount(const QModelIndex& szulo = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

    // A value of a listed row by field name of the log query (null when
    // unknown).
    QVariant ertek(int sor, const QString& mezo) const;
    int kulcs(int sor) const { return m_lathato.value(sor); }

private:
    Kapcsolat& m_k;
    KiadasSzuro m_szuro;
    QVector<int> m_kulcsok;       // every key of the kind
    QVector<bool> m_kint;         // out, by position in m_kulcsok
    QVector<int> m_lathato;       // the keys listed
    QHash<QString, int> m_oszlop; // the log query's columns by lower-case name
    BlokkOlvaso m_olvaso;
};

#pragma once

// The holders of what is out as a tree for the window.

#include "data/kintlevosegek.h"

#include <QAbstractItemModel>

namespace Kintlevosegek {

// The holders as a tree: a row for each holder (its name, count, longest
// time out and superseded copies in its first column), below it a row for
// each item. Superseded copies say "ELAVULT" and items over the threshold
// "LEJÁRT" in the last two columns; such rows are bold, overdue ones red.
// It shows every holder, or only the superseded copies and their holders.
class Modell : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Oszlop {
        Tervszam,
        Targy,
        Sor,
        Fajta,
        Kiadva,
        Engedelyezo,
        Napok,
        Elavult,
        Lejart,
        OszlopDb
    };
    static constexpr int TervSzerep = Qt::UserRole;
    static constexpr int SorSzerep = Qt::UserRole + 1;

    explicit Modell(QList<Birtokos> birtokosok, QObject* szulo = nullptr);

    // The holders shown.
    const QList<Birtokos>& birtokosok() const { return m_b; }
    // The item of an index; nullptr for a holder's row.
    const Tetel* tetel(const QModelIndex& i) const;

    // Only the superseded copies and their holders, or everything again.
    void setCsakElavult(bool csak);
    bool csakElavult() const { return m_csakElavult; }

    QModelIndex index(int sor, int oszlop, const QModelIndex& szulo = {}) const override;
    QModelIndex parent(const QModelIndex& i) const override;
    int rowCount(const QModelIndex& szulo = {}) const override;
    int columnCount(const QModelIndex& szulo = {}) const override;
    QVariant data(const QModelIndex& i, int szerep = Qt::DisplayRole) const override;
    QVariant headerData(int oszlop, Qt::Orientation o, int szerep = Qt::DisplayRole) const override;

private:
    QList<Birtokos> m_mind; // every holder read
    QList<Birtokos> m_b;
    bool m_csakElavult = false;
};

} // namespace Kintlevosegek

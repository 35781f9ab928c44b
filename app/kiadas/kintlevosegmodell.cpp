/*
 * Presents the holders and their items as a two-level tree for an item view. The internal id of an
 * index tells its level: 0 marks a holder's row, and any other value on an item's row is its
 * holder's place plus 1. From that id, parent, rowCount and tetel find the holder without stored
 * pointers. m_mind keeps every holder read, while m_b holds what is shown: all of them, or the
 * CsakElavult subset. setCsakElavult swaps m_b inside a model reset so that views drop their old
 * indexes.
 */
#include "app/kiadas/kintlevosegmodell.h"

#include <QColor>
#include <QFont>

namespace Kintlevosegek {

Modell::Modell(QList<Birtokos> birtokosok, QObject* szulo)
    : QAbstractItemModel(szulo), m_mind(std::move(birtokosok)), m_b(m_mind) {}

void Modell::setCsakElavult(bool csak) {
    // The same value does no reset, so views keep their selection and expanded rows.
    if (csak == m_csakElavult)
        return;
    beginResetModel();
    m_csakElavult = csak;
    m_b = csak ? CsakElavult(m_mind) : m_mind;
    endResetModel();
}

// A holder's row has the id 0, an item's row the holder's place + 1.
const Tetel* Modell::tetel(const QModelIndex& i) const {
    if (!i.isValid() || i.internalId() == 0)
        return nullptr;
    // An item with internal id 3 belongs to the holder at place 2 of m_b; its row is its place in
    // that holder's items.
    return &m_b.at(qsizetype(i.internalId() - 1)).tetelek.at(i.row());
}

QModelIndex Modell::index(int sor, int oszlop, const QModelIndex& szulo) const {
    if (!hasIndex(sor, oszlop, szulo))
        return {};
    // Children of a valid parent carry its row + 1, e.g. the items below the holder in row 0 carry
    // id 1; top-level rows carry 0.
    return createIndex(sor, oszlop, szulo.isValid() ? quintptr(szulo.row() + 1) : quintptr(0));
}

QModelIndex Modell::parent(const QModelIndex& i) const {
    if (!i.isValid() || i.internalId() == 0)
        return {};
    // Turns the id back into the holder's row in column 0: id 1 gives row 0.
    return createIndex(int(i.internalId() - 1), 0, quintptr(0));
}

int Modell::rowCount(const QModelIndex& szulo) const {
    if (!szulo.isValid())
        return int(m_b.size());
    // Only column 0 of a holder has children; items and a holder's other columns report none,
    // which keeps the tree two levels deep.
    if (szulo.internalId() == 0 && szulo.column() == 0)
        return int(m_b.at(szulo.row()).tetelek.size());
    return 0;
}

int Modell::columnCount(const QModelIndex&) const {
    return OszlopDb;
}

QVariant Modell::data(const QModelIndex& i, int szerep) const {
    if (!i.isValid())
        return {};
    const Tetel* t = tetel(i);
    if (!t) {
        // A holder's row shows its title in column 0 only, and every column of it is bold.
        const Birtokos& b = m_b.at(i.row());
        if (szerep == Qt::DisplayRole && i.column() == 0)
            return b.cim();
        if (szerep == Qt::FontRole) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    }
    switch (szerep) {
    case Qt::DisplayRole:
        switch (i.column()) {
        case Tervszam:
            return t->tervszam;
        case Targy:
            return t->targy;
        case Sor:
            return t->sorSzoveg();
        case Fajta:
            return t->fajtaNev();
        case Kiadva:
            return t->kiadvaSzoveg();
        case Engedelyezo:
            return t->engedelyezo;
        case Napok:
            return t->napok;
        case Elavult:
            return t->elavult ? QStringLiteral("ELAVULT") : QString();
        case Lejart:
            return t->lejart ? QStringLiteral("LEJÁRT") : QString();
        }
        return {};
    case Qt::ToolTipRole:
        if (i.column() == Elavult && t->elavult)
            return QStringLiteral("Kiadva: %1 revízió; a sor jelenlegi revíziója: %2")
                .arg(t->kiadottRevizio.isEmpty() ? QStringLiteral("(nincs)") : t->kiadottRevizio,
                     t->jelenlegiRevizio.isEmpty() ? QStringLiteral("(nincs)")
                                                   : t->jelenlegiRevizio);
        return {};
    case Qt::TextAlignmentRole:
        // The day counts are right-aligned so that numbers of different widths line up.
        return i.column() == Napok ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    case Qt::FontRole:
        if (t->lejart || t->elavult) {
            // Overdue and superseded in words and weight, the colour only
            // besides.
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::ForegroundRole:
        // The superseded cell is blue even on an overdue item; the other cells of an overdue item
        // are red.
        if (i.column() == Elavult && t->elavult)
            return QColor(0, 70, 160);
        return t->lejart ? QVariant(QColor(176, 0, 0)) : QVariant();
    // The custom roles give an item's plan and line number; holder rows return earlier and give
    // none.
    case TervSzerep:
        return t->terv;
    case SorSzerep:
        return t->sor;
    }
    return {};
}

QVariant Modell::headerData(int oszlop, Qt::Orientation o, int szerep) const {
    // The two marker columns have empty headers, and fejek.value gives an empty string for any
    // column past the list.
    static const QStringList fejek{"tervszám",    "tárgy",      "sor", "fajta", "kiadva",
                                   "engedélyező", "napja kint", "",    ""};
    if (o == Qt::Horizontal && szerep == Qt::DisplayRole)
        return fejek.value(oszlop);
    return {};
}

} // namespace Kintlevosegek

#pragma once

// The tests' own writer of the old file engine's tables: a table of the
// 7.x format without a key (.DB) with its memo file (.MB), as small as the
// tests need, in blocks chained one after the other. The values of memo
// fields that do not fit in the record go into the .MB, each in a block of
// its own.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantList>

namespace Teszt {

struct ParadoxMezo {
    const char* nev;
    quint8 tipus; // ParadoxFormatum::Tipus
    int hossz;    // bytes in the record (a BCD field's: its decimals)
};

struct ParadoxBeallitas {
    int kodlap = 1250;
    int blokkKb = 2;    // the data blocks' size in KiB
    qint32 autoinc = 0; // the header's auto-increment value
};

struct ParadoxFajlok {
    QByteArray db;
    QByteArray mb; // empty when the table has no memo field
};

// The bytes of a table with `sorok`: per record, per field (null for an
// empty field) a QString (in windows-1250) or QByteArray for alpha, memo
// and bytes fields, an int for short, long and auto-increment ones, a
// double, a bool, a QDate, a QTime, a QDateTime.
ParadoxFajlok ParadoxKep(const QList<ParadoxMezo>& mezok, const QList<QVariantList>& sorok,
                         const ParadoxBeallitas& b = {});

// The same written to `dbFajl` and, when the table has a memo field, to
// `mbFajl`; false when a file cannot be written.
bool ParadoxIr(const QString& dbFajl, const QList<ParadoxMezo>& mezok,
               const QList<QVariantList>& sorok, const QString& mbFajl = {},
               const ParadoxBeallitas& b = {});

} // namespace Teszt

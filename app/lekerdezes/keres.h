#pragma once

// The detailed search: a piece of text looked for, regardless of letter
// case, in eleven columns of the plans and of their looked-up names; and,
// when given, the revision one of the plan's lines is at now.

#include <QString>
#include <QStringList>

namespace Keres {

// The searched columns, in the order the condition names them.
const QStringList& Oszlopok();

// The text as a quoted LIKE pattern: upper case by the workstation's rules,
// between "%" signs, single quotes doubled. "%" and "_" stay wildcards.
QString Minta(const QString& szoveg);

// The revision as a quoted LIKE pattern of the whole mark: spaces around it
// dropped, upper case by the workstation's rules, single quotes doubled. "%"
// and "_" stay wildcards ("P%" for every P revision).
QString RevizioMinta(const QString& revizio);

// The lines of the search: the plan register's query without its order, the
// condition, "ORDER BY terv.tervszam;". With a revision (not blank) only the
// plans with a line at that revision (`terv_sor.revizio`, trailing spaces
// and letter case not counting) are found, among those the text matches; a
// blank text then leaves the revision alone to decide.
QStringList Sql(const QString& szoveg, const QString& revizio = {});

} // namespace Keres

#pragma once

// The report of what is out by holder: one group for each holder (its name,
// count, longest time out and superseded copies), each item with its plan,
// subject, line, kind, issue date, authoriser and days out, the superseded
// and the overdue ones marked.

#include "data/kintlevosegek.h"
#include "reports/oldalkeret.h"
#include "reports/riport.h"

namespace TrptKintlevoseg {

// `csakElavult`: the holders given are those of the superseded copies only
// (the heading says so).
Riport::Dokumentum Lista(const QList<Kintlevosegek::Birtokos>& birtokosok, int kuszob,
                         bool csakElavult, const Oldalkeret::Tulajdonos& tulajdonos);

} // namespace TrptKintlevoseg

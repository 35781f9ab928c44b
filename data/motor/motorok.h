#pragma once

// The engines known by name: the engine of a data source, the data folder's
// files that belong to its database, and what is read of a query or an
// error of Qt's whichever engine made it. The only place outside the
// engines' own folders that names them.

#include "data/motor/motor.h"

#include <QString>
#include <memory>

class QSqlError;
class QSqlQuery;

// The engine of a data source: the server's when the source names one,
// otherwise the embedded engine of its folder.
std::unique_ptr<Motor> MotorLetrehoz(const Adatforras& forras);

// The data folder's embedded database file (where the folder keeps its own
// database; an archive holds every snapshot under this name).
QString BeagyazottAdatbazis(const QString& mappa);
// Whether a file of a data folder (by its name relative to the folder)
// belongs to the database rather than to the office: the embedded database
// file, the engine's side files beside it, the programs' lock file.
bool AdatbazisFajl(const QString& relativNev);

// The whole text of a failed Qt SQL operation of either engine
// (MotorHibaSzoveg of its condition and text).
QString MotorUzenet(const QSqlError& hiba);

// The rows of a query read once more straight through its engine, apart
// from the query itself (which stays where it is): a statement without
// bound values, read again from its text (the engine's SQL it ran, already
// translated when the connection ran it). nullptr where the query itself is
// to be walked: one with bound values, and on the server one read forward
// only that is open (reading anything else would lose its unread rows).
// Errors of the statement throw AdatbazisHiba.
std::unique_ptr<SorOlvaso> KozvetlenOlvaso(const QSqlQuery& q);

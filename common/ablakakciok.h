#pragma once

// The actions, menus and toolbars of a window built from names: what the
// main window's action table and the tool windows' own actions share.

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QToolBar;
class QWidget;

namespace Akciok {

// An action of a window: caption also as tool tip and status hint, its
// shortcuts working while the window is active.
QAction* Uj(QWidget* ablak, const char* nev, const QString& felirat,
            const QList<QKeySequence>& billentyuk, const char* ikon);

// A fixed toolbar of small icons inside a dialog.
QToolBar* EszkozTar(QWidget* ablak, const QString& nev);

// Fills a menu or a toolbar with the named actions; "-" adds a separator.
void Feltolt(QWidget* cel, const QStringList& nevek, const QHash<QString, QAction*>& akciok);

} // namespace Akciok

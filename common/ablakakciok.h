#pragma once

// The actions, menus and toolbars of a window built from names: what the
// main window's action table and the tool windows' own actions share.

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QToolBar;
class QWidget;

namespace Akciok {

// One item of a menu or toolbar as a window's table lists it. A name alone
// ("aUj") is that action, "-" a separator; Almenu, Legordulo and Mezo make
// the other kinds.
struct MenuElem {
    enum class Fajta {
        Akcio,      // an action
        Elvalaszto, // a separator
        Almenu,     // a sub-menu: its title and items
        Legordulo,  // a toolbar button of an action with a menu dropping down beside it
        Mezo,       // a widget of the window (a search box) by its object name
    };
    MenuElem(const char* nev); // implicit: the tables list names as they are
    MenuElem(Fajta fajta, QString nev, QStringList elemek = {}, QString menuNev = {});

    Fajta fajta;
    QString nev;        // the action's name, the sub-menu's title, the widget's object name
    QStringList elemek; // a sub-menu's or drop-down menu's items: names, "-"
    QString menuNev;    // the drop-down menu's object name, if it has one
};

// A menu bar's menu (nev: its title), a toolbar or a pop-up menu (nev: its
// object name) and its items in order.
struct MenuSav {
    QString nev;
    QList<MenuElem> elemek;
};

MenuElem Almenu(const QString& cim, const QStringList& elemek);
MenuElem Legordulo(const char* akcio, const QStringList& elemek, const QString& menuNev = {});
MenuElem Mezo(const char* nev);

// Fills a menu with the items; a sub-menu is a child of the menu.
void MenuEpit(QMenu* menu, const QList<MenuElem>& elemek, const QHash<QString, QAction*>& akciok);
// Fills a toolbar with the items; a drop-down menu is a child of the
// toolbar, a widget is taken from `mezok` by its name.
void TarEpit(QToolBar* tar, const QList<MenuElem>& elemek, const QHash<QString, QAction*>& akciok,
             const QHash<QString, QWidget*>& mezok = {});

// An action of a window: caption also as tool tip and status hint, its
// shortcuts working while the window is active.
QAction* Uj(QWidget* ablak, const char* nev, const QString& felirat,
            const QList<QKeySequence>& billentyuk, const char* ikon);

// A fixed toolbar of small icons inside a dialog.
QToolBar* EszkozTar(QWidget* ablak, const QString& nev);

// Fills a menu or a toolbar with the named actions; "-" adds a separator.
void Feltolt(QWidget* cel, const QStringList& nevek, const QHash<QString, QAction*>& akciok);

} // namespace Akciok

#pragma once

// The actions of the main window: name, caption (also the hint), shortcut
// and picture; and which of them the menus (with their separators), the
// toolbars (with their drop-down menus) and the pop-up menus offer, in
// order. The window builds itself from these two tables.

#include "common/ablakakciok.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QWidget;

struct AkcioLeiras {
    const char* nev; // "aUj"
    QString felirat; // "Új": caption, tool tip and status bar hint
    QKeySequence billentyu;
    const char* ikon; // a name of Ikon, or nullptr
};

namespace Akciok {

const QList<AkcioLeiras>& Leirasok();

// Creates every action as a child of `ablak`, with its object name.
QHash<QString, QAction*> Letrehoz(QWidget* ablak);

// What the main window's menus, toolbars and pop-up menus hold, in order.
struct FoablakMenui {
    QList<MenuSav> menusor; // the menu bar, its menus by title
    MenuSav eszkoztar1;     // ToolBar1: over the title panel
    MenuSav eszkoztar2;     // ToolBar2: the search box and the plans' actions
    MenuSav eszkoztar3;     // ToolBar3: the lines' actions
    MenuSav tervFelugro;    // PopupMenu1: a right click on the plan list (DBGrid1)
    MenuSav sorFelugro;     // PopupMenu2: a right click on the lines (DBGrid2)
};
const FoablakMenui& Menuk();

} // namespace Akciok

#pragma once

// The main window's place in Pelvano.ini: where it opens ([Screen] Left,
// Top, Width and Height, or the whole work area with FullScreen) and what
// the program writes back when it closes. No window here: the window hands
// over its place and its screen's work area.

#include <QRect>
#include <QString>

struct IniErtekek;

namespace AblakHely {

// The window's place as [Screen] holds it: the top-left corner of its frame
// (QWidget::pos) and its size inside the frame (QWidget::size).
QRect Ini(const IniErtekek& e);

// The place a full-screen window takes when it first shows: from the
// desktop's origin to the right and bottom edges of the work area.
QRect TeljesKepernyo(const QRect& munkaterulet);

// Writes into Pelvano.ini what the program leaves behind: the data folder,
// kept as the INI named it (relative to the program folder, say) while
// that still names the folder in use; full screen; the window's place.
// Other entries stay. Empty when written, otherwise the error box's text.
QString Ment(const QString& iniPath, const QString& adatUtvonal, bool teljesKepernyo,
             const QRect& hely);

} // namespace AblakHely

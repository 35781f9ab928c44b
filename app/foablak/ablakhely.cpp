#include "app/foablak/ablakhely.h"

#include "common/inifajl.h"
#include "common/pelvanoini.h"

#include <QDir>

namespace AblakHely {

QRect Ini(const IniErtekek& e) {
    return {e.Left, e.Top, e.Width, e.Height};
}

QRect TeljesKepernyo(const QRect& munkaterulet) {
    return {0, 0, munkaterulet.x() + munkaterulet.width(),
            munkaterulet.y() + munkaterulet.height()};
}

QString Ment(const QString& iniPath, const QString& adatUtvonal, bool teljesKepernyo,
             const QRect& hely) {
    IniFajl ini(IniFajlNev());
    IniErtekek e;
    e.Path = AdatMappaUtvonal(iniPath) == adatUtvonal ? iniPath : adatUtvonal;
    e.FullScreen = teljesKepernyo;
    e.Left = hely.x();
    e.Top = hely.y();
    e.Height = hely.height();
    e.Width = hely.width();
    IniIr(ini, e);
    if (ini.ment())
        return {};
    return QStringLiteral("A beállítások mentése nem sikerült: %1\r\n%2")
        .arg(QDir::toNativeSeparators(IniFajlNev()), ini.hibaSzoveg());
}

} // namespace AblakHely

#include "data/motor/dialektus.h"

namespace Dialektus {

QString MotorSql(const QString& helyi, Cel cel) {
    if (QString szerkezet = SzerkezetSql(helyi, cel); !szerkezet.isEmpty())
        return szerkezet;
    return cel == Cel::Postgres ? SzerverSzavak(helyi) : helyi;
}

} // namespace Dialektus

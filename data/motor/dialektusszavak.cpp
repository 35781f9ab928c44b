// The words of the local dialect that the server spells otherwise.

#include "data/motor/dialektus.h"
#include "data/motor/nevsor.h"
#include "data/motor/sqlbonto.h"

namespace Dialektus {

QString SzerverSzavak(const QString& sql) {
    // A statement without any of the words comes back as it is, unread.
    bool van = false;
    for (const char* szo : {"UPPER", "LIKE", "IMMEDIATE", "NOCASE"})
        van = van || sql.contains(QLatin1String(szo), Qt::CaseInsensitive);
    if (!van)
        return sql;
    return SqlBonto::SzavakCserelve(sql, [](const SqlBonto::SzoKornyezet& sz) -> QString {
        if (sz.nagy == QLatin1String("UPPER") && sz.fuggveny)
            return QStringLiteral("pelvano_upper");
        if (sz.nagy == QLatin1String("LIKE"))
            return QStringLiteral("ILIKE");
        if (sz.nagy == QLatin1String("IMMEDIATE") && sz.elozo == QLatin1String("BEGIN"))
            return {};
        if (sz.nagy == QLatin1String("NOCASE") && sz.elozo == QLatin1String("COLLATE"))
            return Nevsor::SzerverRendezes;
        return sz.szo;
    });
}

} // namespace Dialektus

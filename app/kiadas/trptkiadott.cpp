/*
 * Offers the issued-items report either as the printed list or as the delimited text of the same
 * query.
 */
#include "app/kiadas/trptkiadott.h"

#include "app/lekerdezes/szovegexport.h"
#include "app/lekerdezes/tfrm_hatarolt.h"
#include "data/kapcsolat.h"
#include "data/kiadasnaplo.h"
#include "reports/riportkimenet.h"

void PrintKiadott(Kapcsolat& k, QChar fajta, bool csakKint, QWidget* szulo) {
    // Both outputs use this one filter, so the print and the text select the same records.
    const KiadasSzuro szuro{fajta, csakKint};
    RiportKimenet::Valaszt(
        [&] { return TrptKiadott::Lista(k, szuro, Oldalkeret::TulajdonosOlvas(k)); },
        [&] {
            OlvasoForras forras(k, szuro.sql(), KiadasNaploModell::Feliratok());
            ShowHatarolt(forras, QStringLiteral("Kintlevo.csv"), szulo);
        },
        szulo);
}

/*
 * Connects the plan register's two main-window reports to the output choice.
 * RiportKimenet::Valaszt receives a callable that builds the report and a callable that exports
 * the main window's plan list as delimited text. Both reports read the page frame's owner data
 * through Oldalkeret::TulajdonosOlvas.
 */
#include "app/terv/tervriportok.h"

#include "app/lekerdezes/szovegexport.h"
#include "app/lekerdezes/tfrm_hatarolt.h"
#include "data/kapcsolat.h"
#include "data/tervlista.h"
#include "reports/riportkimenet.h"

#include <QSqlQuery>

#include <functional>

namespace TervRiport {

namespace {

// Exports the main window's plan list with the proposed file name.
void ListaExport(TervListaModell& lista, const QString& fajlNev, QWidget* szulo) {
    // The source wraps `lista`; the unique_ptr ends it when the export dialog returns.
    const std::unique_ptr<ModellForras> forras = TervListaForras(lista);
    ShowHatarolt(*forras, fajlNev, szulo);
}

} // namespace

void TrptLista(Kapcsolat& k, TervListaModell& lista, const QString& sorrend, QWidget* szulo) {
    // The lambdas capture this call's arguments by reference, so they are valid only while this
    // call runs.
    RiportKimenet::Valaszt([&] { return Lista(lista, sorrend, Oldalkeret::TulajdonosOlvas(k)); },
                           [&] { ListaExport(lista, QStringLiteral("lista.csv"), szulo); }, szulo);
}

void TrptAdatlap(Kapcsolat& k, TervListaModell& lista, int sor, QWidget* szulo) {
    // The export writes the same plan list as TrptLista under another proposed name; `sor` affects
    // only the printed data sheet.
    RiportKimenet::Valaszt([&] { return Adatlap(k, lista, sor, Oldalkeret::TulajdonosOlvas(k)); },
                           [&] { ListaExport(lista, QStringLiteral("adatlap.csv"), szulo); },
                           szulo);
}

} // namespace TervRiport

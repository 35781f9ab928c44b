/*
 * Builds the two-page control that the edit dialogs share and returns its parts; each dialog fills
 * the "Részletes" page itself and reads the note from the box.
 */
#include "app/kozos/lapok.h"

#include "common/ikonok.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

SzerkesztoLapok SzerkesztoLapokLetrehoz(QDialog* ablak, const QString& nev, const QRect& hely) {
    SzerkesztoLapok l;
    l.lapok = new QTabWidget(ablak);
    l.lapok->setObjectName(nev);
    l.lapok->setGeometry(hely);
    // The pages are made without a parent; addTab hands them to the tab widget.
    l.reszletes = new QWidget;
    l.reszletes->setObjectName(QStringLiteral("tabReszletes"));
    l.megjegyzes = new QWidget;
    l.megjegyzes->setObjectName(QStringLiteral("tabMegjegyzes"));
    l.lapok->addTab(l.reszletes, Ikon::Kep(Ikon::Dokumentum), QStringLiteral("Részletes"));
    l.lapok->addTab(l.megjegyzes, Ikon::Kep(Ikon::Jegyzet), QStringLiteral("Megjegyzés"));
    // A layout with zero margins makes the note box fill the whole second page and follow its
    // size.
    auto* elrendezes = new QVBoxLayout(l.megjegyzes);
    elrendezes->setContentsMargins(0, 0, 0, 0);
    l.jegyzet = new QPlainTextEdit(l.megjegyzes);
    l.jegyzet->setObjectName(QStringLiteral("memMegjegyzes"));
    l.jegyzet->setFont(QFont(QStringLiteral("Courier New"), 9));
    l.jegyzet->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l.jegyzet->setTabChangesFocus(true);
    elrendezes->addWidget(l.jegyzet);
    return l;
}

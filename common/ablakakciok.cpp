#include "common/ablakakciok.h"

#include "common/ikonok.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace Akciok {

MenuElem::MenuElem(const char* n)
    : MenuElem(qstrcmp(n, "-") == 0 ? Fajta::Elvalaszto : Fajta::Akcio, QString::fromUtf8(n)) {}

MenuElem::MenuElem(Fajta f, QString n, QStringList e, QString m)
    : fajta(f), nev(std::move(n)), elemek(std::move(e)), menuNev(std::move(m)) {}

MenuElem Almenu(const QString& cim, const QStringList& elemek) {
    return {MenuElem::Fajta::Almenu, cim, elemek};
}

MenuElem Legordulo(const char* akcio, const QStringList& elemek, const QString& menuNev) {
    return {MenuElem::Fajta::Legordulo, QString::fromUtf8(akcio), elemek, menuNev};
}

MenuElem Mezo(const char* nev) {
    return {MenuElem::Fajta::Mezo, QString::fromUtf8(nev)};
}

void MenuEpit(QMenu* menu, const QList<MenuElem>& elemek, const QHash<QString, QAction*>& akciok) {
    for (const MenuElem& e : elemek) {
        switch (e.fajta) {
        case MenuElem::Fajta::Almenu:
            Feltolt(menu->addMenu(e.nev), e.elemek, akciok);
            break;
        case MenuElem::Fajta::Mezo:
        case MenuElem::Fajta::Legordulo:
            Q_ASSERT_X(false, "Akciok::MenuEpit", "a toolbar's item in a menu");
            break;
        case MenuElem::Fajta::Elvalaszto:
        case MenuElem::Fajta::Akcio:
            Feltolt(menu, {e.nev}, akciok);
            break;
        }
    }
}

void TarEpit(QToolBar* tar, const QList<MenuElem>& elemek, const QHash<QString, QAction*>& akciok,
             const QHash<QString, QWidget*>& mezok) {
    for (const MenuElem& e : elemek) {
        switch (e.fajta) {
        case MenuElem::Fajta::Mezo:
            Q_ASSERT(mezok.contains(e.nev));
            tar->addWidget(mezok.value(e.nev));
            break;
        case MenuElem::Fajta::Legordulo: {
            QAction* akcio = akciok.value(e.nev);
            auto* menu = new QMenu(tar);
            menu->setObjectName(e.menuNev);
            Feltolt(menu, e.elemek, akciok);
            tar->addAction(akcio);
            if (auto* gomb = qobject_cast<QToolButton*>(tar->widgetForAction(akcio))) {
                gomb->setMenu(menu);
                gomb->setPopupMode(QToolButton::MenuButtonPopup);
            }
            break;
        }
        case MenuElem::Fajta::Almenu:
            Q_ASSERT_X(false, "Akciok::TarEpit", "a sub-menu on a toolbar");
            break;
        case MenuElem::Fajta::Elvalaszto:
        case MenuElem::Fajta::Akcio:
            Feltolt(tar, {e.nev}, akciok);
            break;
        }
    }
}

void Feltolt(QWidget* cel, const QStringList& nevek, const QHash<QString, QAction*>& akciok) {
    for (const QString& n : nevek) {
        if (n == QLatin1String("-")) {
            auto* elvalaszto = new QAction(cel);
            elvalaszto->setSeparator(true);
            cel->addAction(elvalaszto);
        } else {
            cel->addAction(akciok.value(n));
        }
    }
}

QAction* Uj(QWidget* ablak, const char* nev, const QString& felirat,
            const QList<QKeySequence>& billentyuk, const char* ikon) {
    auto* a = new QAction(Ikon::Kep(ikon), felirat, ablak);
    a->setObjectName(QString::fromLatin1(nev));
    a->setToolTip(felirat);
    a->setStatusTip(felirat);
    a->setShortcuts(billentyuk);
    a->setShortcutContext(Qt::WindowShortcut);
    ablak->addAction(a);
    return a;
}

QToolBar* EszkozTar(QWidget* ablak, const QString& nev) {
    auto* t = new QToolBar(ablak);
    t->setObjectName(nev);
    t->setIconSize(QSize(16, 16));
    t->setFloatable(false);
    t->setMovable(false);
    return t;
}

} // namespace Akciok

#include "common/ablakakciok.h"

#include "common/ikonok.h"

#include <QAction>
#include <QToolBar>
#include <QWidget>

namespace Akciok {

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

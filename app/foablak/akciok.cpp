#include "app/foablak/akciok.h"

#include "common/ikonok.h"

#include <QAction>
#include <QWidget>

namespace Akciok {

const QList<AkcioLeiras>& Leirasok() {
    static const QList<AkcioLeiras> l{
        {"aUj", QStringLiteral("Új"), QKeySequence(Qt::Key_Insert), Ikon::DokPlusz},
        {"aSzerkeszt", QStringLiteral("Szerkeszt"), QKeySequence(Qt::Key_F2), Ikon::DokFel},
        {"aTorol", QStringLiteral("Töröl"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
         Ikon::DokMinusz},
        {"aBezar", QStringLiteral("Bezár"), {}, Ikon::PirosKereszt},
        {"aUj2", QStringLiteral("Új sor"), QKeySequence(Qt::SHIFT | Qt::Key_Insert),
         Ikon::DokPlusz},
        {"aSzerkeszt2", QStringLiteral("Sor szerkesztés"), QKeySequence(Qt::SHIFT | Qt::Key_F2),
         Ikon::DokFel},
        {"aTorol2", QStringLiteral("Sor törlése"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), Ikon::DokMinusz},
        {"aUjRevizio", QStringLiteral("Új revízió"), QKeySequence(Qt::CTRL | Qt::Key_R),
         Ikon::UjRevizio},
        {"aTervKiad", QStringLiteral("Tervrajz kiadás"), QKeySequence(Qt::Key_F8), Ikon::TervKiad},
        {"aTervKiadOsszes", QStringLiteral("Tervrajz kiadás (összes)"),
         QKeySequence(Qt::SHIFT | Qt::Key_F8), nullptr},
        {"aKiadJelol", QStringLiteral("Kiadásra jelöl"), QKeySequence(Qt::Key_F7), Ikon::SargaToll},
        {"aTervVissza", QStringLiteral("Tervrajz visszajön"), QKeySequence(Qt::CTRL | Qt::Key_F8),
         Ikon::TervVissza},
        {"aLevKiad", QStringLiteral("Tervirat kiadás"), QKeySequence(Qt::Key_F9), Ikon::LevKiad},
        {"aLevVissza", QStringLiteral("Tervirat visszajön"), QKeySequence(Qt::CTRL | Qt::Key_F9),
         Ikon::LevVissza},
        {"aKeres", QStringLiteral("Ugrás a keresőmezőbe"), QKeySequence(Qt::CTRL | Qt::Key_F),
         Ikon::Tavcso},
        {"aKeresReszletes", QStringLiteral("Részletes keresés"), QKeySequence(Qt::CTRL | Qt::Key_T),
         Ikon::NagyitoDok},
        {"aSzurJelol", QStringLiteral("Szűrésre jelöl"), QKeySequence(Qt::Key_F3), Ikon::Szuro},
        {"aSzur", QStringLiteral("Szűrés"), QKeySequence(Qt::CTRL | Qt::Key_F3), nullptr},
        {"aSzurMegszuntet", QStringLiteral("Szűrésre jelölések megszűntetése"),
         QKeySequence(Qt::SHIFT | Qt::Key_F3), nullptr},
        {"aSzurTervezo", QStringLiteral("Tervező"), {}, nullptr},
        {"aSzurSzakag", QStringLiteral("Szakág"), {}, nullptr},
        {"aSzurTervFajta", QStringLiteral("Terv fajta"), {}, nullptr},
        {"aSzurTervSzakasz", QStringLiteral("Terv szakasz"), {}, nullptr},
        {"aSzurUgyfel", QStringLiteral("Ügyfél"), {}, nullptr},
        {"aUgyfel", QStringLiteral("Ügyfelek"), {}, Ikon::EmberKalap},
        {"aTipus", QStringLiteral("Típusok"), {}, Ikon::DokTu},
        {"aTervezo", QStringLiteral("Tervezők"), {}, nullptr},
        {"aSzakag", QStringLiteral("Szakágak"), {}, nullptr},
        {"aFajta", QStringLiteral("Terv fajták"), {}, nullptr},
        {"aSzakasz", QStringLiteral("Terv szakaszok"), {}, nullptr},
        {"aNyomtat", QStringLiteral("Egyszerű lista nyomtatás"), QKeySequence(Qt::CTRL | Qt::Key_P),
         Ikon::Nyomtato},
        {"aNyomAdatlap", QStringLiteral("Adatlap nyomtatás"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), nullptr},
        {"aTKiad", QStringLiteral("Terv kiadások"), {}, nullptr},
        {"aTKiadva", QStringLiteral("Kintlévő tervek"), {}, nullptr},
        {"aKiadBongTerv", QStringLiteral("Kiadások böngésző (tervek)"), {}, Ikon::Dokumentum},
        {"aLKiad", QStringLiteral("Levelezés kiadások"), {}, nullptr},
        {"aLKiadva", QStringLiteral("Kintlévő levelezések"), {}, nullptr},
        {"aKiadBongLevel", QStringLiteral("Kiadások böngésző (levelezés)"), {}, Ikon::Dokumentum},
        {"aKintlevoseg", QStringLiteral("Kintlévőségek személyenként"),
         QKeySequence(Qt::CTRL | Qt::Key_K), Ikon::Kintlevoseg},
        {"aKodVissza", QStringLiteral("Visszavétel kóddal"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F8), Ikon::KodVissza},
        {"aElavultCsere", QStringLiteral("Elavult példányok cseréje"), {}, nullptr},
        {"aFelhasznalo", QStringLiteral("Felhasználók"), {}, Ikon::KetEmber},
        {"aArchival", QStringLiteral("Adatbázis archiválása"), {}, Ikon::Zip},
        {"aSQL", QStringLiteral("Szabad lekérdezés"), {}, Ikon::Sql},
        {"aBeallit", QStringLiteral("Beallítások"), QKeySequence(Qt::ALT | Qt::Key_Return),
         Ikon::Fogaskerek},
        {"aINI", QStringLiteral("INI állomány szerkesztés"), {}, nullptr},
        {"aSugo", QStringLiteral("Súgó"), QKeySequence(Qt::Key_F1), Ikon::Kerdojel},
        {"aFontos", QStringLiteral("Fontos információk"), {}, Ikon::IBetu},
        {"aLevel", QStringLiteral("Levélküldés Sorvaninak"), {}, Ikon::Boritek},
        {"aHonlap", QStringLiteral("Sorvani honlapja"), {}, Ikon::Bongeszo},
        {"aUjdonsag", QStringLiteral("Újdonságok"), {}, Ikon::Csillag},
        {"aNevjegy", QStringLiteral("Névjegy"), {}, nullptr},
    };
    return l;
}

QHash<QString, QAction*> Letrehoz(QWidget* ablak) {
    QHash<QString, QAction*> h;
    for (const AkcioLeiras& l : Leirasok()) {
        auto* a = new QAction(l.felirat, ablak);
        a->setObjectName(QLatin1String(l.nev));
        a->setToolTip(l.felirat);
        a->setStatusTip(l.felirat);
        if (!l.billentyu.isEmpty())
            a->setShortcut(l.billentyu);
        if (l.ikon)
            a->setIcon(Ikon::Kep(l.ikon));
        ablak->addAction(a);
        h.insert(QLatin1String(l.nev), a);
    }
    return h;
}

const FoablakMenui& Menuk() {
    // The filter's items: the toolbar's drop-down and the plan list's
    // "Szűrés" sub-menu.
    static const QStringList szuro{
        "aSzurJelol",  "aSzur",          "aSzurMegszuntet",  "-",          "aSzurTervezo",
        "aSzurSzakag", "aSzurTervFajta", "aSzurTervSzakasz", "aSzurUgyfel"};
    static const FoablakMenui m{
        .menusor =
            {
                {QStringLiteral("Rekordok"),
                 {"aUj", "aSzerkeszt", "aTorol", "-", "aUj2", "aSzerkeszt2", "aTorol2",
                  "aUjRevizio", "-", "aTervKiad", "aTervVissza", "-", "aLevKiad", "aLevVissza", "-",
                  "aKodVissza", "aElavultCsere", "-", "aBezar"}},
                {QStringLiteral("Keresés"),
                 {"aKeres", "aKeresReszletes", "-", "aSzurJelol", "aSzur", "aSzurMegszuntet", "-",
                  "aSzurTervezo", "aSzurSzakag", "aSzurTervFajta", "aSzurTervSzakasz",
                  "aSzurUgyfel"}},
                {QStringLiteral("Törzsadatok"),
                 {"aUgyfel", "aTipus", "-", "aTervezo", "aSzakag", "aFajta", "aSzakasz"}},
                {QStringLiteral("Nyomtatások"),
                 {"aNyomtat", "aNyomAdatlap", "-", "aTKiad", "aTKiadva", "aKiadBongTerv", "-",
                  "aLKiad", "aLKiadva", "aKiadBongLevel", "-", "aKintlevoseg"}},
                {QStringLiteral("Rendszer"),
                 {"aFelhasznalo", "aArchival", "aSQL", "-", "aBeallit"}},
                {QStringLiteral("Súgó"),
                 {"aSugo", "-", "aFontos", "aLevel", "aHonlap", "aUjdonsag", "-", "aNevjegy"}},
            },
        .eszkoztar1 = {QStringLiteral("ToolBar1"),
                       {"aBeallit", "-", "aSugo", "aHonlap", "aLevel", "aUjdonsag", "-", "aBezar"}},
        .eszkoztar2 = {QStringLiteral("ToolBar2"),
                       {Mezo("Edit1"), "-", "aKeres", "aKeresReszletes", "-",
                        Legordulo("aSzurJelol", szuro, QStringLiteral("mnuSzuro")), "-", "aUj",
                        "aSzerkeszt", "aTorol", "-",
                        Legordulo("aNyomtat", {"aNyomtat", "aNyomAdatlap"})}},
        .eszkoztar3 = {QStringLiteral("ToolBar3"),
                       {"aUj2", "aSzerkeszt2", "aTorol2", "aUjRevizio", "-",
                        Legordulo("aTervKiad", {"aTervKiad", "aTervKiadOsszes"}), "aKiadJelol",
                        "aTervVissza", "-", "aLevKiad", "aLevVissza"}},
        .tervFelugro = {QStringLiteral("PopupMenu1"),
                        {"aUj", "aSzerkeszt", "aTorol", "-",
                         Almenu(QStringLiteral("Szűrés"), szuro), "aKeresReszletes", "-",
                         "aNyomtat", "aNyomAdatlap"}},
        .sorFelugro = {QStringLiteral("PopupMenu2"),
                       {"aUj2", "aSzerkeszt2", "aTorol2", "aUjRevizio", "-", "aKiadJelol",
                        "aTervKiad", "aTervKiadOsszes", "aTervVissza", "-", "aLevKiad",
                        "aLevVissza"}},
    };
    return m;
}

} // namespace Akciok

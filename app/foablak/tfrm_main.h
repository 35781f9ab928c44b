#pragma once

// The main window: the plan register with the plan list and the lines of
// the current plan, its menus, toolbars and status bar; start-up and the
// close that writes Pelvano.ini. What its menus, toolbars and pop-up menus
// hold is the table of app/foablak/akciok.*; its place in Pelvano.ini is
// app/foablak/ablakhely.*; the daily archive is app/eszkozok/napiarchiv.*.

#include "app/kozos/tbeall.h"
#include "app/torzs/torzs.h"
#include "common/pelvanoini.h"
#include "common/termek.h"
#include "data/kapcsolat.h"
#include "data/motor/adatzar.h"

#include <QHash>
#include <QMainWindow>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QTableView;
class RacsModell;
class TablaModell;
class TervListaModell;
class QTimer;
namespace NapiArchiv {
class Hatter;
}

class Tfrm_Main : public QMainWindow {
    Q_OBJECT

    // The connection comes first: members are destroyed in the reverse
    // order of their declaration, so everything declared below that reads
    // through it (the lists and their queries, the grids' models) goes
    // before the connection closes.
    Kapcsolat m_db1;
    // Held shared while the program runs on its data source.
    AdatZar m_mappaZar;

public:
    static inline const QString Verzio = QStringLiteral("Pelvano V") + Termek::Verzio;

    explicit Tfrm_Main(QWidget* szulo = nullptr);
    ~Tfrm_Main() override;

    // The start-up sequence. False: the program ends (the reason has been
    // shown); nothing is written to Pelvano.ini then.
    bool Inditas();

    void IniBeolvas();
    void IniMent();
    void BelepesBeolvas();

    // Orders the plan list by a column, keeping the current plan, and shows
    // the column's label.
    void Rendez(const QString& oszlop, const QString& cimke);
    // Reopens the plan list (order and filter as they are) and stands on the
    // plan with the key, or on the first plan when it is not listed.
    void QryUjranyit(int kulcs);
    // Stands on the plan with the key when the list shows it; false if not.
    bool TervKeres(int kulcs);
    // Stands on a plan and its line (by line number) that another window
    // named: the filter goes off (as aSzur does) when it hides the plan,
    // the list is read again when the plan came after it was read. A box
    // tells when the plan or the line is no longer there; the filter then
    // stays as it was.
    void TetelreAll(int terv, int sor);

    // Writes the filter mark: "UPDATE terv SET szur=<flag> WHERE <feltetel>;".
    void SzurBeallit(const QString& feltetel, const QString& jel);

    // Hands a file, URL or program to the desktop without waiting (a
    // program starts in the program folder): Rendszer::Indit.
    static void Indit(const QString& cel);

    TBeall& Beall() { return m_beall; }
    Kapcsolat& Db1() { return m_db1; }
    // The key of the current plan, 0 for an empty list.
    int AktualisTerv() const;
    // The row of the current line in TblSor, -1 when the plan has none.
    int AktualisSor() const;
    QAction* Akcio(const QString& nev) const { return m_akciok.value(nev); }
    // Today's daily archive is being made.
    bool NapiArchivFut() const;

    // The pick-mode call of the master lists (the real list windows unless
    // a test puts its own).
    void setTorzsValaszto(TorzsValaszto v) { m_valaszto = std::move(v); }

    // The plan list and the current plan's lines, read through m_db1.
    std::unique_ptr<TervListaModell> Qry;
    std::unique_ptr<TablaModell> TblSor;
    // The widgets belong to the window (Qt's parent ownership).
    QTableView* DBGrid1 = nullptr;
    QTableView* DBGrid2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Panel3 = nullptr;
    QLabel* lblSorrend = nullptr;
    QLabel* StatusPanel[5] = {};

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void ablakEpit();
    void akciokBekot();
    void archival();
    // Starts today's archive beside the window's work when the INI asks for
    // it and it is not there yet.
    void napiArchiv();
    // Moves the window to a place: its frame's top-left corner, its size.
    void helyre(const QRect& hely);
    void QryNyit();
    void TblSorNyit();
    void sorokKovetik();
    // After the connection to the server was made again.
    void ujrakapcsolodott();
    void HintMutat(const QString& hint);
    void oszlopSzelessegek();
    void gyorsKereses(const QString& szoveg);
    void szurValt();
    void szurMegszuntet();
    void szurTorzsbol(TorzsFajta fajta, const QString& oszlop);

    TBeall m_beall;
    QHash<QString, QAction*> m_akciok;
    // The grids' models over Qry and TblSor: declared after them, so they
    // go before the lists they show.
    std::unique_ptr<RacsModell> m_tervRacs;
    std::unique_ptr<RacsModell> m_sorRacs;
    TorzsValaszto m_valaszto;
    QString m_rendezOszlop = QStringLiteral("tervszam");
    bool m_indult = false;
    bool m_megjelent = false;
    IniErtekek m_ini;               // Pelvano.ini as the start-up read it
    bool m_napiArchivNezve = false; // today's archive looked at (once a start)
    // Today's archive. After the lock: the window waits for an archive
    // still being made before it lets the data source go.
    std::unique_ptr<NapiArchiv::Hatter> m_napiArchiv;
    QTimer* m_ujraolvas = nullptr; // the lists to be read again after a reconnection
    int m_visszaTerv = 0;          // the plan stood on when the list could not be read
};

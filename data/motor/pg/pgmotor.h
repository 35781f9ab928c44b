#pragma once

// The server engine: a PostgreSQL database named by a libpq connection
// string (Pelvano.ini's [Database] Server), reached through Qt's QPSQL
// driver. Authentication is libpq's own (pgpass, service file, peer); no
// password passes through the programs.

#include "data/motor/motor.h"

class PgMotor : public Motor {
public:
    QString driver() const override { return QStringLiteral("QPSQL"); }
    void megnyit(QSqlDatabase& db, const Adatforras& forras, bool ures = false) override;
    bool el(const QSqlDatabase& db) const override;
    void semaAlapok(QSqlDatabase& db) override;
    QString fordit(const QString& helyiSql) const override;
    bool vegrehajt(QSqlDatabase& db, QSqlQuery& q, const QString& motorSql,
                   const QVariantMap& parameterek) override;
    QStringList tablak(const QSqlDatabase& db) const override;
    void szerkezetValtozott(QSqlDatabase& db, const QString& tabla) override;
    QString nevSorrend(const QString& oszlop) const override;
    QString sorZarolo() const override { return QStringLiteral(" FOR UPDATE"); }
    qint64 utolsoKulcs(QSqlDatabase& db) override;
    QStringList atolvas(QSqlDatabase& db, const QString& motorSql, const QStringList& oszlopok,
                        const std::function<void(const QVariant* ertekek)>& sor) override;
    // Forward only, each value from the text the server sent (pgolvaso.cpp).
    std::unique_ptr<SorOlvaso> olvaso(QSqlDatabase& db, const QString& motorSql) override;
    std::unique_ptr<EredmenyTar> eredmenyTar(QSqlDatabase& db, const QString& motorSql) override;
    void tablaUjraepit(QSqlDatabase& db, const QString& tabla, const QStringList& kulcs,
                       const QString& index, const QString& indexOszlop,
                       const QList<Sema::Index>& indexek) override;
    QString epsegHiba(QSqlDatabase& db) override;
    void tomorit(QSqlDatabase& db) override;
    void kulcsSzamlalo(QSqlDatabase& db, const QString& tabla, qint64 ertek) override;
    qint64 kulcsSzamlaloOlvas(QSqlDatabase& db, const QString& tabla) override;
    bool tavoli() const override { return true; }
    void fajlLetrehoz(QSqlDatabase& db, const QString& fajl) override;
    bool vanAdatbazis(const Adatforras&) const override { return true; }
    QString adatbazisNeve(const Adatforras& forras) const override { return forras.szerver; }
    bool mappabanTarol() const override { return false; }
    // An advisory lock of the server, held by a connection of its own, so
    // that it goes with the program that holds it however that program
    // ends.
    std::unique_ptr<MotorZar> zarol(const Adatforras& forras, MappaZar::Mod mod,
                                    MappaZar::Eredmeny& eredmeny) const override;
    QString pillanatKezdet() const override {
        return QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
    }
    // The server writes no embedded database: the records are copied.
    bool pillanatkep(QSqlDatabase&, const QString&) override { return false; }

    // The advisory lock's key on the server (the same for every database;
    // a lock is per database).
    static constexpr qint64 ZarKulcs = 0x50656c76616e6f; // "Pelvano"

    // The server's values as the programs read them from either engine:
    // dates as YYYY-MM-DD, date-times as YYYY-MM-DD HH:MM:SS texts.
    static QVariant Ertek(const QVariant& v);

private:
    bool masraVarva(QSqlDatabase& db, QSqlQuery& q, const QString& sql,
                    const std::function<bool()>& proba);
    bool m_mentopont = false;   // a savepoint of the last statement to let go
    bool m_hosszuVaras = false; // the waiting of a second try to put back
};

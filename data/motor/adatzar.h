#pragma once

// The lock between the programs on one data source: every running Pelvano
// holds it shared for its whole run, the maintenance tool takes it
// exclusively while it rebuilds tables. The engine gives it (Motor::zarol):
// on a data folder the folder's lock file (MappaZar), on a server an
// advisory lock of the server.

#include "data/motor/mappazar.h"
#include "data/motor/motor.h"

#include <QString>
#include <memory>

class AdatZar {
public:
    using Mod = MappaZar::Mod;
    using Eredmeny = MappaZar::Eredmeny;

    AdatZar() = default;
    ~AdatZar();
    AdatZar(const AdatZar&) = delete;
    AdatZar& operator=(const AdatZar&) = delete;

    // Takes the lock without waiting (releasing one held before): Foglalt
    // when another program holds it in a way that excludes this one, Nincs
    // when it cannot be taken at all (a folder that cannot be written, a
    // server that cannot be reached).
    Eredmeny zar(const Adatforras& forras, Mod mod);
    void felold();
    bool zarva() const { return m_zar != nullptr; }

private:
    std::unique_ptr<MotorZar> m_zar;
};

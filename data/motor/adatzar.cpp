#include "data/motor/adatzar.h"

#include "data/motor/motorok.h"

AdatZar::~AdatZar() {
    felold();
}

void AdatZar::felold() {
    m_zar.reset();
}

AdatZar::Eredmeny AdatZar::zar(const Adatforras& forras, Mod mod) {
    felold();
    Eredmeny e = Eredmeny::Nincs;
    m_zar = MotorLetrehoz(forras)->zarol(forras, mod, e);
    return e;
}

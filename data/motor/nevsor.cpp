#include "data/motor/nevsor.h"

#include <unicode/ucol.h>

namespace Nevsor {

QStringList SzerverRendezesek() {
    return {QStringLiteral("CREATE COLLATION IF NOT EXISTS %1 (provider = icu, locale = 'hu')")
                .arg(SzerverRendezes),
            // For ordering only: it compares no text.
            QStringLiteral("CREATE COLLATION IF NOT EXISTS %1 (provider = icu, locale = "
                           "'hu-u-ks-level2', deterministic = false)")
                .arg(SzerverNevRendezes)};
}

QString BeagyazottNevSorrend(const QString& oszlop) {
    return oszlop + QStringLiteral(" COLLATE ") + BeagyazottRendezes;
}

QString SzerverNevSorrend(const QString& oszlop) {
    return oszlop + QStringLiteral(" COLLATE ") + SzerverNevRendezes;
}

Rendezo::Rendezo(Forma forma) {
    UErrorCode hiba = U_ZERO_ERROR;
    m_c = ucol_open(IcuNyelv.data(), &hiba);
    if (U_FAILURE(hiba)) {
        m_c = nullptr;
        return;
    }
    if (forma == Forma::Kanonikus)
        ucol_setAttribute(m_c, UCOL_NORMALIZATION_MODE, UCOL_ON, &hiba);
    ucol_setStrength(m_c, UCOL_SECONDARY);
}

Rendezo::~Rendezo() {
    if (m_c)
        ucol_close(m_c);
}

int Rendezo::hasonlit(const char16_t* a, int hosszA, const char16_t* b, int hosszB) const {
    return ucol_strcoll(m_c, reinterpret_cast<const UChar*>(a), hosszA,
                        reinterpret_cast<const UChar*>(b), hosszB);
}

QByteArrayView Rendezo::kulcs(const char16_t* s, int hossz) {
    const auto* szoveg = reinterpret_cast<const UChar*>(s);
    int kell = ucol_getSortKey(m_c, szoveg, hossz, m_kulcs.data(), int(m_kulcs.size()));
    if (kell > int(m_kulcs.size())) {
        m_kulcs.resize(size_t(kell));
        kell = ucol_getSortKey(m_c, szoveg, hossz, m_kulcs.data(), int(m_kulcs.size()));
    }
    return QByteArrayView(m_kulcs.data(), qMax(0, kell - 1));
}

int Hasonlit(QStringView a, QStringView b) {
    if (a.isEmpty())
        return b.isEmpty() ? 0 : -1;
    if (b.isEmpty())
        return 1;
    thread_local const Rendezo rendezo(Rendezo::Forma::Kanonikus);
    if (!rendezo.kesz())
        return a.compare(b, Qt::CaseInsensitive);
    return rendezo.hasonlit(a.utf16(), int(a.size()), b.utf16(), int(b.size()));
}

} // namespace Nevsor

/*
 * Lowers the soft file size limit of this process for the object's lifetime and ignores SIGXFSZ
 * meanwhile, so an oversized write fails with an error instead of ending the process; the
 * destructor restores both only when the limit was set.
 */
#include "tests/support/fajlhatar.h"

#include <csignal>
#include <sys/resource.h>

namespace Teszt {

bool FajlMeretHatar::Van() {
    return true;
}

FajlMeretHatar::FajlMeretHatar(qint64 bajt) {
    struct rlimit eredeti;
    if (getrlimit(RLIMIT_FSIZE, &eredeti) != 0)
        return;
    m_eredeti = eredeti.rlim_cur;
    m_elozoJelzes = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit kicsi = eredeti;
    kicsi.rlim_cur = rlim_t(bajt);
    m_ervenyes = setrlimit(RLIMIT_FSIZE, &kicsi) == 0;
    // The signal handling is put back at once because the destructor restores nothing while
    // m_ervenyes is false.
    if (!m_ervenyes)
        std::signal(SIGXFSZ, m_elozoJelzes);
}

FajlMeretHatar::~FajlMeretHatar() {
    if (!m_ervenyes)
        return;
    struct rlimit r;
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = rlim_t(m_eredeti);
    setrlimit(RLIMIT_FSIZE, &r);
    std::signal(SIGXFSZ, m_elozoJelzes);
}

} // namespace Teszt

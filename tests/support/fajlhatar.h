#pragma once

// A full disk for a test: the size the files of this process may grow to is
// lowered while the object lives, so that a write beyond it fails after part
// of the contents went out (the signal such a write sends is ignored
// meanwhile). The system's side is in fajlhatar_posix.cpp (the file size
// limit) and fajlhatar_windows.cpp (Windows has none: Van() is false).

#include <QtGlobal>

namespace Teszt {

class FajlMeretHatar {
public:
    explicit FajlMeretHatar(qint64 bajt);
    ~FajlMeretHatar();
    FajlMeretHatar(const FajlMeretHatar&) = delete;
    FajlMeretHatar& operator=(const FajlMeretHatar&) = delete;

    // The system can lower the size (the object does nothing where not).
    static bool Van();
    // The limit is in force.
    bool ervenyes() const { return m_ervenyes; }

private:
    bool m_ervenyes = false;
    quint64 m_eredeti = 0;
    void (*m_elozoJelzes)(int) = nullptr;
};

} // namespace Teszt

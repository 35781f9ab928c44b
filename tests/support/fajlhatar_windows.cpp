/*
 * Windows lowers no file size: Van() is false and the object does nothing.
 */
#include "tests/support/fajlhatar.h"

namespace Teszt {

bool FajlMeretHatar::Van() {
    return false;
}

FajlMeretHatar::FajlMeretHatar(qint64) {}

FajlMeretHatar::~FajlMeretHatar() = default;

} // namespace Teszt

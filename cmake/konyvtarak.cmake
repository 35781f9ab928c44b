# The libraries the programs link besides Qt, found the same way for the
# Debian build (the system's) and the Windows build (the prefix of
# scripts/windows/eszkozlanc.sh, through PKG_CONFIG_LIBDIR and
# CMAKE_PREFIX_PATH); the Windows libraries' own check builds with it too.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-i18n icu-uc)
pkg_check_modules(LIBPQ REQUIRED IMPORTED_TARGET libpq)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
# QScintilla (the SQL editor): the Windows build's comes with a CMake
# package (scripts/windows/eszkozlanc.sh; its target defines QSCINTILLA_DLL);
# Debian's ships neither a CMake nor a pkg-config file.
find_package(QScintilla 2.13 CONFIG QUIET)
if(NOT QScintilla_FOUND)
  find_path(QSCINTILLA_INCLUDE_DIR Qsci/qsciscintilla.h
    PATH_SUFFIXES ${CMAKE_LIBRARY_ARCHITECTURE}/qt6 qt6 REQUIRED)
  find_library(QSCINTILLA_LIBRARY NAMES qscintilla2_qt6 REQUIRED)
  add_library(QScintilla::QScintilla UNKNOWN IMPORTED)
  set_target_properties(QScintilla::QScintilla PROPERTIES
    IMPORTED_LOCATION ${QSCINTILLA_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${QSCINTILLA_INCLUDE_DIR})
endif()

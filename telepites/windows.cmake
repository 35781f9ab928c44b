# The Windows program folder (the Windows build's bin/, laid out as the
# Debian build's): included by telepites/CMakeLists.txt in the Windows
# build. Besides what every build puts there (the programs, Help/, Data/),
# it makes
#   - each program's resource: the program's icon (pelvano.ico, rendered by
#     the build machine) and its version (telepites/pelvano.rc.in);
#   - the programs as programs with windows (no console window of their
#     own; Pelvano_Upd writes into the console it was started from);
#   - Pelvano.ini naming the data folder beside the program;
#   - the DLLs and Qt's plugins the programs load, the programs' debugging
#     information moved beside the folder (debug/), and the check that no
#     DLL is missing (scripts/windows/programmappa.sh).

set(PELVANO_MINGW "$ENV{PELVANO_MINGW}" CACHE PATH
  "The libraries built for Windows (scripts/windows/eszkozlanc.sh)")
set(windows_dir ${CMAKE_BINARY_DIR}/windows)

# The program's icon at the sizes Explorer and the taskbar take on screens
# of 100 to 200 per cent.
set(PELVANO_ICO ${windows_dir}/pelvano.ico)
add_custom_command(OUTPUT ${PELVANO_ICO}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
    $<TARGET_FILE:Pelvano::ikonkep> --ico ${PELVANO_ICO} 16 20 24 32 40 48 64 256
  DEPENDS Pelvano::ikonkep
  COMMENT "The programs' icon: ${PELVANO_ICO}")
add_custom_target(windows_ikon DEPENDS ${PELVANO_ICO})

# The maker as common/keszito.h names it.
set(PELVANO_KESZITO "Sorvani Bt.")

# pelvano_windows_resource(TARGET DESCRIPTION): the program's icon and
# version.
function(pelvano_windows_resource cel leiras)
  set(PELVANO_PROGRAM ${cel})
  set(PELVANO_LEIRAS ${leiras})
  set(rc ${windows_dir}/${cel}.rc)
  configure_file(pelvano.rc.in ${rc} @ONLY)
  target_sources(${cel} PRIVATE ${rc})
  set_source_files_properties(${rc} TARGET_DIRECTORY ${cel} PROPERTIES
    OBJECT_DEPENDS ${PELVANO_ICO})
  add_dependencies(${cel} windows_ikon)
endfunction()
# pelvano_windows_program(TARGET DESCRIPTION): a program with windows.
function(pelvano_windows_program cel leiras)
  pelvano_windows_resource(${cel} "${leiras}")
  set_target_properties(${cel} PROPERTIES WIN32_EXECUTABLE ON)
endfunction()
pelvano_windows_program(Pelvano "Pelvano - Tervrajzok kezelésére szolgáló nyilvántartás")
pelvano_windows_program(Pelvano_Upd "Pelvano - adatbázis karbantartás")
# The reader of old tables stays a console program: the maintenance tool
# reads its output.
if(TARGET pelvano_paradox)
  pelvano_windows_resource(pelvano_paradox "Pelvano - a régi táblák olvasója")
endif()

# The data folder beside the program, wherever the folder is copied; an
# existing file (with the user's placement) is kept.
if(NOT EXISTS ${PELVANO_BIN_DIR}/Pelvano.ini)
  file(WRITE ${PELVANO_BIN_DIR}/Pelvano.ini "[Database]\r\nPath=Data\r\n")
endif()

# The DLLs and plugins, and the check of what every program and DLL of the
# folder imports: a DLL missing fails the build.
add_custom_target(windows_programmappa ALL
  COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/windows/programmappa.sh ${PELVANO_BIN_DIR}
    ${PELVANO_MINGW} ${CMAKE_BINARY_DIR}/debug
  COMMENT "The DLLs and Qt's plugins of ${PELVANO_BIN_DIR}; what each program and DLL imports"
  VERBATIM)
add_dependencies(windows_programmappa Pelvano Pelvano_Upd)
if(TARGET pelvano_paradox)
  add_dependencies(windows_programmappa pelvano_paradox)
endif()

# The packages for the clerks' machines (scripts/windows/csomag.sh): the
# installer and the portable zip of the program folder, with the product
# version in their names, in csomag/. Made only when asked for
# (scripts/windows/epit.sh --csomag).
add_custom_target(windows_csomag
  COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/windows/csomag.sh ${PELVANO_BIN_DIR} ${PELVANO_ICO}
    ${CMAKE_BINARY_DIR}/csomag ${PROJECT_VERSION} ${PELVANO_KESZITO}
    $<TARGET_FILE:Pelvano::adatmappa> ${PELVANO_IRSZ_CSV}
  COMMENT "The installer and the portable zip in ${CMAKE_BINARY_DIR}/csomag"
  VERBATIM)
add_dependencies(windows_csomag windows_programmappa help_page)

; The Windows installer of Pelvano (NSIS 3, Modern UI 2, in Hungarian).
; scripts/windows/csomag.sh compiles it from the Windows program folder:
;
;   makensis -INPUTCHARSET UTF8 -DVERZIO=2.1.0.67 -DKESZITO="Sorvani Bt."
;     -DMAPPA=... -DADAT=... -DIKON=... -DLISTA=... -DMERET=... -DKIMENET=...
;
; VERZIO   the product version, four numbers
; KESZITO  the maker, as the programs' version resource names it
; MAPPA    the program folder without Data, Archiv and Pelvano.ini
; ADAT     a folder holding the delivered Data and Pelvano.ini
; IKON     the programs' icon (.ico)
; LISTA    the uninstaller's list (an .nsh of Delete and RMDir lines, one
;          for each file and folder of MAPPA)
; MERET    the size of MAPPA in KB, for the list of installed programs
; KIMENET  the installer to write
;
; It installs for the user who runs it, without administrator rights, into
; a folder the user can write (the programs write Pelvano.ini, Data and
; Archiv beside themselves). Installing again, a newer version over an
; older one, replaces the programs and keeps Data, Archiv and Pelvano.ini:
; the delivered Data and Pelvano.ini are written only where there are none.
; The uninstaller removes what the installer laid down and never touches
; Data, Archiv or Pelvano.ini.

; A 64-bit installer for the 64-bit programs (it needs no 32-bit Windows
; layer, nor does Wine need its 32-bit half for it).
Target amd64-unicode
Unicode true
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "LogicLib.nsh"

!define TERMEK "Pelvano"
!define UNINST_KULCS "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pelvano"
!define MENU_MAPPA "$SMPROGRAMS\Pelvano"
; The names the Debian desktop entries give the two programs.
!define PROGRAM_NEV "Pelvano"
!define KARBANTARTO_NEV "Pelvano karbantartás"
!define ELTAVOLITO "Eltavolito.exe"

Name "${TERMEK}"
Caption "${TERMEK} ${VERZIO} telepítése"
UninstallCaption "${TERMEK} eltávolítása"
BrandingText "${TERMEK} ${VERZIO}"
OutFile "${KIMENET}"
; A folder of the user's own; an earlier install's folder when there is one.
InstallDir "$LOCALAPPDATA\Programs\Pelvano"
InstallDirRegKey HKCU "${UNINST_KULCS}" "InstallLocation"
ShowInstDetails show
ShowUninstDetails show

!define MUI_ICON "${IKON}"
!define MUI_UNICON "${IKON}"
!define MUI_ABORTWARNING

!define MUI_WELCOMEPAGE_TEXT "A telepítő a Pelvano ${VERZIO} tervnyilvántartást és karbantartó programját telepíti a számítógépre, a felhasználó saját mappájába; rendszergazdai jog nem kell hozzá.$\r$\n$\r$\nHa a Pelvano egy korábbi változata már telepítve van, a telepítő a programokat frissíti, az adatokat (Data, Archiv) és a Pelvano.ini beállításait megtartja.$\r$\n$\r$\nTelepítés előtt zárja be a futó Pelvano programokat.$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\Pelvano.exe"
!define MUI_FINISHPAGE_RUN_TEXT "A Pelvano indítása"
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "A Pelvano programjai, a súgó és a parancsikonok törlődnek. Az adatok (a Data és az Archiv mappa) és a Pelvano.ini megmaradnak a mappában."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Hungarian"

VIProductVersion "${VERZIO}"
VIFileVersion "${VERZIO}"
VIAddVersionKey /LANG=${LANG_HUNGARIAN} "ProductName" "${TERMEK}"
VIAddVersionKey /LANG=${LANG_HUNGARIAN} "ProductVersion" "${VERZIO}"
VIAddVersionKey /LANG=${LANG_HUNGARIAN} "CompanyName" "${KESZITO}"
VIAddVersionKey /LANG=${LANG_HUNGARIAN} "FileDescription" "A Pelvano ${VERZIO} telepítője"
VIAddVersionKey /LANG=${LANG_HUNGARIAN} "FileVersion" "${VERZIO}"
VIAddVersionKey /LANG=${LANG_HUNGARIAN} "LegalCopyright" "${KESZITO}"

Section "Pelvano" SecProgram
  SectionIn RO
  ; An earlier install's own uninstaller takes its programs away first, so
  ; that no file an older version had and this one has not stays behind; it
  ; keeps Data, Archiv and Pelvano.ini. (_?= runs it in place and waits.)
  ${If} ${FileExists} "$INSTDIR\${ELTAVOLITO}"
    DetailPrint "Az előző változat programjainak eltávolítása"
    ExecWait '"$INSTDIR\${ELTAVOLITO}" /S _?=$INSTDIR'
  ${EndIf}
  SetOutPath "$INSTDIR"
  File /r "${MAPPA}\*.*"

  ; The delivered data folder and settings only where there are none: an
  ; earlier install's are the clerk's.
  ${IfNot} ${FileExists} "$INSTDIR\Data\*.*"
    SetOutPath "$INSTDIR\Data"
    File /r "${ADAT}\Data\*.*"
    DetailPrint "A szállított adatmappa: $INSTDIR\Data"
  ${Else}
    DetailPrint "Megmarad: $INSTDIR\Data"
  ${EndIf}
  SetOutPath "$INSTDIR"
  ${IfNot} ${FileExists} "$INSTDIR\Pelvano.ini"
    File "${ADAT}\Pelvano.ini"
  ${Else}
    DetailPrint "Megmarad: $INSTDIR\Pelvano.ini"
  ${EndIf}

  ; The shortcuts start the programs in their folder.
  CreateDirectory "${MENU_MAPPA}"
  CreateShortCut "${MENU_MAPPA}\${PROGRAM_NEV}.lnk" "$INSTDIR\Pelvano.exe" "" \
    "$INSTDIR\Pelvano.exe" 0 SW_SHOWNORMAL "" "Tervnyilvántartás"
  CreateShortCut "${MENU_MAPPA}\${KARBANTARTO_NEV}.lnk" "$INSTDIR\Pelvano_Upd.exe" "" \
    "$INSTDIR\Pelvano_Upd.exe" 0 SW_SHOWNORMAL "" "Adatbázis-karbantartás"

  ; The desktop shortcut is made again below when its box is ticked.
  Delete "$DESKTOP\${PROGRAM_NEV}.lnk"

  WriteUninstaller "$INSTDIR\${ELTAVOLITO}"
  WriteRegStr HKCU "${UNINST_KULCS}" "DisplayName" "${TERMEK}"
  WriteRegStr HKCU "${UNINST_KULCS}" "DisplayVersion" "${VERZIO}"
  WriteRegStr HKCU "${UNINST_KULCS}" "Publisher" "${KESZITO}"
  WriteRegStr HKCU "${UNINST_KULCS}" "DisplayIcon" "$INSTDIR\Pelvano.exe,0"
  WriteRegStr HKCU "${UNINST_KULCS}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINST_KULCS}" "UninstallString" '"$INSTDIR\${ELTAVOLITO}"'
  WriteRegStr HKCU "${UNINST_KULCS}" "QuietUninstallString" '"$INSTDIR\${ELTAVOLITO}" /S'
  WriteRegDWORD HKCU "${UNINST_KULCS}" "EstimatedSize" ${MERET}
  WriteRegDWORD HKCU "${UNINST_KULCS}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINST_KULCS}" "NoRepair" 1
SectionEnd

Section "Parancsikon az asztalon" SecAsztal
  SetOutPath "$INSTDIR"
  CreateShortCut "$DESKTOP\${PROGRAM_NEV}.lnk" "$INSTDIR\Pelvano.exe" "" \
    "$INSTDIR\Pelvano.exe" 0 SW_SHOWNORMAL "" "Tervnyilvántartás"
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} "A Pelvano és karbantartó programja, a súgó, a Start menü bejegyzései; az első telepítéskor a szállított adatmappa és a Pelvano.ini."
  !insertmacro MUI_DESCRIPTION_TEXT ${SecAsztal} "A Pelvano indítása az asztalról."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Section "Uninstall"
  ; Only what the installer laid down, file by file; a folder goes only
  ; when it is empty, so the program folder stays with Data, Archiv and
  ; Pelvano.ini in it.
  !include "${LISTA}"
  Delete "$INSTDIR\${ELTAVOLITO}"
  RMDir "$INSTDIR"

  Delete "${MENU_MAPPA}\${PROGRAM_NEV}.lnk"
  Delete "${MENU_MAPPA}\${KARBANTARTO_NEV}.lnk"
  RMDir "${MENU_MAPPA}"
  Delete "$DESKTOP\${PROGRAM_NEV}.lnk"
  DeleteRegKey HKCU "${UNINST_KULCS}"
SectionEnd

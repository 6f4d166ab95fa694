; The Windows installer of Vornak (makensis, NSIS 3). scripts/windows-installer.sh
; calls it with
;   VERSION   the program's version ("0.54")
;   ORDNER    the installed program folder of the build (cmake --install)
;   DATEIEN   an include file with the uninstaller's Delete and RMDir lines for
;             exactly the files of ORDNER
;   AUSGABE   the installer's file name
;
; Installs into the program folder (C:\Program Files\Vornak), adds a start menu
; entry with the program's icon, opens .dp files with the program and
; registers an uninstaller. The program folder is read-only for users: the
; program keeps their settings in their own folder (AppData\Local\Vornak).
; /S installs silently into the default folder (or /D=FOLDER, last on the line).

; a 64-bit installer for the 64-bit program (runs on 64-bit Windows only)
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "LogicLib.nsh"

!define PROGRAMM "Vornak"
!define KLASSE "Vornak.Projekt"
!define DEINSTALL_SCHLUESSEL "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vornak"
!define DEINSTALLER "Deinstallieren.exe"

Name "${PROGRAMM} ${VERSION}"
OutFile "${AUSGABE}"
InstallDir "$PROGRAMFILES64\${PROGRAMM}"
InstallDirRegKey HKLM "${DEINSTALL_SCHLUESSEL}" "InstallLocation"
BrandingText "${PROGRAMM} ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1031 "ProductName" "${PROGRAMM}"
VIAddVersionKey /LANG=1031 "FileDescription" "${PROGRAMM} ${VERSION} Setup"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "${PROGRAMM}"

!define MUI_ICON "${ORDNER}\vornak.ico"
!define MUI_UNICON "${ORDNER}\vornak.ico"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Programm" SecProgramm
  SectionIn RO
  ; An earlier version goes first, so that no file of it stays behind. Its
  ; uninstaller runs in place and keeps the folder it is told to keep.
  ReadRegStr $0 HKLM "${DEINSTALL_SCHLUESSEL}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\${DEINSTALLER}"
    ExecWait '"$0\${DEINSTALLER}" /S _?=$0'
    Delete "$0\${DEINSTALLER}"
  ${EndIf}

  SetOutPath "$INSTDIR"
  File /r "${ORDNER}\*.*"
  WriteUninstaller "$INSTDIR\${DEINSTALLER}"

  ; the start menu entry, for all users
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\${PROGRAMM}.lnk" "$INSTDIR\vornak-gui.exe" "" \
                 "$INSTDIR\vornak.ico" 0 SW_SHOWNORMAL "" "Druckverluste in Rohr- und Kanalnetzen"

  ; .dp files open with the program
  WriteRegStr HKLM "Software\Classes\.dp" "" "${KLASSE}"
  WriteRegStr HKLM "Software\Classes\.dp" "Content Type" "application/x-vornak-projekt"
  WriteRegStr HKLM "Software\Classes\${KLASSE}" "" "Vornak-Projekt"
  WriteRegStr HKLM "Software\Classes\${KLASSE}\DefaultIcon" "" "$INSTDIR\vornak.ico,0"
  WriteRegStr HKLM "Software\Classes\${KLASSE}\shell\open\command" "" \
              '"$INSTDIR\vornak-gui.exe" "%1"'
  WriteRegStr HKLM "Software\Classes\Applications\vornak-gui.exe\shell\open\command" "" \
              '"$INSTDIR\vornak-gui.exe" "%1"'
  WriteRegStr HKLM "Software\Classes\Applications\vornak-gui.exe" "FriendlyAppName" "${PROGRAMM}"
  ; tells the Explorer that a file type changed
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  ; "Apps and features"
  WriteRegStr HKLM "${DEINSTALL_SCHLUESSEL}" "DisplayName" "${PROGRAMM}"
  WriteRegStr HKLM "${DEINSTALL_SCHLUESSEL}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${DEINSTALL_SCHLUESSEL}" "Publisher" "${PROGRAMM}"
  WriteRegStr HKLM "${DEINSTALL_SCHLUESSEL}" "DisplayIcon" "$INSTDIR\vornak.ico"
  WriteRegStr HKLM "${DEINSTALL_SCHLUESSEL}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${DEINSTALL_SCHLUESSEL}" "UninstallString" '"$INSTDIR\${DEINSTALLER}"'
  WriteRegStr HKLM "${DEINSTALL_SCHLUESSEL}" "QuietUninstallString" '"$INSTDIR\${DEINSTALLER}" /S'
  WriteRegDWORD HKLM "${DEINSTALL_SCHLUESSEL}" "NoModify" 1
  WriteRegDWORD HKLM "${DEINSTALL_SCHLUESSEL}" "NoRepair" 1
  SectionGetSize ${SecProgramm} $0
  WriteRegDWORD HKLM "${DEINSTALL_SCHLUESSEL}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  ; Exactly the installed files: whatever else lies in the folder (a user's
  ; projects) stays, and with it the folder.
  !include "${DATEIEN}"
  Delete "$INSTDIR\${DEINSTALLER}"
  ; settings saved by an administrator into the program folder and the probe
  ; file of the writability check
  Delete "$INSTDIR\Userp.txt"
  Delete "$INSTDIR\.vornak-probe*"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\${PROGRAMM}.lnk"

  ; the file type only while it is still ours
  ReadRegStr $0 HKLM "Software\Classes\.dp" ""
  ${If} $0 == "${KLASSE}"
    DeleteRegKey HKLM "Software\Classes\.dp"
  ${EndIf}
  DeleteRegKey HKLM "Software\Classes\${KLASSE}"
  DeleteRegKey HKLM "Software\Classes\Applications\vornak-gui.exe"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  DeleteRegKey HKLM "${DEINSTALL_SCHLUESSEL}"
SectionEnd

; The installer of Valtriq for a store's machine: Valtriq.dll and the tools go into the folder
; of the host's executable, which the installer asks for (or /D=... on a silent install, /S).
; The example dbconfig.ini and config_columns.ini are put there only where the folder has
; none. The uninstaller removes what the installer put there and nothing else: an example
; settings file only while it is as installed (the store's own edits stay), the folder never.
;
;   makensis -DBITS=64 -DPROGRAMS=<folder with Valtriq.dll and the tools>
;            -DEXAMPLES=packaging/windows -DOUTFILE=Valtriq-win64-setup.exe Valtriq.nsi

Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include MUI2.nsh
!include LogicLib.nsh

!define PRODUCT "Valtriq"
!define UNINSTALLER "Desinstalar-Valtriq.exe"
!define RECORD "Valtriq-instalado.ini"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Valtriq-win${BITS}"

Name "${PRODUCT} (${BITS} bits)"
OutFile "${OUTFILE}"
InstallDir "C:\QZV"
ShowInstDetails show
ShowUninstDetails show

!define MUI_DIRECTORYPAGE_TEXT_TOP "Escolha a pasta do executável do QZV. O Valtriq.dll e as ferramentas são instalados ao lado dele; dbconfig.ini e config_columns.ini de exemplo só são gravados se a pasta não os tiver."
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "Pasta do QZV"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "PortugueseBR"

; An example settings file, written only where the folder has none; its time is recorded, so
; that the uninstaller can tell it from one the store has edited since.
!macro Example NAME
  ${IfNot} ${FileExists} "$INSTDIR\${NAME}"
    File "${EXAMPLES}\${NAME}"
    GetFileTime "$INSTDIR\${NAME}" $0 $1
    WriteINIStr "$INSTDIR\${RECORD}" "${NAME}" "time" "$0 $1"
  ${EndIf}
!macroend

Section "Valtriq"
  SetOutPath "$INSTDIR"
  SetOverwrite on
  File "${PROGRAMS}\Valtriq.dll"
  File "${PROGRAMS}\valtriq-calc.exe"
  File "${PROGRAMS}\valtriq-batch.exe"
  File "${PROGRAMS}\LEIA-ME.txt"
  !insertmacro Example "dbconfig.ini"
  !insertmacro Example "config_columns.ini"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} (${BITS} bits) em $INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; An example the installer wrote, removed while its time is the recorded one.
!macro RemoveExample NAME
  ReadINIStr $2 "$INSTDIR\${RECORD}" "${NAME}" "time"
  ${If} $2 != ""
  ${AndIf} ${FileExists} "$INSTDIR\${NAME}"
    GetFileTime "$INSTDIR\${NAME}" $0 $1
    ${If} "$0 $1" == $2
      Delete "$INSTDIR\${NAME}"
    ${Else}
      DetailPrint "${NAME} foi alterado desde a instalação e fica na pasta."
    ${EndIf}
  ${EndIf}
!macroend

Section "Uninstall"
  Delete "$INSTDIR\Valtriq.dll"
  Delete "$INSTDIR\valtriq-calc.exe"
  Delete "$INSTDIR\valtriq-batch.exe"
  Delete "$INSTDIR\LEIA-ME.txt"
  !insertmacro RemoveExample "dbconfig.ini"
  !insertmacro RemoveExample "config_columns.ini"
  Delete "$INSTDIR\${RECORD}"
  Delete "$INSTDIR\${UNINSTALLER}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

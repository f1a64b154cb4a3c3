; SPDX-FileCopyrightText: 2026 The Ferrowid developers
; SPDX-License-Identifier: GPL-3.0-or-later
; The Ferrowid installer for 64-bit Windows: the program in Program Files, a Start-menu entry for
; every user, an entry in the list of installed programs, and an uninstaller.
; makensis is given VERSION, CONTENTS (the folder with ferrowid.exe, LICENSE.txt and licences\),
; ICON and OUTFILE.
; A 64-bit installer, like the program it installs: it runs where the program runs.
Target amd64-unicode
!include "MUI2.nsh"

Name "Ferrowid"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Ferrowid"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1045 "ProductName" "Ferrowid"
VIAddVersionKey /LANG=1045 "FileDescription" "Instalator programu Ferrowid"
VIAddVersionKey /LANG=1045 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "LegalCopyright" "Copyright (C) 2026 The Ferrowid developers. GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Ferrowid"

; The GPL asks for no acceptance to install or run the program: the page informs, and goes on
; with "Next" rather than "I agree".
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Ferrowid jest wolnym oprogramowaniem. Licencji nie trzeba akceptować, aby go zainstalować i używać; określa ona warunki jego rozpowszechniania i zmieniania."
!insertmacro MUI_PAGE_LICENSE "${CONTENTS}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

Function .onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Section
    SetOutPath "$INSTDIR"
    File "${CONTENTS}\ferrowid.exe"
    File "${CONTENTS}\LICENSE.txt"
    ; Named one by one: a wildcard would follow the order of the folder on disk.
    SetOutPath "$INSTDIR\licences"
    File "${CONTENTS}\licences\README.txt"
    File "${CONTENTS}\licences\GPL-2.0.txt"
    File "${CONTENTS}\licences\LGPL-3.0.txt"
    File "${CONTENTS}\licences\OFL-1.1.txt"
    File "${CONTENTS}\licences\Qt.txt"
    File "${CONTENTS}\licences\libjpeg-turbo.txt"
    File "${CONTENTS}\licences\MinGW-w64.txt"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Ferrowid.lnk" "$INSTDIR\ferrowid.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Ferrowid"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ferrowid.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\Ferrowid.lnk"
    Delete "$INSTDIR\ferrowid.exe"
    Delete "$INSTDIR\LICENSE.txt"
    RMDir /r "$INSTDIR\licences"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

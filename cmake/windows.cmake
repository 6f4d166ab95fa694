# The Windows program with its windows: the Qt DLLs and plugins it needs, the
# runtime DLLs of the compiler that Qt's DLLs use, Qt's German texts and the
# free fonts the windows and the report are laid out with go beside the
# executables, in the build's bin/ (so that the programs and tests run there
# under Wine) and in the installed program folder (the installer's content).
#
#   bin/                     vornak.exe, vornak-gui.exe, Qt6*.dll, lib*.dll,
#                            the tables, help texts and manual pages
#   bin/platforms/           qwindows.dll; qoffscreen.dll for the batch
#                            drawings and the tests
#   bin/styles/              qwindowsvistastyle.dll
#   bin/translations/        qtbase_de.qm
#   bin/fonts/               Liberation, Carlito, DejaVu (registered at start)
#   bin/lizenzen/            the licences of Qt, the runtime and the fonts

find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)
if(VORNAK_TESTS)
  find_package(Qt6 REQUIRED COMPONENTS Test)
endif()

set(VORNAK_WIN_QT_DLLS $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui>
                       $<TARGET_FILE:Qt6::Widgets> $<TARGET_FILE:Qt6::PrintSupport>)
set(VORNAK_WIN_PLATTFORMEN $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
                           $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin>)
set(VORNAK_WIN_STILE $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>)

# The compiler's runtime DLLs.
set(VORNAK_WIN_LAUFZEIT)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE pfad OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(pfad "${pfad}" REALPATH)
  if(NOT EXISTS "${pfad}" OR IS_DIRECTORY "${pfad}")
    message(FATAL_ERROR "${dll} of the compiler ${CMAKE_CXX_COMPILER} not found")
  endif()
  list(APPEND VORNAK_WIN_LAUFZEIT ${pfad})
endforeach()

# Files of the build machine (Debian packages), not of the Windows target.
function(vornak_host_datei var name)
  find_file(${var} ${name} PATHS ${ARGN} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT ${var})
    message(FATAL_ERROR "${name} not found in ${ARGN} (scripts/deps.sh installs it)")
  endif()
endfunction()

vornak_host_datei(VORNAK_WIN_QTBASE_DE qtbase_de.qm /usr/share/qt6/translations)

set(VORNAK_WIN_SCHRIFTEN)
foreach(name LiberationSans-Regular LiberationSans-Bold LiberationSans-Italic
             LiberationSans-BoldItalic LiberationMono-Regular LiberationMono-Bold
             LiberationMono-Italic LiberationMono-BoldItalic LiberationSerif-Regular
             LiberationSerif-Bold LiberationSerif-Italic LiberationSerif-BoldItalic
             Carlito-Regular Carlito-Bold Carlito-Italic Carlito-BoldItalic
             DejaVuSans DejaVuSans-Bold DejaVuSans-Oblique DejaVuSans-BoldOblique
             DejaVuSansMono DejaVuSansMono-Bold DejaVuSansMono-Oblique
             DejaVuSansMono-BoldOblique)
  vornak_host_datei(VORNAK_SCHRIFT_${name} ${name}.ttf /usr/share/fonts/truetype/liberation
                    /usr/share/fonts/truetype/crosextra /usr/share/fonts/truetype/dejavu)
  list(APPEND VORNAK_WIN_SCHRIFTEN ${VORNAK_SCHRIFT_${name}})
endforeach()

# The licences, renamed after what they cover.
set(VORNAK_WIN_LIZENZEN)
foreach(paar "qt6-base-dev/copyright:Qt.txt" "fonts-liberation/copyright:Liberation.txt"
             "fonts-crosextra-carlito/copyright:Carlito.txt"
             "fonts-dejavu-core/copyright:DejaVu.txt"
             "gcc-mingw-w64-base/copyright:MinGW-Laufzeit.txt")
  string(REPLACE ":" ";" paar "${paar}")
  list(GET paar 0 quelle)
  list(GET paar 1 ziel)
  if(EXISTS /usr/share/doc/${quelle})
    configure_file(/usr/share/doc/${quelle} ${CMAKE_BINARY_DIR}/lizenzen/${ziel} COPYONLY)
    list(APPEND VORNAK_WIN_LIZENZEN ${CMAKE_BINARY_DIR}/lizenzen/${ziel})
  endif()
endforeach()
foreach(name GPL-2 GPL-3 LGPL-3)
  if(EXISTS /usr/share/common-licenses/${name})
    configure_file(/usr/share/common-licenses/${name} ${CMAKE_BINARY_DIR}/lizenzen/${name}.txt
                   COPYONLY)
    list(APPEND VORNAK_WIN_LIZENZEN ${CMAKE_BINARY_DIR}/lizenzen/${name}.txt)
  endif()
endforeach()

set(VORNAK_WIN_DLLS ${VORNAK_WIN_QT_DLLS} ${VORNAK_WIN_LAUFZEIT})
if(VORNAK_TESTS)
  list(APPEND VORNAK_WIN_DLLS $<TARGET_FILE:Qt6::Test>) # the GUI tests only
endif()

add_custom_target(vornak_windows_ordner ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VORNAK_BIN_DIR}/platforms ${VORNAK_BIN_DIR}/styles
          ${VORNAK_BIN_DIR}/translations ${VORNAK_BIN_DIR}/fonts ${VORNAK_BIN_DIR}/lizenzen
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VORNAK_WIN_DLLS} ${VORNAK_BIN_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VORNAK_WIN_PLATTFORMEN} ${VORNAK_BIN_DIR}/platforms
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VORNAK_WIN_STILE} ${VORNAK_BIN_DIR}/styles
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VORNAK_WIN_QTBASE_DE} ${VORNAK_BIN_DIR}/translations
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VORNAK_WIN_SCHRIFTEN} ${VORNAK_BIN_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VORNAK_WIN_LIZENZEN} ${VORNAK_BIN_DIR}/lizenzen
  COMMENT "Qt, runtime, translation and fonts beside the Windows program"
  VERBATIM)
add_dependencies(vornak-gui vornak_windows_ordner)

install(FILES ${VORNAK_WIN_QT_DLLS} ${VORNAK_WIN_LAUFZEIT} DESTINATION ${VORNAK_PROGRAMM_ORDNER})
install(FILES ${VORNAK_WIN_PLATTFORMEN} DESTINATION ${VORNAK_PROGRAMM_ORDNER}/platforms)
install(FILES ${VORNAK_WIN_STILE} DESTINATION ${VORNAK_PROGRAMM_ORDNER}/styles)
install(FILES ${VORNAK_WIN_QTBASE_DE} DESTINATION ${VORNAK_PROGRAMM_ORDNER}/translations)
install(FILES ${VORNAK_WIN_SCHRIFTEN} DESTINATION ${VORNAK_PROGRAMM_ORDNER}/fonts)
install(FILES ${VORNAK_WIN_LIZENZEN} DESTINATION ${VORNAK_PROGRAMM_ORDNER}/lizenzen)
install(FILES ${PROJECT_SOURCE_DIR}/paket/vornak.ico DESTINATION ${VORNAK_PROGRAMM_ORDNER})

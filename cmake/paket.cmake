# Installation and the Debian package.
#
# Layout below the prefix (/usr in the package):
#   lib/vornak/                 the program folder: vornak, vornak-gui, the
#                               tables, settings, help texts, example valves
#                               and the manual pages, as in the build's bin/
#   bin/vornak                  a link to lib/vornak/vornak (the program finds
#                               its folder through /proc/self/exe)
#   share/vornak/examples/      the sample projects
#   share/applications/, share/icons/hicolor/scalable/apps/, share/mime/packages/
#                               desktop entry, icon and the type of .dp files
#
#   cmake --build build && (cd build && cpack -G DEB)

set(VORNAK_PAKET_DIR ${PROJECT_SOURCE_DIR}/paket)

# The manual pages drawn by the build (none without the windows).
install(DIRECTORY ${VORNAK_BIN_DIR}/ DESTINATION ${VORNAK_PROGRAMM_ORDNER}
        FILES_MATCHING PATTERN "4_Handbuch*.bmp")
if(WIN32)
  # Windows: the sample projects in the program folder.
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${VORNAK_PROGRAMM_ORDNER}/examples
          FILES_MATCHING PATTERN "*.dp")
else()
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION share/vornak/examples
          FILES_MATCHING PATTERN "*.dp")
endif()

if(UNIX AND NOT APPLE)
  # bin/vornak as a relative link, so the package can be unpacked anywhere.
  file(RELATIVE_PATH VORNAK_LINK_ZIEL /bin /${VORNAK_PROGRAMM_ORDNER}/vornak)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/paket)
  file(CREATE_LINK ${VORNAK_LINK_ZIEL} ${CMAKE_BINARY_DIR}/paket/vornak SYMBOLIC)
  install(FILES ${CMAKE_BINARY_DIR}/paket/vornak DESTINATION bin)

  install(FILES ${VORNAK_PAKET_DIR}/vornak.desktop DESTINATION share/applications)
  install(FILES ${VORNAK_PAKET_DIR}/vornak.svg DESTINATION share/icons/hicolor/scalable/apps)
  install(FILES ${VORNAK_PAKET_DIR}/vornak.xml DESTINATION share/mime/packages)
endif()

set(CPACK_PACKAGE_NAME vornak)
set(CPACK_PACKAGE_VENDOR Vornak)
set(CPACK_PACKAGE_CONTACT "Vornak <vornak@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Druckverluste in Rohr- und Kanalnetzen")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Computes pressure losses in pipe and duct networks for liquids and gases:
strands of sections, reference strands and flow balance, control valves
sized with their preset steps, a printed report and a network diagram.
The user interface is German.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # vornak_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries from the executables (Qt 6, the C++ runtime); the fonts the
# windows and the report are laid out with; Qt's German texts for its dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-crosextra-carlito, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
if(NOT CPACK_GENERATOR)
  set(CPACK_GENERATOR DEB)
endif()
include(CPack)

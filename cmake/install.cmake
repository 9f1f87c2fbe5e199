# Installation and the Debian package: the two programs in bin/, each program's data files
# in share/engrenages/<program>/ (their geo.don and pui.don differ in one value, and so do
# their help texts), the manual pages in share/man/man1/ and the package's notices in
# share/doc/engrenages/.
include(GNUInstallDirs)
set(DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/engrenages)

# A program finds its installed data from its own folder, so an installed tree still works
# once moved, and a package unpacked under any prefix does too.
file(RELATIVE_PATH DATA_FROM_PROGRAMS ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_PREFIX}/${DATA_INSTALL_DIR})
set_property(SOURCE ${CMAKE_SOURCE_DIR}/platform/installed_data.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS "DATA_FOLDER_FROM_PROGRAMS=\"${DATA_FROM_PROGRAMS}\"")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/platform/program_version.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS "PROGRAM_VERSION=\"${PROJECT_VERSION}\"")

# Manual pages and the changelog are installed compressed, without a time stamp, as Debian
# wants them.
set(COMPRESSED_DOCS)
foreach(source man/telimor.1 man/kovaren.1 packaging/changelog)
  get_filename_component(name ${source} NAME)
  set(compressed ${CMAKE_BINARY_DIR}/docs/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/docs
    COMMAND sh -c "gzip -9n -c '${CMAKE_SOURCE_DIR}/${source}' > '${compressed}'"
    DEPENDS ${CMAKE_SOURCE_DIR}/${source}
    VERBATIM)
  list(APPEND COMPRESSED_DOCS ${compressed})
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${COMPRESSED_DOCS})

install(TARGETS telimor kovaren RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(program telimor kovaren)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/${program}/
    DESTINATION ${DATA_INSTALL_DIR}/${program})
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/docs/telimor.1.gz ${CMAKE_BINARY_DIR}/docs/kovaren.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/docs/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: ./package.sh, or cpack -G DEB in a configured build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME engrenages)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Équipe Telimor-Kovaren <engrenages@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs need (ncursesw, libpng, libsixel and the C++ run time), read
# from the binaries by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The summary line, then paragraphs in English and in French; CPack indents them.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[design of cylindrical gear pairs (text mode, in French)
Two interactive programs for an 80 x 25 terminal, with screens and data in
French. telimor analyses one external involute gear pair, spur or helical:
working geometry, contact ratios, sliding, interference and a simplified
ISO 6336 load capacity rating (pitting and tooth-root bending). kovaren
searches for a good pair with a genetic algorithm scored by the same
calculation, and draws the convergence of its runs.

Conception d'engrenages cylindriques. telimor analyse un engrenage
extérieur à développante de cercle, à denture droite ou hélicoïdale :
géométrie de fonctionnement, rapports de conduite, glissements,
interférences et capacité de charge (pression superficielle et rupture en
pied de dent). kovaren cherche un bon engrenage par un algorithme
génétique évalué par le même calcul et trace la convergence de ses
générations.]=])
include(CPack)

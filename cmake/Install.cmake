# Install rules. `cmake --install build --prefix P` lays out:
#   P/lib/vindel/     the program folder as the build lays out build/Vindel/
#                     (programs, HTML/, Res/, help/, icons/, ekvilo.lgf)
#   P/bin/            vindel and lynkar, links into the program folder; the
#                     programs find their folder from the resolved executable
#   P/share/          desktop entries, hicolor icons, AppStream metadata,
#                     manual pages, copyright and change log
# Every rule belongs to the component "vindel"; the Debian package
# (cmake/Package.cmake) is made from the same rules.
include(GNUInstallDirs)
set(VINDEL_INSTALL_PROGRAM_DIR "lib/vindel" CACHE STRING
    "Installed program folder, relative to the prefix")
set(VINDEL_DOCS_URL "https://ekvilo.invalid/vindel/docs" CACHE STRING
    "Web address of the published docs/ folder, for the AppStream screenshots")
set(VINDEL_PACKAGE_MAINTAINER "Ekvilo Software <vindel@ekvilo.invalid>" CACHE STRING
    "Contact named in the Debian package and its copyright file")
if(VINDEL_SKIP_RESOURCES)
  return()
endif()

set(_src ${CMAKE_SOURCE_DIR}/resources/install)
set(_out ${CMAKE_BINARY_DIR}/installed)
file(MAKE_DIRECTORY ${_out}/bin)

# The program folder.
set(_programs vindel)
if(TARGET lynkar)
  list(APPEND _programs lynkar)
endif()
install(TARGETS ${_programs} RUNTIME DESTINATION ${VINDEL_INSTALL_PROGRAM_DIR} COMPONENT vindel)
install(DIRECTORY ${VINDEL_PROGRAM_DIR}/HTML ${VINDEL_PROGRAM_DIR}/Res ${VINDEL_PROGRAM_DIR}/help
                  ${VINDEL_PROGRAM_DIR}/icons
        DESTINATION ${VINDEL_INSTALL_PROGRAM_DIR} COMPONENT vindel)
install(FILES ${VINDEL_PROGRAM_DIR}/ekvilo.lgf DESTINATION ${VINDEL_INSTALL_PROGRAM_DIR}
        COMPONENT vindel)

# bin/: relative links, so that the tree can be moved or staged.
foreach(_program ${_programs})
  if(IS_ABSOLUTE "${VINDEL_INSTALL_PROGRAM_DIR}")
    set(_target "${VINDEL_INSTALL_PROGRAM_DIR}/${_program}")
  else()
    file(RELATIVE_PATH _target /prefix/${CMAKE_INSTALL_BINDIR}
         /prefix/${VINDEL_INSTALL_PROGRAM_DIR}/${_program})
  endif()
  file(REMOVE ${_out}/bin/${_program})
  file(CREATE_LINK ${_target} ${_out}/bin/${_program} SYMBOLIC)
  install(FILES ${_out}/bin/${_program} DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT vindel)
endforeach()

# Icons for the desktop, from the same drawings as the program folder's.
install(DIRECTORY ${VINDEL_PROGRAM_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        COMPONENT vindel)

# Desktop entries name the installed programs, whose path is known only when
# installing (cmake --install --prefix).
install(CODE "
  set(VINDEL_ENTRY_SOURCES \"${_src}/no.ekvilo.Vindel.desktop.in;${_src}/no.ekvilo.Lynkar.desktop.in\")
  set(VINDEL_ENTRY_WORK \"${_out}/applications\")
  set(VINDEL_INSTALL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(VINDEL_INSTALL_APPDIR \"${CMAKE_INSTALL_DATADIR}/applications\")
  include(\"${CMAKE_CURRENT_LIST_DIR}/InstallDesktopEntries.cmake\")
" COMPONENT vindel)

# AppStream metadata, copyright and change log.
configure_file(${_src}/no.ekvilo.Vindel.metainfo.xml.in ${_out}/no.ekvilo.Vindel.metainfo.xml
               @ONLY)
install(FILES ${_out}/no.ekvilo.Vindel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        COMPONENT vindel)
configure_file(${_src}/copyright.in ${_out}/doc/copyright @ONLY)
configure_file(${_src}/changelog.in ${_out}/doc/changelog @ONLY)

# Manual pages and the change log go compressed, without a name or time
# stamp in the gzip header so that the same sources give the same bytes.
find_program(GZIP gzip REQUIRED)
set(_compressed)
foreach(source ${_src}/vindel.1 ${_src}/lynkar.1 ${_out}/doc/changelog)
  get_filename_component(_name ${source} NAME)
  set(_gz ${_out}/gz/${_name}.gz)
  add_custom_command(
    OUTPUT ${_gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_out}/gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${_out}/gz/${_name}
    COMMAND ${GZIP} -9nf ${_out}/gz/${_name}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND _compressed ${_gz})
endforeach()
add_custom_target(installed_files ALL DEPENDS ${_compressed})
install(FILES ${_out}/gz/vindel.1.gz ${_out}/gz/lynkar.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT vindel)
install(FILES ${_out}/doc/copyright ${_out}/gz/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vindel COMPONENT vindel)

# The installed tree checked end to end: layout, validators, a start as
# another user from a read-only folder, and removal by the manifest.
add_test(NAME install COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-install ${CMAKE_BINARY_DIR})
set_tests_properties(install PROPERTIES LABELS install)

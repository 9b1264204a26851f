# Runs at install time (from cmake_install.cmake): writes the desktop entries
# with the installed programs' path and installs them. Set by the caller:
#   VINDEL_ENTRY_SOURCES   the entries' templates (*.desktop.in)
#   VINDEL_ENTRY_WORK      a build folder for the written entries
#   VINDEL_INSTALL_BINDIR  where bin/ goes, relative to the prefix or absolute
#   VINDEL_INSTALL_APPDIR  where the entries go, relative to the prefix
# Programs in a folder that is always on PATH are named alone, as desktops
# expect; anywhere else (~/.local/bin, /opt/...) by their absolute path.
include(${CMAKE_CURRENT_LIST_DIR}/DesktopExec.cmake)

set(vindel_bindir "${VINDEL_INSTALL_BINDIR}")
if(NOT IS_ABSOLUTE "${vindel_bindir}")
  set(vindel_bindir "${CMAKE_INSTALL_PREFIX}/${vindel_bindir}")
endif()
cmake_path(SET vindel_bindir NORMALIZE "${vindel_bindir}")
string(REGEX REPLACE "(.)/$" "\\1" vindel_bindir "${vindel_bindir}")

foreach(vindel_program vindel lynkar)
  string(TOUPPER ${vindel_program} vindel_key)
  if(vindel_bindir STREQUAL "/usr/bin" OR vindel_bindir STREQUAL "/usr/local/bin")
    set(${vindel_key}_EXEC ${vindel_program})
  else()
    vindel_exec_quote("${vindel_bindir}/${vindel_program}" ${vindel_key}_EXEC)
  endif()
endforeach()

foreach(vindel_source ${VINDEL_ENTRY_SOURCES})
  get_filename_component(vindel_name "${vindel_source}" NAME_WLE)
  file(READ "${vindel_source}" vindel_text)
  string(CONFIGURE "${vindel_text}" vindel_text @ONLY)
  file(WRITE "${VINDEL_ENTRY_WORK}/${vindel_name}" "${vindel_text}")
  file(INSTALL "${VINDEL_ENTRY_WORK}/${vindel_name}"
       DESTINATION "${CMAKE_INSTALL_PREFIX}/${VINDEL_INSTALL_APPDIR}"
       PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()

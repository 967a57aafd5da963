# Cross-checks the desktop entry and the metainfo against each other and
# against the build: the validators judge each file alone and cannot see a
# launcher that starts the wrong binary or a release list that lags behind
# the version being built.
#
#   cmake -DAPP_ID=... -DVERSION=... -DDESKTOP_ENTRY=... -DMETAINFO=...
#         -DEXECUTABLE=... -DCHANGELOG=debian/changelog -P check_metadata.cmake

set(failures 0)
macro(expect what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(SEND_ERROR "${what}: found '${actual}', expected '${expected}'")
    math(EXPR failures "${failures} + 1")
  endif()
endmacro()

# Desktop entry: keys of the [Desktop Entry] group, untranslated.
file(STRINGS ${DESKTOP_ENTRY} lines ENCODING UTF-8)
set(group "")
foreach(line IN LISTS lines)
  if(line MATCHES "^\\[(.*)\\]$")
    set(group "${CMAKE_MATCH_1}")
  elseif(group STREQUAL "Desktop Entry" AND line MATCHES "^([A-Za-z0-9-]+)=(.*)$")
    set(entry_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  endif()
endforeach()

get_filename_component(desktop_name ${DESKTOP_ENTRY} NAME)
expect("desktop entry file name" "${desktop_name}" "${APP_ID}.desktop")
expect("desktop entry Icon" "${entry_Icon}" "${APP_ID}")
# Exec: the first word, without field codes or a path.
string(REGEX REPLACE " .*" "" exec_program "${entry_Exec}")
expect("desktop entry Exec" "${exec_program}" "${EXECUTABLE}")
expect("desktop entry Name" "${entry_Name}" "TALVEN 5")

# Metainfo.
file(READ ${METAINFO} xml)
get_filename_component(metainfo_name ${METAINFO} NAME)
expect("metainfo file name" "${metainfo_name}" "${APP_ID}.metainfo.xml")

string(REGEX MATCH "<id>([^<]*)</id>" _ "${xml}")
expect("metainfo id" "${CMAKE_MATCH_1}" "${APP_ID}")

string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]*)</launchable>" _ "${xml}")
expect("metainfo launchable" "${CMAKE_MATCH_1}" "${desktop_name}")

string(REGEX MATCH "<binary>([^<]*)</binary>" _ "${xml}")
expect("metainfo provided binary" "${CMAKE_MATCH_1}" "${EXECUTABLE}")

# Releases are listed newest first; the newest must be the one being built.
string(REGEX MATCH "<release [^>]*version=\"([^\"]*)\"" _ "${xml}")
expect("metainfo newest release" "${CMAKE_MATCH_1}" "${VERSION}")

# The Debian package takes its version from its change log, whose newest
# entry comes first; a native package's version is the project's.
file(STRINGS ${CHANGELOG} changelog_top LIMIT_COUNT 1 ENCODING UTF-8)
string(REGEX MATCH "^talven5 \\(([^)]*)\\)" _ "${changelog_top}")
expect("debian/changelog newest version" "${CMAKE_MATCH_1}" "${VERSION}")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} mismatch(es) between the desktop files and the build")
endif()
message(STATUS "Desktop entry and metainfo agree with each other and with version ${VERSION}")

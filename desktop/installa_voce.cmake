# Writes the applications-menu entry with the full path of the installed
# executable in its Exec key, and installs it in share/applications.
# Run at install time with MODELLO_VOCE, the template.
cmake_policy(VERSION 3.22)
set(eseguibile "${CMAKE_INSTALL_PREFIX}/bin/velistra_tc_rtd")
set(controlli "")
foreach(codice RANGE 1 31)
  string(ASCII ${codice} carattere)
  string(APPEND controlli "${carattere}")
endforeach()
string(ASCII 127 carattere)
string(APPEND controlli "${carattere}")
if(eseguibile MATCHES "[${controlli}]")
  message(FATAL_ERROR "the install prefix holds a control character: ${CMAKE_INSTALL_PREFIX}")
endif()

# Exec: an argument with a reserved character is written in double quotes,
# with " ` $ and \ escaped by a backslash inside them; % is doubled; the key's
# value then doubles every backslash, as every string value does.
set(argomento "${eseguibile}")
if(NOT argomento MATCHES "^[A-Za-z0-9/._+-]+$")
  string(REPLACE "\\" "\\\\" argomento "${argomento}")
  string(REPLACE "\"" "\\\"" argomento "${argomento}")
  string(REPLACE "`" "\\`" argomento "${argomento}")
  string(REPLACE "$" "\\$" argomento "${argomento}")
  set(argomento "\"${argomento}\"")
endif()
string(REPLACE "%" "%%" argomento "${argomento}")
string(REPLACE "\\" "\\\\" VOCE_EXEC "${argomento}")

file(READ "${MODELLO_VOCE}" voce)
string(CONFIGURE "${voce}" voce @ONLY)
set(destinazione "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/velistra_tc_rtd.desktop")
message(STATUS "Installing: ${destinazione}")
file(WRITE "${destinazione}" "${voce}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${destinazione}")

# ./run.sh without a graphical session stops before building or starting,
# with a message that says a graphical session is needed.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          bash "${RUN}"
  RESULT_VARIABLE esito
  OUTPUT_VARIABLE uscita
  ERROR_VARIABLE errore)
if(esito EQUAL 0)
  message(FATAL_ERROR "run.sh without a graphical session ended well: ${uscita}${errore}")
endif()
string(FIND "${errore}" "needs a graphical session" posizione)
if(posizione EQUAL -1)
  message(FATAL_ERROR "run.sh does not say that a graphical session is needed: ${uscita}${errore}")
endif()
if(NOT uscita STREQUAL "")
  message(FATAL_ERROR "run.sh went on after its message: ${uscita}")
endif()

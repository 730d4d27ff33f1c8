# The generator turns a small manual into a PDF, and fails on one whose
# picture cannot be read, writing no PDF.
file(REMOVE_RECURSE "${CARTELLA}")
file(MAKE_DIRECTORY "${CARTELLA}")

file(WRITE "${CARTELLA}/buono.md"
  "# Prova\n\nTesto di prova.\n\n## Tabella\n\n| Chiave | Valore |\n|---|---|\n| R0 | 100 |\n")
execute_process(COMMAND "${GENERATORE}" "${CARTELLA}/buono.md" "${CARTELLA}/buono.pdf"
                RESULT_VARIABLE esito)
if(NOT esito EQUAL 0 OR NOT EXISTS "${CARTELLA}/buono.pdf")
  message(FATAL_ERROR "the generator failed on a sound manual")
endif()
execute_process(COMMAND "${PDFTOTEXT}" -enc UTF-8 "${CARTELLA}/buono.pdf" -
                OUTPUT_VARIABLE testo)
foreach(atteso "Prova" "Testo di prova." "Tabella" "Chiave" "R0" "100" "Pagina 1 di ")
  string(FIND "${testo}" "${atteso}" posizione)
  if(posizione EQUAL -1)
    message(FATAL_ERROR "'${atteso}' missing from the PDF of a sound manual")
  endif()
endforeach()

file(WRITE "${CARTELLA}/rotto.md" "# Prova\n\n![Faccia](immagini/manca.png)\n")
execute_process(COMMAND "${GENERATORE}" "${CARTELLA}/rotto.md" "${CARTELLA}/rotto.pdf"
                RESULT_VARIABLE esito ERROR_VARIABLE errore)
if(esito EQUAL 0)
  message(FATAL_ERROR "the generator accepted a manual whose picture is missing")
endif()
if(EXISTS "${CARTELLA}/rotto.pdf")
  message(FATAL_ERROR "the generator left a PDF behind for a manual it refused")
endif()
string(FIND "${errore}" "immagini/manca.png" posizione)
if(posizione EQUAL -1)
  message(FATAL_ERROR "the refusal does not name the missing picture: ${errore}")
endif()

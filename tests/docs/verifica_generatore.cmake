# The generator turns a small manual into a PDF, keeps a code block together
# and single-spaced, and fails on a manual whose picture cannot be read,
# writing no PDF.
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

# A code block of thirty lines after enough text that it would start near the
# foot of the first page: its lines stand one under the other, on one page,
# with the paragraph that introduces it.
set(manuale "# Prova\n\n")
foreach(numero RANGE 1 14)
  string(APPEND manuale "Paragrafo di riempimento numero ${numero}, con un testo abbastanza lungo "
                        "da occupare una riga intera della pagina e una parte della seconda.\n\n")
endforeach()
string(APPEND manuale "Esempio:\n\n```\n")
foreach(numero RANGE 10 39)
  string(APPEND manuale "Riga${numero}=valore\n")
endforeach()
string(APPEND manuale "```\n\nFine.\n")
file(WRITE "${CARTELLA}/codice.md" "${manuale}")
execute_process(COMMAND "${GENERATORE}" "${CARTELLA}/codice.md" "${CARTELLA}/codice.pdf"
                RESULT_VARIABLE esito)
if(NOT esito EQUAL 0)
  message(FATAL_ERROR "the generator failed on a manual with a code block")
endif()
execute_process(COMMAND "${PDFTOTEXT}" -layout -enc UTF-8 "${CARTELLA}/codice.pdf" -
                OUTPUT_VARIABLE testo)
string(FIND "${testo}" "Esempio:" inizio)
string(FIND "${testo}" "Riga10=valore" prima)
string(FIND "${testo}" "Riga39=valore" ultima)
if(inizio EQUAL -1 OR prima EQUAL -1 OR ultima EQUAL -1)
  message(FATAL_ERROR "the code block is missing from the PDF: ${testo}")
endif()
math(EXPR lunghezza "${ultima} - ${prima}")
string(SUBSTRING "${testo}" ${prima} ${lunghezza} codice)
string(REGEX MATCHALL "\n" righe "${codice}")
list(LENGTH righe numero)
if(NOT numero EQUAL 29)
  message(FATAL_ERROR "the code block's 30 lines take ${numero} line ends: ${codice}")
endif()
math(EXPR lunghezza "${ultima} - ${inizio}")
string(SUBSTRING "${testo}" ${inizio} ${lunghezza} insieme)
string(ASCII 12 salto_pagina)
string(FIND "${insieme}" "${salto_pagina}" salto)
if(NOT salto EQUAL -1)
  message(FATAL_ERROR "the code block and its introduction are split over two pages")
endif()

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

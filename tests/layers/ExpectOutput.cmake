# Runs the layer check on a fixture and compares its whole output and exit code with what is expected.
# -DCHECK=program -DROOT=folder [-DHOOKS=folder] -DEXPECTED=file -DEXIT_CODE=n
set(args ${ROOT})
if(HOOKS)
  list(APPEND args --hooks ${HOOKS})
endif()
execute_process(COMMAND ${CHECK} ${args} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "layer check output differs.\n--- expected:\n${expected}--- got:\n${out}")
endif()
if(NOT rc EQUAL EXIT_CODE)
  message(FATAL_ERROR "layer check exited with ${rc}, expected ${EXIT_CODE}")
endif()

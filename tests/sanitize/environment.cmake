# Read by CTest before any test of a sanitizer build: the options every test program (and
# the programs the tests start) runs with, unless the caller has set them.
if(NOT DEFINED ENV{ASAN_OPTIONS})
  # GCC 12's leak check can misread the thread-local blocks of libraries loaded at run time
  # and crash at exit (seen in qzv-host started by a test: "Tracer caught signal 11"); it
  # then scans only the thread-local storage that is there from the start.
  set(ENV{ASAN_OPTIONS} "intercept_tls_get_addr=0")
endif()
if(NOT DEFINED ENV{LSAN_OPTIONS})
  set(ENV{LSAN_OPTIONS} "suppressions=${CMAKE_CURRENT_LIST_DIR}/leaks.supp:print_suppressions=0")
endif()
if(NOT DEFINED ENV{UBSAN_OPTIONS})
  set(ENV{UBSAN_OPTIONS} "print_stacktrace=1")
endif()

# Read by CTest before any test runs: every test of this run (and every program a test
# starts) keeps Firebird's machine-wide lock files in a folder of the run's own, so that a
# process killed while it held one of Firebird's mutexes can freeze only this run, not every
# embedded user and server on the machine. A folder FIREBIRD_LOCK names is the parent of the
# run's folders; otherwise they go under the system's temporary folder.
if(DEFINED ENV{FIREBIRD_LOCK} AND NOT "$ENV{FIREBIRD_LOCK}" STREQUAL "")
  set(valtriq_lock_parent "$ENV{FIREBIRD_LOCK}")
elseif(DEFINED ENV{TMPDIR} AND NOT "$ENV{TMPDIR}" STREQUAL "")
  set(valtriq_lock_parent "$ENV{TMPDIR}/valtriq-ctest-lock")
else()
  set(valtriq_lock_parent "/tmp/valtriq-ctest-lock")
endif()
# Folders of runs more than a day old are left-overs: lock files of processes long gone.
file(GLOB valtriq_old_runs LIST_DIRECTORIES true "${valtriq_lock_parent}/run-*")
string(TIMESTAMP valtriq_now "%s" UTC)
foreach(valtriq_run IN LISTS valtriq_old_runs)
  file(TIMESTAMP "${valtriq_run}" valtriq_made "%s" UTC)
  if(valtriq_made AND valtriq_now GREATER 0)
    math(EXPR valtriq_age "${valtriq_now} - ${valtriq_made}")
    if(valtriq_age GREATER 86400)
      file(REMOVE_RECURSE "${valtriq_run}")
    endif()
  endif()
endforeach()
string(RANDOM LENGTH 8 ALPHABET "abcdefghijklmnopqrstuvwxyz0123456789" valtriq_tag)
set(valtriq_lock "${valtriq_lock_parent}/run-${valtriq_now}-${valtriq_tag}")
file(MAKE_DIRECTORY "${valtriq_lock}")
set(ENV{FIREBIRD_LOCK} "${valtriq_lock}")

# Installs the package silently under Wine (/S /D=...) into a host folder that already has a
# dbconfig.ini of its own and a file of the store's, checks what is there, uninstalls it
# silently and checks again: the programs and the unchanged example gone, the store's files
# and folder kept.
#   cmake "-DEMULATOR=env;...;wine" -DINSTALLER=Valtriq-win64-setup.exe -DPREFIX=wineprefix
#         -DPROGRAMS=<folder of the packaged files> -P InstallerTest.cmake
cmake_minimum_required(VERSION 3.25)

set(windows_folder "C:\\LojaTeste\\QZV")
set(root ${PREFIX}/drive_c/LojaTeste)
set(folder ${root}/QZV)
file(REMOVE_RECURSE ${root})
file(MAKE_DIRECTORY ${folder})
set(store_config "[DB]\r\nSUPORTE=loja:C:\\Dados\\QZVSUPORTE.FDB\r\nVARENS=loja:C:\\Dados\\VARENS.FDB\r\n")
file(WRITE ${folder}/dbconfig.ini "${store_config}")
file(WRITE ${folder}/QZV-notas.txt "da loja")
# What those two files hold, kept outside the folder to compare them with.
file(WRITE ${root}/dbconfig.ini "${store_config}")
file(WRITE ${root}/QZV-notas.txt "da loja")

function(expect_same file expected)
  file(SHA256 ${file} got)
  file(SHA256 ${expected} want)
  if(NOT got STREQUAL want)
    message(SEND_ERROR "${file} is not ${expected}")
  endif()
endfunction()

execute_process(COMMAND ${EMULATOR} ${INSTALLER} /S /D=${windows_folder} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the silent install ended with ${status}")
endif()
foreach(program Valtriq.dll valtriq-calc.exe valtriq-batch.exe LEIA-ME.txt config_columns.ini)
  if(NOT EXISTS ${folder}/${program})
    message(FATAL_ERROR "the install left no ${program} in ${folder}")
  endif()
  expect_same(${folder}/${program} ${PROGRAMS}/${program})
endforeach()
if(NOT EXISTS "${folder}/Desinstalar-Valtriq.exe")
  message(FATAL_ERROR "the install left no uninstaller")
endif()
expect_same(${folder}/dbconfig.ini ${root}/dbconfig.ini)  # the folder's own, not the example
expect_same(${folder}/QZV-notas.txt ${root}/QZV-notas.txt)
file(GLOB installed RELATIVE ${folder} ${folder}/*)
list(SORT installed)
message(STATUS "installed: ${installed}")

# The uninstaller runs a copy of itself from the temporary folder and returns at once: its
# work is awaited, a minute at most.
execute_process(COMMAND ${EMULATOR} ${folder}/Desinstalar-Valtriq.exe /S RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the silent uninstall ended with ${status}")
endif()
foreach(second RANGE 60)
  if(NOT EXISTS ${folder}/Desinstalar-Valtriq.exe AND NOT EXISTS ${folder}/Valtriq.dll)
    break()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
endforeach()
file(GLOB left RELATIVE ${folder} ${folder}/*)
list(SORT left)
message(STATUS "after the uninstall: ${left}")
if(NOT left STREQUAL "QZV-notas.txt;dbconfig.ini")
  message(FATAL_ERROR "the uninstall left ${left}, not the store's QZV-notas.txt and dbconfig.ini")
endif()
expect_same(${folder}/dbconfig.ini ${root}/dbconfig.ini)
expect_same(${folder}/QZV-notas.txt ${root}/QZV-notas.txt)
file(REMOVE_RECURSE ${root})

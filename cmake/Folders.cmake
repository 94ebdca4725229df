# Which folders of the project a library may use, kept by the build. Every header is named
# from the source root ("hostdb/Database.h"); a library limited to some folders compiles
# against a root of its own that holds only those, so that an include from any other
# folder, also one made by a header it includes, does not compile there. And a library
# may be kept from linking another, however indirectly.

# The root every other target compiles against.
function(valtriq_include_root target)
  target_include_directories(${target} INTERFACE
    $<IF:$<BOOL:$<TARGET_PROPERTY:VALTRIQ_INCLUDE_ROOT>>,$<TARGET_PROPERTY:VALTRIQ_INCLUDE_ROOT>,${PROJECT_SOURCE_DIR}>)
endfunction()

# valtriq_only_folders(target folder...): the target sees only these folders.
function(valtriq_only_folders target)
  set(root ${PROJECT_BINARY_DIR}/folders/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(folder IN LISTS ARGN)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  set_target_properties(${target} PROPERTIES VALTRIQ_INCLUDE_ROOT ${root})
endfunction()

# The targets a target links, directly or not.
function(valtriq_linked_targets target out)
  set(seen)
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending current)
    get_target_property(direct ${current} LINK_LIBRARIES)
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    foreach(lib IN LISTS direct interface)
      # A library found in another folder (Qt) is no target here, but it is linked all the
      # same.
      if(NOT lib IN_LIST seen)
        list(APPEND seen ${lib})
        if(TARGET ${lib})
          list(APPEND pending ${lib})
        endif()
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# valtriq_never_links(target forbidden): configuring fails when the target links the other.
# Called once every target is known.
function(valtriq_never_links target forbidden)
  valtriq_linked_targets(${target} linked)
  if(forbidden IN_LIST linked)
    message(FATAL_ERROR "${target} must not link ${forbidden}")
  endif()
endfunction()

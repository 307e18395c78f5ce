# Read by CTest: asks a GoogleTest program for its suites and makes a test of each.
function(add_test_suites name emulator program fixtures)
  execute_process(COMMAND ${emulator} "${program}" --gtest_list_tests
                  OUTPUT_VARIABLE listing RESULT_VARIABLE result ERROR_QUIET TIMEOUT 120)
  string(REGEX MATCHALL "\n[A-Za-z0-9_/]+\\." suites "\n${listing}")
  if(NOT result EQUAL 0 OR NOT suites)
    # A program that does not start must show as a failure, not as no tests.
    add_test(${name}.DoesNotStart "${CMAKE_COMMAND}" -E false)
    return()
  endif()

  foreach(suite IN LISTS suites)
    string(REGEX REPLACE "[\n.]" "" suite "${suite}")
    add_test(${name}.${suite} ${emulator} "${program}" "--gtest_filter=${suite}.*")
    # All suites share one Wine prefix: one registry, one desktop, one set of named objects.
    set_tests_properties(${name}.${suite} PROPERTIES
      TIMEOUT 600 RESOURCE_LOCK wine_prefix FIXTURES_REQUIRED "${fixtures}")
  endforeach()
endfunction()

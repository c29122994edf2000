# Each core folder becomes one static library; velmor_core bundles them.
# Sources are gathered by folder so that adding a file needs no edit here.
function(velmor_library target folder)
  cmake_parse_arguments(M "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC ${M_DEPENDS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${target} INTERFACE ${M_DEPENDS})
  endif()
endfunction()

function(velmor_module name)
  velmor_library(velmor_${name} ${name} ${ARGN})
endfunction()

# One GoogleTest program per test folder, registered test by test with CTest.
function(velmor_test_folder name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${name}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(test_${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_compile_definitions(test_${name} PRIVATE
    VELMOR_TESTS_DIR="${CMAKE_SOURCE_DIR}/tests"
    VELMOR_RESOURCES="${VELMOR_SOURCE_RESOURCES}")
  gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "VELMOR_RESOURCES=${VELMOR_SOURCE_RESOURCES}")
endfunction()

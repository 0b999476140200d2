# merrowin_add_benchmark(<name> SOURCES <files...> [LIBS <targets...>]) builds bench_<name>.
find_package(benchmark CONFIG REQUIRED)

function(merrowin_add_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(bench_${name} ${B_SOURCES})
  target_link_libraries(bench_${name} PRIVATE ${B_LIBS} benchmark::benchmark_main)
endfunction()

# merrowin_precompile_headers(<target> [<header>...]) gives a target one precompiled header of the standard library
# headers nearly every source includes, plus any others named. Only system headers go in: a project header in it
# would make every source of the target rebuild when that header is touched. MERROWIN_PRECOMPILED_HEADERS=OFF turns
# it off (a compiler cache, say, that does not take precompiled headers).
option(MERROWIN_PRECOMPILED_HEADERS "Precompile the standard library headers of each large target" ON)

set(MERROWIN_PRECOMPILED_STD_HEADERS
  <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <list> <map> <memory>
  <optional> <set> <span> <sstream> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant>
  <vector>)

function(merrowin_precompile_headers target)
  if(MERROWIN_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${MERROWIN_PRECOMPILED_STD_HEADERS} ${ARGN})
  endif()
endfunction()

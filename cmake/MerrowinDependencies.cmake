# Every library the project links, all from Debian packages (tools/install-deps.sh).
find_package(CLI11 CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(Threads REQUIRED)

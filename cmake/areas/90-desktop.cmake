# desktop/: the host program.
add_executable(quintara_host desktop/main.cpp)
target_link_libraries(quintara_host PRIVATE quintara)

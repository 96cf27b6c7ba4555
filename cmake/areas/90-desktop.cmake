# desktop/: the host program.
add_executable(quintara_host desktop/main.cpp)
target_link_libraries(quintara_host PRIVATE quintara)
add_test(NAME desktop_host COMMAND quintara_host --headless --frames 3)
set_tests_properties(desktop_host PROPERTIES TIMEOUT 60 ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")

# desktop/: the host program, with the desktop version of the app's Java classes.
set(quintara_desktop_java_dir ${CMAKE_SOURCE_DIR}/platform/java/desktop/com/tarnwick)
set(quintara_desktop_java
  ${quintara_desktop_java_dir}/desktop/AppShell.java
  ${quintara_desktop_java_dir}/jni/Utils.java
  ${quintara_desktop_java_dir}/jni/PhotoPicker.java
  ${quintara_desktop_java_dir}/jni/BuyUtil.java
  ${CMAKE_SOURCE_DIR}/platform/java/desktop/com/game/facebook/FacebookJNIHelper.java
  ${CMAKE_SOURCE_DIR}/platform/java/desktop/com/statistics/StatisticsUtil.java)
set(quintara_desktop_classes ${CMAKE_BINARY_DIR}/desktop-classes)
add_custom_command(
  OUTPUT ${quintara_desktop_classes}/.compiled
  COMMAND ${Java_JAVAC_EXECUTABLE} -Xlint:all -Werror -XDstringConcat=inline -d ${quintara_desktop_classes} ${quintara_desktop_java}
  COMMAND ${CMAKE_COMMAND} -E touch ${quintara_desktop_classes}/.compiled
  DEPENDS ${quintara_desktop_java}
  COMMENT "Compiling the desktop Java side")
add_custom_target(desktop_java_classes DEPENDS ${quintara_desktop_classes}/.compiled)

add_executable(quintara_host desktop/main.cpp desktop/DesktopJvm.cpp desktop/LocalServers.cpp
  desktop/PlayThrough.cpp desktop/PlayClock.cpp desktop/PlayPictures.cpp desktop/PlayScreens.cpp desktop/PlayTouch.cpp
  desktop/DialogTour.cpp desktop/LobbyPopUps.cpp desktop/LobbyVisits.cpp desktop/TableVisits.cpp desktop/HandPlayer.cpp
  desktop/QuitQuestion.cpp desktop/TextInput.cpp desktop/WindowTitle.cpp)
# X11 for the window's name as window tools read it.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
target_include_directories(quintara_host PRIVATE ${CMAKE_SOURCE_DIR}/desktop)
target_link_libraries(quintara_host PRIVATE quintara JNI::JVM PkgConfig::SDL2 PkgConfig::X11 ${CMAKE_DL_LIBS})
add_dependencies(quintara_host desktop_java_classes placeholder_pictures quintara_local_server)
set(quintara_host_asan_env "${quintara_jvm_asan_env}:suppressions=${CMAKE_SOURCE_DIR}/tests/desktop/sdl.asan.supp")

# 300 fast headless frames (past the 4.35 s logo, into the login screen): a PNG of the last frame, and
# no crash dump from the JVM's own faults; then 60 paced frames that must take their second.
add_test(NAME desktop_host COMMAND sh ${CMAKE_SOURCE_DIR}/tests/desktop/host_run.sh $<TARGET_FILE:quintara_host>)
set_tests_properties(desktop_host PROPERTIES TIMEOUT 120
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;${quintara_jvm_asan_env}")

# The run command's play-through of one hand (scripts/run --play 1), headless and stepping fast.
add_test(NAME desktop_play COMMAND sh ${CMAKE_SOURCE_DIR}/tests/desktop/play_run.sh $<TARGET_FILE:quintara_host>)
set_tests_properties(desktop_play PROPERTIES TIMEOUT 400
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;${quintara_jvm_asan_env}")
# A broke guest back with its login reward to take: the lobby's own pop-ups are taken, then a hand.
add_test(NAME desktop_returning_guest COMMAND sh ${CMAKE_SOURCE_DIR}/tests/desktop/returning_guest.sh
  $<TARGET_FILE:quintara_host>)
set_tests_properties(desktop_returning_guest PROPERTIES TIMEOUT 400
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;${quintara_jvm_asan_env}")
# Two clients at one table: two hosts against one local server run alone, two hands each.
add_test(NAME desktop_two_hosts COMMAND sh ${CMAKE_SOURCE_DIR}/tests/desktop/two_hosts.sh
  $<TARGET_FILE:quintara_host> $<TARGET_FILE:quintara_local_server>)
set_tests_properties(desktop_two_hosts PROPERTIES TIMEOUT 600
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;${quintara_jvm_asan_env}")

# The host in a real window on an Xvfb display of the suite's own, driven with xdotool: typing into
# the text boxes reaches the requests, and the quit question at the lobby. Fails without Xvfb.
add_test(NAME desktop_window_input COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/desktop/window_input.py
  $<TARGET_FILE:quintara_host> $<TARGET_FILE:quintara_local_server> ${CMAKE_BINARY_DIR}/desktop-window-input)
set_tests_properties(desktop_window_input PROPERTIES TIMEOUT 180
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;${quintara_host_asan_env}")

# Classes/common: the UI toolkit (buttons, tabs, the dialog and list bases, display widgets, loading
# indicators, input controls), with the layout and label-style helpers they stand on.
quintara_test(common
  SOURCES
    tests/common/CommonEnvironment.cpp
    tests/common/LayoutUtilTest.cpp
    tests/common/ButtonTest.cpp
    tests/common/DialogTest.cpp
    tests/common/ViewHelpersTest.cpp
    tests/common/WidgetTest.cpp
    tests/common/LoadingTest.cpp
    tests/common/InputControlTest.cpp
    tests/common/CharMapReadingTest.cpp
  LIBS q_app q_placeholders q_test_assets)

# One of every widget on one screen, saved as a PNG to be looked at:
#   widget_gallery <build>/assets widgets.png
add_executable(widget_gallery tools/WidgetGallery.cpp)
target_link_libraries(widget_gallery PRIVATE q_app)

quintara_bench(common
  SOURCES bench/CommonBench.cpp
  LIBS q_app)

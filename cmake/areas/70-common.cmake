# Classes/common: the UI toolkit (buttons, tabs, the dialog and list bases, display widgets, loading
# indicators, input controls), with the layout and label-style helpers they stand on.

# The layout helpers and label styles sit with the foundation: the view helpers of VespraUtil and the
# remote pictures of the web-service road place their nodes through them.
target_sources(q_foundation PRIVATE
  Classes/utils/LabelData.cpp
  Classes/utils/LayoutUtil.cpp
  Classes/utils/ObserverUtil.cpp)

quintara_area(common
  SOURCES
    Classes/utils/VespraUtilHeadIcon.cpp
    Classes/common/BaseButton.cpp
    Classes/common/BaseTab.cpp
    Classes/common/ShadowSprite.cpp
    Classes/common/CloseOperatorLayer.cpp
    Classes/common/BaseDialog.cpp
    Classes/common/CoinNode.cpp
    Classes/common/HeadIconNode.cpp
    Classes/common/IconCharMapLabelNode.cpp
    Classes/common/NumberChangableNode.cpp
    Classes/common/ProgressBar.cpp
    Classes/common/LoadingNode.cpp
    Classes/common/LoadingTextNode.cpp
    Classes/common/BaseStakeLoading.cpp
    Classes/common/OnOffBtn.cpp
    Classes/common/SelectImgButton.cpp
    Classes/common/SelectedButton.cpp
    Classes/common/SliderNode.cpp
    Classes/common/TabelViewMenu.cpp
    Classes/common/BaseListTab.cpp
  PUBLIC_DEPS q_foundation q_net q_transfers)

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
  LIBS q_common q_test_assets)
# The foundation, the bridges and the web-service road refer to each other; the toolkit pulls in
# members of that cycle late enough to need one more round of it on the link line.
set_property(TARGET q_foundation PROPERTY LINK_INTERFACE_MULTIPLICITY 3)

# One of every widget on one screen, saved as a PNG to be looked at:
#   widget_gallery <build>/assets widgets.png
add_executable(widget_gallery tools/WidgetGallery.cpp)
target_link_libraries(widget_gallery PRIVATE q_common)

quintara_bench(common
  SOURCES bench/CommonBench.cpp
  LIBS q_common)

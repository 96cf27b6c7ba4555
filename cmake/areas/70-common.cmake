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
  PUBLIC_DEPS q_foundation q_net q_transfers)

quintara_test(common
  SOURCES
    tests/common/CommonEnvironment.cpp
    tests/common/LayoutUtilTest.cpp
  LIBS q_common q_test_assets)

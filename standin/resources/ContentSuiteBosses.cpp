// The suites for frame content, groups, guides and stories, and what the host gives them to work with.

#include "host/attributes/AttributeIDs.h"
#include "host/document/DocumentIDs.h"
#include "host/selection/ISelectionExtension.h"
#include "host/text/TextIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/selection/PageItemSelectionIDs.h"
#include "text/StoryAttributes.h"

// These three rows are named because several selection bosses and the workspace reuse them, so
// that a change of implementation reaches every user at once.
constexpr InterfaceRow kGraphicAttributeSuite{IID_IGRAPHICATTRIBUTESUITE, "GraphicAttributeSuite"_impl};
constexpr InterfaceRow kGradientAttributeSuite{IID_IGRADIENTATTRIBUTESUITE, "GradientAttributeSuite"_impl};
// Left out of the spread selection below, which gets the graphic and gradient suites but not this
// one.
constexpr InterfaceRow kXPAttributeSuite{IID_IXPATTRIBUTESUITE, "XPAttributeSuite"_impl};

// The frame content suite has a separate implementation for each place it is asked: layout, text
// and spread selections, and the workspace for defaults. Where a suite also has an extension, that
// sits under an ID derived with ExtensionIID from the suite's own, so the two rows belong
// together; the group and guide suites have none. Among the commands, the data row has to match
// what the command reads: a flag takes kBoolData, a story option value kRealData, and the story
// direction takes a flag plus its own direction data. Clearing text attributes lists no data row.
const BossTable kContentSuiteBosses{
    AddTo(kLayoutSelectionBoss,
          {
              kGraphicAttributeSuite,
              kGradientAttributeSuite,
              kXPAttributeSuite,
              {IID_IMASTEROVERRIDESTATE, "MasterOverrideState"_impl},
              {IID_ITEXTFOCUS, "LayoutTextFocus"_impl},
              {IID_ITEXTOVERRIDEQUERY, "TextOverrideQuery"_impl},
              {IID_IGROUPITEMSUITE, kGroupItemSuiteLayoutCSBImpl},
              {IID_IGUIDEDATASUITE, kGuideDataSuiteLayoutCSBImpl},
              {IID_IFRAMECONTENTSUITE, kFrameContentSuiteLayoutCSBImpl},
              {ExtensionIID(IID_IFRAMECONTENTSUITE), kFrameContentSuiteLayoutCSBExtImpl},
              {IID_ISTORYPROPERTIESSUITE, kStoryPropertiesSuiteLayoutCSBImpl},
              {ExtensionIID(IID_ISTORYPROPERTIESSUITE), kStoryPropertiesSuiteLayoutCSBExtImpl},
              {IID_ITEXTATTRIBUTESUITE, kTextAttributeSuiteLayoutCSBImpl},
              {ExtensionIID(IID_ITEXTATTRIBUTESUITE), kTextAttributeSuiteLayoutCSBExtImpl},
          }),
    AddTo(kTextSelectionBoss, {{IID_IFRAMECONTENTSUITE, kFrameContentSuiteTextCSBImpl}}),
    AddTo(kSpreadSelectionBoss,
          {kGraphicAttributeSuite, kGradientAttributeSuite, {IID_IFRAMECONTENTSUITE, kFrameContentSuiteSpreadCSBImpl}}),
    AddTo(kWorkspaceBoss,
          {
              kGraphicAttributeSuite,
              kGradientAttributeSuite,
              kXPAttributeSuite,
              {IID_IFRAMECONTENTSUITE, kFrameContentSuiteDefaultCSBImpl},
              {ExtensionIID(IID_IFRAMECONTENTSUITE), kFrameContentSuiteDefaultCSBExtImpl},
          }),

    AddTo(kUtilsBoss, {{IID_IGUIDEUTILS, "GuideUtils"_impl}, {IID_IGUIDELISTUTILS, "GuideListUtils"_impl}}),
    CommandBoss("EditGuidesCmd"_class, "EditGuidesCmd"_impl,
                {{VoIID(HashName("IGuideEditData")), "GuideEditData"_impl}}),
    CommandBoss(kAllowMasterOverrideCmdBoss, "AllowMasterOverrideCmd"_impl, {kIntData}),

    AddTo(kStoryBoss,
          {
              {IID_ISTORYOPTIONS, "StoryOptions"_impl},
              {IID_ISTORYATTRIBUTES, "StoryAttributes"_impl},
              {IID_ITEXTPARCELLIST, "ParcelList"_impl},
          }),
    CommandBoss(kSetStoryOptionFlagCmdBoss, "SetStoryOptionFlagCmd"_impl, {kBoolData}),
    CommandBoss(kSetStoryOptionValueCmdBoss, "SetStoryOptionValueCmd"_impl, {kRealData}),
    CommandBoss(kSetStoryOptionFlag2CmdBoss, "SetStoryOptionFlag2Cmd"_impl, {kBoolData}),
    CommandBoss(kSetTextFrameSettingCmdBoss, "SetTextFrameSettingCmd"_impl, {kBoolData}),
    CommandBoss(kSetStoryDirectionCmdBoss, "SetStoryDirectionCmd"_impl,
                {kBoolData, {IID_ISTORYDIRECTIONDATA, "StoryDirectionData"_impl}}),
    CommandBoss(kApplyTextAttributeCmdBoss, "ApplyTextAttributeCmd"_impl,
                {{IID_ITEXTATTRIBUTECMDDATA, "TextAttributeCmdData"_impl}}),
    CommandBoss(kClearTextAttributesCmdBoss, "ClearTextAttributesCmd"_impl),
};

/*
 * Binds interface IDs to implementations for paragraph styles, their groups and the commands that
 * act on them. Boss entries set up the style, root group and group classes, while AddTo entries
 * hang further rows on classes such as the workspace and the story. The rows for object styles
 * land on the two classes that StyleData builds in StyleBosses.cpp. The "InsertTextCmd" class gets
 * its command implementation and range data in ScriptUtilsBosses.cpp, so its full set of
 * interfaces comes from both tables.
 */
#include "host/objectmodel/ObjectModelIDs.h"
#include "host/selection/SelectionIDs.h"
#include "host/styles/StyleIDs.h"
#include "host/text/TextIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "styles/ParagraphStyles.h"
#include "text/ParagraphRuns.h"

namespace {

constexpr InterfaceRow kRangeData{IID_IRANGEDATA, "RangeData"_impl};

/// What an object style and an attribute target keep of their paragraph style.
constexpr InterfaceRow kParaStyleRef{IID_IPARASTYLEUIDDATA, kObjStyleParaStyleRefImpl};
// Goes to the object style and the attribute target alike, as kParaStyleRef does; a row given to
// just one would make the two carry different paragraph style data.
constexpr InterfaceRow kApplyNextStyle{IID_IAPPLYNEXTPARASTYLEDATA, "StoredBoolData"_impl};

}  // namespace

// Paragraph styles: a tree of them in each workspace, the paragraphs of stories, and the defaults of new text.
const BossTable kParagraphStyleBosses{
    Boss(kParaStyleBoss,
         {
             {IID_ITEXTSTYLEINFO, "ParaStyleInfo"_impl},
             {IID_ISTYLEGROUPHIERARCHY, "ParaStyleHierarchy"_impl},
         }),
    Boss(kParaStyleRootGroupBoss,
         {
             {IID_ISTYLEGROUPHIERARCHY, "ParaStyleRootHierarchy"_impl},
             {IID_IINTERFACEIDDATA, "StoredInterfaceIDData"_impl},
         }),
    Boss(kParaStyleGroupBoss, {{IID_ISTYLEGROUPHIERARCHY, "StyleGroupHierarchy"_impl}}),
    AddTo(kWorkspaceBoss,
          {
              {IID_IPARASTYLEGROUPMANAGER, "ParaStyleGroupManager"_impl},
              {IID_IDEFAULTPARASTYLE, "StoredUIDData"_impl},
              {IID_ITEXTATTRIBUTESUITE, "DefaultTextAttributeSuite"_impl},
          }),
    AddTo(kStoryBoss, {{IID_IPARASTYLERUNDATA, "ParagraphRuns"_impl}}),
    AddTo(kObjectStyleBoss, {kParaStyleRef, kApplyNextStyle}),
    AddTo(kObjectStyleAttrTargetBoss, {kParaStyleRef, kApplyNextStyle}),

    AddTo("InsertTextCmd"_class, {{IID_IPARAGRAPHBREAKSDATA, "ParagraphBreaksData"_impl}}),
    CommandBoss(kApplyParaStyleCmdBoss, "ApplyParaStyleCmd"_impl, {kRangeData, kUIDData, kBoolData}),
    CommandBoss(kSetDefaultParaStyleCmdBoss, "SetDefaultParaStyleCmd"_impl, {kUIDData}),
    CommandBoss(kDeleteParaStyleCmdBoss, "DeleteParaStyleCmd"_impl, {{IID_IREPLACEMENTSTYLEDATA, "UIDData"_impl}}),
};

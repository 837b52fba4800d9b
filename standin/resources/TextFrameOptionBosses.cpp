/*
 * Puts the options of text frames where they are read and changed. Text content and workspaces
 * bind the same stored implementations, so defaults and a frame's own values are reached through
 * the same interfaces. Three commands change options, columns and insets, each through its own
 * data, and object styles get a holder boss and a registered content iterator.
 */
#include "host/commands/CommandIDs.h"
#include "host/conversion/ConversionIDs.h"
#include "host/objectmodel/ObjectModelIDs.h"
#include "host/selection/SelectionIDs.h"
#include "host/text/TextIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "text/TextFrameOptionCommands.h"

// The three groups of options that frames and workspaces keep beside their general options.
constexpr InterfaceRow kBaselineFrameGrid{IID_IBASELINEFRAMEGRIDDATA, "StoredBaselineFrameGrid"_impl};
// Listed on both text content and the workspace; an option group bound to just one of them would
// leave frames and defaults out of step.
constexpr InterfaceRow kFootnoteOptions{IID_ITEXTFRAMEFOOTNOTEOPTIONSDATA, "StoredFootnoteOptions"_impl};
// The workspace's TextFramePrefs row is in kTextBosses, which is why the workspace list below has
// these groups but not that one.
constexpr InterfaceRow kVerticalColumnRule{IID_IVERTICALCOLUMNRULEDATA, "StoredVerticalColumnRule"_impl};
// Unlike the three rows above, this goes to the workspace and the layout selection, not to text
// content.
constexpr InterfaceRow kTextFrameOptionsSuite{IID_ITEXTFRAMEOPTIONSSUITE, "TextFrameOptionsSuite"_impl};

// The options of text frames: kept on a frame's text content, and on workspaces as the defaults of new frames.
const BossTable kTextFrameOptionBosses{
    AddTo(kTextContentBoss,
          {
              {IID_ITEXTFRAMEPREFS, "TextFramePrefs"_impl},
              kBaselineFrameGrid,
              kFootnoteOptions,
              kVerticalColumnRule,
              {IID_IFRAMECOLUMNWIDTHDATA, "FrameColumnWidthData"_impl},
          }),
    AddTo(kWorkspaceBoss, {kBaselineFrameGrid, kFootnoteOptions, kVerticalColumnRule, kTextFrameOptionsSuite}),
    AddTo(kLayoutSelectionBoss, {kTextFrameOptionsSuite}),
    AddTo(kUtilsBoss, {{IID_ITEXTFRAMEOPTIONSUTILS, "TextFrameOptionsUtils"_impl}}),

    Boss(kObjStylesTFOptionsHolderBoss, {{IID_ITEXTFRAMEOPTIONSDATA, "TextFrameOptionsHolder"_impl}}),
    ServiceBoss("ObjStylesTFOIteratorRegister"_class, {kContentIteratorService},
                {{IID_ICONTENTITERATORREGISTER, kObjStylesTFOContentIteratorRegImpl}}),

    CommandBoss(kSetTextFrameOptionsCmdBoss, "SetTextFrameOptionsCmd"_impl,
                {{IID_ITEXTFRAMEOPTIONSCHANGEDATA, "TextFrameOptionsChangeData"_impl}}),
    CommandBoss(kSetTextColumnsCmdBoss, "SetTextColumnsCmd"_impl, {{IID_ITEXTCOLUMNCMDDATA, "TextColumnCmdData"_impl}}),
    CommandBoss(kSetTextInsetCmdBoss, "SetTextInsetCmd"_impl, {kIntData, {IID_IINSETDATA, "InsetCmdData"_impl}}),
};

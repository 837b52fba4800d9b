/*
 * Sets up object styles in two layers. The first table holds the module's own classes, where
 * StyleData gives a style and an attribute target the same body of data, and the workspace gets
 * the group manager and name table. The second holds the host framework: style groups, commands on
 * styles and groups, export tags, and two change watcher services for the style cache and the name
 * index. ParagraphStyleBosses.cpp adds paragraph style rows to both StyleData classes, so their
 * full make-up is spread over two files.
 */
#include "database/IChangeWatcher.h"
#include "host/attributes/AttributeIDs.h"
#include "host/document/DocumentIDs.h"
#include "host/items/ItemIDs.h"
#include "host/notify/NotifyIDs.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/styles/StyleIDs.h"
#include "host/text/TextIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/flexlayout/FlexLayoutIDs.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "pageitems/state/StateIDs.h"

namespace {

/// What an object style and an attribute target both carry: the record, the categories, the attributes of each family
/// and their description.
BossEntry StyleData(ClassID id, std::initializer_list<InterfaceRow> more) {
    // A row added to this list reaches both kObjectStyleBoss and kObjectStyleAttrTargetBoss, so
    // put anything that only one of them needs in the extra rows instead. Three rows end in the
    // same attribute list code: the frame fitting one names kObjectAttributeListImpl directly,
    // while the graphic and transparency ones use numbers of their own that kStyleListAliases maps
    // to it. A new list number of that sort needs an alias there as well. The style cache is the
    // one row marked Storage::kCache, which keeps it apart from the style's real data.
    BossEntry entry = Boss(id, {
                                   {IID_IOBJECTSTYLEINFO, kObjectStyleInfoImpl},
                                   {IID_IOBJSTYLESATTRCATEGORIESLIST, kObjStylesAttrCategoriesListImpl},
                                   {IID_IGFXOBJECTATTRIBUTELIST, kGfxObjectAttributeListImpl},
                                   {IID_IXPOBJECTATTRIBUTELIST, kXPObjectAttributeListImpl},
                                   {IID_IFRAMEFITTINGOBJECTATTRIBUTELIST, kObjectAttributeListImpl},
                                   {IID_IFLEXLAYOUTCONTAINERATTRIBUTES, kFlexLayoutContainerAttributesImpl},
                                   {IID_IFLEXLAYOUTCONTENTATTRIBUTES, kFlexLayoutContentAttributesImpl},
                                   {IID_IGRAPHICSTYLEDESCRIPTOR, kObjStylesGfxStyleDescriptorImpl},
                                   {IID_ISTYLEEXPORTTAGS, "StoredStyleExportTags"_impl},
                                   {IID_IGFXLAYOUTATTRIBUTEOPTIONS, kGfxLayoutAttributeOptionsImpl},
                                   {IID_ITEXTFRAMEOPTIONSDATA, kObjStylesTextFrameOptDataImpl},
                                   {IID_IOBJECTSTYLECACHE, kObjectStyleCacheImpl, Storage::kCache},
                               });
    // Appends the caller's rows after the twelve shared ones, so kObjectStyleBoss, which passes
    // one, gets its hierarchy row last, and the attribute target gets its two after the same
    // twelve. Nothing is compared on the way in, so the extra rows must use interface IDs that the
    // shared list does not have. Repeating an implementation is fine: the target uses
    // kObjStylesAttrCategoriesListImpl for both its attribute and its apply categories.
    entry.rows.insert(entry.rows.end(), more);
    return entry;
}

}  // namespace

// A style's graphic and transparency lists are the module's attribute list, under numbers that tell them apart.
const ImplementationAliases kStyleListAliases{
    {kGfxObjectAttributeListImpl, kObjectAttributeListImpl},
    {kXPObjectAttributeListImpl, kObjectAttributeListImpl},
};

// The object styles of the module, on the host's style framework.
const BossTable kObjectStyleBosses{
    StyleData(kObjectStyleBoss, {{IID_ISTYLEGROUPHIERARCHY, kObjectStyleHierarchyImpl}}),
    StyleData(kObjectStyleAttrTargetBoss,
              {
                  {IID_IOBJSTYLESAPPLYCATEGORIESLIST, kObjStylesAttrCategoriesListImpl},
                  {IID_IOBJSTYLEOVERRIDEACTIONDATA, kObjStyleOverrideActionDataImpl},
              }),
    Boss(kObjectStyleRootGroupBoss,
         {
             {IID_ISTYLEGROUPHIERARCHY, kRootObjectStyleHierarchyImpl},
             {IID_IINTERFACEIDDATA, "StoredInterfaceIDData"_impl},
         }),
    AddTo(kWorkspaceBoss,
          {
              {IID_IOBJECTSTYLEGROUPMANAGER, kObjectStyleGroupManagerImpl},
              {IID_IOBJECTSTYLENAMETABLE, kObjectStyleNameTableImpl},
          }),
};

// The host's style framework: trees of style groups, their commands, and who uses a style.
const BossTable kStyleBosses{
    ServiceBoss("StyleCacheInvalidator"_class, {kChangeWatcherService},
                {{IID_ICHANGEWATCHER, "StyleCacheInvalidator"_impl}}),
    ServiceBoss("StyleNameIndexKeeper"_class, {kChangeWatcherService},
                {{IID_ICHANGEWATCHER, "StyleNameIndexKeeper"_impl}}),

    Boss(kObjectStyleGroupBoss, {{IID_ISTYLEGROUPHIERARCHY, "StyleGroupHierarchy"_impl}}),

    CommandBoss(kNewStyleSetCmdBoss, "NewStyleSetCmd"_impl,
                {
                    {IID_ISTYLEPOSITIONDATA, "StylePositionData"_impl},
                    {IID_ISTYLESETINFO, "StyleSetInfo"_impl},
                    kUIDData,
                }),
    CommandBoss(kRenameStyleOrSetCmdBoss, "RenameStyleOrSetCmd"_impl, {kStringData}),
    CommandBoss(kDeleteUIDsCmdBoss, "DeleteUIDsCmd"_impl),
    CommandBoss(kSetStyleExportTagsCmdBoss, "SetStyleExportTagsCmd"_impl,
                {
                    {IID_IEXPORTKEYDATA, "StringData"_impl},
                    {IID_IEXPORTTAGDATA, "StringData"_impl},
                    {IID_IEXPORTCLASSDATA, "StringData"_impl},
                    {IID_IEXPORTATTRIBUTESDATA, "ExportAttributesData"_impl},
                    {IID_IEXPORTEMITCSSDATA, "ExportEmitCssData"_impl},
                    {IID_IEXPORTTHIRDFLAGDATA, "ExportThirdFlagData"_impl},
                    {IID_IEXPORTFIRSTTEXTDATA, "ExportFirstTextData"_impl},
                    {IID_IEXPORTSECONDTEXTDATA, "ExportSecondTextData"_impl},
                    {IID_IEXPORTNUMBERDATA, "ExportNumberData"_impl},
                    kBoolData,
                }),
    Boss(kExportTagMapScriptObjectBoss,
         {{IID_ISCRIPT, "ExportTagMapScript"_impl}, {IID_IEXPORTKEYDATA, "StringData"_impl}}),

    Boss(kWorkspaceSignalBoss,
         {{IID_ISIGNALMGR, "SignalMgr"_impl}, {IID_IWORKSPACESIGNALDATA, "WorkspaceSignalData"_impl}}),

    AddTo(kPageItemBoss,
          {{IID_IOBJECTSTYLEUIDDATA, "StoredUIDData"_impl}, {IID_ISTYLEEXPORTTAGS, "StoredStyleExportTags"_impl}}),
    AddTo(kUtilsBoss,
          {
              {IID_ISTYLEUSAGEUTILS, "StyleUsageUtils"_impl},
              {IID_ISTYLESCRIPTUTILS, "StyleScriptUtils"_impl},
              {IID_IEXPORTTAGSCRIPTUTILS, "ExportTagScriptUtils"_impl},
              {IID_IGRADIENTATTRIBUTEUTILS, "GradientAttributeUtils"_impl},
          }),
};
